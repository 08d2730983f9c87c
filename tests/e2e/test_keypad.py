"""The keypad in the multiplexers: tmux sends byte 10 for keypad Enter to a
pane in numeric mode, so placegen puts its pane in application mode, where
the keypad's digits come as their own codes and are typed as digits; GNU
screen turns the keypad into digits and CR in numeric mode, which placegen
leaves it in. The terminal's keypad mode is given back at the end."""

import os

import harness

BATCH = ["100", "0", "-50", "20", "5", "20", "RANDOM", "2"]


class KeypadTest(harness.TerminalCase):

    def keypad_answers(self, session):
        """46 typed on the keypad, then 12, Left, 3 (13); Enter from the keypad."""
        session.wait_text("Center X: ?")
        session.keys("KP4", "KP6", "KPEnter")
        session.wait_text("Center Y: ?")
        session.keys("KP1", "KP2", "Left", "KP3", "KPEnter")
        rows = session.wait_text("Center Z: ?")
        self.assertEqual(rows[:2], ["Center X: ? 46", "Center Y: ? 13"])
        for text in BATCH[2:]:
            self.answer(session, text)
        session.wait_text("Add more derelicts (y/n)? ")
        self.answer(session, "n")

    def keypad_flag(self, session):
        return session.tmux("display", "-p", "-t", "0", "#{keypad_flag}").strip()

    def test_tmux_pane_in_application_mode(self):
        session = self.start()
        self.keypad_answers(session)
        self.assert_terminal_restored(session)
        self.assertEqual(self.keypad_flag(session), "0")

    def test_gnu_screen_in_numeric_mode(self):
        # screen in a tmux pane, as in any terminal: what screen sends the
        # program is its own translation of the keys tmux sends it.
        inside = harness.stty_checked(harness.BINARY) + "; echo done > .screen-done"
        session = self.start("env -u TMUX screen -q sh -c '%s'" % inside.replace("'", "'\\''"))
        self.keypad_answers(session)
        session.wait_for(lambda rows: os.path.exists(self.folder.file(".screen-done")),
                         what="the end of the run in screen")
        self.assertEqual(harness.slurp(self.folder.file(".stty-before")),
                         harness.slurp(self.folder.file(".stty-after")))
        self.assertEqual(len(harness.whole_lines(self.folder.read())), 2)


if __name__ == "__main__":
    harness.main()
