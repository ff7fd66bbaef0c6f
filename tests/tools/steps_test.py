"""Clips told as steps: when each action starts and when the clip ends."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "levels"))

import kit  # noqa: E402
from steps import Teller, wait  # noqa: E402


def told(how, steps):
    """The (action type, start) of each action of a clip told `how`, and the clip's length."""
    lv = kit.Level(1)
    box = lv.sprite("Box", "Sprites/Box")
    clip = lv.level_intro()
    getattr(Teller(lv), how)(clip, [[step(box) for step in s] for s in steps])
    starts = [(c.node["components"][0]["actionType"], c.node["components"][0].get("timeDelay", 0)) for c in clip.children
              if c.name != "End"]
    return starts, clip.length


class TellWholeTest(unittest.TestCase):
    def test_a_step_lasts_as_long_as_its_longest_track_wherever_that_track_is(self):
        hide_then_move = [[lambda b: kit.hide(b), lambda b: kit.move(b, (1, 0), 0.8)], [lambda b: kit.show(b)]]
        # Plain telling lets the first track set the length; told whole, the show waits for the move.
        cases = [("tell", 0.0), ("tell_whole", 0.8)]
        for how, shown_at in cases:
            with self.subTest(how=how):
                starts, length = told(how, hide_then_move)
                self.assertEqual(sorted(starts), sorted([("Active", 0), ("Move", 0), ("Active", shown_at)]))
                self.assertEqual(length, shown_at)

    def test_a_wait_behind_a_quick_action_holds_the_clip_open(self):
        starts, length = told("tell_whole", [[lambda b: kit.move(b, (1, 0), 0.5)], [lambda b: kit.hide(b), lambda b: wait(1.4)]])
        self.assertEqual(length, 1.9)
        self.assertEqual(sorted(starts), [("Active", 0.5), ("Move", 0)])


if __name__ == "__main__":
    unittest.main()
