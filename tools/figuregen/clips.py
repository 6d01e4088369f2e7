#!/usr/bin/env python3
"""The cricketers' clips. Body space: the figure faces +z, his right is +x, the ground is y = 0.
A batsman stands side-on: the bowler is towards -x, the keeper towards +x, the off side +z."""
import math, sys
import numpy as np
from rigkit import Pose, unit
from clipkit import clip, library, LIBRARY_POSES

ONLY = sys.argv[1:]


def want(name):
    return not ONLY or name in ONLY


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


LIBRARY_POSES["stand"] = stand()
LIBRARY_POSES["bat_stance"] = stance()


def front_foot(step_x, step_z, yaw):
    return ((step_x, step_z, yaw), (0.42, 0.0, 10))


def drive(name, contact, aim_yaw, loft=False, face_open=0.0):
    """A front-foot drive. aim_yaw: the stroke's direction in degrees from straight (-x) towards the off
    side (+z, positive) or the on side (-z, negative)."""
    a = math.radians(aim_yaw)
    aim = V(-math.cos(a), 0, math.sin(a))
    step = V(-1.25, 0, 0.35 + 0.5 * math.sin(a))
    hit = bat_pose(hips=(-0.45, 2.32, 0.2), feet=front_foot(step[0], step[2], -45 + 0.5 * aim_yaw),
                   trunk=([28, -20 + 0.4 * aim_yaw, 14], [10, -6, 6], [-20, 0, 0]),
                   wrist=(-0.75, 2.15, 0.75), toe=(-1.15 + 0.2 * aim[0], 0.2 + (0.5 if loft else 0), 0.95 + 0.4 * aim[2]),
                   face=aim + V(0, 0.1 if loft else -0.1, 0) + V(0, 0, face_open), head=(-0.8, -0.7, 0.2))
    down = bat_pose(hips=(-0.25, 2.4, 0.15), feet=front_foot(step[0] * 0.8, step[2], -35),
                    trunk=([22, -18, 8], [10, -8, 4], [-16, 0, 0]),
                    wrist=(-0.2, 2.9, 0.6), toe=(0.6, 1.0, 0.9), face=V(-0.6, 0.3, 0.6),
                    head=(-0.9, -0.5, 0.15), pole_l=(-1, -0.2, 0.3))
    high = 1.3 if loft else 1.0
    follow = bat_pose(hips=(-0.55, 2.4, 0.2), feet=front_foot(step[0], step[2], -45 + 0.5 * aim_yaw),
                      trunk=([12, -40 + 0.5 * aim_yaw, 8], [4, -20, 4], [-10, 10, 0]),
                      wrist=(-0.75 + 0.2 * aim[2], 4.0 + 0.5 * (high - 1), 0.6 - 0.4 * aim[2]),
                      toe=(0.7, 4.9 + 0.8 * (high - 1), -1.0), face=V(-0.5, 0.5, -0.5),
                      head=aim + V(0, 0.15 if loft else -0.2, 0), pole_r=(0.4, -0.6, 0.8), pole_l=(-0.8, -0.5, -0.4))
    clip(name, 1.3 if loft else 1.2, "Once",
         [(0, "bat_stance", None), (contact * 0.45, "backlift", backlift(high)), (contact * 0.8, "downswing", down),
          (contact, "contact", hit), (min(0.95, contact + 0.3), "follow_through", follow), (1, "follow_through", None)],
         base="bat_stance")


def horizontal(name, contact, kind):
    """Back-foot cross-bat strokes: pull, hook, square cut, late cut; `bounce` makes them meet a higher ball."""
    high = kind.endswith("_bounce")
    k = kind.replace("_bounce", "")
    lift = 0.45 if high else 0.0
    if k in ("pull", "hook"):
        back = (0.95, -0.25, 40)
        feet = ((-0.45, 0.25, -20), back)
        hy = 3.45 if k == "pull" else 4.1
        hit = bat_pose(hips=(0.35, 2.5, 0.0), hips_rot=(0, -45, 0), feet=feet,
                       trunk=([6, -30, -6], [4, -20, -4], [-6, 10, 0]),
                       wrist=(-0.25, hy + lift, 0.55), toe=(-0.5, hy + lift + 0.15, 2.85), face=V(-1, 0.05, -0.4),
                       head=(-1, 0.05 + 0.2 * high, 0.1), pole_r=(0.5, -1, -0.3), pole_l=(-0.5, -1, 0.3))
        follow = bat_pose(hips=(0.35, 2.55, -0.05), hips_rot=(0, -70, 0), feet=feet,
                          trunk=([4, -45, -4], [4, -25, -4], [-6, 20, 0]),
                          wrist=(-0.45, 4.0 + lift, -0.55), toe=(1.4, 4.9 + lift, -1.3), face=V(-0.3, 0.2, -1),
                          head=(-0.5, 0.1, -1), pole_r=(0.2, -1, 0.5), pole_l=(-0.3, -1, -0.5))
        lift_pose = backlift(1.0 + lift, 0.3, back_foot=(0.8, -0.1, 30))
    else:  # square or late cut
        late = k == "late_cut"
        back = (0.35, 0.85, 70)
        feet = ((-0.65, 0.05, -10), back)
        hit = bat_pose(hips=(0.2, 2.4, 0.4), hips_rot=(0, 15 if late else 0, 0), feet=feet,
                       trunk=([24, 20 if late else 5, 0], [10, 10, 0], [-14, 0, 0]),
                       wrist=(0.35 if late else 0.05, 3.0 + lift, 1.4), toe=(-1.3 if not late else -0.6, 2.7 + lift, 2.9),
                       face=V(0.4 if late else 0, -0.3, 1),
                       head=(0.2 if late else -0.3, -0.4, 1), pole_r=(1, -0.5, 0), pole_l=(-0.4, -1, 0))
        follow = bat_pose(hips=(0.2, 2.45, 0.4), feet=feet, trunk=([18, 30, 0], [8, 14, 0], [-10, 0, 0]),
                          wrist=(0.6, 3.7 + lift, 1.0), toe=(-0.6, 5.2 + lift, 1.9), face=V(0.5, 0.2, 1),
                          head=(0.4, -0.3, 1), pole_r=(1, -0.6, -0.3), pole_l=(-0.3, -1, -0.2))
        lift_pose = backlift(1.2 + lift, 0.6, back_foot=(0.4, 0.5, 40))
    clip(name, 1.25, "Once",
         [(0, "bat_stance", None), (contact * 0.5, "backlift", lift_pose), (contact, "contact", hit),
          (min(0.96, contact + 0.12), "follow_through", follow), (1, "follow_through", None)], base="bat_stance")


def glance(name, contact, high=False):
    lift = 0.6 if high else 0.0
    hit = bat_pose(hips=(-0.35, 2.4 + 0.1 * high, 0.1), feet=front_foot(-1.0, 0.1, -20),
                   trunk=([24, -10, 10], [10, -10, 4], [-18, 0, 0]),
                   wrist=(-0.6, 2.3 + lift * 1.6, 0.5), toe=(-0.85, 0.6 + lift * 2.5, -0.4),
                   face=V(0.5, 0, -1), head=(-0.8, -0.5 + 0.4 * high, 0.0), pole_r=(0.5, -0.6, -0.8), pole_l=(-1, -0.5, 0))
    follow = bat_pose(hips=(-0.3, 2.42, 0.1), feet=front_foot(-1.0, 0.1, -20),
                      trunk=([20, -25, 8], [8, -12, 4], [-14, 20, 0]),
                      wrist=(-0.35, 2.6 + lift, 0.0), toe=(0.6, 1.2 + lift, -1.5), face=V(0.8, 0, -0.6),
                      head=(0.3, -0.3, -1), pole_r=(0.6, -0.6, -0.6), pole_l=(-0.6, -0.6, -0.3))
    clip(name, 1.1, "Once", [(0, "bat_stance", None), (contact * 0.5, "backlift", backlift(0.6)),
                             (contact, "contact", hit), (min(0.96, contact + 0.2), "follow_through", follow),
                             (1, "follow_through", None)], base="bat_stance")


def dab(name, contact):
    """Runs the ball down behind the wicket with an angled bat."""
    hit = bat_pose(hips=(0.1, 2.4, 0.2), feet=((-0.7, 0.2, -10), (0.45, 0.4, 30)),
                   trunk=([26, 10, 0], [10, 6, 0], [-16, 0, 0]),
                   wrist=(0.1, 2.3, 1.05), toe=(0.9, 0.55, 1.6), face=V(0.7, -0.2, 0.7),
                   head=(0.2, -0.8, 0.6))
    clip(name, 1.1, "Once", [(0, "bat_stance", None), (contact * 0.5, "backlift", backlift(0.4)),
                             (contact, "contact", hit), (1, "contact", None)], base="bat_stance")


def defend(name, contact):
    block = bat_pose(hips=(-0.35, 2.35, 0.15), feet=front_foot(-1.05, 0.2, -30),
                     trunk=([30, -12, 14], [12, -6, 6], [-22, 0, 0]),
                     wrist=(-0.55, 2.3, 0.75), toe=(-0.95, 0.2, 0.85), face=V(-1, -0.3, 0.1),
                     head=(-0.6, -0.8, 0.1), pole_r=(0.6, -0.4, -0.4), pole_l=(-1, 0.1, 0.3))
    clip(name, 1.1, "Once", [(0, "bat_stance", None), (contact * 0.5, "backlift", backlift(0.35)),
                             (contact, "block", block), (1, "block", None)], base="bat_stance")


def leave(name):
    up = bat_pose(hips=(0.1, 2.55, 0.1), feet=STANCE_FEET, trunk=([6, -10, 0], [4, -6, 0], [-4, 0, 0]),
                  wrist=(0.25, 4.6, 0.25), toe=(1.4, 6.3, -0.5), face=V(0, 0.3, 1),
                  head=(-0.6, -0.3, 0.8), pole_r=(1, -0.6, 0), pole_l=(-1, -0.6, 0))
    clip(name, 1.1, "Once", [(0, "bat_stance", None), (0.3, "bat_up", up), (0.75, "bat_up", None),
                             (1, "bat_stance", None)], base="bat_stance")


if want("batting"):
    stance_lift = stance(1.0)
    clip("bat_stance", 1.2, "Loop", [(0, "bat_stance", None), (0.3, "tap_up", stance_lift),
                                     (0.55, "bat_stance", None), (1, "bat_stance", None)], base="bat_stance")
    rest = stand()
    rest.arm("R", (0.62, 2.5, 0.45), (1, 0, -0.5)).hand("R", (0.1, -1, 0.25), (-1, 0, 0))
    rest.set(Head=[0, -20, 0])
    clip("bat_idle", 3.0, "Loop", [(0, "leaning", rest), (1, "leaning", None)], base="stand")
    bend = bat_pose(hips=(0.0, 2.3, 0.1), feet=STANCE_FEET, trunk=([40, -4, 0], [14, -4, 0], [-20, 0, 0]),
                    wrist=(0.0, 2.1, 0.95), toe=(-0.2, 0.02, 1.1), face=(-1, 0, 0), head=(-0.2, -1, 0.3))
    clip("bat_take_guard", 1.6, "Once", [(0, "leaning", rest), (0.35, "marking", bend), (0.6, "marking", None),
                                         (1, "bat_stance", None)], base="stand")
    drive("bat_straight_drive", 0.564, 0)
    drive("bat_cover_drive", 0.525, 45)
    drive("bat_off_drive", 0.435, 20)
    drive("bat_on_drive", 0.501, -25)
    drive("bat_big_shot", 0.663, 5, loft=True)
    horizontal("bat_pull", 0.81, "pull")
    horizontal("bat_hook", 0.81, "hook")
    horizontal("bat_square_cut", 0.718, "square_cut")
    horizontal("bat_late_cut", 0.809, "late_cut")
    horizontal("bat_pull_bounce", 0.502, "pull_bounce")
    horizontal("bat_hook_bounce", 0.484, "hook_bounce")
    horizontal("bat_square_cut_bounce", 0.565, "square_cut_bounce")
    horizontal("bat_late_cut_bounce", 0.561, "late_cut_bounce")
    glance("bat_leg_glance", 0.642)
    glance("bat_leg_glance_bounce", 0.547, high=True)
    dab("bat_bye_area", 0.678)
    defend("bat_defend", 0.5)
    leave("bat_leave")
    clip("bat_return", 0.6, "Once", [(0, "bat_stance", None), (1, "bat_stance", None)])

    def carry_bat(p):
        p.arm("R", p.joint("UpperArm_R") + V(0.05, -1.35, 0.75), (0.5, -0.5, -1))
        p.hand("R", (0, -0.5, 1), (-1, 0, 0))

    cycle("bat_run", 0.62, lambda t: gait(t, **RUN, hold_right=carry_bat))
    cycle("bat_walk", 1.0, lambda t: gait(t, **WALK, hold_right=carry_bat))
    cycle("bat_back_up", 1.0, lambda t: gait(t, **dict(WALK, stride=18), hold_right=carry_bat))
    reach = bat_pose(hips=(0, 1.9, 0.9), feet=((-0.35, 2.0, 0), (0.35, -1.4, 0)),
                     trunk=([40, 0, 0], [15, 0, 0], [-30, 0, 0]),
                     wrist=(0.2, 1.6, 2.4), toe=(0.2, 0.02, 4.6), face=(0, 0.3, 1), head=(0, -0.4, 1),
                     one_hand=(-0.5, 2.6, 1.2), pole_r=(1, 0, 0))
    reach.rest_foot("L", (-0.35, 0, 2.0), 0)
    clip("bat_ground_bat", 0.9, "Once", [(0, "running", gait(0, **RUN, hold_right=carry_bat)), (0.45, "reach", reach),
                                         (1, "reach", None)])
    brake = gait(0.1, **dict(RUN, lean=-12), hold_right=carry_bat)
    clip("bat_turn_back", 0.8, "Once", [(0, "running", gait(0, **RUN, hold_right=carry_bat)), (0.4, "brake", brake),
                                        (1, "running", None)])
    slump = stand(2.68)
    slump.set(Spine=[14, 0, 0], Chest=[10, 0, 0], Neck=[20, 0, 0], Head=[18, 0, 0])
    slump.arm("R", slump.joint("UpperArm_R") + V(0.2, -1.6, 0.3), (1, 0, -1)).hand("R", (0.2, -1, 0.3), (-1, 0, 0))
    hand_on_head = slump.copy()
    hand_on_head.arm("L", hand_on_head.joint("Head") + V(-0.3, 0.55, 0.1), (-1, 0.3, 0.2))
    clip("bat_disappointed", 2.2, "Once", [(0, "bat_stance", None), (0.2, "slump", slump), (0.45, "hand_on_helmet", hand_on_head),
                                           (0.75, "hand_on_helmet", None), (1, "slump", None)])


# --- bowling -----------------------------------------------------------------------------------------------

def hold_ball(p):
    """Right hand carries the ball in front of the chest."""
    p.arm("R", p.joint("Chest") + V(0.25, 0.25, 0.6), (1, -0.6, -0.3))
    p.hand("R", (0, -0.3, 1), (0, 1, 0))


def delivery_pose(t):
    """The delivery stride of a right-arm bowler, by its phase."""
    p = Pose()
    if t == "gather":  # the bound: off the left foot, arms up, turning side-on
        p.hips = [0, 3.05, 0.0]
        p.set(Hips=[0, 50, 0], Spine=[-6, 20, 0], Chest=[-4, 10, 0], Neck=[0, -35, 0])
        p.leg("L", (-0.3, 1.0, 0.9), (0, 0.3, 1)).foot("L", (0, -0.4, 1))
        p.leg("R", (0.35, 0.45, -0.4), (0, 0, 1)).foot("R", (0.4, -0.6, 0.6))
        p.arm("L", p.joint("UpperArm_L") + V(-0.1, 1.55, 0.7), (0, 0, -1))
        p.arm("R", p.joint("Chest") + V(0.2, 0.55, 0.3), (1, -1, 0))
        p.hand("R", (0, -0.2, 1), (0, 1, 0))
        p.head_look((0, -0.05, 1))
    elif t == "back_foot":  # the back foot lands side-on, front arm high, bowling arm low behind
        p.hips = [0.05, 2.55, 0.6]
        p.set(Hips=[0, 75, 0], Spine=[-14, 15, 0], Chest=[-8, 5, 0], Neck=[0, -50, 0])
        p.rest_foot("R", (0.1, 0, 0.4), 80)
        p.leg("L", (-0.05, 1.6, 1.6), (0, 0.4, 1)).foot("L", (0.2, -0.2, 1))
        p.arm("L", p.joint("UpperArm_L") + V(0.0, 1.4, 0.9), (0, 0, -1))
        p.arm("R", p.joint("UpperArm_R") + V(0.3, -1.1, -1.2), (0, -1, 0))
        p.hand("R", (0.2, -1, -0.5), (0, 0, -1))
        p.head_look((0, -0.1, 1))
    elif t == "front_foot":  # front foot down, front arm pulling down, bowling arm coming up behind
        p.hips = [0.0, 2.45, 1.4]
        p.set(Hips=[0, 50, 0], Spine=[-4, 5, 0], Chest=[0, 0, 0], Neck=[0, -40, 0])
        p.rest_foot("L", (-0.2, 0, 2.6), 20)
        p.rest_foot("R", (0.15, 0, 0.35), 80)
        p.arm("L", p.joint("UpperArm_L") + V(-0.6, 0.2, 1.5), (0, -1, 0))
        p.arm("R", p.joint("UpperArm_R") + V(0.5, 1.0, -1.35), (0, -1, 0))
        p.hand("R", (0.3, 0.6, -1), (0, 1, 0))
        p.head_look((0, -0.1, 1))
    elif t == "release":  # the bowling arm straight up and over, chest turning to the batsman
        p.hips = [0.0, 2.5, 1.7]
        p.set(Hips=[0, 15, 0], Spine=[10, 0, -4], Chest=[6, 0, -4], Neck=[-10, -10, 0])
        p.rest_foot("L", (-0.2, 0, 2.6), 10)
        p.rest_foot("R", (0.25, 0, 0.5), 60)
        p.arm("R", p.joint("UpperArm_R") + V(-0.15, 1.62, 0.55), (1, 0, -0.2))
        p.hand("R", (0, 1, 0.6), (0, -0.3, 1))
        p.arm("L", p.joint("UpperArm_L") + V(-0.3, -1.1, -1.2), (-1, 0, 0))
        p.head_look((0, -0.15, 1))
    elif t == "follow":  # the bowling arm sweeps down across the body, trunk folds over the front leg
        p.hips = [-0.1, 2.3, 2.4]
        p.set(Hips=[30, -25, 0], Spine=[20, -10, 0], Chest=[10, -5, 0], Neck=[-30, 0, 0])
        p.rest_foot("L", (-0.2, 0, 2.6), -10)
        p.leg("R", (0.4, 1.2, 1.0), (0, 0.2, 1)).foot("R", (0, -0.5, 1))
        p.arm("R", p.joint("Hips") + V(-0.7, -0.1, 0.6), (1, 1, 0))
        p.arm("L", p.joint("UpperArm_L") + V(-0.6, -1.2, -0.8), (-1, 0, 0))
        p.head_look((0, -0.3, 1))
    return p


if want("bowling"):
    ready = stand()
    hold_ball(ready)
    clip("bowl_idle", 3.0, "Loop", [(0, "holding", ready), (1, "holding", None)])
    cycle("bowl_run", 0.62, lambda t: gait(t, **RUN, hold_right=hold_ball))
    clip("bowl_start", 0.4, "Once", [(0, "holding", ready), (1, "running", gait(0, **RUN, hold_right=hold_ball))])
    # The ball leaves the hand at 0.79 s of 1.4 s (the bowler's own wait times the release for pace bowlers).
    clip("bowl_delivery", 1.4, "Once",
         [(0, "running", gait(0, **RUN, hold_right=hold_ball)), (0.18, "gather", delivery_pose("gather")),
          (0.38, "back_foot", delivery_pose("back_foot")), (0.47, "front_foot", delivery_pose("front_foot")),
          (0.564, "release", delivery_pose("release")), (0.75, "follow", delivery_pose("follow")),
          (1, "follow", None)], events=[(0.564, "ReleaseBall")])
    settle = [(t * 0.6, f"step_{i}", gait(t, **dict(RUN, stride=30 - 20 * t, lean=10, knee=60)))
              for i, t in enumerate((0, 0.25, 0.5, 0.75))]
    clip("bowl_follow_through", 1.2, "Once",
         [(0, "follow", delivery_pose("follow"))] + [(0.15 + k[0], k[1], k[2]) for k in settle] + [(1, "stand", None)])
    cycle("bowl_walk_back", 1.0, lambda t: gait(t, **WALK))

    # Run-up paths of the bowler object (scene space): from the mark to the crease, then the delivery stride
    # and the follow-through. "ReachedCrease" is where the delivery stride begins.
    def path(name, side, start_z, run_seconds):
        x = -1.6 if side == "left" else 1.6
        stride_end, stop = -24.0, -15.0
        total = run_seconds + 2.2
        keys = [(0, [x, 0, start_z]), (run_seconds / total, [x, 0, -31.0]),
                ((run_seconds + 1.0) / total, [x * 1.6, 0, stride_end]), (1, [x * 2.6, 0, stop])]
        curves = [{"path": "", "property": "localPosition", "interpolation": "linear",
                   "keys": [{"time": round(t, 4), "value": v} for t, v in keys]}]
        clip(name, round(total, 3), "Once", [], events=[(round(run_seconds / total, 4), "ReachedCrease")],
             curves=curves)

    path("bowler_runup_pace_left", "left", -76.0, 2.2)
    path("bowler_runup_pace_right", "right", -76.0, 2.2)
    path("bowler_runup_spin_left", "left", -47.0, 1.4)
    path("bowler_runup_spin_right", "right", -47.0, 1.4)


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
    for side in ("left", "right"):
        s = -1 if side == "left" else 1
        lunge = ready_crouch(1.2, shift=0.6 * s)
        lying = dive(side)
        kneel = ready_crouch(1.6, shift=1.5 * s)
        clip(f"field_dive_{side}", 1.8, "Once",
             [(0, "crouch", ready_crouch(1.0)), (0.12, "push_off", lunge), (0.35, "stretched", lying),
              (0.6, "stretched", None), (0.8, "getting_up", kneel), (1, "stand", None)], base="stand")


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
        # The stumps break at 0.74 of the stumping clip.
        sweep = squat(0.2, gloves=(-0.2 * s, 0.95, 1.75))
        sweep.set(Spine=[40, 0, 0])
        sweep.arm("L", (-0.2 * s - 0.18, 1.1, 1.75), (-1, 0, -0.5)).arm("R", (-0.2 * s + 0.18, 1.1, 1.75), (1, 0, -0.5))
        appeal = stand(2.85)
        appeal.arm("L", appeal.joint("UpperArm_L") + V(-0.5, 1.55, 0.4), (-1, 0, 0))
        appeal.arm("R", appeal.joint("UpperArm_R") + V(0.5, 1.55, 0.4), (1, 0, 0))
        clip(f"keep_stump_{side}", 1.5, "Once",
             [(0, "taken", keeper_reach(side, 2.2, 0.7)), (0.55, "gather", squat(0.3, (0.6 * s, 1.6, 0.9))),
              (0.74, "break", sweep), (1, "appeal", appeal)])
    appeal = stand(2.85)
    appeal.arm("L", appeal.joint("UpperArm_L") + V(-0.5, 1.55, 0.4), (-1, 0, 0))
    appeal.arm("R", appeal.joint("UpperArm_R") + V(0.5, 1.55, 0.4), (1, 0, 0))
    appeal.head_look((0, 0.3, 1))
    clip("keep_appeal", 1.6, "Once", [(0, "squat", squat()), (0.3, "appeal", appeal), (0.7, "appeal", None),
                                      (1, "stand", None)], base="stand")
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
