#!/usr/bin/env python3
"""Writes the level templates that are described in Python (tools/levels/level<N>.py) into
assets/LevelNormal/. Levels 1 and 2 are authored as JSON directly.

Run from anywhere: tools/make_levels.py [--assets DIR] [LEVEL...] (level3, level4, ...; all when
none is named). Deterministic: the same script writes the same files.
"""

import argparse
import importlib
import sys
from pathlib import Path

LEVELS = Path(__file__).resolve().parent / "levels"
sys.path.insert(0, str(LEVELS))

import kit  # noqa: E402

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
    for name in modules:
        if not args.level or name in args.level:
            importlib.import_module(name).build().save()
    print(f"{len(kit.written)} levels written under {kit.assets}")
