"""What reaches placegen from its terminal besides the keys typed in the run:
keys typed ahead while the shell still held the terminal cooked, and the
terminal's replies to the start's questions, late, in pieces, in 8-bit form
or long. A pseudo-terminal of the test's own plays the terminal."""

import fcntl
import os
import pty
import shutil
import struct
import tempfile
import termios
import time
import unittest

import harness
from harness import WorkFolder, whole_lines
from test_cursor_shape import ATTRIBUTES_REPLY, BATCH, QUESTION, SHAPE_REPLY, PtyRun


class Run(PtyRun):
    """placegen on a pseudo-terminal, started after a pause in which the
    typed_ahead bytes reach the terminal while it is still cooked (as the
    shell left it: Enter arrives as 10)."""

    def __init__(self, folder, typed_ahead=b"", env=None, term="xterm", lang="C.UTF-8"):
        env = dict(env or {}, PATH=os.environ["PATH"], TERM=term, LANG=lang, HOME=folder.path)
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            os.chdir(folder.path)
            if typed_ahead:
                time.sleep(0.5)
            os.execve(harness.BINARY, [harness.BINARY], env)
        if typed_ahead:
            os.write(self.master, typed_ahead)
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.output = b""
        self.status = None


class TerminalInputTest(unittest.TestCase):

    def setUp(self):
        self.folder = WorkFolder()
        self.runs = []

    def tearDown(self):
        for run in self.runs:
            run.kill()
        self.folder.remove()

    def start(self, **kwargs):
        run = Run(self.folder, **kwargs)
        self.runs.append(run)
        return run

    def finish_batch(self, run, answers, start=0):
        """The rest of the batch answered from answers' first prompt on,
        then n: the run ends well with the batch's lines."""
        start = run.answer_batch(answers, start)
        start = run.read_until(b"Add more derelicts (y/n)? ", start)
        run.send(b"n\r")
        self.assertEqual(run.finish(), 0)
        self.assertNotIn(b"Redo from start", run.output)
        self.assertEqual(len(whole_lines(self.folder.read())), 2)
        return start

    def ending(self, run):
        """What the run sent after its last cursor shape of its own."""
        return run.output[run.output.rindex(b"\x1b[3 q") + 4:]

    def test_late_reply_in_pieces_is_not_typed(self):
        run = self.start()
        asked = run.read_until(QUESTION)
        began = time.time()
        for at, piece in ((0.15, b"\x1bP1$r"), (0.3, b"4 q\x1b\\")):
            time.sleep(max(0, began + at - time.time()))
            run.send(piece)
        run.send(ATTRIBUTES_REPLY)
        self.finish_batch(run, BATCH, asked)
        self.assertIn(b"Center X: ? 46\x1b[2;1H", run.output)
        self.assertIn(b"\x1b[4 q", self.ending(run))

    def test_eight_bit_replies_are_not_typed(self):
        # DCS 1 $ r 2 SP q ST and CSI ? 64 ; 1 c with 8-bit controls, as
        # bytes and UTF-8 encoded on a UTF-8 terminal, as bytes elsewhere.
        for lang, reply in (("C.UTF-8", b"\x901$r2 q\x9c\x9b?64;1c"),
                            ("C.UTF-8", b"\xc2\x901$r2 q\xc2\x9c\xc2\x9b?64;1c"),
                            ("C", b"\x901$r2 q\x9c\x9b?64;1c")):
            with self.subTest(lang=lang, reply=reply):
                run = self.start(lang=lang)
                asked = run.read_until(QUESTION)
                run.send(reply)
                try:
                    self.finish_batch(run, BATCH, asked)
                finally:
                    run.kill()  # it holds the list file
                self.assertIn(b"Center X: ? 46\x1b[2;1H", run.output)
                self.assertIn(b"\x1b[2 q", self.ending(run))
                self.assertNotIn(b"$r", run.output)

    def test_long_attributes_reply_ends_the_wait(self):
        # 60 bytes of attributes: once they came, ESC P is Alt+P again and
        # 0x9B a code page 437 byte (this terminal is not UTF-8), typed.
        run = self.start(lang="C")
        asked = run.read_until(QUESTION)
        run.send(SHAPE_REPLY + b"\x1b[?" + b";".join([b"64"] + [b"%d" % n for n in range(1, 20)]) +
                 b"c")
        self.finish_batch(run, BATCH[:6] + [b"\x1bPab\x9bc", b"2"], asked)
        self.assertTrue(self.folder.read().startswith(b"Derelict      ab\x9bc,"), self.folder.read())
        self.assertIn(b"\x1b[2 q", self.ending(run))

    def test_refused_modes_are_a_device_error(self):
        # The terminal refuses to tell or to set its modes (EIO): the
        # keyboard cannot be raw, and its first read is reported.
        shims = tempfile.mkdtemp(prefix="placegen-shims-")
        self.addCleanup(shutil.rmtree, shims, True)
        shim = harness.build_shim("refused_modes", shims)
        options = {"ASAN_OPTIONS": os.environ["ASAN_OPTIONS"]} if "ASAN_OPTIONS" in os.environ else {}
        for refused in ("tcgetattr", "tcsetattr"):
            with self.subTest(refused=refused):
                run = self.start(env=dict(options, LD_PRELOAD=shim, PLACEGEN_REFUSED_MODES=refused))
                try:
                    run.read_until(b"Hit any key to return to system")
                    self.assertEqual(run.finish(), 0)
                finally:
                    run.kill()
                self.assertIn(b"Center X: ? \x1b[2;1HDevice I/O error in module PLACEGEN at address "
                              b"2000:0010", run.output)
                self.assertNotIn(QUESTION, run.output)
                self.assertEqual(self.folder.read(), b"")

    def test_enter_typed_ahead_ends_answers(self):
        # Typed during `sleep 1; placegen`: the terminal was cooked, and
        # turned each Enter into 10 before placegen made it raw.
        run = self.start(typed_ahead=b"1\r2\r3\r")
        start = run.read_until(b"X Radius: ")
        self.assertIn(b"Center X: ? 1\x1b[2;1HCenter Y: ? 2\x1b[3;1HCenter Z: ? 3\x1b[4;1HX Radius: ",
                      run.output)
        # Once raw, 10 is Ctrl+J again and does not end the answer.
        run.send(b"2\n0\r")
        run.read_until(b"Y Radius: ", start)
        self.assertIn(b"X Radius: ? 20", run.output)
        # The remaining questions, Y Radius on.
        prompts = harness.PROMPTS[4:]
        start = run.output.rindex(b"X Radius: ")
        for prompt, answer in zip(prompts, BATCH[4:]):
            start = run.read_until(prompt.encode(), start)
            run.send(answer + b"\r")
        run.read_until(b"Add more derelicts (y/n)? ", start)
        run.send(b"n\r")
        self.assertEqual(run.finish(), 0)
        self.assertTrue(self.folder.read().startswith(b"Derelict      "))
        self.assertEqual(len(whole_lines(self.folder.read())), 2)


if __name__ == "__main__":
    harness.main()
