#!/usr/bin/env python3
"""The fielding side's clips (fielders, keeper, umpire) and the generic ones; the players at the crease
are in crease_clips.py. Body space: the figure faces +z, his right is +x, the ground is y = 0.
A batsman stands side-on: the bowler is towards -x, the keeper towards +x, the off side +z."""
import math, sys
import numpy as np
from rigkit import Pose, unit
from clipkit import clip, library, LIBRARY_POSES
from poses import V, stand, gait, cycle, WALK, RUN

ONLY = sys.argv[1:]


def want(name):
    return not ONLY or name in ONLY


# --- fielding -----------------------------------------------------------------------------------------------

def ready_crouch(depth=1.0, hands_low=1.0, shift=0.0):
    p = Pose()
    p.hips = [shift, 2.72 - 0.45 * depth, 0.05]
    p.set(Spine=[22 * depth, 0, 0], Chest=[10 * depth, 0, 0], Neck=[-24 * depth, 0, 0], Head=[-8 * depth, 0, 0])
    p.rest_foot("L", (shift - 0.6, 0, 0.1), -12).rest_foot("R", (shift + 0.6, 0, 0.1), 12)
    y = 2.2 - 0.4 * hands_low * depth
    p.arm("L", (shift - 0.35, y, 1.0), (-1, 0, -0.5)).hand("L", (0.2, -0.4, 1), (0.4, 0.3, 1))
    p.arm("R", (shift + 0.35, y, 1.0), (1, 0, -0.5)).hand("R", (-0.2, -0.4, 1), (-0.4, 0.3, 1))
    return p


def pick_up():
    p = Pose()
    p.hips = [0.1, 1.6, 0.2]
    p.set(Spine=[50, 0, 0], Chest=[22, 0, 0], Neck=[-34, 0, 0])
    p.rest_foot("L", (-0.5, 0, 1.2), -10).rest_foot("R", (0.55, 0, -0.6), 20)
    p.arm("R", (0.35, 0.55, 1.7), (1, 0, 0)).hand("R", (0, -1, 0.4), (0, 0, 1))
    p.arm("L", (-0.3, 0.9, 1.6), (-1, 0, 0)).hand("L", (0, -1, 0.4), (0, 0, 1))
    p.head_look((0, -0.8, 0.6))
    return p


def throw_wind(side_on=70):
    p = Pose()
    p.hips = [0, 2.6, 0.2]
    p.set(Hips=[0, side_on, 0], Spine=[-8, 10, 0], Chest=[-6, 6, 0], Neck=[0, -side_on * 0.8, 0])
    p.rest_foot("R", (0.2, 0, -0.4), 80).rest_foot("L", (-0.1, 0, 1.3), 30)
    p.arm("R", p.joint("UpperArm_R") + V(0.2, 0.3, -1.6), (0, -1, 0)).hand("R", (0, 0.4, -1), (0, 1, 0))
    p.arm("L", p.joint("UpperArm_L") + V(-0.1, 0.7, 1.5), (0, -1, 0))
    p.head_look((0, 0, 1))
    return p


def throw_release(high=True):
    p = Pose()
    p.hips = [0, 2.5, 0.6]
    p.set(Hips=[0, 10, 0], Spine=[12, 0, 0], Chest=[8, 0, 0], Neck=[-14, 0, 0])
    p.rest_foot("L", (-0.15, 0, 1.4), 10).rest_foot("R", (0.3, 0, -0.3), 50)
    if high:
        p.arm("R", p.joint("UpperArm_R") + V(-0.2, 1.2, 1.15), (1, 0, -0.3)).hand("R", (0, 0.6, 1), (0, -1, 0.5))
    else:
        p.arm("R", p.joint("UpperArm_R") + V(0.5, -0.1, 1.6), (0, -1, 0)).hand("R", (0, 0, 1), (0, 0, 1))
    p.arm("L", p.joint("UpperArm_L") + V(-0.4, -1.2, -0.9), (-1, 0, 0))
    p.head_look((0, 0, 1))
    return p


def throw_follow():
    p = Pose()
    p.hips = [-0.05, 2.35, 0.8]
    p.set(Hips=[20, -20, 0], Spine=[25, -10, 0], Chest=[10, 0, 0], Neck=[-30, 0, 0])
    p.rest_foot("L", (-0.15, 0, 1.4), -10)
    p.leg("R", (0.4, 0.9, 0.2), (0, 0, 1)).foot("R", (0, -0.5, 1))
    p.arm("R", p.joint("Hips") + V(-0.7, 0, 0.7), (1, 1, 0))
    p.arm("L", p.joint("UpperArm_L") + V(-0.5, -1.3, -0.7), (-1, 0, 0))
    p.head_look((0, -0.2, 1))
    return p


def dive(side):
    s = -1 if side == "left" else 1
    p = Pose()
    p.hips = [1.9 * s, 0.85, 0.3]
    p.set(Hips=[0, 0, -78 * s], Spine=[0, 0, -6 * s], Chest=[0, 0, -4 * s], Neck=[0, 0, 20 * s])
    p.set(UpperLeg_L=[-10, 0, 4 * s], UpperLeg_R=[-10, 0, 4 * s], LowerLeg_L=[30, 0, 0], LowerLeg_R=[35, 0, 0])
    far, near = ("L", "R") if side == "left" else ("R", "L")
    p.arm(far, p.joint("UpperArm_" + far) + V(1.6 * s, 0.1, 0.4), (0, 1, 0))
    p.arm(near, p.joint("UpperArm_" + near) + V(1.5 * s, 0.25, 0.6), (0, 1, 0))
    return p


if want("fielding"):
    crouch = ready_crouch(0.6)
    clip("field_idle", 3.0, "Loop", [(0, "stand", None), (0.5, "walk_in", ready_crouch(0.3)), (1, "stand", None)],
         base="stand")
    clip("field_wait", 1.0, "Loop", [(0, "crouch", ready_crouch(1.0)), (0.5, "crouch_low", ready_crouch(1.1)),
                                     (1, "crouch", None)])
    cycle("field_run", 0.62, lambda t: gait(t, **RUN))
    # Far throw: picked up by 0.375, thrown over arm at 0.613.
    clip("field_throw", 1.6, "Once",
         [(0, "running", gait(0, **RUN)), (0.3, "pick_up", pick_up()), (0.375, "pick_up", None),
          (0.52, "wind_up", throw_wind()), (0.613, "release", throw_release()), (0.75, "follow", throw_follow()),
          (1, "stand", None)], base="stand")
    # Near throw: picked up by 0.425, a quick flat throw at 0.644.
    clip("field_throw_near", 1.3, "Once",
         [(0, "running", gait(0, **RUN)), (0.34, "pick_up", pick_up()), (0.425, "pick_up", None),
          (0.56, "wind_up", throw_wind(50)), (0.644, "release", throw_release(False)),
          (0.8, "follow", throw_follow()), (1, "stand", None)], base="stand")
    lob_back = pick_up()
    lob_back.hips = [0.1, 2.1, 0.5]
    lob_back.arm("R", lob_back.joint("UpperArm_R") + V(0.3, -1.4, -0.8), (1, 0, 0))
    lob = throw_release(False)
    lob.arm("R", lob.joint("UpperArm_R") + V(0.0, -0.6, 1.6), (1, -1, 0)).hand("R", (0, 0.5, 1), (0, 1, 0.3))
    # Under-arm: picked up by 0.344, let go at 0.554.
    clip("field_underarm", 1.3, "Once",
         [(0, "running", gait(0, **RUN)), (0.26, "pick_up", pick_up()), (0.344, "pick_up", None),
          (0.45, "swing_back", lob_back), (0.554, "release", lob), (0.8, "release", None), (1, "stand", None)],
         base="stand")
    catch = stand(2.6)
    catch.set(Spine=[10, 0, 0], Neck=[-10, 0, 0])
    catch.arm("L", (-0.2, 3.5, 1.2), (-1, -1, 0)).hand("L", (0.2, -0.5, 1), (0.5, 1, 0))
    catch.arm("R", (0.2, 3.5, 1.2), (1, -1, 0)).hand("R", (-0.2, -0.5, 1), (-0.5, 1, 0))
    catch.head_look((0, -0.2, 1))
    held = stand(2.65)
    held.arm("L", (-0.15, 3.3, 0.6), (-1, -1, 0)).arm("R", (0.15, 3.3, 0.6), (1, -1, 0))
    held.head_look((0, -0.5, 1))
    clip("field_catch", 1.0, "Once", [(0, "stand", None), (0.3, "hands_up", catch), (0.5, "hands_up", None),
                                      (0.8, "ball_in", held), (1, "ball_in", None)], base="stand")
    appeal = stand(2.9)
    appeal.set(Spine=[-8, 0, 0], Chest=[-6, 0, 0], Neck=[-12, 0, 0])
    appeal.arm("L", appeal.joint("UpperArm_L") + V(-0.5, 1.55, 0.4), (-1, 0, 0))
    appeal.arm("R", appeal.joint("UpperArm_R") + V(0.5, 1.55, 0.4), (1, 0, 0))
    appeal.head_look((0, 0.3, 1))
    clip("field_appeal", 1.6, "Once", [(0, "ball_in", held), (0.25, "appeal", appeal), (0.6, "appeal", None),
                                       (1, "stand", None)], base="stand")
    # A catch at the waist: fingers down, the ball taken in front of him and brought in.
    low = stand(2.4)
    low.set(Spine=[30, 0, 0], Chest=[12, 0, 0], Neck=[-26, 0, 0])
    low.arm("L", (-0.2, 1.85, 1.15), (-1, 0, -0.5)).hand("L", (0.1, -0.3, 1), (0.3, 1, 0.3))
    low.arm("R", (0.2, 1.85, 1.15), (1, 0, -0.5)).hand("R", (-0.1, -0.3, 1), (-0.3, 1, 0.3))
    low.head_look((0, -0.7, 1))
    clip("field_catch_mid", 1.0, "Once", [(0, "stand", None), (0.3, "hands_low", low), (0.5, "hands_low", None),
                                          (0.8, "ball_in", held), (1, "ball_in", None)], base="stand")
    # A leaping catch: off both feet with his hands high, and down again.
    leap = stand(3.4)
    leap.rest_foot("L", (-0.3, 0.65, 0.1), -5).rest_foot("R", (0.3, 0.65, 0.1), 5)
    leap.set(Spine=[-6, 0, 0])
    leap.arm("L", leap.joint("UpperArm_L") + V(0.2, 1.65, 0.45), (-1, 0, 0))
    leap.arm("R", leap.joint("UpperArm_R") + V(-0.2, 1.65, 0.45), (1, 0, 0))
    leap.head_look((0, 0.8, 1))
    clip("field_catch_jump", 1.2, "Once",
         [(0, "crouch", ready_crouch(1.0)), (0.2, "gather", ready_crouch(1.3)), (0.42, "leap", leap),
          (0.6, "leap", None), (0.82, "land", ready_crouch(0.8)), (1, "stand", None)], base="stand")
    cycle("field_walk", 1.0, lambda t: gait(t, **WALK))
    # The dives: at full length by 0.24 of the clip (0.3 s), down for a moment, up and ready to throw.
    for side in ("left", "right"):
        s = -1 if side == "left" else 1
        lunge = ready_crouch(1.2, shift=0.6 * s)
        lying = dive(side)
        kneel = ready_crouch(1.6, shift=1.5 * s)
        clip(f"field_dive_{side}", 1.3, "Once",
             [(0, "crouch", ready_crouch(1.0)), (0.07, "push_off", lunge), (0.24, "stretched", lying),
              (0.5, "stretched", None), (0.75, "getting_up", kneel), (1, "stand", None)], base="stand")


# --- wicket keeping ----------------------------------------------------------------------------------------

def squat(rise=0.0, gloves=(0, 1.25, 1.0), shift=0.0, spread=0.0):
    p = Pose()
    p.hips = [shift, 1.55 + 0.9 * rise, -0.1]
    p.set(Spine=[28 - 10 * rise, 0, 0], Chest=[12, 0, 0], Neck=[-30 + 8 * rise, 0, 0], Head=[-10, 0, 0])
    p.rest_foot("L", (shift - 0.65, 0, 0.2), -25).rest_foot("R", (shift + 0.65, 0, 0.2), 25)
    g = V(*gloves)
    p.arm("L", g + V(-0.18 - spread, 0.15, 0), (-1, -0.2, -0.6)).hand("L", (0.15, -0.6, 1), (0.3, 0.2, 1))
    p.arm("R", g + V(0.18 + spread, 0.15, 0), (1, -0.2, -0.6)).hand("R", (-0.15, -0.6, 1), (-0.3, 0.2, 1))
    return p


def keeper_reach(side, height, stretch):
    s = -1 if side == "left" else 1
    p = squat(0.5, gloves=(1.15 * s * stretch, height, 0.9), shift=0.35 * s * stretch)
    p.set(Spine=[20, 0, -12 * s * stretch])
    p.arm("L", (1.15 * s * stretch - 0.18, height + 0.15, 0.9), (-1, -0.3, -0.5))
    p.arm("R", (1.15 * s * stretch + 0.18, height + 0.15, 0.9), (1, -0.3, -0.5))
    return p


if want("keeping"):
    clip("keep_idle", 2.0, "Loop", [(0, "squat", squat()), (0.5, "squat_low", squat(-0.05)), (1, "squat", None)])
    clip("keep_get_ready", 0.6, "ClampForever", [(0, "squat", squat()), (1, "half_up", squat(0.35, (0, 1.7, 1.0)))])
    for side in ("left", "right"):
        s = -1 if side == "left" else 1
        clip(f"keep_catch_{side}", 1.0, "Once",
             [(0, "half_up", squat(0.35, (0, 1.7, 1.0))), (0.45, "reach", keeper_reach(side, 2.3, 1.0)),
              (0.65, "taken", keeper_reach(side, 2.2, 0.7)), (1, "gather", squat(0.6, (0.3 * s, 2.6, 0.5)))])
        lying = dive(side)
        lying.arm("L", lying.joint("UpperArm_L") + V(1.55 * s, 0.3, 0.5), (0, 1, 0))
        lying.arm("R", lying.joint("UpperArm_R") + V(1.55 * s, 0.3, 0.5), (0, 1, 0))
        clip(f"keep_dive_{side}", 1.4, "Once",
             [(0, "half_up", squat(0.35, (0, 1.7, 1.0))), (0.15, "push_off", keeper_reach(side, 1.9, 1.2)),
              (0.4, "stretched", lying), (0.7, "stretched", None), (1, "kneeling", squat(0.1, shift=1.4 * s))])
        # The stumps break at 0.74 of the stumping clip: a quick sweep of the gloves, then the appeal.
        sweep = squat(0.2, gloves=(-0.2 * s, 0.95, 1.75))
        sweep.set(Spine=[40, 0, 0])
        sweep.arm("L", (-0.2 * s - 0.18, 1.1, 1.75), (-1, 0, -0.5)).arm("R", (-0.2 * s + 0.18, 1.1, 1.75), (1, 0, -0.5))
        appeal = stand(2.85)
        appeal.arm("L", appeal.joint("UpperArm_L") + V(-0.5, 1.55, 0.4), (-1, 0, 0))
        appeal.arm("R", appeal.joint("UpperArm_R") + V(0.5, 1.55, 0.4), (1, 0, 0))
        clip(f"keep_stump_{side}", 0.6, "Once",
             [(0, "taken", keeper_reach(side, 2.2, 0.7)), (0.55, "gather", squat(0.3, (0.6 * s, 1.6, 0.9))),
              (0.74, "break", sweep), (1, "appeal", appeal)])
    appeal = stand(2.85)
    appeal.arm("L", appeal.joint("UpperArm_L") + V(-0.5, 1.55, 0.4), (-1, 0, 0))
    appeal.arm("R", appeal.joint("UpperArm_R") + V(0.5, 1.55, 0.4), (1, 0, 0))
    appeal.head_look((0, 0.3, 1))
    clip("keep_appeal", 1.6, "Once", [(0, "squat", squat()), (0.3, "appeal", appeal), (0.7, "appeal", None),
                                      (1, "stand", None)], base="stand")
    # Up from the squat, as when the ball is dead.
    clip("keep_sit_to_stand", 0.8, "Once", [(0, "squat", squat()), (0.6, "rising", squat(0.7, (0, 2.4, 0.7))),
                                            (1, "stand", None)], base="stand")

    def gloves_in_front(p):
        p.arm("L", p.joint("UpperArm_L") + V(0.25, -1.1, 0.9), (-1, -0.3, -0.5))
        p.arm("R", p.joint("UpperArm_R") + V(-0.25, -1.1, 0.9), (1, -0.3, -0.5))

    # Up to the stumps at a jog, gloves carried in front.
    cycle("keep_run", 0.62, lambda t: gait(t, **dict(RUN, swing=10), hold_right=gloves_in_front))
    # Gathers and flicks the ball under-arm at the stumps.
    flick = squat(0.5, gloves=(0.5, 1.6, 1.2))
    flick.arm("R", flick.joint("UpperArm_R") + V(-0.1, -0.8, 1.5), (1, -1, 0))
    clip("keep_pick_throw", 0.9, "Once", [(0, "squat", squat()), (0.3, "gather", squat(0.3, (0.3, 1.2, 1.1))),
                                          (0.6, "flick", flick), (1, "stand", None)], base="stand")
    jump = stand(3.55)
    jump.rest_foot("L", (-0.3, 0.75, 0.1), -5).rest_foot("R", (0.3, 0.75, 0.1), 5)
    jump.arm("L", jump.joint("UpperArm_L") + V(0.25, 1.6, 0.5), (-1, 0, 0))
    jump.arm("R", jump.joint("UpperArm_R") + V(-0.25, 1.6, 0.5), (1, 0, 0))
    jump.head_look((0, 0.6, 1))
    clip("keep_catch_jump", 1.1, "Once", [(0, "half_up", squat(0.35, (0, 1.7, 1.0))), (0.2, "crouch", squat(0.1)),
                                          (0.45, "jump", jump), (0.75, "land", squat(0.4, (0, 2.8, 0.6))),
                                          (1, "stand", None)])


# --- umpiring -----------------------------------------------------------------------------------------------

def umpire(**arms):
    """Standing umpire; arms: side -> wrist target relative to the shoulder (or None for hands clasped)."""
    p = stand(2.72)
    clasp = V(0, 2.45, 0.55)
    p.arm("L", clasp + V(-0.12, 0, 0), (-1, 0, -1)).hand("L", (0.3, -1, 0.2), (1, 0, 0))
    p.arm("R", clasp + V(0.12, 0, 0), (1, 0, -1)).hand("R", (-0.3, -1, 0.2), (-1, 0, 0))
    for side, rel in arms.items():
        s = -1 if side == "L" else 1
        p.arm(side, p.joint("UpperArm_" + side) + V(*rel), (s, -0.6, -0.4))
        d = unit(V(*rel))
        p.hand(side, d, (0, 0.2, 1) if abs(d[2]) < 0.9 else (0, 1, 0))
    return p


def signal(name, length, pose, hold=(0.2, 0.8), extra=()):
    keys = [(0, "stand", umpire()), (hold[0], "signal", pose)] + list(extra) + [(hold[1], "signal", None),
                                                                               (1, "stand", None)]
    clip(name, length, "Once", sorted(keys, key=lambda k: k[0]))


if want("umpiring"):
    idle = umpire()
    sway = umpire()
    sway.hips = [0.04, 2.71, 0]
    sway.set(Head=[0, 8, 0])
    clip("ump_idle", 3.0, "Loop", [(0, "stand", idle), (0.5, "sway", sway), (1, "stand", None)])
    # Between signals: a once-through moment, so the completion of the idle decision comes.
    clip("ump_signal_idle", 0.8, "Once", [(0, "stand", idle), (0.5, "sway", sway), (1, "stand", None)])
    # No signal at all.
    clip("ump_stand", 0.8, "Once", [(0, "stand", idle), (1, "stand", None)])
    signal("ump_out", 2.0, umpire(R=(-0.1, 1.5, 0.85)))
    signal("ump_six", 2.2, umpire(L=(-0.15, 1.72, 0.1), R=(0.15, 1.72, 0.1)))
    signal("ump_wide", 2.0, umpire(L=(-1.72, 0.05, 0.15), R=(1.72, 0.05, 0.15)))
    signal("ump_no_ball", 2.0, umpire(R=(1.72, 0.05, 0.15)))
    signal("ump_bye", 2.0, umpire(R=(0.1, 1.7, 0.3)))
    signal("ump_power_play", 2.0, umpire(R=(1.2, 1.2, 0.1)),
           extra=[(0.4, "circle_a", umpire(R=(0.2, 1.4, 0.9))), (0.6, "circle_b", umpire(R=(-0.4, 1.5, 0.2)))])
    signal("ump_free_hit", 2.0, umpire(R=(0.1, 1.6, 0.6)),
           extra=[(0.4, "circle_a", umpire(R=(0.6, 1.5, 0.2))), (0.6, "circle_b", umpire(R=(0.0, 1.6, -0.4)))])
    wave_out = umpire(R=(1.65, -0.2, 0.5))
    wave_in = umpire(R=(0.3, -0.15, 1.65))
    signal("ump_four", 2.4, wave_out, hold=(0.15, 0.85),
           extra=[(0.3, "wave_in", wave_in), (0.45, "wave_out", wave_out), (0.6, "wave_in", wave_in),
                  (0.75, "wave_out", wave_out)])
    knee = umpire(R=(-0.2, -1.35, 0.7))
    knee.hips = [0.05, 2.72, 0]
    knee.leg("L", (-0.3, 1.3, 0.9), (0, 0, 1)).foot("L", (0, -0.3, 1))
    knee.arm("R", knee.joint("UpperLeg_L") + V(0.0, -1.1, 1.0), (1, -0.5, -0.5))
    signal("ump_leg_bye", 2.0, knee)
    box = [umpire(L=(0.1, 0.2, 1.7), R=(-0.1, 0.2, 1.7)), umpire(L=(-0.9, 0.2, 1.4), R=(0.9, 0.2, 1.4)),
           umpire(L=(-0.9, -0.5, 1.4), R=(0.9, -0.5, 1.4)), umpire(L=(0.1, -0.5, 1.7), R=(-0.1, -0.5, 1.7))]
    clip("ump_third_umpire", 2.2, "Once", [(0, "stand", idle), (0.2, "top_middle", box[0]), (0.4, "top_corners", box[1]),
                                           (0.6, "bottom_corners", box[2]), (0.8, "bottom_middle", box[3]),
                                           (1, "stand", None)])
    left, right = umpire(), umpire()
    left.set(Head=[0, -28, 0])
    right.set(Head=[0, 28, 0])
    clip("ump_not_out", 1.6, "Once", [(0, "stand", idle), (0.15, "left", left), (0.35, "right", right),
                                      (0.55, "left", None), (0.75, "right", None), (1, "stand", None)])
    # The toss: the coin is flicked up, watched, and caught on the back of the hand.
    flick_low = umpire(R=(-0.2, -1.0, 1.1))
    flick_up = umpire(R=(-0.2, 0.2, 1.6))
    flick_up.set(Head=[-30, 0, 0])
    catch = umpire(R=(-0.35, -0.5, 1.35), L=(0.35, -0.35, 1.3))
    catch.set(Head=[20, 0, 0])
    clip("ump_toss", 3.0, "Once", [(0, "stand", idle), (0.2, "ready", flick_low), (0.3, "flick", flick_up),
                                   (0.55, "watch", flick_up), (0.75, "catch", catch), (0.9, "catch", None),
                                   (1, "stand", None)])


# --- generic ------------------------------------------------------------------------------------------------

if want("generic"):
    breathe = stand(2.7, 0.03)
    breathe.set(Chest=[-2, 0, 0], Head=[0, 6, 0])
    clip("idle", 3.0, "Loop", [(0, "stand", None), (0.5, "breathe", breathe), (1, "stand", None)], base="stand")
    cycle("walk", 1.0, lambda t: gait(t, **WALK))
    cycle("run", 0.62, lambda t: gait(t, **RUN))
    watch = stand()
    watch.set(Head=[-25, 0, 0], Neck=[-10, 0, 0])
    watch.arm("L", (-0.45, 2.8, 0.25), (-1, 0, -1)).arm("R", (0.45, 2.8, 0.25), (1, 0, -1))
    clip("toss_watch", 3.0, "Loop", [(0, "stand", None), (0.3, "looking_up", watch), (0.8, "looking_up", None),
                                     (1, "stand", None)], base="stand")

library()
