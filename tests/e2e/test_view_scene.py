"""placegen-view's glTF scenes (.gltf and .glb) of a table of lists: read
back with Python's JSON reader and checked against the list file, checked by
the Khronos glTF-Validator (node and the npm package gltf-validator), and
imported into Blender, whose objects are read back; and the command line,
the errors and the files, as for the SVG picture.

The validator is looked for in $PLACEGEN_NODE_MODULES, else in npm/node_modules
beside the binary (tools/test-all installs it there)."""

import base64
import decimal
import json
import math
import os
import re
import shutil
import struct
import subprocess

import harness
from harness import lines, run_piped
from test_view import Picture, batch, read_png, rgb

HERE = os.path.dirname(os.path.abspath(__file__))
CLOCK = harness.faketime_prefix("12:34:56.53")
LINE = b"Derelict      %s, %s ,%s ,%s ,%s ,%s ,0\r\n"
# Hand-made lines: names with JSON's special characters, control bytes and
# code page 437 bytes, and every number form of the file.
ODD_LINES = [
    (b'q"uote', b".5", b"-.5", b"1.234568E+07", b"30", b"60"),
    (b"back\\slash", b"-1.234568E+07", b".0000001", b"0", b"-180", b"180"),
    (b"ctl\x01\x1f\x7f", b"1", b"2", b"3", b"90", b"0"),
    (b"\x82t\xdb\xff", b"-4.6", b"103.4", b"-61.9", b"0", b"90"),
    (b"a, b", b"0", b"0", b"0", b"47.3", b"-120.8"),
    (b"", b"2", b"2", b"2", b"1E+07", b"-1E+07"),
    (b'q"uote', b"3", b"3", b"3", b"0", b"0"),
]
# The angles the manual page's examples give, and where they point +X.
POINTED = [((b"90", b"0"), (0, 0, 1)), ((b"0", b"90"), (0, 1, 0)),
           ((b"30", b"60"), (0.4330127, 0.8660254, 0.25))]


def blender_run(script, *arguments):
    """Blender in the background, running a script of this folder."""
    # Blender's Python takes its home from the first python3 on the path:
    # the system's, beside Blender, whose packages hold numpy.
    blender = shutil.which("blender")
    path = os.path.dirname(os.path.realpath(blender)) + os.pathsep + os.environ["PATH"]
    return subprocess.run([blender, "-b", "--factory-startup", "--python-exit-code", "1",
                           "--python", os.path.join(HERE, script), "--"] + list(arguments),
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          env=dict(os.environ, PATH=path), timeout=600)


def three_open(folder, scene, *flags):
    """What three.js's GLTFLoader, under node, made of a scene
    (three_scene.mjs)."""
    result = subprocess.run(["node", os.path.join(HERE, "three_scene.mjs"), scene] + list(flags),
                            cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            env=dict(os.environ, PLACEGEN_NODE_MODULES=node_modules()),
                            timeout=600)
    assert result.returncode == 0, result.stderr[-3000:]
    return json.loads(result.stdout)


def view_binary():
    return os.path.join(os.path.dirname(harness.BINARY), "placegen-view")


def node_modules():
    path = os.environ.get("PLACEGEN_NODE_MODULES") or os.path.join(
        os.path.dirname(harness.BINARY), "npm", "node_modules")
    assert os.path.isfile(os.path.join(path, "gltf-validator", "package.json")), (
        "the glTF validator is missing: npm install --prefix %s gltf-validator" % os.path.dirname(path))
    return path


def raw_lines(content):
    """(name bytes, the five number texts) of every line, the numbers'
    blanks taken off."""
    result = []
    for line in content.splitlines():
        assert line.startswith(harness.LINE_START), line
        name, *numbers = line[len(harness.LINE_START):].rsplit(b",", 6)
        result.append((name, [n.strip() for n in numbers[:5]]))
    return result


def linear(channel):
    c = channel / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def pointed_x(q):
    """Where the unit quaternion (x, y, z, w) takes +X."""
    x, y, z, w = q
    return (1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w))


def heading_pitch(first, second):
    h, p = math.radians(first), math.radians(second)
    return (math.cos(p) * math.cos(h), math.sin(p), math.cos(p) * math.sin(h))


def read_glb(data):
    """The JSON text and the binary data of a .glb file, its layout checked."""
    magic, version, length = struct.unpack("<4sII", data[:12])
    assert (magic, version, length) == (b"glTF", 2, len(data)), (magic, version, length)
    json_length, kind = struct.unpack("<I4s", data[12:20])
    assert kind == b"JSON" and json_length % 4 == 0
    text = data[20:20 + json_length]
    at = 20 + json_length
    binary = b""
    if at < len(data):
        bin_length, kind = struct.unpack("<I4s", data[at:at + 8])
        assert kind == b"BIN\0" and bin_length % 4 == 0 and at + 8 + bin_length == len(data)
        binary = data[at + 8:]
    return text, binary


def single(value):
    """The single nearest a double."""
    return struct.unpack("<f", struct.pack("<f", value))[0]


def accessor_values(document, binary, index):
    """An accessor's elements, each a tuple of its components."""
    accessor = document["accessors"][index]
    view = document["bufferViews"][accessor["bufferView"]]
    size = {"SCALAR": 1, "VEC3": 3, "VEC4": 4}[accessor["type"]]
    code = {5126: "f", 5125: "I"}[accessor["componentType"]]
    at = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
    count = accessor["count"]
    values = struct.unpack_from("<%d%s" % (count * size, code), binary, at)
    return [values[i * size:(i + 1) * size] for i in range(count)]


def field_centre(entries):
    """The exact midpoint of the box the lines span, on each axis."""
    return [(min(decimal.Decimal(n[i].decode()) for _, n in entries) +
             max(decimal.Decimal(n[i].decode()) for _, n in entries)) / 2 for i in range(3)]


def placed(numbers, centre):
    """Where a line's object stands relative to the field's centre: the
    double of its text less the double of the centre, as a single."""
    return tuple(single(float(numbers[i].decode()) - float(centre[i])) for i in range(3))


def placeholder_ok(test, length, entries):
    """The placeholder is a third of the mean spacing s, s^3 n = (X + s)
    (Y + s)(Z + s), within 1/2000 and 1/10 of the longest extent, or one
    unit for a field that is one point."""
    extents = [float(max(decimal.Decimal(n[i].decode()) for _, n in entries) -
                     min(decimal.Decimal(n[i].decode()) for _, n in entries)) for i in range(3)]
    longest = max(extents)
    if longest == 0 or len(entries) < 2:
        test.assertEqual(length, 1)
        return
    if longest / 2000 * 1.0001 < length < longest / 10 * 0.9999:
        s = 3 * length
        cells = (1 + extents[0] / s) * (1 + extents[1] / s) * (1 + extents[2] / s)
        test.assertAlmostEqual(cells / len(entries), 1, delta=1e-5)
    else:
        test.assertTrue(min(abs(length - longest / 2000), abs(length - longest / 10),
                            abs(length - 3.4028234663852886e38)) <= length * 1e-6, length)


class SceneTest(harness.PipeCase):
    def make_list(self, answers, name="derelout.txt"):
        result = run_piped(self.folder, lines(answers + [b"n"]), prefix=CLOCK)
        self.assertEqual(result.returncode, 0)
        content = self.folder.read()
        if name != "derelout.txt":
            self.folder.write(content, name)
        return content

    def view(self, *arguments):
        return subprocess.run([view_binary()] + list(arguments), cwd=self.folder.path,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)

    def view_ok(self, *arguments):
        result = self.view(*arguments)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        return result

    def lists(self):
        """The table of lists, each as its file name in the folder."""
        table = {
            "one.txt": self.make_list(batch(b"Hull", 1)),
            "random.txt": self.make_list(batch(b"RANDOM", 32767, (0, 0, 0), (1000, 1000, 1000))),
            "names.txt": b"".join(LINE % line for line in ODD_LINES),
            "radii0.txt": self.make_list(batch(b"RANDOM", 40, (5, -3, 2), (0, 0, 0))),
            "extremes.txt": LINE % (b"x", b"3.4E+38", b"-3.4E+38", b"3.4E+38", b"0", b"0") +
                            LINE % (b"y", b"-3.4E+38", b"3.4E+38", b"-3.4E+38", b"-90", b"45"),
            "far.txt": self.make_list(batch(b"RANDOM", 300, (1e7, -1e7, 1e7), (50, 50, 50))),
            "empty.txt": b"",
        }
        for name, content in table.items():
            self.folder.write(content, name)
        return table

    def check_scene(self, document, binary, content, list_name, picture):
        """The scene holds the list: under one root node at the field's
        centre, one child node per line in file order, or above 10,000
        lines one per type whose GPU instances are its lines; positions
        relative to the root, the file's own numbers in the extras, and
        meshes and materials per type, as the picture colours them."""
        entries = raw_lines(content)
        count = len(entries)
        nodes = document["nodes"]
        first_seen = list(dict.fromkeys(name for name, _ in entries))
        instanced = count > 10000
        children = len(first_seen) if instanced else count
        self.assertEqual(document["asset"]["version"], "2.0")
        self.assertEqual((document["scene"], document["scenes"]), (0, [{"nodes": [children]}]))
        self.assertEqual(len(nodes), children + 1)
        root = nodes[children]
        self.assertEqual(root["name"], list_name)
        self.assertEqual(root.get("children"), list(range(children)) if count else None)
        if count == 0:
            self.assertEqual(set(document), {"asset", "scene", "scenes", "nodes"})
            return
        centre = field_centre(entries)
        # The exact midpoint, as a JSON number.
        self.assertEqual(root["translation"], centre)
        self.assertEqual(document.get("extensionsUsed"),
                         ["EXT_mesh_gpu_instancing"] if instanced else None)
        # The picture's names (its dot groups' titles) and colours, per type.
        shown = {}
        for name, colour, _, _ in picture.dot_groups("top"):
            shown.setdefault(name, colour)
        self.assertEqual(len(document["meshes"]), len(first_seen))
        self.assertEqual(len(document["materials"]), len(first_seen))
        # Each line's object: (its type's node, where it stands, how it is
        # turned), in file order.
        objects = []
        if instanced:
            by_line = {}
            for k, node in enumerate(nodes[:children]):
                self.assertEqual(node["mesh"], k)
                self.assertEqual(node["extras"]["type"].encode("cp437"), first_seen[k])
                attributes = node["extensions"]["EXT_mesh_gpu_instancing"]["attributes"]
                values = {name: accessor_values(document, binary, index)
                          for name, index in attributes.items()}
                self.assertEqual(set(values), {"TRANSLATION", "ROTATION", "SCALE", "_LINE"})
                lines_of_type = [i + 1 for i, (name, _) in enumerate(entries) if name == first_seen[k]]
                self.assertEqual([line for (line,) in values["_LINE"]], lines_of_type)
                self.assertEqual(node["extras"]["instances"], len(lines_of_type))
                self.assertEqual(set(values["SCALE"]), {(1, 1, 1)})
                for line, t, q in zip(lines_of_type, values["TRANSLATION"], values["ROTATION"]):
                    by_line[line] = (node, t, q)
            objects = [by_line[i + 1] for i in range(count)]
        else:
            for i, ((name, numbers), node) in enumerate(zip(entries, nodes)):
                extras = node["extras"]
                self.assertEqual(extras["line"], i + 1)
                self.assertEqual(extras["type"].encode("cp437"), name)
                values = [decimal.Decimal(n.decode()) for n in numbers[:5]]
                keys = ["x", "y", "z", "firstAngle", "secondAngle"]
                self.assertEqual([extras[k] for k in keys], values)
                self.assertEqual(node["mesh"], first_seen.index(name))
                objects.append((node, tuple(single(float(v)) for v in node["translation"]),
                                [float(v) for v in node["rotation"]]))
        for (name, numbers), (node, translation, q) in zip(entries, objects):
            self.assertIn(node["name"], shown)
            self.assertEqual(document["meshes"][node["mesh"]]["name"], node["name"])
            self.assertEqual(translation, placed(numbers, centre), (name, numbers))
            self.assertAlmostEqual(sum(v * v for v in q), 1, delta=1e-6)
            expected = heading_pitch(float(numbers[3].decode()), float(numbers[4].decode()))
            for got, want in zip(pointed_x(q), expected):
                self.assertAlmostEqual(got, want, delta=2e-6)
        for k, name in enumerate(first_seen):
            node = objects[[n for n, _ in entries].index(name)][0]
            self.assertEqual(document["meshes"][k]["primitives"][0]["material"], k)
            material = document["materials"][k]
            self.assertEqual(material["name"], node["name"])
            factors = material["pbrMetallicRoughness"]["baseColorFactor"]
            want = [linear(c) for c in rgb(shown[node["name"]])] + [1]
            for got, w in zip(factors, want):
                self.assertAlmostEqual(float(got), w, delta=1e-6)
        # The placeholder, along its +X.
        accessor = document["accessors"][0]
        placeholder_ok(self, float(accessor["max"][0]) - float(accessor["min"][0]), entries)

    def scene_files(self, list_name):
        base = list_name[:-4]
        self.view_ok(list_name, "-o", base + ".gltf")
        self.view_ok(list_name, "-o", base + ".glb")
        self.view_ok(list_name, "-o", base + ".svg")
        gltf = self.folder.read(base + ".gltf")
        glb = self.folder.read(base + ".glb")
        picture = Picture(self.folder.read(base + ".svg"))
        return gltf, glb, picture

    def test_table_of_lists_read_back_and_validated(self):
        table = self.lists()
        files = []
        for list_name, content in table.items():
            with self.subTest(list_name):
                gltf, glb, picture = self.scene_files(list_name)
                document = json.loads(gltf, parse_float=decimal.Decimal)
                # The .glb holds the same JSON but for the data URI, and the
                # data itself as its BIN chunk.
                text, binary = read_glb(glb)
                self.check_scene(document, binary, content, list_name, picture)
                self.assertEqual(text.rstrip(b" "), re.sub(rb',"uri":"data:[^"]*"', b"", gltf))
                buffers = document.get("buffers", [])
                if buffers:
                    uri = buffers[0]["uri"]
                    self.assertTrue(uri.startswith("data:application/octet-stream;base64,"))
                    data = base64.b64decode(uri.split(",", 1)[1], validate=True)
                    self.assertEqual(len(data), buffers[0]["byteLength"])
                    self.assertEqual(binary.rstrip(b"\0"), data.rstrip(b"\0"))
                    self.assertEqual(len(binary), (len(data) + 3) // 4 * 4)
                else:
                    self.assertEqual(binary, b"")
                files += [list_name[:-4] + ".gltf", list_name[:-4] + ".glb"]
        # The file's own digits, in JSON's form, in the extras; the root at
        # the exact middle of the field.
        names = self.folder.read("names.gltf")
        self.assertIn(b'"type":"q\\"uote","x":0.5,"y":-0.5,"z":1.234568E+07,"firstAngle":30,', names)
        self.assertIn(b'"type":"back\\\\slash","x":-1.234568E+07,"y":0.0000001,"z":0,', names)
        self.assertIn(b'"name":"names.txt","translation":[-6172838.5,51.45,6172809.05],', names)
        self.assertIn(b'"type":"ctl\\u0001\\u001f\x7f"', names)
        self.assertIn('"name":"ctl☺▼⌂"'.encode(), names)
        self.assertIn('"name":"ét█\u00a0"'.encode(), names)
        self.validate(files)

    def validate(self, files):
        """Every file passes the glTF-Validator with no error and no warning;
        infos and hints are printed."""
        result = subprocess.run(["node", os.path.join(HERE, "gltf_validate.js")] + files,
                                cwd=self.folder.path, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                env=dict(os.environ, NODE_PATH=node_modules()), timeout=600)
        self.assertEqual(result.returncode, 0, result.stderr)
        reports = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual([r["file"] for r in reports], files)
        for report in reports:
            self.assertEqual((report["errors"], report["warnings"]), (0, 0), report)
            if report["infos"] or report["hints"]:
                print("validator on %s: %d infos, %d hints: %s" % (
                    report["file"], report["infos"], report["hints"],
                    sorted({m["code"] for m in report["messages"]})))

    def test_blender_imports_the_scenes(self):
        """One Blender start imports the .gltf and the .glb of three lists,
        and what it made is read back: the objects, their names, their
        locations (glTF's Y up is Blender's Z up: X, -Z, Y) and where their
        +X and their placeholder's tip point."""
        angles = b"".join(LINE % (b"p%d" % i, b"%d" % (10 * i), b"-%d.5" % i, b"%d" % (3 * i), *a)
                          for i, (a, _) in enumerate(POINTED)) + b"".join(LINE % line
                                                                          for line in ODD_LINES)
        self.folder.write(angles, "angles.txt")
        self.make_list(batch(b"RANDOM", 300), "random.txt")
        self.make_list(batch(b"RANDOM", 50, (1e7, -1e7, 1e7), (50, 50, 50)), "far.txt")
        files = []
        for name in ("angles", "random", "far"):
            for extension in (".gltf", ".glb"):
                self.view_ok(name + ".txt", "-o", name + extension)
                files.append(name + extension)
        out = self.folder.file("blender.json")
        result = blender_run("blender_scene.py", out, *[self.folder.file(f) for f in files])
        self.assertEqual(result.returncode, 0, result.stdout[-3000:])
        with open(out) as f:
            imported = json.load(f)
        for file in files:
            with self.subTest(file):
                list_name = file.rsplit(".", 1)[0] + ".txt"
                entries = raw_lines(self.folder.read(list_name))
                largest = max(abs(float(n)) for _, numbers in entries for n in numbers[:3])
                nodes = json.loads(self.folder.read(file.rsplit(".", 1)[0] + ".gltf"))["nodes"]
                objects = imported[self.folder.file(file)]
                self.assertEqual(len(objects), len(entries) + 1)
                roots = [o for o in objects if o["type"] == "EMPTY"]
                self.assertEqual([(o["name"], o["parent"]) for o in roots], [(list_name, None)])
                seen = set()
                for o in objects:
                    if o["type"] != "MESH":
                        continue
                    self.assertEqual(o["parent"], list_name)
                    line = o["props"]["line"]
                    seen.add(line)
                    name, numbers = entries[line - 1]
                    self.assertEqual(o["props"]["type"].encode("cp437"), name)
                    # Blender keeps names unique with a suffix .001, .002...,
                    # and names an object of no name after its mesh.
                    if nodes[line - 1]["name"]:
                        self.assertEqual(re.sub(r"\.\d{3}$", "", o["name"]), nodes[line - 1]["name"])
                    x, y, z, first, second = (float(n) for n in numbers[:5])
                    # Blender adds the root's place and the object's in
                    # singles: within a few units of the last place of the
                    # field's largest coordinate.
                    for got, want in zip(o["location"], (x, -z, y)):
                        self.assertAlmostEqual(got, want, delta=2e-7 * max(1, largest))
                    d = heading_pitch(first, second)
                    for got in (o["x"], o["tip"]):
                        for g, w in zip(got, (d[0], -d[2], d[1])):
                            self.assertAlmostEqual(g, w, delta=1e-5, msg=(o["name"], got))
                self.assertEqual(seen, set(range(1, len(entries) + 1)))
                if list_name == "angles.txt":
                    # The manual page's examples, in Blender's axes.
                    by_line = {o["props"]["line"]: o for o in objects if o["type"] == "MESH"}
                    for i, (_, (dx, dy, dz)) in enumerate(POINTED):
                        for g, w in zip(by_line[i + 1]["tip"], (dx, -dz, dy)):
                            self.assertAlmostEqual(g, w, delta=1e-6)

    def test_three_js_opens_every_object_where_the_file_puts_it(self):
        """three.js's GLTFLoader opens each scene, a node per line or GPU
        instances, and shows every object at its file position (the root's
        place and the object's added), pointed by its angles; in a far field
        each object's own translation stays within the field's extent."""
        self.make_list(batch(b"RANDOM", 300, ("-5E+07", "-3E+08", "1E+09"), (100, 100, 100)),
                       "far.txt")
        self.make_list(batch(b"RANDOM", 400, (0, 0, 0), (1000, 1000, 1000)), "near.txt")
        files = []
        for list_name in ("far.txt", "near.txt"):
            entries = raw_lines(self.folder.read(list_name))
            extent = max(float(max(decimal.Decimal(n[i].decode()) for _, n in entries) -
                               min(decimal.Decimal(n[i].decode()) for _, n in entries))
                         for i in range(3))
            largest = max(abs(float(n)) for _, numbers in entries for n in numbers[:3])
            for layout in ("--nodes", "--instances"):
                for extension in (".gltf", ".glb"):
                    with self.subTest(list_name=list_name, layout=layout, extension=extension):
                        scene = list_name[:-4] + layout[2:] + extension
                        self.view_ok(list_name, layout, "-o", scene)
                        files.append(scene)
                        opened = three_open(self.folder.path, scene, "--positions")
                        self.assertEqual(opened["objects"], len(entries))
                        # The placeholder as three.js draws it: a third of
                        # the mean spacing (placeholder_ok).
                        placeholder_ok(self, opened["placeholder"], entries)
                        self.assertEqual(opened["instanced"],
                                         len(entries) if layout == "--instances" else 0)
                        # In file order for nodes; by type, then file order,
                        # for instances.
                        shown = opened["positions"]
                        order = sorted(range(len(entries)), key=lambda i: (
                            [e[0] for e in entries].index(entries[i][0]), i))
                        if layout == "--nodes":
                            order = list(range(len(entries)))
                        for i, got in zip(order, shown):
                            name, numbers = entries[i]
                            # three.js keeps names unique with a suffix _1, _2...
                            self.assertIn(name.decode(), (got["name"],
                                                          re.sub(r"_\d+$", "", got["name"])))
                            want = [float(n) for n in numbers[:3]]
                            for g, w in zip(got["position"], want):
                                self.assertAlmostEqual(g, w, delta=1e-7 * largest + 1e-9)
                            d = heading_pitch(float(numbers[3]), float(numbers[4]))
                            for g, w in zip(got["x"], d):
                                self.assertAlmostEqual(g, w, delta=1e-5)
                        document = (json.loads(self.folder.read(scene)) if extension == ".gltf"
                                    else json.loads(read_glb(self.folder.read(scene))[0]))
                        for node in document["nodes"][:-1]:
                            for t in node.get("translation", []):
                                self.assertLessEqual(abs(t), extent)
        self.validate(files)

    def test_a_million_objects_as_instances(self):
        """1,015,777 lines (31 batches of 32,767) give a .glb of GPU
        instances under 64 MiB, written in under 300 MB of memory, which the
        validator passes and three.js opens with every object in under a
        second and 600 MB (bench/run measures the same)."""
        answers = []
        for i in range(31):
            answers += batch(b"RANDOM", 32767, (i * 500 - 7500, i % 5 * 100, -i * 300),
                             (2000, 300, 2000)) + [b"y" if i < 30 else b"n"]
        result = run_piped(self.folder, lines(answers), prefix=CLOCK, timeout=120)
        self.assertEqual(result.returncode, 0)
        process = subprocess.Popen([view_binary(), "-o", "million.glb"], cwd=self.folder.path,
                                   stderr=subprocess.PIPE)
        _, status, usage = os.wait4(process.pid, 0)
        self.assertEqual((os.waitstatus_to_exitcode(status), process.stderr.read()), (0, b""))
        process.stderr.close()
        with open(view_binary(), "rb") as f:
            binary = f.read()
        sanitized = b"AddressSanitizer" in binary or b"libasan.so" in binary
        # AddressSanitizer's shadow memory and red zones are not the program's.
        if not sanitized:
            self.assertLess(usage.ru_maxrss * 1024, 300e6)
        self.assertLess(os.path.getsize(self.folder.file("million.glb")), 64 << 20)
        opened = three_open(self.folder.path, "million.glb")
        self.assertEqual((opened["objects"], opened["instanced"]), (1015777, 1015777))
        self.assertLess(opened["seconds"], 1)
        self.assertLess(opened["rss"], 600e6)
        self.validate(["million.glb"])

    def test_blender_renders_a_far_field(self):
        """Blender imports the scene of a field at (-5E7, -3E8, 1E9) and,
        its root moved to the origin as a designer brings a far field to the
        middle of the view, renders its objects: its renderer works in
        singles, and the objects, placed relative to the root, keep their
        shapes there (with absolute places they collapsed, and the render
        was black)."""
        self.make_list(batch(b"RANDOM", 400, ("-5E+07", "-3E+08", "1E+09"), (100, 100, 100)),
                       "far.txt")
        self.view_ok("far.txt", "-o", "far.glb")
        result = blender_run("blender_render.py", self.folder.file("far.glb"),
                             self.folder.file("far.png"), "--to-origin")
        self.assertEqual(result.returncode, 0, result.stdout[-3000:])
        rows, bpp = read_png(self.folder.file("far.png"))
        lit = sum(1 for row in rows for x in range(0, len(row), bpp) if max(row[x:x + 3]) > 40)
        # A few thousand of the 76,800 pixels show the objects.
        self.assertGreater(lit, 1000)

    def test_manual_pages_worked_example(self):
        """The list, the node and the root node of the manual page's
        example, as written there, are what placegen-view makes of each
        other."""
        with open(os.path.join(HERE, "..", "..", "placegen-view.1"), encoding="utf-8") as f:
            page = f.read().replace("\\-", "-")
        blocks = re.findall(r"^\.EX\n(.*?)^\.EE\n", page, re.S | re.M)
        listed = next(b for b in blocks if b.startswith("Derelict      Junk0_fin2, 1.000001E+09 "))
        node = next(b for b in blocks if b.startswith('{"name":"Junk0_fin2"'))
        root = next(b for b in blocks if b.startswith('{"name":"example.txt"'))
        self.folder.write(listed.encode(), "example.txt")
        scene = self.view_ok("example.txt", "--format", "gltf", "-o", "-").stdout.split(b"\n")
        # Each node on a line of its own, after a comma but the last.
        self.assertEqual(scene[1].decode().rstrip(","), "".join(s.strip() for s in node.split("\n")))
        self.assertEqual(scene[3].decode(), root.strip())

    def test_format_by_name_or_extension_and_standard_output(self):
        self.make_list(batch(b"RANDOM", 30))
        self.view_ok("-o", "s.gltf")
        self.view_ok("-o", "S.GLB")
        self.view_ok("--format", "glb")
        self.view_ok("--format", "gltf", "-o", "s.dat")
        gltf, glb = self.folder.read("s.gltf"), self.folder.read("S.GLB")
        self.assertTrue(gltf.startswith(b'{"asset":{"version":"2.0"'))
        self.assertEqual(glb[:4], b"glTF")
        self.assertEqual(self.folder.read("derelout.glb"), glb)
        self.assertEqual(self.folder.read("s.dat"), gltf)
        for arguments, expected in [(["--format", "glb"], glb), (["--format", "gltf"], gltf)]:
            self.assertEqual(self.view_ok(*arguments, "-o", "-").stdout, expected)
        self.assertEqual(sorted(os.listdir(self.folder.path)),
                         ["S.GLB", "derelout.glb", "derelout.txt", "s.dat", "s.gltf"])
        # The root node is named after the list file, not its folders.
        os.mkdir(self.folder.file("runs"))
        self.folder.write(self.folder.read(), "runs/list.txt")
        scene = json.loads(self.view_ok("runs/list.txt", "--format", "gltf", "-o", "-").stdout)
        self.assertEqual(scene["nodes"][-1]["name"], "list.txt")
        with open("/dev/full", "wb") as full:
            result = subprocess.run([view_binary(), "--format", "glb", "-o", "-"], cwd=self.folder.path,
                                    stdout=full, stderr=subprocess.PIPE)
        self.assertEqual((result.returncode, result.stderr),
                         (1, b"placegen-view: cannot write standard output: No space left on device\n"))

    def test_errors_leave_no_file(self):
        good = b"Derelict      x, 1 , 2 , 3 , 4 , 5 ,0\r\n"
        self.folder.write(good + b"Derelict      x, 1 , 2 , 3 , 4 , 5\r\n")
        self.folder.write(b"an older scene", "s.glb")
        files = ["derelout.txt", "s.glb"]
        cases = [
            (["-o", "s.glb"], 1, b"placegen-view: derelout.txt:2: expected six comma-separated "
                                 b"fields after the type name (X, Y, Z, two angles, 0), found 5"),
            (["missing.txt", "-o", "s.gltf"], 1,
             b"placegen-view: cannot read missing.txt: No such file or directory"),
            (["-o", "nowhere/s.glb"], 1,
             b"placegen-view: cannot write nowhere/s.glb: No such file or directory"),
            (["--format", "glb", "-o", "derelout.txt"], 2,
             b"placegen-view: the scene derelout.txt would replace the list file derelout.txt"),
            (["--format", "obj"], 2, b"placegen-view: unknown format obj (svg, gltf, glb or html)"),
            (["--format"], 2, b"placegen-view: --format needs svg, gltf, glb or html"),
        ]
        for arguments, status, message in cases:
            with self.subTest(arguments):
                result = self.view(*arguments)
                self.assertEqual(result.returncode, status)
                self.assertEqual(result.stderr.split(b"\n")[0], message)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(sorted(os.listdir(self.folder.path)), files)
                self.assertEqual(self.folder.read("s.glb"), b"an older scene")
            if arguments == ["-o", "s.glb"]:
                self.folder.write(good)


if __name__ == "__main__":
    harness.main()
