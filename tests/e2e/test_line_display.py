"""placegen on a terminal it cannot address, in a real terminal (tmux): with
standard output piped to cat or tee, the prompts reach the pane through the
reader while the echo edits at the cursor; with TERM dumb or unset not one
control sequence reaches the terminal. Both leave each prompt with its
answer on its own row and the terminal as it was found."""

import os
import signal
import subprocess
import time

import harness

BATCH = ["100", "0", "-50", "20", "5", "20", "RANDOM", "1"]
WRAPPED = "a" * 40 + "b" * 30  # from column 17 of the type question: wraps after 63


def type_answer(session, row, prompt, answer):
    """Types an answer once its prompt shows on its row, then Enter."""
    session.wait_for(lambda rows: rows[row] == prompt.rstrip(), what=repr(prompt))
    session.literal(answer)
    session.wait_for(lambda rows: rows[row] == prompt + answer, what=repr(answer))
    session.keys("Enter")


class PipedOutputTest(harness.TerminalCase):
    def start_piped(self, reader):
        session = self.start(harness.stty_checked(harness.BINARY + " | " + reader))
        session.wait_raw()
        return session

    def check_rows(self, reader, log=None):
        """A batch with one refused answer; log is the file the reader
        writes, which must hold the transcript byte for byte."""
        session = self.start_piped(reader)
        pairs = [("Center X: ", "abc")] + harness.batch(BATCH, "n")
        rows = ["Center X: ? abc", "", "Redo from start"]
        rows += [prompt + "? " + answer for prompt, answer in pairs[1:]]
        type_answer(session, 0, "Center X: ? ", "abc")
        for row, (prompt, answer) in enumerate(pairs[1:-1], start=3):
            type_answer(session, row, prompt + "? ", answer)
        closing = len(rows) - 1
        session.wait_for(lambda shown: shown[closing] == harness.CLOSING + "?")
        self.assertEqual(session.cursor(), (len(harness.CLOSING) + 2, closing))
        type_answer(session, closing, harness.CLOSING + "? ", "n")
        self.assert_terminal_restored(session)
        shown = session.rows()
        self.assertEqual(shown[:len(rows)], rows)
        self.assertTrue(all(row == "" for row in shown[len(rows):]), shown)
        self.assertEqual(session.cursor(), (0, len(rows)))
        self.assertEqual(self.folder.read().count(b"\r\n"), 1)
        if log:
            answered = harness.transcript([(prompt, answer.encode()) for prompt, answer in pairs])
            refused = len(b"Center X: ? abc\r\n")
            expected = answered[:refused] + b"\r\nRedo from start\r\n" + answered[refused:]
            self.assertEqual(harness.slurp(self.folder.file(log), "rb"), expected)

    def test_through_cat(self):
        self.check_rows("cat")

    def test_through_tee(self):
        self.check_rows("tee log", "log")

    def test_editing_a_wrapped_answer(self):
        session = self.start_piped("cat")
        for row, (prompt, answer) in enumerate(zip(harness.PROMPTS[:6], BATCH)):
            type_answer(session, row, prompt + "? ", answer)
        prompt = "Derelict Type: ? "
        session.wait_for(lambda rows: rows[6] == prompt.rstrip())
        session.literal(WRAPPED)
        session.keys("Home", "IC")
        session.literal("XY")
        session.keys("End", "Left", "Left", "BSpace")
        edited = "XY" + WRAPPED[:67] + WRAPPED[68:]
        first, rest = prompt + edited[:63], edited[63:]
        session.wait_for(lambda rows: rows[6:8] == [first, rest], what="the edited answer")
        self.assertEqual(session.cursor(), (len(rest) - 2, 7))
        session.keys("Home", "BSpace")  # at the start: deletes the X
        edited = edited[1:]
        first, rest = prompt + edited[:63], edited[63:]
        session.wait_for(lambda rows: rows[6:8] == [first, rest], what="the X deleted")
        self.assertEqual(session.cursor(), (len(prompt), 6))
        session.keys("Enter")
        # cat's copy of the answer takes the echo's place, then the next prompt.
        session.wait_for(lambda rows: rows[8] == "Derelict Number: ?")
        self.assertEqual(session.rows()[6:8], [first, rest])
        for row, answer in [(8, "1"), (9, "n")]:
            type_answer(session, row, session.rows()[row] + " ", answer)
        self.assert_terminal_restored(session)
        self.assertEqual(session.rows()[6:11], [first, rest, "Derelict Number: ? 1",
                                                harness.CLOSING + "? n", ""])
        self.assertTrue(self.folder.read().startswith(b"Derelict      " + edited.encode() + b","))


    def test_window_narrowed_while_answering(self):
        """tmux lays the row out again at the new width; Home and a typed 9
        then land at the answer's start, Enter keeps the transcript."""
        session = self.start_piped("tee log")
        type_answer(session, 0, "Center X: ? ", "100")
        session.wait_for(lambda rows: rows[1] == "Center Y: ?")
        session.literal("12345678901234567890")
        session.wait_for(lambda rows: rows[1] == "Center Y: ? 12345678901234567890")
        session.tmux("resize-window", "-t", "0", "-x", "20", "-y", "25")
        # The row above goes to tmux's history: the rows are found where they are.
        rows = session.wait_for(lambda rows: "Center Y: ? 12345678" in rows,
                                what="the row laid out at 20 columns")
        row = rows.index("Center Y: ? 12345678")
        self.assertEqual(rows[row + 1], "901234567890")
        session.keys("Home")
        session.literal("9")
        session.wait_for(lambda rows: rows[row:row + 2] == ["Center Y: ? 92345678", "901234567890"],
                         what="9 at the answer's start")
        self.assertEqual(session.cursor(), (13, row))
        session.keys("End", "Left")
        session.literal("8")
        session.wait_for(lambda rows: rows[row:row + 2] == ["Center Y: ? 92345678", "901234567898"],
                         what="8 over the last byte")
        session.keys("Enter")
        session.wait_text("Center Z: ?")
        session.tmux("resize-window", "-t", "0", "-x", "80", "-y", "25")
        tty = session.tmux("display", "-p", "-t", "0", "#{pane_tty}").strip()
        # tmux tells the terminal's size a moment later than it shows it.
        deadline = time.time() + 10
        while subprocess.run(["stty", "size", "-F", tty], stdout=subprocess.PIPE,
                             text=True).stdout.split() != ["25", "80"]:
            self.assertLess(time.time(), deadline, "the terminal never got 80 columns")
            time.sleep(0.05)
        for prompt, answer in zip(harness.PROMPTS[2:], BATCH[2:]):
            session.wait_text(prompt + "?")
            self.answer(session, answer)
        session.wait_text(harness.CLOSING + "?")
        self.answer(session, "n")
        self.assert_terminal_restored(session)
        answers = [BATCH[0], "9234567890123456789" + "8"] + BATCH[2:]
        self.assertEqual(harness.slurp(self.folder.file("log"), "rb"),
                         harness.transcript([(p, a.encode()) for p, a in
                                             harness.batch(answers, "n")]))

    def test_stop_and_fg_while_answering(self):
        """At fg the waiting row is shown again on the shell's fresh row:
        the prompt, the answer as edited, the cursor at its place."""
        session = self.start("PS1='$ ' bash --norc --noprofile -i")
        session.wait_text("$")
        self.answer(session, "stty -a > .stty-before; sh -c 'echo $$ > .pid; exec %s' | cat"
                    % harness.BINARY)
        session.wait_text("Center X: ?")
        session.wait_raw()
        session.literal("1234")
        session.keys("Left", "Left")
        session.wait_for(lambda rows: any(row == "Center X: ? 1234" for row in rows))
        os.killpg(os.getpgid(int(harness.slurp(self.folder.file(".pid")))), signal.SIGTSTP)
        stopped = next(index for index, row in enumerate(session.wait_text("Stopped"))
                       if "Stopped" in row)
        self.answer(session, "fg")
        rows = session.wait_for(lambda rows: "Center X: ? 1234" in rows[stopped:],
                                what="the row shown again after fg")
        row = rows.index("Center X: ? 1234", stopped)
        session.wait_raw()
        self.assertEqual(session.cursor(), (14, row))
        session.literal("x")
        session.wait_for(lambda rows: rows[row] == "Center X: ? 12x4", what="x typed at the cursor")
        session.keys("BSpace", "BSpace", "BSpace", "BSpace", "Enter")
        session.wait_for(lambda rows: rows[row + 1] == "Center Y: ?", what="the next prompt")
        self.assertEqual(rows[row + 1:], [""] * (len(rows) - row - 1))

class DumbTerminalTest(harness.TerminalCase):
    """What the program writes is captured from the pane (pipe-pane), which
    starts before the program does."""

    def start_dumb(self, term):
        setting = "TERM=dumb" if term else "unset TERM"
        command = ("while [ ! -e .go ]; do sleep 0.05; done; %s; " % setting +
                   harness.stty_checked(harness.BINARY))
        session = self.start(command)
        session.tmux("pipe-pane", "-O", "-t", "0", "cat >> %s" % self.folder.file(".captured"))
        open(self.folder.file(".go"), "w").close()
        session.wait_raw()
        return session

    def captured(self, last, timeout=10):
        """The pane's output as captured, once it ends in last (the capture's
        reader may still be behind when the program has ended)."""
        deadline = time.time() + timeout
        while True:
            captured = harness.slurp(self.folder.file(".captured"), "rb")
            if captured.endswith(last) or time.time() > deadline:
                return captured
            time.sleep(0.05)

    def check_plain(self, term):
        session = self.start_dumb(term)
        answers = BATCH[:6] + ["RANDOMx", "1", "n"]
        for row, answer in enumerate(answers):
            session.wait_for(lambda rows: rows[row].endswith("?"), what="prompt %d" % row)
            session.literal(answer)
            if answer == "RANDOMx":
                session.keys("BSpace")
                session.wait_for(lambda rows: rows[row] == "Derelict Type: ? RANDOM")
            # A line feed ends the answer as Enter does; the last one is an Enter.
            session.keys("Enter" if answer == "n" else "C-j")
        self.assert_terminal_restored(session)
        rows = session.rows()
        self.assertEqual(rows[:9], [prompt + "? " + answer for prompt, answer in
                                    harness.batch(BATCH, "n")])
        self.assertEqual(rows[9], "")
        self.assertEqual(session.cursor(), (0, 9))
        captured = self.captured(b"(y/n)? n\r\n")
        self.assertNotIn(b"\x1b", captured)
        self.assertIn(b"Derelict Type: ? RANDOMx\b \b\r\nDerelict Number: ? ", captured)
        self.assertTrue(captured.startswith(b"Center X: ? 100\r\nCenter Y: ? "), captured)
        self.assertTrue(captured.endswith(b"(y/n)? n\r\n"), captured)
        self.assertEqual(self.folder.read().count(b"\r\n"), 1)

    def test_term_dumb(self):
        self.check_plain("dumb")

    def test_term_unset(self):
        self.check_plain(None)


if __name__ == "__main__":
    harness.main()
