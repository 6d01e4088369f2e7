#!/usr/bin/env python3
"""Writes the props the toss umpire carries (data/Toss/props/) and their clip (data/clips/toss_coin): the
coin he flicks up and catches, and the mat the captains meet on, which fades in."""
import json, math, os

DATA = os.environ.get("CREASE_DATA", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data"))

# The coin's flight in the umpire's own frame (he faces +z), timed to his "ump_toss" clip (3 s): it leaves
# his hand at the flick, rises, turns over and over, and lands on the back of his other hand at the catch.
# The Toss_Coin component shows it only between 0.336 and 0.769 of the clip, so it is in his hand before
# and after.
COIN_SECONDS = 3.0
FLIGHT = [(0.0, (0.4, 4.3, 1.5)), (0.3, (0.4, 4.35, 1.55)), (0.336, (0.4, 4.7, 1.55)), (0.45, (0.36, 7.7, 1.5)),
          (0.55, (0.32, 8.6, 1.45)), (0.65, (0.28, 7.0, 1.4)), (0.75, (0.25, 3.95, 1.35)), (1.0, (0.25, 3.95, 1.35))]
TURNS = 9  # between leaving the hand and the catch


def coin_clip():
    spin_from, spin_to = 0.336, 0.75
    steps = TURNS * 3
    rot = [{"time": 0, "value": [0, 0, 0]}, {"time": spin_from, "value": [0, 0, 0]}]
    for i in range(1, steps + 1):
        t = spin_from + (spin_to - spin_from) * i / steps
        rot.append({"time": round(t, 4), "value": [round(120.0 * i % 360, 1), 0, 0]})
    rot.append({"time": 1, "value": [0, 0, 0]})
    return {"name": "toss_coin", "length": COIN_SECONDS, "wrapMode": "Once",
            "curves": [{"path": "", "property": "localPosition", "interpolation": "smooth",
                        "keys": [{"time": t, "value": list(p)} for t, p in FLIGHT]},
                       {"path": "", "property": "localRotation", "interpolation": "linear", "keys": rot}]}


def coin():
    return {"name": "Toss Coin", "position": list(FLIGHT[0][1]), "scale": [0.5, 0.04, 0.5], "components": [
        {"type": "MeshRenderer", "mesh": "cylinder", "segments": 20, "material": {"color": [0.96, 0.78, 0.3, 1]}},
        {"type": "Animation", "clips": ["clips/toss_coin"], "playAutomatically": "clips/toss_coin"},
        {"type": "Toss_Coin"}]}


def toss_mat():
    # The presentation mat the three stand on, 1.6 in front of the umpire; it starts clear and fades in.
    return {"name": "Toss Mat", "position": [0, 0.03, 1.6], "components": [
        {"type": "MeshRenderer", "mesh": "disc", "radius": 3.4, "segments": 48, "castShadows": False,
         "material": {"shader": "transparent", "color": [0.1, 0.18, 0.42, 0]}},
        {"type": "FadeIN"}]}


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    write(os.path.join(DATA, "clips", "toss_coin.json"), coin_clip())
    write(os.path.join(DATA, "Toss", "props", "Coin.json"), coin())
    write(os.path.join(DATA, "Toss", "props", "Mat.json"), toss_mat())


if __name__ == "__main__":
    main()
