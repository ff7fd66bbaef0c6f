#!/usr/bin/env python3
"""Draws the characters' parts and skeletons and every level's art into assets/.

Run from anywhere: tools/make_art.py [--assets DIR] [--png DIR] [PART...]. A part is a module of
tools/art/ with a `draw()` function: a character (kelo) or a level (level1, level2, ...); with none
named, all of them, in name order. `--png DIR` also writes every picture drawn as a PNG under DIR, at
the path it has under the assets, for a quick look. Deterministic: the same script writes the same
files.
"""

import argparse
import importlib
import sys
from pathlib import Path

ART = Path(__file__).resolve().parent / "art"
sys.path.insert(0, str(ART))

import common  # noqa: E402


def parts():
    """Every module of tools/art/ that draws something."""
    found = []
    for file in sorted(ART.glob("*.py")):
        module = importlib.import_module(file.stem)
        if callable(getattr(module, "draw", None)):
            found.append(module)
    return found


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description="Redraws the game's art.")
    parser.add_argument("--assets", type=Path, default=common.assets, help="the asset folder to write into")
    parser.add_argument("--png", type=Path, help="also write each picture drawn as a PNG under this folder")
    parser.add_argument("part", nargs="*", help="kelo, level1, ...; all when none is named")
    args = parser.parse_args()
    common.assets = args.assets.resolve()
    everything = parts()
    unknown = set(args.part) - {p.__name__ for p in everything}
    if unknown:
        sys.exit(f"make_art: no part named {', '.join(sorted(unknown))} in {ART}")
    for part in everything:
        if not args.part or part.__name__ in args.part:
            part.draw()
    print(f"{len(common.written)} files written under {common.assets}")
    if args.png:
        pictures = [rel for rel in common.written if rel.endswith(".svg")]
        for rel in pictures:
            common.save_png((common.assets / rel).read_text(), args.png / Path(rel).with_suffix(".png"))
        print(f"{len(pictures)} pictures also written as PNG under {args.png.resolve()}")
