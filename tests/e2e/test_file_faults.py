"""derelout.txt under the rarer faults: a failing device, a run that finds
the file held by another run, memory running out. Faults are brought in by
small preloaded shims (shims/), built here for each run of the tests."""

import os
import shutil
import subprocess
import tempfile

import harness
from harness import lines, run_piped

SHIMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "shims")
OLDER = b"older content\r\n" * 100
REPORT_END = b" in module PLACEGEN at address "


CLOCK = harness.faketime_prefix("12:34:56.53")


def batch(count, name=b"Junk0_fin2"):
    return [b"100", b"0", b"-50", b"20", b"5", b"20", name, str(count).encode()]


def build_shim(name, folder):
    """The shim shims/<name>.c as a shared object in folder. A machine
    without a C compiler fails the test: the fault cannot be brought in."""
    target = os.path.join(folder, name + ".so")
    subprocess.run(["cc", "-shared", "-fPIC", "-O1", "-o", target, os.path.join(SHIMS, name + ".c")],
                   check=True)
    return target


def preloaded(shim):
    return {"LD_PRELOAD": shim}


class ShimCase(harness.PipeCase):
    """Pipe runs with shims built once for the class."""

    @classmethod
    def setUpClass(cls):
        cls.shims = tempfile.mkdtemp(prefix="placegen-shims-")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.shims, ignore_errors=True)

    def shim(self, name):
        target = os.path.join(self.shims, name + ".so")
        return target if os.path.exists(target) else build_shim(name, self.shims)


class DeviceFaultTest(ShimCase):
    def test_failed_cut_leaves_the_older_file_as_it_was(self):
        # The first write-out cuts the file: brought by the 513th byte (nine
        # lines) it fails in the record, by the close (one line) at the close.
        for count, before_report, address in ((9, b"Derelict Number: ? 9\r\n", b"1000:0020"),
                                              (1, b"Add more derelicts (y/n)? n\r\n", b"1000:0030")):
            with self.subTest(count=count):
                self.folder.write(OLDER)
                out = self.run_answers(lines(batch(count) + [b"n"]), env=preloaded(self.shim("failing_cut")))
                self.assertTrue(out.endswith(before_report + b"\r\nDevice I/O error" + REPORT_END +
                                             address + b"\r\n"), out[-200:])
                self.assertEqual(self.folder.read(), OLDER)

    def test_file_system_without_locks_is_written_unlocked(self):
        out = self.run_answers(lines(batch(9) + [b"n"]), env=preloaded(self.shim("lockless")))
        self.assertTrue(out.endswith(b"Add more derelicts (y/n)? n\r\n"), out[-200:])
        content = self.folder.read()
        self.assertEqual(content.count(b"\r\n"), 9)
        self.assertTrue(content.startswith(b"Derelict      Junk0_fin2,"))


class HeldFileTest(harness.PipeCase):
    def test_second_run_finds_the_file_held_and_writes_nothing(self):
        answers = lines(batch(9))
        # What the first run leaves when it runs alone.
        alone = self.run_answers(answers + lines([b"n"]), prefix=CLOCK)
        final = self.folder.read()
        first = subprocess.Popen(CLOCK + [harness.BINARY], stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE, cwd=self.folder.path)
        first.stdin.write(answers)
        first.stdin.flush()
        out = b""
        while not out.endswith(b"Add more derelicts (y/n)? "):
            out += os.read(first.stdout.fileno(), 4096)
        # The first run waits at its question, its first block written out.
        self.assertEqual(self.folder.read(), final[:512])
        second = self.run_answers(lines(batch(3, b"second") + [b"n"]))
        self.assertEqual(second, b"\r\nPermission denied" + REPORT_END + b"1000:0010\r\n")
        self.assertEqual(self.folder.read(), final[:512])
        out += first.communicate(b"n\r\n", timeout=10)[0]
        self.assertEqual(first.returncode, 0)
        self.assertEqual(out, alone)
        self.assertEqual(self.folder.read(), final)


if __name__ == "__main__":
    harness.main()
