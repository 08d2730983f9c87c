"""Run inside Blender (blender -b --factory-startup --python-exit-code 1
--python blender_scene.py -- OUT.json SCENE...): imports each glTF scene into
an empty file with Blender's own importer and writes, for each, what Blender
made of it: every object's name, kind, parent, world location, where its
+X points, where its mesh's tip points, and its custom properties (the
node's extras)."""

import json
import sys

# Blender's glTF importer still says numpy.bool, which numpy has dropped.
import numpy

numpy.bool = bool

import bpy  # noqa: E402
import mathutils  # noqa: E402


def unit(vector):
    return list(vector.normalized()) if vector.length > 0 else [0.0, 0.0, 0.0]


def read_back(path):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.ops.import_scene.gltf(filepath=path)
    objects = []
    for o in bpy.data.objects:
        world = o.matrix_world
        entry = {"name": o.name, "type": o.type, "parent": o.parent.name if o.parent else None,
                 "location": list(world.translation),
                 "x": unit(world.to_3x3() @ mathutils.Vector((1, 0, 0))),
                 "props": {key: o[key] for key in o.keys() if isinstance(o[key], (int, float, str))}}
        if o.type == "MESH":
            # The vertex farthest along the mesh's own +X is its tip.
            tip = max(o.data.vertices, key=lambda v: v.co.x)
            entry["tip"] = unit(world.to_3x3() @ tip.co)
            entry["material"] = o.active_material.name if o.active_material else None
        objects.append(entry)
    return objects


arguments = sys.argv[sys.argv.index("--") + 1:]
result = {path: read_back(path) for path in arguments[1:]}
with open(arguments[0], "w") as out:
    json.dump(result, out)
