"""derelout.txt under the rarer faults: a failing device, a run that finds
the file held by another run, memory running out. Faults are brought in by
small preloaded shims (shims/), built here for each run of the tests."""

import fcntl
import os
import pty
import resource
import select
import shutil
import struct
import subprocess
import tempfile
import termios
import time

import harness
from harness import build_shim, lines

OLDER = b"older content\r\n" * 100
REPORT_END = b" in module PLACEGEN at address "
OUT_OF_MEMORY = b"\r\nOut of memory" + REPORT_END + b"3000:0010\r\n"
# The same answers place the same objects.
SEED = ["--clock", "12:34:56.53"]


def batch(count, name=b"Junk0_fin2"):
    return [b"100", b"0", b"-50", b"20", b"5", b"20", name, str(count).encode()]


# Three batches of three lines each (515 bytes: one block written out while
# the run goes on, the rest by the close).
THREE_BATCHES = (batch(3) + [b"y"] + [b"101", b"1", b"-51", b"21", b"6", b"21", b"RANDOM", b"3",
                                      b"y"] + [b"102", b"2", b"-52", b"22", b"7", b"22", b"X", b"3",
                                               b"n"])


def preloaded(shim, **settings):
    env = {"LD_PRELOAD": shim}
    env.update(settings)
    return env


NO_SHIM_UNDER_ASAN = "AddressSanitizer build: a preloaded allocator cannot replace its own"


def built_with_asan():
    """Whether the binary carries AddressSanitizer, whose own allocator a
    preloaded one cannot replace."""
    with open(harness.BINARY, "rb") as f:
        binary = f.read()
    # Linked in (clang) or needed as a shared library (gcc).
    return b"AddressSanitizer" in binary or b"libasan.so" in binary


class SeededCase(harness.PipeCase):
    def run_seeded(self, data, env=None):
        """Standard output of a seeded run, which must end with status 0, silently."""
        result = subprocess.run([harness.BINARY] + SEED, input=data, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, cwd=self.folder.path, timeout=60,
                                env=dict(os.environ, **(env or {})))
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        return result.stdout


class ShimCase(SeededCase):
    """Runs with shims built once for the class."""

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
        # A regular file that refuses the cut (EINVAL) is no exception.
        for errno_number, message in ((5, b"Device I/O error"), (22, b"Path/File access error")):
            for count, before_report, address in (
                    (9, b"Derelict Number: ? 9\r\n", b"1000:0020"),
                    (20, b"Derelict Number: ? 20\r\n", b"1000:0020"),
                    (1, b"Add more derelicts (y/n)? n\r\n", b"1000:0030")):
                with self.subTest(errno=errno_number, count=count):
                    self.folder.write(OLDER)
                    out = self.run_answers(lines(batch(count) + [b"n"]),
                                           env=preloaded(self.shim("failing_cut"),
                                                         PLACEGEN_SHIM_CUT_ERRNO=str(errno_number)))
                    self.assertTrue(out.endswith(before_report + b"\r\n" + message + REPORT_END +
                                                 address + b"\r\n"), out[-200:])
                    self.assertEqual(self.folder.read(), OLDER)

    def test_what_cannot_be_cut_is_written_as_it_is(self):
        # A device refuses the cut with EINVAL, and has no content to lose.
        os.symlink("/dev/null", self.folder.file())
        out = self.run_answers(lines(batch(20) + [b"n"]),
                               env=preloaded(self.shim("failing_cut"), PLACEGEN_SHIM_CUT_ERRNO="22"))
        self.assertTrue(out.endswith(b"Add more derelicts (y/n)? n\r\n"), out[-200:])

    def test_file_system_without_locks_is_written_unlocked(self):
        out = self.run_answers(lines(batch(9) + [b"n"]), env=preloaded(self.shim("lockless")))
        self.assertTrue(out.endswith(b"Add more derelicts (y/n)? n\r\n"), out[-200:])
        content = self.folder.read()
        self.assertEqual(content.count(b"\r\n"), 9)
        self.assertTrue(content.startswith(b"Derelict      Junk0_fin2,"))


class HeldFileTest(SeededCase):
    def test_second_run_finds_the_file_held_and_writes_nothing(self):
        answers = lines(batch(9))
        # What the first run leaves when it runs alone.
        alone = self.run_seeded(answers + lines([b"n"]))
        final = self.folder.read()
        first = subprocess.Popen([harness.BINARY] + SEED, stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE, cwd=self.folder.path)
        self.addCleanup(first.kill)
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


class OutOfMemoryTest(ShimCase):
    def setUp(self):
        super().setUp()
        if built_with_asan():
            self.skipTest(NO_SHIM_UNDER_ASAN)

    def test_memory_running_out_mid_run_is_a_fatal_ending(self):
        # 600 batches of three lines: the transcript sent to standard output
        # passes 64 KiB while blocks of lines are written out. The run's
        # memory stays flat (the transcript's buffer is fixed), so a limit
        # ends it at its start or not at all; the endings in the middle are
        # those of test_every_allocation_that_fails_is_a_fatal_ending.
        answers = lines((batch(3) + [b"y"]) * 599 + batch(3) + [b"n"])
        whole_run = self.run_seeded(answers)
        whole_lines = self.folder.read().split(b"\r\n")[:-1]
        limiter = self.shim("memory_limit")
        endings = []
        for limit in range(100_000, 200_001, 10_000):
            with self.subTest(limit=limit):
                self.folder.write(OLDER)
                out = self.run_seeded(answers, preloaded(limiter, PLACEGEN_SHIM_HEAP=str(limit)))
                self.assertTrue(out == whole_run or out.endswith(OUT_OF_MEMORY), out[-200:])
                # The lines of every batch asked in full, no more, no less;
                # a run that ended before it opened the file left it alone.
                count = 3 * out.count(b"Derelict Number: ? 3")
                expected = b"".join(line + b"\r\n" for line in whole_lines[:count])
                self.assertIn(self.folder.read(), (expected, OLDER) if count == 0 else (expected,))
                endings.append((count, len(expected)))
        # Some limits end the run at its start, some not at all.
        counts = [count for count, _ in endings]
        self.assertIn(0, counts)
        self.assertIn(len(whole_lines), counts)

    def test_every_allocation_that_fails_is_a_fatal_ending(self):
        # Every request for memory after the N-th fails, for every N from the
        # first to the last one a run of three batches makes: the run ends
        # normally or with the whole report, status 0, the lines of every
        # batch asked in full in the file, or the older file as it was.
        answers = lines(THREE_BATCHES)
        whole_run = self.run_seeded(answers)
        whole_lines = self.folder.read().split(b"\r\n")[:-1]
        limiter = self.shim("memory_limit")
        count_file = self.folder.file("allocations")
        self.folder.write(OLDER)
        self.assertEqual(self.run_seeded(answers, preloaded(limiter, PLACEGEN_SHIM_COUNT=count_file)),
                         whole_run)
        allocations = int(self.folder.read("allocations"))
        endings = []
        for limit in range(1, allocations + 1):
            with self.subTest(limit=limit):
                self.folder.write(OLDER)
                out = self.run_seeded(answers,
                                      preloaded(limiter, PLACEGEN_SHIM_ALLOCATIONS=str(limit)))
                if out != whole_run:
                    self.assertTrue(out.endswith(OUT_OF_MEMORY), out[-200:])
                    self.assertTrue(whole_run.startswith(out[:-len(OUT_OF_MEMORY)]), out[-200:])
                count = 3 * out.count(b"Derelict Number: ? 3\r\n")
                expected = b"".join(line + b"\r\n" for line in whole_lines[:count])
                self.assertIn(self.folder.read(), (expected, OLDER) if count == 0 else (expected,))
                endings.append((out == whole_run, count))
        # Endings before the first question, after each batch, and none.
        self.assertIn((False, 0), endings)
        self.assertIn((False, 3), endings)
        self.assertIn((False, 6), endings)
        self.assertEqual(endings[-1], (True, 9))


class Pty:
    """placegen on a pseudo-terminal of the given size."""

    def __init__(self, folder, rows, columns, env=None, limit=None):
        self.master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        settings = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        settings.update(env or {})

        def limited():
            if limit is not None:
                resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

        self.process = subprocess.Popen([harness.BINARY], stdin=slave, stdout=slave, stderr=slave,
                                        cwd=folder.path, env=settings, start_new_session=True,
                                        preexec_fn=limited)
        os.close(slave)
        self.shown = b""

    def wait_for(self, text, timeout=20):
        deadline = time.time() + timeout
        while text not in self.shown:
            if time.time() > deadline:
                raise AssertionError("no %r; shown: %r" % (text, self.shown[-300:]))
            if not self.read(0.1):
                raise AssertionError("ended before %r; shown: %r" % (text, self.shown[-300:]))

    def read(self, timeout):
        """Takes what the program sent; False once it has gone."""
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return True
        try:
            got = os.read(self.master, 65536)
        except OSError:
            return False
        self.shown += got
        return bool(got)

    def answer(self, prompt, text):
        self.wait_for(prompt)
        self.shown = b""
        os.write(self.master, text + b"\r")

    def press_until_ended(self, key=b"x", timeout=20):
        """Presses a key at the key wait until the run takes it: a key
        pressed before the wait begins is discarded with the type-ahead."""
        deadline = time.time() + timeout
        while self.process.poll() is None and time.time() < deadline:
            os.write(self.master, key)
            self.read(0.5)

    def status(self, timeout=20):
        deadline = time.time() + timeout
        while self.read(0.1) and time.time() < deadline:
            pass
        status = self.process.wait(timeout=max(1, deadline - time.time()))
        os.close(self.master)
        return status


class ScreenMemoryTest(ShimCase):
    def test_window_of_the_largest_size_runs_normally(self):
        # 65535x65535 cells would be 4 GiB of screen; the limit of the
        # address space (not under AddressSanitizer, which reserves more)
        # would end the run out of memory if the screen took them.
        limit = None if built_with_asan() else 1 << 30
        term = Pty(self.folder, 65535, 65535, limit=limit)
        self.addCleanup(term.process.kill)
        for prompt, text in zip(harness.PROMPTS, batch(2)):
            term.answer(prompt.encode(), text)
        term.answer(harness.CLOSING.encode(), b"n")
        self.assertEqual(term.status(), 0)
        self.assertNotIn(b"Out of memory", term.shown)
        self.assertEqual(self.folder.read().count(b"\r\n"), 2)

    def test_screen_without_memory_is_reported_plainly(self):
        if built_with_asan():
            self.skipTest(NO_SHIM_UNDER_ASAN)
        self.folder.write(OLDER)
        # The start takes the screen's store of lines (128 KiB) and the memory
        # kept for the report (256 KiB), whatever the window's size: both ask
        # for more than the largest request allowed; nothing else the run
        # needs does.
        term = Pty(self.folder, 25, 80,
                   env=preloaded(self.shim("memory_limit"), PLACEGEN_SHIM_LARGEST="60000"))
        self.addCleanup(term.process.kill)
        term.wait_for(b"Hit any key to return to system")
        # Default attributes and the cursor shape question (DECRQSS, then DA1)
        # go out first, as at every start outside tmux.
        start_modes = b"\x1b[0m\x1bP$q q\x1b\\\x1b[c"
        self.assertTrue(term.shown.startswith(start_modes + OUT_OF_MEMORY + b"\r\nHit any key"),
                        term.shown)
        term.press_until_ended()
        self.assertEqual(term.status(), 0)
        self.assertEqual(self.folder.read(), OLDER)

    def test_no_memory_from_the_first_request_is_reported(self):
        # Every request fails, the C++ runtime's own reserve for exceptions
        # (taken before main) too: the report comes out all the same, through
        # a pipe and at a terminal, where the key wait ends the run.
        if built_with_asan():
            self.skipTest(NO_SHIM_UNDER_ASAN)
        self.folder.write(OLDER)
        none = preloaded(self.shim("memory_limit"), PLACEGEN_SHIM_ALLOCATIONS="0")
        self.assertEqual(self.run_seeded(lines(batch(3) + [b"n"]), none),
                         b"Center X: ? " + OUT_OF_MEMORY)
        # No line was handed over: the file is cut or left as it was.
        self.assertIn(self.folder.read(), (b"", OLDER))
        term = Pty(self.folder, 25, 80, env=none)
        self.addCleanup(term.process.kill)
        term.wait_for(b"Hit any key to return to system")
        self.assertIn(OUT_OF_MEMORY + b"\r\nHit any key", term.shown)
        term.press_until_ended()
        self.assertEqual(term.status(), 0)
        self.assertIn(self.folder.read(), (b"", OLDER))

    def test_address_space_too_small_for_the_runtime_is_reported(self):
        # Limits of the address space from the smallest in which the program
        # loads at all, up: below about 60 KiB more, the C++ runtime's own
        # reserve is refused before main. Each run reports Out of memory or
        # runs whole; none aborts.
        if built_with_asan():
            self.skipTest(NO_SHIM_UNDER_ASAN)
        answers = lines(batch(3) + [b"n"])
        whole_run = self.run_seeded(answers)

        def run_limited(kib):
            def limited():
                resource.setrlimit(resource.RLIMIT_AS, (kib * 1024, kib * 1024))
            return subprocess.run([harness.BINARY] + SEED, input=answers, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, cwd=self.folder.path, timeout=60,
                                  preexec_fn=limited)

        low, high = 1024, 65536  # the loader fails at low (127), not at high
        while high - low > 4:
            middle = (low + high) // 2
            if run_limited(middle).returncode == 127:
                low = middle
            else:
                high = middle
        reported = 0
        for kib in range(high, high + 200, 4):
            with self.subTest(kib=kib):
                result = run_limited(kib)
                if result.returncode == 127:
                    continue  # the loader, on the edge
                self.assertEqual(result.returncode, 0, result.stderr[-300:])
                self.assertIn(result.stdout, (whole_run, b"Center X: ? " + OUT_OF_MEMORY))
                reported += result.stdout != whole_run
        self.assertGreater(reported, 0)


class TerminalMemoryTest(harness.TerminalCase):
    """Memory running out at a terminal: the report and the key wait come out
    whole, and the terminal is given back."""

    @classmethod
    def setUpClass(cls):
        cls.shims = tempfile.mkdtemp(prefix="placegen-shims-")
        cls.limiter = build_shim("memory_limit", cls.shims)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.shims, ignore_errors=True)

    def setUp(self):
        super().setUp()
        if built_with_asan():
            self.skipTest(NO_SHIM_UNDER_ASAN)

    def run_typed_ahead(self, settings):
        """A seeded run in tmux with the shim's settings, every answer typed
        at once; a key at the key wait. The rows it left and whether it
        waited for the key."""
        preload = " ".join("%s=%s" % item for item in preloaded(self.limiter, **settings).items())
        session = self.start(harness.stty_checked("env %s %s %s" % (preload, harness.BINARY,
                                                                    " ".join(SEED))))
        status = self.folder.file(".status")
        try:
            ended = lambda: os.path.exists(status)
            asked = session.wait_for(lambda rows: "Center X: ?" in rows or
                                     harness.KEY_WAIT_TEXT in rows or ended(), timeout=30,
                                     what="a start")
            if "Center X: ?" in asked and not ended():
                # Every key in one go, so that all of them wait before the
                # program reads the first: an ending drops those left, and
                # the key wait then takes only the key pressed for it.
                keys = []
                for answer in THREE_BATCHES:
                    keys += [answer.decode(), "Enter"]
                session.keys("--", *keys)
            waited = session.wait_for(lambda rows: ended() or harness.KEY_WAIT_TEXT in rows,
                                      timeout=30, what="an ending")
            rows = session.rows()
            if harness.KEY_WAIT_TEXT in rows:
                session.key_after_wait(timeout=20)
            self.assert_terminal_restored(session)
        finally:
            # The next run must not find this one holding the file.
            session.kill()
            if os.path.exists(status):
                os.remove(status)
        return rows, harness.KEY_WAIT_TEXT in waited

    def test_every_allocation_that_fails_at_a_terminal(self):
        self.folder.write(OLDER)
        count_file = self.folder.file("allocations")
        rows, waited = self.run_typed_ahead({"PLACEGEN_SHIM_COUNT": count_file})
        self.assertFalse(waited)
        self.assertIn("Add more derelicts (y/n)? n", rows)
        whole_lines = self.folder.read().split(b"\r\n")[:-1]
        self.assertEqual(len(whole_lines), 9)
        allocations = int(self.folder.read("allocations"))
        report = "Out of memory in module PLACEGEN at address 3000:0010"
        reports = 0
        for limit in range(1, allocations + 1):
            with self.subTest(limit=limit):
                self.folder.write(OLDER)
                rows, waited = self.run_typed_ahead({"PLACEGEN_SHIM_ALLOCATIONS": str(limit)})
                content = self.folder.read()
                if not waited:
                    self.assertIn("Add more derelicts (y/n)? n", rows)
                    self.assertEqual(len(content.split(b"\r\n")) - 1, 9)
                    continue
                reports += 1
                # The report's row, an empty one, then the key wait's text.
                at = rows.index(report)
                self.assertEqual(rows[at + 1:at + 3], ["", harness.KEY_WAIT_TEXT], rows)
                # The screen shows the batch that was asked: the lines of
                # those before it, and its own once its number was answered.
                possible = range(4)
                for index, centre in enumerate(("100", "101", "102")):
                    if "Center X: ? " + centre in rows:
                        done = index + ("Derelict Number: ? 3" in rows)
                        possible = [done]
                files = [b"".join(line + b"\r\n" for line in whole_lines[:3 * done])
                         for done in possible]
                self.assertIn(content, files + [OLDER], rows)
        self.assertGreater(reports, 0)

    def test_other_reports_at_a_terminal_need_no_memory(self):
        # A folder named derelout.txt: the report before the first question
        # comes out whole, with its key wait, however little memory is left;
        # memory that runs out before the screen is taken is reported plainly.
        os.mkdir(self.folder.file())
        count_file = self.folder.file("allocations")
        self.run_typed_ahead({"PLACEGEN_SHIM_COUNT": count_file})
        allocations = int(self.folder.read("allocations"))
        reports = set()
        for limit in range(1, allocations + 1):
            with self.subTest(limit=limit):
                rows, waited = self.run_typed_ahead({"PLACEGEN_SHIM_ALLOCATIONS": str(limit)})
                self.assertTrue(waited, rows)
                shown = [row for row in rows if REPORT_END.decode() in row]
                self.assertEqual(len(shown), 1, rows)
                self.assertIn(shown[0], ("Path/File access error in module PLACEGEN at address "
                                         "1000:0010", OUT_OF_MEMORY.decode().strip()))
                at = rows.index(shown[0])
                self.assertEqual(rows[at + 1:at + 3], ["", harness.KEY_WAIT_TEXT], rows)
                reports.add(shown[0])
        self.assertEqual(len(reports), 2, reports)
        self.assertTrue(os.path.isdir(self.folder.file()))


if __name__ == "__main__":
    harness.main()
