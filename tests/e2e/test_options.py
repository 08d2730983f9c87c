"""The command line: each option's output and status, refusals, and that
--clock repeats the run the same clock gives."""

import os
import shlex
import subprocess
import unittest

import harness
from harness import lines

ANSWERS = [b"100", b"0", b"-50", b"20", b"5", b"20", b"RANDOM", b"40", b"n"]
USAGE = b"Usage: placegen [--clock HH:MM:SS.hh] [--help] [--version]\n"


def run(folder, arguments, stdin_bytes=b"", prefix=()):
    wrapper = shlex.split(os.environ.get("PLACEGEN_WRAPPER", ""))
    return subprocess.run(list(prefix) + wrapper + [harness.BINARY] + arguments, input=stdin_bytes,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=folder.path,
                          timeout=60)


class OptionsTest(harness.PipeCase):

    def test_each_argument_case(self):
        # (arguments, status, standard output starts with, standard error)
        cases = [
            (["--help"], 0, USAGE, b""),
            (["--version"], 0, b"placegen 1.0\n", b""),
            (["--clock", "25:00:00.00"], 2, b"",
             b"placegen: --clock wants a time of day as HH:MM:SS.hh, not '25:00:00.00'\n" + USAGE),
            (["--clock", "10:20"], 2, b"",
             b"placegen: --clock wants a time of day as HH:MM:SS.hh, not '10:20'\n" + USAGE),
            (["--clock"], 2, b"", b"placegen: --clock needs a time of day, HH:MM:SS.hh\n" + USAGE),
            (["--verbose"], 2, b"", b"placegen: unknown option '--verbose'\n" + USAGE),
            (["answers.txt"], 2, b"", b"placegen: unexpected argument 'answers.txt'\n" + USAGE),
            # The whole line is read first: a refused argument anywhere
            # refuses the run, beside --help and --version too.
            (["--version", "foo"], 2, b"", b"placegen: unexpected argument 'foo'\n" + USAGE),
            (["--help", "foo"], 2, b"", b"placegen: unexpected argument 'foo'\n" + USAGE),
            (["foo", "--version"], 2, b"", b"placegen: unexpected argument 'foo'\n" + USAGE),
            (["--version", "--bogus"], 2, b"", b"placegen: unknown option '--bogus'\n" + USAGE),
            (["--help", "--clock", "24:00:00.00"], 2, b"",
             b"placegen: --clock wants a time of day as HH:MM:SS.hh, not '24:00:00.00'\n" + USAGE),
            (["--clock", "10:20:30.40", "--version"], 0, b"placegen 1.0\n", b""),
            (["--version", "--help"], 0, b"placegen 1.0\n", b""),
            # Control bytes and bytes that are not UTF-8 in a refused
            # argument are shown escaped, never sent to the terminal.
            ([b"\x1b]0;TITLE\x07"], 2, b"",
             b"placegen: unexpected argument '\\x1B]0;TITLE\\x07'\n" + USAGE),
            ([b"--\x1b[2J\x9b"], 2, b"", b"placegen: unknown option '--\\x1B[2J\\x9B'\n" + USAGE),
            ([b"--clock", b"1\r\xff\xc3\xa9"], 2, b"",
             b"placegen: --clock wants a time of day as HH:MM:SS.hh, not '1\\x0D\\xFF\xc3\xa9'\n" +
             USAGE),
        ]
        older = b"older content\r\n"
        for arguments, status, stdout, stderr in cases:
            with self.subTest(arguments=arguments):
                self.folder.write(older)
                result = run(self.folder, arguments, lines(ANSWERS))
                self.assertEqual(result.returncode, status)
                self.assertTrue(result.stdout.startswith(stdout), result.stdout)
                if status != 0:
                    self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr, stderr)
                # No answer was read and the file was not touched.
                self.assertEqual(self.folder.read(), older)
                self.assertEqual(os.listdir(self.folder.path), ["derelout.txt"])

    def test_help_names_the_file_and_the_manual(self):
        result = run(self.folder, ["--help"])
        for text in (b"--clock HH:MM:SS.hh", b"derelout.txt", b"man placegen", b"placegen-view"):
            self.assertIn(text, result.stdout)

    def test_clock_repeats_the_run_of_that_time_of_day(self):
        frozen = run(self.folder, [], lines(ANSWERS), prefix=harness.faketime_prefix("10:20:30.40"))
        self.assertEqual(frozen.returncode, 0)
        expected = self.folder.read()
        self.assertEqual(expected.count(b"\r\n"), 40)
        for arguments in (["--clock", "10:20:30.40"], ["--clock=10:20:30.40"]):
            with self.subTest(arguments=arguments):
                os.remove(self.folder.file())
                # The real clock runs: only the option can make the same file.
                given = run(self.folder, arguments, lines(ANSWERS))
                self.assertEqual(given.returncode, 0, given.stderr)
                self.assertEqual(given.stdout, frozen.stdout)
                self.assertEqual(self.folder.read(), expected)
        os.remove(self.folder.file())
        other = run(self.folder, ["--clock", "10:20:30.41"], lines(ANSWERS))
        self.assertNotEqual(self.folder.read(), expected)
        self.assertEqual(other.returncode, 0)


if __name__ == "__main__":
    harness.main()
