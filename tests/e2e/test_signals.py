"""Signals from outside: every line handed over reaches the file, the
terminal is given back, and the process ends as Unix tools do."""

import os
import signal
import subprocess
import time
import unittest

import harness
from harness import WorkFolder, lines, whole_lines

BATCH = [b"100", b"0", b"-50", b"20", b"5", b"20", b"RANDOM"]


class PipedSignalTest(unittest.TestCase):
    def setUp(self):
        self.folder = WorkFolder()

    def tearDown(self):
        self.folder.remove()

    def start(self):
        return subprocess.Popen([harness.BINARY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, cwd=self.folder.path)

    def test_termination_at_a_question_keeps_the_lines(self):
        for signo in (signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal=signo):
                process = self.start()
                process.stdin.write(lines(BATCH + [b"2"]))
                process.stdin.flush()
                harness.read_until(process, b"Add more derelicts (y/n)? ")
                process.send_signal(signo)
                process.wait(10)
                self.assertEqual(process.returncode, -signo)
                self.assertEqual(len(whole_lines(self.folder.read())), 2)
                process.stdin.close()
                process.stdout.close()
                process.stderr.close()

    def test_termination_in_the_middle_of_a_long_batch(self):
        # A FIFO as the list file holds the run back once its buffer is full.
        os.mkfifo(self.folder.file())
        reader = os.open(self.folder.file(), os.O_RDONLY | os.O_NONBLOCK)
        process = self.start()
        process.stdin.write(lines(BATCH + [b"32767", b"n"]))
        process.stdin.close()
        received = b""
        deadline = time.time() + 20
        while len(received) < 200000 and time.time() < deadline:
            try:
                received += os.read(reader, 65536)
            except BlockingIOError:
                time.sleep(0.01)
        process.send_signal(signal.SIGTERM)
        os.set_blocking(reader, True)
        while True:
            chunk = os.read(reader, 65536)
            if not chunk:
                break
            received += chunk
        os.close(reader)
        process.wait(10)
        self.assertEqual(process.returncode, -signal.SIGTERM)
        count = len(whole_lines(received))
        self.assertGreater(count, 1000)
        self.assertLess(count, 32767)
        process.stdout.close()
        process.stderr.close()

    def test_interrupt_with_redirected_input_ends_like_the_break_key(self):
        process = self.start()
        process.stdin.write(lines(BATCH + [b"2", b"y", b"1"]))
        process.stdin.flush()
        # The second batch waits for its second answer.
        harness.read_until(process, b"(y/n)? y\r\nCenter X: ? 1\r\nCenter Y: ? ")
        process.send_signal(signal.SIGINT)
        out, _ = process.communicate(timeout=10)
        self.assertEqual(process.returncode, 0)
        self.assertTrue(out.endswith(b"*Break*"), out)
        self.assertEqual(len(whole_lines(self.folder.read())), 2)

    def test_vanished_output_loses_no_line(self):
        reader, writer = os.pipe()
        os.close(reader)
        result = subprocess.run([harness.BINARY], input=lines(BATCH + [b"300", b"n"]),
                                stdout=writer, stderr=subprocess.PIPE, cwd=self.folder.path,
                                timeout=30)
        os.close(writer)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(len(whole_lines(self.folder.read())), 300)


class TerminalSignalTest(harness.TerminalCase):
    def run_until_signal(self, signo):
        """The process ends by the signal, with the terminal given back."""
        session = self.start(harness.stty_checked("sh -c 'echo $$ > .pid; exec %s'" % harness.BINARY))
        session.wait_raw()
        session.wait_text("Center X: ? ")
        session.literal("12")
        session.keys("Home", "IC")  # insert mode: the cursor shape changes
        os.kill(int(harness.slurp(self.folder.file(".pid"))), signo)
        self.assert_terminal_restored(session, "status=%d" % (128 + signo))

    def test_termination_restores_the_terminal(self):
        self.run_until_signal(signal.SIGTERM)

    def test_crash_signal_restores_the_terminal(self):
        self.run_until_signal(signal.SIGSEGV)


if __name__ == "__main__":
    harness.main()
