"""placegen in real X terminals on a virtual X server (Xvfb), typed at with
xdotool: the keypad's digits with NumLock on type digits, its cursor keys
with NumLock off move the cursor, keypad Enter is Enter; the editing keys
(Home, End, Ins, Del, Backspace) edit; a run stopped and brought back with
fg from an interactive bash, with a wrapper script as the job, reads keys
as before; and the terminal's modes and the cursor shape it reports before
the run are the ones after. The transcript goes to a file, so that the
answers can be read back exactly; the keys are read from the terminal as
ever."""

import os
import select
import shlex
import signal
import subprocess
import tempfile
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
    """A virtual X server of the test's own, on a display it chooses itself
    (-displayfd: a number in use anywhere, even by another root sharing the
    abstract sockets, is never taken); its messages are shown if it fails
    or does not listen within 30 s."""

    def __init__(self):
        self.log = tempfile.TemporaryFile()
        reader, writer = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0",
                                         "1024x768x24", "-nolisten", "tcp"],
                                        pass_fds=[writer], stdout=self.log, stderr=self.log)
        os.close(writer)
        # The number and a line end, once it listens; nothing if it fails.
        number, deadline = b"", time.time() + 30
        with os.fdopen(reader, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n") and time.time() < deadline:
                if select.select([pipe], [], [], 0.1)[0]:
                    got = pipe.read(16)
                    if not got:
                        break
                    number += got
        if not number.endswith(b"\n"):
            if self.process.poll() is None:
                self.process.kill()
            self.process.wait()
            self.log.seek(0)
            raise AssertionError("Xvfb did not start (status %s):\n%s" % (
                self.process.returncode, self.log.read().decode(errors="replace")))
        self.display = ":" + number.strip().decode()

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.log.close()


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


# The terminals a shell user runs, each started with a command line after
# it: the start of the terminal's command, and what comes into its
# environment. The VTE terminals want a session bus.
EMULATORS = {
    "xterm": (["xterm", "-geometry", "80x25", "-e"], {}),
    "rxvt-unicode": (["urxvt", "-geometry", "80x25", "-e"], {}),
    "st": (["stterm", "-g", "80x25", "-e"], {}),
    "alacritty": (["alacritty", "-e"], {"LIBGL_ALWAYS_SOFTWARE": "1"}),
    "kitty": (["kitty", "-o", "linux_display_server=x11", "-o", "remember_window_size=no"],
              {"LIBGL_ALWAYS_SOFTWARE": "1"}),
    "mlterm": (["mlterm", "-g", "80x25", "-e"], {}),
    "xfce4-terminal": (["dbus-run-session", "--", "xfce4-terminal", "--disable-server",
                        "--geometry", "80x25", "-x"], {}),
}

# mlterm sends nothing for keypad Del pressed through xdotool with NumLock
# off (the key after it then sends the keypad's "."): the main Del stands in.
KEYPAD_DELETE = {"mlterm": "Delete"}

# The interactive shell's start: its own prompt, and at every prompt the
# modes it gives its jobs (stty runs as a job of its own) and one more line
# in .prompts, by which the test knows that the shell is waiting.
SHELL_RC = r"""
PS1='$ '
cd %(folder)s
PROMPT_COMMAND='stty -a > .stty-prompt-$(wc -l < .prompts); echo >> .prompts'
: > .prompts
"""

# The job: a script that runs placegen (the shell's job is the script's
# process group), between two questions for the cursor's shape and two
# stty -a.
WRAPPER = r"""
echo $$ > .job
tty > .tty
stty -a > .stty-before
python3 ask.py .shape-before
%(binary)s > .transcript
echo $? > .status-run
python3 ask.py .shape-after
stty -a > .stty-after
echo done > .done
"""


class EmulatorTest(unittest.TestCase):
    """One run in each terminal: the keypad with NumLock on and off, the
    editing keys, a stop and fg from bash -i, the modes and shape after.
    Each on an X server of its own, so that a case that fails with NumLock
    on leaves the next one alone."""

    def setUp(self):
        self.folder = WorkFolder()
        self.terminal = None
        self.server = XServer()

    def tearDown(self):
        if self.terminal is not None:
            try:
                os.killpg(self.terminal.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.terminal.wait()
        self.server.stop()
        self.folder.remove()

    def env(self):
        return dict(os.environ, DISPLAY=self.server.display)

    def xdotool(self, *args):
        return subprocess.run(["xdotool"] + list(args), check=True, stdout=subprocess.PIPE,
                              env=self.env()).stdout.decode()

    def wait_file(self, name, content=None, timeout=30):
        """Waits for the file, or for content in it."""
        path, deadline = self.folder.file(name), time.time() + timeout
        while True:
            if os.path.exists(path) and (content is None or content in harness.slurp(path, "rb")):
                return
            if time.time() > deadline:
                shown = harness.slurp(path, "rb")[-300:] if os.path.exists(path) else "nothing"
                raise AssertionError("no %r in %s (%r)" % (content, name, shown))
            time.sleep(0.05)

    def wait_prompts(self, count):
        self.wait_file(".prompts", b"\n" * count)

    def wait_raw(self, timeout=10):
        """Waits until placegen holds the terminal in raw mode."""
        harness.wait_raw_terminal(harness.slurp(self.folder.file(".tty")).strip(), timeout)

    def type(self, *steps):
        """Text typed on the main keys, or a list of key names pressed."""
        for step in steps:
            if isinstance(step, list):
                self.xdotool("key", "--delay", "40", *step)
            else:
                self.xdotool("type", "--delay", "40", step)

    def answer(self, prompt, *steps):
        self.wait_file(".transcript", prompt.encode())
        self.type(*steps)

    def start_shell(self, name):
        command, extra = EMULATORS[name]
        with open(self.folder.file("ask.py"), "w") as f:
            f.write(ASK_SHAPE)
        with open(self.folder.file("rc"), "w") as f:
            f.write(SHELL_RC % {"folder": shlex.quote(self.folder.path)})
        with open(self.folder.file("wrap.sh"), "w") as f:
            f.write(WRAPPER % {"binary": shlex.quote(harness.BINARY)})
        env = dict(self.env(), LANG="C.UTF-8", LC_ALL="C.UTF-8", **extra)
        for name in ("TMUX", "STY", "TERM"):
            env.pop(name, None)
        self.terminal = subprocess.Popen(command + ["bash", "--rcfile", self.folder.file("rc"), "-i"],
                                         env=env, start_new_session=True,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_prompts(1)
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", ".").split()[-1]
        self.xdotool("windowfocus", "--sync", window)

    def run_in(self, name):
        self.start_shell(name)
        self.type("sh wrap.sh", ["Return"])
        self.wait_file(".tty")
        # NumLock on: the keys of 4 and 6, then keypad Enter.
        self.answer("Center X: ", ["Num_Lock", "KP_Left", "KP_Right", "KP_Enter", "Num_Lock"])
        # NumLock off: 45, the keypad's Left, 6 types over the 5.
        self.answer("Center Y: ", "45", ["KP_Left"], "6", ["KP_Enter"])
        # NumLock off: 12, keypad Home, Del (removes the 1), End, 5.
        self.answer("Center Z: ", "12", ["KP_Home", KEYPAD_DELETE.get(name, "KP_Delete"), "KP_End"],
                    "5", ["KP_Enter"])
        # The main editing keys: Home, Del, End; Ins; Left and Backspace.
        self.answer("X Radius: ", "1234", ["Home", "Delete", "End"], "0", ["Return"])
        self.answer("Y Radius: ", "15", ["Home", "Insert"], "7", ["Return"])
        self.answer("Z Radius: ", "290", ["Left", "BackSpace", "End"], ["Return"])
        # Stopped as Ctrl+Z with the terminal's own signal keys would stop
        # the job: the whole process group; fg brings it back.
        self.answer("Derelict Type: ", "RAN")
        self.wait_raw()
        time.sleep(0.3)  # the typed keys read
        os.killpg(int(harness.slurp(self.folder.file(".job"))), signal.SIGTSTP)
        self.wait_prompts(2)
        self.type("fg", ["Return"])
        self.wait_raw()
        self.type("DOM", ["Return"])
        self.answer("Derelict Number: ", "2", ["Return"])
        self.answer("Add more derelicts (y/n)? ", "n", ["Return"])
        self.wait_file(".done")
        self.wait_prompts(3)
        transcript = harness.slurp(self.folder.file(".transcript"), "rb").split(b"\r\n")
        self.assertEqual(transcript[:8], [b"Center X: ? 46", b"Center Y: ? 46", b"Center Z: ? 25",
                                          b"X Radius: ? 2340", b"Y Radius: ? 715",
                                          b"Z Radius: ? 20", b"Derelict Type: ? RANDOM",
                                          b"Derelict Number: ? 2"])
        self.assertEqual(harness.slurp(self.folder.file(".status-run")).strip(), "0")
        self.assertEqual(len(whole_lines(self.folder.read())), 2)
        # The terminal's modes: as the job found them, and the shell's as
        # they were before the run, at the stop and after.
        self.assertEqual(harness.slurp(self.folder.file(".stty-before")),
                         harness.slurp(self.folder.file(".stty-after")))
        for number in (1, 2):
            self.assertEqual(harness.slurp(self.folder.file(".stty-prompt-0")),
                             harness.slurp(self.folder.file(".stty-prompt-%d" % number)))
        before, after = [harness.slurp(self.folder.file(name), "rb")
                         for name in (".shape-before", ".shape-after")]
        self.assertTrue(before.endswith(b"c"), before)  # every one answers DA1
        self.assertEqual(before, after, "the cursor shape reported before and after the run")


def emulator_case(name):
    return lambda self: self.run_in(name)


for _name in EMULATORS:
    setattr(EmulatorTest, "test_" + _name.replace("-", "_"), emulator_case(_name))

if __name__ == "__main__":
    harness.main()
