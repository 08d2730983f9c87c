"""placegen-view.exe under wine: standard output takes the very bytes a file
does, for each of the four formats (the C library's text mode would put a
CR before each LF), and the 3-D page is the very page placegen-view writes
on Linux. Run with the Windows build's wrapper script (placegen-wine),
beside which lie wine-run and placegen-view.exe; the Linux placegen-view is
$PLACEGEN_LINUX_VIEW, else the one of the test command's build-test/ beside
this build's folder."""

import os
import subprocess

import harness
from harness import lines, run_piped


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

    def test_page_is_the_linux_page(self):
        linux = os.environ.get("PLACEGEN_LINUX_VIEW") or os.path.join(
            os.path.dirname(os.path.dirname(harness.BINARY)), "build-test", "placegen-view")
        self.assertTrue(os.access(linux, os.X_OK), "no Linux placegen-view at " + linux)
        answers = [b"1E+09", b"-3", b".5", b"20", b"5", b"20", b"RANDOM", b"2000", b"y",
                   b"0", b"0", b"0", b"1", b"1", b"1", b"a, \x82b", b"30", b"n"]
        self.assertEqual(run_piped(self.folder, lines(answers)).returncode, 0)
        written = self.view("-o", "-", "--format", "html")
        expected = subprocess.run([linux, "-o", "-", "--format", "html"], cwd=self.folder.path,
                                  stdout=subprocess.PIPE, check=True).stdout
        self.assertEqual(written, expected)
        self.assertGreater(len(written), 2030 * 30)


if __name__ == "__main__":
    harness.main()
