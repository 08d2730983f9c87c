"""placegen-view on the lists placegen writes: the SVG read back with an XML
parser, the picture rendered by a real SVG renderer (rsvg-convert) and its
pixels read, and the errors, with their status and no file left behind."""

import collections
import json
import math
import os
import re
import shutil
import stat
import struct
import subprocess
import time
import xml.etree.ElementTree as ET
import zlib

import harness
from harness import lines, run_piped

SVG = "{http://www.w3.org/2000/svg}"
CLOCK = harness.faketime_prefix("12:34:56.53")
VIEWS = ("top", "front", "side")
# The axes of each view: across, then vertical, and whether the vertical one
# grows down the page.
VIEW_AXES = {"top": (0, 2, True), "front": (0, 1, False), "side": (2, 1, False)}
# Names as placegen writes them when typed: XML's special characters, a
# comma and blanks (quoted when typed, so that the comma stays).
ODD_NAMES = [(b"A<b>&'c'", "A<b>&'c'"), (b'"x, y z"', "x, y z"), (b'q"uo', 'q"uo')]
USAGE_START = (b"usage: placegen-view [FILE] [-o OUT] [--instances|--nodes] "
               b"[--format svg|gltf|glb|html]\n")
GOOD_LINE = b"Derelict      x, 1 , 2 , 3 , 4 , 5 ,0\r\n"


# The palette, and RANDOM's twenty names in their table's order.
PALETTE = ["#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd", "#8c564b", "#e377c2",
           "#17becf", "#bcbd22", "#0000ff", "#ff22ff", "#224411", "#4411aa", "#ffbb88",
           "#00ddaa", "#ff0077", "#886600", "#00dd00", "#770055", "#99bb77"]
TABLE_NAMES = [b"FragmentPanel0a", b"FragmentPanel0b", b"FragmentPanel0c", b"FragmentPanel1",
               b"FragmentPanel2", b"FragmentPanel3", b"FragmentStrut", b"Junk0_antenna",
               b"Junk0_fin1", b"Junk0_fin2", b"Junk0_panel", b"Junk0_sensors", b"Junk1_partA",
               b"Junk1_partB", b"Junk1_shell", b"Junk1_strut", b"Junk2_panelA", b"Junk2_panelB",
               b"Junk2_panelC", b"Junk2_panelD"]


def name_colour(name):
    """A name's colour in every picture: a table name's by its place in the
    table, a typed name's by the FNV-1a hash of its bytes."""
    if name in TABLE_NAMES:
        return PALETTE[TABLE_NAMES.index(name)]
    value = 2166136261
    for byte in name:
        value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return PALETTE[value % len(PALETTE)]


def view_binary():
    return os.path.join(os.path.dirname(harness.BINARY), "placegen-view")


def batch(name, count, centre=(100, 0, -50), radius=(20, 5, 20)):
    return [str(v).encode() for v in centre + radius] + [name, str(count).encode()]


def list_lines(content):
    """(name, five numbers) of every line, read the simple way: the five
    numbers are the six fields before the final ",0" counted from the end."""
    result = []
    for line in content.decode("latin-1").splitlines():
        head, *numbers, last = line.rsplit(",", 6)
        assert last == "0" and head.startswith("Derelict      "), line
        result.append((head[len("Derelict      "):], [float(n) for n in numbers]))
    return result


def read_png(path):
    """The RGB pixels of an 8-bit, non-interlaced RGB or RGBA PNG file, as
    rows of bytes, with its width and the bytes per pixel."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    bpp = 4 if colour == 6 else 3
    stride = width * bpp
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            corner = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + predictor) & 0xFF
        rows.append(bytes(line))
        previous = line
    return rows, bpp


def pixel(png, x, y):
    rows, bpp = png
    return tuple(rows[y][x * bpp:x * bpp + 3])


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


class Picture:
    """An SVG file as placegen-view draws it, read back."""

    def __init__(self, svg):
        self.root = ET.fromstring(svg)
        self.views = {g.get("id"): g for g in self.root.iter(SVG + "g") if g.get("class") == "view"}
        self.legend = {}
        for row in self.root.iter(SVG + "g"):
            if row.get("class") == "legend-row":
                texts = {t.get("class"): t.text for t in row.iter(SVG + "text")}
                colour = row.find(SVG + "rect").get("fill")
                self.legend[texts["legend-name"]] = (int(texts["legend-count"]), colour)

    def title(self):
        return next(t.text for t in self.root.iter(SVG + "text") if t.get("class") == "title")

    def frame(self, view, kind="frame"):
        """The frame's (or the data box's) left, top, right, bottom."""
        rect = next(r for r in self.views[view].iter(SVG + "rect") if r.get("class") == kind)
        x, y, w, h = (float(rect.get(k)) for k in ("x", "y", "width", "height"))
        return x, y, x + w, y + h

    def dot_groups(self, view):
        """(type name, colour, opacity, [(cx, cy, r)]) per type, in drawing
        order; the name is the group's title."""
        groups = []
        for g in self.views[view].iter(SVG + "g"):
            if g.get("class") == "dots":
                dots = [(float(c.get("cx")), float(c.get("cy")), float(c.get("r")))
                        for c in g.iter(SVG + "circle")]
                groups.append((g.find(SVG + "title").text or "", g.get("fill"),
                               float(g.get("fill-opacity")), dots))
        return groups

    def circles(self, view):
        return [dot for _, _, _, dots in self.dot_groups(view) for dot in dots]

    def across_labels(self, view):
        """(x, value) of the tick labels under the frame."""
        groups = [g for g in self.views[view].iter(SVG + "g") if g.get("class") == "tick-labels"]
        return [(float(t.get("x")), float(t.text)) for t in groups[0].iter(SVG + "text")]


class ViewTest(harness.PipeCase):
    def make_list(self, answers):
        result = run_piped(self.folder, lines(answers + [b"n"]), prefix=CLOCK)
        self.assertEqual(result.returncode, 0)
        return self.folder.read()

    def view(self, *arguments):
        return subprocess.run([view_binary()] + list(arguments), cwd=self.folder.path,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)

    def view_ok(self, *arguments):
        result = self.view(*arguments)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        return result

    def assert_dots_follow_the_list(self, picture, entries):
        """Every view: one circle per line inside its frame, each type's dots
        (in file order) where its coordinates put them, one scale for all
        axes, and the labels under the frame where their values belong."""
        by_name = collections.defaultdict(list)
        for name, numbers in entries:
            by_name[name].append(numbers)
        scales = []
        for view in VIEWS:
            across, vertical, down = VIEW_AXES[view]
            left, top, right, bottom = picture.frame(view)
            circles = picture.circles(view)
            self.assertEqual(len(circles), len(entries), view)
            for cx, cy, _ in circles:
                self.assertTrue(left <= cx <= right and top <= cy <= bottom, (view, cx, cy))
            pairs = []
            for name, colour, _, dots in picture.dot_groups(view):
                self.assertEqual(colour, picture.legend[name][1])
                numbers = by_name[name]
                self.assertEqual(len(dots), len(numbers))
                pairs += [(n[across], n[vertical], cx, cy) for n, (cx, cy, _) in zip(numbers, dots)]
            low = min(pairs)
            high = max(pairs, key=lambda p: p[0])
            scale = (high[2] - low[2]) / (high[0] - low[0])
            lowest = min(pairs, key=lambda p: p[1])
            # Pixels are written to a tenth: off by 0.05 at the point, at the
            # anchor and at the far end that sets the scale.
            for a, v, cx, cy in pairs:
                self.assertAlmostEqual(cx, low[2] + (a - low[0]) * scale, delta=0.21)
                expected_cy = lowest[3] + (v - lowest[1]) * scale * (1 if down else -1)
                self.assertAlmostEqual(cy, expected_cy, delta=0.21)
            labels = picture.across_labels(view)
            self.assertGreaterEqual(len(labels), 2, view)
            for x, value in labels:
                self.assertAlmostEqual(x, low[2] + (value - low[0]) * scale, delta=0.21)
            scales.append(scale)
        self.assertLess(max(scales) / min(scales), 1.002)

    def test_picture_of_a_seeded_run(self):
        entries = list_lines(self.make_list(batch(b"RANDOM", 400, radius=(20, 10, 20))))
        self.assertEqual(len(entries), 400)
        self.view_ok()
        self.assertEqual(sorted(os.listdir(self.folder.path)), ["derelout.svg", "derelout.txt"])
        picture = Picture(self.folder.read("derelout.svg"))
        counts = collections.Counter(name for name, _ in entries)
        self.assertEqual({name: count for name, (count, _) in picture.legend.items()}, counts)
        self.assertEqual(len(set(colour for _, colour in picture.legend.values())), 20)
        self.assertEqual(picture.title(), "derelout.txt: 400 derelicts in X 80 to 119.8, "
                                          "Y -10 to 9.9, Z -69.9 to -30.1")
        self.assert_dots_follow_the_list(picture, entries)
        self.assert_rendered_colours(picture)

    def test_each_name_keeps_its_colour_in_every_picture(self):
        """Every name has the colour its bytes give it, whatever else the
        list holds: a second list of the typed names alone, in another
        order, colours them alike; the legend's note says the rule."""
        answers = batch(b"RANDOM", 300)
        for i, (typed, _) in enumerate(ODD_NAMES):
            answers += [b"y"] + batch(typed, 3 + i, centre=(90 + 10 * i, 0, -60), radius=(3, 1, 3))
        entries = list_lines(self.make_list(answers))
        self.assertEqual(len(entries), 312)
        self.view_ok()
        picture = Picture(self.folder.read("derelout.svg"))
        counts = collections.Counter(name for name, _ in entries)
        self.assertEqual({name: count for name, (count, _) in picture.legend.items()}, counts)
        self.assertEqual(len(counts), 23)
        self.assertTrue({name for _, name in ODD_NAMES} <= set(counts))
        for name in counts:
            self.assertEqual(picture.legend[name][1], name_colour(name.encode("latin-1")), name)
        self.assert_dots_follow_the_list(picture, entries)
        notes = " ".join(t.text or "" for t in picture.root.iter(SVG + "text")
                         if t.get("class") == "note")
        self.assertIn("Each name keeps its colour in every picture", notes)
        # The typed names alone, the last first.
        typed = [name for name in counts if name.encode("latin-1") not in TABLE_NAMES]
        self.assertEqual(len(typed), 3)
        self.folder.write(b"".join(b"Derelict      %s, %d , 0 , 0 , 0 , 0 ,0\r\n" % (
            name.encode("latin-1"), i) for i, name in enumerate(reversed(typed))), "typed.txt")
        self.view_ok("typed.txt", "-o", "typed.svg")
        alone = Picture(self.folder.read("typed.svg"))
        for name in typed:
            self.assertEqual(alone.legend[name][1], picture.legend[name][1], name)

    def assert_rendered_colours(self, picture):
        """Renders the picture to PNG with rsvg-convert and finds at the
        centre of lone dots of the top view their type's colour, blended with
        the white ground at the dots' opacity. The PNG is kept in the build
        folder as the example picture."""
        png_path = self.folder.file("derelout.png")
        subprocess.run(["rsvg-convert", "-f", "png", "-o", png_path, self.folder.file("derelout.svg")],
                       check=True)
        shutil.copy(png_path, os.path.join(os.path.dirname(harness.BINARY), "view-example.png"))
        png = read_png(png_path)
        everything = picture.circles("top")
        left, top, right, bottom = picture.frame("top", "box")
        checked = 0
        for _, colour, opacity, dots in picture.dot_groups("top"):
            for cx, cy, r in dots:
                # Apart from every other dot and its heading tick (7 pixels
                # beyond its rim), and off the dashed lines of the box.
                reach = r + 7 + 2
                if sum(1 for ox, oy, _ in everything if (ox - cx) ** 2 + (oy - cy) ** 2 < reach ** 2) > 1:
                    continue
                if min(abs(cx - left), abs(cx - right), abs(cy - top), abs(cy - bottom)) < 2:
                    continue
                expected = tuple(round(opacity * c + (1 - opacity) * 255) for c in rgb(colour))
                got = pixel(png, int(cx), int(cy))
                self.assertTrue(all(abs(g - e) <= 3 for g, e in zip(got, expected)),
                                (colour, cx, cy, got, expected))
                checked += 1
                break
        self.assertGreaterEqual(checked, 5)

    def test_largest_batch_is_quick_and_small_dots(self):
        self.make_list(batch(b"RANDOM", 32767))
        started = time.monotonic()
        self.view_ok("-o", "big.svg")
        elapsed = time.monotonic() - started
        self.assertLess(elapsed, 2.0)
        picture = Picture(self.folder.read("big.svg"))
        self.assertEqual(sum(count for count, _ in picture.legend.values()), 32767)
        for view in VIEWS:
            self.assertEqual(len(picture.circles(view)), 32767)
        self.assertFalse([p for p in picture.root.iter(SVG + "path") if p.get("class") == "headings"])
        _, _, opacity, dots = picture.dot_groups("top")[0]
        self.assertLess(dots[0][2], 1.5)
        self.assertLess(opacity, 0.5)

    def test_line_ends_number_forms_and_names(self):
        content = (b"Derelict      a, b, 1.234568E+07 ,-.5 , .0000001 , 0 , 0 ,0\r\n"
                   b"Derelict      a, b,-1.234568E+07 , 2.5 ,-4.6 , 180 ,-180 ,0\n"
                   b"Derelict       spaced  , 0 , 0 , 0 , 0 , 0 ,0\r"
                   b"Derelict      \x82t\x01, 0 , 0 , 0 , 0 , 0 ,0")
        self.folder.write(content, "odd.txt")
        self.view_ok("odd.txt", "-o", "odd.svg")
        picture = Picture(self.folder.read("odd.svg"))
        legend = {name: count for name, (count, _) in picture.legend.items()}
        self.assertEqual(legend, {"a, b": 2, " spaced  ": 1, "ét☺": 1})
        self.assertEqual(picture.title(), "odd.txt: 4 derelicts in X -1.234568E+07 to 1.234568E+07, "
                                          "Y -.5 to 2.5, Z -4.6 to .0000001")
        for view in VIEWS:
            self.assertEqual(len(picture.circles(view)), 4)

    def test_standard_output_and_help(self):
        self.folder.write(b"Derelict      x, 1 , 2 , 3 , 4 , 5 ,0\r\n")
        result = self.view_ok("-o", "-")
        self.assertEqual(len(Picture(result.stdout).circles("top")), 1)
        self.assertEqual(sorted(os.listdir(self.folder.path)), ["derelout.txt"])
        with open("/dev/full", "wb") as full:
            result = subprocess.run([view_binary(), "-o", "-"], cwd=self.folder.path, stdout=full,
                                    stderr=subprocess.PIPE)
        self.assertEqual((result.returncode, result.stderr),
                         (1, b"placegen-view: cannot write standard output: No space left on device\n"))
        result = self.view_ok("--help")
        self.assertTrue(result.stdout.startswith(USAGE_START))

    def test_links_and_pipes_stay_in_place(self):
        """Through a symbolic link (to a file still to be made) the file it
        names gets the picture; a named pipe gets it as it comes. Neither is
        replaced by a plain file."""
        self.folder.write(b"Derelict      x, 1 , 2 , 3 , 4 , 5 ,0\r\n")
        os.mkdir(self.folder.file("real"))
        os.symlink("real/picture.svg", self.folder.file("link.svg"))
        self.view_ok("-o", "link.svg")
        self.assertTrue(os.path.islink(self.folder.file("link.svg")))
        self.assertEqual(len(Picture(self.folder.read("real/picture.svg")).circles("top")), 1)
        self.assertEqual(os.listdir(self.folder.file("real")), ["picture.svg"])
        pipe = self.folder.file("pipe.svg")
        os.mkfifo(pipe)
        reader = subprocess.Popen(["cat", pipe], stdout=subprocess.PIPE)
        self.view_ok("-o", "pipe.svg")
        self.assertEqual(len(Picture(reader.communicate(timeout=10)[0]).circles("top")), 1)
        self.assertTrue(stat.S_ISFIFO(os.lstat(pipe).st_mode))

    def test_empty_list_says_no_derelicts(self):
        self.folder.write(b"")
        self.view_ok()
        picture = Picture(self.folder.read("derelout.svg"))
        self.assertEqual(picture.title(), "derelout.txt: no derelicts")
        self.assertEqual(list(picture.root.iter(SVG + "circle")), [])

    def assert_fails(self, arguments, status, message, files):
        """A run that fails with this status and first line of standard
        error, leaving exactly these files (and their content) behind."""
        before = {name: self.folder.read(name) for name in os.listdir(self.folder.path)
                  if os.path.isfile(self.folder.file(name))}
        result = self.view(*arguments)
        self.assertEqual(result.returncode, status)
        self.assertEqual(result.stderr.split(b"\n")[0], message)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(sorted(os.listdir(self.folder.path)), sorted(files))
        for name in files:
            if name in before:
                self.assertEqual(self.folder.read(name), before[name], name)
        return result

    def test_errors(self):
        good = b"Derelict      x, 1 , 2 , 3 , 4 , 5 ,0\r\n"
        self.folder.write(good * 2 + b"Derelict      x, 1 , 2.5x , 3 , 4 , 5 ,0\r\n" + good)
        self.folder.write(b"an older picture", "derelout.svg")
        files = ["derelout.txt", "derelout.svg"]
        self.assert_fails([], 1, b"placegen-view: derelout.txt:3: expected a number for Y, "
                                 b"found \" 2.5x \"", files)
        self.assert_fails(["missing.txt"], 1, b"placegen-view: cannot read missing.txt: "
                                              b"No such file or directory", files)
        self.assert_fails(["-o", "derelout.txt"], 2, b"placegen-view: the picture derelout.txt "
                          b"would replace the list file derelout.txt", files)
        self.folder.write(good)
        self.assert_fails(["-o", "nowhere/x.svg"], 1, b"placegen-view: cannot write nowhere/x.svg: "
                                                      b"No such file or directory", files)
        # A folder where the picture should go: written beside, not renamed.
        os.mkdir(self.folder.file("taken.svg"))
        self.assert_fails(["-o", "taken.svg"], 1, b"placegen-view: cannot write taken.svg: "
                                                  b"Is a directory", files + ["taken.svg"])
        os.rmdir(self.folder.file("taken.svg"))
        usage = self.view_ok("--help").stdout
        self.assertTrue(usage.startswith(USAGE_START))
        for arguments, message in [(["-x"], b"unknown option -x"),
                                   (["-o"], b"-o needs the output's file name"),
                                   (["a.txt", "b.txt"], b"only one list file can be drawn, not also b.txt")]:
            result = self.assert_fails(arguments, 2, b"placegen-view: " + message, files)
            self.assertEqual(result.stderr.split(b"\n", 1)[1], usage)

    def test_strokes_show_the_direction_in_each_view(self):
        """d = (cos p cos h, sin p, cos p sin h): at 90, 0 along +Z, at 0, 90
        along +Y, at 30, 60 toward all three; each view draws d's part in
        its axes, 7 pixels for a whole one, Z down the top view, Y up."""
        self.folder.write(b"Derelict      a, 0 , 0 , 0 , 90 , 0 ,0\r\n"
                          b"Derelict      b, 10 , 10 , 10 , 0 , 90 ,0\r\n"
                          b"Derelict      c, 20 , 20 , 20 , 30 , 60 ,0\r\n")
        self.view_ok()
        picture = Picture(self.folder.read("derelout.svg"))
        c30, s30, c60, s60 = (math.cos(math.radians(a)) if f == "c" else math.sin(math.radians(a))
                              for f, a in (("c", 30), ("s", 30), ("c", 60), ("s", 60)))
        expected = {"top": {"a": (0, 7), "b": None, "c": (7 * c60 * c30, 7 * c60 * s30)},
                    "front": {"a": None, "b": (0, -7), "c": (7 * c60 * c30, -7 * s60)},
                    "side": {"a": (7, 0), "b": (0, -7), "c": (7 * c60 * s30, -7 * s60)}}
        for view, strokes in expected.items():
            paths = [p.get("d") for p in picture.views[view].iter(SVG + "path")
                     if p.get("class") == "headings"]
            # One path per type, in the order a, b, c (equal counts).
            self.assertEqual(len(paths), 3)
            for name, path in zip("abc", paths):
                moves = re.findall(r"l(-?[0-9.]+) (-?[0-9.]+)", path)
                if strokes[name] is None:
                    self.assertEqual(moves, [], (view, name))
                    continue
                self.assertEqual(len(moves), 1, (view, name))
                dx, dy = (float(v) for v in moves[0])
                self.assertAlmostEqual(dx, strokes[name][0], delta=0.06, msg=(view, name))
                self.assertAlmostEqual(dy, strokes[name][1], delta=0.06, msg=(view, name))
        notes = " ".join(t.text for t in picture.root.iter(SVG + "text") if t.get("class") == "note")
        self.assertIn("the first angle turns +X toward +Z about the Y axis (a heading), the second "
                      "then tilts it toward +Y (a pitch)", notes)

    def test_version(self):
        self.assertEqual(self.view_ok("--version").stdout, b"placegen-view 1.0\n")

    def test_more_refusals(self):
        self.folder.write(GOOD_LINE)
        files = ["derelout.txt"]
        self.assert_fails(["-o", ""], 2, b"placegen-view: -o needs the output's file name, "
                                         b"not an empty one", files)
        self.assert_fails([""], 2, b"placegen-view: the list file's name is empty", files)
        # A file name is shown as safely as a line's content.
        self.assert_fails(["a\x1b[2Jb.txt"], 1, b"placegen-view: cannot read a\\x1B[2Jb.txt: "
                                                b"No such file or directory", files)
        # A symbolic link that loops is refused, and stays a link.
        os.symlink("loop-b.svg", self.folder.file("loop-a.svg"))
        os.symlink("loop-a.svg", self.folder.file("loop-b.svg"))
        self.assert_fails(["-o", "loop-a.svg"], 1, b"placegen-view: cannot write loop-a.svg: "
                                                   b"Too many levels of symbolic links",
                          files + ["loop-a.svg", "loop-b.svg"])
        self.assertTrue(os.path.islink(self.folder.file("loop-a.svg")))
        # An endless input is refused by its first line, without waiting.
        self.assert_fails(["/dev/zero"], 1, b"placegen-view: /dev/zero:1: expected the line to "
                          b"begin with \"Derelict\" and six blanks, found \"" + b"\\x00" * 40 +
                          b"...\"", files + ["loop-a.svg", "loop-b.svg"])

    def test_picture_replaced_keeps_its_mode(self):
        self.folder.write(GOOD_LINE)
        self.folder.write(b"older", "derelout.svg")
        os.chmod(self.folder.file("derelout.svg"), 0o600)
        self.view_ok()
        self.assertEqual(stat.S_IMODE(os.stat(self.folder.file("derelout.svg")).st_mode), 0o600)
        self.assertEqual(len(Picture(self.folder.read("derelout.svg")).circles("top")), 1)

    def test_a_list_beyond_the_memory_is_a_clean_failure(self):
        """Under a limit of 200 MB of address space, a list of 6 million
        lines (40 bytes each to hold) cannot be held: one line, status 1."""
        if b"AddressSanitizer" in open(view_binary(), "rb").read() or \
                b"libasan.so" in open(view_binary(), "rb").read():
            self.skipTest("AddressSanitizer build: its shadow memory needs more address space")
        import resource
        with open(self.folder.file(), "wb") as f:
            f.write(GOOD_LINE * 6000000)
        limit = 200 << 20
        result = subprocess.run([view_binary()], cwd=self.folder.path, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=120,
                                preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit)))
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertRegex(result.stderr, rb"^placegen-view: cannot read derelout.txt: not enough memory "
                                        rb"for its \d+ lines and more\n$")
        self.assertEqual(sorted(os.listdir(self.folder.path)), ["derelout.txt"])

    def test_signals_remove_the_temporary_file(self):
        """While the picture's temporary file exists (from before the list is
        read), every signal whose default ends the process removes it and
        ends the run by that signal. The list comes through a named pipe, so
        the run waits."""
        import resource
        import signal
        ending = [signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT, signal.SIGUSR1,
                  signal.SIGUSR2, signal.SIGALRM, signal.SIGVTALRM, signal.SIGPROF, signal.SIGXCPU,
                  signal.SIGIO, signal.SIGPWR, signal.SIGPIPE, signal.SIGTRAP, signal.SIGSYS,
                  signal.SIGSEGV, signal.SIGBUS, signal.SIGABRT, signal.SIGFPE, signal.SIGILL]
        # No core files beside the list.
        no_core = lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        for number in ending:
            with self.subTest(signal.Signals(number).name):
                pipe = self.folder.file("list.fifo")
                os.mkfifo(pipe)
                process = subprocess.Popen([view_binary(), "list.fifo", "-o", "pic.svg"],
                                           cwd=self.folder.path, stderr=subprocess.PIPE,
                                           preexec_fn=no_core)
                with open(pipe, "wb") as writer:
                    writer.write(GOOD_LINE * 1000)
                    writer.flush()
                    deadline = time.monotonic() + 30
                    while not any(n.endswith(".tmp") for n in os.listdir(self.folder.path)):
                        self.assertLess(time.monotonic(), deadline)
                        time.sleep(0.01)
                    process.send_signal(number)
                    self.assertEqual(process.wait(timeout=30), -number)
                process.stderr.close()
                self.assertEqual(sorted(os.listdir(self.folder.path)), ["list.fifo"])
                os.remove(pipe)

    def test_a_long_line_is_judged_the_same_wherever_it_falls(self):
        """A list line of 100,038 bytes (a name of 100,000) is refused, with
        its number, whether it is the first line or lies across the boundary
        of the 1 MiB blocks the list is read in; one of 65,536 bytes is read."""
        def line(length):
            return (b"Derelict      " + b"n" * (length - 37) + b", 1 , 2 , 3 , 4 , 5 ,0\r\n")
        # The good lines before a long line that begins 70,000 bytes before
        # the boundary.
        across = ((1 << 20) - 70000) // len(GOOD_LINE)
        for length, name in ((100038, "refused"), (65536, "read")):
            for before in (0, across):
                with self.subTest(length=length, before=before):
                    self.folder.write(GOOD_LINE * before + line(length) + GOOD_LINE)
                    result = subprocess.run([view_binary(), "-o", "-", "--format", "gltf",
                                             "--nodes"],
                                            cwd=self.folder.path, stdout=subprocess.PIPE,
                                            stderr=subprocess.PIPE, timeout=60)
                    if name == "read":
                        self.assertEqual((result.returncode, result.stderr), (0, b""))
                        self.assertEqual(len(json.loads(result.stdout)["nodes"]), before + 3)
                    else:
                        self.assertEqual((result.returncode, result.stderr, result.stdout), (
                            1, b"placegen-view: derelout.txt:%d: expected a line end within "
                               b"65536 bytes\n" % (before + 1), b""))

    def test_standard_output_into_the_list_is_refused(self):
        """-o - with standard output sent into the list itself (appended to,
        through a hard link or a symbolic link) is refused as -o naming the
        list is: status 2, the list as it was; another file takes it."""
        self.folder.write(GOOD_LINE * 3)
        os.link(self.folder.file(), self.folder.file("hard.txt"))
        os.symlink("derelout.txt", self.folder.file("soft.txt"))
        for target, arguments, noun in (("derelout.txt", [], b"picture"),
                                        ("hard.txt", ["--format", "glb"], b"scene"),
                                        ("soft.txt", ["--format", "gltf"], b"scene")):
            with self.subTest(target):
                with open(self.folder.file(target), "ab") as standard_output:
                    result = subprocess.run([view_binary(), "-o", "-"] + arguments,
                                            cwd=self.folder.path, stdout=standard_output,
                                            stderr=subprocess.PIPE, timeout=60)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stderr.split(b"\n")[0],
                                 b"placegen-view: the %s on standard output would go into the "
                                 b"list file derelout.txt" % noun)
                self.assertEqual(self.folder.read(), GOOD_LINE * 3)
        with open(self.folder.file("other.svg"), "wb") as standard_output:
            result = subprocess.run([view_binary(), "-o", "-"], cwd=self.folder.path,
                                    stdout=standard_output, timeout=60)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(len(Picture(self.folder.read("other.svg")).circles("top")), 3)

    def test_a_file_beyond_the_size_limit_is_a_failure_to_write(self):
        """Under a file-size limit of 64 KiB, a picture or scene larger than
        that is not written: one line that says so, status 1, no temporary
        file, where the run would otherwise end by SIGXFSZ."""
        import resource
        self.folder.write(GOOD_LINE * 3000)
        limit = 64 << 10
        small = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
        for out in ("pic.svg", "scene.gltf", "scene.glb", "-"):
            with self.subTest(out):
                with open(self.folder.file("out.txt"), "wb") as standard_output:
                    result = subprocess.run([view_binary(), "-o", out], cwd=self.folder.path,
                                            stdout=standard_output, stderr=subprocess.PIPE,
                                            timeout=60, preexec_fn=small)
                shown = "standard output" if out == "-" else out
                self.assertEqual((result.returncode, result.stderr),
                                 (1, b"placegen-view: cannot write %s: File too large\n" %
                                  shown.encode()))
                self.assertEqual(sorted(os.listdir(self.folder.path)), ["derelout.txt", "out.txt"])
                os.remove(self.folder.file("out.txt"))

    def test_memory_refused_after_any_request_is_a_clean_failure(self):
        """Memory refused after the N-th request (the shim memory_limit),
        for every N from the first to the last one a whole run makes: the
        run writes its whole file, status 0, or says in one line that memory
        ran out, status 1, and leaves the older output as it was and no
        temporary file."""
        with open(view_binary(), "rb") as f:
            binary = f.read()
        # Linked in (clang) or needed as a shared library (gcc).
        if b"AddressSanitizer" in binary or b"libasan.so" in binary:
            self.skipTest("AddressSanitizer build: a preloaded allocator cannot replace its own")
        limiter = harness.build_shim("memory_limit", self.folder.path)
        self.folder.write(b"".join(b"Derelict      t%d, %d , 2 , %d , 4 , 5 ,0\r\n" % (i % 7, i, -i)
                                   for i in range(40)))
        refused = re.compile(rb"placegen-view: (cannot read derelout.txt: not enough memory for its "
                             rb"\d+ lines and more|cannot draw derelout.txt: not enough memory|"
                             rb"cannot make the scene of derelout.txt: not enough memory|"
                             rb"not enough memory|cannot (read derelout.txt|write [a-z. ]+): "
                             rb"Cannot allocate memory)\n")
        for out in ("pic.svg", "scene.gltf", "scene.glb", "-"):
            with self.subTest(out):
                def run(**settings):
                    env = dict(os.environ, LD_PRELOAD=limiter, **settings)
                    return subprocess.run([view_binary(), "-o", out], cwd=self.folder.path,
                                          stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                          env=env, timeout=60)
                count_file = os.path.join(self.folder.path, "count")
                whole = run(PLACEGEN_SHIM_COUNT=count_file)
                self.assertEqual((whole.returncode, whole.stderr), (0, b""))
                written = whole.stdout if out == "-" else self.folder.read(out)
                allocations = int(self.folder.read("count"))
                os.remove(count_file)
                older = b"older\n"
                statuses = set()
                # A few beyond the count, which the shim writes before the
                # last requests of the exit.
                for limit in range(1, allocations + 5):
                    if out != "-":
                        self.folder.write(older, out)
                    result = run(PLACEGEN_SHIM_ALLOCATIONS=str(limit))
                    statuses.add(result.returncode)
                    if result.returncode == 0:
                        self.assertEqual(result.stderr, b"", limit)
                        self.assertEqual(result.stdout if out == "-" else self.folder.read(out),
                                         written, limit)
                    else:
                        self.assertEqual(result.returncode, 1, (limit, result.stderr))
                        self.assertRegex(result.stderr, refused, limit)
                        self.assertEqual(result.stdout if out == "-" else self.folder.read(out),
                                         b"" if out == "-" else older, limit)
                    self.assertEqual(sorted(n for n in os.listdir(self.folder.path)
                                            if not n.endswith(".so")),
                                     sorted(["derelout.txt"] + ([out] if out != "-" else [])),
                                     limit)
                self.assertEqual(statuses, {0, 1})
                if out != "-":
                    os.remove(self.folder.file(out))


if __name__ == "__main__":
    harness.main()
