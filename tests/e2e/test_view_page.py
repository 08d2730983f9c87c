"""placegen-view's 3-D page (-o field.html): the data it embeds read back
and checked against the list file; the page in headless Chromium (software
WebGL), driven through the DevTools protocol with every request but the
page's own file refused: it draws without a script error and asks for
nothing else; each type's colour is where project() puts its objects; a
click selects a line; the fragment hides types and chooses the view;
each placeholder points as the glTF scene points its object; a million
lines are ready within 5 s. Firefox opens it too; a browser
without WebGL says so. And the committed script bundle is what its source
makes (tools/build-page --check, with three.js and esbuild from
$PLACEGEN_NODE_MODULES, where tools/test-all installs them)."""

import base64
import html
import json
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest
import urllib.parse

import harness
from browser import Browser
from harness import lines, run_piped
from test_view import read_png, rgb

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CLOCK = harness.faketime_prefix("12:34:56.53")
LINE = b"Derelict      %s, %s ,%s ,%s ,%s ,%s ,0\r\n"
WIDTH, HEIGHT = 800, 600


def view_binary():
    return os.path.join(os.path.dirname(harness.BINARY), "placegen-view")


def grid_lines(names, spacing=10, far=0):
    """A 3 by 3 by 3 grid of lines, the names taken in turn; far moves the
    whole grid by that much on every axis."""
    content = b""
    k = 0
    for i in range(3):
        for j in range(3):
            for m in range(3):
                x, y, z = (far + spacing * v for v in (i, j, m))
                content += LINE % (names[k % len(names)], b"%d" % x, b"%d" % y, b"%d" % z,
                                   b"%d" % (k * 10), b"%d" % (k * 5 - 60))
                k += 1
    return content


def embedded(page):
    """The parts the page embeds: its head, its arrays and its texts."""
    def part(name):
        match = re.search(rb'<script type="[^"]*" id="placegen-%s">(.*?)</script>' % name, page, re.S)
        return match.group(1)
    head = json.loads(part(b"head"))
    count = head["count"]
    positions = struct.unpack("<%df" % (3 * count), base64.b64decode(part(b"positions")))
    width = head["typeBytes"]
    code = {1: "B", 2: "H", 4: "I"}[width]
    types = struct.unpack("<%d%s" % (count, code), base64.b64decode(part(b"types")))
    angle_bytes = base64.b64decode(part(b"angles"))
    angles = [int.from_bytes(angle_bytes[k:k + 3], "little") for k in range(0, 6 * count, 3)]
    texts = part(b"texts").decode().split("\n")[:-1] if count else []
    return head, positions, types, angles, texts


def near(colour, wanted, tolerance):
    return sum((a - b) ** 2 for a, b in zip(colour, wanted)) <= tolerance ** 2


class PageCase(harness.PipeCase):
    def write_list(self, content, name="derelout.txt"):
        with open(self.folder.file(name), "wb") as f:
            f.write(content)

    def page(self, *arguments):
        result = subprocess.run([view_binary(), *arguments], cwd=self.folder.path,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        return result.stdout

    def browser(self, **options):
        browser = Browser(WIDTH, HEIGHT, **options)
        self.addCleanup(browser.close)
        return browser

    def open_page(self, browser, fragment="", name="field.html"):
        ready = browser.open(self.folder.file(name), fragment)
        self.assertEqual(browser.errors, [])
        return ready

    def screenshot(self, browser, name="shot.png"):
        path = self.folder.file(name)
        browser.screenshot(path)
        return read_png(path)

    def colour_near(self, png, point, wanted, reach=3):
        """The pixel within reach of point nearest in colour to wanted."""
        rows, bpp = png
        best = None
        for y in range(int(point[1]) - reach, int(point[1]) + reach + 1):
            for x in range(int(point[0]) - reach, int(point[0]) + reach + 1):
                if 0 <= x < WIDTH and 0 <= y < HEIGHT:
                    colour = tuple(rows[y][x * bpp:x * bpp + 3])
                    distance = sum((a - b) ** 2 for a, b in zip(colour, wanted))
                    if best is None or distance < best[0]:
                        best = (distance, colour)
        return best[1]


class EmbeddedDataTest(PageCase):
    def test_the_page_holds_every_line_relative_to_the_centre(self):
        odd = [(b"a, b", b".5", b"-.5", b"1.5", b"30", b"-60"),
               (b"\x82t\xdb", b"-4.6", b"103.4", b"-61.9", b"-90", b"720.5"),
               (b"x</script>", b"1.234568E+07", b"2", b"3", b"47.3", b"-120.8")]
        content = grid_lines([b"A", b"B"]) + b"".join(LINE % line for line in odd)
        self.write_list(content)
        self.assertEqual(self.page("-o", "field.html"), b"")
        self.assertEqual(self.page("--format", "html", "-o", "-"), self.folder.read("field.html"))
        page = self.folder.read("field.html")
        head, positions, types, angles, texts = embedded(page)
        file_lines = content.splitlines()
        self.assertEqual(head["count"], len(file_lines))
        self.assertEqual([t["name"] for t in head["types"]], ["A", "B", "a, b", "ét█", "x</script>"])
        self.assertEqual([t["count"] for t in head["types"]], [14, 13, 1, 1, 1])
        # The page ends where it should: no name ends a script early.
        self.assertEqual(page.count(b"</script>"), 6)
        for i, line in enumerate(file_lines):
            name, *numbers = line[len(b"Derelict      "):].rsplit(b",", 6)
            numbers = [n.strip().decode() for n in numbers[:5]]
            self.assertEqual(texts[i], ",".join(numbers))
            self.assertEqual(head["types"][types[i]]["name"].encode("utf-8"),
                             name.decode("cp437").encode("utf-8"))
            for axis in range(3):
                exact = float(numbers[axis]) - head["centre"][axis]
                self.assertEqual(positions[3 * i + axis], struct.unpack("<f", struct.pack("<f", exact))[0])
            for k in range(2):
                single = struct.unpack("<f", struct.pack("<f", float(numbers[3 + k])))[0]
                steps = round((single % 360) / 360 * (1 << 24)) % (1 << 24)
                self.assertEqual(angles[2 * i + k], steps)
        for axis in range(3):
            values = [float(t.split(",")[axis]) for t in texts]
            self.assertEqual(head["centre"][axis], min(values) / 2 + max(values) / 2)

    def test_a_far_field_keeps_its_digits(self):
        self.write_list(grid_lines([b"A", b"B"], far=10 ** 9))
        self.assertEqual(self.page("-o", "field.html"), b"")
        head, positions, _, _, _ = embedded(self.folder.read("field.html"))
        self.assertEqual(head["centre"], [10 ** 9 + 10] * 3)
        # The grid's steps of 10 around 1E+09, which singles of the
        # coordinates themselves would lose, are exact.
        for axis in range(3):
            self.assertEqual(sorted(set(positions[axis::3])), [-10.0, 0.0, 10.0])
        # Ticks labelled relative to an offset, as the picture's axes are.
        self.assertEqual([a["name"] for a in head["axes"]], ["X \u2212 1E+09", "Y \u2212 1E+09", "Z \u2212 1E+09"])
        self.assertEqual([t[1] for t in head["axes"][0]["ticks"]], ["0", "5", "10", "15", "20"])

    def test_empty_list(self):
        self.write_list(b"")
        self.assertEqual(self.page("-o", "field.html"), b"")
        head, positions, _, _, texts = embedded(self.folder.read("field.html"))
        self.assertEqual((head["count"], positions, texts, head["types"]), (0, (), [], []))

    def test_bad_line_writes_no_page(self):
        self.write_list(LINE % (b"A", b"1", b"2", b"3", b"4", b"5") + b"Derelict x\r\n")
        result = subprocess.run([view_binary(), "-o", "field.html"], cwd=self.folder.path,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"derelout.txt:2: expected", result.stderr)
        self.assertFalse(os.path.exists(self.folder.file("field.html")))
        self.assertEqual(os.listdir(self.folder.path), ["derelout.txt"])


class ChromiumPageTest(PageCase):
    NAMES = [b"Alpha", b"Beta", b"Gamma, Delta", b"Epsilon"]

    def setUp(self):
        super().setUp()
        self.write_list(grid_lines(self.NAMES, spacing=20))
        self.page("-o", "field.html")
        # The picture's legend gives the colours the page must use.
        self.page("-o", "field.svg")
        from test_view import Picture
        self.picture = Picture(self.folder.read("field.svg"))
        legend = self.picture.legend
        self.colours = {name.encode(): rgb(colour) for name, (_, colour) in legend.items()}
        self.names = [self.NAMES[k % len(self.NAMES)] for k in range(27)]

    def test_draws_with_no_request_but_its_own_file(self):
        browser = self.browser()
        ready = self.open_page(browser)
        self.assertGreater(int(ready), 0)
        browser.pump(0.5)
        self.assertEqual(browser.errors, [])
        self.assertEqual(browser.requests, [browser.page_url])
        self.assertEqual(browser.refused, [])
        # The driver does refuse a request that a page makes.
        with open(self.folder.file("asks.html"), "w") as f:
            f.write('<img src="https://example.invalid/a.png"><script>'
                    'document.documentElement.dataset.ready = "1"</script>')
        browser.open(self.folder.file("asks.html"))
        browser.pump(0.5)
        self.assertEqual(browser.refused, ["https://example.invalid/a.png"])

    def test_each_type_colour_where_project_puts_its_objects(self):
        browser = self.browser()
        self.open_page(browser)
        points = browser.evaluate("[...Array(27).keys()].map(i => placegenView.project(i + 1))")
        png = self.screenshot(browser)
        for line, point in enumerate(points, 1):
            self.assertIsNotNone(point, line)
            wanted = self.colours[self.names[line - 1]]
            got = self.colour_near(png, point, wanted)
            self.assertTrue(near(got, wanted, 40), (line, point, got, wanted))
        # The picture's title, and its legend: each type with its count, in
        # the picture's colours.
        self.assertEqual(browser.evaluate("document.getElementById('title').textContent")
                         .replace("\u00a0", " "), self.picture.title().replace("\u00a0", " "))
        legend = browser.evaluate("[...document.querySelectorAll('.legend-row')].map(r => "
                                  "[r.querySelector('.name').textContent, r.querySelector('.count')"
                                  ".textContent, getComputedStyle(r.querySelector('.swatch'))"
                                  ".backgroundColor])")
        self.assertEqual(sorted((n, c) for n, c, _ in legend),
                         [("Alpha", "7"), ("Beta", "7"), ("Epsilon", "6"), ("Gamma, Delta", "7")])
        for name, _, css in legend:
            self.assertEqual(css, "rgb(%d, %d, %d)" % self.colours[name.encode()])

    def test_click_selects_the_line_and_empty_space_clears_it(self):
        browser = self.browser()
        self.open_page(browser)
        x, y = browser.evaluate("placegenView.project(14)")
        browser.click(x, y)
        self.assertEqual(browser.evaluate("location.hash"), "#line=14")
        panel = browser.evaluate("[...document.querySelectorAll('#selection tr')].map(r => "
                                 "[...r.cells].map(c => c.textContent))")
        self.assertEqual(panel, [["Line", "14"], ["Type", "Beta"], ["X", "20"], ["Y", "20"],
                                 ["Z", "20"], ["First angle", "130"], ["Second angle", "5"]])
        # The mark: the selected line is ringed in black and white.
        png = self.screenshot(browser)
        ring = [self.colour_near(png, (x + dx, y + dy), (0, 0, 0), reach=1)
                for dx, dy in ((9, 0), (-9, 0), (0, 9), (0, -9))]
        self.assertTrue(all(near(c, (0, 0, 0), 60) for c in ring), ring)
        # A point of the field's view far from every object.
        points = browser.evaluate("[...Array(27).keys()].map(i => placegenView.project(i + 1))")
        empty = next((px, py) for px in range(260, WIDTH - 200, 20) for py in range(120, HEIGHT - 40, 20)
                     if all(abs(px - p[0]) + abs(py - p[1]) > 40 for p in points))
        browser.click(*empty)
        self.assertEqual(browser.evaluate("location.hash"), "")
        self.assertTrue(browser.evaluate("document.getElementById('selection').hidden"))
        # Opened with the line in the fragment, the page shows it selected.
        browser2 = self.browser()
        self.open_page(browser2, "line=27&view=top")
        self.assertIn("Line27", browser2.evaluate("document.getElementById('selection').innerText")
                      .replace("\t", "").replace("\n", ""))
        browser2.evaluate("placegenView.select(3)")
        self.assertEqual(browser2.evaluate("location.hash"), "#line=3&view=top")
        # A fragment edited in the address is followed.
        browser2.evaluate("location.hash = '#line=6&hide=Alpha'")
        browser2.pump(0.3)
        self.assertEqual(browser2.evaluate("document.querySelector('#selection td').textContent"), "6")
        self.assertIsNone(browser2.evaluate("placegenView.project(1)"))

    def test_hide_takes_a_type_away(self):
        hidden = b"Gamma, Delta"
        browser = self.browser()
        self.open_page(browser)
        points = browser.evaluate("[...Array(27).keys()].map(i => placegenView.project(i + 1))")
        shown = self.browser()
        fragment = "hide=" + urllib.parse.quote("Gamma, Delta", safe="")
        self.open_page(shown, fragment)
        png = self.screenshot(shown)
        wanted = self.colours[hidden]
        for line, point in enumerate(points, 1):
            got = self.colour_near(png, point, wanted)
            if self.names[line - 1] == hidden:
                self.assertFalse(near(got, wanted, 60), (line, got))
                self.assertIsNone(shown.evaluate("placegenView.project(%d)" % line))
            else:
                other = self.colours[self.names[line - 1]]
                self.assertTrue(near(self.colour_near(png, point, other), other, 40), line)
        # A click on its legend row shows it again, and the fragment follows.
        shown.evaluate("[...document.querySelectorAll('.legend-row')].find(r => "
                       "r.textContent.startsWith('Gamma, Delta')).click()")
        self.assertEqual(shown.evaluate("location.hash"), "")
        shown.evaluate("[...document.querySelectorAll('.legend-row')].find(r => "
                       "r.textContent.startsWith('Alpha')).click()")
        self.assertEqual(shown.evaluate("location.hash"), "#hide=Alpha")

    def test_view_moves_the_camera(self):
        # Line 1 is at (0, 0, 0), 10 at (20, 0, 0), 4 at (0, 20, 0), 2 at (0, 0, 20).
        def screen(fragment):
            browser = self.browser()
            self.open_page(browser, fragment)
            return browser, {n: browser.evaluate("placegenView.project(%d)" % n) for n in (1, 10, 4, 2)}
        _, top = screen("view=top")
        self.assertGreater(top[10][0] - top[1][0], 50)  # X across
        self.assertGreater(top[2][1] - top[1][1], 50)  # Z down
        # Without perspective: a line above another is on top of it.
        self.assertLess(abs(top[4][0] - top[1][0]) + abs(top[4][1] - top[1][1]), 0.5)
        _, front = screen("view=front")
        self.assertGreater(front[10][0] - front[1][0], 50)  # X across
        self.assertGreater(front[1][1] - front[4][1], 50)  # Y up
        browser, side = screen("view=side")
        self.assertGreater(side[2][0] - side[1][0], 50)  # Z across
        self.assertGreater(side[1][1] - side[4][1], 50)  # Y up
        # The keys choose views too, and the fragment says which.
        browser.key("t")
        self.assertEqual(browser.evaluate("location.hash"), "#view=top")
        self.assertEqual(browser.evaluate("placegenView.project(10)"), top[10])
        browser.key("r")
        self.assertEqual(browser.evaluate("location.hash"), "")
        # A drag turns the camera, and the view is no longer a named one.
        browser.key("f")
        before = browser.evaluate("placegenView.project(10)")
        browser.drag(400, 300, 120, 40)
        browser.pump(0.3)
        self.assertNotEqual(browser.evaluate("placegenView.project(10)"), before)
        self.assertEqual(browser.evaluate("location.hash"), "")


class DirectionTest(PageCase):
    """Each placeholder points where the glTF scene of the same list points
    its object: direction(N) against the node's rotation applied to +X."""

    def assert_directions_as_in_scene(self):
        self.page("-o", "field.html")
        self.page("--nodes", "-o", "field.gltf")
        nodes = json.loads(self.folder.read("field.gltf"))["nodes"][:-1]
        browser = self.browser()
        self.open_page(browser)
        directions = browser.evaluate("[...Array(%d).keys()].map(i => placegenView.direction(i + 1))"
                                      % len(nodes))
        texts = embedded(self.folder.read("field.html"))[4]
        for line, (node, got) in enumerate(zip(nodes, directions), 1):
            x, y, z, w = node["rotation"]
            wanted = (1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y))
            error = max(abs(a - b) for a, b in zip(got, wanted))
            self.assertLess(error, 1e-5, (line, texts[line - 1], got, wanted))
        self.assertEqual(browser.evaluate("[0, %d, 1.5].map(placegenView.direction)"
                                          % (len(nodes) + 1)), [None, None, None])

    def test_hand_made_angles(self):
        quarters = [b"0", b"90", b"-90", b"180", b"-180"]
        pairs = [(h, p) for h in quarters for p in quarters]
        pairs += [(b"30", b"45"), (b"-120.8", b"47.3"), (b"47.3", b"-120.8"), (b"270", b"-30"),
                  (b"720.5", b"-60"), (b"-1.234568E+07", b"12.5"), (b"0.001", b"359.999")]
        self.write_list(b"".join(LINE % (b"A", b"%d" % k, b"0", b"0", h, p)
                                 for k, (h, p) in enumerate(pairs)))
        self.assert_directions_as_in_scene()

    def test_random_list(self):
        answers = [b"0", b"0", b"0", b"100", b"100", b"100", b"RANDOM", b"2000", b"n"]
        self.assertEqual(run_piped(self.folder, lines(answers), prefix=CLOCK).returncode, 0)
        self.assert_directions_as_in_scene()


class ExamplePageTest(PageCase):
    def test_example_page(self):
        """The README's page: 400 RANDOM objects around (100, 0, -50) with
        radii 20, 10 and 20, line 42 selected; the screenshot is kept in
        the build folder as page-example.png."""
        answers = [b"100", b"0", b"-50", b"20", b"10", b"20", b"RANDOM", b"400", b"n"]
        self.assertEqual(run_piped(self.folder, lines(answers), prefix=CLOCK).returncode, 0)
        self.page("-o", "field.html")
        browser = Browser(1000, 640)
        self.addCleanup(browser.close)
        self.open_page(browser, "line=42")
        x, y = browser.evaluate("placegenView.project(42)")
        path = self.folder.file("page.png")
        browser.screenshot(path)
        rows, bpp = read_png(path)
        # The ring around line 42: black within white.
        ring = [tuple(rows[int(y)][int(x + dx) * bpp:int(x + dx) * bpp + 3]) for dx in (-9, -8, 8, 9)]
        self.assertTrue(any(near(c, (0, 0, 0), 60) for c in ring), ring)
        number = self.folder.read().splitlines()[41][len(b"Derelict      "):].rsplit(b",", 6)[1]
        self.assertIn("X\t" + number.strip().decode(),
                      browser.evaluate("document.getElementById('selection').innerText"))
        shutil.copy(path, os.path.join(os.path.dirname(harness.BINARY), "page-example.png"))


class LargePageTest(PageCase):
    def test_a_million_lines_are_ready_within_5_s(self):
        answers = []
        for i in range(31):
            answers += [b"0", b"0", b"0", b"1000", b"1000", b"1000", b"RANDOM", b"32767"]
            answers.append(b"y" if i < 30 else b"n")
        self.assertEqual(run_piped(self.folder, lines(answers), prefix=CLOCK).returncode, 0)
        self.page("-o", "field.html")
        self.assertLess(os.path.getsize(self.folder.file("field.html")), 64 << 20)
        browser = self.browser()
        ready = int(self.open_page(browser))
        self.assertLess(ready, 5000)
        self.assertTrue(browser.evaluate("document.getElementById('title').textContent")
                        .startswith("derelout.txt: 1015777 derelicts in X\u00a0-1000\u00a0to"))
        # The last line can be selected, and shows the file's own texts.
        browser.evaluate("placegenView.select(1015777)")
        last = self.folder.read().splitlines()[-1][len(b"Derelict      "):].rsplit(b",", 6)
        self.assertEqual(browser.evaluate("document.querySelector('#selection tr:nth-child(3) td')"
                                          ".textContent"), last[1].strip().decode())


class OtherBrowsersTest(PageCase):
    def test_without_webgl_one_sentence_points_to_the_picture(self):
        self.write_list(grid_lines([b"A"]))
        self.page("-o", "field.html")
        browser = self.browser(extra_flags=["--disable-3d-apis"])
        self.assertEqual(self.open_page(browser), "no-webgl")
        text = browser.evaluate("document.getElementById('no-webgl').innerText")
        self.assertIn("WebGL", text)
        self.assertIn("placegen-view derelout.txt -o derelout.svg", text)
        self.assertEqual(text.count(". "), 0)

    def test_firefox_opens_it(self):
        """Firefox headless, its WebGL on EGL: the page's script runs through
        (the legend it builds is drawn in the picture's colours, the sentence
        for a browser without WebGL is not). Its screenshot leaves out the
        WebGL canvas itself, so the field is checked in Chromium alone."""
        firefox = shutil.which("firefox-esr") or shutil.which("firefox")
        self.assertIsNotNone(firefox, "firefox-esr is missing (apt-get install firefox-esr)")
        self.write_list(grid_lines([b"A", b"B"]))
        self.page("-o", "field.html")
        profile = tempfile.mkdtemp(prefix="placegen-firefox-")
        self.addCleanup(shutil.rmtree, profile, True)
        with open(os.path.join(profile, "user.js"), "w") as f:
            f.write('user_pref("webgl.force-enabled", true);\n')
        shot = self.folder.file("firefox.png")
        subprocess.run([firefox, "--headless", "--no-remote", "--profile", profile,
                        "--window-size", "%d,%d" % (WIDTH, HEIGHT), "--screenshot", shot,
                        "file://" + self.folder.file("field.html")],
                       env=dict(os.environ, MOZ_WEBGL_FORCE_EGL="1"),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        rows, bpp = read_png(shot)
        colours = {tuple(rows[y][x * bpp:x * bpp + 3]) for y in range(HEIGHT)
                   for x in range(WIDTH // 2, WIDTH)}
        self.page("-o", "field.svg")
        from test_view import Picture
        for name, (_, colour) in Picture(self.folder.read("field.svg")).legend.items():
            self.assertTrue(rgb(colour) in colours, "no legend swatch of %s, %s" % (name, colour))
        # The title is drawn, dark text at the top left.
        dark = sum(1 for y in range(10, 34) for x in range(10, 200)
                   if sum(rows[y][x * bpp:x * bpp + 3]) < 300)
        self.assertGreater(dark, 50)


class BundleTest(unittest.TestCase):
    def test_committed_bundle_is_what_the_source_makes(self):
        result = subprocess.run(["bash", os.path.join(ROOT, "tools", "build-page"), "--check"],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        bundle = harness.slurp(os.path.join(ROOT, "src", "view", "page", "field.bundle.js"))
        # Every licence is in it whole.
        self.assertIn("Copyright © 2010-2026 three.js authors", bundle)
        self.assertIn("THE SOFTWARE IS PROVIDED \"AS IS\"", bundle)


if __name__ == "__main__":
    harness.main()
