"""The cursor shape given back: placegen asks the terminal's shape at start
(DECRQSS for DECSCUSR, then DA1) and gives back exactly what it reported, or
DECSCUSR 0 where no answer comes. Here a pseudo-terminal of the test's own
plays the terminal: it answers at once, late, or not at all; the answer is
never typed, and a silent terminal delays the start by little."""

import fcntl
import os
import pty
import select
import signal
import struct
import termios
import time
import unittest

import harness
from harness import WorkFolder, whole_lines

QUESTION = b"\x1bP$q q\x1b\\\x1b[c"
SHAPE_REPLY = b"\x1bP1$r2 q\x1b\\"  # xterm's answer: a steady block
ATTRIBUTES_REPLY = b"\x1b[?64;1;2;6;22c"
BATCH = [b"46", b"0", b"-50", b"20", b"5", b"20", b"RANDOM", b"2"]


class PtyRun:
    """placegen on a pseudo-terminal of 80x25 whose other side is the test."""

    def __init__(self, folder, term="xterm", env=None):
        env = dict(env or {}, PATH=os.environ["PATH"], TERM=term, LANG="C.UTF-8", HOME=folder.path)
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            os.chdir(folder.path)
            os.execve(harness.BINARY, [harness.BINARY], env)
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.output = b""
        self.status = None

    def read_until(self, wanted, start=0, timeout=10):
        """Reads until wanted shows in the output after start; its end."""
        deadline = time.time() + timeout
        while wanted not in self.output[start:]:
            left = deadline - time.time()
            if left <= 0:
                raise AssertionError("no %r in %r" % (wanted, self.output[start:]))
            if not self.read(left):
                raise AssertionError("the run ended without %r: %r" % (wanted, self.output))
        return self.output.index(wanted, start) + len(wanted)

    def read(self, timeout):
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return True
        try:
            chunk = os.read(self.master, 65536)
        except OSError:
            chunk = b""
        self.output += chunk
        return chunk != b""

    def send(self, data):
        os.write(self.master, data)

    def answer_batch(self, answers, start=0):
        for prompt, answer in zip(harness.PROMPTS, answers):
            start = self.read_until(prompt.encode(), start)
            self.send(answer + b"\r")
        return start

    def finish(self, timeout=20):
        """The rest of the output up to the end of the run; its status."""
        deadline = time.time() + timeout
        while self.read(0.2):
            if time.time() > deadline:
                raise AssertionError("the run did not end: %r" % self.output[-400:])
        _, status = os.waitpid(self.pid, 0)
        os.close(self.master)
        return status

    def kill(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
        except (ProcessLookupError, ChildProcessError):
            pass


class CursorShapeTest(unittest.TestCase):

    def setUp(self):
        self.folder = WorkFolder()
        self.runs = []

    def tearDown(self):
        for run in self.runs:
            run.kill()
        self.folder.remove()

    def start(self, **kwargs):
        run = PtyRun(self.folder, **kwargs)
        self.runs.append(run)
        return run

    def run_batch(self, run, start):
        """One batch answered, then n: the answers were taken as typed."""
        start = run.answer_batch(BATCH, start)
        start = run.read_until(b"Add more derelicts (y/n)? ", start)
        run.send(b"n\r")
        self.assertEqual(run.finish(), 0)
        self.assertNotIn(b"Redo from start", run.output)
        self.assertNotIn(b"$r", run.output)
        self.assertIn(b"Center X: ? 46", run.output)
        self.assertEqual(len(whole_lines(self.folder.read())), 2)

    def ending(self, run):
        """What the run sent after its last cursor shape of its own."""
        return run.output[run.output.rindex(b"\x1b[3 q") + 4:]

    def test_shape_reported_at_once_is_given_back(self):
        run = self.start()
        asked = run.read_until(QUESTION)
        run.send(SHAPE_REPLY + ATTRIBUTES_REPLY)
        self.run_batch(run, asked)
        self.assertIn(b"\x1b[2 q", self.ending(run))
        self.assertNotIn(b"\x1b[0 q", run.output)

    def test_silent_terminal_delays_little_and_gets_the_default(self):
        run = self.start()
        asked = run.read_until(QUESTION)
        began = time.time()
        run.read_until(b"Center X: ", asked)
        self.assertLess(time.time() - began, 0.6)
        self.run_batch(run, asked)
        self.assertIn(b"\x1b[0 q", self.ending(run))

    def test_late_answer_is_not_typed_and_still_given_back(self):
        run = self.start()
        asked = run.read_until(QUESTION)
        run.read_until(b"Center X: ", asked)
        time.sleep(0.3)  # well past the start's wait for it
        run.send(SHAPE_REPLY + ATTRIBUTES_REPLY)
        self.run_batch(run, asked)
        self.assertIn(b"\x1b[2 q", self.ending(run))

    def test_no_question_where_no_answer_can_come(self):
        run = self.start(term="dumb")
        run.read_until(b"Center X: ")
        run.kill()
        self.assertNotIn(b"\x1bP", run.output)
        piped = harness.run_piped(self.folder, harness.lines(BATCH + [b"n"]))
        self.assertNotIn(b"\x1bP", piped.stdout)
        # The Linux console and GNU screen would show the question as text;
        # tmux, whose TERM may be screen too, does not.
        for term, env, asked in (("linux", {}, False), ("screen", {}, False),
                                 ("xterm", {"STY": "1234.pts-0.host"}, False),
                                 ("screen", {"TMUX": "/tmp/tmux-0/default,1,0"}, True)):
            with self.subTest(term=term, env=env):
                run = self.start(term=term, env=env)
                run.read_until(b"Center X: ")
                run.kill()  # it holds the list file
                self.assertEqual(b"\x1bP" in run.output, asked)


if __name__ == "__main__":
    harness.main()
