"""placegen through pipes: exact transcript bytes and file bytes."""

import os
import subprocess

import harness
from harness import CLOSING, PROMPTS, WorkFolder, batch, lines, run_piped, transcript

BATCH = [b"100", b"0", b"-50", b"20", b"5", b"20", b"RANDOM", b"1"]
REPORT_EOF = b"\r\nInput past end of file in module PLACEGEN at address 2000:0010\r\n"


class PipeTest(harness.PipeCase):
    def test_full_batch_transcript(self):
        out = self.run_answers(lines(BATCH + [b"n"]))
        self.assertEqual(out, transcript(batch(BATCH, b"n")))
        self.assertNotIn(b"\x1b", out)

    def test_rejections_print_and_ask_again(self):
        cases = [
            # (answer to "Center X: ", the lines that follow it)
            (b"abc", b"\r\nRedo from start\r\n"),
            (b"12,5", b"\r\nRedo from start\r\n"),
            (b"1E39", b"\r\nOverflow\r\nRedo from start\r\n"),
            (b"5.5%", b"\r\nType mismatch\r\nRedo from start\r\n"),
        ]
        for answer, rejection in cases:
            with self.subTest(answer=answer):
                out = self.run_answers(lines([answer] + BATCH + [b"n"]))
                expected = (b"Center X: ? " + answer + b"\r\n" + rejection +
                            transcript(batch(BATCH, b"n")))
                self.assertEqual(out, expected)

    def test_integer_question_overflow(self):
        answers = BATCH[:7] + [b"32768", b"0", b"n"]
        out = self.run_answers(lines(answers))
        expected = (transcript(zip(PROMPTS, BATCH[:7])) +
                    b"Derelict Number: ? 32768\r\n\r\nOverflow\r\nRedo from start\r\n" +
                    transcript([(PROMPTS[7], b"0"), (CLOSING, b"n")]))
        self.assertEqual(out, expected)

    def test_closing_answers(self):
        zero = BATCH[:7] + [b"0"]
        for closing, another in [(b" y ", True), (b"Y", True), (b"y", True), (b"yes", False),
                                 (b"YES", False), (b"Y.", False), (b"", False), (b"n", False)]:
            with self.subTest(closing=closing):
                answers = zero + [closing] + (zero + [b"n"] if another else [])
                out = self.run_answers(lines(answers))
                expected = transcript(batch(zero, closing))
                if another:
                    expected += transcript(batch(zero, b"n"))
                self.assertEqual(out, expected)

    def test_answer_limit_rings_the_bell(self):
        long_name = b"x" * 256
        answers = BATCH[:6] + [long_name, b"0", b"n"]
        out = self.run_answers(lines(answers))
        expected = (transcript(zip(PROMPTS, BATCH[:6])) + b"Derelict Type: ? \a" + b"x" * 255 +
                    b"\r\n" + transcript([(PROMPTS[7], b"0"), (CLOSING, b"n")]))
        self.assertEqual(out, expected)

    def test_end_of_input(self):
        cases = [
            (b"", b"Center X: ? " + REPORT_EOF),
            (b"12", b"Center X: ? " + REPORT_EOF),
            (lines([b"1", b"2"]), transcript([(PROMPTS[0], b"1"), (PROMPTS[1], b"2")]) +
             b"Center Z: ? " + REPORT_EOF),
        ]
        for data, expected in cases:
            with self.subTest(data=data):
                self.assertEqual(self.run_answers(data), expected)

    def test_break_byte(self):
        out = self.run_answers(b"12\x03")
        self.assertEqual(out, b"Center X: ? *Break*")

    def test_lf_and_crlf_answer_files_give_the_same_run(self):
        answers = BATCH[:7] + [b"2", b"y"] + BATCH[:7] + [b"1", b"n"]
        env = {}
        crlf = self.run_answers(lines(answers), prefix=harness.faketime_prefix("10:00:00.00"), env=env)
        crlf_file = self.folder.read()
        lf = self.run_answers(b"".join(a + b"\n" for a in answers),
                              prefix=harness.faketime_prefix("10:00:00.00"), env=env)
        self.assertEqual(lf, crlf)
        self.assertEqual(self.folder.read(), crlf_file)
        self.assertEqual(crlf_file.count(b"\r\n"), 3)

    def test_worked_example_line(self):
        self.run_answers(lines(BATCH + [b"n"]), prefix=harness.faketime_prefix("12:34:56.53"))
        self.assertEqual(self.folder.read(),
                         b"Derelict      Junk0_panel, 90.4 ,-4.6 ,-48.3 ,-159.4 ,-73 ,0\r\n")

    def test_seekable_input_keeps_what_the_run_did_not_use(self):
        answers = self.folder.file("answers.txt")
        with open(answers, "wb") as f:
            f.write(lines(BATCH[:7] + [b"0", b"n"]) + b"left for the next reader\r\n")
        with open(answers, "rb") as f:
            result = subprocess.run(["sh", "-c", '"$0" > /dev/null; cat', harness.BINARY], stdin=f,
                                    stdout=subprocess.PIPE, cwd=self.folder.path, timeout=30)
        self.assertEqual(result.stdout, b"left for the next reader\r\n")

    def test_older_file_replaced(self):
        self.folder.write(b"old content that is much longer than what the run writes\r\n" * 40)
        self.run_answers(lines(BATCH[:7] + [b"0", b"n"]))
        self.assertEqual(self.folder.read(), b"")

    def test_opening_failures(self):
        cases = [
            ("read-only file", b"Path/File access error"),
            ("directory", b"Path/File access error"),
            ("working folder removed", b"Path not found"),
        ]
        for case, message in cases:
            with self.subTest(case=case):
                if case == "working folder removed" and harness.WINE:
                    self.skipTest("wine starts a program whose working folder no longer exists "
                                  "in C:\\windows instead (Windows keeps the working folder "
                                  "open, so it cannot vanish)")
                folder = WorkFolder()
                prefix, kwargs = [], {}
                if case == "read-only file":
                    folder.write(b"keep me\r\n")
                    os.chmod(folder.file(), 0o444)
                    prefix = harness.NOBODY
                elif case == "directory":
                    os.mkdir(folder.file())
                else:
                    gone = folder.file("gone")
                    os.mkdir(gone)

                    def enter_and_remove(gone=gone):
                        os.chdir(gone)
                        os.rmdir(gone)
                    kwargs["preexec_fn"] = enter_and_remove
                result = run_piped(folder, lines(BATCH + [b"n"]), prefix=prefix, **kwargs)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout,
                                 b"\r\n" + message + b" in module PLACEGEN at address 1000:0010\r\n")
                if case == "read-only file":
                    self.assertEqual(folder.read(), b"keep me\r\n")
                folder.remove()

    def test_symbolic_link_is_written_through(self):
        # derelout.txt as a link: its target is replaced, or created where it
        # is missing, as the shell's > does; a missing folder on the link's
        # way is the missing folder it is. The link stays a link.
        cases = [
            ("target.txt", b"older content\r\n" * 100, None),
            ("target.txt", None, None),
            ("missing/target.txt", None, b"Path not found"),
        ]
        for target, older, message in cases:
            with self.subTest(target=target, older=older is not None):
                folder = WorkFolder()
                if older is not None:
                    folder.write(older, target)
                os.symlink(target, folder.file())
                result = run_piped(folder, lines(BATCH + [b"n"]))
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertTrue(os.path.islink(folder.file()))
                if message is None:
                    self.assertTrue(result.stdout.endswith(b"Add more derelicts (y/n)? n\r\n"))
                    content = folder.read(target)
                    self.assertEqual(content.count(b"\r\n"), 1)
                    self.assertTrue(content.startswith(b"Derelict      "), content)
                else:
                    self.assertEqual(result.stdout, b"\r\n" + message +
                                     b" in module PLACEGEN at address 1000:0010\r\n")
                    self.assertFalse(os.path.lexists(folder.file(target)))
                folder.remove()


if __name__ == "__main__":
    harness.main()
