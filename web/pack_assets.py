#!/usr/bin/env python3
"""Splits the game's assets for the web page: what the first frame needs, and one pack per level.

The core is what the first frame can ask for: the menu's scene, the prefabs, the configuration and
catalogues, level 1, whatever the sources name, and everything they name in turn. Assets that
nothing names go in the last level's pack. Each later level's pack holds its template and the files it names (following named
templates and skeletons) that neither the core nor an earlier level holds. A level is any
LevelNormal/Level<N>.json, so a new level gets its pack without a change here.

Writes, under --out: core/ (the core's files, as the page preloads them), levels/Level<N>.<hash>.pack
and levels.json, the packs in level order, each with the earlier levels whose packs hold files it
names too (`needs`): a level is here only when they are. A pack is a 4-byte little-endian length, a JSON list of
[path, size] in that many bytes, then the files one after another.
"""
import argparse
import hashlib
import json
import pathlib
import re
import shutil
import struct
import sys

LEVEL_FILE = re.compile(r"^Level(\d+)$")
CORE_FOLDERS = ("0GameConfig", "Languages", "Prefabs", "Scenes")
CODE_SUFFIXES = {".cpp", ".h"}
STRING_LITERAL = re.compile(r'"([A-Za-z0-9_]+(?:/[A-Za-z0-9_]+)+)"')


class Assets:
    """The asset tree, with each resource path ("Sprites/UI/Logo") mapped to its file."""

    def __init__(self, root):
        self.root = root
        self.files = sorted(p.relative_to(root).as_posix() for p in root.rglob("*") if p.is_file())
        self.by_resource = {}
        for name in self.files:
            self.by_resource.setdefault(name.rsplit(".", 1)[0], name)

    def named_in(self, file):
        """The asset files that a JSON asset names in its string values."""
        if not file.endswith(".json"):
            return set()
        try:
            document = json.loads((self.root / file).read_text(encoding="utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError) as error:
            sys.exit(f"pack_assets: {self.root / file} is not JSON: {error}")
        found = set()
        stack = [document]
        while stack:
            value = stack.pop()
            if isinstance(value, dict):
                stack.extend(value.values())
            elif isinstance(value, list):
                stack.extend(value)
            elif isinstance(value, str) and value in self.by_resource:
                found.add(self.by_resource[value])
        return found

    def closure(self, roots):
        """`roots` and every file they name, directly or through named JSON assets."""
        seen = set()
        todo = list(roots)
        while todo:
            file = todo.pop()
            if file in seen:
                continue
            seen.add(file)
            todo.extend(self.named_in(file) - seen)
        return seen


def levels(assets):
    """The level templates by number, in level order."""
    found = []
    for name in assets.files:
        folder, _, file = name.rpartition("/")
        match = LEVEL_FILE.match(file.rsplit(".", 1)[0]) if folder == "LevelNormal" and file.endswith(".json") else None
        if match:
            found.append((int(match.group(1)), name))
    return sorted(found)


def named_in_code(assets, folders):
    """The asset files that the sources name in string literals."""
    found = set()
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix in CODE_SUFFIXES and path.is_file():
                for literal in STRING_LITERAL.findall(path.read_text(encoding="utf-8", errors="replace")):
                    if literal in assets.by_resource:
                        found.add(assets.by_resource[literal])
    return found


def numbered_index(numbered, template):
    """A level template's place in level order."""
    return next(i for i, (_, t) in enumerate(numbered) if t == template)


def resource(file):
    """The resource path the game asks for: the file's path without its extension."""
    return file.rsplit(".", 1)[0]


def write_if_changed(path, data):
    """Leaves an unchanged file alone, so that what depends on it is not rebuilt."""
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def pack(assets, files):
    """One pack's bytes: its index, then its files in path order."""
    names = sorted(files)
    contents = [(assets.root / name).read_bytes() for name in names]
    index = json.dumps([[f"assets/{name}", len(data)] for name, data in zip(names, contents)], separators=(",", ":")).encode()
    return struct.pack("<I", len(index)) + index + b"".join(contents)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--assets", required=True, type=pathlib.Path, help="the asset folder")
    parser.add_argument("--code", action="append", default=[], help="a source folder whose string literals name assets")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()

    assets = Assets(args.assets.resolve())
    numbered = levels(assets)
    if not numbered or numbered[0][0] != 1:
        sys.exit(f"pack_assets: no LevelNormal/Level1.json in {assets.root}")
    core_roots = {f for f in assets.files if f.split("/", 1)[0] in CORE_FOLDERS and not LEVEL_FILE.match(f)}
    core_roots |= named_in_code(assets, args.code) | {numbered[0][1]}
    held = assets.closure(core_roots)
    owned = []
    owner = {}  # file -> the template of the earlier level whose pack holds it
    for number, template in numbered[1:]:
        named = assets.closure({template})
        files = named - held
        needs = sorted({owner[f] for f in named & held if f in owner}, key=lambda t: numbered_index(numbered, t))
        held |= files
        owner.update((f, template) for f in files)
        owned.append((number, template, files, needs))
    # What nothing names yet (a character or a theme waiting for its level) is never asked for before
    # the first frame: it rides in the last pack, so the page still has it offline.
    spare = set(assets.files) - held
    if owned:
        owned[-1][2].update(spare)
    core = set(assets.files) - set().union(*(files for _, _, files, _ in owned))

    core_dir = args.out / "core"
    for name in core:
        write_if_changed(core_dir / name, (assets.root / name).read_bytes())
    for stale in [p for p in core_dir.rglob("*") if p.is_file() and p.relative_to(core_dir).as_posix() not in core]:
        stale.unlink()

    packs_dir = args.out / "levels"
    shutil.rmtree(packs_dir, ignore_errors=True)
    packs_dir.mkdir(parents=True)
    listing = []
    for number, template, files, needs in owned:
        data = pack(assets, files)
        name = f"Level{number}.{hashlib.sha256(data).hexdigest()[:12]}.pack"
        (packs_dir / name).write_bytes(data)
        listing.append({"template": resource(template), "url": f"levels/{name}", "bytes": len(data),
                        "needs": [resource(t) for t in needs]})
    write_if_changed(args.out / "levels.json", (json.dumps(listing, indent=1) + "\n").encode())


if __name__ == "__main__":
    main()
