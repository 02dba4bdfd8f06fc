#!/usr/bin/env python3
"""Writes the manual page of tallymoor-cli from its own --help and --version,
so that the page lists exactly the commands and options the program takes.

    manpage-from-help.py PROGRAM OUT.1 DATE

The help is read as the program lays it out: "Usage:" and its synopsis
lines, paragraphs, a command's heading ("print FILE.tmy  what it does"),
"Options of TYPE:" headings, option lines ("  --name VALUE   what it does",
continued below at the help's column), "Exit status:" and "Examples:".
"""
import os
import re
import subprocess
import sys

# The help's sentences of options start at this column.
HELP_COLUMN = 27
COMMAND = re.compile(r"^(\S+ \S+)  (\S.*)$")


def run(program, argument):
    # The manual page is English, whatever the builder's language; a build
    # with the sanitizers must not fail on what a leak check says.
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LANGUAGE="en", LC_MESSAGES="C.UTF-8",
               ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0")
    return subprocess.run([program, argument], check=True, capture_output=True,
                          text=True, env=env).stdout


def text(line):
    """Running text, escaped for troff."""
    line = line.replace("\\", "\\e")
    if line.startswith((".", "'")):
        line = "\\&" + line
    return line


def words(line):
    """Words a reader types (commands, options, examples): minus signs."""
    return text(line).replace("-", "\\-")


def option_head(head):
    # "-o, --output OUT.pdf": the option names bold, the value italic.
    parts = []
    for part in head.split(", "):
        name, _, value = part.partition(" ")
        parts.append("\\fB" + words(name) + "\\fR" + (" \\fI" + words(value) + "\\fR" if value else ""))
    return ", ".join(parts)


def main():
    program, output, date = sys.argv[1:4]
    name = os.path.basename(program)
    version = run(program, "--version").split()[-1]
    lines = run(program, "--help").splitlines()

    out = [
        '.\\" Written by scripts/manpage-from-help.py from the program\'s --help; do not edit.',
        '.TH %s 1 "%s" "%s %s" "User Commands"' % (name.upper().replace("-", "\\-"), date, name, version),
        ".SH NAME",
        words(name) + " \\- make Tallymoor arithmetic worksheets without a window",
        ".SH SYNOPSIS",
    ]
    assert lines[0] == "Usage:", "the help no longer starts with Usage:"
    i = 1
    synopsis = []
    while i < len(lines) and lines[i].strip():
        line = lines[i]
        if line.startswith("  " + name):
            synopsis.append(line.strip())
        else:
            synopsis[-1] += " " + line.strip()
        i += 1
    for entry in synopsis:
        out += [".PP", words(entry)]
    out += [".SH DESCRIPTION"]

    section = "DESCRIPTION"
    paragraph = []

    def flush():
        if paragraph:
            out.extend([".PP"] + [text(p) for p in paragraph])
            paragraph.clear()

    while i < len(lines):
        line = lines[i]
        i += 1
        if not line.strip():
            flush()
            continue
        if section == "EXAMPLES":
            out.append(words(line.strip() if not line.startswith("      ") else "    " + line.strip()))
            continue
        if line.startswith("Exit status:"):
            flush()
            out.append(".SH EXIT STATUS")
            section = "EXIT STATUS"
            paragraph.append(line[len("Exit status:"):].strip())
            continue
        if line == "Examples:":
            flush()
            out += [".SH EXAMPLES", ".EX"]
            section = "EXAMPLES"
            continue
        if line.startswith("Options of ") and line.endswith(":"):
            flush()
            if section != "TYPE OPTIONS":
                out.append(".SH WORKSHEET TYPE OPTIONS")
                section = "TYPE OPTIONS"
            out.append('.SS "%s"' % text(line[:-1]))
            continue
        match = COMMAND.match(line)
        if match and section in ("DESCRIPTION", "COMMANDS"):
            flush()
            if section != "COMMANDS":
                out.append(".SH COMMANDS")
                section = "COMMANDS"
            out.append('.SS "%s"' % words(match.group(1)))
            paragraph.append(match.group(2))
            continue
        if line.startswith("  -"):
            flush()
            beside = len(line) > HELP_COLUMN and line[HELP_COLUMN - 1] == " " and line[HELP_COLUMN] != " "
            head = line[:HELP_COLUMN] if beside else line
            out += [".TP", option_head(head.strip())]
            help_lines = [line[HELP_COLUMN:]] if beside else []
            while i < len(lines) and lines[i].startswith(" " * HELP_COLUMN):
                help_lines.append(lines[i].strip())
                i += 1
            out += [text(h) for h in help_lines]
            continue
        paragraph.append(line.strip())
    flush()
    if section == "EXAMPLES":
        out.append(".EE")
    out += [".SH SEE ALSO", "\\fBtallymoor\\fR(1)"]
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
