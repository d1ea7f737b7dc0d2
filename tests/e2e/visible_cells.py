#!/usr/bin/env python3
"""Reads `tmux capture-pane -p -e` output and prints what a person sees, cell by cell: the
character with its colours and attributes, where a blank keeps only what shows (its background;
with reverse video its foreground too). Two pictures that look alike print alike, whatever
colour the terminal remembers for blanks."""
import re
import sys

SGR = re.compile(r"\x1b\[([0-9;:]*)m")


def cells(line, state):
    out = []
    pos = 0
    while pos < len(line):
        match = SGR.match(line, pos)
        if match:
            apply(match.group(1), state)
            pos = match.end()
            continue
        ch = line[pos]
        pos += 1
        if ch == " " and not state["reverse"]:
            out.append(("bg", state["bg"]))
        else:
            out.append((ch, state["fg"], state["bg"], state["bold"], state["blink"],
                        state["reverse"]))
    return out


def apply(params, state):
    codes = [int(p) if p else 0 for p in re.split(r"[;:]", params)] if params else [0]
    i = 0
    while i < len(codes):
        code = codes[i]
        if code == 0:
            state.update(fg=None, bg=None, bold=False, blink=False, reverse=False)
        elif code == 1:
            state["bold"] = True
        elif code == 22:
            state["bold"] = False
        elif code == 5:
            state["blink"] = True
        elif code == 25:
            state["blink"] = False
        elif code == 7:
            state["reverse"] = True
        elif code == 27:
            state["reverse"] = False
        elif code in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
            state["fg" if code == 38 else "bg"] = codes[i + 2]
            i += 2
        elif code in (38, 48) and i + 4 < len(codes) and codes[i + 1] == 2:
            state["fg" if code == 38 else "bg"] = tuple(codes[i + 2:i + 5])
            i += 4
        elif 30 <= code <= 37 or 90 <= code <= 97:
            state["fg"] = code
        elif code == 39:
            state["fg"] = None
        elif 40 <= code <= 47 or 100 <= code <= 107:
            state["bg"] = code
        elif code == 49:
            state["bg"] = None
        i += 1


def main():
    state = dict(fg=None, bg=None, bold=False, blink=False, reverse=False)
    for row, line in enumerate(sys.stdin.read().split("\n")):
        row_cells = cells(line, state)
        # Blanks at the end of a row with no background show nothing.
        while row_cells and row_cells[-1] == ("bg", None):
            row_cells.pop()
        print(row, row_cells)


if __name__ == "__main__":
    main()
