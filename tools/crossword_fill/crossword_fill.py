#!/usr/bin/env python3
"""Search fills for the issue's crossword grid and write the chosen fill's solution lines.

The grid is 9 rows by 16 columns of text cells (text rows 5, 7, ..., 21; text columns 10,
12, ..., 40). The word slots are the board's own, read from puzzles/crossword/clue_tables.h; the
cells no word covers are the blocked cells.

  crossword_fill.py search [--count N] [--seed S] [--words FILE] [--prefer FILE]
      Backtracking search (most constrained slot first, candidate words ordered by a
      commonness score with a little randomness); prints each fill found as grid rows
      and as Across/Down word lists.
  crossword_fill.py solution FILL
      Reads a fill (9 lines of 16 characters, '.' for a blocked cell, letters for open ones;
      '#' starts a comment line)
      and prints the 19 solution lines as |text| lines for the issue's text/.

The issue's fill (issues/1995-01-09/crossword_fill.txt) came from a search with --min-score 1 and was
kept as found after reading every word; its solution picture was written with
  crossword_fill.py solution issues/1995-01-09/crossword_fill.txt > issues/1995-01-09/text/crossword_solution.txt
"""

import argparse
import random
import re
import sys
from pathlib import Path

# The board's slot table, the one the reader draws and the issue check uses.
CLUE_TABLES = Path(__file__).resolve().parent.parent.parent / "puzzles" / "crossword" / "clue_tables.h"


def read_slots(path, name):
    """The slots of table `name` in clue_tables.h: (number, text row, text column, length)."""
    source = path.read_text(encoding="utf-8")
    table = re.search(r"\b%s\s*=\s*\{\{(.*?)\}\};" % name, source, re.S)
    count = re.search(r"\b%sCount\s*=\s*(\d+);" % name.replace("Clues", "Clue"), source)
    if not table or not count:
        sys.exit(f"{path}: no table {name}")
    slots = [tuple(int(v) for v in m.groups()[:4])
             for m in re.finditer(r"\{\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\s*\}", table.group(1))]
    if len(slots) != int(count.group(1)):
        sys.exit(f"{path}: {name} has {len(slots)} slots, not {count.group(1)}")
    return slots


ACROSS = read_slots(CLUE_TABLES, "kAcrossClues")
DOWN = read_slots(CLUE_TABLES, "kDownClues")

ROWS = range(5, 22, 2)
COLUMNS = range(10, 41, 2)

# Two-letter words a crossword of the day would take; the word list's others are
# abbreviations.
TWO_LETTER = set("""ad ah am an as at aw ax ay be by do eh em ex go ha he hi ho id if in is it
la lo ma me mi mo my no nu of oh on or ow ox pa pi re so to uh um up us we ye yo""".split())

# Slang, clipped forms and abbreviations the word list holds in lower case.
EXCLUDED = set("""meh mkay doz aah ahh ack bap bod bro btw chi cos cwt dah dis dol duh eek
emo fax faxes hmm huh lbw mos nae naw nix oho ooh ops pah pap pas pec pee pis pix pls
pol poo poos reb sis tat tit tits tho umm vac veg wiz yah yea yeh yep yer yup zit""".split())

RARE_LETTERS = {"j": 3, "q": 4, "x": 3, "z": 3, "v": 1, "k": 1, "w": 1}


def slot_cells(slot, direction):
    _, row, column, length = slot
    if direction == "A":
        return [(row, column + 2 * i) for i in range(length)]
    return [(row + 2 * i, column) for i in range(length)]


def slots():
    result = [("A", s, slot_cells(s, "A")) for s in ACROSS]
    result += [("D", s, slot_cells(s, "D")) for s in DOWN]
    return result


def open_cells():
    """The cells some word covers; every other cell of the grid is blocked."""
    return {cell for _, _, cells in slots() for cell in cells}


def load_words(path, prefer_path, min_score):
    with open(path, encoding="utf-8") as f:
        raw = {w.strip() for w in f}
    words = {w for w in raw if w.isascii() and w.isalpha() and w.islower()}
    preferred = set()
    if prefer_path:
        with open(prefer_path, encoding="utf-8") as f:
            preferred = {w.strip() for w in f if w.strip()}
    by_length = {}
    for w in sorted(words):  # a fixed order, so a seed always gives the same fills
        if not 2 <= len(w) <= 9:
            continue
        if len(w) == 2 and w not in TWO_LETTER:
            continue
        if w in EXCLUDED or not any(v in w for v in "aeiouy"):
            continue
        # A word whose inflections the list also holds is part of everyday vocabulary.
        score = sum(1 for suffix in ("s", "ed", "ing", "er", "ly", "es") if w + suffix in words)
        score -= sum(RARE_LETTERS.get(ch, 0) for ch in w)
        if w in preferred:
            score += 10
        if score < min_score and len(w) > 2 and w not in preferred:
            continue
        by_length.setdefault(len(w), []).append((w, score))
    return by_length


class Search:
    def __init__(self, slot_list, by_length, rng, max_nodes):
        self.slots = slot_list
        self.rng = rng
        self.max_nodes = max_nodes
        self.nodes = 0
        self.words = {}
        for length, entries in by_length.items():
            # Best first, shuffled among equals and near-equals.
            entries = sorted(entries, key=lambda e: -(e[1] + rng.random() * 2.5))
            self.words[length] = [w for w, _ in entries]
        self.index = {}
        for length, ws in self.words.items():
            for w in ws:
                for i, ch in enumerate(w):
                    self.index.setdefault((length, i, ch), set()).add(w)
        self.grid = {}
        self.used = set()

    def candidates(self, cells):
        length = len(cells)
        pool = None
        for i, cell in enumerate(cells):
            ch = self.grid.get(cell)
            if ch is None:
                continue
            s = self.index.get((length, i, ch), set())
            pool = s if pool is None else pool & s
            if not pool:
                return []
        if pool is None:
            return [w for w in self.words.get(length, []) if w not in self.used]
        rank = self.ranks(length)
        return sorted((w for w in pool if w not in self.used), key=rank.__getitem__)

    def ranks(self, length):
        cache = getattr(self, "_ranks", {})
        self._ranks = cache
        if length not in cache:
            cache[length] = {w: i for i, w in enumerate(self.words[length])}
        return cache[length]

    def solve(self, open_slots):
        self.nodes += 1
        if self.nodes > self.max_nodes:
            return False
        if not open_slots:
            return True
        best = None
        for k, (_, _, cells) in enumerate(open_slots):
            if all(c in self.grid for c in cells):
                word = "".join(self.grid[c] for c in cells)
                if word in self.used or word not in self.index_words(len(cells)):
                    return False
                continue
            cands = self.candidates(cells)
            if not cands:
                return False
            if best is None or len(cands) < len(best[1]):
                best = (k, cands)
        if best is None:
            # Every slot is filled by crossings; record the words formed.
            return True
        k, cands = best
        _, _, cells = open_slots[k]
        rest = open_slots[:k] + open_slots[k + 1:]
        for w in cands[:40]:
            placed = [c for c in cells if c not in self.grid]
            for c, ch in zip(cells, w):
                self.grid[c] = ch
            self.used.add(w)
            if self.solve(rest):
                return True
            self.used.discard(w)
            for c in placed:
                del self.grid[c]
        return False

    def index_words(self, length):
        cache = getattr(self, "_sets", {})
        self._sets = cache
        if length not in cache:
            cache[length] = set(self.words.get(length, []))
        return cache[length]


def fill_rows(grid):
    rows = []
    for r in ROWS:
        rows.append("".join(grid.get((r, c), ".") for c in COLUMNS))
    return rows


def words_of(grid, slot_list):
    return [(d, s[0], "".join(grid[c] for c in cells)) for d, s, cells in slot_list]


def search(args):
    slot_list = slots()
    by_length = load_words(args.words, args.prefer, args.min_score)
    score_of = {w: sc for entries in by_length.values() for w, sc in entries}
    found = 0
    attempt = 0
    while found < args.count and attempt < args.attempts:
        rng = random.Random(args.seed + attempt)
        attempt += 1
        s = Search(slot_list, by_length, rng, args.max_nodes)
        if not s.solve(list(slot_list)):
            continue
        found += 1
        total = sum(score_of[w] for _, _, w in words_of(s.grid, slot_list))
        print(f"# fill {found} (seed {args.seed + attempt - 1}, {s.nodes} nodes, score {total})")
        for row in fill_rows(s.grid):
            print(row)
        for d, n, w in words_of(s.grid, slot_list):
            print(f"  {n}{d} {w}")
        sys.stdout.flush()
    if found == 0:
        sys.exit("no fill found")


# Grid line characters of the empty board, one line per text row 4..22 (board columns 9..41).
BOARD_GRID = [
    "┌─┬─┬─┬─┬─┬─┬─┬─┬─┬─┬─┬─┬─┬─┬─┬─┐",
    "│ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │",
    "├─┼─┼─┤ ├─┼─┼─┼─┼─┼─┼─┼─┤ ├─┼─┼─┤",
    "│ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │",
    "├─┼─┼─┼─┼─┼─┼─┘ └─┼─┼─┼─┼─┼─┼─┼─┤",
    "│ │ │ │ │ │ │     │ │ │ │ │ │ │ │",
    "├─┼─┼─┼─┼─┼─┼─┬─┬─┼─┼─┼─┼─┼─┼─┼─┤",
    "│ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │",
    "│ └─┼─┼─┘ └─┼─┼─┼─┼─┼─┘ └─┼─┼─┘ │",
    "│   │ │     │ │ │ │ │     │ │   │",
    "│ ┌─┼─┼─┐ ┌─┼─┼─┼─┼─┼─┐ ┌─┼─┼─┐ │",
    "│ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │",
    "├─┼─┼─┼─┼─┼─┼─┼─┴─┴─┼─┼─┼─┼─┼─┼─┤",
    "│ │ │ │ │ │ │ │     │ │ │ │ │ │ │",
    "├─┼─┼─┼─┼─┼─┼─┼─┐ ┌─┼─┼─┼─┼─┼─┼─┤",
    "│ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │",
    "├─┼─┼─┤ ├─┼─┼─┼─┼─┼─┼─┼─┤ ├─┼─┼─┤",
    "│ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │ │",
    "└─┴─┴─┴─┴─┴─┴─┴─┴─┴─┴─┴─┴─┴─┴─┴─┘",
]
PROMPT = "Press Any Key"


def solution(args):
    with open(args.fill, encoding="utf-8") as f:
        rows = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
    if len(rows) != 9 or any(len(r) != 16 for r in rows):
        sys.exit("a fill is 9 lines of 16 characters")
    grid = {}
    open_ = open_cells()
    for r, line in zip(ROWS, rows):
        for c, ch in zip(COLUMNS, line):
            blocked = (r, c) not in open_
            if blocked != (ch == "."):
                sys.exit(f"fill and blocked cells disagree at text row {r}, column {c}")
            if not blocked:
                if not ch.isalpha():
                    sys.exit(f"no letter at text row {r}, column {c}")
                grid[(r, c)] = ch.upper()
    print("# The solution picture, text rows 4 to 22, printed from text column 45.")
    print("# Generated by tools/crossword_fill from the issue's crossword_fill.txt; do not edit.")
    for text_row, board in zip(range(4, 23), BOARD_GRID):
        line = list(board)
        for c in COLUMNS:
            if (text_row, c) in grid:
                line[c - 9] = grid[(text_row, c)]
        line = "".join(line) + " "  # text column 78
        if 7 <= text_row <= 19:
            line += PROMPT[text_row - 7]
            if text_row == 7:
                line += " "
        elif text_row != 6:
            line += " "
        print(f"|{line}|")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("search")
    p.add_argument("--count", type=int, default=5)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--attempts", type=int, default=200)
    p.add_argument("--max-nodes", type=int, default=20000)
    p.add_argument("--words", default="/usr/share/dict/words")
    p.add_argument("--prefer", default=None)
    p.add_argument("--min-score", type=int, default=-99,
                   help="leave out words scoring below this (two-letter words excepted)")
    p.set_defaults(run=search)
    p = sub.add_parser("solution")
    p.add_argument("fill")
    p.set_defaults(run=solution)
    args = parser.parse_args()
    args.run(args)


if __name__ == "__main__":
    main()
