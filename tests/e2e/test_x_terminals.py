"""placegen in real X terminals (xterm, rxvt-unicode) on a virtual X server
(Xvfb), typed at with xdotool: the keypad's digits with NumLock on type
digits, its cursor keys with NumLock off move the cursor, keypad Enter is
Enter; and the cursor shape the terminal reports before the run is the one
it reports after. The transcript goes to a file, so that the answers can be
read back exactly; the keys are read from the terminal as ever."""

import os
import subprocess
import time
import unittest

import harness
from harness import WorkFolder, whole_lines

# Asks the terminal's cursor shape (DECRQSS) and attributes (DA1) and keeps
# the answer, as a shell user could before and after a run.
ASK_SHAPE = r"""
import os, select, sys, termios, time, tty
old = termios.tcgetattr(0)
tty.setraw(0)
os.write(1, b"\x1bP$q q\x1b\\\x1b[c")
answer, deadline = b"", time.time() + 5
while time.time() < deadline and not answer.endswith(b"c"):
    if select.select([0], [], [], 0.1)[0]:
        answer += os.read(0, 100)
termios.tcsetattr(0, termios.TCSANOW, old)
open(sys.argv[1], "wb").write(answer)
"""

TERMINALS = {
    "xterm": ["xterm", "-geometry", "80x25"],
    "rxvt-unicode": ["urxvt", "-geometry", "80x25"],
}


class XServer:
    """A virtual X server of the test's own, on the first free display."""

    def __init__(self):
        for number in range(70, 200):
            if not os.path.exists("/tmp/.X11-unix/X%d" % number) and \
                    not os.path.exists("/tmp/.X%d-lock" % number):
                break
        self.display = ":%d" % number
        self.process = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1024x768x24",
                                         "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
        deadline = time.time() + 20
        while not os.path.exists("/tmp/.X11-unix/X%d" % number):
            if time.time() > deadline or self.process.poll() is not None:
                raise AssertionError("Xvfb did not start on " + self.display)
            time.sleep(0.05)

    def stop(self):
        self.process.terminate()
        self.process.wait()


class XTerminalTest(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.server = XServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.folder = WorkFolder()
        self.terminal = None

    def tearDown(self):
        if self.terminal is not None and self.terminal.poll() is None:
            self.terminal.kill()
            self.terminal.wait()
        self.folder.remove()

    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + list(args), check=True, stdout=subprocess.PIPE,
                              env=dict(os.environ, DISPLAY=self.server.display)).stdout.decode()

    def start(self, terminal):
        """placegen in the terminal, between two questions for its shape and
        two stty -a; the window has the keyboard."""
        with open(self.folder.file("ask.py"), "w") as f:
            f.write(ASK_SHAPE)
        script = ("cd %s; stty -a > .stty-before; python3 ask.py .shape-before; "
                  "%s > .transcript; echo $? > .status-run; python3 ask.py .shape-after; "
                  "stty -a > .stty-after; echo done > .done") % (self.folder.path, harness.BINARY)
        env = dict(os.environ, DISPLAY=self.server.display, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        env.pop("TMUX", None)
        env.pop("STY", None)
        self.terminal = subprocess.Popen(TERMINALS[terminal] + ["-e", "sh", "-c", script], env=env)
        window = self.xdotool("search", "--sync", "--pid", str(self.terminal.pid)).split()[-1]
        self.xdotool("windowfocus", "--sync", window)

    def wait_transcript(self, text, timeout=20):
        deadline = time.time() + timeout
        while True:
            path = self.folder.file(".transcript")
            if os.path.exists(path) and text.encode() in harness.slurp(path, "rb"):
                return
            if time.time() > deadline:
                raise AssertionError("no %r in the transcript" % text)
            time.sleep(0.05)

    def wait_done(self, timeout=20):
        deadline = time.time() + timeout
        while not os.path.exists(self.folder.file(".done")):
            if time.time() > deadline:
                raise AssertionError("the run did not end")
            time.sleep(0.05)

    def answer(self, prompt, *steps):
        """At the prompt, the steps: text typed on the main keys, or a list of
        key names pressed (the keypad's own)."""
        self.wait_transcript(prompt)
        for step in steps:
            if isinstance(step, list):
                self.xdotool("key", "--delay", "30", *step)
            else:
                self.xdotool("type", "--delay", "30", step)

    def run_keypad_batch(self, terminal):
        self.start(terminal)
        # NumLock on: the keys of 4 and 6, then keypad Enter.
        self.answer("Center X: ", ["Num_Lock", "KP_Left", "KP_Right", "KP_Enter", "Num_Lock"])
        # NumLock off: 45, the keypad's Left, 6 types over the 5.
        self.answer("Center Y: ", "45", ["KP_Left"], "6", ["KP_Enter"])
        # NumLock off: 12, keypad Home, Del (removes the 1), End, 5.
        self.answer("Center Z: ", "12", ["KP_Home", "KP_Delete", "KP_End"], "5", ["KP_Enter"])
        for prompt, text in zip(harness.PROMPTS[3:], ["20", "5", "20", "RANDOM", "2"]):
            self.answer(prompt, text, ["Return"])
        self.answer("Add more derelicts (y/n)? ", "n", ["Return"])
        self.wait_done()
        transcript = harness.slurp(self.folder.file(".transcript"), "rb").split(b"\r\n")
        self.assertEqual(transcript[:3], [b"Center X: ? 46", b"Center Y: ? 46", b"Center Z: ? 25"])
        self.assertEqual(harness.slurp(self.folder.file(".status-run")).strip(), "0")
        self.assertEqual(harness.slurp(self.folder.file(".stty-before")),
                         harness.slurp(self.folder.file(".stty-after")))
        self.assertEqual(len(whole_lines(self.folder.read())), 2)
        return [harness.slurp(self.folder.file(name), "rb")
                for name in (".shape-before", ".shape-after")]

    def test_xterm_keypad_and_cursor_shape(self):
        before, after = self.run_keypad_batch("xterm")
        # xterm answers the question: its steady block, before and after.
        self.assertTrue(before.startswith(b"\x1bP1$r2 q\x1b\\"), before)
        self.assertEqual(before, after)

    def test_rxvt_unicode_keypad(self):
        before, after = self.run_keypad_batch("rxvt-unicode")
        # rxvt-unicode does not answer the shape question, only DA1.
        self.assertFalse(before.startswith(b"\x1bP"), before)
        self.assertEqual(before, after)


if __name__ == "__main__":
    harness.main()
