"""Helpers for the end-to-end tests: run the real placegen binary through
pipes or inside a private tmux server, in a fresh working folder."""

import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

BINARY = None  # set by main() from the command line
# The Windows build's placegen.exe, run under wine by its wrapper script.
WINE = False

# The prefix of a command that must not write a read-only file: root writes
# any file, so a run by root becomes user nobody's; any other user's run
# stays that user's.
NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] if os.geteuid() == 0 else []

PROMPTS = ["Center X: ", "Center Y: ", "Center Z: ", "X Radius: ", "Y Radius: ",
           "Z Radius: ", "Derelict Type: ", "Derelict Number: "]
CLOSING = "Add more derelicts (y/n)"
KEY_WAIT_TEXT = "Hit any key to return to system"


def transcript(pairs):
    """The redirected-output transcript of questions answered in order:
    pairs of (prompt, answer) give "prompt? answer" and 13 10 each."""
    out = b""
    for prompt, answer in pairs:
        out += prompt.encode() + b"? " + answer + b"\r\n"
    return out


def batch(answers, closing):
    """The (prompt, answer) pairs of one batch and its closing question."""
    pairs = list(zip(PROMPTS, answers))
    pairs.append((CLOSING, closing))
    return pairs


def slurp(path, mode="r"):
    with open(path, mode) as f:
        return f.read()


def lines(answers):
    """Answers as an input file with 13 10 line ends."""
    return b"".join(a + b"\r\n" for a in answers)


class WorkFolder:
    """A fresh working folder, removed afterwards."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="placegen-e2e-")
        os.chmod(self.path, 0o777)

    def file(self, name="derelout.txt"):
        return os.path.join(self.path, name)

    def read(self, name="derelout.txt"):
        with open(self.file(name), "rb") as f:
            return f.read()

    def write(self, content, name="derelout.txt"):
        with open(self.file(name), "wb") as f:
            f.write(content)

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


def run_piped(folder, stdin_bytes, prefix=(), env=None, timeout=60, **kwargs):
    """Runs placegen with both standard streams redirected. PLACEGEN_WRAPPER,
    when set, is a command put right before the binary (valgrind, say)."""
    full_env = dict(os.environ)
    full_env.update(env or {})
    wrapper = shlex.split(os.environ.get("PLACEGEN_WRAPPER", ""))
    return subprocess.run(list(prefix) + wrapper + [BINARY], input=stdin_bytes, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, cwd=folder.path, env=full_env,
                          timeout=timeout, **kwargs)


LINE_START = b"Derelict      "
# Small C libraries, preloaded, that bring in the faults a test is about.
SHIMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "shims")


def whole_lines(content):
    """The file's lines, checked to be complete."""
    assert content.endswith(b"\r\n") or content == b"", content[-80:]
    found = content.split(b"\r\n")[:-1]
    for line in found:
        assert line.startswith(LINE_START) and line.endswith(b" ,0"), line
    return found


def build_shim(name, folder):
    """The shim shims/<name>.c as a shared object in folder. A machine
    without a C compiler fails the test: the fault cannot be brought in."""
    target = os.path.join(folder, name + ".so")
    subprocess.run(["cc", "-shared", "-fPIC", "-O1", "-o", target, os.path.join(SHIMS, name + ".c"),
                    "-ldl"], check=True)
    return target


def read_until(process, text):
    """What a running program wrote to its standard output, up to text."""
    out = b""
    while text not in out:
        chunk = os.read(process.stdout.fileno(), 4096)
        assert chunk, "output ended before %r: %r" % (text, out[-200:])
        out += chunk
    return out


def faketime_prefix(clock):
    """Runs the program with the local clock stopped at clock ("12:34:56.53")."""
    return ["faketime", "-f", "2026-01-02 " + clock]


def wait_raw_terminal(tty, timeout=10):
    """Waits until the program has switched the terminal tty to raw mode."""
    deadline = time.time() + timeout
    while True:
        modes = subprocess.run(["stty", "-a", "-F", tty], stdout=subprocess.PIPE).stdout.decode()
        if "-icanon" in modes.split():
            return
        if time.time() > deadline:
            raise AssertionError("terminal never went raw: " + modes)
        time.sleep(0.05)


class Tmux:
    """One private tmux server (its own -L socket) with one 80x25 window."""

    counter = 0

    def __init__(self, folder, command, width=80, height=25, env=None):
        Tmux.counter += 1
        self.socket = "placegen-%d-%d" % (os.getpid(), Tmux.counter)
        self.folder = folder
        environment = {"LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "TERM": "xterm-256color"}
        environment.update(env or {})
        exports = " ".join("%s=%s" % item for item in environment.items())
        script = os.path.join(folder.path, ".session.sh")
        with open(script, "w") as f:
            f.write("cd %s\nexport %s\n%s\n" % (folder.path, exports, command))
            f.write("echo \"status=$?\" > .status\nexec sleep 600\n")
        os.chmod(script, 0o755)
        subprocess.run(["tmux", "-L", self.socket, "-f", "/dev/null", "new-session", "-d",
                        "-x", str(width), "-y", str(height), "sh " + script], check=True,
                       env={"PATH": os.environ["PATH"], "TERM": "xterm-256color",
                            "LANG": "C.UTF-8", "HOME": folder.path})

    def tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket] + list(args), check=True,
                              stdout=subprocess.PIPE).stdout.decode("utf-8")

    def key_after_wait(self, key="x", retry_after=0.5, timeout=10):
        """Presses a key at the key wait, once its text shows, until the run
        takes it and ends. The program pauses briefly after showing the text
        and discards the keys typed ahead before it reads one, so a key that
        comes too soon is lost; it is pressed again after retry_after
        seconds without an end."""
        self.wait_text(KEY_WAIT_TEXT, timeout)
        deadline = time.time() + timeout
        while True:
            self.keys(key)
            try:
                self.status(timeout=retry_after)
                return
            except AssertionError:
                if time.time() > deadline:
                    raise

    def keys(self, *keys):
        self.tmux("send-keys", "-t", "0", *keys)

    def literal(self, text):
        self.tmux("send-keys", "-t", "0", "-l", "--", text)

    def screen(self):
        return self.tmux("capture-pane", "-p", "-t", "0").split("\n")[:-1]

    def rows(self):
        """The screen's rows, trailing blanks removed, padded to the height."""
        return [row.rstrip() for row in self.screen()]

    def cursor(self):
        x, y = self.tmux("display", "-p", "-t", "0", "#{cursor_x},#{cursor_y}").strip().split(",")
        return int(x), int(y)

    def wait_for(self, predicate, timeout=10, what="screen"):
        deadline = time.time() + timeout
        while True:
            rows = self.rows()
            if predicate(rows):
                return rows
            if time.time() > deadline:
                raise AssertionError("timed out waiting for %s; screen:\n%s" % (what, "\n".join(rows)))
            time.sleep(0.05)

    def wait_text(self, text, timeout=10):
        wanted = text.rstrip()
        return self.wait_for(lambda rows: any(wanted in row for row in rows), timeout, repr(text))

    def wait_cursor(self, position, timeout=10):
        deadline = time.time() + timeout
        while self.cursor() != position:
            if time.time() > deadline:
                raise AssertionError("cursor at %s, not %s; screen:\n%s" %
                                     (self.cursor(), position, "\n".join(self.rows())))
            time.sleep(0.05)

    def wait_raw(self, timeout=10):
        """Waits until the program has switched the pane's terminal to raw mode."""
        wait_raw_terminal(self.tmux("display", "-p", "-t", "0", "#{pane_tty}").strip(), timeout)

    def status(self, timeout=10):
        """The exit status once the program has ended."""
        path = self.folder.file(".status")
        deadline = time.time() + timeout
        while not os.path.exists(path) or not slurp(path).strip():
            if time.time() > deadline:
                raise AssertionError("program did not end; screen:\n" + "\n".join(self.rows()))
            time.sleep(0.05)
        return slurp(path).strip()

    def kill(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], stderr=subprocess.DEVNULL)


class PipeCase(unittest.TestCase):
    """A test of runs through pipes, each test in a fresh folder."""

    def setUp(self):
        self.folder = WorkFolder()

    def tearDown(self):
        self.folder.remove()

    def run_answers(self, data, **kwargs):
        """Standard output of a run that must end with status 0, silently."""
        result = run_piped(self.folder, data, **kwargs)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        return result.stdout


def stty_checked(command):
    """A shell command line that keeps `stty -a` from before and after the
    command, for assert_terminal_restored, and keeps its exit status."""
    return "stty -a > .stty-before; %s; s=$?; stty -a > .stty-after; (exit $s)" % command


class TerminalCase(unittest.TestCase):
    """A test with a fresh folder and tmux sessions that end with it."""

    def setUp(self):
        self.folder = WorkFolder()
        self.sessions = []

    def tearDown(self):
        for session in self.sessions:
            session.kill()
        self.folder.remove()

    def start(self, command=None, **kwargs):
        """placegen (or the command given) in a new session, terminal modes kept."""
        session = Tmux(self.folder, command or stty_checked(BINARY), **kwargs)
        self.sessions.append(session)
        return session

    def answer(self, session, text):
        session.literal(text)
        session.keys("Enter")

    def assert_terminal_restored(self, session, status="status=0"):
        self.assertEqual(session.status(), status)
        self.assertEqual(slurp(self.folder.file(".stty-before")),
                         slurp(self.folder.file(".stty-after")))


def cases_of(suite):
    """The single cases of a loaded suite, in its order."""
    for test in suite:
        if isinstance(test, unittest.TestSuite):
            yield from cases_of(test)
        else:
            yield test


def main():
    """Runs the file's tests on the binary named first on the command line.
    With --part=K/N after it, only the K-th of N parts: the cases in order of
    their names, every N-th from the K-th, so that N runs side by side take
    every case once between them."""
    global BINARY, WINE
    BINARY = os.path.abspath(sys.argv.pop(1))
    WINE = os.path.basename(BINARY) == "placegen-wine"
    if len(sys.argv) > 1 and sys.argv[1].startswith("--part="):
        part, count = (int(n) for n in sys.argv.pop(1)[len("--part="):].split("/"))
        loaded = unittest.defaultTestLoader.loadTestsFromModule(sys.modules["__main__"])
        cases = sorted(cases_of(loaded), key=lambda case: case.id())
        result = unittest.TextTestRunner(verbosity=2).run(unittest.TestSuite(cases[part - 1::count]))
        # A part with no case is a mistake in the parts, not a pass.
        sys.exit(0 if result.wasSuccessful() and result.testsRun > 0 else 1)
    unittest.main(verbosity=2)
