"""Writes the stadium templates (data/Prefabs/Stadium): pitch, field, rope, boards, stands, crowds, lights."""
import json, math, os
OUT = os.path.join(os.environ.get("CREASE_DATA", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")), "Prefabs", "Stadium")
S='Materials/Stadium/'
def mr(mesh, material, shadows=False, **kw):
    d={"type":"MeshRenderer","mesh":mesh}; d.update(kw); d["material"]=material
    if not shadows: d["castShadows"]=False
    return d
def obj(name, comps=None, pos=None, rot=None, scale=None, children=None, tag=None):
    o={"name":name}
    if tag: o["tag"]=tag
    if pos: o["position"]=pos
    if rot: o["rotation"]=rot
    if scale: o["scale"]=scale
    if comps: o["components"]=comps
    if children: o["children"]=children
    return o
def r(v): return round(v, 3)

def floodlight(i, angle, radius, height, slim):
    a=math.radians(angle); x=radius*math.sin(a); z=radius*math.cos(a)
    yaw=angle  # local +z points away from the centre, so the lamps (facing -z) look at it
    mast=1.2 if slim else 2.0
    head=[14,8,1.5] if slim else [20,11,2]
    return obj(f"Floodlight {i}", pos=[r(x),0,r(z)], rot=[0,r(yaw),0], children=[
        obj("Mast", [mr("cylinder", S+"Steel", radius=mast, height=height, segments=12)], pos=[0,r(height/2),0]),
        obj("Head", pos=[0,r(height+head[1]/2),0], rot=[-25,0,0], children=[
            obj("Frame", [mr("cube", S+"Steel", size=head)]),
            obj("Lamps", [mr("quad", S+"Floodlight", width=head[0]-1, height=head[1]-1)], pos=[0,0,r(-head[2]/2-0.05)]),
        ]),
    ])

def tree(i, angle, radius, h):
    a=math.radians(angle); x=radius*math.sin(a); z=radius*math.cos(a)
    return obj(f"Tree {i}", pos=[r(x),0,r(z)], children=[
        obj("Trunk", [mr("cylinder", S+"Trunk", radius=1.2, height=h*0.4, segments=8)], pos=[0,r(h*0.2),0]),
        obj("Crown", [mr("cone", S+"Tree", radius=h*0.32, height=h*0.8, segments=12)], pos=[0,r(h*0.4+h*0.4),0]),
    ])

# The grass is an octagon reaching past the stand wall (at 206) on every side: eight wide triangles cost
# a software rasteriser far less than a fan of thin ones. Its picture is mapped flat across its width in
# `tiling` tiles of one pair of mowing stripes, 36 units; an even tiling puts a tile's edge, the middle
# of a light stripe, down the pitch.
FIELD = 252
FIELD_TILES = 2 * FIELD / 36

def stadium(name, look):
    kids=[
        obj("Field", [mr("disc", S+"Grass", radius=FIELD, segments=8, tiling=[FIELD_TILES]*2)]),
        obj("Pitch", [mr("plane", S+"Pitch", width=10, depth=66)], pos=[0,0.02,0]),
        obj("Boundary Rope", [mr("band", S+"Rope", radius=190, height=0.6, segments=160, tiling=[180,1])]),
        obj("Boards", [mr("band", S+look["boards"], radius=197, height=2.6, segments=160, tiling=[24,1])]),
        obj("Sight Screen North", [mr("cube", S+"SightScreen", size=[34,12,1])], pos=[0,6,199.5]),
        obj("Sight Screen South", [mr("cube", S+"SightScreen", size=[34,12,1])], pos=[0,6,-199.5]),
        obj("Stand Wall", [mr("band", S+look["facade"], radius=206, height=look["wall"], segments=128, tiling=[30,1])]),
        obj("Stands", [mr("bowl", S+look["crowd"], innerRadius=206, radius=look["outer"], height=look["height"], segments=128, tiling=[look["tiles"],1])], pos=[0,look["wall"],0]),
        obj("Back Wall", [mr("band", S+look["facade"], radius=look["outer"], height=12, segments=128, tiling=[40,1])], pos=[0,look["wall"]+look["height"],0]),
    ]
    if look.get("roof"):
        top=look["wall"]+look["height"]+12
        kids.append(obj("Roof", [mr("disc", S+look["roof"], innerRadius=look["outer"]-45, radius=look["outer"]+2, segments=128, tiling=[20,20])], pos=[0,top,0], rot=[180,0,0]))
    if look.get("pavilion"):
        kids.append(obj("Pavilion", [mr("cube", S+"Facade_Brick", size=[90,38,40])], pos=[0,19,258]))
        kids.append(obj("Pavilion Roof", [mr("cube", S+"Roof_White", size=[94,3,44])], pos=[0,39.5,258]))
    for i,a in enumerate(look["lights"]):
        kids.append(floodlight(i+1, a, look["outer"]+14, look["mast"], look.get("slim", False)))
    for i in range(look.get("trees", 0)):
        a = i*360.0/look["trees"] + 7
        kids.append(tree(i+1, a, look["outer"]+30+(i%3)*12, 36+(i%4)*6))
    return {"name": name, "tag": "Stadium", "children": kids}

looks = {
  "BRIT OVAL": dict(boards="Boards_A", facade="Facade_Brick", crowd="Crowd_Oval", wall=4, outer=262, height=30, tiles=22,
                    lights=[45,135,225,315], mast=95, pavilion=True),
  "EDGBASTON": dict(boards="Boards_B", facade="Facade_Modern", crowd="Crowd_Edgbaston", wall=6, outer=300, height=58, tiles=24,
                    roof="Roof_Red", lights=[30,90,150,210,270,330], mast=125),
  "SWALEC": dict(boards="Boards_C", facade="Facade_Green", crowd="Crowd_Swalec", wall=3, outer=250, height=22, tiles=20,
                 lights=[40,140,220,320], mast=90, slim=True, trees=18),
}
for n,l in looks.items():
    with open(os.path.join(OUT, f"{n}.json"),"w") as f:
        json.dump(stadium(n,l), f, indent=1)
        f.write("\n")

import re
def compact(path):
    s=open(path).read()
    d=json.loads(s)
    out=json.dumps(d, indent=1)
    # Short lists of numbers on one line.
    out=re.sub(r'\[\s*([-0-9.,\s]+?)\s*\]', lambda m: '['+', '.join(x.strip() for x in m.group(1).split(','))+']', out)
    # Components on one line each.
    out=re.sub(r'\{\s*\n\s*"type"(.*?)\n\s*\}', lambda m: '{"type"'+re.sub(r'\s*\n\s*',' ',m.group(1))+'}', out, flags=re.S)
    open(path,'w').write(out+"\n")
for n in looks: compact(os.path.join(OUT, f"{n}.json"))
