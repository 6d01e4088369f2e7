#!/usr/bin/env python3
"""The striker's stumps as an animated template (data/Prefabs/Stumps_Batsman.json) and their eleven clips
in STUMPS_ANIMATION order (data/clips/stumps_*.json): bowled by pace (a stump cartwheeling out, bails flying
far back), bowled by spin (a stump knocked back, bails popping off), the keeper's stumpings from either side
(bails swept off, a stump knocked over), and the wicket standing.

Frame of the stumps: x across (the off stump of a right-hander at -x), y up, +z back towards the keeper.
Each stump is 2.1 high and stands on its base; the bails sit on top along x."""
import json, math, os

DATA = os.environ.get("CREASE_DATA", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data"))
G = 28.9              # gravity, units/s^2
HALF = 1.05           # half a stump
STUMPS = {"Stump_Off": -0.286, "Stump_Middle": 0.0, "Stump_Leg": 0.286}
BAILS = {"Bail_Off": -0.143, "Bail_Leg": 0.143}
BAIL_Y, BAIL_R, STUMP_R = 2.13, 0.03, 0.05
LENGTH = 2.0
SAMPLES = 24


def r(v):
    return round(v, 4) + 0.0


def curve(path, prop, keys):
    return {"path": path, "property": prop, "interpolation": "linear",
            "keys": [{"time": r(t / LENGTH), "value": [r(x) for x in v]} for t, v in keys]}


def still(path, pos, rot):
    return [curve(path, "localPosition", [(0, pos)]), curve(path, "localRotation", [(0, rot)])]


def lean(path, x, back, side=0.0, at=0.05, over=0.18):
    """A stump knocked over on its base: `back` degrees towards the keeper, `side` across (to +x)."""
    def pose(a, s):
        ar, sr = math.radians(a), math.radians(s)
        return (x + HALF * math.sin(sr) * math.cos(ar), HALF * math.cos(ar) * math.cos(sr), HALF * math.sin(ar)), (a, 0, -s)
    keys_p, keys_r = [(0, pose(0, 0)[0])], [(0, pose(0, 0)[1])]
    for t, f in ((at, 0), (at + over * 0.7, 1.08), (at + over, 0.97), (at + over * 1.4, 1.0)):
        p, q = pose(back * f, side * f)
        keys_p.append((t, p))
        keys_r.append((t, q))
    return [curve(path, "localPosition", keys_p), curve(path, "localRotation", keys_r)]


def fly(path, start, rest_rot, velocity, spin, at=0.04, lie=None, radius=BAIL_R):
    """Knocked off at `at` s with `velocity`, tumbling at `spin` degrees a second about (x, y, z); lands,
    skids to a stop and lies at `lie` (its resting rotation on the grass)."""
    x0, y0, z0 = start
    vx, vy, vz = velocity
    # Flight to the grass: y0 + vy t - g t^2 / 2 = radius.
    fall = (vy + math.sqrt(vy * vy + 2 * G * (y0 - radius))) / G
    keys_p, keys_r = [(0, start), (at, start)], [(0, rest_rot), (at, rest_rot)]
    for i in range(1, SAMPLES + 1):
        t = fall * i / SAMPLES
        keys_p.append((at + t, (x0 + vx * t, y0 + vy * t - G * t * t / 2, z0 + vz * t)))
        keys_r.append((at + t, tuple(rest_rot[k] + spin[k] * t for k in range(3))))
    # A short skid along the grass, then still.
    land = keys_p[-1][1]
    skid = 0.25
    end = (land[0] + vx * skid * 0.3, radius, land[2] + vz * skid * 0.3)
    keys_p.append((at + fall + skid, end))
    final = tuple(lie) if lie else tuple(rest_rot[k] + spin[k] * (fall + 0.08) for k in range(3))
    keys_r.append((at + fall + skid, final))
    keys_p.append((LENGTH, end))
    keys_r.append((LENGTH, final))
    return [curve(path, "localPosition", keys_p), curve(path, "localRotation", keys_r)]


def bail(name, velocity, spin, at=0.04):
    return fly(name, (BAILS[name], BAIL_Y, 0), (0, 0, 90), velocity, spin, at, lie=(0, 40 + velocity[0] * 20, 90))


def stump_out(name, velocity, spin):
    """A stump sent cartwheeling out of the ground; it comes to rest lying on the grass."""
    return fly(name, (STUMPS[name], HALF, 0), (0, 0, 0), velocity, spin, lie=(90, 15, 0), radius=STUMP_R)


def rest_of(animated):
    paths = {c["path"] for c in animated}
    out = []
    for n, x in STUMPS.items():
        if n not in paths:
            out += still(n, (x, HALF, 0), (0, 0, 0))
    for n, x in BAILS.items():
        if n not in paths:
            out += still(n, (x, BAIL_Y, 0), (0, 0, 90))
    return out


def clip(name, curves):
    """One curve a block, one key a line."""
    blocks = []
    for c in curves + rest_of(curves):
        keys = ",\n".join("      " + json.dumps(k) for k in c["keys"])
        blocks.append(f'    {{"path": "{c["path"]}", "property": "{c["property"]}", '
                      f'"interpolation": "{c["interpolation"]}", "keys": [\n{keys}\n    ]}}')
    text = (f'{{\n  "name": "{name}",\n  "length": {LENGTH},\n  "wrapMode": "ClampForever",\n'
            f'  "curves": [\n' + ",\n".join(blocks) + '\n  ],\n  "events": []\n}\n')
    json.loads(text)
    with open(os.path.join(DATA, "clips", name + ".json"), "w") as f:
        f.write(text)


# In STUMPS_ANIMATION order.
CLIPS = [
    # Pace: the middle stump cartwheels out towards the keeper, the off stump is knocked back, the bails fly.
    ("stumps_fast_ball_1", stump_out("Stump_Middle", (0.6, 9, 24), (900, 120, 60)) + lean("Stump_Off", -0.286, 34, -6)
     + bail("Bail_Off", (-2.5, 11, 26), (0, 500, 1100)) + bail("Bail_Leg", (3, 13, 30), (0, -400, -1300))),
    # Pace: the off stump torn out, the middle one leaning, the bails off over the keeper's head.
    ("stumps_fast_ball_2", stump_out("Stump_Off", (-1.5, 7, 20), (700, -200, 90)) + lean("Stump_Middle", 0, 22)
     + bail("Bail_Off", (-3, 14, 28), (0, 300, 1400)) + bail("Bail_Leg", (1.5, 10, 24), (0, -600, -900))),
    # Spin: the off stump knocked back, the bails popping off behind.
    ("stumps_spin_ball_1", lean("Stump_Off", -0.286, 28, -4)
     + bail("Bail_Off", (-1.2, 7, 6), (0, 300, 900)) + bail("Bail_Leg", (0.8, 6, 5), (0, -250, -700))),
    # Spin: the leg stump pegged back, one bail a long way, the other just off.
    ("stumps_spin_ball_2", lean("Stump_Leg", 0.286, 24, 5) + lean("Stump_Middle", 0, 10)
     + bail("Bail_Leg", (1.5, 8, 9), (0, -300, -1000)) + bail("Bail_Off", (-0.5, 4, 3), (0, 200, 500))),
    # Stumpings from the keeper's right (the off side): bails swept off to the leg side.
    ("stumps_stumping_left_1", bail("Bail_Off", (4, 6, -1), (0, 400, -900)) + bail("Bail_Leg", (5, 5, -2), (0, 300, -800))),
    ("stumps_stumping_left_2", lean("Stump_Off", -0.286, 6, 22) + bail("Bail_Off", (3, 7, -2), (0, 350, -1000))
     + bail("Bail_Leg", (4.5, 4, -1), (0, 200, -700))),
    ("stumps_stumping_left_3", lean("Stump_Off", -0.286, 4, 40) + lean("Stump_Middle", 0, 3, 18)
     + bail("Bail_Off", (2.5, 5, -1), (0, 500, -800)) + bail("Bail_Leg", (3.5, 6, -1.5), (0, 250, -1100))),
    # Stumpings from the keeper's left (the leg side): bails swept off to the off side.
    ("stumps_stumping_right_1", bail("Bail_Leg", (-4, 6, -1), (0, -400, 900)) + bail("Bail_Off", (-5, 5, -2), (0, -300, 800))),
    ("stumps_stumping_right_2", lean("Stump_Leg", 0.286, 6, -22) + bail("Bail_Leg", (-3, 7, -2), (0, -350, 1000))
     + bail("Bail_Off", (-4.5, 4, -1), (0, -200, 700))),
    ("stumps_stumping_right_3", lean("Stump_Leg", 0.286, 4, -40) + lean("Stump_Middle", 0, 3, -18)
     + bail("Bail_Leg", (-2.5, 5, -1), (0, -500, 800)) + bail("Bail_Off", (-3.5, 6, -1.5), (0, -250, 1100))),
    # The wicket standing, as it is set up for every ball.
    ("stumps_normal", []),
]


def template():
    names = ["clips/" + n for n, _ in CLIPS]
    doc = {"name": "Stumps_Batsman", "template": "Prefabs/Stumps",
           "components": [{"type": "Stumps", "animationClips": names},
                          {"type": "Animation", "clips": names, "playAutomatically": False}]}
    with open(os.path.join(DATA, "Prefabs", "Stumps_Batsman.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


for name, curves in CLIPS:
    clip(name, curves)
template()
