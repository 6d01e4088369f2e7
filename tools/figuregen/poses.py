"""Poses the cricketers share: standing, walk and run cycles, and the batsman's stance (with its bat
held by both hands). Body space: the figure faces +z, his right is +x, the ground is y = 0; a batsman
stands side-on, the bowler towards -x, the keeper towards +x, the off side +z."""
import math
import numpy as np
from rigkit import Pose
from clipkit import clip, LIBRARY_POSES


def V(*a):
    return np.array(a, float)


# --- standing and moving ------------------------------------------------------------------------------------

def stand(hips_y=2.72, sway=0.0, arms=True):
    p = Pose()
    p.hips = [sway, hips_y, 0]
    p.rest_foot("L", (-0.32, 0, 0.05), -8).rest_foot("R", (0.32, 0, 0.05), 8)
    if arms:
        p.set(UpperArm_L=[0, 0, -6], UpperArm_R=[0, 0, 6], LowerArm_L=[-12, 0, 0], LowerArm_R=[-12, 0, 0])
    return p


def gait(phase, stride, knee, lean, swing, elbow, bob, height, hold_right=None, hold_left=None):
    """One moment of a walk or run cycle; phase 0 = left heel strike."""
    p = Pose()
    c = math.cos(2 * math.pi * phase)
    s = math.sin(2 * math.pi * phase)
    p.hips = [0, height + bob * (abs(s) - 0.5), 0]
    p.set(Hips=[0, -6 * c, 0], Spine=[lean, 8 * c, 0], Chest=[lean * 0.4, 6 * c, 0], Neck=[-lean * 0.8, 0, 0],
          Head=[-lean * 0.3, 0, 0])
    for side, psi in (("L", phase), ("R", phase + 0.5)):
        cc, ss = math.cos(2 * math.pi * psi), math.sin(2 * math.pi * psi)
        thigh = -stride * cc - knee * 0.35 * max(0.0, -ss)
        bend = 8 + knee * max(0.0, -ss) + 10 * max(0.0, ss)
        p.set(**{"UpperLeg_" + side: [thigh, 0, 0], "LowerLeg_" + side: [bend, 0, 0],
                 "Foot_" + side: [-0.35 * bend - 0.5 * thigh + 5, 0, 0]})
        arm = swing * cc * (1 if side == "L" else -1)  # arms against the legs
        sign = -1 if side == "L" else 1
        p.set(**{"UpperArm_" + side: [arm, 0, 8 * sign], "LowerArm_" + side: [-elbow + 0.3 * arm, 0, 0]})
    if hold_right:
        hold_right(p)
    if hold_left:
        hold_left(p)
    return p


def cycle(name, length, make, wrap="Loop", events=(), base=None):
    keys = [(t, f"phase_{i}", make(t)) for i, t in enumerate((0, 0.25, 0.5, 0.75))]
    keys.append((1, "phase_0", None))
    clip(name, length, wrap, keys, events, base=base)


WALK = dict(stride=26, knee=45, lean=4, swing=22, elbow=18, bob=0.1, height=2.7)
RUN = dict(stride=42, knee=95, lean=14, swing=45, elbow=85, bob=0.16, height=2.6)


# --- batting ------------------------------------------------------------------------------------------------

def bat_pose(hips, feet, trunk, wrist, toe, face, head=(-1, -0.15, 0.1), pole_r=(0.7, -0.3, -0.6),
             pole_l=(-1, -0.3, 0.4), hips_rot=(0, 0, 0), one_hand=False):
    """feet: (left, right) as (x, z, yaw); trunk: (spine, chest, neck) Euler; wrist: the bottom (right)
    hand's wrist; toe: where the bat points; face: the blade's face direction; head: where he looks."""
    p = Pose()
    p.hips = list(hips)
    p.set(Hips=list(hips_rot), Spine=trunk[0], Chest=trunk[1], Neck=trunk[2])
    (lx, lz, lyaw), (rx_, rz_, ryaw) = feet
    p.rest_foot("L", (lx, 0, lz), lyaw).rest_foot("R", (rx_, 0, rz_), ryaw)
    p.arm("R", wrist, pole_r)
    p.hand("R", V(*toe) - V(*wrist), face)
    if one_hand:
        p.arm("L", one_hand, (-1, 0, -0.5))
    else:
        p.two_hands_on_bat(pole_l)
    p.head_look(head)
    return p


STANCE_FEET = ((-0.62, 0.05, -4), (0.42, 0.0, 4))


def stance(lift=0.0):
    return bat_pose(hips=(0.02, 2.5 + 0.02 * lift, 0.1), feet=STANCE_FEET,
                    trunk=([16 - 2 * lift, -8, 0], [12, -6, 0], [-10, 0, 0]),
                    wrist=(0.08, 2.35 + 0.1 * lift, 0.85), toe=(0.55 + 0.2 * lift, 0.04 + 0.3 * lift, 0.9),
                    face=(-1, 0, 0.25))


def backlift(high=1.0, open_=0.0, back_foot=None):
    feet = STANCE_FEET if back_foot is None else (STANCE_FEET[0], back_foot)
    return bat_pose(hips=(0.1, 2.52, 0.1), feet=feet, trunk=([12, -14 - 6 * open_, 0], [8, -8, 0], [-8, 0, 0]),
                    wrist=(0.45, 3.3 + 0.5 * high, 0.35), toe=(1.6, 4.9 + 1.0 * high, -0.2 + 0.8 * open_),
                    face=(0.2, 0.2, 1), pole_r=(1, -0.2, -0.5), pole_l=(-0.6, -0.6, 0.6))


def front_foot(step_x, step_z, yaw):
    return ((step_x, step_z, yaw), (0.42, 0.0, 10))


LIBRARY_POSES["stand"] = stand()
LIBRARY_POSES["bat_stance"] = stance()
