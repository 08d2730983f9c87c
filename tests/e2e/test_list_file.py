"""derelout.txt as it lies on disk: whole 512-byte blocks while the run goes
on, everything after it ends, and its failures."""

import os
import resource
import subprocess

import harness
from harness import lines, run_piped

CLOCK = harness.faketime_prefix("12:34:56.53")


def batch(name, count):
    return [b"100", b"0", b"-50", b"20", b"5", b"20", name, str(count).encode()]


class ListFileTest(harness.PipeCase):
    def finished_content(self, answers):
        """The file a whole run with these answers leaves."""
        result = run_piped(self.folder, lines(answers + [b"n"]), prefix=CLOCK)
        self.assertEqual(result.returncode, 0)
        return self.folder.read()

    def test_disk_holds_whole_blocks_while_the_run_waits(self):
        for count in (1, 9):
            with self.subTest(count=count):
                answers = batch(b"Junk0_fin2", count)
                final = self.finished_content(answers)
                old = b"older content " * 100
                self.folder.write(old)
                process = subprocess.Popen(CLOCK + [harness.BINARY], stdin=subprocess.PIPE,
                                           stdout=subprocess.PIPE, cwd=self.folder.path)
                process.stdin.write(lines(answers))
                process.stdin.flush()
                out = b""
                while b"Add more derelicts (y/n)? " not in out:
                    out += os.read(process.stdout.fileno(), 4096)
                # Written out when the 513th byte arrives, not before.
                blocks = (len(final) - 1) // 512
                expected = final[:512 * blocks] if blocks else old
                self.assertEqual(self.folder.read(), expected)
                process.communicate(b"n\r\n", timeout=10)
                self.assertEqual(self.folder.read(), final)
        self.assertEqual(len(final.split(b"\r\n")), 10)
        self.assertGreater(len(final), 512)

    def test_largest_batch_writes_every_line(self):
        result = run_piped(self.folder, lines(batch(b"RANDOM", 32767) + [b"n"]))
        self.assertTrue(result.stdout.endswith(b"Derelict Number: ? 32767\r\n"
                                               b"Add more derelicts (y/n)? n\r\n"))
        content = self.folder.read()
        self.assertEqual(content.count(b"\r\n"), 32767)
        self.assertTrue(all(line.startswith(b"Derelict      ") for line in content.split(b"\r\n")[:-1]))

    def test_batches_add_their_lines_in_order(self):
        answers = batch(b"first", 3) + [b"y"] + batch(b"second", 2) + [b"n"]
        run_piped(self.folder, lines(answers))
        names = [line.split(b",")[0] for line in self.folder.read().split(b"\r\n")[:-1]]
        self.assertEqual(names, [b"Derelict      first"] * 3 + [b"Derelict      second"] * 2)

    def test_file_size_limit_is_disk_full(self):
        limit = 1000
        result = run_piped(self.folder, lines(batch(b"RANDOM", 100) + [b"n"]),
                           preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit)))
        self.assertEqual(result.returncode, 0)
        self.assertTrue(result.stdout.endswith(
            b"Derelict Number: ? 100\r\n\r\nDisk full in module PLACEGEN at address 1000:0020\r\n"),
            result.stdout[-200:])
        self.assertEqual(len(self.folder.read()), limit)


if __name__ == "__main__":
    harness.main()
