"""The bash completion of placegen and placegen-view (packaging/bash-completion):
each script sourced into a bash of its own, its function called with the
words typed so far, the offered words read back."""

import os
import re
import subprocess
import unittest

import harness

COMPLETIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging",
                           "bash-completion")


def complete(command, words, folder):
    """The words the completion of command offers after words (the last one
    being completed), in folder."""
    script = ('source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n'
              'COMP_LINE="${COMP_WORDS[*]}"; COMP_POINT=${#COMP_LINE}\n'
              'complete -p "$1" >/dev/null || exit 3\n'
              '"$(complete -p "$1" | sed -n "s/.* -F \\([^ ]*\\) .*/\\1/p")"\n'
              'printf "%s\\n" "${COMPREPLY[@]}"\n')
    result = subprocess.run(["bash", "--norc", "--noprofile", "-c", script, "complete",
                             os.path.join(COMPLETIONS, command), command] + words,
                            cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            timeout=60)
    if result.returncode != 0 or result.stderr:
        raise AssertionError(f"completion of {command} {words}: status {result.returncode}, "
                             f"{result.stderr!r}")
    return sorted(line for line in result.stdout.decode().split("\n") if line)


def help_options(program):
    """The options a program's --help names."""
    text = subprocess.run([program, "--help"], stdout=subprocess.PIPE, timeout=60,
                          check=True).stdout.decode()
    return set(re.findall(r"(?<![\w-])(--?[a-z][\w-]*)", text))


class CompletionTest(harness.PipeCase):

    def setUp(self):
        super().setUp()
        for name in ("a.svg", "b.gltf", "c.glb", "f.html", "derelout.txt", "notes.md"):
            self.folder.write(b"", name)
        os.mkdir(os.path.join(self.folder.path, "pictures"))

    def test_options_of_each_command(self):
        view = os.path.join(os.path.dirname(harness.BINARY), "placegen-view")
        for command, program, offered in (
                ("placegen", harness.BINARY, {"--clock", "--help", "--version"}),
                ("placegen-view", view, {"-o", "--format", "--instances", "--nodes", "--help",
                                         "--version", "--"})):
            with self.subTest(command=command):
                self.assertEqual(set(complete(command, [command, "-"], self.folder.path)),
                                 offered)
                # Every option the program's help names is offered (-h is
                # --help's short form).
                self.assertLessEqual(help_options(program) - {"-h"}, offered)
                self.assertEqual(complete(command, [command, "--v"], self.folder.path),
                                 ["--version"])

    def test_the_views_formats_are_those_of_its_help(self):
        """placegen-view's table of output formats names them in the usage
        line of its help; the completion offers exactly those after --format,
        and after -o files with exactly those extensions."""
        view = os.path.join(os.path.dirname(harness.BINARY), "placegen-view")
        usage = subprocess.run([view, "--help"], stdout=subprocess.PIPE, timeout=60,
                               check=True).stdout.decode().split("\n")[0]
        formats = re.fullmatch(r"usage: placegen-view .*\[--format ([a-z0-9|]+)\]", usage)
        self.assertTrue(formats, usage)
        names = sorted(formats.group(1).split("|"))
        self.assertEqual(complete("placegen-view", ["placegen-view", "--format", ""],
                                  self.folder.path), names)
        for name in names + ["txt", "png", "html", "obj"]:
            self.folder.write(b"", "out." + name)
        self.assertEqual(complete("placegen-view", ["placegen-view", "-o", "out"],
                                  self.folder.path), ["out." + name for name in names])

    def test_words_after_an_option(self):
        cases = [
            ("placegen", ["--clock", ""], []),
            ("placegen", [""], ["--clock", "--help", "--version"]),
            ("placegen-view", ["-o", ""], ["a.svg", "b.gltf", "c.glb", "f.html", "pictures"]),
            ("placegen-view", ["-o", "b"], ["b.gltf"]),
            ("placegen-view", ["--format", ""], ["glb", "gltf", "html", "svg"]),
            ("placegen-view", ["--format", "g"], ["glb", "gltf"]),
            ("placegen-view", ["d"], ["derelout.txt"]),
            ("placegen-view", ["--", "-"], []),
            ("placegen-view", ["-o", "x.svg", ""],
             ["a.svg", "b.gltf", "c.glb", "derelout.txt", "f.html", "notes.md", "pictures"]),
        ]
        for command, words, offered in cases:
            with self.subTest(command=command, words=words):
                self.assertEqual(complete(command, [command] + words, self.folder.path), offered)


if __name__ == "__main__":
    harness.main()
