"""Keys of terminals that send their own: st's editing keys (ANSI editing
functions, where TERM names st), alacritty's keypad Enter (byte 10 in every
mode, as Ctrl+J) and keypad Enter in a tmux pane whose TMUX variable is gone
(after su or an ssh hop), which placegen still puts in application mode.
The keys come as the bytes those terminals send, through a tmux pane."""

import harness

BATCH = ["100", "0", "-50", "20", "5", "20", "RANDOM", "2"]


class TerminalKeysTest(harness.TerminalCase):

    def hex_keys(self, session, data):
        session.tmux("send-keys", "-t", "0", "-H", *("%02x" % b for b in data))

    def finish(self, session, answers):
        for text in answers:
            self.answer(session, text)
        session.wait_text("Add more derelicts (y/n)? ")
        self.answer(session, "n")
        self.assert_terminal_restored(session)
        self.assertEqual(len(harness.whole_lines(self.folder.read())), 2)

    def test_st_editing_keys(self):
        session = self.start(env={"TERM": "st-256color"})
        session.wait_text("Center X: ?")
        session.wait_raw()
        # 1234 Home Del; 15 Home Ins 7; -50 Home Ctrl+End -5.
        for typed in (b"1234\x1b[H\x1b[P\r", b"15\x1b[H\x1b[4h7\r", b"-50\x1b[H\x1b[J-5\r"):
            self.hex_keys(session, typed)
        rows = session.wait_text("X Radius: ?")
        self.assertEqual(rows[:3], ["Center X: ? 234", "Center Y: ? 715", "Center Z: ? -5"])
        self.finish(session, BATCH[3:])

    def test_alacritty_keypad_enter(self):
        session = self.start(env={"TERM": "alacritty"})
        session.wait_text("Center X: ?")
        session.wait_raw()
        self.hex_keys(session, b"46\n")
        rows = session.wait_text("Center Y: ?")
        self.assertEqual(rows[0], "Center X: ? 46")
        self.finish(session, BATCH[1:])

    # The keypad in application mode: keypad Enter is ESC O M, and Ctrl+J
    # (10) still means nothing.
    def test_tmux_pane_without_tmux_variable(self):
        self.check_pane_without_tmux_variable("tmux-256color")

    def test_screen_term_pane_without_tmux_variable(self):
        self.check_pane_without_tmux_variable("screen-256color")

    def check_pane_without_tmux_variable(self, term):
        session = self.start("unset TMUX; " + harness.stty_checked(harness.BINARY), env={"TERM": term})
        session.wait_text("Center X: ?")
        session.wait_raw()
        session.keys("KP4", "KP6", "KPEnter")
        session.wait_text("Center Y: ?")
        session.literal("1")
        session.keys("C-j")
        session.literal("3")
        session.keys("KPEnter")
        rows = session.wait_text("Center Z: ?")
        self.assertEqual(rows[:2], ["Center X: ? 46", "Center Y: ? 13"])
        self.finish(session, BATCH[2:])

if __name__ == "__main__":
    harness.main()
