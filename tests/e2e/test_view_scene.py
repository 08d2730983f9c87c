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
from test_view import Picture, batch, rgb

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

    def check_scene(self, document, content, list_name, picture):
        """The scene holds the list: one child node per line in file order
        under one root node, the numbers the file's own, and meshes and
        materials per type, as the picture colours them."""
        entries = raw_lines(content)
        count = len(entries)
        nodes = document["nodes"]
        self.assertEqual(document["asset"]["version"], "2.0")
        self.assertEqual((document["scene"], document["scenes"]), (0, [{"nodes": [count]}]))
        self.assertEqual(len(nodes), count + 1)
        root = nodes[count]
        self.assertEqual(root["name"], list_name)
        self.assertEqual(root.get("children"), list(range(count)) if count else None)
        if count == 0:
            self.assertEqual(set(document), {"asset", "scene", "scenes", "nodes"})
            return
        # The picture's names (its dot groups' titles) and colours, per type.
        shown = {}
        for name, colour, _, _ in picture.dot_groups("top"):
            shown.setdefault(name, colour)
        first_seen = list(dict.fromkeys(name for name, _ in entries))
        self.assertEqual(len(document["meshes"]), len(first_seen))
        self.assertEqual(len(document["materials"]), len(first_seen))
        boxes = [[min(decimal.Decimal(n[i].decode()) for _, n in entries),
                  max(decimal.Decimal(n[i].decode()) for _, n in entries)] for i in range(3)]
        for i, ((name, numbers), node) in enumerate(zip(entries, nodes)):
            extras = node["extras"]
            self.assertEqual(extras["line"], i + 1)
            self.assertEqual(extras["type"].encode("cp437"), name)
            self.assertIn(node["name"], shown)
            self.assertEqual(node["mesh"], first_seen.index(name))
            self.assertEqual(document["meshes"][node["mesh"]]["name"], node["name"])
            values = [decimal.Decimal(n.decode()) for n in numbers[:5]]
            self.assertEqual(node["translation"], values[:3])
            keys = ["x", "y", "z", "firstAngle", "secondAngle"]
            self.assertEqual([extras[k] for k in keys], values)
            q = [float(v) for v in node["rotation"]]
            self.assertAlmostEqual(sum(v * v for v in q), 1, delta=1e-6)
            expected = heading_pitch(float(values[3]), float(values[4]))
            for got, want in zip(pointed_x(q), expected):
                self.assertAlmostEqual(got, want, delta=2e-6)
        for k, name in enumerate(first_seen):
            node = nodes[[n for n, _ in entries].index(name)]
            self.assertEqual(document["meshes"][k]["primitives"][0]["material"], k)
            material = document["materials"][k]
            self.assertEqual(material["name"], node["name"])
            factors = material["pbrMetallicRoughness"]["baseColorFactor"]
            want = [linear(c) for c in rgb(shown[node["name"]])] + [1]
            for got, w in zip(factors, want):
                self.assertAlmostEqual(float(got), w, delta=1e-6)
        # The placeholder: about 1% of the longest extent long, along its +X.
        accessor = document["accessors"][0]
        length = float(accessor["max"][0]) - float(accessor["min"][0])
        longest = float(max(high - low for low, high in boxes))
        self.assertAlmostEqual(length, longest / 100 if longest else 1, delta=length * 1e-6)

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
                self.check_scene(document, content, list_name, picture)
                # The .glb holds the same JSON but for the data URI, and the
                # data itself as its BIN chunk.
                text, binary = read_glb(glb)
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
        # The file's own digits, in JSON's form.
        names = self.folder.read("names.gltf")
        self.assertIn(b'"name":"q\\"uote","mesh":0,"translation":[0.5,-0.5,1.234568E+07]', names)
        self.assertIn(b'"name":"back\\\\slash","mesh":1,"translation":[-1.234568E+07,0.0000001,0]',
                      names)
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
        # Blender's Python takes its home from the first python3 on the path:
        # the system's, beside Blender, whose packages hold numpy.
        blender = shutil.which("blender")
        path = os.path.dirname(os.path.realpath(blender)) + os.pathsep + os.environ["PATH"]
        result = subprocess.run([blender, "-b", "--factory-startup", "--python-exit-code", "1",
                                 "--python", os.path.join(HERE, "blender_scene.py"), "--", out] +
                                [self.folder.file(f) for f in files],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                env=dict(os.environ, PATH=path), timeout=600)
        self.assertEqual(result.returncode, 0, result.stdout[-3000:])
        with open(out) as f:
            imported = json.load(f)
        for file in files:
            with self.subTest(file):
                list_name = file.rsplit(".", 1)[0] + ".txt"
                entries = raw_lines(self.folder.read(list_name))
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
                    for got, want in zip(o["location"], (x, -z, y)):
                        self.assertAlmostEqual(got, want, delta=1e-6 * max(1, abs(want)))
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

    def test_manual_pages_worked_example(self):
        """The line and the node of the manual page's example, as written
        there, are what placegen-view makes of each other."""
        with open(os.path.join(HERE, "..", "..", "placegen-view.1"), encoding="utf-8") as f:
            page = f.read().replace("\\-", "-")
        blocks = re.findall(r"^\.EX\n(.*?)^\.EE\n", page, re.S | re.M)
        line = next(b for b in blocks if b.startswith("Derelict      Junk0_fin2, 10 "))
        node = next(b for b in blocks if b.startswith('{"name":"Junk0_fin2"'))
        self.folder.write(line.encode(), "example.txt")
        scene = self.view_ok("example.txt", "--format", "gltf", "-o", "-").stdout
        # The node is followed by the root node, after a comma.
        self.assertEqual(scene.split(b"\n")[1].decode().rstrip(","),
                         "".join(s.strip() for s in node.split("\n")))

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
