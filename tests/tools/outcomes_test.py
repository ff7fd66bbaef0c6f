"""The level generator's outcome table: a level must match its rows, and no row may contradict or
repeat another level's."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "levels"))

import kit  # noqa: E402
import outcomes  # noqa: E402

HEADER = "| level | stage | problem | situation | wins | fails |\n|---|---|---|---|---|---|\n"


def level(number, *stages):
    """A level template whose stages offer `stages`' items: {"Ladder": True, "Drum": False}."""
    lv = kit.Level(number)
    lv.level_intro().end(1)
    for items in stages:
        stage = lv.stage()
        stage.intro.end(1)
        for name, right in items.items():
            stage.item(name, "Sprites/Item", right=right).end(1)
    return lv.tree()


def table(rows, known=()):
    file = Path(tempfile.mkdtemp()) / "outcomes.md"
    file.write_text(HEADER + "".join(f"| {' | '.join(map(str, r))} |\n" for r in rows)
                    + "".join(f"- {k}\n" for k in known))
    return outcomes.read(file)


def check(rows, levels, known=()):
    return outcomes.check(*table(rows, known), levels)


KITTEN = (1, 1, "a kitten up a tree", "reach someone up high", "Ladder", "Drum")
LEVEL1 = level(1, {"Ladder": True, "Drum": False})
LADDER_CLASH = "Level2 stage 1: ladder fails in 'reach someone up high', but wins there in Level1 stage 1"


class OutcomeTableTest(unittest.TestCase):
    def test_levels_that_match_their_rows_pass(self):
        level2 = level(2, {"Trampoline": True, "Balloons": False}, {"Pin": False, "Mirror": True})
        rows = [KITTEN, (2, 1, "a panda on a roof", "reach someone up high", "Trampoline", "Balloons (balloon)"),
                (2, 2, "a pufferfish at the cave", "calm a hostile creature", "Mirror", "Pin")]
        self.assertEqual(check(rows, {1: LEVEL1, 2: level2}), ([], []))

    def test_a_clash_with_another_level_names_both(self):
        cases = [
            ("opposite result", ("a panda on a roof", "reach someone up high", "Trampoline", "Ladder"),
             {"Trampoline": True, "Ladder": False}, [LADDER_CLASH]),
            ("the thing in brackets counts, not the clip's name",
             ("a panda on a roof", "reach someone up high", "Trampoline", "Steps (ladder)"),
             {"Trampoline": True, "Steps": False}, [LADDER_CLASH]),
            ("repeated puzzle", ("a kitten up a tree", "reach someone up high", "Ladder", "Rope"),
             {"Ladder": True, "Rope": False},
             ["Level2 stage 1: ladder against 'a kitten up a tree' is the puzzle of Level1 stage 1 already"]),
            ("another situation", ("a stream", "cross water", "Plank", "Ladder"), {"Plank": True, "Ladder": False}, []),
        ]
        for name, row, items, expected in cases:
            with self.subTest(name):
                # Checking either level finds it; the later one leads the message.
                for checked in ({2: level(2, items)}, {1: LEVEL1}):
                    self.assertEqual(check([KITTEN, (2, 1) + row], checked), (expected, []))

    def test_the_rows_say_what_the_level_does(self):
        cases = [
            ("results swapped", [KITTEN], level(1, {"Ladder": False, "Drum": True}),
             ["Level1 stage 1: item Ladder fails in the level but wins in the outcome table",
              "Level1 stage 1: item Drum wins in the level but fails in the outcome table"]),
            ("an item the row lacks", [KITTEN], level(1, {"Ladder": True, "Drum": False, "Kite": False}),
             ["Level1 stage 1: item Kite is not in the outcome table's row"]),
            ("an item the stage lacks", [KITTEN], level(1, {"Ladder": True}),
             ["Level1 stage 1: the outcome table names item Drum, which the stage does not offer"]),
            ("a stage with no row", [KITTEN], level(1, {"Ladder": True, "Drum": False}, {"Kite": True}),
             ["Level1 stage 2: no row in the outcome table: add its problem, situation and items"]),
            ("a row with no stage", [KITTEN, (1, 2, "rain", "keep dry", "Umbrella", "")], LEVEL1,
             ["Level1 stage 2: the outcome table has a row for it, but the level has 1 stage(s)"]),
            ("two rows for a stage", [KITTEN, KITTEN], LEVEL1,
             ["Level1 stage 1: two rows in the outcome table (lines 3 and 4)",
              "Level1 stage 1: ladder against 'a kitten up a tree' is the puzzle of Level1 stage 1 already"]),
        ]
        for name, rows, tree, expected in cases:
            with self.subTest(name):
                self.assertEqual(check(rows, {1: tree}), (expected, []))

    def test_a_known_clash_warns_until_it_is_mended(self):
        panda = (2, 1, "a panda on a roof", "reach someone up high", "Trampoline", "Ladder")
        level2 = level(2, {"Trampoline": True, "Ladder": False})
        self.assertEqual(check([KITTEN, panda], {2: level2}, known=[LADDER_CLASH]), ([], [LADDER_CLASH]))

        mended = panda[:5] + ("Rope",)
        level2 = level(2, {"Trampoline": True, "Rope": False})
        self.assertEqual(check([KITTEN, mended], {2: level2}, known=[LADDER_CLASH]),
                         ([f"listed as a known clash but no longer found (remove it from the table): {LADDER_CLASH}"], []))
        # A level the clash does not name leaves the list alone.
        self.assertEqual(check([KITTEN, mended, (3, 1, "rain", "keep dry", "Umbrella", "")],
                               {3: level(3, {"Umbrella": True})}, known=[LADDER_CLASH]), ([], []))

    def test_a_cell_that_is_no_item_is_named_by_its_line(self):
        with self.assertRaisesRegex(ValueError, r"outcomes.md:3: 'Lad der' is not an item"):
            table([(1, 1, "a kitten up a tree", "reach someone up high", "Lad der", "Drum")])


if __name__ == "__main__":
    unittest.main()
