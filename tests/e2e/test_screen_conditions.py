"""placegen in tmux under the conditions a steady window never shows: the
window resized while a question waits, an answer taller than the window, the
keypad, attributes left by the program before, characters that cannot be
typed, and where the shell goes on after each ending."""

import collections
import re

import harness

LABELS = "1       2       3       4       5       6       7       8       9       10"
DIGITS = "1234567890" * 4
PATTERN = "0123456789" * 12
EDITED = "X" + PATTERN[1:] + "Z"  # PATTERN after Home, X, End, Z
TALL = "0123456789" * 24
SPLIT = "a" * 63 + "b" * 30
SPLIT_PROMPT = "Derelict Type: ? " + SPLIT
TALL_EDITED = "XY" + TALL[2:]  # after Home, X, Y

# A case: the window size; the shell command, in which {run} is the program
# line (placegen, or placegen with its output redirected) with `stty -a`
# kept before and after it; the steps,
# each ("keys", names...), ("text", literal), ("resize", width, height),
# ("cursor", x, y) to wait for the program to get there, ("rows", {index:
# text}) to wait for the screen to show them, or ("record",) to start keeping
# the pane's output bytes; the rows (index: text) and cursor
# expected after them; the steps that end the run; the rows expected once it
# ended; the list file's line count and, if given, its first line's start.
Case = collections.namedtuple(
    "Case", "size command program steps rows cursor finish ended_rows lines file_start bells "
    "attributes")


def case(size=(80, 25), command="{run}", program="{binary}", steps=(), rows=None, cursor=None,
         finish=(), ended_rows=None, lines=0, file_start=None, bells=None, attributes=False):
    return Case(size, command, program, steps, rows or {}, cursor, finish, ended_rows or {}, lines,
                file_start, bells, attributes)


def answers(*texts):
    """Steps that answer questions in turn."""
    steps = []
    for text in texts:
        if text:
            steps.append(("text", text))
        steps.append(("keys", "Enter"))
    return steps


NUMBERS = ("1", "0", "0", "1", "1", "1")  # Center X to Z Radius
AFTER = "{run}; s=$?; echo after; (exit $s)"
FIRST_PROMPT = "Center X: ? "
XS = "x" * 30
WRECKS = "Wreck" * 30
WRECK_LINE = "Derelict Type: ? " + WRECKS
BROKEN = "Center X: ? " + "x" * 70 + "*Break*"

CASES = {
    # Shrunk while "Derelict Number: ? " waits on row 7: the text moves up
    # one row, the 5 goes after the prompt.
    "shrink_keeps_the_prompt_row": case(
        steps=answers(*[""] * 7) + [("cursor", 19, 7), ("resize", 80, 8), ("text", "5")],
        rows={0: "Center Y: ?", 5: "Derelict Type: ?", 6: "Derelict Number: ? 5", 7: ""},
        cursor=(20, 6),
        finish=answers("") + answers("n"),
        lines=5),
    # Widened with a 40-digit answer on two rows: laid out on one row again.
    "widen_lays_the_line_out_again": case(
        size=(40, 10),
        steps=[("text", DIGITS), ("cursor", 12, 1), ("resize", 80, 10), ("text", "Z")],
        rows={0: "Center X: ? " + DIGITS + "Z", 1: ""},
        cursor=(53, 0),
        finish=[("keys", "Escape"), ("cursor", 12, 0)] + answers(*NUMBERS, "T", "2", "n"),
        lines=2),
    # Grown after ten refusals of three rows each scrolled the text: the
    # rows scrolled away come back above, as a run in a window that tall
    # would show them, and the dialogue goes on below them.
    "grow_after_scrolling": case(
        steps=answers(*["x"] * 10) + [("cursor", 12, 23), ("resize", 80, 35)] + answers("3"),
        rows={0: "Center X: ? x", 1: "", 2: "Redo from start", 29: "Redo from start",
              30: "Center X: ? 3", 31: "Center Y: ?", 32: "", 34: ""},
        cursor=(12, 31),
        finish=answers(*NUMBERS[1:], "T", "0", "n")),
    # The prompt's row leaves a 12x4 window; back at 80x25 the prompt and the
    # whole answer are drawn on their row again, and typing shows.
    "shrink_then_grow_draws_the_line_again": case(
        steps=[("text", XS), ("cursor", 42, 0), ("resize", 12, 4),
               ("rows", {0: "x" * 12, 1: "x" * 12, 2: "x" * 6}), ("cursor", 6, 2),
               ("resize", 80, 25), ("rows", {0: "Center X: ? " + XS}), ("cursor", 42, 0),
               ("text", "D")],
        rows={0: "Center X: ? " + XS + "D", 1: ""},
        cursor=(43, 0),
        finish=[("keys", "Escape"), ("cursor", 12, 0)] + answers(*NUMBERS, "T", "2", "n"),
        lines=2),
    # The rows above the answer leave a 40x4 window and come back at 80x24.
    "shrink_then_grow_brings_the_earlier_rows_back": case(
        size=(80, 24),
        steps=answers(*NUMBERS) + [("cursor", 17, 6), ("text", WRECKS), ("cursor", 7, 8),
                                   ("resize", 40, 4),
                                   ("rows", {0: WRECK_LINE[80:120], 1: WRECK_LINE[120:160],
                                             2: WRECK_LINE[160:]}),
                                   ("resize", 80, 24)],
        rows={0: "Center X: ? 1", 5: "Z Radius: ? 1", 6: WRECK_LINE[:80], 7: WRECK_LINE[80:160],
              8: WRECK_LINE[160:], 9: ""},
        cursor=(7, 8),
        finish=answers("") + answers("1", "n"),
        lines=1,
        file_start=b"Derelict      " + WRECKS.encode() + b","),
    # A row laid out at 12 columns is whole again at 80.
    "narrow_then_wide_keeps_the_rows_above": case(
        steps=answers("1") + [("cursor", 12, 1), ("resize", 12, 25),
                              ("rows", {0: "Center X: ?", 1: "1", 2: "Center Y: ?", 3: ""}),
                              ("cursor", 0, 3), ("resize", 80, 25),
                              ("rows", {0: "Center X: ? 1", 1: "Center Y: ?"}), ("text", "2")],
        rows={0: "Center X: ? 1", 1: "Center Y: ? 2", 2: ""},
        cursor=(13, 1),
        finish=answers("") + answers(*NUMBERS[2:], "T", "0", "n")),
    # At the key wait after a break: 40x10, then 132x50 shows the broken
    # line whole.
    "key_wait_rows_keep_their_whole_text": case(
        command=AFTER,
        steps=[("text", "x" * 70), ("cursor", 2, 1), ("keys", "C-c"),
               ("rows", {2: harness.KEY_WAIT_TEXT}), ("resize", 40, 10),
               ("rows", {0: BROKEN[:40], 1: BROKEN[40:80], 2: BROKEN[80:],
                         3: harness.KEY_WAIT_TEXT}),
               ("resize", 132, 50)],
        rows={0: BROKEN, 1: harness.KEY_WAIT_TEXT, 2: ""},
        finish=[("key_wait",)],
        ended_rows={0: BROKEN, 1: harness.KEY_WAIT_TEXT, 2: "after"}),
    # Below three rows the window is all text area and scrolls as a whole;
    # Ctrl+T shows no labels until it has room for them.
    "two_rows_scroll_as_a_whole": case(
        size=(40, 2),
        steps=[("cursor", 12, 0)] + answers("1") + [("cursor", 12, 1)] + answers("2") +
              [("rows", {0: "Center Y: ? 2", 1: "Center Z: ?"}), ("keys", "C-t"), ("text", "3"),
               ("rows", {0: "Center Y: ? 2", 1: "Center Z: ? 3"}), ("cursor", 13, 1),
               ("resize", 80, 25)],
        rows={0: "Center X: ? 1", 1: "Center Y: ? 2", 2: "Center Z: ? 3", 3: "", 24: LABELS},
        cursor=(13, 2),
        finish=answers("") + answers(*NUMBERS[3:], "T", "0", "n")),
    "one_row_scrolls_as_a_whole": case(
        size=(40, 1),
        steps=[("cursor", 12, 0)] + answers("1") + [("rows", {0: "Center Y: ?"})] +
              answers("2") + [("rows", {0: "Center Z: ?"}), ("keys", "C-t"), ("text", "3"),
                              ("rows", {0: "Center Z: ? 3"}), ("cursor", 13, 0),
                              ("resize", 80, 25)],
        rows={0: "Center X: ? 1", 2: "Center Z: ? 3", 24: LABELS},
        cursor=(13, 2),
        finish=answers("") + answers(*NUMBERS[3:], "T", "0", "n")),
    # Two columns: the prompt takes six rows, the window shows its last.
    "two_by_two": case(
        size=(2, 2),
        steps=[("rows", {0: "?", 1: ""}), ("cursor", 0, 1), ("keys", "C-t"), ("text", "1"),
               ("rows", {0: "?", 1: "1"}), ("cursor", 1, 1), ("resize", 80, 25)],
        rows={0: "Center X: ? 1", 24: LABELS},
        cursor=(13, 0),
        finish=answers("") + answers(*NUMBERS[1:], "T", "0", "n")),
    # Grown with the label line shown: labels on the new bottom row only.
    "grow_moves_the_labels": case(
        steps=[("keys", "C-t"), ("cursor", 12, 0), ("resize", 80, 30)],
        rows={0: "Center X: ?", 24: "", 28: "", 29: LABELS},
        cursor=(12, 0),
        finish=answers(*NUMBERS, "T", "0", "n")),
    # 121 bytes after a 17-byte prompt in three rows of 40: the last three
    # rows of the line show, the edited answer is stored.
    "answer_taller_than_the_text_area": case(
        size=(40, 4),
        steps=answers(*NUMBERS) + [("text", PATTERN), ("keys", "Home"), ("text", "X"),
                                   ("keys", "End"), ("text", "Z")],
        rows={0: EDITED[23:63], 1: EDITED[63:103], 2: EDITED[103:], 3: ""},
        cursor=(18, 2),
        finish=answers("") + answers("1", "n"),
        lines=1,
        file_start=b"Derelict      " + EDITED.encode() + b","),
    # 240 bytes after the 17-byte prompt in three rows of 80, then Home: the
    # text area goes back to the line's first row, where the cursor is and
    # the typed XY shows; End brings the last rows back.
    "home_in_an_answer_taller_than_the_text_area": case(
        size=(80, 4),
        steps=answers(*NUMBERS) + [("text", TALL), ("cursor", 17, 2), ("keys", "Home"),
                                   ("text", "XY"),
                                   ("rows", {0: "Derelict Type: ? " + TALL_EDITED[:63],
                                             1: TALL_EDITED[63:143], 2: TALL_EDITED[143:223]}),
                                   ("cursor", 19, 0), ("keys", "End")],
        rows={0: TALL_EDITED[63:143], 1: TALL_EDITED[143:223], 2: TALL_EDITED[223:], 3: ""},
        cursor=(17, 2),
        finish=answers("") + answers("1", "n"),
        lines=1,
        file_start=b"Derelict      " + TALL_EDITED.encode() + b","),
    # Enter with the cursor on the first row of a wrapped answer: the next
    # prompt goes over what the answer holds on the row below. At 100
    # columns the answer is laid out on its rows again, the next prompt below
    # it; back at 80 the rows are those shown before.
    "enter_inside_a_wrapped_answer_then_resize": case(
        steps=answers(*NUMBERS) + [("text", SPLIT), ("keys", "Home", "Enter"),
                                   ("rows", {6: SPLIT_PROMPT[:80],
                                             7: "Derelict Number: ? " + "b" * 11}),
                                   ("resize", 100, 25), ("text", "1"),
                                   ("rows", {6: SPLIT_PROMPT[:100], 7: "Derelict Number: ? 1",
                                             8: ""}),
                                   ("resize", 80, 25)],
        rows={6: SPLIT_PROMPT[:80], 7: "Derelict Number: ? 1" + "b" * 10, 8: ""},
        cursor=(20, 7),
        finish=answers("") + answers("n"),
        lines=1),
    # The label line does not outlive the run, whichever way it ends.
    "normal_end_blanks_the_labels": case(
        command=AFTER,
        steps=[("keys", "C-t")],
        rows={0: "Center X: ?", 24: LABELS},
        finish=answers(*NUMBERS, "T", "0", "n"),
        ended_rows={8: "Add more derelicts (y/n)? n", 9: "after", 24: ""}),
    "break_blanks_the_labels": case(
        command=AFTER,
        steps=[("keys", "C-t"), ("text", "12")],
        rows={0: "Center X: ? 12", 24: LABELS},
        cursor=(14, 0),
        finish=[("keys", "C-c"), ("key_wait",)],
        ended_rows={0: "Center X: ? 12*Break*", 1: harness.KEY_WAIT_TEXT, 2: "after", 24: ""}),
    # Keypad Enter, digits, sign and point in keypad application mode.
    "keypad_keys": case(
        steps=[("text", "5"), ("keys", "KPEnter", "KP-", "KP1", "KP.", "KP5", "KPEnter")],
        rows={0: "Center X: ? 5", 1: "Center Y: ? -1.5", 2: "Center Z: ?"},
        cursor=(12, 2),
        finish=answers(*NUMBERS[2:], "T", "0", "n")),
    # A break with the output redirected: the echo alone is on the screen,
    # the shell goes on below it.
    "break_with_redirected_output_leaves_an_empty_row": case(
        command=AFTER,
        program="{binary} > transcript.txt",
        steps=[("text", "12")],
        rows={0: "12"},
        cursor=(2, 0),
        finish=[("keys", "C-c")],
        ended_rows={0: "12", 1: "after"}),
    # Reverse video left by the program before: the dialogue and the shell
    # after it draw in default attributes.
    "attributes_left_before": case(
        command="printf '\\033[7m'; " + AFTER,
        attributes=True,
        steps=[("text", "5")],
        rows={0: "Center X: ? 5"},
        cursor=(13, 0),
        finish=[("keys", "BSpace")] + answers(*NUMBERS, "T", "0", "n"),
        ended_rows={9: "after"}),
    # Characters with no code page 437 byte ring the bell and are not typed.
    "untypable_characters_ring_the_bell": case(
        steps=answers(*NUMBERS) + [("record",), ("text", "€A日B")],
        rows={6: "Derelict Type: ? AB"},
        cursor=(19, 6),
        finish=answers("") + answers("1", "n"),
        lines=1,
        file_start=b"Derelict      AB,",
        bells=2),
}


class ScreenConditionsTest(harness.TerminalCase):
    def assert_modes_restored(self, session):
        """`stty -a` as before the run, but for the window size it reports."""
        self.assertEqual(session.status(), "status=0")
        def modes(name):
            return re.sub(r"rows \d+; columns \d+;", "", harness.slurp(self.folder.file(name)))
        self.assertEqual(modes(".stty-before"), modes(".stty-after"))

    def display(self, session, field):
        return session.tmux("display", "-p", "-t", "0", field).strip()

    def attributed_screen(self, session):
        return session.tmux("capture-pane", "-p", "-e", "-t", "0")

    def run_steps(self, session, steps):
        for step in steps:
            kind, arguments = step[0], step[1:]
            if kind == "keys":
                session.keys(*arguments)
            elif kind == "text":
                session.literal(arguments[0])
            elif kind == "resize":
                session.tmux("resize-window", "-t", "0", "-x", str(arguments[0]),
                             "-y", str(arguments[1]))
            elif kind == "cursor":
                session.wait_cursor(tuple(arguments))
            elif kind == "rows":
                self.wait_rows(session, arguments[0])
            elif kind == "record":
                session.tmux("pipe-pane", "-t", "0", "-o",
                             "cat >> " + self.folder.file(".pane-output"))
            elif kind == "key_wait":
                session.key_after_wait()

    def wait_rows(self, session, expected):
        def matches(rows):
            return all(index < len(rows) and rows[index] == text
                       for index, text in expected.items())
        return session.wait_for(matches, what="rows %r" % expected)

    def check_case(self, c):
        run = harness.stty_checked(c.program.format(binary=harness.BINARY))
        session = self.start(c.command.format(run=run), width=c.size[0], height=c.size[1])
        if c.program == "{binary}" and c.size[0] >= len(FIRST_PROMPT):
            session.wait_text(FIRST_PROMPT)
        else:
            # Output elsewhere, or a window narrower than the prompt.
            session.wait_raw()
        self.assertEqual(self.display(session, "#{keypad_flag}"), "1")
        self.run_steps(session, c.steps)
        self.wait_rows(session, c.rows)
        if c.cursor is not None:
            session.wait_cursor(c.cursor)
        if c.bells is not None:
            session.tmux("pipe-pane", "-t", "0")
            self.assertEqual(harness.slurp(self.folder.file(".pane-output"), "rb").count(b"\a"),
                             c.bells)
        if c.attributes:
            self.assertNotIn("\x1b[7m", self.attributed_screen(session))
        self.run_steps(session, c.finish)
        self.assert_modes_restored(session)
        rows = self.wait_rows(session, c.ended_rows)
        self.assertFalse(any("2       3" in row for row in rows), rows)
        self.assertEqual(self.display(session, "#{keypad_flag}"), "0")
        if c.attributes:
            self.assertNotIn("\x1b[7m", self.attributed_screen(session))
        content = self.folder.read()
        self.assertEqual(content.count(b"\r\n"), c.lines)
        if c.file_start is not None:
            self.assertTrue(content.startswith(c.file_start), content[:200])

    def test_cases(self):
        for name, c in CASES.items():
            with self.subTest(name):
                self.folder.remove()
                self.folder = harness.WorkFolder()
                try:
                    self.check_case(c)
                finally:
                    for session in self.sessions:
                        session.kill()
                    self.sessions = []

    def test_tall_wide_window_keeps_its_rows_past_the_store(self):
        """480 refused answers of 255 bytes in 300x1000: more text than the
        screen's store of lines holds, the last of it filling the window.
        Made small and then as large again, the window shows the same rows."""
        session = self.start(width=300, height=1000)
        session.wait_text(FIRST_PROMPT)
        for _ in range(480):
            self.answer(session, "x" * 255)
        bottom = lambda rows: rows[997] == "Redo from start" and rows[998] == "Center X: ?"
        before = session.wait_for(bottom, timeout=60, what="the last refusal")
        self.assertEqual(before[0:3], ["", "Redo from start", "Center X: ? " + "x" * 255])
        session.tmux("resize-window", "-t", "0", "-x", "300", "-y", "25")
        session.wait_for(lambda rows: len(rows) == 25 and rows[23] == "Center X: ?")
        session.tmux("resize-window", "-t", "0", "-x", "300", "-y", "1000")
        session.wait_for(lambda rows: rows == before, what="the rows shown before, back at 1000")
        session.keys("C-c")
        session.key_after_wait()
        self.assert_modes_restored(session)


if __name__ == "__main__":
    harness.main()
