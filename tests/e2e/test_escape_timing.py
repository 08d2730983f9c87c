"""A lone Esc at a real terminal: it erases the answer within a few hundred
milliseconds, told from the start of a sequence by a short wait, and the key
typed after it starts the answer afresh. The terminal is a pseudo-terminal
of the test's own, with standard output redirected to a file, so that the
echo arrives on the terminal and the transcript in the file."""

import os
import pty
import select
import signal
import time
import unittest

import harness
from harness import WorkFolder

# Esc must have acted by then; the wait for a sequence's next byte is far
# shorter, the rest is room for a loaded machine.
ESC_ACTS_WITHIN_S = 0.5


class PtyWithRedirectedOutput:
    def __init__(self, folder):
        self.transcript = folder.file("transcript.txt")
        with open(self.transcript, "wb"):
            pass
        env = {"PATH": os.environ["PATH"], "TERM": "xterm", "LANG": "C.UTF-8",
               "HOME": folder.path}
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            os.chdir(folder.path)
            output = os.open(self.transcript, os.O_WRONLY)
            os.dup2(output, 1)
            os.execve(harness.BINARY, [harness.BINARY], env)
        self.echo = b""

    def read_echo(self, timeout):
        """Whatever the terminal receives within timeout; b"" for nothing."""
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return b""
        try:
            chunk = os.read(self.master, 65536)
        except OSError:
            chunk = b""
        self.echo += chunk
        return chunk

    def wait_echo(self, wanted, timeout=10):
        deadline = time.monotonic() + timeout
        while wanted not in self.echo:
            if time.monotonic() > deadline:
                raise AssertionError("no %r in the echo %r" % (wanted, self.echo))
            self.read_echo(0.1)

    def wait_transcript(self, wanted, timeout=10):
        deadline = time.monotonic() + timeout
        while True:
            with open(self.transcript, "rb") as file:
                content = file.read()
            if wanted in content:
                return content
            if time.monotonic() > deadline:
                raise AssertionError("no %r in the transcript %r" % (wanted, content))
            self.read_echo(0.05)

    def type(self, data):
        os.write(self.master, data)

    def finish(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        while self.read_echo(0.2):
            pass
        os.waitpid(self.pid, 0)
        os.close(self.master)


class EscapeTimingTest(unittest.TestCase):
    def setUp(self):
        self.folder = WorkFolder()
        self.run_ = PtyWithRedirectedOutput(self.folder)

    def tearDown(self):
        self.run_.finish()
        self.folder.remove()

    def test_a_lone_esc_erases_the_answer_at_once(self):
        run = self.run_
        run.wait_transcript(b"Center X: ? ")
        run.type(b"12")
        run.wait_echo(b"12")
        # Nothing more comes until the Esc acts: its erasing of the echo is
        # the first byte after it.
        sent = time.monotonic()
        run.type(b"\x1b")
        erased = run.read_echo(5)
        took = time.monotonic() - sent
        self.assertNotEqual(erased, b"", "Esc did nothing within 5 s")
        self.assertLess(took, ESC_ACTS_WITHIN_S, "Esc acted after %.2f s" % took)
        run.type(b"5\r")
        content = run.wait_transcript(b"Center Y: ? ")
        self.assertEqual(content, b"Center X: ? 5\r\nCenter Y: ? ")


if __name__ == "__main__":
    harness.main()
