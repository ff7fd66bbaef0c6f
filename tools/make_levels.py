#!/usr/bin/env python3
"""Writes the level templates that are described in Python (tools/levels/level<N>.py) into
assets/LevelNormal/. Levels 1 and 2 are authored as JSON directly.

Run from anywhere: tools/make_levels.py [--assets DIR] [LEVEL...] (level3, level4, ...; all when
none is named). Deterministic: the same script writes the same files. Each level is first held to
the outcome table (tools/levels/outcomes.md); on any error nothing is written. With no level named,
the levels authored as JSON are held to it too.
"""

import argparse
import importlib
import json
import re
import sys
from pathlib import Path

LEVELS = Path(__file__).resolve().parent / "levels"
sys.path.insert(0, str(LEVELS))

import kit  # noqa: E402
import outcomes  # noqa: E402

# The shipped levels, where those authored as JSON are read from.
SHIPPED = Path(__file__).resolve().parent.parent / "assets" / "LevelNormal"

if __name__ == "__main__":
    parser = argparse.ArgumentParser(description="Writes the described levels.")
    parser.add_argument("--assets", type=Path, default=kit.assets, help="the asset folder to write into")
    parser.add_argument("level", nargs="*", help="level3, level4, ...; all when none is named")
    args = parser.parse_args()
    kit.assets = args.assets.resolve()
    modules = sorted(f.stem for f in LEVELS.glob("level*.py"))
    unknown = set(args.level) - set(modules)
    if unknown:
        sys.exit(f"make_levels: no level named {', '.join(sorted(unknown))} in {LEVELS}")
    built = [importlib.import_module(name).build() for name in modules if not args.level or name in args.level]
    trees = {level.number: level.tree() for level in built}
    if not args.level:
        for file in SHIPPED.glob("Level*.json"):
            number = int(re.fullmatch(r"Level(\d+)", file.stem)[1])
            if number not in trees:
                trees[number] = json.loads(file.read_text())
    errors, warnings = outcomes.check(*outcomes.read(), trees)
    for message in warnings:
        print(f"warning: {outcomes.TABLE.name}: known clash: {message}", file=sys.stderr)
    if errors:
        for message in errors:
            print(f"error: {outcomes.TABLE.name}: {message}", file=sys.stderr)
        sys.exit(f"make_levels: {len(errors)} error(s) against the outcome table; nothing written")
    for level in built:
        level.save()
    print(f"{len(kit.written)} levels written under {kit.assets}")
