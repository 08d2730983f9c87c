"""placegen.exe in wine's console: wine runs it on the tmux terminal, turning
the Console API into that terminal's screen and its keys into console key
events. Run with the Windows build's wrapper script (placegen-wine).

What wine's terminal console does differently from a Windows console, and
how these tests meet it:
- It reads Home and End only as xterm sends them (ESC [ H, ESC [ F), not as
  tmux does (ESC [ 1 ~, ESC [ 4 ~), so Home is sent in xterm's form.
- Ctrl+C reaches it as SIGINT (its terminal keeps ISIG on), which it hands to
  the console control handler as CTRL_C_EVENT; the shell around the program
  ignores SIGINT so that it outlives the key.
- It shows the cursor's visibility only, never its size: the cursor shapes
  of the insert mode cannot be seen here.
"""

import os
import re
import shlex

import harness

BATCH = ["100", "0", "-50", "20", "5", "20", "RANDOM", "1"]
HOME = "\x1b[H"


class WineConsoleTest(harness.TerminalCase):
    def start_wine(self, command=None):
        session = self.start("trap '' INT; " + harness.stty_checked(command or harness.BINARY))
        session.wait_text("Center X: ? ")
        return session

    def end_key_wait(self, session, key="x"):
        """Presses a key at the key wait until the run ends. Each call wine
        makes passes through its server, which may lag behind the screen
        under load: a key is pressed again only after two seconds."""
        session.key_after_wait(key, retry_after=2, timeout=20)
        self.assert_terminal_restored(session)

    def test_batch_rows_and_code_page_bytes(self):
        session = self.start_wine()
        session.wait_cursor((12, 0))
        for text in BATCH[:6] + ["Café█", "1"]:
            self.answer(session, text)
        rows = session.wait_text("Add more derelicts (y/n)? ")
        self.assertEqual(rows[:9], ["Center X: ? 100", "Center Y: ? 0", "Center Z: ? -50",
                                    "X Radius: ? 20", "Y Radius: ? 5", "Z Radius: ? 20",
                                    "Derelict Type: ? Café█", "Derelict Number: ? 1",
                                    "Add more derelicts (y/n)?"])
        session.wait_cursor((26, 8))
        self.answer(session, "y")
        rows = session.wait_for(lambda rows: rows[0] == "Center X: ?" and rows[1] == "")
        self.assertTrue(all(row == "" for row in rows[1:]))
        for text in BATCH[:7] + ["0", "n"]:
            self.answer(session, text)
        self.assert_terminal_restored(session)
        self.assertTrue(self.folder.read().startswith(b"Derelict      Caf\x82\xdb,"))

    def watch_bell(self, session):
        """A file that tmux creates when the pane rings its bell."""
        bell = self.folder.file("bell")
        session.tmux("set", "bell-action", "any")
        session.tmux("set-hook", "alert-bell", "run-shell 'touch %s'" % bell)
        return bell

    def test_editing_keys_and_the_bell(self):
        session = self.start_wine()
        bell = self.watch_bell(session)
        session.literal("123")
        session.literal(HOME)
        session.literal("9")  # overwrites
        session.keys("IC")
        session.literal("8")  # inserted
        session.wait_text("Center X: ? 9823")
        session.wait_cursor((14, 0))
        self.assertFalse(os.path.exists(bell))
        session.keys("Up")
        session.wait_for(lambda rows: os.path.exists(bell), what="the bell")
        session.keys("Enter")
        rows = session.wait_text("Center Y: ? ")
        self.assertEqual(rows[0], "Center X: ? 9823")

    def test_untypable_character_rings_the_bell(self):
        session = self.start_wine()
        bell = self.watch_bell(session)
        session.literal("€")
        session.literal("5")
        session.wait_text("Center X: ? 5")
        session.wait_for(lambda rows: os.path.exists(bell), what="the bell")

    def test_scrolling_keeps_the_label_line(self):
        session = self.start_wine()
        session.keys("C-t")
        for _ in range(15):  # each rejected answer takes three rows
            self.answer(session, "abc")
        rows = session.wait_for(lambda rows: rows[23].startswith("Center X: ?") and
                                rows[20] == "Center X: ? abc")
        self.assertEqual(rows[21:23], ["", "Redo from start"])
        self.assertEqual(rows[24].split(), [str(label) for label in range(1, 11)])
        session.wait_cursor((12, 23))

    def test_ending_blanks_the_labels_and_leaves_an_empty_row(self):
        session = self.start_wine(harness.BINARY + "; s=$?; echo after; (exit $s)")
        session.keys("C-t")
        session.wait_for(lambda rows: rows[24].split() == [str(n) for n in range(1, 11)])
        for text in BATCH[:7] + ["0", "n"]:
            self.answer(session, text)
        self.assert_terminal_restored(session)
        rows = session.wait_for(lambda rows: rows[9] == "after")
        self.assertEqual(rows[8], "Add more derelicts (y/n)? n")
        self.assertEqual(rows[24], "")

    def test_break_waits_for_a_key(self):
        session = self.start_wine()
        for text in BATCH[:7] + ["2", "y"]:
            self.answer(session, text)
        session.wait_for(lambda rows: rows[0] == "Center X: ?" and rows[1] == "")
        session.literal("12")
        session.wait_text("Center X: ? 12")
        session.keys("C-c")
        rows = session.wait_text("Hit any key to return to system")
        self.assertEqual(rows[:2], ["Center X: ? 12*Break*", "Hit any key to return to system"])
        self.assertEqual(self.folder.read().count(b"\r\n"), 2)  # the first batch's lines
        self.end_key_wait(session)

    def test_fatal_report_before_the_first_question(self):
        # Root's wine would write the file all the same: the run is nobody's,
        # in a wine prefix of nobody's own.
        self.folder.write(b"keep\r\n")
        os.chmod(self.folder.file(), 0o444)
        command = "clear; " + harness.stty_checked(" ".join(harness.NOBODY + [harness.BINARY]))
        session = self.start(command)
        rows = session.wait_text("Hit any key to return to system")
        self.assertEqual(rows[:4], ["", "Path/File access error in module PLACEGEN at address 1000:0010",
                                    "", "Hit any key to return to system"])
        self.end_key_wait(session, "Space")
        self.assertEqual(self.folder.read(), b"keep\r\n")

    def test_the_colours_the_user_set_are_kept(self):
        # In a console set to yellow on blue (cmd's color 1E), the dialogue
        # is cleared and written in those colours, as a terminal's default
        # attributes are, not in grey on black. The wrapper script names
        # wine's runner and the program, which cmd starts after color.
        _, wine_run, program, _ = shlex.split(harness.slurp(harness.BINARY).splitlines()[-1])
        inner = "color 1E & Z:" + program.replace("/", "\\")
        session = self.start_wine(" ".join([shlex.quote(wine_run), "cmd /c", shlex.quote(inner)]))
        session.literal("100")
        session.wait_text("Center X: ? 100")
        first = session.tmux("capture-pane", "-p", "-e", "-t", "0").split("\n")[0]
        shown = re.fullmatch(r"((?:\x1b\[[0-9;]*m)*)Center X: \? 100\s*", first)
        self.assertIsNotNone(shown, repr(first))
        attributes = set(re.findall(r"[0-9]+", shown.group(1)))
        self.assertLessEqual({"93", "44"}, attributes, repr(first))  # bright yellow, blue
        session.keys("Enter")
        for text in BATCH[1:7] + ["0", "n"]:
            self.answer(session, text)
        self.assert_terminal_restored(session)


if __name__ == "__main__":
    harness.main()
