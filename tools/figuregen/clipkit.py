"""Writes clip files: named poses, keys at normalised times, events, direct curves."""
import json, os
from rigkit import BONES, Pose

ROOT = os.path.join(os.environ.get("CREASE_DATA", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")), "clips")
LIB = "clips/lib/cricketer"
LIBRARY_POSES = {}  # name -> Pose, written into the library


def fmt_bones(bones, pad):
    lines = []
    for b, v in bones.items():
        lines.append(pad + json.dumps(b) + ": " + json.dumps(v))
    return ",\n".join(lines)


def diff(pose, base):
    """Bone entries of pose that differ from base (base None: every bone)."""
    full = pose.bones()
    if base is None:
        return full
    ref = base.bones()
    return {b: v for b, v in full.items() if v != ref[b]}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    json.loads(text)
    with open(path, "w") as f:
        f.write(text)


def clip(name, length, wrap, keys, events=(), curves=None, interpolation=None, base=None):
    """keys: [(time, pose_name, Pose or None)]; a None pose names a library pose.
    Poses are written as differences from `base` (a library pose name) when given."""
    doc = ['{', f'  "name": {json.dumps(name)},', f'  "length": {length},', f'  "wrapMode": "{wrap}",']
    if interpolation:
        doc.append(f'  "interpolation": "{interpolation}",')
    if keys:
        doc.append(f'  "use": ["{LIB}"],')
        own = {}
        for t, pname, p in keys:
            if p is not None and pname not in own:
                own[pname] = p
        if own:
            blocks = []
            for pname, p in own.items():
                if base:
                    bones = diff(p, LIBRARY_POSES[base])
                    inner = ([f'      "from": "{base}"'] + ([fmt_bones(bones, "      ")] if bones else []))
                    blocks.append(f'    "{pname}": {{\n' + ",\n".join(inner) + '\n    }')
                else:
                    blocks.append(f'    "{pname}": {{\n' + fmt_bones(p.bones(), "      ") + '\n    }')
            doc.append('  "poses": {\n' + ",\n".join(blocks) + '\n  },')
        doc.append('  "keys": [\n' + ",\n".join(
            f'    {{"time": {round(t, 4)}, "pose": "{pname}"}}' for t, pname, p in keys) + '\n  ],')
    if curves:
        doc.append('  "curves": ' + json.dumps(curves) + ',')
    doc.append('  "events": ' + json.dumps([{"time": t, "function": f} for t, f in events]))
    doc.append('}')
    write(os.path.join(ROOT, name + ".json"), "\n".join(doc) + "\n")


def library():
    doc = ['{', '  "bones": {', ",\n".join(f'    "{b}": "{p}"' for b, p in BONES.items()), '  },', '  "poses": {']
    blocks = [f'    "{n}": {{\n' + fmt_bones(p.bones(), "      ") + '\n    }' for n, p in LIBRARY_POSES.items()]
    doc.append(",\n".join(blocks))
    doc += ['  }', '}']
    write(os.path.join(ROOT, "lib/cricketer.json"), "\n".join(doc) + "\n")
