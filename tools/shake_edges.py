#!/usr/bin/env python3
"""Plays every camera shake of the levels headless and measures how much of the clear colour shows.

tools/shake_edges.py [--game build/ci/src/dralen] [--screens 540x1140,720x1680,960x1280] [--all] [LEVEL...]

Each level's camera clears to magenta in a scratch copy of the assets, so that any pixel the art
leaves bare is unmistakable. For every clip with a shake of the camera (with --all: of anything), the
tool starts the level from saved data, takes the right items up to the clip's stage, picks the clip's
item and photographs every frame of the next 5.5 s. It prints, per clip and screen, the widest bare
strip at each edge in pixels and how many frames show any bare pixel, and exits 1 if any does.
"""

import argparse
import json
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BARE = "#FF00FF"
FRAMES = 330  # five and a half seconds after the pick: every camera shake has ended by then


def walk(node, path=""):
    """Every object of a template with its path from the root ("" for the root)."""
    yield path, node
    for child in node.get("children", []):
        yield from walk(child, f"{path}/{child['name']}" if path else child["name"])


def components(node, kind):
    return [c for c in node.get("components", []) if c.get("type") == kind]


def shaking_clips(level_file, every_shake):
    """(stage index, item index, stages, clip path, shaken path) of each item clip holding a shake."""
    root = json.loads(level_file.read_text())
    camera = components(root, "LevelController")[0]["cameraLevel"].lstrip("@")
    stages = sorted((components(node, "StageController")[0].get("id", 0), path, node)
                    for path, node in walk(root) if components(node, "StageController"))
    found = []
    for s, (_, _, stage) in enumerate(stages):
        items = components(stage, "StageController")[0].get("lstChooseItem", [])
        for i, item in enumerate(items):
            clip = (item.get("clipControl") or "").lstrip("@")
            clip_node = next((n for p, n in walk(root) if p == clip), None)
            for _, node in walk(clip_node or {}):
                for action in components(node, "ActionController"):
                    shaken = (action.get("goCamera") or "").lstrip("@")
                    if action.get("actionType") == "Shake" and (every_shake or camera.startswith(shaken)):
                        found.append((s, i, len(stages), clip, shaken))
    return found


def scratch_assets(work):
    """A copy of the assets whose level cameras clear to magenta."""
    assets = work / "assets"
    shutil.copytree(ROOT / "assets", assets)
    for file in (assets / "LevelNormal").glob("Level*.json"):
        level = json.loads(file.read_text())
        for _, node in walk(level):
            for camera in components(node, "Camera"):
                camera["backgroundColor"] = BARE
        file.write_text(json.dumps(level))
    return assets


def seed(data, level, level_count):
    """Saved data of a player who has reached `level` (1-based), rated the game and seen its story."""
    data.mkdir(parents=True)
    with sqlite3.connect(data / "prefs.sqlite") as db:
        db.execute("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value)")
        record = {"LastProcessing": level - 1, "Current": level - 1, "LastWin": level - 2, "Count": level_count}
        db.executemany("INSERT INTO prefs VALUES (?, ?)",
                       [("DataLevelNormal", json.dumps(record)), ("RateKey", 1), (f"StoryIntro_{level - 1}", 1)])


def profile(frames, geometry):
    """Per frame, the share of magenta in each column (geometry "Wx1") or row ("1xH")."""
    # Magenta to white and the rest black, then averaged to one row or column (16 bits keep a
    # single white pixel of a column above zero).
    out = "".join(subprocess.run(["convert", *map(str, frames[at:at + 25]), "-alpha", "off", "-fill", "black", "+opaque", BARE, "-fill", "white",
                          "-opaque", BARE, "-scale", geometry + "!", "-depth", "16", "txt:-"],
                                 capture_output=True, text=True).stdout for at in range(0, len(frames), 25))
    result = []
    for line in out.splitlines():
        if line.startswith("#"):
            result.append([])
        else:
            result[-1].append(int(line.split()[1].strip("(").split(",")[0]) / 65535)
    return result


def run_length(shares):
    """How many lines from the start are mostly bare: a strip along that edge."""
    n = 0
    while n < len(shares) and shares[n] > 0.5:
        n += 1
    return n


def bare_strips(frames, width, height):
    """The widest bare strip at the left, right, top and bottom edges over all frames, and how many
    frames show any bare pixel."""
    widest = [0, 0, 0, 0, 0]
    for columns in profile(frames, f"{width}x1"):
        widest[4] += any(columns)
        widest[0] = max(widest[0], run_length(columns))
        widest[1] = max(widest[1], run_length(columns[::-1]))
    for rows in profile(frames, f"1x{height}"):
        widest[2] = max(widest[2], run_length(rows))
        widest[3] = max(widest[3], run_length(rows[::-1]))
    return widest


def measure(game, assets, work, level, level_count, clip, screen):
    s, i, _, clip_path, shaken = clip
    run = work / f"L{level}_{clip_path.replace('/', '_')}_{screen}"
    seed(run / "data", level, level_count)
    shots = [run / f"f{n:03}.png" for n in range(FRAMES)]
    lines = ["wait_active Main/UI/UIMenu/TapToStart 20", "wait 1.5", "key space"]
    lines += ["choose right 30"] * s + [f"choose {i + 1} 30"]
    for shot in shots:
        lines += [f"screenshot {shot}", "wait 0.0166"]
    (run / "script.txt").write_text("\n".join(lines) + "\n")
    result = subprocess.run([str(game), "--headless", "--assets", str(assets), "--data-dir", str(run / "data"),
                             "--services", str(work / "services.json"), "--screen", screen, "--seconds", "300",
                             "--script", str(run / "script.txt")], capture_output=True, text=True)
    if result.returncode != 0:
        return f"run failed ({result.returncode}): {result.stdout[-400:]}{result.stderr[-400:]}", None
    width, height = map(int, screen.split("x"))
    widths = bare_strips([f for f in shots if f.exists()], width, height)
    shutil.rmtree(run)
    return None, widths


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", type=Path, default=ROOT / "build/ci/src/dralen")
    parser.add_argument("--screens", default="540x1140,720x1680,960x1280")
    parser.add_argument("--all", action="store_true", help="every shake, not only the camera's")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("levels", nargs="*", type=int)
    args = parser.parse_args()
    level_count = json.loads((ROOT / "assets/0GameConfig/GameConfig.json").read_text())["levelCount"]
    levels = args.levels or range(1, level_count + 1)
    with tempfile.TemporaryDirectory(prefix="shake_edges") as tmp:
        work = Path(tmp)
        assets = scratch_assets(work)
        (work / "services.json").write_text('{ "ads": { "initialises": false } }')
        jobs = [(n, clip, screen) for n in levels
                for clip in shaking_clips(ROOT / f"assets/LevelNormal/Level{n}.json", args.all)
                for screen in args.screens.split(",")]
        with ThreadPoolExecutor(args.jobs) as pool:
            results = list(pool.map(lambda j: measure(args.game, assets, work, j[0], level_count, j[1], j[2]), jobs))
    bad = 0
    print(f"{'level':6} {'clip':28} {'shaken':14} {'screen':10} bare strip px: left right top bottom, frames with bare pixels")
    for (n, clip, screen), (error, widths) in zip(jobs, results):
        head = f"{n:<6} {clip[3]:28} {clip[4]:14} {screen:10}"
        if error:
            print(head, error)
            bad += 1
            continue
        print(head, " ".join(f"{w:5}" for w in widths))
        bad += widths[4] > 0
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
