"""Writes data/scenes/AnimTest.json: the figures in a row, each holding one clip, for the viewer."""
import json, os
figs = [
  ("Drive", "Batsman", "bat_straight_drive"), ("Pull", "Batsman", "bat_pull"), ("Cut", "OpponentBatsman", "bat_square_cut"),
  ("Delivery", "Bowler", "bowl_delivery"), ("Throw", "Fielder", "field_throw"), ("Catch", "WicketKeeper", "keep_catch_right"),
  ("Six", "Umpire", "ump_six"), ("Out", "Umpire", "ump_out"), ("Wide", "Umpire", "ump_wide"), ("Run", "Fielder", "run"),
]
objs = [
  {"name": "Cam", "position": [0, 6, 34], "rotation": [6, 180, 0],
   "components": [{"type": "Camera", "fieldOfView": 40, "near": 0.3, "far": 500}]},
  {"name": "Close", "active": False, "position": [-19.25, 4, 13], "rotation": [6, 180, 0],
   "components": [{"type": "Camera", "fieldOfView": 40, "near": 0.3, "far": 500}]},
  {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light", "color": [1, 0.96, 0.88], "intensity": 0.85, "shadowStrength": 0.7}]},
  {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": "plane", "width": 300, "depth": 300, "castShadows": False,
                                     "material": {"color": [0.3, 0.55, 0.25, 1]}}]},
]
n = len(figs)
for i, (name, rig, clipname) in enumerate(figs):
    x = (i - (n - 1) / 2) * 5.5
    # Batsmen turned so that the camera sees them as the bowler does.
    yaw = 90 if rig.endswith("Batsman") else 0
    objs.append({"name": name, "template": "Prefabs/Figures/Rigs/" + rig, "position": [x, 0, 0], "rotation": [0, yaw, 0],
                 "components": [{"type": "Animation", "clips": ["clips/" + clipname], "playAutomatically": "clips/" + clipname}]})
doc = {"settings": {"sky": {"shader": "unlit", "color": [0.5, 0.7, 0.95, 1]}, "ambient": [0.45, 0.47, 0.5]}, "objects": objs}
open(os.path.join(os.environ.get("CREASE_DATA", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")), "scenes", "AnimTest.json"), "w").write(json.dumps(doc, indent=1) + "\n")
