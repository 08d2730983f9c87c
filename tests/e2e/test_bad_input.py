"""placegen fed bad input: every byte at every question, megabytes of random
bytes, input that ends or cannot be read, a tiny and a resized terminal. The
run must always end, with status 0, a clear last word and whole lines in
derelout.txt."""

import os
import random
import re
import select
import subprocess
import time

import harness
from harness import CLOSING, PROMPTS, lines, run_piped, transcript

BATCH = [b"100", b"0", b"-50", b"20", b"5", b"20", b"RANDOM", b"1"]
QUESTIONS = PROMPTS + [CLOSING]
TEXT_QUESTIONS = {6, 8}
REPORT_EOF = b"\r\nInput past end of file in module PLACEGEN at address 2000:0010\r\n"
LINE_START = b"Derelict      "

# What one byte does to an empty answer line, as it is echoed when the answer
# is ended: typed bytes stand for themselves, Tab fills to the first tab stop,
# Right at the end types a space; every other key leaves the line empty.
TYPED = set(range(32, 256)) | {1, 4, 15, 16, 17, 19, 22, 23, 24, 25, 26}
BELL = {0, 7, 12, 30, 31}


def echo_of(byte):
    if byte in TYPED:
        return bytes([byte])
    if byte == 9:
        return b" " * 8
    if byte == 28:
        return b" "
    return b""


def assert_whole_lines(test, content):
    """derelout.txt holds whole lines only, each starting 'Derelict      '."""
    if content:
        test.assertTrue(content.endswith(b"\r\n"), content[-80:])
    for line in content.split(b"\r\n")[:-1]:
        test.assertTrue(line.startswith(LINE_START), line)


class PipeDriver:
    """One run through pipes, answered one line at a time: each answer is
    sent only once the program waits at a prompt, so the next answer can
    depend on what the program did with the last one."""

    PROMPT_AT_END = re.compile(rb"(?:\A|\r\n)(" + b"|".join(re.escape(q.encode()) for q in QUESTIONS) +
                               rb")\? \Z")

    def __init__(self, folder):
        self.process = subprocess.Popen([harness.BINARY], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, cwd=folder.path)
        self.last_sent = b""

    def read_reply(self, timeout=10):
        """Output up to the next prompt (and its index), or to the end of the
        run (index None)."""
        reply = b""
        deadline = time.time() + timeout
        fd = self.process.stdout.fileno()
        while True:
            found = self.PROMPT_AT_END.search(reply)
            if found:
                return reply, QUESTIONS.index(found.group(1).decode())
            left = deadline - time.time()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise AssertionError("no prompt and no end; output so far: %r" % reply[-200:])
            chunk = os.read(fd, 65536)
            if not chunk:
                return reply, None
            reply += chunk

    def send(self, data):
        self.process.stdin.write(data)
        self.process.stdin.flush()
        self.last_sent = data

    def finish(self, timeout=10):
        self.process.stdin.close()
        status = self.process.wait(timeout)
        stderr = self.process.stderr.read()
        self.process.stdout.close()
        self.process.stderr.close()
        return status, stderr


class BadInputTest(harness.PipeCase):
    def line_for(self, byte, driver):
        """The input that gives one byte as the whole answer. The line end is
        a lone 10; 13 and 10 are line ends themselves (a 10 right after a 13
        does nothing, so it needs a second one)."""
        if byte == 13:
            return b"\r"
        if byte == 10:
            return b"\n\n" if driver.last_sent.endswith(b"\r") else b"\n"
        return bytes([byte]) + b"\n"

    def check_reply(self, question, byte, reply, next_question):
        """The reply to one byte as the whole answer: its echo (after the bell
        for a refused key), then either the next question or the rejection
        and the same question again."""
        shape = re.compile(rb"\A(\a?)(.*?)\r\n(\r\n(?:(Overflow|Type mismatch)\r\n)?Redo from start\r\n)?",
                           re.S)
        found = shape.match(reply)
        self.assertIsNotNone(found, reply)
        self.assertEqual(found.group(1), b"\a" if byte in BELL else b"")
        self.assertEqual(found.group(2), echo_of(byte))
        rejected = found.group(3) is not None
        if question in TEXT_QUESTIONS:
            self.assertIsNone(found.group(4), "a text answer is never a number error")
        if rejected:
            self.assertEqual(next_question, question, reply)
        elif question == 8:
            another = echo_of(byte) in (b"y", b"Y")
            self.assertEqual(next_question, 0 if another else None, reply)
        else:
            self.assertEqual(next_question, question + 1, reply)

    def test_every_byte_at_every_question(self):
        # Each question gets each of the bytes 0-255 except the break key as
        # its whole answer; where a byte is accepted the run moves on and the
        # next question carries on with its own bytes. An accepted answer to
        # the closing question other than Y or y ends the run, so the driver
        # answers Y there while other questions still wait for bytes; then
        # each run tries one byte at the closing question.
        untried = {q: [b for b in range(256) if b != 3] for q in range(len(QUESTIONS))}
        valid = BATCH + [b"y"]
        started = time.time()
        while any(untried.values()):
            driver = PipeDriver(self.folder)
            reply, question = driver.read_reply()
            self.assertEqual(reply, b"Center X: ? ")
            while question is not None:
                others_wait = any(untried[q] for q in range(8))
                if untried[question] and not (question == 8 and others_wait):
                    byte = untried[question].pop(0)
                    driver.send(self.line_for(byte, driver))
                    reply, next_question = driver.read_reply()
                    self.check_reply(question, byte, reply, next_question)
                else:
                    driver.send(valid[question] + b"\n")
                    reply, next_question = driver.read_reply()
                    self.assertTrue(reply.startswith(valid[question] + b"\r\n"), reply)
                question = next_question
            status, stderr = driver.finish()
            self.assertEqual((status, stderr), (0, b""))
            assert_whole_lines(self, self.folder.read())
        self.assertLess(time.time() - started, 120)

    def test_break_byte_at_every_question(self):
        for question in range(len(QUESTIONS)):
            with self.subTest(question=QUESTIONS[question]):
                answers = (BATCH + [b"y"])[:question]
                out = self.run_answers(lines(answers) + b"12\x03more\r\n")
                pairs = list(zip(QUESTIONS, answers))
                self.assertEqual(out, transcript(pairs) + QUESTIONS[question].encode() + b"? *Break*")
                assert_whole_lines(self, self.folder.read())

    def check_random_run(self, data, expect_end_of_input):
        path = self.folder.file("answers.bin")
        with open(path, "wb") as f:
            f.write(data)
        started = time.time()
        with open(path, "rb") as answers:
            result = run_piped(self.folder, None, stdin=answers, timeout=120)
        elapsed = time.time() - started
        self.assertEqual(result.returncode, 0, result.stderr[-500:])
        self.assertEqual(result.stderr, b"")
        out = result.stdout
        endings = [out.endswith(REPORT_EOF), out.endswith(b"? *Break*"),
                   bool(re.search(rb"\r\n(Add more derelicts \(y/n\)\? [^\r\n]*\r\n)\Z", out))]
        if expect_end_of_input:
            self.assertTrue(endings[0], out[-200:])
        else:
            self.assertTrue(any(endings), out[-200:])
        self.assertNotIn(b"\x1b", out)
        assert_whole_lines(self, self.folder.read())
        self.assertLess(elapsed, 30, "10 MB of answers took %.1f s" % elapsed)

    def test_ten_megabytes_of_random_bytes(self):
        generator = random.Random(20260102)
        data = generator.randbytes(10 * 1024 * 1024)
        # As they come, the break key or a "no" at the closing question ends
        # the run early.
        self.check_random_run(data, expect_end_of_input=False)
        # Without the break key and the line ends, all ten megabytes go into
        # one answer line, which the editing keys keep changing, until the
        # input ends.
        self.check_random_run(data.translate(bytes.maketrans(b"\x03\x0a\x0d", b"xyz")),
                              expect_end_of_input=True)

    def test_answer_file_without_a_final_line_end(self):
        # The last answer still waits for its line end when the input ends.
        out = self.run_answers(lines(BATCH) + b"n")
        self.assertEqual(out, transcript(zip(PROMPTS, BATCH)) + CLOSING.encode() + b"? " + REPORT_EOF)
        content = self.folder.read()
        self.assertEqual(content.count(b"\r\n"), 1)
        assert_whole_lines(self, content)

    def test_input_that_cannot_be_read_is_its_end(self):
        # A folder gives EISDIR at the first read; /dev/null and a closed
        # standard input give nothing.
        for name in ["/", "/dev/null", None]:
            with self.subTest(stdin=name):
                if name is None:
                    result = run_piped(self.folder, None, stdin=subprocess.DEVNULL, timeout=30,
                                       preexec_fn=lambda: os.close(0))
                else:
                    fd = os.open(name, os.O_RDONLY)
                    try:
                        result = run_piped(self.folder, None, stdin=fd, timeout=30)
                    finally:
                        os.close(fd)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, b"")
                self.assertEqual(result.stdout, b"Center X: ? " + REPORT_EOF)
                self.assertEqual(self.folder.read(), b"")

    def test_output_nobody_reads_keeps_the_transcript_out_of_the_file(self):
        # Standard output closed before the start, or a reader that has gone
        # away: the transcript is lost, the lines all reach derelout.txt.
        answers = lines(BATCH[:7] + [b"30", b"y"] + BATCH[:7] + [b"20", b"n"])
        path = self.folder.file("answers.txt")
        with open(path, "wb") as f:
            f.write(answers)
        for case in ["closed", "reader gone"]:
            with self.subTest(case=case):
                with open(path, "rb") as stdin:
                    if case == "closed":
                        status = subprocess.run([harness.BINARY], stdin=stdin, stderr=subprocess.PIPE,
                                                cwd=self.folder.path, timeout=30,
                                                preexec_fn=lambda: os.close(1)).returncode
                    else:
                        process = subprocess.Popen([harness.BINARY], stdin=stdin, stdout=subprocess.PIPE,
                                                   cwd=self.folder.path)
                        process.stdout.close()
                        status = process.wait(30)
                self.assertEqual(status, 0)
                content = self.folder.read()
                self.assertEqual(content.count(b"\r\n"), 50)
                assert_whole_lines(self, content)


class BadTerminalTest(harness.TerminalCase):
    def assert_terminal_restored(self, session):
        # The window's size is the one the test gave it; everything else comes
        # back as it was.
        def modes(name):
            return re.sub(r"rows \d+; columns \d+;", "", harness.slurp(self.folder.file(name)))
        self.assertEqual(session.status(), "status=0")
        self.assertEqual(modes(".stty-before"), modes(".stty-after"))

    def answer_rest(self, session, answers):
        for text in answers:
            session.literal(text)
            session.keys("Enter")

    def test_ten_columns_three_rows(self):
        session = self.start(width=10, height=3)
        session.wait_raw()
        session.wait_text("? ")
        self.answer_rest(session, ["100", "0", "-50", "20", "5", "20", "Junk0_fin2_and_more", "2", "n"])
        self.assert_terminal_restored(session)
        content = self.folder.read()
        self.assertEqual(content.count(b"\r\n"), 2)
        self.assertTrue(content.startswith(LINE_START + b"Junk0_fin2_and_more,"), content)
        assert_whole_lines(self, content)

    def test_resized_while_an_answer_is_typed(self):
        session = self.start(width=80, height=25)
        session.wait_raw()
        session.wait_text("Center X: ? ")
        self.answer_rest(session, ["100", "0", "-50", "20", "5", "20"])
        session.wait_text("Derelict Type: ? ")
        session.literal("Junk1_")
        session.wait_text("Junk1_")
        for width, height in [(12, 4), (7, 2), (133, 41), (30, 6)]:
            session.tmux("resize-window", "-t", "0", "-x", str(width), "-y", str(height))
            session.literal("ab")
            time.sleep(0.1)
        session.keys("Enter")
        session.wait_text("Number")
        self.answer_rest(session, ["1", "n"])
        self.assert_terminal_restored(session)
        content = self.folder.read()
        self.assertTrue(content.startswith(LINE_START + b"Junk1_abababab,"), content)
        assert_whole_lines(self, content)


if __name__ == "__main__":
    harness.main()
