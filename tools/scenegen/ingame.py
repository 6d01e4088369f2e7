#!/usr/bin/env python3
"""Writes the match scene (data/scenes/InGame.json and the files it includes from data/scenes/InGame/)
and the clips its cameras and effect objects play (data/clips/camera/, data/clips/overlays/).

Scene frame: y up, a delivery travels towards +z, the pitch's middle is at the origin, the striker's
stumps at z = 29.5 and the bowler's at z = -29.5, about 0.34 m a unit. A right-handed striker's off side
is -x (he faces -x, side-on), his leg side +x. The boundary rope lies at a radius of 190."""
import json, math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "figuregen"))
import stroke_table  # noqa: E402  (the strokes' contact points, shared with the stroke clips)

DATA = os.environ.get("CREASE_DATA", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data"))
SCENES = os.path.join(DATA, "scenes")
INCLUDES = os.path.join(SCENES, "InGame")
CLIPS = os.path.join(DATA, "clips", "camera")

STRIKER_Z, BOWLER_Z = 29.5, -29.5
POPPING = 25.9          # popping creases at z = +-25.9
GUARD_Z = 26.6          # the striker's guard, and where the batsmen set off from and stand at either end
BOUNDARY = 190
HAND_BALL = "Body/Hips/Spine/Chest/Shoulder_R/UpperArm_R/LowerArm_R/Hand_R/HandBall"
BAT = "Body/Hips/Spine/Chest/Shoulder_R/UpperArm_R/LowerArm_R/Hand_R/Bat"


def r(v):
    return round(v, 3)


def obj(name, pos=None, rot=None, comps=None, children=None, tag=None, layer=None, active=None, template=None, scale=None):
    o = {"name": name}
    if template: o["template"] = template
    if tag: o["tag"] = tag
    if layer is not None: o["layer"] = layer
    if active is not None: o["active"] = active
    if pos is not None: o["position"] = [r(v) for v in pos]
    if rot is not None: o["rotation"] = [r(v) for v in rot]
    if scale is not None: o["scale"] = scale
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o


def box(size, trigger=False, center=None, material=None):
    c = {"type": "BoxCollider", "size": [r(v) for v in size]}
    if trigger: c["isTrigger"] = True
    if center: c["center"] = [r(v) for v in center]
    if material: c["material"] = material
    return c


# Zones only the ball reacts to sit on a layer of their own that touches only the ball's (the scene's
# "physics" settings), so the players standing in them cost the physics nothing. The ground and the
# pitch have one too: only the ball lands on them, and the figures' own zones, which stand in the turf
# all match, have nothing to hear from it.
BALL_LAYER, BALL_ZONE_LAYER, GROUND_LAYER = 8, 11, 12


def zone(name, tag, pos, size, **kw):
    return obj(name, pos=pos, tag=tag, comps=[box(size, trigger=True)], **kw)


def ball_zone(name, tag, pos, size):
    return zone(name, tag, pos, size, layer=BALL_ZONE_LAYER)


def yaw_to(frm, to):
    return math.degrees(math.atan2(to[0] - frm[0], to[2] - frm[2]))


def look(frm, to):
    """Euler angles (pitch, yaw, 0) of a camera at frm looking at to."""
    dx, dy, dz = (to[i] - frm[i] for i in range(3))
    return [math.degrees(math.atan2(-dy, math.hypot(dx, dz))), math.degrees(math.atan2(dx, dz)), 0]


def camera(name, pos, target, fov=40, depth=1, active=False, extra=None, rect=None):
    cam = {"type": "Camera", "fieldOfView": fov, "near": 0.3, "far": 2500, "depth": depth}
    if rect: cam["viewport"] = rect
    comps = [cam] + (extra or [])
    return obj(name, pos=pos, rot=look(pos, target), comps=comps, active=active)


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


# --- the stadium set: sun, grounds' looks, the ground and the boundary ------------------------------------

LOOKS = {
    # The day match: sunny sky, warm sun, light haze.
    "BRIT OVAL": {"settings": {"sky": "SkyBox/Sunny3 Skybox", "ambient": [0.52, 0.55, 0.6],
                               "fog": {"color": [0.78, 0.85, 0.93], "start": 300, "end": 1500}},
                  "sunColor": [1, 0.96, 0.88], "sunIntensity": 0.8, "sunRotation": [48, 35, 0]},
    # Night matches: a starry sky, the floodlights as a cool white key light, dark blue haze.
    "EDGBASTON": {"settings": {"sky": "SkyBox/StarryNight Skybox", "ambient": [0.3, 0.32, 0.4],
                               "fog": {"color": [0.05, 0.07, 0.14], "start": 400, "end": 1600}},
                  "sunColor": [0.92, 0.95, 1], "sunIntensity": 0.85, "sunRotation": [62, -30, 0]},
    "SWALEC": {"settings": {"sky": "SkyBox/StarryNight Skybox", "ambient": [0.28, 0.3, 0.36],
                            "fog": {"color": [0.04, 0.06, 0.1], "start": 350, "end": 1400}},
               "sunColor": [1, 0.97, 0.9], "sunIntensity": 0.8, "sunRotation": [58, 120, 0]},
}


def stadium_set():
    kids = [
        obj("Sun", rot=[48, 35, 0], comps=[{"type": "Light", "color": [1, 0.96, 0.9], "intensity": 0.8,
                                            "shadowStrength": 0.8}]),
        obj("Ground Looks", comps=[{"type": "GroundLooks", "sun": "Sun", "grounds": LOOKS}]),
        # The outfield the ball rolls and bounces on, and the surface taps on the field are tested against.
        obj("Ground", pos=[0, -1, 0], tag="Ground", layer=GROUND_LAYER, comps=[box([700, 2, 700], material="PhysicMaterials/Outfield")]),
        # A ball leaving this area in the fielding phase is watched from the nearest stadium camera.
        ball_zone("CameraBoundary", "CameraBoundary", [0, 60, 0], [230, 120, 230]),
    ]
    # The rope: a ring of tall boxes (a six crosses them high up); the ball's flags keep a second box from
    # counting again.
    n = 40
    for i in range(n):
        a = 2 * math.pi * i / n
        width = 2 * (BOUNDARY + 3) * math.tan(math.pi / n) + 0.5
        kids.append(obj(f"Boundary {i + 1}", pos=[(BOUNDARY + 3) * math.sin(a), 150, (BOUNDARY + 3) * math.cos(a)],
                        rot=[0, math.degrees(a), 0], tag="StadiumBoundary", comps=[box([width, 300, 6], trigger=True)]))
    # The toss is staged away from the match: the stadium moves there, the figures stand on its pitch.
    kids.append(obj("Toss Set", pos=[-704.0104, 0, 0], children=[
        obj("TossUmpirePoint", pos=[0, 0, 1.6], rot=[0, 180, 0]),
        obj("TossPlayerPoint", pos=[-2.4, 0, -0.4], rot=[0, 70, 0]),
        obj("TossOpponentPoint", pos=[2.4, 0, -0.4], rot=[0, -70, 0]),
    ]))
    return obj("Stadium Set", children=kids)


# --- the pitch: its collider, zones, creases, markers and marks --------------------------------------------

def crease_end(name, tag, z, sign):
    """A crease's triggers: the line (a completed run), the point (the bat grounded) and the end (the run
    stops). Only the end a run heads for is active, so a batsman leaving an end crosses nothing of it."""
    return obj(name, pos=[0, 3, z], tag=tag, comps=[box([14, 6, 0.8], trigger=True)], children=[
        obj("CreasePoint", pos=[0, 0, sign * 0.9], tag="CreasePoint", comps=[box([14, 6, 0.6], trigger=True)]),
        obj("CreaseEnd", pos=[0, 0, sign * 1.6], tag="CreaseEnd", comps=[box([14, 6, 0.6], trigger=True)]),
    ])


def bowler_end_stumps():
    wood = {"color": [0.95, 0.9, 0.75, 1], "shader": "lit"}
    kids = [obj(f"Stump {i}", pos=[x, 1.05, 0], comps=[{"type": "MeshRenderer", "mesh": "cylinder", "radius": 0.05,
                                                        "height": 2.1, "material": wood}])
            for i, x in enumerate((-0.286, 0, 0.286))]
    kids += [obj(f"Bail {i}", pos=[x, 2.13, 0], rot=[0, 0, 90],
                 comps=[{"type": "MeshRenderer", "mesh": "capsule", "radius": 0.03, "height": 0.32, "material": wood}])
             for i, x in enumerate((-0.143, 0.143))]
    return obj("Stumps_Bowler", pos=[0, 0, BOWLER_Z], children=kids)


# Where each length is aimed (the ball meets the pitch about a unit short of its aim, as it comes down to
# its own radius). With the bounce of each length (its fixed upward angle) and a pace bowler's
# speed off the pitch (0.7 of 120 units a second), a yorker lands at the batsman's toes, a full ball comes
# through at the shins, a good length at the knee roll, a short ball at the hip and a bouncer at his head
# (it passes over the stumps at about 6.4 units, 2.2 m).
LENGTHS = [("YORKER", 26.6), ("FULL_PITCHED", 21.5), ("GOOD_LENGTH", 16.5), ("SHORT_PITCHED", 12.5),
           ("BOUNCER", 8.5)]
# Where the ball is when a stroke begins, by its timing class: a stroke can meet the ball when it starts
# before the ball is about six units from its bat collider (z about 18 for the drives), so PERFECT is a
# stroke begun as the ball comes off the pitch at a good length and VERY_LATE one begun as it reaches him.
TIMING = [("VERY_EARLY", -6), ("EARLY", 0), ("GOOD_LEFT", 5), ("PERFECT", 9), ("GOOD_RIGHT", 13), ("LATE", 16.5),
          ("VERY_LATE", 20)]


def pitch():
    cursor_marker = {"type": "MeshRenderer", "mesh": "disc", "radius": 0.7, "segments": 32, "castShadows": False,
                     "material": {"shader": "transparent", "color": [1, 0.85, 0.15, 0.85]}}
    kids = [
        # The aimed flight ends on this surface; the bowler switches it on at each release.
        obj("PitchCollider", pos=[0, -0.5, 0], tag="Ground", layer=GROUND_LAYER, comps=[box([10, 1, 66])]),
        # A stroke can take effect while the ball is in here (from the shortest length to the stumps).
        ball_zone("AccuracyZone", "AccuracyZone", [0, 5, 18], [12, 10, 30]),
        # Outside these lines, behind the striker, a delivery is wide (for the hand the ball tests).
        ball_zone("Wide Leg", "Wide", [6.4, 4, 29.2], [7, 8, 1.6]),
        ball_zone("Wide Off", "Wide", [-6.4, 4, 29.2], [7, 8, 1.6]),
        # Leaving the area around the pitch starts the fielding phase: the striker's surroundings and the
        # pitch down to the bowler's double, so the ring is off as soon as a stroke is past the bat.
        ball_zone("Fielder_DeadZone", "Fielder_DeadZone", [0, 15, 16], [32, 30, 80]),
        # The camera follows a struck ball once it leaves the striker's surroundings.
        ball_zone("cameraDeadZone", "cameraDeadZone", [0, 10, 31], [20, 20, 26]),
        # A throw coming in to the keeper passes one of these: the side of the stumps he breaks them from.
        ball_zone("WK_RightSide", "WK_RightSide", [-6, 8, 31], [12, 16, 24]),
        ball_zone("WK_LeftSide", "WK_LeftSide", [6, 8, 31], [12, 16, 24]),
        crease_end("CreaseLine_WK", "CreaseLine_WK", POPPING, 1),
        crease_end("CreaseLine_Umpire", "CreaseLine_Umpire", -POPPING, -1),
        bowler_end_stumps(),
        # The length cursor: a press that begins on it starts a drag, not the tap that confirms it (its
        # trigger is what the tap's ray meets there).
        obj("BallCursor", pos=[0, 0, 16.5], tag="Ball_Cursor",
            comps=[{"type": "BallCursor", "xLimit": 4, "yLimit": 27},
                   box([1.6, 0.3, 1.6], trigger=True)],
            children=[obj("Marker", pos=[0, 0.04, 0], comps=[cursor_marker, {"type": "Ball_Cursor_Animate"}])]),
        obj("Length Markers", children=[obj(n, pos=[-0.3, 0, z]) for n, z in LENGTHS]),
        obj("Timing Markers", children=[obj(n, pos=[0, 1, z]) for n, z in TIMING]),
        obj("AccuracyMarker", pos=[0, 1, -29.46]),
        # Where the ball's line of travel is measured from, and the stroke's direction indicator.
        obj("SwipePoint", pos=[0, 0, 27.5]),
        obj("Swipe_Direction_Indicator", pos=[0, 1.2, 27]),
        obj("FireBallHitPoint", pos=[0, 1.4, STRIKER_Z]),
        # Run targets: 0 and 1 at the striker's end, 2 and 3 at the bowler's (lanes either side of the pitch),
        # as deep as the striker's guard, so he sets off from where he stands.
        obj("Run Targets", children=[obj(f"RunTarget {i}", pos=[x, 0, z]) for i, (x, z) in
                                     enumerate([(-2.4, GUARD_Z), (2.4, GUARD_Z), (-2.4, -GUARD_Z),
                                                (2.4, -GUARD_Z)])]),
        obj("RH Guard", pos=[1.0, 0, GUARD_Z], tag="RH_BatsMan_idle_Pos"),
        obj("LH Guard", pos=[-1.0, 0, GUARD_Z], tag="LH_BatsMan_idle_Pos"),
        obj("FastBowlerPos", pos=[-1.6, 0, -76]),
        obj("SpinBowlerPos", pos=[-1.6, 0, -47]),
        obj("ReturnBackLeftPosition", pos=[-3, 0, -40], rot=[0, 180, 0]),
        obj("ReturnBackRightPosition", pos=[3, 0, -40], rot=[0, 180, 0]),
        obj("ExitPosition", pos=[2.5, 0, 27], rot=[0, 25, 0]),
        obj("BatsManEnterPosition", pos=[-22, 0, 62], rot=[0, yaw_to((-22, 0, 62), (0, 0, 27)), 0]),
        obj("RunnerEnterPosition", pos=[-27, 0, 60], rot=[0, yaw_to((-27, 0, 60), (2.4, 0, -28)), 0]),
    ]
    return obj("Pitch", children=kids)


# --- the field: twenty settings and the fielders -----------------------------------------------------------

# Fielding places for a right-handed striker (off side -x), ground coordinates.
PLACES = {
    "slip": (-4.5, 46), "second slip": (-8, 45), "gully": (-20, 43), "silly point": (-7, 30),
    "short leg": (7, 31), "point": (-62, 28), "cover point": (-64, 8), "cover": (-58, -14),
    "extra cover": (-46, -36), "mid-off": (-22, -58), "mid-on": (22, -58), "mid-wicket": (58, -10),
    "square leg": (62, 30), "short fine leg": (26, 62), "fine leg": (80, 168), "third man": (-80, 168),
    "long-off": (-62, -172), "long-on": (62, -172), "deep mid-wicket": (145, -92), "deep square leg": (172, 36),
    "deep point": (-172, 36), "deep cover": (-145, -92), "deep extra cover": (-110, -140), "cow corner": (122, -132),
}
SETTINGS = [
    ("Normal 1", ["slip", "point", "cover", "mid-off", "mid-on", "mid-wicket", "square leg", "fine leg", "third man"]),
    ("Normal 2", ["point", "cover", "mid-off", "mid-on", "mid-wicket", "square leg", "fine leg", "third man", "long-on"]),
    ("Normal 3", ["point", "extra cover", "mid-off", "long-off", "mid-on", "long-on", "mid-wicket", "deep square leg",
                  "fine leg"]),
    ("Open 1", ["slip", "second slip", "gully", "point", "cover", "mid-off", "mid-on", "square leg", "fine leg"]),
    ("Open 2", ["slip", "gully", "point", "cover", "mid-off", "mid-on", "mid-wicket", "short leg", "fine leg"]),
    ("Open 3", ["slip", "second slip", "point", "cover", "mid-off", "mid-on", "mid-wicket", "square leg",
                "short fine leg"]),
    ("Open 4", ["slip", "silly point", "short leg", "point", "cover", "mid-off", "mid-on", "mid-wicket",
                "deep square leg"]),
    ("Defend 1", ["third man", "deep point", "deep cover", "long-off", "long-on", "deep mid-wicket", "deep square leg",
                  "fine leg", "cover"]),
    ("Defend 2", ["point", "deep cover", "long-off", "long-on", "deep mid-wicket", "deep square leg", "fine leg",
                  "third man", "mid-wicket"]),
    ("Defend 3", ["deep point", "deep extra cover", "long-off", "long-on", "cow corner", "deep mid-wicket",
                  "deep square leg", "fine leg", "third man"]),
]


def field_setting(number, name, places, mirrored):
    kids = []
    for p in places:
        x, z = PLACES[p]
        kids.append(obj(p, pos=[-x if mirrored else x, 0, z]))
    return obj(f"Fielding - Type{number}", comps=None, children=kids)


# How a fielder moves and what he reaches: 8 m/s flat out from a first stride of under 2 m/s, his hands
# 0.9 m from him standing, 2.5 m at full length, 2.9 m up with a jump; an under-arm flick from 14 m, the
# long throw from 40 m.
FIELDING = {"chaseSpeed": 24, "startSpeed": 5, "acceleration": 28, "reach": 2.6, "diveReach": 7.5,
            "catchHeight": 8.5, "underArmWithin": 40, "farThrowFrom": 120, "ropeAt": BOUNDARY}


def fielder(name, pos, extra=None, active=True):
    comps = [{"type": "Fielder", "Swipe": "SwipePoint", "NearPointToBall": f"{name}/NearPoint",
              "DummyballPosition": "./" + HAND_BALL, "idleAnimationSpeed": 1, **FIELDING},
             {"type": "CapsuleCollider", "isTrigger": True, "radius": 2.6, "height": 8, "center": [0, 3.6, 0]},
             {"type": "Rigidbody", "isKinematic": True}]
    if extra: comps[0].update(extra)
    return obj(name, template="Prefabs/Figures/Fielder", tag="Fielder_Body", pos=pos, comps=comps, active=active,
               children=[obj("NearPoint")])


def field():
    settings = []
    for i, (name, places) in enumerate(SETTINGS):
        settings.append(field_setting(i + 1, name, places, mirrored=True))    # 1 to 10: left-handers
    for i, (name, places) in enumerate(SETTINGS):
        settings.append(field_setting(i + 11, name, places, mirrored=False))  # 11 to 20: right-handers
    start = SETTINGS[0][1]
    fielders = [fielder(f"Fielder {i + 1}", [PLACES[p][0], 0, PLACES[p][1]]) for i, p in enumerate(start)]
    # The bowler's double: takes over from the bowler after his follow-through.
    fielders.append(fielder("BowlerFielder", [-4, 0, -15], extra={"Bowler": "Bowler"}))
    return obj("Field", children=[obj("Field Settings", children=settings)] + fielders)


# --- the players ---------------------------------------------------------------------------------------------

def batsman(name, template, active):
    # Each stroke's bat collider lies where that stroke's bat meets the ball (the stroke clips put the bat
    # there at their contact time): in front for the drives, beside him for the cuts and the pull, high for
    # the strokes at short balls and bouncers.
    shots = []
    for s in stroke_table.COLLIDER_ORDER:
        centre, size = stroke_table.collider(s)
        shots.append(obj("Collider - " + s, pos=centre, tag="Bat", comps=[box(size, trigger=True)]))
    comps = [{"type": "BatsmanScript", "pos": "./" + BAT + "/Blade", "CreaseLineAtWK": "CreaseLine_WK",
              "CreaseLineAtUmpire": "CreaseLine_Umpire", "idleAnimationSpeed": 1},
             {"type": "CapsuleCollider", "radius": 0.55, "height": 5.4, "center": [0, 2.7, 0]},
             {"type": "Rigidbody", "isKinematic": True, "collisionDetection": "Continuous"}]
    return obj(name, template=template, tag="BatsMan", pos=[1.0, 0, 26.6], rot=[0, 270, 0], comps=comps,
               active=active, children=shots)


# The batsman's clip of every BATSMAN_STATES value: the strokes, the idle and running states, each stroke's
# own return (19 to 29 and the bounce strokes' slots), the walks; 45 to 49 are never entered.
RETURNS = [stroke_table.STROKES[st][0] + "_return" for st in stroke_table.COLLIDER_ORDER[:11]]
BAT_CLIPS = ([stroke_table.STROKES[st][0] for st in stroke_table.COLLIDER_ORDER[:11]] +
             ["bat_stance", "bat_run", "bat_idle", "bat_take_guard", "bat_leave", "bat_idle", "bat_back_up",
              "bat_turn_back"] + RETURNS +
             ["bat_ground_bat", "bat_disappointed", "bat_walk", "bat_walk_in", "bat_walk_in"] +
             [c for st in stroke_table.COLLIDER_ORDER[11:] for c in (stroke_table.STROKES[st][0],
                                                                    stroke_table.STROKES[st][0] + "_return")] +
             ["bat_idle"] * 5)
assert len(BAT_CLIPS) == 50
# The fielding side's clips, one for each state of FIELDER_STATES, WICKET_KEEPER_STATES and UMPIRE_DECISION.
FIELD_CLIPS = ["field_idle", "field_run", "field_throw", "field_walk", "field_catch_mid", "field_catch_jump",
               "field_appeal", "field_throw_near", "field_catch", "field_dive_left", "field_dive_right",
               "field_underarm", "field_wait"]
KEEP_CLIPS = ["keep_idle", "keep_catch_right", "keep_catch_left", "keep_dive_right", "keep_dive_left",
              "keep_stump_right", "keep_stump_left", "keep_pick_throw", "keep_get_ready", "keep_appeal",
              "keep_sit_to_stand", "keep_run", "keep_catch_jump"]
UMP_CLIPS = ["ump_signal_idle", "ump_six", "ump_out", "ump_no_ball", "ump_wide", "ump_bye", "ump_four", "ump_not_out",
             "ump_leg_bye", "ump_third_umpire", "ump_power_play", "ump_free_hit", "ump_stand"]
assert len(FIELD_CLIPS) == len(KEEP_CLIPS) == len(UMP_CLIPS) == 13
# Pace bowlers' body clips for the states 0 to 4, a spinner's for the states 0 to 5 from slot 5 (slot 5 is also
# the pace WALKCYCLE, which nothing enters), the run-up paths, the walk back.
BOWL_CLIPS = ["bowl_idle", "bowl_start", "bowl_run", "bowl_delivery", "bowl_follow_through", "spin_idle",
              "spin_start", "spin_run", "spin_delivery", "spin_follow_through", "bowl_walk_back",
              "bowler_runup_pace_left", "bowler_runup_spin_left", "bowler_runup_pace_right",
              "bowler_runup_spin_right", "bowl_walk_back"]


# The keeper's side markers (layer 9), in his own frame (x to his right, towards a right-hander's off side):
# the ball's line at him meets one, and its name says how he takes it. Between them, the ball's side of
# him decides. For a right-hander: the ball at him, a little to the off side (a catch), wide to the off
# (a dive), wide down the leg side (a dive); for a left-hander his off side is the keeper's left: the ball
# at him, and the leg side to his right (caught, dived for when wide).
KEEPER_MARKERS_RH = [("WK_FRONT_SIDE", 0, 3.2), ("WK_OFF_SIDE", 3.8, 4.4), ("WK_LONG_OFF_SIDE", 11, 10),
                     ("WK_LONG_LEG_SIDE", -11, 10)]
KEEPER_MARKERS_LH = [("WK_FRONT_SIDE", 0, 3.2), ("WK_LEG_SIDE", 3.8, 4.4)]


def keeper_markers(name, markers, active=None):
    return obj(name, active=active, children=[obj(n, pos=[x, 7, -0.4], layer=9, comps=[box([w, 14, 1], trigger=True)])
                                              for n, x, w in markers])


def clips(names):
    return ["clips/" + n for n in names]


def players():
    white = {"color": [0.97, 0.96, 0.92, 1], "shader": "lit"}
    kids = [
        batsman("Batsman_Player", "Prefabs/Figures/Batsman", True),
        batsman("Batsman_Opponent", "Prefabs/Figures/OpponentBatsman", False),
        # The batsmen run at 26 (22 when the computer bats) units a second: the run clip plays at 1.9 so that
        # its strides (about 7.7 units a cycle of 0.62 s) keep up with the ground.
        obj("Runner", template="Prefabs/Figures/Runner", pos=[2.4, 0, -GUARD_Z], rot=[0, 270, 0],
            comps=[{"type": "Runner", "idleAnimationSpeed": 1, "cancelAnimationSpeed": 1.6, "runAnimationspeed": 1.9,
                    "NormalAngle": [0, 270, 0], "FlipAngle": [0, 90, 0]},
                   {"type": "CapsuleCollider", "radius": 0.55, "height": 5.4, "center": [0, 2.7, 0]},
                   {"type": "CharacterController", "radius": 0.5, "height": 5.4, "center": [0, 2.7, 0]},
                   {"type": "Rigidbody", "isKinematic": True}]),
        obj("Bowler", template="Prefabs/Figures/Bowler", pos=[-1.6, 0, -76],
            comps=[{"type": "BowlerScript", "animationClip": clips(BOWL_CLIPS), "ball": "Ball",
                    "BallReleasePosition": "./" + HAND_BALL, "Fielder": "BowlerFielder",
                    "FastBowlerPos": "FastBowlerPos", "SpinBowlerPos": "SpinBowlerPos",
                    "ReturnBackLeftPosition": "ReturnBackLeftPosition", "ReturnBackRightPosition": "ReturnBackRightPosition",
                    "IdleAnimSpeed": 1, "idleToRunPoseAnimSpeed": 1, "RunCycleAnimationSpeed": 1.1,
                    "BallThrowAnimationSpeed": 1}]),
        obj("Keeper", template="Prefabs/Figures/WicketKeeper", pos=[-1.2, 0, 41], rot=[0, 180, 0],
            comps=[{"type": "WicketKeeper", "animationClip": clips(KEEP_CLIPS), "idleAnimationSpeed": 1,
                    "stumpingAnimationSpeed": 1.2, "catchAnimationSpeed": 1, "RunAnimationSpeed": 1.5,
                    "IdlePosition": "Keeper Places/KeeperIdle", "RightSidePosition": "Keeper Places/KeeperRight",
                    "LeftSidePosition": "Keeper Places/KeeperLeft",
                    "RH_StumpingPosition": "Keeper Places/StumpingRight",
                    "LH_StumpingPosition": "Keeper Places/StumpingLeft", "StumpPosition": "Keeper Places/AtTheStumps",
                    "BallPosition": "./" + HAND_BALL,
                    "RightSideUpPosition": "Keeper Places/KeeperRightUp",
                    "LeftSideUpPosition": "Keeper Places/KeeperLeftUp",
                    "RightHandMarkers": "./WK Markers RH", "LeftHandMarkers": "./WK Markers LH",
                    "PoppingCrease": "CreaseLine_WK", "RunSpeeed": 20},
                   {"type": "Rigidbody", "isKinematic": True}],
            # His reach: from his boots to a bouncer taken with a jump above his head.
            children=[obj("Wk_Body", pos=[0, 5.2, 0.6], tag="Wk_Body", comps=[box([9, 10.4, 1.6], trigger=True)]),
                      obj("WK_catchPos", pos=[0, 2.4, 0.8], tag="WK_catchPos",
                          comps=[{"type": "SphereCollider", "radius": 1.6, "isTrigger": True}]),
                      keeper_markers("WK Markers RH", KEEPER_MARKERS_RH),
                      keeper_markers("WK Markers LH", KEEPER_MARKERS_LH, active=False)]),
        obj("Keeper Places", children=[
            obj("KeeperIdle", rot=[0, 180, 0]),
            # Back to the quicker bowlers, where their deliveries come through at knee to waist height;
            # up at the stumps to a spinner, a little to the off side.
            obj("KeeperRight", pos=[-1.2, 0, 41]), obj("KeeperLeft", pos=[1.2, 0, 41]),
            obj("KeeperRightUp", pos=[-1.0, 0, 31.6]), obj("KeeperLeftUp", pos=[1.0, 0, 31.6]),
            obj("StumpingRight", pos=[-0.9, 0, 31], rot=[0, 180, 0]),
            obj("StumpingLeft", pos=[0.9, 0, 31], rot=[0, 180, 0]),
            obj("AtTheStumps", pos=[0, 0, 31.2])]),
        obj("Umpire", template="Prefabs/Figures/Umpire", pos=[0, 0, -34.5],
            comps=[{"type": "Umpire", "animationClip": clips(UMP_CLIPS), "idleAnimationSpeed": 1}]),
        obj("Ball", tag="Ball", layer=BALL_LAYER, pos=[-1.6, 3, -27],
            comps=[{"type": "SphereCollider", "radius": 0.14, "material": "PhysicMaterials/Ball"},
                   {"type": "Rigidbody", **BALL_BODY, "isKinematic": True, "collisionDetection": "Continuous"},
                   {"type": "BallScript", "BallCursor": "BallCursor", "ballShadow": "BallShadow", "trail": "./BallTrail",
                    "Accuracy_Ball": "AccuracyMarker", "PitchCollider": "PitchCollider",
                    "WicketKeeperGlovesPosition": "Keeper/" + HAND_BALL,
                    "shotAccuracyTypes": [n for n, _ in TIMING]}],
            # As broadcast graphics show it: drawn a little larger than it is and never under five pixels
            # across, with a short glowing trail while it flies; its shadow (below) marks it on the grass.
            children=[obj("BallMesh", comps=[{"type": "MeshRenderer", "mesh": "sphere", "radius": 0.22,
                                               "minPixels": 5, "castShadows": False, "material": white}]),
                      obj("BallTrail", comps=[{"type": "TrailRenderer", "time": 0.18, "startWidth": 0.35,
                                               "endWidth": 0.05, "minPixels": 2.5, "minVertexDistance": 0.3,
                                               "emitting": False, "material": GLOW}])]),
        obj("BallShadow", pos=[0, 0.03, 0],
            comps=[{"type": "MeshRenderer", "mesh": "disc", "radius": 0.3, "segments": 20, "castShadows": False,
                    "minPixels": 4, "material": {"shader": "transparent", "color": [0, 0, 0, 0.5]}}]),
    ]
    return obj("Players", children=kids)


# The glow of the ball's trail and of the swipe's.
GLOW = {"shader": "additive", "texture": "TEXTURES/TEX_ROUND_GLOW_PATCH", "color": [1, 0.97, 0.85, 1]}
# The swipe's trail is on a layer of its own, drawn by its own camera over the match: no other camera
# draws that layer.
TRAIL_LAYER = 10


def keep_off_trail_layer(o):
    for c in o.get("components", []):
        if c["type"] == "Camera" and "cullingMask" not in c:
            c["cullingMask"] = [layer for layer in range(32) if layer != TRAIL_LAYER]
    for child in o.get("children", []):
        keep_off_trail_layer(child)
    return o


# The ball's body and surfaces at the scene's scale (0.34 m a unit, gravity 9.81 m/s2 = 28.9 units/s2): a
# cricket ball's 0.16 kg; air drag of 0.2 a second (a 35 m/s drive keeps about 80 % of its speed over its
# first second); on the grass the turn of a rolling ball is damped by 0.45 a second, which with the air
# slows a ball along the ground by about 0.33 a second, so a drive struck at 35 m/s runs to a 65 m boundary
# and one struck at 25 m/s stops short. The ball keeps about half its upward speed when it lands.
BALL_BODY = {"mass": 0.16, "drag": 0.2, "angularDrag": 0.85}
PHYSIC_MATERIALS = {
    "Ball": {"bounciness": 0.5, "dynamicFriction": 0.45, "staticFriction": 0.5},
    "Outfield": {"bounciness": 0.42, "dynamicFriction": 0.55, "staticFriction": 0.6},
}


# --- the cameras -----------------------------------------------------------------------------------------------

# The pitch view, from high behind the bowler's mark: the bowler at his mark at the bottom of the picture
# above the score strip, the umpire below the length the cursor marks, the whole pitch and the striker at
# the top. The field map is a small top-down view in the top-left corner.
PITCH_POS, PITCH_LOOK, PITCH_FOV = (2, 58, -193), (0, 0, -32), 16
FIELD_MAP_RECT = [0.005, 0.745, 0.17, 0.24]
# The running camera looks straight down on the pitch (the pitch view turns it so), in a tall view at the
# right between the coins and the run buttons.
RUNNING_RECT = [0.8, 0.42, 0.19, 0.44]
# Where the dismissed batsman walks off (ExitPosition in the pitch set) and where the next one walks in.
EXIT_AT, EXIT_YAW = (2.5, 0, 27), 25
ENTER_FROM, ENTER_TOWARDS, WALK_IN_SPEED, WALK_IN_SECONDS = (-22, 0, 62), (0, 0, 27), 7, 4.0


def ahead(at, yaw, forward, right=0.0, up=0.0):
    """A point `forward` along the heading `yaw` from `at`, `right` to its right and `up` above."""
    a = math.radians(yaw)
    return (at[0] + forward * math.sin(a) + right * math.cos(a), at[1] + up,
            at[2] + forward * math.cos(a) - right * math.sin(a))


def turned(frm, to, degrees):
    """The point `to` turned about `frm` by `degrees` to the right, so `to` shows left of centre."""
    a = math.radians(degrees)
    dx, dz = to[0] - frm[0], to[2] - frm[2]
    return [frm[0] + dx * math.cos(a) + dz * math.sin(a), to[1], frm[2] - dx * math.sin(a) + dz * math.cos(a)]


def cameras():
    pitch_rot = look(PITCH_POS, PITCH_LOOK)
    main = obj("Main Camera", tag="MainCamera", pos=PITCH_POS, rot=pitch_rot, comps=[
        {"type": "Camera", "fieldOfView": PITCH_FOV, "near": 0.5, "far": 2500, "depth": 0},
        {"type": "Animation", "clips": ["clips/camera/camera_follow_pace", "clips/camera/camera_follow_spin"],
         "playAutomatically": False},
        {"type": "CameraManager", "fasterClip": "clips/camera/camera_follow_pace",
         "spinnerClip": "clips/camera/camera_follow_spin",
         "EntireGroundViewCamera": "EntireGroundViewCamera", "UmpireDecisionCamera": "UmpireDecisionCamera",
         "WK_RH_StumpingCamera": "WK_RH_StumpingCamera", "WK_LH_StumpingCamera": "WK_LH_StumpingCamera",
         "DissapointCamera": "DissapointCamera", "ExitCamera": "ExitCamera",
         "BatsmanEnteringCamera": "BatsmanEnteringCamera", "CheerGirlsCamera": "CheerGirlsCamera",
         "TossCamera": "TossCamera", "FieldViewCamera": "FieldViewCamera",
         "BatsManRunningCamera": "BatsManRunningCamera", "BowlerReturnBackCamera": "BowlerReturnBackCamera",
         "ShotAccuracyCamera": "ShotAccuracyCamera", "pitchPosition": list(PITCH_POS), "pitchAngles": pitch_rot,
         "pitchFieldOfView": PITCH_FOV, "fieldMapRect": FIELD_MAP_RECT, "fieldMapPosition": [0, 0],
         # The follow view chases the ball from behind and a little above, low enough to see the field
         # and the fielders ahead of it; the stadium cameras stand at this height too.
         "distance": 36, "height": 16, "stadiumFrame": 26, "followLead": 24}])
    ground_view = obj("EntireGroundViewCamera", pos=[0, 80, -230], rot=look((0, 80, -230), (0, 0, 0)), active=False,
                      comps=[{"type": "Camera", "fieldOfView": 45, "near": 0.5, "far": 3000, "depth": 1},
                             {"type": "Animation", "clips": [f"clips/camera/{g}_GroundView" for g in LOOKS],
                              "playAutomatically": False}])
    walk = [ENTER_TOWARDS[i] - ENTER_FROM[i] for i in range(3)]
    enter_yaw = math.degrees(math.atan2(walk[0], walk[2]))
    exit_cam = ahead(EXIT_AT, EXIT_YAW, 8.5, right=-2.2, up=3.9)
    # An animated camera plays its clip from the start whenever it is switched on, and switches itself off
    # at the end of it.
    animated = lambda clip: [{"type": "Animation", "clips": [clip], "playAutomatically": clip},
                             {"type": "CameraturnOff"}]
    kids = [
        main,
        ground_view,
        # Close to the umpire and off to the side the non-striker does not back up on, so he stays out of
        # the frame. Over the stumping close-ups, which stay on when the umpire's decision follows a stumping.
        # Turned so the umpire stands in the left third, clear of the decision's picture right of centre,
        # with room above for both arms raised.
        camera("UmpireDecisionCamera", [-4.2, 4.4, -26.4], turned([-4.2, 4.4, -26.4], [0, 3.9, -34.5], 15),
               fov=50, depth=2.5),
        # Square of the striker's crease, level with the bails, on the side the keeper breaks them from.
        camera("WK_RH_StumpingCamera", [-11, 3.4, 25.6], [0, 2.6, 28.8], fov=42, depth=2),
        camera("WK_LH_StumpingCamera", [11, 3.4, 25.6], [0, 2.6, 28.8], fov=42, depth=2),
        camera("DissapointCamera", ahead((1, 0, 26.6), 270, 8.5, up=3.4), [1, 2.9, 26.6], fov=40, depth=2),
        # In front of the dismissed batsman as he turns to walk off; it walks with him, so he stays framed.
        camera("ExitCamera", exit_cam, (EXIT_AT[0], 2.9, EXIT_AT[2]), fov=40, depth=2),
        # A tracking shot of the batsman walking in, backing away in front of him (its clip).
        camera("BatsmanEnteringCamera", ahead(ENTER_FROM, enter_yaw, 16, right=2.5, up=3.6),
               (ENTER_FROM[0], 3, ENTER_FROM[2]), fov=38, depth=2, extra=animated("clips/camera/batsman_entering")),
        camera("CheerGirlsCamera", [0, 10, 150], [0, 5, 190], fov=40, depth=2,
               extra=animated("clips/camera/cheer_girls")),
        # The toss: the three on their mat, and the coin's flight above them.
        camera("TossCamera", [-704.0104, 5.5, -15], [-704.0104, 4.4, 0.4], fov=44, depth=2),
        obj("FieldViewCamera", pos=[0, 520, 0], rot=[90, 0, 0], active=False,
            comps=[{"type": "Camera", "fieldOfView": 44, "near": 10, "far": 800, "depth": 3,
                    "viewport": FIELD_MAP_RECT}]),
        obj("BatsManRunningCamera", pos=[0, 62, 0], rot=[90, 0, 0], active=False,
            comps=[{"type": "Camera", "fieldOfView": 58, "near": 1, "far": 200, "depth": 3,
                    "viewport": RUNNING_RECT}]),
        camera("BowlerReturnBackCamera", [0, 6, -20], [0, 2, -40], fov=45, depth=2,
               extra=animated("clips/camera/bowler_return")),
        camera("ShotAccuracyCamera", [10, 3, 26], [0, 1, 26], fov=30, depth=2),
        # The swipe's trail: the touch points at ten units in front of it, on the trail layer only, over
        # every other view.
        obj("SwipeTrailCamera", pos=[0, 0, -10],
            comps=[{"type": "Camera", "fieldOfView": 60, "near": 1, "far": 20, "depth": 5, "clearFlags": "depth",
                    "cullingMask": [TRAIL_LAYER]}]),
    ]
    # Points the stadium cameras stand at around the ground, just outside the rope, a step apart so that
    # the nearest one is close to any ball that runs towards the boundary; and the side points.
    for i in range(16):
        a = 2 * math.pi * (i + 0.5) / 16
        kids.append(obj(f"Stadium Camera {i + 1}", tag="StadiumCamera", pos=[200 * math.sin(a), 16, 200 * math.cos(a)]))
    for i in range(4):
        a = 2 * math.pi * i / 4 + math.pi / 4
        kids.append(obj(f"Side Camera {i + 1}", tag="sideCamera", pos=[120 * math.sin(a), 22, 120 * math.cos(a)]))
    return obj("Cameras", children=kids)


# --- the match controller and its overlays -----------------------------------------------------------------

COMMENTARY = "SOUNDS/Commentary/"
SCRIPT = os.path.join(DATA, "commentary", "script.json")


def commentary_slots():
    """The commentary player's slots from the commentator's script: a single clip, or the set of lines
    tools/soundgen speaks for it (SOUNDS/Commentary/<slot>_<n>)."""
    with open(SCRIPT) as f:
        script = json.load(f)
    slots = {}
    for slot in script["slots"]:
        paths = [f"{COMMENTARY}{slot['name']}_{i}" for i in range(1, len(slot["lines"]) + 1)]
        slots[slot["name"]] = paths[0] if slot.get("single") else paths
    return slots


def match():
    controller = {
        "type": "InGamecontroller", "stumps": "Prefabs/Stumps_Batsman", "stumpsPosition": [0, 0, STRIKER_Z],
        "playerBatsMan_RH": "Batsman_Player", "OpponentBatsMan_RH": "Batsman_Opponent",
        "RunPositons": [f"RunTarget {i}" for i in range(4)],
        "BatsmanAnimationClips": clips(BAT_CLIPS), "FieldersAnimationClips": clips(FIELD_CLIPS),
        "ExitPosition": "ExitPosition", "BatsManEnterPosition": "BatsManEnterPosition",
        "RunnerEnterPosition": "RunnerEnterPosition",
        "TossUmpirePoint": "TossUmpirePoint", "TossPlayerPoint": "TossPlayerPoint",
        "TossOpponentPoint": "TossOpponentPoint",
        "playerMaterial": "Materials/PlayerKit", "playerPropsMaterial": "Materials/PlayerProps",
        "PlayerhelmetPropsMaterial": "Materials/PlayerHelmetProps", "opponentMaterial": "Materials/OpponentKit",
        "opponentPropsMaterial": "Materials/OpponentProps", "OpponenthelmatePropsmaterial": "Materials/OpponentHelmetProps",
        "fielderMaterial": "Materials/FielderKit", "FielderPropsMaterial": "Materials/FielderProps",
        "RunnerMaterial": "Materials/RunnerKit", "RunnerPropsMaterial": "Materials/RunnerProps",
        "RunnerHelmateMaterial": "Materials/RunnerHelmet", "WicketkeeperHelmateMaterial": "Materials/WicketkeeperHelmet"}
    indicator = {"type": "BallIndicatorScript", "BallLengthTypes": [n for n, _ in LENGTHS],
                 "bowlingMaxSpeed": 120, "bowlingMinSpeed": 80, "indicatorLength": 150}
    # The commentator's own source, quieter than the player's default so the crowd and the bat are heard
    # under him, as on a broadcast.
    commentary = [{"type": "AudioSource", "volume": 0.35}, dict({"type": "comentarysounds"}, **commentary_slots())]
    return obj("Match", children=[
        obj("MatchController", comps=[controller, indicator, {"type": "TapControl"},
                                      {"type": "SwipeTrail", "swipeParticle": "Prefabs/SwipeTrail",
                                       "TrailCamera": "SwipeTrailCamera"}]),
        obj("Overlays", comps=[{"type": "Effects"}, dict({"type": "EffectHandler"}, **EFFECT_OBJECTS_LINKS),
                               {"type": "Banners"}, {"type": "CheerGirls"}], children=effect_objects()),
        obj("Commentary", comps=commentary),
        # The stands' roar at boundaries and wickets, on its own source over the ground's loop.
        obj("Crowd", comps=[{"type": "CrowdSwell"}]),
    ])


# The score effects' 3D objects: kept hidden, and hidden again whenever an effect is cleared.
EFFECT_OBJECTS = ["GlowRight", "GlowLeft", "EffectType", "Yellow_Patch", "BlurEffect"]
EFFECT_OBJECTS_LINKS = {"glowRight": "Overlays/GlowRight", "glowLeft": "Overlays/GlowLeft",
                        "EffectType": "Overlays/EffectType", "Yellow_Patch": "Overlays/Yellow_Patch",
                        "BlurEffect": "Overlays/BlurEffect", "effectCamera": "Overlays/EffectCamera"}
EFFECT_TYPE_CLIP = "clips/overlays/effect_type_pulse"


def effect_objects():
    kids = []
    for name in EFFECT_OBJECTS:
        comps = [{"type": "MeshRenderer", "mesh": "quad", "enabled": False, "castShadows": False,
                  "material": {"shader": "transparent", "color": [1, 0.9, 0.4, 0.6]}}]
        if name == "EffectType":
            # The pulse is its default clip: the handler rewinds and plays it whenever an effect is cleared.
            comps.append({"type": "Animation", "playAutomatically": EFFECT_TYPE_CLIP})
        kids.append(obj(name, comps=comps))
    kids.append(obj("EffectCamera", comps=[{"type": "Camera", "fieldOfView": 40, "depth": 4, "enabled": False}]))
    return kids


def effect_type_clip():
    return {"name": "effect_type_pulse", "length": 0.6, "wrapMode": "Once",
            "curves": [{"path": "", "property": "localScale", "interpolation": "smooth",
                        "keys": [{"time": 0, "value": [0.6, 0.6, 0.6]}, {"time": 0.5, "value": [1.1, 1.1, 1.1]},
                                 {"time": 1, "value": [1, 1, 1]}]}]}


# --- the camera clips ------------------------------------------------------------------------------------------

def curve(prop, keys, smooth=False):
    return {"path": "", "property": prop,
            "interpolation": "linear" if prop == "localPosition" and not smooth else "smooth",
            "keys": [{"time": r(t), "value": [r(x) for x in v]} for t, v in keys]}


def ground_view_clip(ground, radius, height, turn):
    keys_p, keys_r = [], []
    n = 8
    for i in range(n + 1):
        t = i / n
        a = math.radians(-60 + turn * t)
        p = (radius * math.sin(a), height - 25 * t, -radius * math.cos(a))
        keys_p.append((t, p))
        keys_r.append((t, look(p, (0, 4, 0))))
    return {"name": f"{ground}_GroundView", "length": 7.0, "wrapMode": "Once",
            "curves": [curve("localPosition", keys_p), curve("localRotation", keys_r)]}


def follow_clip(name, seconds, bowler_start_z):
    """The run-up: from the pitch view the camera comes down behind the bowler as he runs in, and at the
    delivery holds on the striker with the ball's whole flight in the picture."""
    start = PITCH_POS
    mid = (1.5, 38, bowler_start_z - 82)
    end = (1.2, 24, -98)
    keys_p = [(0, start), (0.55, mid), (1, end)]
    keys_r = [(0, look(start, PITCH_LOOK)), (0.55, look(mid, (0, 1, -8))), (1, look(end, (0, 2, 14)))]
    return {"name": name, "length": seconds, "wrapMode": "ClampForever",
            "curves": [curve("localPosition", keys_p, smooth=True), curve("localRotation", keys_r)]}


def tracking_clip(name, seconds, frm, towards, speed, ahead_from, ahead_to, right, up, aim_up):
    """A camera backing away in front of a walker, closing in on him as he comes."""
    d = [towards[i] - frm[i] for i in range(3)]
    n = math.hypot(d[0], d[2])
    yaw = math.degrees(math.atan2(d[0], d[2]))
    keys_p, keys_r = [], []
    for i in range(7):
        t = i / 6
        walker = (frm[0] + d[0] / n * speed * seconds * t, 0, frm[2] + d[2] / n * speed * seconds * t)
        cam = ahead(walker, yaw, ahead_from + (ahead_to - ahead_from) * t, right=right, up=up)
        keys_p.append((t, cam))
        keys_r.append((t, look(cam, (walker[0], aim_up, walker[2]))))
    return {"name": name, "length": seconds, "wrapMode": "Once",
            "curves": [curve("localPosition", keys_p, smooth=True), curve("localRotation", keys_r)]}


def pan_clip(name, seconds, keys):
    """A camera that moves through (time, position, looked-at point) keys."""
    return {"name": name, "length": seconds, "wrapMode": "Once",
            "curves": [curve("localPosition", [(t, p) for t, p, _ in keys], smooth=True),
                       curve("localRotation", [(t, look(p, at)) for t, p, at in keys])]}


def main():
    for name, material in PHYSIC_MATERIALS.items():
        write(os.path.join(DATA, "PhysicMaterials", name + ".json"), material)
    write(os.path.join(INCLUDES, "Stadium.json"), stadium_set())
    write(os.path.join(INCLUDES, "Pitch.json"), pitch())
    write(os.path.join(INCLUDES, "Field.json"), field())
    write(os.path.join(INCLUDES, "Players.json"), players())
    write(os.path.join(INCLUDES, "Cameras.json"), keep_off_trail_layer(cameras()))
    write(os.path.join(DATA, "Prefabs", "SwipeTrail.json"),
          obj("SwipeTrail", layer=TRAIL_LAYER,
              comps=[{"type": "TrailRenderer", "time": 0.3, "startWidth": 0.45, "endWidth": 0.05,
                      "minVertexDistance": 0.05, "material": GLOW}]))
    write(os.path.join(INCLUDES, "Match.json"), match())
    scene = {"settings": dict(LOOKS["BRIT OVAL"]["settings"],
                              physics={"layerTouches": {str(BALL_ZONE_LAYER): [BALL_LAYER],
                                                      str(GROUND_LAYER): [BALL_LAYER]}}),
             "objects": [obj(n, template=f"scenes/InGame/{n}")
                         for n in ("Stadium", "Pitch", "Field", "Players", "Cameras", "Match")]}
    write(os.path.join(SCENES, "InGame.json"), scene)
    for ground, (radius, height, turn) in {"BRIT OVAL": (150, 70, 150), "EDGBASTON": (165, 95, 170),
                                           "SWALEC": (140, 60, 130)}.items():
        write(os.path.join(CLIPS, f"{ground}_GroundView.json"), ground_view_clip(ground, radius, height, turn))
    # The camera's run-up lasts as long as the bowler's does to the delivery (pace 3.2 s from z = -76, spin
    # 2.4 s from z = -47).
    write(os.path.join(CLIPS, "camera_follow_pace.json"), follow_clip("camera_follow_pace", 3.2, -76))
    write(os.path.join(CLIPS, "camera_follow_spin.json"), follow_clip("camera_follow_spin", 2.4, -47))
    write(os.path.join(CLIPS, "batsman_entering.json"),
          tracking_clip("batsman_entering", WALK_IN_SECONDS + 0.2, ENTER_FROM, ENTER_TOWARDS, WALK_IN_SPEED,
                        16, 10.5, 2.5, 3.6, 3.2))
    write(os.path.join(CLIPS, "bowler_return.json"),
          pan_clip("bowler_return", 3.0, [(0, (3, 6, -20), (0, 2.5, -32)), (1, (4, 5, -30), (0, 2.5, -50))]))
    write(os.path.join(CLIPS, "cheer_girls.json"),
          pan_clip("cheer_girls", 4.0, [(0, (-30, 9, 160), (-20, 5, 192)), (1, (30, 9, 160), (20, 5, 192))]))
    write(os.path.join(DATA, EFFECT_TYPE_CLIP + ".json"), effect_type_clip())


if __name__ == "__main__":
    main()
