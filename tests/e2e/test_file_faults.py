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


class FailingCutTest(harness.PipeCase):
    @classmethod
    def setUpClass(cls):
        cls.shims = tempfile.mkdtemp(prefix="placegen-shims-")
        cls.failing_cut = build_shim("failing_cut", cls.shims)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.shims, ignore_errors=True)

    def test_failed_cut_leaves_the_older_file_as_it_was(self):
        # The first write-out cuts the file: brought by the 513th byte (nine
        # lines) it fails in the record, by the close (one line) at the close.
        for count, before_report, address in ((9, b"Derelict Number: ? 9\r\n", b"1000:0020"),
                                              (1, b"Add more derelicts (y/n)? n\r\n", b"1000:0030")):
            with self.subTest(count=count):
                self.folder.write(OLDER)
                out = self.run_answers(lines(batch(count) + [b"n"]), env=preloaded(self.failing_cut))
                self.assertTrue(out.endswith(before_report + b"\r\nDevice I/O error" + REPORT_END +
                                             address + b"\r\n"), out[-200:])
                self.assertEqual(self.folder.read(), OLDER)


if __name__ == "__main__":
    harness.main()
