#!/usr/bin/env python3
"""Makes the folder a static host serves: the linked page with its files named by their content,
the level packs, the app manifest with its icons, and the service worker.

A file named by its content is never stale in a cache, so a new build is fetched whole and never
mixed with an old one. The page and the service worker carry the build's description
(`dralenBuild`): its id, the files the page starts from, and the level packs in level order.
"""
import argparse
import hashlib
import json
import pathlib
import re
import subprocess
import sys

THEME = "#3EB5B0"       # the logo's plate
BACKGROUND = "#10161A"  # the page behind the game
ICON_SIZES = (192, 512)
APPLE_ICON = 180
BUILD_MARK = "<!-- dralen-build -->"


def content_name(name, data):
    stem, _, suffix = name.partition(".")
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:12]}.{suffix}"


def write_if_changed(path, data):
    """Keeps the date of an unchanged file, which a host's revalidation goes by."""
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def inner_svg(path, x, y, width, height):
    """An SVG file placed as a nested <svg> at a box of the icon."""
    text = path.read_text(encoding="utf-8")
    text = re.sub(r"<\?xml[^>]*\?>", "", text).strip()
    opening = re.match(r"<svg\b[^>]*>", text)
    if not opening:
        sys.exit(f"publish_page: {path} has no <svg> element")
    tag = re.sub(r'\s(width|height|x|y)="[^"]*"', "", opening.group(0))
    tag = tag.replace("<svg", f'<svg x="{x:.1f}" y="{y:.1f}" width="{width:.1f}" height="{height:.1f}"', 1)
    return tag + text[opening.end():]


def icon_svg(sprites, maskable):
    """Kelo's happy face on the theme colour; a maskable icon keeps it inside the middle 80%."""
    size = 512
    unit = (150 if maskable else 190) / 1.0  # pixels per skeleton unit: the head is 1.72 x 1.56
    head_w, head_h, face_w, face_h = 1.72 * unit, 1.56 * unit, 1.1 * unit, 0.7 * unit
    cx, cy = size / 2, size / 2 + 0.05 * unit
    # In the rig the face sits 0.16 units below the head's centre.
    plate = (f'<rect width="{size}" height="{size}" fill="{THEME}"/>' if maskable else
             f'<rect x="16" y="16" width="{size - 32}" height="{size - 32}" rx="112" fill="{THEME}" stroke="#3B2A3F" stroke-width="12"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">' + plate +
            inner_svg(sprites / "Kelo/head.svg", cx - head_w / 2, cy - head_h / 2, head_w, head_h) +
            inner_svg(sprites / "Kelo/face_happy.svg", cx - face_w / 2, cy + 0.16 * unit - face_h / 2, face_w, face_h) + "</svg>")


def rasterise(svg, size, rsvg):
    result = subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-f", "png"], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        sys.exit(f"publish_page: {rsvg} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--linked", required=True, type=pathlib.Path, help="the folder of dralen.html, .js, .wasm and .data")
    parser.add_argument("--packs", required=True, type=pathlib.Path, help="the folder of levels.json and levels/")
    parser.add_argument("--sprites", required=True, type=pathlib.Path, help="the game's sprite folder, for the icons")
    parser.add_argument("--service-worker", required=True, type=pathlib.Path)
    parser.add_argument("--rsvg", default="rsvg-convert")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()

    published = {}  # name in the folder -> bytes
    files = {}      # name the game asks for -> name in the folder
    for name in ("dralen.js", "dralen.wasm", "dralen.data"):
        data = (args.linked / name).read_bytes()
        files[name] = content_name(name, data)
        published[files[name]] = data
    levels = json.loads((args.packs / "levels.json").read_text(encoding="utf-8"))
    for level in levels:
        published[level["url"]] = (args.packs / level["url"]).read_bytes()

    icons = []
    for maskable in (False, True):
        svg = icon_svg(args.sprites, maskable)
        for size in ICON_SIZES:
            name = f"icons/{'maskable' if maskable else 'icon'}-{size}.png"
            published[name] = rasterise(svg, size, args.rsvg)
            icons.append({"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": "maskable" if maskable else "any"})
    published["icons/apple-touch-icon.png"] = rasterise(icon_svg(args.sprites, True), APPLE_ICON, args.rsvg)
    manifest = {
        "name": "Dralen", "short_name": "Dralen", "start_url": "./dralen.html", "scope": "./", "display": "fullscreen",
        "orientation": "portrait", "theme_color": THEME, "background_color": BACKGROUND, "icons": icons,
    }
    published["dralen.webmanifest"] = (json.dumps(manifest, indent=1) + "\n").encode()

    html = (args.linked / "dralen.html").read_text(encoding="utf-8")
    if BUILD_MARK not in html or '"dralen.js"' not in html:
        sys.exit(f"publish_page: {args.linked / 'dralen.html'} lacks {BUILD_MARK} or its dralen.js script")
    html = html.replace('"dralen.js"', f'"{files["dralen.js"]}"')
    build_id = hashlib.sha256(html.encode() + b"".join(n.encode() + hashlib.sha256(d).digest() for n, d in sorted(published.items()))).hexdigest()[:12]
    start = ["dralen.html", "dralen.webmanifest", *files.values(), *(i["src"] for i in icons), "icons/apple-touch-icon.png"]
    build = {"id": build_id, "files": files, "start": start, "levels": levels}
    described = json.dumps(build, separators=(",", ":"))
    published["dralen.html"] = html.replace(BUILD_MARK, f"<script>var dralenBuild = {described};</script>").encode()
    published["sw.js"] = (f"self.dralenBuild = {described};\n" + args.service_worker.read_text(encoding="utf-8")).encode()

    for name, data in published.items():
        write_if_changed(args.out / name, data)
    for stale in [p for p in args.out.rglob("*") if p.is_file() and p.relative_to(args.out).as_posix() not in published]:
        stale.unlink()
    print(f"publish_page: build {build_id}, {len(published)} files in {args.out}")


if __name__ == "__main__":
    main()
