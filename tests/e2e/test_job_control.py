"""Job control in an interactive shell (bash -i in tmux): a run stopped and
continued in the background (bg) leaves the shell's screen and modes alone
until fg brings it back, which repaints it; a stop blanks the label line as
every ending does; a job whose first process is a script that runs placegen
gets the keyboard back after every stop, however soon the shell takes the
terminal."""

import os
import shutil
import signal
import tempfile
import time
import unittest

import harness
from harness import whole_lines

BATCH = ["100", "0", "-50", "20", "5", "20", "RANDOM", "2"]
LABELS = "1       2       3       4       5       6       7       8       9       10"
SHELL = "PS1='$ ' bash --norc --noprofile -i"


class JobControlTest(harness.TerminalCase):

    def start_in_shell(self):
        """placegen started from an interactive bash, its pid in .pid."""
        session = self.start(SHELL)
        session.wait_text("$")
        session.literal("stty -a > .stty-before; sh -c 'echo $$ > .pid; exec %s'" % harness.BINARY)
        session.keys("Enter")
        session.wait_text("Center X: ?")
        session.wait_raw()
        return session

    def pid(self):
        return int(harness.slurp(self.folder.file(".pid")))

    def shell(self, session, command, shown):
        """A command typed at the shell's prompt, once its output shows."""
        self.answer(session, command)
        return session.wait_text(shown)

    def modes(self, session):
        return session.tmux("display", "-p", "-t", "0",
                            "#{keypad_flag},#{scroll_region_upper},#{scroll_region_lower}").strip()

    def stty(self, name):
        return harness.slurp(self.folder.file(name))

    def stop(self, session):
        os.kill(self.pid(), signal.SIGTSTP)
        return session.wait_text("Stopped")

    def finish(self, session, answers):
        for text in answers:
            self.answer(session, text)
        session.wait_text("Add more derelicts (y/n)? ")
        self.answer(session, "n")
        self.shell(session, "stty -a > .stty-after; echo ended-$((6*7))", "ended-42")
        self.assertEqual(self.stty(".stty-before"), self.stty(".stty-after"))
        self.assertEqual(len(whole_lines(self.folder.read())), 2)

    def test_background_run_leaves_the_terminal_alone_until_fg(self):
        session = self.start_in_shell()
        self.answer(session, BATCH[0])
        shown = session.wait_text("Center Y: ?")
        self.stop(session)
        self.shell(session, "bg", "&")
        rows = self.shell(session, "jobs; stty -a > .stty-bg; echo listed-$((6*7))", "listed-42")
        self.assertTrue(any("Running" in row for row in rows), rows)
        # A continued run that touched the terminal would do it at once; it
        # is given time to, and the shell's screen and modes must stay.
        deadline = time.time() + 1.5
        while time.time() < deadline:
            now = session.rows()
            self.assertTrue(any(row.startswith("$ bg") for row in now), now)
            self.assertTrue(any("listed-42" in row for row in now), now)
            self.assertEqual(self.modes(session), "0,0,24")
            time.sleep(0.1)
        self.assertEqual(self.stty(".stty-before"), self.stty(".stty-bg"))
        # fg: the screen is the program's again, and typing works.
        self.answer(session, "fg")
        session.wait_for(lambda rows: rows == shown, what="the screen painted again")
        session.wait_raw()
        self.assertEqual(self.modes(session), "1,0,23")
        self.finish(session, BATCH[1:])

    def test_stop_blanks_the_label_line(self):
        session = self.start_in_shell()
        self.answer(session, BATCH[0])
        session.wait_text("Center Y: ?")
        session.keys("C-t")
        session.wait_for(lambda rows: rows[-1] == LABELS, what="the label line")
        self.stop(session)
        self.shell(session, "echo stopped-$((6*7))", "stopped-42")
        rows = session.rows()
        self.assertFalse(any(row.startswith("1       2") for row in rows), rows)
        self.answer(session, "fg")
        session.wait_for(lambda rows: rows[-1] == LABELS and rows[1] == "Center Y: ?",
                         what="the screen with its labels again")
        self.finish(session, BATCH[1:])

    def test_keys_typed_before_fg_takes_the_keyboard_end_answers(self):
        # Typed while `sleep 1` holds the terminal in the shell's cooked
        # modes, which turn Enter into 10: still Enter once fg goes on.
        session = self.start_in_shell()
        self.answer(session, BATCH[0])
        session.wait_text("Center Y: ?")
        self.stop(session)
        self.answer(session, "sleep 1; fg")
        session.wait_text("sleep 1; fg")
        self.answer(session, BATCH[1])
        rows = session.wait_text("Center Z: ?")
        self.assertEqual(rows[:2], ["Center X: ? 100", "Center Y: ? 0"])
        self.finish(session, BATCH[2:])

    # The script stops at once, and the shell takes the terminal while
    # placegen is still giving it back; with placegen's writes to the
    # terminal slowed (a preloaded shim), always.
    def test_wrapped_job_has_its_keyboard_after_each_fg(self):
        self.check_wrapped_job()

    def test_wrapped_job_with_slow_writes_has_its_keyboard_after_each_fg(self):
        shims = tempfile.mkdtemp(prefix="placegen-shims-")
        self.addCleanup(shutil.rmtree, shims, True)
        shim = harness.build_shim("slow_writes", shims)
        self.check_wrapped_job("env LD_PRELOAD=%s PLACEGEN_SHIM_WRITE_DELAY_MS=200 " % shim)

    def check_wrapped_job(self, prefix=""):
        # A sanitized build takes a preloaded library only with the
        # sanitizer's options, which the session does not inherit.
        options = {"ASAN_OPTIONS": os.environ["ASAN_OPTIONS"]} if "ASAN_OPTIONS" in os.environ else {}
        session = self.start(SHELL, env=options)
        session.wait_text("$")
        self.folder.write(b"echo $$ > .job\nsh -c 'echo $$ > .pid; exec %s%s'\necho wrapper-ended\n"
                          % (prefix.encode(), harness.BINARY.encode()), "wrap.sh")
        self.answer(session, "stty -a > .stty-before; sh wrap.sh")
        session.wait_text("Center X: ?")
        session.wait_raw()
        job = int(harness.slurp(self.folder.file(".job")))
        for answered, text in enumerate(BATCH[:3]):
            os.killpg(job, signal.SIGTSTP)
            session.wait_text("Stopped")
            self.shell(session, "clear; echo stopped-$((6*%d))" % (answered + 1),
                       "stopped-%d" % (6 * (answered + 1)))
            self.answer(session, "fg")
            # Typed at once: raw or not, the keys wait in the terminal.
            self.answer(session, text)
            session.wait_text(harness.PROMPTS[answered + 1], timeout=15)
        for text in BATCH[3:]:
            self.answer(session, text)
        session.wait_text("Add more derelicts (y/n)? ", timeout=30)
        self.answer(session, "n")
        # The shell's command only once the run has ended: typed sooner, a
        # slow ending would take it as keys.
        session.wait_text("wrapper-ended", timeout=60)
        self.shell(session, "stty -a > .stty-after; echo ended-$((6*7))", "ended-42")
        self.assertEqual(self.stty(".stty-before"), self.stty(".stty-after"))
        self.assertEqual(len(whole_lines(self.folder.read())), 2)

if __name__ == "__main__":
    harness.main()
