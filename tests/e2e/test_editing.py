"""The answer line's editing keys in a real terminal (tmux): the answers they
make reach the file as typed, the screen and the cursor follow the text over
row boundaries, the label line keeps to the bottom row, and the terminal is
given back as it was found."""

import re
import time

import harness

LINE_START = b"Derelict      "
TYPE_ROW = 6                       # the Derelict Type question of a cleared screen
TYPE_PROMPT = "Derelict Type: ?"   # as a row shows it, trailing blank removed
LABELS = "1       2       3       4       5       6       7       8       9       10"
CURSOR_SHAPE = re.compile(rb"\x1b\[[0-9]* q")
SHAPE_DEFAULT = b"\x1b[0 q"
SHAPE_INSERT = b"\x1b[1 q"
SHAPE_NORMAL = b"\x1b[3 q"


def lit(text):
    return ("literal", text)


def keys(*names):
    return ("keys", names)


def shows(answer):
    """Waits until the type question's row shows this answer: needed after
    Esc, which is only told from the start of a key sequence by a pause."""
    return ("shows", answer)


# (what the case shows, the steps that edit the Derelict Type answer, the
# name the file gets). The answer is taken with Enter wherever the cursor is.
CASES = [
    ("Home then typing overwrites", [lit("abc"), keys("Home"), lit("X")], b"Xbc"),
    ("Ins after Home inserts", [lit("abc"), keys("Home", "IC"), lit("X")], b"Xabc"),
    ("Ctrl+Left lands on the word before", [lit("12 ab"), keys("C-Left"), lit("X")], b"12 Xb"),
    ("Ctrl+Right from the start lands on the next word",
     [lit("12 ab"), keys("Home", "C-Right"), lit("X")], b"12 Xb"),
    ("Esc erases the whole line",
     [lit("abc"), shows("abc"), keys("Escape"), shows(""), lit("def")], b"def"),
    ("Ctrl+End after Home erases the line", [lit("abc"), keys("Home", "C-End")], b""),
    ("Ctrl+End erases to the end", [lit("abcd"), keys("Left", "Left", "C-End"), lit("X")], b"abX"),
    ("Backspace at the start deletes the first character",
     [lit("abc"), keys("Home", "BSpace")], b"bc"),
    ("Backspace keeps insert mode on",
     [lit("abcd"), keys("Left", "Left", "IC", "BSpace"), lit("X")], b"aXcd"),
    ("Home switches insert mode off",
     [lit("abc"), keys("IC", "Home"), lit("X")], b"Xbc"),
    ("Right at the end types a space", [lit("abc"), keys("Right"), lit("x")], b"abc x"),
    ("Tab at position 3 types five spaces", [lit("abc"), keys("Tab"), lit("x")], b"abc     x"),
    ("Up and F1 change nothing", [lit("ab"), keys("Up", "F1"), lit("c")], b"abc"),
    ("Del deletes under the cursor, nothing at the end",
     [lit("abcd"), keys("DC", "Home", "Right", "DC")], b"acd"),
    ("Ctrl+Z, Ctrl+S, Ctrl+Q, Ctrl+V, Ctrl+O are typed",
     [lit("a"), keys("C-z", "C-s", "C-q", "C-v", "C-o"), lit("b")], b"a\x1a\x13\x11\x16\x0fb"),
    ("Ctrl+\\ acts as Right", [lit("abc"), keys("Home", "C-\\"), lit("X"),
                               keys("End", "C-\\"), lit("d")], b"aXc d"),
    ("Ctrl+] acts as Left", [lit("abc"), keys("C-]"), lit("X")], b"abX"),
    ("End after Home", [lit("ab"), keys("Home", "End"), lit("c")], b"abc"),
    ("Ctrl+J switches insert mode off", [lit("abc"), keys("Home", "IC", "C-j"), lit("X")], b"Xbc"),
    ("Ctrl+H deletes back", [lit("abc"), keys("C-h")], b"ab"),
    ("Ctrl+K and Ctrl+R insert at the start", [lit("abc"), keys("C-k", "C-r"), lit("X")], b"Xabc"),
    ("Ctrl+U erases the line", [lit("abc"), keys("C-u"), lit("d")], b"d"),
    ("Ctrl+B, Ctrl+E, Ctrl+F and Ctrl+N",
     [lit("12 ab cd"), keys("C-b", "C-b", "C-e"), lit("X"), keys("C-k", "C-f"), lit("Y"),
      keys("C-n"), lit("Z")], b"12 YZ"),
]

NUMBERS = ["0", "0", "0", "1", "1", "1"]


def type_name(line):
    """The type name of one file line: after the fixed start, up to the comma
    before the numbers (the names here have no comma of their own)."""
    assert line.startswith(LINE_START), line
    return line[len(LINE_START):line.index(b",")]


class EditingTest(harness.TerminalCase):
    def start(self, command=None):
        session = super().start(command)
        session.wait_text("Center X: ? ")
        session.wait_raw()
        return session

    def end_with_break(self, session):
        session.keys("C-c")
        session.wait_text("Hit any key to return to system")
        session.key_after_wait()

    def type_row_is(self, session, answer):
        wanted = (TYPE_PROMPT + " " + answer).rstrip()
        session.wait_for(lambda rows: rows[TYPE_ROW] == wanted, what="type row " + repr(wanted))

    def edit(self, session, steps):
        for kind, value in steps:
            if kind == "literal":
                session.literal(value)
            elif kind == "keys":
                session.keys(*value)
            else:
                self.type_row_is(session, value)

    def cursor_shapes(self, piped):
        """The cursor shape sequences the program sent, in order, once the
        pane's output has reached the pipe (up to the closing one)."""
        deadline = time.time() + 5
        while True:
            shapes = CURSOR_SHAPE.findall(harness.slurp(piped, "rb"))
            if (shapes and shapes[-1] == SHAPE_DEFAULT) or time.time() > deadline:
                return shapes

    def test_edited_answers_reach_the_file(self):
        session = self.start()
        # The cursor shape is read from the pane's output, copied to a file:
        # tmux 3.3 has no format that reports the shape.
        piped = self.folder.file("pane-output")
        session.tmux("pipe-pane", "-O", "-t", "0", "cat > " + piped)
        for number, (_, steps, _) in enumerate(CASES):
            for text in NUMBERS:
                self.answer(session, text)
            self.edit(session, steps)
            session.keys("Enter")
            self.answer(session, "1")
            self.answer(session, "y" if number + 1 < len(CASES) else "n")
        self.assert_terminal_restored(session)
        lines = self.folder.read().split(b"\r\n")
        self.assertEqual(lines[-1], b"")
        self.assertEqual(len(lines) - 1, len(CASES))
        for (what, _, name), line in zip(CASES, lines):
            with self.subTest(what):
                self.assertEqual(type_name(line), name)
        # Each case that switches insert mode on shows the insert cursor until
        # its Enter; the end of the run puts the terminal's own shape back.
        # (The normal shape of the first question came before the pipe.)
        switching = sum(1 for _, steps, _ in CASES
                        if any(kind == "keys" and ("IC" in value or "C-r" in value)
                               for kind, value in steps))
        self.assertEqual(self.cursor_shapes(piped),
                         [SHAPE_INSERT, SHAPE_NORMAL] * switching + [SHAPE_DEFAULT])

    def test_long_answer_wraps_and_the_cursor_follows_it(self):
        session = self.start()
        text = "0123456789" * 10
        # 12 columns of prompt: 68 bytes fill the first row, and the cursor
        # goes on to the next row at once.
        session.literal(text[:68])
        session.wait_text("Center X: ? " + text[:68])
        session.wait_cursor((0, 1))
        session.literal(text[68:])
        rows = session.wait_for(lambda rows: rows[1] == text[68:])
        self.assertEqual(rows[0], "Center X: ? " + text[:68])
        session.wait_cursor((32, 1))

        session.keys("Home", *["Right"] * 5, "IC")
        session.literal("XY")
        text = text[:5] + "XY" + text[5:]
        rows = session.wait_for(lambda rows: rows[1] == text[68:])
        self.assertEqual(rows[0], "Center X: ? " + text[:68])
        session.wait_cursor((19, 0))

        session.keys("DC", "DC")
        text = text[:7] + text[9:]
        rows = session.wait_for(lambda rows: rows[1] == text[68:])
        self.assertEqual(rows[0], "Center X: ? " + text[:68])
        session.wait_cursor((19, 0))

        # From the end (index 100) back to the second row's first column
        # (index 68), then one more step: the last column of the row above.
        session.keys("End")
        session.wait_cursor((32, 1))
        session.keys(*["Left"] * 32)
        session.wait_cursor((0, 1))
        session.keys("Left")
        session.wait_cursor((79, 0))
        session.keys("Right")
        session.wait_cursor((0, 1))

        # Shortening the line blanks what it left on the second row.
        session.keys("Home", "C-Right")  # digits only: one word, so to the end
        session.wait_cursor((32, 1))
        session.keys("Home", *["Right"] * 70, "C-End")
        rows = session.wait_for(lambda rows: rows[1] == text[68:70])
        self.assertEqual(rows[0], "Center X: ? " + text[:68])
        self.assertEqual(rows[2:], [""] * 23)
        session.wait_cursor((2, 1))

        # Enter with the cursor on the first row: the line end goes below
        # that row, so the message comes straight after the answer's rows.
        session.keys("Home", "Enter")
        # (The letters XY make it no number.)
        rows = session.wait_for(lambda rows: rows[3] == "Center X: ?")
        self.assertEqual(rows[:3], ["Center X: ? " + text[:68], text[68:70], "Redo from start"])

        # The break key from the start of a wrapped answer: "*Break*" follows
        # the whole answer.
        session.literal(text[:70])
        session.wait_text(text[68:70])
        session.keys("Home", "C-c")
        rows = session.wait_text("Hit any key to return to system")
        self.assertEqual(rows[3:6], ["Center X: ? " + text[:68], text[68:70] + "*Break*",
                                     "Hit any key to return to system"])
        session.key_after_wait()
        self.assert_terminal_restored(session)

    def test_label_line_keeps_to_the_bottom_row(self):
        session = self.start()
        session.literal("ab")
        session.keys("C-t")
        rows = session.wait_for(lambda rows: rows[24] == LABELS, what="label line")
        self.assertEqual(rows[:24], ["Center X: ? ab"] + [""] * 23)
        session.wait_cursor((14, 0))

        # The text area scrolls above the label line, which stays as it is.
        for _ in range(15):  # each rejected answer takes three rows
            self.answer(session, "abc")
        rows = session.wait_for(lambda rows: rows[23] == "Center X: ?")
        self.assertEqual(rows[24], LABELS)
        self.assertEqual(rows[20:23], ["Center X: ? abc", "", "Redo from start"])
        self.assertFalse([row for row in rows[:24] if "1       2" in row], rows)
        session.wait_cursor((12, 23))

        # An answer that wraps on the last text row scrolls the text area;
        # the cursor follows it back up to the row above.
        text = "abcdefghij" * 8
        session.literal(text)
        rows = session.wait_for(lambda rows: rows[23] == text[68:])
        self.assertEqual(rows[21:], ["Redo from start", "Center X: ? " + text[:68], text[68:],
                                     LABELS])
        session.wait_cursor((12, 23))
        session.keys("Home")
        session.wait_cursor((12, 22))
        session.keys("Escape")
        rows = session.wait_for(lambda rows: rows[23] == "")
        self.assertEqual(rows[22:], ["Center X: ?", "", LABELS])
        session.wait_cursor((12, 22))

        # A new batch clears the screen and shows the labels again.
        for text in ["0"] * 6 + ["X", "0"]:
            self.answer(session, text)
        session.wait_text("Add more derelicts (y/n)? ")
        self.answer(session, "y")
        rows = session.wait_for(lambda rows: rows[0] == "Center X: ?" and rows[1] == "")
        self.assertEqual(rows[1:], [""] * 23 + [LABELS])

        session.keys("C-t")
        rows = session.wait_for(lambda rows: rows[24] == "", what="label line gone")
        self.assertEqual(rows, ["Center X: ?"] + [""] * 24)
        session.wait_cursor((12, 0))
        self.end_with_break(session)
        self.assert_terminal_restored(session)

    def test_up_rings_the_bell_and_f1_does_not(self):
        session = self.start()

        def bell():
            return session.tmux("display", "-p", "-t", "0", "#{window_bell_flag}").strip()

        self.assertEqual(bell(), "0")
        session.literal("a")
        session.keys("F1")
        session.literal("b")
        session.wait_text("Center X: ? ab")
        # A bell cannot be waited for not to come: give tmux a moment to
        # raise its flag for a bell sent before the "b".
        time.sleep(0.2)
        self.assertEqual(bell(), "0")
        session.keys("Up")
        deadline = time.time() + 10
        while bell() != "1":
            self.assertLess(time.time(), deadline, "no bell after Up")
            time.sleep(0.05)
        self.assertEqual(session.rows()[0], "Center X: ? ab")
        self.end_with_break(session)
        self.assert_terminal_restored(session)

    def test_editing_while_output_is_redirected(self):
        session = harness.TerminalCase.start(self, harness.stty_checked(harness.BINARY + " > out.txt"))
        session.wait_raw()
        for text in NUMBERS:
            session.literal(text)
            session.wait_text(text)
            session.keys("Enter")
        # Only the echo of the typing is on the screen, one answer a row.
        session.literal("abc")
        session.keys("Home")
        session.literal("X")
        session.keys("End")
        session.literal("d")
        session.keys("C-Left", "IC")
        session.literal("Y")
        rows = session.wait_for(lambda rows: rows[TYPE_ROW] == "YXbcd")
        self.assertEqual(rows[:TYPE_ROW], NUMBERS)
        session.wait_cursor((1, TYPE_ROW))
        for key in ["Enter", "1", "Enter", "n", "Enter"]:
            session.keys(key)
        self.assert_terminal_restored(session)
        out = harness.slurp(self.folder.file("out.txt"), "rb")
        self.assertIn(b"\r\nDerelict Type: ? YXbcd\r\nDerelict Number: ? 1\r\n", out)
        self.assertEqual(type_name(self.folder.read()), b"YXbcd")


if __name__ == "__main__":
    harness.main()
