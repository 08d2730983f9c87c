"""placegen-view.exe under wine: standard output takes the very bytes a file
does, for each of the four formats (the C library's text mode would put a
CR before each LF). Run with the Windows build's wrapper script
(placegen-wine), beside which lie wine-run and placegen-view.exe; the scenes
and the 3-D page are compared with those of the Linux build's
placegen-view, named by $PLACEGEN_LINUX_VIEW (tools/test-all sets it)."""

import json
import os
import subprocess

import harness
from harness import lines, run_piped


LINE = b"Derelict      %s, %s ,%s ,%s ,%s ,%s ,0\r\n"
# Every pair of the angles whose halves are multiples of 45 degrees, and
# some that are not.
EXACT_ANGLES = [b"0", b"90", b"-90", b"180", b"-180"]
ANGLE_PAIRS = [(a, b) for a in EXACT_ANGLES for b in EXACT_ANGLES] + [
    (b"30", b"60"), (b"1E+07", b"-1E+07"), (b"359.9", b"-0.1"), (b"45", b"-135")]


def linux_view():
    path = os.environ.get("PLACEGEN_LINUX_VIEW", "")
    assert os.access(path, os.X_OK), "set PLACEGEN_LINUX_VIEW to the Linux build's placegen-view"
    return path


class WineViewTest(harness.PipeCase):
    def view(self, *arguments):
        folder = os.path.dirname(harness.BINARY)
        result = subprocess.run([os.path.join(folder, "wine-run"),
                                 os.path.join(folder, "placegen-view.exe")] + list(arguments),
                                cwd=self.folder.path, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                timeout=120)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        return result.stdout

    def test_standard_output_is_the_file(self):
        answers = [b"100", b"0", b"-50", b"20", b"5", b"20", b"RANDOM", b"300", b"n"]
        self.assertEqual(run_piped(self.folder, lines(answers)).returncode, 0)
        for name in ("svg", "gltf", "glb", "html"):
            with self.subTest(name):
                written = self.view("--format", name, "-o", "-")
                self.assertEqual(self.view("-o", "scene." + name), b"")
                self.assertEqual(written, self.folder.read("scene." + name))
                self.assertGreater(len(written), 300 * 40)
        # LF alone ends the lines of the picture and of the scene's JSON.
        for name in ("svg", "gltf"):
            self.assertNotIn(b"\r", self.folder.read("scene." + name))
        self.assertEqual(self.folder.read("scene.glb")[:4], b"glTF")

    def test_scenes_are_the_bytes_linux_writes(self):
        answers = [b"3000", b"0", b"0", b"0", b"5", b"5", b"RANDOM", b"2000", b"n"]
        self.assertEqual(run_piped(self.folder, lines(answers)).returncode, 0)
        self.folder.write(b"".join(LINE % (b"t%d" % i, b"1", b"2", b"3", first, second)
                                   for i, (first, second) in enumerate(ANGLE_PAIRS)),
                          "angles.txt")
        for listed in ("derelout.txt", "angles.txt"):
            for name in ("gltf", "glb"):
                with self.subTest(listed=listed, format=name):
                    written = self.view(listed, "--format", name, "-o", "-")
                    linux = subprocess.run([linux_view(), listed, "--format", name, "-o", "-"],
                                           cwd=self.folder.path, stdout=subprocess.PIPE,
                                           check=True).stdout
                    self.assertGreater(len(written), 1000)
                    if written != linux:
                        at = next(i for i, (a, b) in enumerate(zip(written, linux)) if a != b)
                        self.fail("differs at byte %d: %r against Linux's %r" % (
                            at, written[max(0, at - 40):at + 40], linux[max(0, at - 40):at + 40]))
        # Exact zeros and halves where the half-angles are multiples of 45.
        scene = json.loads(self.view("angles.txt", "--format", "gltf", "-o", "-"))
        self.assertEqual(scene["nodes"][ANGLE_PAIRS.index((b"0", b"-180"))]["rotation"],
                         [0, 0, -1, 0])
        self.assertEqual(scene["nodes"][ANGLE_PAIRS.index((b"90", b"90"))]["rotation"],
                         [-0.5, -0.5, 0.5, 0.5])

    def test_page_is_the_linux_page(self):
        answers = [b"1E+09", b"-3", b".5", b"20", b"5", b"20", b"RANDOM", b"2000", b"y",
                   b"0", b"0", b"0", b"1", b"1", b"1", b"a, \x82b", b"30", b"n"]
        self.assertEqual(run_piped(self.folder, lines(answers)).returncode, 0)
        written = self.view("-o", "-", "--format", "html")
        expected = subprocess.run([linux_view(), "-o", "-", "--format", "html"], cwd=self.folder.path,
                                  stdout=subprocess.PIPE, check=True).stdout
        self.assertEqual(written, expected)
        self.assertGreater(len(written), 2030 * 30)


if __name__ == "__main__":
    harness.main()
