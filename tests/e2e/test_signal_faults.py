"""Signals and stuck streams under the rarer conditions: every signal whose
default action ends the process ends the run in order, stops give the
terminal back and take it again, an ignore inherited from the parent stays,
and neither a stream whose reader stopped reading nor a failing wait keeps
the run from ending. Faults that a real system rarely shows are brought in
by small preloaded shims (shims/), built here for each run of the tests."""

import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import unittest

import harness
from harness import WorkFolder, build_shim, lines, whole_lines

BATCH = [b"100", b"0", b"-50", b"20", b"5", b"20", b"RANDOM", b"2"]
TYPED_BATCH = [answer.decode() for answer in BATCH]
REPORT_END = b" in module PLACEGEN at address "
# Every signal whose default action ends the process, where this system has
# it, but SIGPIPE and SIGXFSZ (ignored on purpose) and the crash signals.
TERMINATING = [getattr(signal, name) for name in (
    "SIGTERM", "SIGHUP", "SIGQUIT", "SIGUSR1", "SIGUSR2", "SIGALRM", "SIGVTALRM", "SIGPROF",
    "SIGXCPU", "SIGIO", "SIGPWR", "SIGSYS", "SIGTRAP", "SIGSTKFLT") if hasattr(signal, name)]
STOPPING = [signal.SIGTSTP, signal.SIGTTIN, signal.SIGTTOU]


def cpu_seconds(pid):
    """User and system time the process has used so far."""
    fields = harness.slurp("/proc/%d/stat" % pid).rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def remove_list_file(folder):
    """Each case of a table starts without the file a case before left."""
    if os.path.exists(folder.file()):
        os.remove(folder.file())


def ignoring(signo):
    """A preexec_fn that starts the program with the signal ignored."""
    return lambda: signal.signal(signo, signal.SIG_IGN)


class ShimCase(unittest.TestCase):
    """Runs through pipes in a fresh folder, with the shims built once."""

    @classmethod
    def setUpClass(cls):
        cls.shims = tempfile.mkdtemp(prefix="placegen-shims-")
        for name in ("interrupted_output", "failing_poll"):
            setattr(cls, name, build_shim(name, cls.shims))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.shims, ignore_errors=True)

    def setUp(self):
        self.folder = WorkFolder()
        self.processes = []

    def tearDown(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
            process.wait()
            for stream in (process.stdin, process.stdout, process.stderr):
                if stream:
                    stream.close()
        self.folder.remove()

    def start(self, stdout=subprocess.PIPE, env=None, **kwargs):
        full_env = dict(os.environ)
        full_env.update(env or {})
        process = subprocess.Popen([harness.BINARY], stdin=subprocess.PIPE, stdout=stdout,
                                   stderr=subprocess.DEVNULL, cwd=self.folder.path, env=full_env,
                                   **kwargs)
        self.processes.append(process)
        return process

    def feed(self, process, data):
        """Writes the answers from a thread of their own: a run that stops
        reading them must not hold the test."""
        def write():
            try:
                process.stdin.write(data)
                process.stdin.close()
            except (BrokenPipeError, ValueError):
                pass
        threading.Thread(target=write, daemon=True).start()

    def assert_ends_by(self, process, signo, within=1.0):
        """Sends the signal; the process must die by it within the time."""
        sent = time.time()
        process.send_signal(signo)
        process.wait(10)
        self.assertEqual(process.returncode, -signo)
        self.assertLess(time.time() - sent, within)

    def assert_not_spinning(self, process, seconds=1.0):
        """The run, stuck, uses little of the processor meanwhile."""
        before = cpu_seconds(process.pid)
        time.sleep(seconds)
        self.assertIsNone(process.poll())
        self.assertLess(cpu_seconds(process.pid) - before, 0.2 * seconds)


class PipedSignalFaultTest(ShimCase):
    def test_every_terminating_signal_ends_the_run_in_order(self):
        for signo in TERMINATING:
            with self.subTest(signal=signo.name):
                remove_list_file(self.folder)
                process = self.start()
                process.stdin.write(lines(BATCH))
                process.stdin.flush()
                harness.read_until(process, b"Add more derelicts (y/n)? ")
                self.assert_ends_by(process, signo, within=10)
                self.assertEqual(len(whole_lines(self.folder.read())), 2)

    def test_signal_ignored_at_start_stays_ignored(self):
        # As under nohup, and for a background job of a shell without job
        # control (SIGINT and SIGQUIT).
        for signo in (signal.SIGHUP, signal.SIGINT, signal.SIGQUIT):
            with self.subTest(signal=signo.name):
                remove_list_file(self.folder)
                process = self.start(preexec_fn=ignoring(signo))
                process.stdin.write(lines(BATCH))
                process.stdin.flush()
                harness.read_until(process, b"Add more derelicts (y/n)? ")
                process.send_signal(signo)
                time.sleep(0.2)
                out, _ = process.communicate(lines([b"y"] + BATCH + [b"n"]), timeout=10)
                self.assertEqual(process.returncode, 0)
                self.assertTrue(out.endswith(b"Add more derelicts (y/n)? n\r\n"), out[-100:])
                self.assertEqual(len(whole_lines(self.folder.read())), 4)

    def assert_ends_at(self, process, signo):
        """A termination ends the process by its signal; a break ends the run
        as the break key does, with status 0. Either within a second."""
        if signo != signal.SIGINT:
            self.assert_ends_by(process, signo)
            return
        sent = time.time()
        process.send_signal(signo)
        process.wait(10)
        self.assertEqual(process.returncode, 0)
        self.assertLess(time.time() - sent, 1.0)

    def test_output_whose_reader_stopped_reading_does_not_hold_the_ending(self):
        # Nobody reads the pipe: once it and the transcript's buffer are full,
        # the run waits in a write.
        for signo in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=signo.name):
                remove_list_file(self.folder)
                reader, writer = os.pipe()
                try:
                    process = self.start(stdout=writer)
                    self.feed(process, lines((BATCH + [b"y"]) * 3000 + BATCH + [b"n"]))
                    self.wait_until_the_file_stops_growing()
                    self.assert_not_spinning(process, 0.5)
                    self.assert_ends_at(process, signo)
                finally:
                    os.close(reader)
                    os.close(writer)
                # Every line handed over, the last block too.
                found = whole_lines(self.folder.read())
                self.assertGreater(len(found), 500)
                self.assertEqual(len(found) % 2, 0)

    def wait_until_the_file_stops_growing(self):
        def size():
            path = self.folder.file()
            return os.path.getsize(path) if os.path.exists(path) else -1
        last = -1
        deadline = time.time() + 20
        while (last <= 0 or size() != last) and time.time() < deadline:
            last = size()
            time.sleep(0.3)

    def test_list_file_whose_reader_stopped_reading_does_not_hold_the_ending(self):
        # The write given up is part of the termination or the break: no fatal
        # report, only the break's own text.
        for signo, ending in ((signal.SIGTERM, b""), (signal.SIGINT, b"*Break*")):
            with self.subTest(signal=signo.name):
                remove_list_file(self.folder)
                os.mkfifo(self.folder.file())
                reader = os.open(self.folder.file(), os.O_RDONLY | os.O_NONBLOCK)
                try:
                    process = self.start()
                    self.feed(process, lines(BATCH[:7] + [b"32767", b"n"]))
                    time.sleep(0.5)  # the FIFO is full, and nobody reads it
                    self.assert_not_spinning(process, 0.5)
                    self.assert_ends_at(process, signo)
                finally:
                    os.close(reader)
                out = process.stdout.read()
                self.assertTrue(out.endswith(b"Derelict Number: ? 32767\r\n" + ending), out[-100:])

    def test_write_interrupted_forever_does_not_spin_and_ends_at_a_request(self):
        process = self.start(env={"LD_PRELOAD": self.interrupted_output})
        self.feed(process, lines((BATCH + [b"y"]) * 3000 + BATCH + [b"n"]))
        # The first write (the first question) goes; the next one, at the
        # transcript's 64 KiB, is interrupted for ever.
        harness.read_until(process, b"Center X: ? ")
        time.sleep(0.5)
        self.assert_not_spinning(process)
        self.assert_ends_by(process, signal.SIGTERM)
        found = whole_lines(self.folder.read())
        self.assertGreater(len(found), 100)
        self.assertEqual(len(found) % 2, 0)

    def test_failing_wait_for_input_is_a_fatal_error(self):
        # The first wait reads the whole input; the next one fails.
        process = self.start(env={"LD_PRELOAD": self.failing_poll})
        out, _ = process.communicate(lines(BATCH + [b"y"]), timeout=10)
        self.assertEqual(process.returncode, 0)
        self.assertTrue(out.endswith(b"(y/n)? y\r\nCenter X: ? \r\nDevice I/O error" + REPORT_END +
                                     b"2000:0010\r\n"), out[-200:])
        self.assertEqual(len(whole_lines(self.folder.read())), 2)


class TerminalSignalFaultTest(harness.TerminalCase):
    def start_run(self, command=None, **kwargs):
        """placegen in a session, its process id in .pid, terminal modes kept;
        the first batch answered, the closing question waiting."""
        run = "sh -c 'echo $$ > .pid; exec %s'" % (command or harness.BINARY)
        session = self.start(harness.stty_checked(run), **kwargs)
        self.answer_batch(session)
        return session

    def answer_batch(self, session):
        session.wait_raw()
        session.wait_text("Center X: ? ")
        for text in TYPED_BATCH:
            self.answer(session, text)
        session.wait_text("Add more derelicts (y/n)? ")

    def pid(self):
        return int(harness.slurp(self.folder.file(".pid")))

    def test_interrupt_from_outside_waits_for_a_key(self):
        # The key wait ends at a key, at a second interrupt (Ctrl+C typed there
        # is a key too), or at a termination, which then ends the process.
        for how, status in (("key", "status=0"), ("interrupt", "status=0"),
                            ("termination", "status=%d" % (128 + signal.SIGTERM))):
            with self.subTest(ended_by=how):
                remove_list_file(self.folder)
                session = self.start_run()
                session.literal("y")  # typed, not yet entered
                # Read and echoed before the interrupt: a break from outside
                # drops the keys typed ahead with it.
                session.wait_text("Add more derelicts (y/n)? y")
                os.kill(self.pid(), signal.SIGINT)
                rows = session.wait_text(harness.KEY_WAIT_TEXT)
                self.assertIn("Add more derelicts (y/n)? y*Break*", rows)
                time.sleep(0.5)
                self.assertFalse(os.path.exists(self.folder.file(".status")), rows)
                if how == "key":
                    session.key_after_wait()
                else:
                    os.kill(self.pid(), signal.SIGINT if how == "interrupt" else signal.SIGTERM)
                self.assert_terminal_restored(session, status)
                self.assertEqual(len(whole_lines(self.folder.read())), 2)
                session.kill()
                os.remove(self.folder.file(".status"))

    def test_every_terminating_signal_restores_the_terminal(self):
        for signo in TERMINATING:
            with self.subTest(signal=signo.name):
                remove_list_file(self.folder)
                session = self.start_run()
                session.literal("y")
                session.keys("Home", "IC")  # insert mode: the cursor shape changes
                os.kill(self.pid(), signo)
                self.assert_terminal_restored(session, "status=%d" % (128 + signo))
                self.assertEqual(len(whole_lines(self.folder.read())), 2)
                session.kill()
                os.remove(self.folder.file(".status"))

    def test_stop_gives_the_terminal_back_and_continue_takes_it_again(self):
        # A shell with job control runs the program in a process group of its
        # own, as an interactive one does: only there does a stop stop.
        script = ("stty -a > .stty-before; set -m; sh -c 'echo $$ > .pid; exec %s'; "
                  "stty -a > .stty-stopped; read go; fg; s=$?; stty -a > .stty-after; (exit $s)"
                  % harness.BINARY)
        for signo in STOPPING:
            with self.subTest(signal=signo.name):
                remove_list_file(self.folder)
                session = self.start(script)
                self.answer_batch(session)
                self.assertEqual(self.scroll_region(session), (0, 23))
                shown = session.rows()
                os.kill(self.pid(), signo)
                session.wait_for(lambda rows: os.path.exists(self.folder.file(".stty-stopped")),
                                 what="the stop")
                time.sleep(0.1)
                self.assertEqual(harness.slurp(self.folder.file(".stty-before")),
                                 harness.slurp(self.folder.file(".stty-stopped")))
                self.assertEqual(self.scroll_region(session), (0, 24))
                session.keys("Enter")  # the shell's read: it brings the program back
                session.wait_raw()
                # What the shell wrote meanwhile is painted over: the screen is
                # the program's again, with its keypad mode and scroll region.
                session.wait_for(lambda rows: rows == shown, what="the screen painted again")
                self.assertEqual(self.scroll_region(session), (0, 23))
                self.assertEqual(session.tmux("display", "-p", "-t", "0", "#{keypad_flag}").strip(), "1")
                # Typing works again, and the next batch draws from a clear screen.
                self.answer(session, "y")
                rows = session.wait_for(lambda rows: rows[0] == "Center X: ?", what="a clear screen")
                self.assertTrue(all(row == "" for row in rows[1:]), rows)
                for text in TYPED_BATCH:
                    self.answer(session, text)
                session.wait_text("Add more derelicts (y/n)? ")
                self.answer(session, "n")
                self.assert_terminal_restored(session)
                self.assertEqual(len(whole_lines(self.folder.read())), 4)
                session.kill()
                for name in (".status", ".stty-stopped"):
                    os.remove(self.folder.file(name))

    def scroll_region(self, session):
        found = session.tmux("display", "-p", "-t", "0",
                             "#{scroll_region_upper},#{scroll_region_lower}")
        return tuple(int(row) for row in found.strip().split(","))

    def test_interrupt_gives_up_the_stuck_output_for_the_rest_of_the_run(self):
        # Typing at the terminal, the transcript to a file whose every write
        # after the first is interrupted: the break drops its request (the
        # type-ahead goes with it), and its own text must not wait again.
        shims = tempfile.mkdtemp(prefix="placegen-shims-")
        try:
            shim = build_shim("interrupted_output", shims)
            options = {"ASAN_OPTIONS": os.environ["ASAN_OPTIONS"]} if "ASAN_OPTIONS" in os.environ else {}
            run = "sh -c 'echo $$ > .pid; exec env LD_PRELOAD=%s %s > .transcript'" % (
                shim, harness.BINARY)
            session = self.start(harness.stty_checked(run), env=options)
            session.wait_raw()
            self.answer(session, "100")  # its echo goes, the transcript's write sticks
            time.sleep(0.3)
            os.kill(self.pid(), signal.SIGINT)
            self.assert_terminal_restored(session)
            self.assertEqual(harness.slurp(self.folder.file(".transcript")), "Center X: ? ")
        finally:
            shutil.rmtree(shims, ignore_errors=True)

    def test_restore_cut_short_by_a_signal_is_done_again(self):
        shims = tempfile.mkdtemp(prefix="placegen-shims-")
        try:
            shim = build_shim("interrupted_drain", shims)
            # A sanitized build takes a preloaded library only with the
            # sanitizer's options, which the session does not inherit.
            options = {"ASAN_OPTIONS": os.environ["ASAN_OPTIONS"]} if "ASAN_OPTIONS" in os.environ else {}
            session = self.start_run("env LD_PRELOAD=%s %s" % (shim, harness.BINARY), env=options)
            self.answer(session, "n")
            self.assert_terminal_restored(session)
            self.assertEqual(len(whole_lines(self.folder.read())), 2)
        finally:
            shutil.rmtree(shims, ignore_errors=True)


if __name__ == "__main__":
    harness.main()
