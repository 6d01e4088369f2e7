#!/usr/bin/env python3
"""Writes the figure rigs and templates (data/Prefabs/Figures, data/Toss) from one description."""
import json, os, sys

DATA = os.environ.get("CREASE_DATA", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data"))

SHOE = {"color": [0.93, 0.93, 0.93, 1], "shader": "lit"}
DARK = {"color": [0.12, 0.12, 0.14, 1], "shader": "lit"}
WOOD = {"color": [0.86, 0.74, 0.50, 1], "shader": "lit"}
GRIP = {"color": [0.15, 0.15, 0.15, 1], "shader": "lit"}
METAL = {"color": [0.32, 0.33, 0.36, 1], "shader": "lit"}
BALL = {"color": [0.75, 0.08, 0.08, 1], "shader": "lit"}
HAT = {"color": [0.95, 0.94, 0.88, 1], "shader": "lit"}
HAT_BAND = {"color": [0.16, 0.18, 0.28, 1], "shader": "lit"}

# Regions of the kit pictures each kind of part shows ([x, y, width, height] from the top-left), as
# tools/texgen3d paints them (see its painters.h). Kit: shirt, sleeves, trousers; props: pads, helmet.
CHEST = [0, 0, 1, 0.375]
WAIST = [0, 0.375, 1, 0.125]
SLEEVE = [0, 0.5, 1, 0.125]
TROUSERS = [0, 0.625, 1, 0.375]
TROUSERS_PLAIN = [0.35, 0.625, 0.3, 0.375]  # between the side stripes
PADS = [0, 0, 1, 0.5]
HELMET = [0, 0.5, 1, 0.5]
SHELL = [0.1, 0.775, 0.3, 0.1]  # plain helmet shell, for peaks and guards

# The heads picture (TEXTURES/CricketTeamTextures/Heads, painted by tools/texgen3d): a grid of whole heads,
# skin tones across and styles of hair and face down. Parts name the regions of the first tile; the
# figure's FigureLook moves them to its own tile. Every tile has a plain strip of hair at its top and of
# skin at its bottom.
HEADS = "Materials/Heads"
HEAD_COLUMNS, HEAD_ROWS = 4, 4
TILE_W, TILE_H = 1 / HEAD_COLUMNS, 1 / HEAD_ROWS
FACE = [0, 0, TILE_W, TILE_H]
SKIN_STRIP = [TILE_W * 0.1, TILE_H * 0.975, TILE_W * 0.8, TILE_H * 0.015]
HAIR_STRIP = [TILE_W * 0.1, TILE_H * 0.008, TILE_W * 0.8, TILE_H * 0.015]


# Segments round the axis of the round parts that are small or thin (the renderer's default is 16, and it
# doubles them for a close-up and cuts them down far away): no more than a close-up needs.
SEGMENTS = {"Nose": 8, "Ear_L": 8, "Ear_R": 8, "Grille bar": 6, "Grille bar low": 6, "Grille stem": 6,
            "Handle": 8, "HandBall": 10, "Palm": 10, "Glove": 12, "Throat": 10, "Shoe": 10, "Shoulder": 12,
            "Sleeve": 12, "Forearm": 12, "Thigh": 12, "Shin": 12, "Knee roll": 12, "Ridge": 10}


def part(name, mesh, material, pos=(0, 0, 0), scale=(1, 1, 1), rot=None, uv=None):
    renderer = {"type": "MeshRenderer", "mesh": mesh, "material": material}
    if name in SEGMENTS and mesh != "cube":
        renderer["segments"] = SEGMENTS[name]
    if uv:
        renderer["uvRect"] = [round(v, 5) for v in uv]
    o = {"name": name, "position": list(pos), "scale": list(scale), "components": [renderer]}
    if rot:
        o["rotation"] = list(rot)
    return o


def skin(name, mesh, pos, scale, rot=None):
    return part(name, mesh, HEADS, pos, scale, rot, uv=SKIN_STRIP)


def bone(name, pos, parts=(), children=()):
    return {"name": name, "position": list(pos), "children": list(parts) + list(children)}


def head_parts(kind):
    """The head: a face with eyes, brows and mouth (the heads picture), nose and ears, then what is worn."""
    parts = [part("Face", "sphere", HEADS, (0, 0.32, 0.02), (0.58, 0.64, 0.62), uv=FACE),
             skin("Nose", "sphere", (0, 0.285, 0.31), (0.085, 0.12, 0.11))]
    if kind.get("head") != "helmet":  # a helmet's guards cover the ears
        parts += [skin("Ear_L", "sphere", (-0.29, 0.33, 0.0), (0.07, 0.17, 0.11)),
                  skin("Ear_R", "sphere", (0.29, 0.33, 0.0), (0.07, 0.17, 0.11))]
    head = kind.get("head")
    if head == "helmet":
        # A shell over the crown and the back, guards over the ears, a peak at the brow and a grille of
        # bars in front of the face, which shows through it.
        helmet = kind.get("helmet", kind["props"])
        parts += [part("Helmet", "sphere", helmet, (0, 0.5, -0.06), (0.7, 0.58, 0.76), uv=HELMET),
                  part("Guard_L", "sphere", helmet, (-0.28, 0.3, -0.02), (0.12, 0.3, 0.34), uv=SHELL),
                  part("Guard_R", "sphere", helmet, (0.28, 0.3, -0.02), (0.12, 0.3, 0.34), uv=SHELL),
                  part("Peak", "sphere", helmet, (0, 0.44, 0.31), (0.58, 0.05, 0.32), uv=SHELL)]
        # The grille: two bars across the face below the eyes, from guard to guard, and a stem between them.
        for name, y, z, half in (("Grille bar", 0.23, 0.38, 0.27), ("Grille bar low", 0.11, 0.35, 0.24)):
            parts.append(part(name, "cylinder", METAL, (0, y, z), (0.028, half, 0.028), rot=(0, 0, 90)))
        parts.append(part("Grille stem", "cylinder", METAL, (0, 0.17, 0.385), (0.028, 0.065, 0.028)))
    elif head == "cap":
        parts += [part("Cap", "sphere", kind["props"], (0, 0.54, -0.03), (0.62, 0.42, 0.66), uv=HELMET),
                  part("Peak", "sphere", kind["props"], (0, 0.45, 0.3), (0.5, 0.04, 0.34), uv=SHELL)]
    elif head == "hat":
        parts += [part("Crown", "capsule", HAT, (0, 0.63, 0), (0.58, 0.1, 0.6)),
                  part("Band", "cylinder", HAT_BAND, (0, 0.565, 0), (0.595, 0.035, 0.615)),
                  part("Brim", "cylinder", HAT, (0, 0.53, 0), (0.98, 0.02, 0.98))]
    else:
        parts += [part("Hair", "sphere", HEADS, (0, 0.44, -0.05), (0.62, 0.5, 0.66), uv=HAIR_STRIP)]
    return parts


def rig(kind):
    """kind: dict with kit, props, head ('helmet'|'cap'|'hat'|None), pads, bat, gloves, ball."""
    kit, props = kind["kit"], kind["props"]
    gloves = kind.get("gloves")

    def hand(side):
        parts = []
        if gloves == "keeper":
            parts.append(part("Glove", "sphere", props, (0, -0.17, 0.02), (0.34, 0.42, 0.34), uv=PADS))
        elif gloves == "batting":
            parts.append(part("Glove", "sphere", props, (0, -0.14, 0), (0.24, 0.32, 0.27), uv=PADS))
        else:
            parts.append(skin("Palm", "sphere", (0, -0.13, 0.01), (0.17, 0.27, 0.21)))
        extra = []
        if side == "R" and kind.get("bat"):
            extra.append({"name": "Bat", "position": [0, -0.12, 0], "children": [
                part("Handle", "cylinder", GRIP, (0, -0.25, 0), (0.1, 0.4, 0.1)),
                part("Blade", "cube", WOOD, (0, -1.45, 0.02), (0.32, 1.6, 0.14)),
                # The bat's back is a ridge, thickest a third of the way up from the toe.
                part("Ridge", "capsule", WOOD, (0, -1.6, -0.04), (0.2, 0.62, 0.12)),
                part("Toe", "cube", WOOD, (0, -2.22, 0.02), (0.3, 0.06, 0.12)),
            ]})
        if side == "R" and kind.get("ball"):
            extra.append(part("HandBall", "sphere", BALL, (0, -0.3, 0.08), (0.22, 0.22, 0.22)))
        return bone("Hand_" + side, (0, -0.82, 0), parts, extra)

    def arm(side):
        s = -1 if side == "L" else 1
        sleeve = kind.get("sleeve", kit)
        return bone("Shoulder_" + side, (0.22 * s, 0.58, 0), [], [
            bone("UpperArm_" + side, (0.38 * s, 0, 0),
                 [part("Shoulder", "sphere", sleeve, (0, -0.03, 0), (0.32, 0.32, 0.32), uv=SLEEVE),
                  part("Sleeve", "capsule", sleeve, (0, -0.42, 0), (0.3, 0.5, 0.3), uv=SLEEVE)], [
                bone("LowerArm_" + side, (0, -0.92, 0),
                     [skin("Forearm", "capsule", (0, -0.4, 0), (0.24, 0.46, 0.24))]
                     if not kind.get("forearm") else
                     [part("Forearm", "capsule", kind["forearm"], (0, -0.4, 0), (0.24, 0.46, 0.24))],
                     [hand(side)])])])

    def leg(side):
        s = -1 if side == "L" else 1
        shin = [part("Shin", "capsule", kit, (0, -0.6, 0), (0.3, 0.66, 0.3), uv=TROUSERS)]
        if kind.get("pads"):
            shin.append(part("Pad", "capsule", props, (0, -0.64, 0.09), (0.42, 0.66, 0.3), uv=PADS))
            shin.append(part("Knee roll", "sphere", props, (0, -0.04, 0.13), (0.44, 0.3, 0.32), uv=PADS))
        return bone("UpperLeg_" + side, (0.3 * s, -0.08, 0),
                    [part("Thigh", "capsule", kit, (0, -0.62, 0), (0.38, 0.68, 0.38), uv=TROUSERS)], [
            bone("LowerLeg_" + side, (0, -1.25, 0), shin, [
                bone("Foot_" + side, (0, -1.22, 0),
                     # A shoe is a capsule lying along the foot.
                     [part("Shoe", "capsule", kind.get("shoe", SHOE), (0, -0.1, 0.15), (0.3, 0.34, 0.22),
                           rot=(90, 0, 0))])])])

    # The trunk: chest, waist and hips overlap, so the body reads as one, tapering to the waist.
    torso = [part("Torso", "capsule", kit, (0, 0.2, 0), (0.96, 0.5, 0.52), uv=CHEST)]
    if kind.get("coat"):
        torso.append(part("Coat tail", "capsule", kit, (0, -0.62, 0), (0.98, 0.42, 0.55), uv=WAIST))
    pelvis = part("Pelvis", "capsule", kit, (0, -0.02, 0), (0.86, 0.3, 0.52), uv=TROUSERS_PLAIN)
    hips = bone("Hips", (0, 2.75, 0), [pelvis], [
        bone("Spine", (0, 0.3, 0), [part("Waist", "capsule", kit, (0, 0.3, 0), (0.86, 0.4, 0.48), uv=WAIST)], [
            bone("Chest", (0, 0.55, 0), torso, [
                bone("Neck", (0, 0.72, 0), [skin("Throat", "capsule", (0, 0.06, 0.0), (0.22, 0.14, 0.22))], [
                    bone("Head", (0, 0.2, 0), head_parts(kind))]),
                arm("L"), arm("R")])]),
        leg("L"), leg("R")])
    return {"name": "Body", "children": [hips]}


PLAYER = {"kit": "Materials/PlayerKit", "props": "Materials/PlayerProps"}
OPPONENT = {"kit": "Materials/OpponentKit", "props": "Materials/OpponentProps"}
RUNNER = {"kit": "Materials/RunnerKit", "props": "Materials/RunnerProps"}
FIELDING = {"kit": "Materials/FielderKit", "props": "Materials/FielderProps"}

RIGS = {
    "Batsman": dict(PLAYER, head="helmet", helmet="Materials/PlayerHelmetProps", pads=True, bat=True,
                    gloves="batting"),
    "OpponentBatsman": dict(OPPONENT, head="helmet", helmet="Materials/OpponentHelmetProps", pads=True, bat=True,
                            gloves="batting"),
    "Runner": dict(RUNNER, head="helmet", helmet="Materials/RunnerHelmet", pads=True, bat=True, gloves="batting"),
    "Bowler": dict(FIELDING, head=None, ball=True),
    "Fielder": dict(FIELDING, head="cap", ball=True),
    "WicketKeeper": dict(FIELDING, head="helmet", helmet="Materials/WicketkeeperHelmet", pads=True, gloves="keeper",
                         ball=True),
    # The umpire wears the material the match dresses at the toss and at every reset of the field.
    "Umpire": {"kit": "Materials/Cricket_Umpire_01", "props": "Materials/Cricket_Umpire_01", "head": "hat",
               "coat": True, "shoe": DARK},
    "Captain": dict(PLAYER, head="cap"),
    "OpponentCaptain": dict(OPPONENT, head="cap"),
}

BATSMAN_CLIPS = ["bat_idle", "bat_take_guard", "bat_stance", "bat_hook", "bat_leg_glance", "bat_bye_area",
                 "bat_late_cut", "bat_square_cut", "bat_cover_drive", "bat_off_drive", "bat_straight_drive",
                 "bat_on_drive", "bat_big_shot", "bat_pull", "bat_hook_bounce", "bat_pull_bounce",
                 "bat_leg_glance_bounce", "bat_square_cut_bounce", "bat_late_cut_bounce", "bat_leave", "bat_run",
                 "bat_ground_bat", "bat_turn_back", "bat_back_up", "bat_disappointed", "bat_walk"]
FIGURES = {
    # name: (rig, body clips, default clip, clips of the figure object itself)
    "Batsman": ("Batsman", BATSMAN_CLIPS, "bat_idle", []),
    "OpponentBatsman": ("OpponentBatsman", BATSMAN_CLIPS, "bat_idle", []),
    "Runner": ("Runner", BATSMAN_CLIPS, "bat_idle", []),
    "Bowler": ("Bowler", ["bowl_idle", "bowl_start", "bowl_run", "bowl_delivery", "bowl_follow_through",
                          "bowl_walk_back"], "bowl_idle",
               ["bowler_runup_pace_left", "bowler_runup_spin_left", "bowler_runup_pace_right",
                "bowler_runup_spin_right"]),
    "Fielder": ("Fielder", ["field_idle", "field_run", "field_throw", "walk", "field_appeal", "field_throw_near",
                            "field_catch", "field_dive_left", "field_dive_right", "field_underarm", "field_wait"],
                "field_idle", []),
    "WicketKeeper": ("WicketKeeper", ["keep_idle", "keep_catch_right", "keep_catch_left", "keep_dive_right",
                                      "keep_dive_left", "keep_stump_right", "keep_stump_left", "keep_get_ready",
                                      "keep_appeal", "run", "keep_catch_jump"], "keep_idle", []),
    "Umpire": ("Umpire", ["ump_idle", "ump_six", "ump_out", "ump_no_ball", "ump_wide", "ump_bye", "ump_four",
                          "ump_not_out", "ump_leg_bye", "ump_third_umpire", "ump_power_play", "ump_free_hit"],
               "ump_idle", []),
    "Captain": ("Captain", ["idle", "walk"], "idle", []),
    "OpponentCaptain": ("OpponentCaptain", ["idle", "walk"], "idle", []),
}

TOSS = {
    "Toss - Umpire": ("Umpire", ["ump_toss", "ump_idle"], "ump_toss"),
    "Toss - Player_Captain": ("Captain", ["toss_watch", "idle"], "toss_watch"),
    "Toss -Opponent_Captain": ("OpponentCaptain", ["toss_watch", "idle"], "toss_watch"),
}
# What the toss figures bring with them (tools/figuregen/props.py writes these): the umpire's coin and the
# mat the three stand on.
TOSS_PROPS = {"Toss - Umpire": ["Toss/props/Coin", "Toss/props/Mat"]}


# Who each figure looks like: a tile of the heads picture, drawn from who plays or the figure's name, or
# fixed (the umpire is an older man with greying hair).
LOOKS = {"Umpire": 3 * HEAD_COLUMNS + 1}


def figure_look(rigname):
    look = {"type": "FigureLook", "atlas": HEADS, "columns": HEAD_COLUMNS, "rows": HEAD_ROWS}
    if rigname in LOOKS:
        look["look"] = LOOKS[rigname]
    return look


def animation(clips, default=None):
    a = {"type": "Animation", "clips": ["clips/" + c for c in clips]}
    if default:
        a["playAutomatically"] = "clips/" + default
    return a


def dump(o, indent=0):
    """One line per leaf object; objects with children open a block."""
    pad = "  " * indent
    if "children" not in o:
        return pad + json.dumps(o)
    head = {k: v for k, v in o.items() if k != "children"}
    inner = json.dumps(head)[1:-1]
    kids = ",\n".join(dump(c, indent + 2) for c in o["children"])
    return (pad + "{" + inner + (", " if inner else "") + '"children": [\n' + kids + "\n" + pad + "]}")


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = dump(doc) + "\n"
    json.loads(text)
    with open(path, "w") as f:
        f.write(text)


def main():
    figdir = os.path.join(DATA, "Prefabs/Figures")
    for name, kind in RIGS.items():
        write(os.path.join(figdir, "Rigs", name + ".json"), rig(kind))
    for name, (rigname, clips, default, rootclips) in FIGURES.items():
        write(os.path.join(figdir, name + ".json"), {
            "name": name, "components": [animation(rootclips), figure_look(rigname)],
            "children": [{"name": "Body", "template": "Prefabs/Figures/Rigs/" + rigname,
                          "components": [animation(clips, default)]}]})
    for name, (rigname, clips, default) in TOSS.items():
        # No state machine drives these: the figure itself is the rig and plays its clip.
        doc = {"name": name, "template": "Prefabs/Figures/Rigs/" + rigname,
               "components": [animation(clips, default), figure_look(rigname)]}
        if name in TOSS_PROPS:
            doc["children"] = [{"template": t} for t in TOSS_PROPS[name]]
        write(os.path.join(DATA, "Toss", name + ".json"), doc)


main()
