"""placegen in a real terminal (tmux): what the user sees, and the terminal
left as it was found."""

import os

import harness

BATCH = ["100", "0", "-50", "20", "5", "20", "RANDOM", "1"]


class TerminalTest(harness.TerminalCase):
    def test_batch_rows_and_clearing(self):
        session = self.start()
        session.wait_text("Center X: ? ")
        self.assertEqual(session.cursor(), (12, 0))
        for text in BATCH:
            self.answer(session, text)
        rows = session.wait_text("Add more derelicts (y/n)? ")
        expected = ["Center X: ? 100", "Center Y: ? 0", "Center Z: ? -50", "X Radius: ? 20",
                    "Y Radius: ? 5", "Z Radius: ? 20", "Derelict Type: ? RANDOM",
                    "Derelict Number: ? 1", "Add more derelicts (y/n)?"]
        self.assertEqual(rows[:9], expected)
        self.assertEqual(session.cursor(), (26, 8))
        self.answer(session, "y")
        rows = session.wait_for(lambda rows: rows[0] == "Center X: ?" and rows[1] == "")
        self.assertTrue(all(row == "" for row in rows[1:]))
        for text in BATCH[:7] + ["0"]:
            self.answer(session, text)
        session.wait_text("Add more derelicts (y/n)? ")
        self.answer(session, "n")
        self.assert_terminal_restored(session)
        self.assertEqual(self.folder.read().count(b"\r\n"), 1)

    def test_typed_characters_are_code_page_bytes(self):
        session = self.start()
        session.wait_text("Center X: ? ")
        for text in BATCH[:6] + ["Café█"]:
            self.answer(session, text)
        rows = session.wait_text("Derelict Number: ? ")
        self.assertEqual(rows[6], "Derelict Type: ? Café█")
        for text in ["1", "n"]:
            self.answer(session, text)
        self.assert_terminal_restored(session)
        self.assertTrue(self.folder.read().startswith(b"Derelict      Caf\x82\xdb,"))

    def test_break_after_typed_text_waits_for_a_key(self):
        session = self.start()
        session.wait_text("Center X: ? ")
        for text in BATCH[:7] + ["2"]:
            self.answer(session, text)
        session.wait_text("Add more derelicts (y/n)? ")
        self.answer(session, "y")
        session.wait_for(lambda rows: rows[0] == "Center X: ?" and rows[1] == "")
        session.literal("12")
        session.keys("C-c")
        rows = session.wait_text("Hit any key to return to system")
        self.assertEqual(rows[0], "Center X: ? 12*Break*")
        self.assertEqual(rows[1], "Hit any key to return to system")
        self.assertEqual(self.folder.read().count(b"\r\n"), 2)  # the first batch's lines
        session.key_after_wait()
        self.assert_terminal_restored(session)

    def test_fatal_report_before_first_question(self):
        self.folder.write(b"keep\r\n")
        os.chmod(self.folder.file(), 0o444)
        command = "clear; " + harness.stty_checked(" ".join(harness.NOBODY + [harness.BINARY]))
        session = self.start(command)
        rows = session.wait_text("Hit any key to return to system")
        self.assertEqual(rows[:4], ["", "Path/File access error in module PLACEGEN at address 1000:0010",
                                    "", "Hit any key to return to system"])
        session.key_after_wait("Space")
        self.assert_terminal_restored(session)
        self.assertEqual(self.folder.read(), b"keep\r\n")

    def test_scrolling_keeps_the_bottom_row_free(self):
        session = self.start()
        session.wait_text("Center X: ? ")
        for _ in range(15):  # each rejected answer takes three rows
            self.answer(session, "abc")
        rows = session.wait_for(lambda rows: rows[23].startswith("Center X: ?"))
        self.assertEqual(rows[24], "")
        self.assertEqual(rows[20:23], ["Center X: ? abc", "", "Redo from start"])
        self.assertEqual(session.cursor(), (12, 23))
        session.keys("C-c")
        session.wait_text("Hit any key")
        session.key_after_wait()
        self.assert_terminal_restored(session)

    def test_output_redirected_while_typing(self):
        command = harness.stty_checked(harness.BINARY + " > out.txt")
        session = self.start(command)
        session.wait_raw()
        for text in BATCH[:7] + ["0", "n"]:
            session.literal(text)
            session.wait_text(text)
            session.keys("Enter")
        self.assert_terminal_restored(session)
        rows = session.rows()
        self.assertEqual(rows[:9], BATCH[:7] + ["0", "n"])
        out = harness.slurp(self.folder.file("out.txt"), "rb")
        self.assertTrue(out.startswith(b"Center X: ? 100\r\nCenter Y: ? 0\r\n"), out)
        self.assertTrue(out.endswith(b"Add more derelicts (y/n)? n\r\n"), out)


if __name__ == "__main__":
    harness.main()
