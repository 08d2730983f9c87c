"""Run inside Blender (blender -b --factory-startup --python-exit-code 1
--python blender_render.py -- SCENE OUT.png [--to-origin] [--size=WxH]
[--distance=D] [--grey=G]): imports a glTF
scene with Blender's own importer, aims a camera at the box its mesh
objects span (from D times its size, 1.6 unless given), lights it with a
sun on a world of grey G (0, black, unless given) and renders it with
Cycles on the processor into OUT.png. With --to-origin the scene's top
nodes are first moved to the origin, as a designer would bring a far field
to the middle of the view."""

import sys

# Blender's glTF importer still says numpy.bool, which numpy has dropped.
import numpy

numpy.bool = bool

import bpy  # noqa: E402
import mathutils  # noqa: E402

arguments = sys.argv[sys.argv.index("--") + 1:]
scene_path, out_path = arguments[0], arguments[1]


def option(name, default):
    return next((a[len(name) + 3:] for a in arguments if a.startswith("--" + name + "=")), default)



bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.import_scene.gltf(filepath=scene_path)
if "--to-origin" in arguments:
    for o in bpy.data.objects:
        if o.parent is None:
            o.location = (0, 0, 0)
bpy.context.view_layer.update()
meshes = [o for o in bpy.data.objects if o.type == "MESH"]
low = mathutils.Vector((min(o.matrix_world.translation[i] for o in meshes) for i in range(3)))
high = mathutils.Vector((max(o.matrix_world.translation[i] for o in meshes) for i in range(3)))
middle = (low + high) / 2
size = max((high - low).length, 1e-3)
scene = bpy.context.scene
camera = bpy.data.objects.new("camera", bpy.data.cameras.new("camera"))
scene.collection.objects.link(camera)
camera.location = middle + mathutils.Vector((0.9, -1.3, 0.8)).normalized() * size * float(
    option("distance", "1.6"))
camera.rotation_euler = (middle - camera.location).to_track_quat("-Z", "Y").to_euler()
camera.data.clip_start = size * 0.01
camera.data.clip_end = size * 10
scene.camera = camera
sun = bpy.data.objects.new("sun", bpy.data.lights.new("sun", "SUN"))
sun.data.energy = 4
sun.rotation_euler = camera.rotation_euler
scene.collection.objects.link(sun)
world = bpy.data.worlds.new("black")
grey = float(option("grey", "0"))
world.use_nodes = True
world.node_tree.nodes["Background"].inputs[0].default_value = (grey, grey, grey, 1)
scene.world = world
scene.render.engine = "CYCLES"
scene.cycles.device = "CPU"
scene.cycles.samples = 4
scene.cycles.use_denoising = False
size = option("size", "320x240")
scene.render.resolution_x, scene.render.resolution_y = (int(v) for v in size.split("x"))
scene.render.resolution_percentage = 100
scene.render.filepath = out_path
bpy.ops.render.render(write_still=True)
