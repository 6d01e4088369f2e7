#!/usr/bin/env python3
"""The clips of the players at the crease: the striker's sixteen strokes (each with its backlift, its swing
towards where it sends the ball, its follow-through and its own return to the stance), the leave, his
guard and idle, running, turning back and grounding the bat, the walks off and on; the non-striker's
backing up; the bowlers' idle, start, run-up, delivery stride and follow-through, one set for pace and
one for spin, the walk back, and the run-up paths that carry the bowler to the crease.

Body space: the figure faces +z, his right is +x, the ground is y = 0. A batsman stands side-on: the
bowler is towards -x, the keeper towards +x, the off side +z. Each stroke's bat meets the ball at the
point of its collider in the match scene (stroke_table.py), at the stroke's contact time.

    python3 tools/figuregen/crease_clips.py [batting] [bowling] [--check]
"""
import math, sys
import numpy as np
from rigkit import Pose, unit
from clipkit import clip, library
from poses import V, stand, gait, cycle, WALK, RUN, bat_pose, STANCE_FEET, stance, backlift, front_foot
import stroke_table

ARGS = [a for a in sys.argv[1:] if not a.startswith("--")]
CHECK = "--check" in sys.argv  # print how far each stroke's bat is from its collider


def want(name):
    return not ARGS or name in ARGS


# --- the bat meeting the ball -------------------------------------------------------------------------------

SWEET = 1.57  # wrist to the middle of the blade, along the bat


def sweet_spot(p):
    R, wrist = p.world()["Hand_R"]
    return wrist - R[:, 1] * SWEET


def reach(make, target, blade, tries=6):
    """make(hips_shift, wrist, toe) -> Pose. Puts the bat's sweet spot on `target` with the blade along
    `blade` (handle to toe): the wrist goes where that asks, and the hips shift to bring it in reach."""
    target = V(*target)
    u = unit(blade)
    shift = V(0, 0, 0)
    for _ in range(tries):
        p = make(shift, target - u * SWEET, target + u * 0.8)
        miss = target - sweet_spot(p)
        if np.linalg.norm(miss) < 0.05:
            break
        shift = np.clip(shift + miss * V(0.7, 0.4, 0.7), V(-0.9, -0.6, -0.9), V(0.9, 0.2, 0.9))
    return p


def contact_target(state):
    _, _, x, y, z, _ = stroke_table.STROKES[state]
    return stroke_table.body_point(x, y, z)


def check(state, p):
    if CHECK:
        miss = np.linalg.norm(V(*contact_target(state)) - sweet_spot(p))
        print(f"{state:18} bat {miss:.2f} from its collider's centre")


# --- the strokes --------------------------------------------------------------------------------------------

def aim(yaw):
    """A horizontal direction: yaw degrees from straight back down the pitch (-x) towards the off side (+z)."""
    a = math.radians(yaw)
    return V(-math.cos(a), 0, math.sin(a))


def follow_high(direction, height=4.2, over="left"):
    """Bat finished high over a shoulder after driving along `direction`."""
    side = -1 if over == "left" else 1
    wrist = V(-0.3 + 0.4 * direction[0], height, 0.2 * side + 0.5 * direction[2])
    toe = wrist + V(1.2, 0.9, -0.9 * side)
    return wrist, toe


def stroke(state, length, keys, contact, follow, recover):
    """The stroke clip: stance, the key poses up to contact at the contact time, the follow-through; and its
    return clip, from the follow-through back to the stance."""
    name, t, *_ = stroke_table.STROKES[state]
    check(state, contact)
    frames = [(0, "bat_stance", None)]
    frames += [(t * k, n, p) for k, n, p in keys]
    frames += [(t, "contact", contact), (t + (1 - t) * 0.55, "follow_through", follow), (1, "follow_through", None)]
    clip(name, length, "Once", frames, base="bat_stance")
    clip(name + "_return", 0.7, "Once", [(0, "follow_through", follow), (0.55, "recover", recover),
                                         (1, "bat_stance", None)], base="bat_stance")


def recovering(lean=0.0):
    """Halfway back to the guard: bat coming down, weight settling."""
    return bat_pose(hips=(0.0, 2.52, 0.1 + lean), feet=STANCE_FEET, trunk=([10, -10, 0], [8, -6, 0], [-8, 0, 0]),
                    wrist=(0.2, 2.9, 0.7), toe=(1.0, 1.4, 0.9), face=(-0.6, 0.2, 0.7), head=(-1, -0.1, 0.2))


def drive(state, yaw, loft=False):
    """Front-foot drives: the front foot goes down the line, the bat comes down straight, the full face goes
    along `yaw`, the bat finishes high."""
    direction = aim(yaw)
    cx, cy, cz = contact_target(state)
    step = (min(-1.0, cx * 0.55), cz * 0.45 + 0.15)

    def make(shift, wrist, toe):
        return bat_pose(hips=(-0.45 + shift[0], 2.3 + shift[1], 0.2 + shift[2]),
                        feet=front_foot(step[0], step[1], -45 + 0.5 * yaw),
                        trunk=([28, -20 + 0.4 * yaw, 14], [10, -6, 6], [-20, 0, 0]), wrist=wrist, toe=toe,
                        face=direction + V(0, 0.15 if loft else -0.1, 0), head=(-0.8, -0.7, 0.2))

    blade = direction * (0.55 if loft else 0.3) + V(0, -1, 0) + V(0.15, 0, 0)
    hit = reach(make, (cx, cy, cz), blade)
    down = bat_pose(hips=(-0.25, 2.4, 0.15), feet=front_foot(step[0] * 0.8, step[1], -35),
                    trunk=([22, -18, 8], [10, -8, 4], [-16, 0, 0]),
                    wrist=(-0.2, 2.9, 0.6), toe=(0.6, 1.0, 0.9), face=V(-0.6, 0.3, 0.6),
                    head=(-0.9, -0.5, 0.15), pole_l=(-1, -0.2, 0.3))
    w, toe = follow_high(direction, 4.6 if loft else 4.1)
    follow = bat_pose(hips=(-0.55, 2.4, 0.2), feet=front_foot(step[0], step[1], -45 + 0.5 * yaw),
                      trunk=([12, -40 + 0.5 * yaw, 8], [4, -20, 4], [-10, 10, 0]), wrist=w, toe=toe,
                      face=V(-0.5, 0.5, -0.5), head=direction + V(0, 0.15 if loft else -0.2, 0),
                      pole_r=(0.4, -0.6, 0.8), pole_l=(-0.8, -0.5, -0.4))
    stroke(state, 1.25 if loft else 1.15, [(0.45, "backlift", backlift(1.3 if loft else 1.0)),
                                            (0.8, "downswing", down)], hit, follow, recovering())


def cross_bat(state, kind):
    """Back-foot cross-bat strokes: the pull and the hook to the leg side, the square and late cut to the off
    side; the bounce forms meet a higher ball."""
    high = state.endswith("_BOUNCE")
    leg = kind in ("pull", "hook")
    cx, cy, cz = contact_target(state)
    if leg:
        back = (0.95, -0.25, 40)
        feet = ((-0.45, 0.25, -20), back)
        turn = -45 if kind == "pull" else -55
        blade = V(-0.35, 0.12 if high else -0.08, -1)
        face = V(-0.7, 0.05, -0.7) if kind == "pull" else V(-0.2, 0.25, -1)

        def make(shift, wrist, toe):
            return bat_pose(hips=(0.35 + shift[0], 2.5 + shift[1], shift[2]), hips_rot=(0, turn, 0), feet=feet,
                            trunk=([6, -30, -6], [4, -20, -4], [-6, 10, 0]), wrist=wrist, toe=toe, face=face,
                            head=(-1, 0.05 + 0.25 * high, 0.1), pole_r=(0.5, -1, -0.3), pole_l=(-0.5, -1, 0.3))

        lift = 0.45 if high else 0.0
        follow = bat_pose(hips=(0.35, 2.55, -0.05), hips_rot=(0, -75, 0), feet=feet,
                          trunk=([4, -45, -4], [4, -25, -4], [-6, 20, 0]),
                          wrist=(-0.45, 4.0 + lift, -0.55), toe=(1.4, 4.9 + lift, -1.3), face=V(-0.3, 0.2, -1),
                          head=(-0.5, 0.1, -1), pole_r=(0.2, -1, 0.5), pole_l=(-0.3, -1, -0.5))
        lift_pose = backlift(1.0 + lift, 0.3, back_foot=(0.8, -0.1, 30))
    else:
        late = kind == "late_cut"
        back = (0.35, 0.85, 70)
        feet = ((-0.65, 0.05, -10), back)
        blade = V(0.45 if late else 0.05, 0.1 if high else -0.3, 1)
        face = V(0.4 if late else -0.1, -0.2 if not high else 0.2, 1)

        def make(shift, wrist, toe):
            return bat_pose(hips=(0.2 + shift[0], 2.4 + shift[1], 0.4 + shift[2]),
                            hips_rot=(0, 15 if late else 0, 0), feet=feet,
                            trunk=([24, 20 if late else 5, 0], [10, 10, 0], [-14, 0, 0]), wrist=wrist, toe=toe,
                            face=face, head=(0.2 if late else -0.3, -0.4 + 0.3 * high, 1), pole_r=(1, -0.5, 0),
                            pole_l=(-0.4, -1, 0))

        lift = 0.4 if high else 0.0
        follow = bat_pose(hips=(0.2, 2.45, 0.4), feet=feet, trunk=([18, 30, 0], [8, 14, 0], [-10, 0, 0]),
                          wrist=(0.6, 3.7 + lift, 1.0), toe=(-0.6, 5.2 + lift, 1.9), face=V(0.5, 0.2, 1),
                          head=(0.4, -0.3, 1), pole_r=(1, -0.6, -0.3), pole_l=(-0.3, -1, -0.2))
        lift_pose = backlift(1.2 + lift, 0.6, back_foot=(0.4, 0.5, 40))
    hit = reach(make, (cx, cy, cz), blade)
    stroke(state, 1.1 if high else 1.25, [(0.5, "backlift", lift_pose)], hit, follow, recovering(0.1))


def glance(state, high=False):
    """Turned off the pads (or, high, off the ribs) down to fine leg with a closing face."""
    cx, cy, cz = contact_target(state)
    feet = front_foot(-1.0, 0.1, -20)

    def make(shift, wrist, toe):
        return bat_pose(hips=(-0.35 + shift[0], 2.4 + 0.1 * high + shift[1], 0.1 + shift[2]), feet=feet,
                        trunk=([24, -10, 10], [10, -10, 4], [-18, 0, 0]), wrist=wrist, toe=toe,
                        face=V(0.7, 0, -0.7), head=(-0.8, -0.5 + 0.5 * high, -0.2), pole_r=(0.5, -0.6, -0.8),
                        pole_l=(-1, -0.5, 0))

    hit = reach(make, (cx, cy, cz), V(0.1, -0.6 if high else -1, -0.35))
    lift = 0.6 if high else 0.0
    follow = bat_pose(hips=(-0.3, 2.42, 0.1), feet=feet, trunk=([20, -25, 8], [8, -12, 4], [-14, 20, 0]),
                      wrist=(-0.35, 2.6 + lift, 0.0), toe=(0.6, 1.2 + lift, -1.5), face=V(0.8, 0, -0.6),
                      head=(0.3, -0.3, -1), pole_r=(0.6, -0.6, -0.6), pole_l=(-0.6, -0.6, -0.3))
    stroke(state, 1.1, [(0.5, "backlift", backlift(0.6))], hit, follow, recovering())


def dab_fine(state):
    """Behind the wicket: a late, angled bat that helps the ball on past the keeper's leg side."""
    cx, cy, cz = contact_target(state)
    feet = ((-0.7, 0.2, -10), (0.55, -0.2, 40))

    def make(shift, wrist, toe):
        return bat_pose(hips=(0.1 + shift[0], 2.35 + shift[1], 0.1 + shift[2]), hips_rot=(0, -20, 0), feet=feet,
                        trunk=([26, -10, 0], [10, -6, 0], [-16, 0, 0]), wrist=wrist, toe=toe,
                        face=V(0.85, -0.1, -0.5), head=(0.1, -0.8, -0.5))

    hit = reach(make, (cx, cy, cz), V(0.35, -0.7, -0.7))
    follow = bat_pose(hips=(0.2, 2.4, 0.0), hips_rot=(0, -30, 0), feet=feet,
                      trunk=([20, -25, 0], [8, -10, 0], [-12, 10, 0]),
                      wrist=(0.3, 2.7, -0.5), toe=(1.7, 2.0, -1.2), face=V(0.9, 0.2, -0.4),
                      head=(0.7, -0.3, -0.7), pole_r=(1, -0.4, -0.4), pole_l=(-0.4, -0.8, -0.4))
    stroke(state, 1.1, [(0.5, "backlift", backlift(0.4))], hit, follow, recovering())


def slog(state):
    """The big shot: front leg cleared, a full swing across the line over mid-wicket, finishing round the
    back."""
    cx, cy, cz = contact_target(state)
    feet = ((-1.2, -0.35, -60), (0.45, 0.1, 20))

    def make(shift, wrist, toe):
        return bat_pose(hips=(-0.35 + shift[0], 2.4 + shift[1], 0.1 + shift[2]), hips_rot=(0, -35, 0), feet=feet,
                        trunk=([20, -30, 6], [8, -15, 2], [-16, 10, 0]), wrist=wrist, toe=toe,
                        face=V(-0.8, 0.35, -0.5), head=(-0.8, -0.4, -0.2), pole_r=(0.6, -0.8, -0.2),
                        pole_l=(-0.7, -0.7, 0.2))

    hit = reach(make, (cx, cy, cz), V(-0.35, -0.45, -0.8))
    w, toe = V(-0.1, 4.5, -0.8), V(1.4, 5.2, 0.3)
    follow = bat_pose(hips=(-0.4, 2.45, 0.0), hips_rot=(0, -80, 0), feet=feet,
                      trunk=([6, -50, 0], [4, -25, 0], [-8, 25, 0]), wrist=w, toe=toe, face=V(-0.2, 0.3, -1),
                      head=(-0.7, 0.3, -0.7), pole_r=(0.2, -1, 0.6), pole_l=(-0.3, -1, -0.4))
    stroke(state, 1.25, [(0.45, "backlift", backlift(1.5, 0.2))], hit, follow, recovering())


def leave(name):
    up = bat_pose(hips=(0.1, 2.55, 0.1), feet=STANCE_FEET, trunk=([6, -10, 0], [4, -6, 0], [-4, 0, 0]),
                  wrist=(0.25, 4.6, 0.25), toe=(1.4, 6.3, -0.5), face=V(0, 0.3, 1),
                  head=(-0.6, -0.3, 0.8), pole_r=(1, -0.6, 0), pole_l=(-1, -0.6, 0))
    clip(name, 1.1, "Once", [(0, "bat_stance", None), (0.3, "bat_up", up), (0.75, "bat_up", None),
                             (1, "bat_stance", None)], base="bat_stance")


def carry_bat(p):
    p.arm("R", p.joint("UpperArm_R") + V(0.05, -1.35, 0.75), (0.5, -0.5, -1))
    p.hand("R", (0, -0.5, 1), (-1, 0, 0))


if want("batting"):
    drive("STRAIGHT_DRIVE", 0)
    drive("COVER_DRIVE", 45)
    drive("OFF_DRIVE", 20)
    drive("ON_DRIVE", -25)
    cross_bat("PULL", "pull")
    cross_bat("HOOK", "hook")
    cross_bat("SQUARE_CUT", "square_cut")
    cross_bat("LATE_CUT", "late_cut")
    cross_bat("PULL_BOUNCE", "pull")
    cross_bat("HOOK_BOUNCE", "hook")
    cross_bat("SQUARE_CUT_BOUNCE", "square_cut")
    cross_bat("LATE_CUT_BOUNCE", "late_cut")
    glance("LEG_GLANCE")
    glance("LEG_GLANCE_BOUNCE", high=True)
    dab_fine("BYE_AREA")
    slog("BIG_SHOT")
    leave("bat_leave")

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

    # Running: a sprint carrying the bat; grounding it over the line; stopping and turning back.
    sprint = dict(RUN, stride=50)  # the batsmen's long strides between the wickets
    cycle("bat_run", 0.62, lambda t: gait(t, **sprint, hold_right=carry_bat))
    reach_out = bat_pose(hips=(0, 1.9, 0.9), feet=((-0.35, 2.0, 0), (0.35, -1.4, 0)),
                         trunk=([40, 0, 0], [15, 0, 0], [-30, 0, 0]),
                         wrist=(0.2, 1.6, 2.4), toe=(0.2, 0.02, 4.6), face=(0, 0.3, 1), head=(0, -0.4, 1),
                         one_hand=(-0.5, 2.6, 1.2), pole_r=(1, 0, 0))
    reach_out.rest_foot("L", (-0.35, 0, 2.0), 0)
    clip("bat_ground_bat", 0.9, "Once", [(0, "running", gait(0, **RUN, hold_right=carry_bat)),
                                         (0.45, "reach", reach_out), (1, "reach", None)])
    brake = gait(0.1, **dict(RUN, lean=-12), hold_right=carry_bat)
    clip("bat_turn_back", 0.8, "Once", [(0, "running", gait(0, **RUN, hold_right=carry_bat)), (0.4, "brake", brake),
                                        (1, "running", None)])

    # The dismissed batsman's reaction, his walk off, and the new batsman's walk in swinging his bat.
    slump = stand(2.68)
    slump.set(Spine=[14, 0, 0], Chest=[10, 0, 0], Neck=[20, 0, 0], Head=[18, 0, 0])
    slump.arm("R", slump.joint("UpperArm_R") + V(0.2, -1.6, 0.3), (1, 0, -1)).hand("R", (0.2, -1, 0.3), (-1, 0, 0))
    hand_on_head = slump.copy()
    hand_on_head.arm("L", hand_on_head.joint("Head") + V(-0.3, 0.55, 0.1), (-1, 0.3, 0.2))
    clip("bat_disappointed", 2.2, "Once", [(0, "bat_stance", None), (0.2, "slump", slump),
                                           (0.45, "hand_on_helmet", hand_on_head), (0.75, "hand_on_helmet", None),
                                           (1, "slump", None)])
    # Walking off at 8 units a second and in at 7: the strides of a brisk walk.
    cycle("bat_walk", 0.55, lambda t: gait(t, **dict(WALK, lean=10), hold_right=carry_bat))

    def swing_bat(t):
        def hold(p):
            p.arm("R", p.joint("UpperArm_R") + V(0.15, -1.3, 0.7 + 0.25 * math.sin(2 * math.pi * t)), (0.5, -0.5, -1))
            p.hand("R", (0, -0.4 + 0.3 * math.sin(2 * math.pi * t), 1), (-1, 0, 0))
        return gait(t, **WALK, hold_right=hold)

    keys = [(k / 24, f"stride_{k % 4}", swing_bat(k / 4 % 1) if k < 4 else None) for k in range(24)]
    keys.append((1, "stride_0", None))
    clip("bat_walk_in", 4.0, "Once", keys)

    # The non-striker backs up as the bowler lets go: a few quick steps towards the other end.
    def backing(t):
        p = gait(t, **dict(WALK, stride=20, lean=8, height=2.66), hold_right=carry_bat)
        p.hips[2] += 1.2 * t
        return p

    clip("bat_back_up", 0.9, "Once", [(k / 4, f"step_{k}", backing(k / 4)) for k in range(5)])


# --- bowling -----------------------------------------------------------------------------------------------

def hold_ball(p):
    """Right hand carries the ball in front of the chest."""
    p.arm("R", p.joint("Chest") + V(0.25, 0.25, 0.6), (1, -0.6, -0.3))
    p.hand("R", (0, -0.3, 1), (0, 1, 0))


def cup_ball(p):
    """The spinner's hands together at the waist, fingers on the seam."""
    p.arm("R", p.joint("Hips") + V(0.12, 0.7, 0.55), (1, -0.6, -0.5))
    p.hand("R", (0, -0.3, 1), (0, 1, 0))
    p.arm("L", p.joint("Hips") + V(-0.12, 0.7, 0.55), (-1, -0.6, -0.5))
    p.hand("L", (0, -0.3, 1), (0, 1, 0))


def delivery_pose(t, spin=False):
    """The delivery stride of a right-arm bowler, by its phase; a spinner's is lower, shorter and turns more
    round his front leg."""
    p = Pose()
    leap = 0.35 if spin else 1.0
    if t == "gather":  # off the left foot, arms up, turning side-on
        p.hips = [0, 2.7 + 0.35 * leap, 0.0]
        p.set(Hips=[0, 50, 0], Spine=[-6, 20, 0], Chest=[-4, 10, 0], Neck=[0, -35, 0])
        p.leg("L", (-0.3, 0.3 + 0.7 * leap, 0.9), (0, 0.3, 1)).foot("L", (0, -0.4, 1))
        p.leg("R", (0.35, 0.45, -0.4), (0, 0, 1)).foot("R", (0.4, -0.6, 0.6))
        p.arm("L", p.joint("UpperArm_L") + V(-0.1, 1.55, 0.7), (0, 0, -1))
        p.arm("R", p.joint("Chest") + V(0.2, 0.55, 0.3), (1, -1, 0))
        p.hand("R", (0, -0.2, 1), (0, 1, 0))
        p.head_look((0, -0.05, 1))
    elif t == "back_foot":  # back foot lands side-on, front arm high, bowling arm low behind
        p.hips = [0.05, 2.55, 0.6 * leap]
        p.set(Hips=[0, 75 if not spin else 65, 0], Spine=[-14 * leap, 15, 0], Chest=[-8, 5, 0], Neck=[0, -50, 0])
        p.rest_foot("R", (0.1, 0, 0.4 * leap), 80)
        p.leg("L", (-0.05, 1.0 + 0.6 * leap, 1.2 + 0.4 * leap), (0, 0.4, 1)).foot("L", (0.2, -0.2, 1))
        p.arm("L", p.joint("UpperArm_L") + V(0.0, 1.4, 0.9), (0, 0, -1))
        if spin:
            p.arm("R", p.joint("UpperArm_R") + V(0.4, -0.6, -1.4), (0, -1, 0))
        else:
            p.arm("R", p.joint("UpperArm_R") + V(0.3, -1.1, -1.2), (0, -1, 0))
        p.hand("R", (0.2, -1, -0.5), (0, 0, -1))
        p.head_look((0, -0.1, 1))
    elif t == "front_foot":  # front foot down, front arm pulling down, bowling arm coming up behind
        p.hips = [0.0, 2.45, 1.4 - 0.3 * (not leap)]
        p.set(Hips=[0, 50, 0], Spine=[-4, 5, 0], Chest=[0, 0, 0], Neck=[0, -40, 0])
        p.rest_foot("L", (-0.2, 0, 2.6 if not spin else 2.0), 20)
        p.rest_foot("R", (0.15, 0, 0.35), 80)
        p.arm("L", p.joint("UpperArm_L") + V(-0.6, 0.2, 1.5), (0, -1, 0))
        p.arm("R", p.joint("UpperArm_R") + V(0.5, 1.0, -1.35), (0, -1, 0))
        p.hand("R", (0.3, 0.6, -1), (0, 1, 0))
        p.head_look((0, -0.1, 1))
    elif t == "release":  # the bowling arm up and over, chest to the batsman; a spinner's wrist turns
        p.hips = [0.0, 2.5, 1.7 if not spin else 1.3]
        p.set(Hips=[0, 15 if not spin else -5, 0], Spine=[10, 0, -4], Chest=[6, 0, -4], Neck=[-10, -10, 0])
        p.rest_foot("L", (-0.2, 0, 2.6 if not spin else 2.0), 10)
        p.rest_foot("R", (0.25, 0, 0.5), 60)
        p.arm("R", p.joint("UpperArm_R") + V(-0.15, 1.62, 0.55), (1, 0, -0.2))
        p.hand("R", (-0.6, 0.8, 0.6) if spin else (0, 1, 0.6), (0.6, -0.3, 1) if spin else (0, -0.3, 1))
        p.arm("L", p.joint("UpperArm_L") + V(-0.3, -1.1, -1.2), (-1, 0, 0))
        p.head_look((0, -0.15, 1))
    elif t == "follow":  # the bowling arm sweeps down across the body, trunk over the front leg
        p.hips = [-0.1, 2.3 if not spin else 2.45, 2.4 if not spin else 1.8]
        p.set(Hips=[30 if not spin else 18, -25 if not spin else -45, 0], Spine=[20, -10, 0], Chest=[10, -5, 0],
              Neck=[-30, 0, 0])
        p.rest_foot("L", (-0.2, 0, 2.6 if not spin else 2.0), -10)
        p.leg("R", (0.4, 1.2, 1.0), (0, 0.2, 1)).foot("R", (0, -0.5, 1))
        p.arm("R", p.joint("Hips") + V(-0.7, -0.1, 0.6), (1, 1, 0))
        p.arm("L", p.joint("UpperArm_L") + V(-0.6, -1.2, -0.8), (-1, 0, 0))
        p.head_look((0, -0.3, 1))
    return p


SPIN_RUN = dict(stride=30, knee=60, lean=8, swing=28, elbow=60, bob=0.1, height=2.66)


def bowler_set(prefix, spin):
    """idle, start, run, delivery (the ball leaves the hand at its release time), follow-through."""
    carry = cup_ball if spin else hold_ball
    run = SPIN_RUN if spin else RUN
    ready = stand()
    carry(ready)
    clip(prefix + "_idle", 3.0, "Loop", [(0, "holding", ready), (1, "holding", None)])
    cycle(prefix + "_run", 0.8 if spin else 0.62, lambda t: gait(t, **run, hold_right=carry))
    clip(prefix + "_start", 0.4, "Once", [(0, "holding", ready), (1, "running", gait(0, **run, hold_right=carry))])
    # The ball leaves the hand 0.72 s (spin) or 0.79 s (pace) into the stride, when the bowler's own wait ends.
    length, release = (1.2, 0.72) if spin else (1.4, 0.79)
    r = release / length
    keys = [(0, "running", gait(0, **run, hold_right=carry)), (r * 0.32, "gather", delivery_pose("gather", spin)),
            (r * 0.67, "back_foot", delivery_pose("back_foot", spin)),
            (r * 0.83, "front_foot", delivery_pose("front_foot", spin)), (r, "release", delivery_pose("release", spin)),
            (r + (1 - r) * 0.45, "follow", delivery_pose("follow", spin)), (1, "follow", None)]
    clip(prefix + "_delivery", length, "Once", keys)
    settle = [(t * 0.6, f"step_{i}", gait(t, **dict(run, stride=run["stride"] * (0.7 - 0.5 * t), lean=10,
                                                    knee=run["knee"] * 0.6)))
              for i, t in enumerate((0, 0.25, 0.5, 0.75))]
    clip(prefix + "_follow_through", 1.2 if not spin else 1.0, "Once",
         [(0, "follow", delivery_pose("follow", spin))] + [(0.15 + k[0], k[1], k[2]) for k in settle] +
         [(1, "stand", None)])


if want("bowling"):
    bowler_set("bowl", spin=False)
    bowler_set("spin", spin=True)
    cycle("bowl_walk_back", 1.0, lambda t: gait(t, **WALK))

    # Run-up paths of the bowler object (scene space): from the mark to the crease, then the delivery stride
    # and the follow-through. "ReachedCrease" is where the delivery stride begins.
    def path(name, side, start_z, run_seconds, stride, follow):
        x = -1.6 if side == "left" else 1.6
        stride_end, stop = -31.0 + stride, -31.0 + stride + follow
        total = run_seconds + 2.2
        keys = [(0, [x, 0, start_z]), (run_seconds / total, [x, 0, -31.0]),
                ((run_seconds + 1.0) / total, [x * 1.6, 0, stride_end]), (1, [x * 2.6, 0, stop])]
        curves = [{"path": "", "property": "localPosition", "interpolation": "linear",
                   "keys": [{"time": round(t, 4), "value": v} for t, v in keys]}]
        clip(name, round(total, 3), "Once", [], events=[(round(run_seconds / total, 4), "ReachedCrease")],
             curves=curves)

    path("bowler_runup_pace_left", "left", -76.0, 2.2, 7.0, 9.0)
    path("bowler_runup_pace_right", "right", -76.0, 2.2, 7.0, 9.0)
    path("bowler_runup_spin_left", "left", -47.0, 1.6, 4.5, 4.0)
    path("bowler_runup_spin_right", "right", -47.0, 1.6, 4.5, 4.0)

library()
