"""Standard output on a pipe whose file is non-blocking (O_NONBLOCK set by
the process at the other end, as some runtimes do), read slowly: placegen
waits for the pipe to take more, as with a blocking pipe, and loses no byte
of the transcript or the report."""

import fcntl
import os
import subprocess
import threading
import time

import harness
from harness import lines

ZERO = [b"100", b"0", b"-50", b"20", b"5", b"20", b"RANDOM", b"0"]
REPORT_EOF = b"\r\nInput past end of file in module PLACEGEN at address 2000:0010\r\n"


class NonBlockingOutputTest(harness.PipeCase):

    def run_slowly_read(self, data):
        """A run whose standard output is a non-blocking pipe that the test
        reads in small pieces with pauses; its status and bytes."""
        reader, writer = os.pipe()
        fcntl.fcntl(writer, fcntl.F_SETFL, fcntl.fcntl(writer, fcntl.F_GETFL) | os.O_NONBLOCK)
        source = self.folder.file("answers.txt")
        with open(source, "wb") as f:
            f.write(data)
        with open(source, "rb") as answers:
            process = subprocess.Popen([harness.BINARY], stdin=answers, stdout=writer,
                                       stderr=subprocess.PIPE, cwd=self.folder.path)
        os.close(writer)
        out = b""
        while True:
            chunk = os.read(reader, 4096)
            if not chunk:
                break
            out += chunk
            time.sleep(0.002)
        os.close(reader)
        stderr = process.stderr.read()
        return process.wait(), out, stderr

    def test_slow_reader_gets_every_byte(self):
        # Batches until the input ends at a question: about 250 kB.
        data = lines(ZERO + [b"y"]) * 1500
        status, out, stderr = self.run_slowly_read(data)
        blocking = harness.run_piped(self.folder, data)
        self.assertGreater(len(blocking.stdout), 200000)
        self.assertTrue(blocking.stdout.endswith(b"Center X: ? " + REPORT_EOF))
        self.assertEqual((status, stderr), (blocking.returncode, blocking.stderr))
        self.assertEqual(len(out), len(blocking.stdout))
        self.assertEqual(out, blocking.stdout)


if __name__ == "__main__":
    harness.main()
