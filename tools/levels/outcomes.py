"""The table of item outcomes (outcomes.md): what each item does in each kind of situation, across
every level, so that one world keeps one physics.

A row is a stage: its problem (what the picture shows), its situation (the kind of trouble, in
words other levels reuse), the items that win and those that fail. `check` holds the levels to it:
each stage's row names exactly its items with their results; an item never has both results in one
situation; and a (problem, right item) pair is used once. A known clash, listed under the table
with the message it gives, is a warning until it is mended, and an error once it is gone, so the
list only shrinks.
"""

import re
from dataclasses import dataclass
from pathlib import Path

TABLE = Path(__file__).resolve().parent / "outcomes.md"


@dataclass(frozen=True)
class Row:
    level: int
    stage: int
    problem: str
    situation: str
    wins: tuple   # (clip name, thing) pairs
    fails: tuple
    line: int

    @property
    def where(self):
        return f"Level{self.level} stage {self.stage}"


def thing(clip):
    """What an item is, from its clip's name: "HotWaterBottle" is a hot water bottle."""
    return re.sub(r"(?<=[a-z])(?=[A-Z])", " ", clip).lower()


def _items(cell, file, line):
    items = []
    for entry in filter(None, (e.strip() for e in cell.split(","))):
        m = re.fullmatch(r"([A-Za-z0-9]+)(?:\s*\(([^()]+)\))?", entry)
        if not m:
            raise ValueError(f"{file}:{line}: '{entry}' is not an item (a clip name, and what it is in brackets if "
                             f"the name does not say: 'Jar (firefly jar)')")
        items.append((m[1], m[2].strip().lower() if m[2] else thing(m[1])))
    return tuple(items)


def read(file=TABLE):
    """The table's rows and its known clashes."""
    rows, known = [], []
    header = ["level", "stage", "problem", "situation", "wins", "fails"]
    for number, text in enumerate(Path(file).read_text().splitlines(), 1):
        text = text.strip()
        if text.startswith("- "):
            known.append(text[2:].strip())
            continue
        if not text.startswith("|"):
            continue
        cells = [c.strip() for c in text.strip("|").split("|")]
        if cells == header or set("".join(cells)) <= set("-: "):
            continue
        if len(cells) != len(header) or not cells[0].isdigit() or not cells[1].isdigit():
            raise ValueError(f"{file}:{number}: a row is | level | stage | problem | situation | wins | fails |")
        rows.append(Row(int(cells[0]), int(cells[1]), cells[2], cells[3], _items(cells[4], file, number),
                        _items(cells[5], file, number), number))
    return rows, known


def stages_of(tree):
    """A level template's stages in order, each as {clip name: "wins" or "fails"} for its items."""
    def node_at(ref):
        node = tree
        for name in filter(None, ref.lstrip("@").split("/")):
            node = next(c for c in node.get("children", []) if c["name"] == name)
        return node

    stages = []
    for child in tree.get("children", []):
        controller = next((c for c in child.get("components", []) if c["type"] == "StageController"), None)
        if controller is None:
            continue
        items = {}
        for item in controller.get("lstChooseItem", []):
            ref = item.get("clipControl") or ""
            clip = next((c for c in node_at(ref).get("components", []) if c["type"] == "ClipController"), {})
            items[ref.split("/")[-1]] = {"Pass": "wins", "Fail": "fails"}.get(clip.get("clipType"), clip.get("clipType"))
        stages.append(items)
    return stages


def _against_content(number, tree, rows):
    errors = []
    stages = stages_of(tree)
    mine = {r.stage: r for r in rows if r.level == number}
    for index, items in enumerate(stages, 1):
        row = mine.get(index)
        if row is None:
            errors.append(f"Level{number} stage {index}: no row in the outcome table: add its problem, situation and items")
            continue
        table = {clip: "wins" for clip, _ in row.wins} | {clip: "fails" for clip, _ in row.fails}
        for clip, result in items.items():
            if clip not in table:
                errors.append(f"{row.where}: item {clip} is not in the outcome table's row")
            elif table[clip] != result:
                errors.append(f"{row.where}: item {clip} {result} in the level but {table[clip]} in the outcome table")
        for clip in table.keys() - items.keys():
            errors.append(f"{row.where}: the outcome table names item {clip}, which the stage does not offer")
    for stage in sorted(mine.keys() - set(range(1, len(stages) + 1))):
        errors.append(f"Level{number} stage {stage}: the outcome table has a row for it, but the level has "
                      f"{len(stages)} stage(s)")
    return errors


def _clashes(rows):
    """Every clash between two rows, led by the later one: (the two levels, message)."""
    found = []
    ordered = sorted(rows, key=lambda r: (r.level, r.stage))
    for i, later in enumerate(ordered):
        for earlier in ordered[:i]:
            both = {earlier.level, later.level}
            results = {t: "wins" for _, t in earlier.wins} | {t: "fails" for _, t in earlier.fails}
            if earlier.situation == later.situation:
                for result, items in (("wins", later.wins), ("fails", later.fails)):
                    for _, t in items:
                        if results.get(t, result) != result:
                            found.append((both, f"{later.where}: {t} {result} in '{later.situation}', but "
                                                f"{results[t]} there in {earlier.where}"))
            if earlier.problem == later.problem:
                for t in {t for _, t in later.wins} & {t for _, t in earlier.wins}:
                    found.append((both, f"{later.where}: {t} against '{later.problem}' is the puzzle of "
                                        f"{earlier.where} already"))
    return found


def check(rows, known, levels):
    """Errors and warnings for `levels` ({number: template tree}) against the table's `rows`."""
    errors, warnings = [], []
    seen = {}
    for r in rows:
        if (r.level, r.stage) in seen:
            errors.append(f"{r.where}: two rows in the outcome table (lines {seen[(r.level, r.stage)]} and {r.line})")
        seen[(r.level, r.stage)] = r.line
        things = [t for _, t in r.wins + r.fails]
        for t in sorted({t for t in things if things.count(t) > 1}):
            errors.append(f"{r.where}: {t} appears twice in the outcome table's row")
    for number, tree in sorted(levels.items()):
        errors += _against_content(number, tree, rows)

    found = {message for both, message in _clashes(rows) if both & levels.keys()}
    for message in sorted(found):
        (warnings if message in known else errors).append(message)
    for message in known:
        named = {int(n) for n in re.findall(r"Level(\d+)", message)}
        if named & levels.keys() and message not in found:
            errors.append(f"listed as a known clash but no longer found (remove it from the table): {message}")
    return errors, warnings
