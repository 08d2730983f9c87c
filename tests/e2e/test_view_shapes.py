"""placegen-view's picture of lists of every shape a designer makes (rods,
flat fields, one point, far fields, huge radii, many named batches, odd
names, a million lines), read back from the SVG: no text runs into another
or off the canvas (measured with the advance table the program uses), every
axis has two labelled ticks at least, every derelict lies within half a
pixel of where its axis's ticks put it, the names typed are coloured before
RANDOM's; and the picture as rsvg-convert and headless Chromium draw it
shows the derelicts in their type's colour."""

import base64
import collections
import functools
import math
import os
import re
import shutil
import subprocess
import tempfile
import time
import xml.etree.ElementTree as ET
import zlib

import harness
from test_view import SVG, name_colour, read_png, rgb, view_binary

XLINK = "{http://www.w3.org/1999/xlink}"
ADVANCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "view",
                        "picture", "text_advances.cpp")
RANDOM_NAMES = {"FragmentPanel0a", "FragmentPanel0b", "FragmentPanel0c", "FragmentPanel1",
                "FragmentPanel2", "FragmentPanel3", "FragmentStrut", "Junk0_antenna", "Junk0_fin1",
                "Junk0_fin2", "Junk0_panel", "Junk0_sensors", "Junk1_partA", "Junk1_partB",
                "Junk1_shell", "Junk1_strut", "Junk2_panelA", "Junk2_panelB", "Junk2_panelC",
                "Junk2_panelD"}
GREY = "#8f8f8f"
# The axes of each view: across, then vertical (indices into X, Y, Z).
VIEW_AXES = {"top": (0, 2), "front": (0, 1), "side": (2, 1)}
MINUS = "\u2212"


def batch(centre, radius, name, count):
    return [str(v).encode() for v in centre + radius] + [name, str(count).encode()]


# Each shape: its batches (centre, radius, type name, count).
SHAPES = {
    "rod_along_z": [((0, 0, 0), (0, 0, 100), b"RANDOM", 300)],
    "one_radius_0": [((0, 0, 0), (100, 0, 100), b"RANDOM", 300)],
    "thin_thick_field": [((0, 0, 0), (1000, 200, 1000), b"RANDOM", 500)],
    "far_field": [(("-5E+07", "-3E+08", "1E+09"), (100, 100, 100), b"RANDOM", 300)],
    "huge_radii": [((0, 0, 0), ("1E+30", "1E+30", "1E+30"), b"RANDOM", 300)],
    "one_point": [((5, -5, 5), (0, 0, 0), b"RANDOM", 1)],
    "named_and_random": [((0, 0, 0), (300, 50, 300), b"RANDOM", 2000)] +
                        [((50 * i, 0, 0), (10, 10, 10), b"hull part %d" % i, 30) for i in range(1, 12)],
    "thirty_named": [((20 * i, i, 0), (5, 5, 5), b"name%d" % i, 10) for i in range(1, 31)],
    "odd_names": [((0, 0, 0), (50, 50, 50), b"", 20), ((10, 0, 0), (50, 50, 50), b'"   "', 20),
                  ((0, 10, 0), (50, 50, 50), b"x" * 200, 20),
                  ((0, 0, 10), (50, 50, 50), b"\x82t\x01<&>", 20)],
}

# Lists no run of placegen gives, written as its lines are.
HAND_MADE = {
    "largest_singles": b"Derelict      a, 3.402823E+38 ,-3.402823E+38 , 3.402823E+38 , 0 , 0 ,0\r\n"
                       b"Derelict      b,-3.402823E+38 , 3.402823E+38 ,-3.402823E+38 , 90 , 45 ,0\r\n",
    "one_point_at_the_largest": b"Derelict      a, 3.402823E+38 , 3.402823E+38 , 3.402823E+38 , 0 , 0 ,0\r\n",
    "tiny_field": b"Derelict      a, 1E-30 , 0 , 0 , 0 , 0 ,0\r\nDerelict      b, 2E-30 , 1E-30 , 0 , 0 , 0 ,0\r\n",
}


@functools.lru_cache(maxsize=None)
def advance_table():
    """The regular and bold advances by character, and the widest, from the
    table the program is built with."""
    with open(ADVANCES, encoding="utf-8") as f:
        source = f.read()
    widest = int(re.search(r"kWidestAdvance = (\d+);", source).group(1))
    table = {chr(int(c, 16)): (int(r), int(b))
             for c, r, b in re.findall(r"\{0x([0-9A-F]+), (\d+), (\d+)\}", source)}
    return table, widest


def text_width(text, size, bold):
    table, widest = advance_table()
    return sum(table.get(c, (widest, widest))[1 if bold else 0] for c in text) / 2048 * size


def shown(text):
    """A text as SVG shows it: runs of blanks as one, none at the ends."""
    return re.sub(r"[ \t\n]+", " ", text or "").strip(" ")


def text_boxes(root):
    """(left, top, right, bottom, text) of every text, from its own size,
    weight, anchor and turn, with the font's line box (0.93 above the
    baseline, 0.24 below)."""
    boxes = []
    for t in root.iter(SVG + "text"):
        text = shown(t.text)
        if not text:
            continue
        size = float(t.get("font-size"))
        width = text_width(text, size, t.get("font-weight") == "bold")
        x, y = float(t.get("x")), float(t.get("y"))
        anchor = t.get("text-anchor", "start")
        start = {"start": 0, "middle": -width / 2, "end": -width}[anchor]
        if t.get("transform"):
            assert t.get("transform").startswith("rotate(-90 "), t.get("transform")
            boxes.append((x - 0.93 * size, y - start - width, x + 0.24 * size, y - start, text))
        else:
            boxes.append((x + start, y - 0.93 * size, x + start + width, y + 0.24 * size, text))
    return boxes


def make_list(folder, batches):
    answers = []
    for i, (centre, radius, name, count) in enumerate(batches):
        answers += ([b"y"] if i else []) + batch(centre, radius, name, count)
    data = b"".join(a + b"\n" for a in answers + [b"n"])
    result = subprocess.run([harness.BINARY, "--clock", "12:34:56.53"], input=data, cwd=folder,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120)
    assert result.returncode == 0, result.stderr


def list_lines(path):
    """(name, [X, Y, Z]) of every line."""
    entries = []
    with open(path, "rb") as f:
        for line in f.read().decode("latin-1").splitlines():
            head, x, y, z, _, _, last = line.rsplit(",", 6)
            entries.append((head[len("Derelict      "):], (float(x), float(y), float(z))))
    return entries


CONTROL_GLYPHS = " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"


def glyphs(name):
    """A name read as latin-1, as the picture shows it: code page 437."""
    return "".join(CONTROL_GLYPHS[ord(c)] if ord(c) < 32 else "⌂" if c == "\x7f"
                   else c.encode("latin-1").decode("cp437") for c in name)


def axis_offset(name):
    """The offset an axis name states: "X − 1E+09" or "Y + 3E+08"."""
    parts = name.split(" ")
    if len(parts) == 1:
        return 0.0
    return float(parts[2]) * (1 if parts[1] == MINUS else -1)


class Picture:
    def __init__(self, svg):
        self.root = ET.fromstring(svg)
        self.width = float(self.root.get("width"))
        self.height = float(self.root.get("height"))
        self.views = {g.get("id"): g for g in self.root.iter(SVG + "g") if g.get("class") == "view"}
        self.legend = {}
        for row in self.root.iter(SVG + "g"):
            if row.get("class") == "legend-row":
                texts = {t.get("class"): t.text for t in row.iter(SVG + "text")}
                self.legend[texts["legend-name"]] = row.find(SVG + "rect").get("fill")

    def axis_maps(self, view):
        """For the across and the vertical axis: (values, pixel of each)
        of its ticks, and the function that gives a value's pixel."""
        g = self.views[view]
        labels = [grp for grp in g.iter(SVG + "g") if grp.get("class") == "tick-labels"]
        names = [t.text for t in next(grp for grp in g.iter(SVG + "g")
                                      if grp.get("class") == "axis-names").iter(SVG + "text")]
        maps = []
        for k, (group, name) in enumerate(zip(labels, names)):
            offset = axis_offset(name)
            ticks = []
            for t in group.iter(SVG + "text"):
                value = float(t.text.replace(MINUS, "-")) + offset
                pixel = float(t.get("x")) if k == 0 else float(t.get("y")) - float(t.get("font-size")) / 3
                ticks.append((value, pixel))
            maps.append(ticks)
        return maps

    def dots(self, view):
        return [(float(c.get("cx")), float(c.get("cy")), g.get("fill"), float(g.get("fill-opacity")))
                for g in self.views[view].iter(SVG + "g") if g.get("class") == "dots"
                for c in g.iter(SVG + "circle")]

    def dots_by_type(self, view):
        """The circles' centres of each type name (as the group's title
        shows it), in the order drawn."""
        return {g.find(SVG + "title").text or "": [(float(c.get("cx")), float(c.get("cy")))
                                                   for c in g.iter(SVG + "circle")]
                for g in self.views[view].iter(SVG + "g") if g.get("class") == "dots"}

    def density(self, view):
        """(x, y, width, rows of RGBA bytes) of the view's density image, or None."""
        image = next((i for i in self.views[view].iter(SVG + "image")), None)
        if image is None:
            return None
        href = image.get(XLINK + "href")
        prefix = "data:image/png;base64,"
        assert href.startswith(prefix)
        path = tempfile.mktemp(suffix=".png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(href[len(prefix):]))
        rows, bpp = read_png(path)
        os.remove(path)
        assert bpp == 4
        return float(image.get("x")), float(image.get("y")), int(float(image.get("width"))), rows


def linear(ticks):
    """The pixel of a value from the first and the last tick."""
    (v0, p0), (v1, p1) = ticks[0], ticks[-1]
    return lambda v: p0 + (v - v0) * (p1 - p0) / (v1 - v0)


def render(svg_path, png_path, renderer, width, height):
    if renderer == "rsvg":
        subprocess.run(["rsvg-convert", "-f", "png", "-o", png_path, svg_path], check=True, timeout=120)
        return
    profile = tempfile.mkdtemp(prefix="placegen-chromium-")
    try:
        command = ["chromium", "--headless", "--disable-gpu", "--disable-background-networking",
                   "--disable-component-update", "--disable-sync", "--no-first-run",
                   "--hide-scrollbars", "--disable-dev-shm-usage", "--user-data-dir=" + profile,
                   "--screenshot=" + png_path,
                   "--window-size=%d,%d" % (width, height), "file://" + svg_path]
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")
        subprocess.run(command, check=True, timeout=180, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def close(got, expected, tolerance):
    return all(abs(g - e) <= tolerance for g, e in zip(got, expected))


class ViewShapesTest(harness.PipeCase):
    def draw(self, name):
        self.list_path = self.folder.file(name + ".txt")
        result = subprocess.run([view_binary(), name + ".txt", "-o", name + ".svg"], cwd=self.folder.path,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        return Picture(self.folder.read(name + ".svg"))

    def assert_texts_apart_and_inside(self, picture):
        boxes = text_boxes(picture.root)
        for left, top, right, bottom, text in boxes:
            self.assertTrue(left >= 0 and top >= 0 and right <= picture.width and bottom <= picture.height,
                            (text, left, top, right, bottom, picture.width, picture.height))
        for i, a in enumerate(boxes):
            for b in boxes[:i]:
                apart = a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1]
                self.assertTrue(apart, ("overlap", a, b))

    def assert_dots_on_their_ticks(self, picture, entries, step=1):
        """Each derelict within half a pixel of where the two axes' ticks put
        it: its circle, or the pixel of the density image it counts in."""
        for view, (across, vertical) in VIEW_AXES.items():
            across_ticks, vertical_ticks = picture.axis_maps(view)
            self.assertGreaterEqual(len(across_ticks), 2, view)
            self.assertGreaterEqual(len(vertical_ticks), 2, view)
            to_x, to_y = linear(across_ticks), linear(vertical_ticks)
            density = picture.density(view)
            if density is None:
                by_type = collections.defaultdict(list)
                for name, p in entries:
                    by_type[glyphs(name)].append((to_x(p[across]), to_y(p[vertical])))
                drawn = picture.dots_by_type(view)
                self.assertEqual({n: len(d) for n, d in drawn.items()},
                                 {n: len(d) for n, d in by_type.items()})
                for name, circles in drawn.items():
                    for (cx, cy), (ex, ey) in zip(circles, by_type[name]):
                        # Pixels and ticks are written to a tenth.
                        self.assertLessEqual(abs(cx - ex), 0.5, (view, name))
                        self.assertLessEqual(abs(cy - ey), 0.5, (view, name))
                continue
            x0, y0, width, rows = density
            filled = {(c, r) for r, row in enumerate(rows) for c in range(width) if row[4 * c + 3]}
            wanted = set()
            for _, p in entries[::step]:
                ex, ey = to_x(p[across]) - x0, to_y(p[vertical]) - y0
                # The pixel counting it has its middle within half a pixel
                # (and the tenth the ticks are written to).
                near = {(c, r) for c in (math.floor(ex - 0.1), math.floor(ex + 0.1))
                        for r in (math.floor(ey - 0.1), math.floor(ey + 0.1))}
                self.assertTrue(near & filled, (view, p))
                wanted |= near
            if step == 1:
                self.assertLessEqual(filled, wanted, view)

    def assert_names_keep_their_colours(self, picture, entries):
        """Each name in the legend has its own colour, the one every picture
        gives it (name_colour)."""
        checked = 0
        for name in dict.fromkeys(name for name, _ in entries):
            colour = self.legend_colour(picture, glyphs(name))
            if colour is not None:
                self.assertEqual(colour, name_colour(name.encode("latin-1")), name)
                checked += 1
        self.assertGreater(checked, 0)

    def legend_colour(self, picture, name):
        for shown_name, colour in picture.legend.items():
            if shown_name == name or (shown_name.endswith("…") and name.startswith(shown_name[:-1])):
                return colour
        return None

    def test_density_ramp_separates_sparse_from_dense_with_a_key(self):
        """Above 50,000 objects the views are density images whose shades
        run from a light tint (few objects a pixel) to a dark shade (many):
        a sparse field around a dense core shows light around dark, and a
        key (class density-key) reads the shades as counts, from the fewest
        in a pixel to the most."""
        make_list(self.folder.path, [((0, 0, 0), (2000, 2000, 2000), b"Hull", 3000),
                                     ((0, 0, 0), (3, 3, 3), b"Hull", 32767),
                                     ((0, 0, 0), (3, 3, 3), b"Hull", 32767)])
        os.rename(self.folder.file(), self.folder.file("ramp.txt"))
        picture = self.draw("ramp")
        x0, y0, width, rows = picture.density("top")
        shades = {}
        for r, row in enumerate(rows):
            for c in range(width):
                red, green, blue, alpha = row[4 * c:4 * c + 4]
                if alpha:
                    self.assertEqual(alpha, 255)
                    shades[(c, r)] = (red + green + blue) / 3
        centre = max(shades, key=lambda p: -shades[p])  # the darkest: the core
        far = [v for (c, r), v in shades.items() if abs(c - centre[0]) + abs(r - centre[1]) > 20]
        self.assertLess(shades[centre], 80)
        self.assertGreater(sorted(far)[len(far) // 2], 180)
        keys = [g for g in picture.root.iter(SVG + "g") if g.get("class") == "density-key"]
        self.assertEqual(len(keys), 1)
        counts = [int(t.text) for t in keys[0].iter(SVG + "text") if t.get("class") == "density-count"]
        self.assertGreaterEqual(len(counts), 2)
        self.assertEqual(counts, sorted(counts))
        self.assertEqual(counts[0], 1)
        self.assertGreater(counts[-1], 1000)
        swatches = [rgb(r.get("fill")) for r in keys[0].iter(SVG + "rect")]
        lightness = [sum(c) for c in swatches]
        self.assertEqual(lightness, sorted(lightness, reverse=True))
        self.assertGreater(lightness[0] - lightness[-1], 400)
        self.assert_texts_apart_and_inside(picture)

    def test_stacked_objects_are_marked_with_their_count(self):
        """50 objects at one point, 3 at another, drawn as one dot each: in
        every view the stack is ringed and labelled with its count beside
        it (the side view, where both points fall on one, with 53), and both
        renderers draw the label."""
        make_list(self.folder.path, [((0, 0, 0), (0, 0, 0), b"Hull", 50),
                                     ((0, 0, 0), (100, 100, 100), b"RANDOM", 300),
                                     ((50, 0, 0), (0, 0, 0), b"Fin", 3)])
        os.rename(self.folder.file(), self.folder.file("stacks.txt"))
        picture = self.draw("stacks")
        expected = {"top": ["\u00d750", "\u00d73"], "front": ["\u00d750", "\u00d73"],
                    "side": ["\u00d753"]}
        labels = {}
        for view, group in picture.views.items():
            texts = [t for t in group.iter(SVG + "text") if t.get("class") == "stack-count"]
            rings = [c for c in group.iter(SVG + "circle") if c.get("class") == "stack"]
            self.assertEqual([t.text for t in texts], expected[view], view)
            self.assertEqual(len(rings), len(texts))
            across, vertical = picture.axis_maps(view)
            # The first ring is the largest stack's, at (0, 0) of the view.
            self.assertAlmostEqual(float(rings[0].get("cx")), linear(across)(0), delta=0.5)
            self.assertAlmostEqual(float(rings[0].get("cy")), linear(vertical)(0), delta=0.5)
            labels[view] = [(float(t.get("x")), float(t.get("y"))) for t in texts]
        self.assert_texts_apart_and_inside(picture)
        for renderer in ("rsvg", "chromium"):
            with self.subTest(renderer):
                png_path = self.folder.file("stacks-%s.png" % renderer)
                render(self.folder.file("stacks.svg"), png_path, renderer, int(picture.width),
                       int(picture.height))
                rows, bpp = read_png(png_path)
                for view, places in labels.items():
                    for x, y in places:
                        ink = sum(1 for r in range(int(y) - 8, int(y) + 1)
                                  for c in range(int(x), int(x) + 16)
                                  if max(rows[r][c * bpp:c * bpp + 3]) < 100)
                        self.assertGreater(ink, 5, (view, x, y))

    def test_blanks_in_names_are_kept(self):
        """Both renderers keep every blank of a legend name: "a      b" is
        drawn five blanks wider than "a b", and "  lead" begins two blanks
        to the right of "lead"."""
        self.folder.write(b"".join(b"Derelict      %s, %d , 2 , 3 , 0 , 0 ,0\r\n" % (name, i)
                                   for i, name in enumerate([b"a      b", b"a b", b"  lead",
                                                             b"lead"])), "blanks.txt")
        picture = self.draw("blanks")
        rows_of = {t.text: (float(t.get("x")), float(t.get("y")))
                   for t in picture.root.iter(SVG + "text") if t.get("class") == "legend-name"}
        self.assertEqual(set(rows_of), {"a      b", "a b", "  lead", "lead"})
        count_right = min(float(t.get("x")) for t in picture.root.iter(SVG + "text")
                          if t.get("class") == "legend-count")
        blank = 12 * 651 / 2048  # DejaVu Sans's blank at the legend's 12 px
        for renderer in ("rsvg", "chromium"):
            with self.subTest(renderer):
                png_path = self.folder.file("blanks-%s.png" % renderer)
                render(self.folder.file("blanks.svg"), png_path, renderer, int(picture.width),
                       int(picture.height))
                rows, bpp = read_png(png_path)

                def ink(name):
                    x, y = rows_of[name]
                    # The name alone, short of the count at the row's right
                    # (which ends at count_right).
                    columns = [c for c in range(int(x) - 2, int(count_right) - 16)
                               if any(max(rows[r][c * bpp:c * bpp + 3]) < 128
                                      for r in range(int(y) - 10, int(y) + 3))]
                    return columns[0], columns[-1]

                wide, narrow = ink("a      b"), ink("a b")
                self.assertAlmostEqual((wide[1] - wide[0]) - (narrow[1] - narrow[0]), 5 * blank,
                                       delta=2)
                self.assertAlmostEqual(ink("  lead")[0] - ink("lead")[0], 2 * blank, delta=2)

    def assert_rendered(self, name, picture):
        """Both renderers open the picture, and at dots apart from others (or
        at full pixels of a density image) show the type's colour over white."""
        for renderer in ("rsvg", "chromium"):
            png_path = self.folder.file("%s-%s.png" % (name, renderer))
            started = time.monotonic()
            render(self.folder.file(name + ".svg"), png_path, renderer, int(picture.width),
                   int(picture.height))
            self.elapsed[renderer] = time.monotonic() - started
            png = read_png(png_path)
            rows, bpp = png
            checked = 0
            wanted, found = set(), set()
            for view in VIEW_AXES:
                density = picture.density(view)
                if density is not None:
                    x0, y0, width, image = density
                    for r in range(0, len(image), 7):
                        for c in range(0, width, 7):
                            red, green, blue, alpha = image[r][4 * c:4 * c + 4]
                            if alpha < 200:
                                continue
                            a = alpha / 255
                            expected = [round(a * v + (1 - a) * 255) for v in (red, green, blue)]
                            x, y = int(x0) + c, int(y0) + r
                            got = rows[y][x * bpp:x * bpp + 3]
                            self.assertTrue(close(got, expected, 12), (renderer, view, x, y, got, expected))
                            checked += 1
                    continue
                # Each type's colour, over white at the dots' opacity, shows
                # somewhere in the frame (at the middle of a dot on top).
                frame = next(r for r in picture.views[view].iter(SVG + "rect")
                             if r.get("class") == "frame")
                left, top = int(float(frame.get("x"))), int(float(frame.get("y")))
                right = left + int(float(frame.get("width")))
                bottom = top + int(float(frame.get("height")))
                colours = {(colour, opacity) for _, _, colour, opacity in picture.dots(view)
                           if colour != GREY}
                pixels = {bytes(rows[y][x * bpp:x * bpp + 3]) for y in range(top, bottom)
                          for x in range(left, right)}
                for colour, opacity in colours:
                    expected = [round(opacity * v + (1 - opacity) * 255) for v in rgb(colour)]
                    wanted.add(colour)
                    if any(close(p, expected, 6) for p in pixels):
                        found.add(colour)
            if wanted:
                self.assertGreaterEqual(len(found), max(1, 0.8 * len(wanted)), (renderer, wanted - found))
                checked += len(found)
            self.assertGreaterEqual(checked, 1, (name, renderer))

    def check_shape(self, name, batches):
        if isinstance(batches, bytes):
            self.folder.write(batches, name + ".txt")
        else:
            make_list(self.folder.path, batches)
            os.rename(self.folder.file(), self.folder.file(name + ".txt"))
        picture = self.draw(name)
        entries = list_lines(self.folder.file(name + ".txt"))
        self.assert_texts_apart_and_inside(picture)
        self.assert_dots_on_their_ticks(picture, entries)
        self.assert_names_keep_their_colours(picture, entries)
        self.elapsed = {}
        self.assert_rendered(name, picture)
        return picture

    def test_shapes(self):
        for name, batches in list(SHAPES.items()) + list(HAND_MADE.items()):
            with self.subTest(name):
                self.check_shape(name, batches)

    def test_a_flat_field_has_room_for_its_thin_axis(self):
        """Y 280 units against X and Z 3,000: the front and side views draw
        Y at a round multiple of the one scale (5), say so in their
        captions, and give the field room to be read; X and Z keep the one
        scale in every view, and every dot sits on its ticks."""
        picture = self.check_shape("flat", [((0, 0, 0), (1500, 140, 1500), b"RANDOM", 400)])
        scales = {}
        for view in ("top", "front", "side"):
            across, vertical = picture.axis_maps(view)
            (a0, p0), (a1, p1) = across[0], across[-1]
            (v0, q0), (v1, q1) = vertical[0], vertical[-1]
            scales[view] = ((p1 - p0) / (a1 - a0), abs((q1 - q0) / (v1 - v0)))
        # X and Z: one scale; Y five times it.
        one = scales["top"][0]
        for got in (scales["top"][1], scales["front"][0], scales["side"][0]):
            self.assertAlmostEqual(got, one, delta=one * 1e-3)
        for view in ("front", "side"):
            self.assertAlmostEqual(scales[view][1], 5 * one, delta=one * 5e-3)
            caption = " ".join(t.text for t in picture.views[view].iter(SVG + "text")
                               if t.get("class") == "caption")
            self.assertIn("(Y drawn \u00d75)", caption)
            box = next(r for r in picture.views[view].iter(SVG + "rect") if r.get("class") == "box")
            self.assertGreater(float(box.get("height")), 0.2 * float(box.get("width")))
        caption = " ".join(t.text for t in picture.views["top"].iter(SVG + "text")
                           if t.get("class") == "caption")
        self.assertNotIn("drawn", caption)

    def test_odd_names_are_shown(self):
        picture = self.check_shape("odd_names", SHAPES["odd_names"])
        self.assertIn("(empty name)", picture.legend)
        self.assertIn("(3 blanks)", picture.legend)
        self.assertIn("ét☺<&>", picture.legend)
        self.assertTrue(any(n.startswith("xxx") and n.endswith("…") for n in picture.legend))

    def test_far_field_labelled_by_offset(self):
        picture = self.check_shape("far_field", SHAPES["far_field"])
        names = [t.text for g in picture.root.iter(SVG + "g") if g.get("class") == "axis-names"
                 for t in g.iter(SVG + "text")]
        self.assertIn("Z " + MINUS + " 1E+09", names)
        self.assertIn("Y + 3E+08", names)
        for t in picture.root.iter(SVG + "text"):
            digits = re.sub(r"E.*|[^0-9]", "", t.text or "")
            if re.fullmatch(r"[-−]?[0-9.]+(E[+-][0-9]+)?", t.text or ""):
                self.assertLessEqual(len(digits.lstrip("0")), 5, t.text)

    def test_a_million_lines_as_density_images(self):
        batches = [((0, 0, 0), (1000, 200, 1000), b"RANDOM", 32767)] * 27 + \
                  [((1500 * k, 0, 0), (300, 100, 300), b"hull part %d" % k, 32767) for k in (1, 2, 3, 4)]
        make_list(self.folder.path, batches)
        os.rename(self.folder.file(), self.folder.file("million.txt"))
        started = time.monotonic()
        picture = self.draw("million")
        drawn = time.monotonic() - started
        self.assertLess(drawn, 30)
        self.assertLess(os.path.getsize(self.folder.file("million.svg")), 8 << 20)
        entries = list_lines(self.folder.file("million.txt"))
        self.assertEqual(len(entries), 31 * 32767)
        self.assert_texts_apart_and_inside(picture)
        self.assert_dots_on_their_ticks(picture, entries, step=1)
        self.assert_names_keep_their_colours(picture, entries)
        self.elapsed = {}
        self.assert_rendered("million", picture)
        for renderer, seconds in self.elapsed.items():
            self.assertLess(seconds, 60, renderer)


if __name__ == "__main__":
    harness.main()
