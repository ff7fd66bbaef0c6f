#!/usr/bin/env python3
"""Cuts a font down to the characters the game can show, for the web page's download.

The characters are every one found in the text files under the --texts folders (the assets with
their catalogues, and the sources for the few texts written there), plus printable ASCII for numbers
and names formatted at run time. pyftsubset (python3-fonttools) does the cutting.
"""
import argparse
import pathlib
import subprocess
import sys
import tempfile

TEXT_SUFFIXES = {".json", ".txt", ".po", ".csv", ".tsv", ".cpp", ".h"}


def characters(folders):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix.lower() not in TEXT_SUFFIXES or not path.is_file():
                continue
            try:
                found.update(path.read_text(encoding="utf-8"))
            except UnicodeDecodeError as error:
                sys.exit(f"subset_font: {path} is not UTF-8 text: {error}")
    return "".join(sorted(c for c in found if c.isprintable()))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--texts", action="append", required=True, help="folder of text files to take characters from")
    parser.add_argument("--font", required=True, help="the font to cut (a .ttc: its first face)")
    parser.add_argument("--output", required=True, help="the TrueType file to write")
    parser.add_argument("--pyftsubset", default="pyftsubset")
    args = parser.parse_args()

    text = characters(args.texts)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as chars:
        chars.write(text)
    try:
        subprocess.run([args.pyftsubset, args.font, "--font-number=0", f"--text-file={chars.name}",
                        "--layout-features=*", "--no-hinting", f"--output-file={args.output}"], check=True)
    finally:
        pathlib.Path(chars.name).unlink()
    print(f"subset_font: {len(text)} characters, {pathlib.Path(args.output).stat().st_size} bytes in {args.output}")


if __name__ == "__main__":
    main()
