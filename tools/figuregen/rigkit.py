"""Posing kit: forward kinematics of the cricketer rig, limb IK, and baking poses to Euler angles."""
import math
import numpy as np

BONES = {
    "Hips": "Hips", "Spine": "Hips/Spine", "Chest": "Hips/Spine/Chest", "Neck": "Hips/Spine/Chest/Neck",
    "Head": "Hips/Spine/Chest/Neck/Head",
    "Shoulder_L": "Hips/Spine/Chest/Shoulder_L", "UpperArm_L": "Hips/Spine/Chest/Shoulder_L/UpperArm_L",
    "LowerArm_L": "Hips/Spine/Chest/Shoulder_L/UpperArm_L/LowerArm_L",
    "Hand_L": "Hips/Spine/Chest/Shoulder_L/UpperArm_L/LowerArm_L/Hand_L",
    "Shoulder_R": "Hips/Spine/Chest/Shoulder_R", "UpperArm_R": "Hips/Spine/Chest/Shoulder_R/UpperArm_R",
    "LowerArm_R": "Hips/Spine/Chest/Shoulder_R/UpperArm_R/LowerArm_R",
    "Hand_R": "Hips/Spine/Chest/Shoulder_R/UpperArm_R/LowerArm_R/Hand_R",
    "UpperLeg_L": "Hips/UpperLeg_L", "LowerLeg_L": "Hips/UpperLeg_L/LowerLeg_L",
    "Foot_L": "Hips/UpperLeg_L/LowerLeg_L/Foot_L",
    "UpperLeg_R": "Hips/UpperLeg_R", "LowerLeg_R": "Hips/UpperLeg_R/LowerLeg_R",
    "Foot_R": "Hips/UpperLeg_R/LowerLeg_R/Foot_R",
}
PARENT = {b: (p.rsplit("/", 2)[-2] if "/" in p else None) for b, p in BONES.items()}
OFFSET = {"Hips": (0, 2.75, 0), "Spine": (0, 0.3, 0), "Chest": (0, 0.55, 0), "Neck": (0, 0.72, 0),
          "Head": (0, 0.2, 0), "Shoulder_L": (-0.22, 0.58, 0), "Shoulder_R": (0.22, 0.58, 0),
          "UpperArm_L": (-0.38, 0, 0), "UpperArm_R": (0.38, 0, 0), "LowerArm_L": (0, -0.92, 0),
          "LowerArm_R": (0, -0.92, 0), "Hand_L": (0, -0.82, 0), "Hand_R": (0, -0.82, 0),
          "UpperLeg_L": (-0.3, -0.08, 0), "UpperLeg_R": (0.3, -0.08, 0), "LowerLeg_L": (0, -1.25, 0),
          "LowerLeg_R": (0, -1.25, 0), "Foot_L": (0, -1.22, 0), "Foot_R": (0, -1.22, 0)}
ORDER = list(BONES)  # parents before children
GRIP = 0.14    # wrist to the middle of the grip, along the hand's -y
ANKLE = 0.2    # ankle height over the sole


def rx(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return np.array([[1, 0, 0], [0, c, -s], [0, s, c]])


def ry(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return np.array([[c, 0, s], [0, 1, 0], [-s, 0, c]])


def rz(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return np.array([[c, -s, 0], [s, c, 0], [0, 0, 1]])


def euler(e):
    return ry(e[1]) @ rx(e[0]) @ rz(e[2])


def to_euler(R):
    sx = -R[1, 2]
    if abs(sx) < 0.99999:
        x = math.asin(max(-1, min(1, sx)))
        y = math.atan2(R[0, 2], R[2, 2])
        z = math.atan2(R[1, 0], R[1, 1])
    else:
        x = math.copysign(math.pi / 2, sx)
        y = math.atan2(-R[2, 0], R[0, 0])
        z = 0
    return [round(math.degrees(v), 1) + 0.0 for v in (x, y, z)]


def unit(v):
    v = np.asarray(v, float)
    return v / np.linalg.norm(v)


def frame(y_axis, z_hint):
    """Rotation whose +y is y_axis and whose +z is as close to z_hint as possible."""
    y = unit(y_axis)
    z = np.asarray(z_hint, float) - np.dot(z_hint, y) * y
    if np.linalg.norm(z) < 1e-6:
        z = np.array([0, 0, 1.0]) - y[2] * y
        if np.linalg.norm(z) < 1e-6:
            z = np.array([1.0, 0, 0]) - y[0] * y
    z = unit(z)
    x = np.cross(y, z)
    return np.stack([x, y, z], 1)


class Pose:
    """Bone rotations (local Euler), the hips position, and world matrices by forward kinematics."""

    def __init__(self, base=None):
        self.rot = dict(base.rot) if base else {b: [0, 0, 0] for b in BONES}
        self.hips = list(base.hips) if base else [0, 2.75, 0]

    def copy(self):
        return Pose(self)

    def world(self):
        W = {}
        for b in ORDER:
            R = euler(self.rot[b])
            p = np.array(self.hips if b == "Hips" else OFFSET[b], float)
            if PARENT[b] is None:
                W[b] = (R, p)
            else:
                PR, pp = W[PARENT[b]]
                W[b] = (PR @ R, pp + PR @ p)
        return W

    def set(self, **rots):
        for b, e in rots.items():
            self.rot[b] = list(e)
        return self

    def set_world_rotation(self, bone, Rw):
        W = self.world()
        PR = W[PARENT[bone]][0]
        self.rot[bone] = to_euler(PR.T @ Rw)

    def limb(self, upper, lower, end, target, pole, l1, l2):
        """Two-bone IK: puts the joint of `end` at target (Body space), bending towards pole."""
        W = self.world()
        S = W[upper][1]
        T = np.asarray(target, float)
        d = T - S
        dist = min(np.linalg.norm(d), (l1 + l2) * 0.999)
        dist = max(dist, abs(l1 - l2) + 1e-3)
        du = unit(d)
        a = (l1 * l1 - l2 * l2 + dist * dist) / (2 * dist)
        h = math.sqrt(max(l1 * l1 - a * a, 0))
        pl = np.asarray(pole, float) - np.dot(pole, du) * du
        pl = unit(pl) if np.linalg.norm(pl) > 1e-6 else unit(np.cross(du, [1, 0, 0]))
        E = S + du * a + pl * h
        # upper: -y towards the elbow, +z towards the bend (keeps the hinge plane)
        self.set_world_rotation(upper, frame(S - E, pl))
        W = self.world()
        end_pos = S + du * dist
        self.set_world_rotation(lower, frame(E - end_pos, pl))
        return self

    def arm(self, side, wrist, pole):
        return self.limb("UpperArm_" + side, "LowerArm_" + side, "Hand_" + side, wrist, pole, 0.92, 0.82)

    def leg(self, side, ankle, pole=(0, 0, 1)):
        return self.limb("UpperLeg_" + side, "LowerLeg_" + side, "Foot_" + side, ankle, pole, 1.25, 1.22)

    def hand(self, side, down, face):
        """Hand (and bat) along `down`, palm side (+z) towards `face`."""
        self.set_world_rotation("Hand_" + side, frame(-unit(down), face))
        return self

    def foot(self, side, forward=(0, 0, 1), up=(0, 1, 0)):
        """Foot sole on the plane with normal `up`, toes along forward."""
        self.set_world_rotation("Foot_" + side, frame(up, forward))
        return self

    def head_look(self, direction, up=(0, 1, 0)):
        self.set_world_rotation("Head", frame(up, direction))
        return self

    def joint(self, bone):
        return self.world()[bone][1]

    def grip(self, side="R"):
        R, p = self.world()["Hand_" + side]
        return p - R[:, 1] * GRIP

    def bat_dir(self):
        return -self.world()["Hand_R"][0][:, 1]

    def two_hands_on_bat(self, pole=(-1, -0.5, 1), gap=0.32):
        """Left hand above the right on the handle."""
        g = self.grip("R")
        d = self.bat_dir()
        face = self.world()["Hand_R"][0][:, 2]
        wrist = g - d * gap + d * 0 - d * GRIP
        self.arm("L", wrist, pole)
        self.hand("L", d, face)
        return self

    def rest_foot(self, side, pos, yaw=0.0):
        """Ankle over a point on the ground, toes turned by yaw."""
        p = np.array(pos, float)
        p[1] = ANKLE
        self.leg(side, p, pole=(math.sin(math.radians(yaw)), 0, math.cos(math.radians(yaw))))
        self.foot(side, (math.sin(math.radians(yaw)), 0, math.cos(math.radians(yaw))))
        return self

    def bones(self):
        """The pose as clip bone entries (only what differs from rest)."""
        out = {"Hips": {"position": [round(v, 3) + 0.0 for v in self.hips], "rotation": self.rot["Hips"]}}
        for b in ORDER[1:]:
            out[b] = {"rotation": self.rot[b]}
        return out
