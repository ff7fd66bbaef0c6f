#!/usr/bin/env python3
"""Writes the level templates that tools/levels/ builds into assets/LevelNormal/.

Run from anywhere: tools/make_levels.py [--assets DIR] [LEVEL...]. A level is a module of
tools/levels/ with a `build()` function (level8, level9, ...); with none named, all of them.
Deterministic: the same script writes the same files.
"""

import argparse
import importlib
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
sys.path[:0] = [str(TOOLS / "levels"), str(TOOLS / "art")]

import common  # noqa: E402


def levels():
    found = []
    for file in sorted((TOOLS / "levels").glob("level*.py")):
        module = importlib.import_module(file.stem)
        if callable(getattr(module, "build", None)):
            found.append(module)
    return found


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description="Writes the built level templates.")
    parser.add_argument("--assets", type=Path, default=common.assets, help="the asset folder to write into")
    parser.add_argument("level", nargs="*", help="level8, level9, ...; all when none is named")
    args = parser.parse_args()
    common.assets = args.assets.resolve()
    everything = levels()
    unknown = set(args.level) - {m.__name__ for m in everything}
    if unknown:
        sys.exit(f"make_levels: no level named {', '.join(sorted(unknown))} in {TOOLS / 'levels'}")
    for module in everything:
        if not args.level or module.__name__ in args.level:
            module.build().write()
    print(f"{len(common.written)} files written under {common.assets}")
