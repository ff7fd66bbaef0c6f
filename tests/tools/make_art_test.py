"""make_art's PNG copies: the picture as the game rasterises it, at its own size."""

import struct
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "art"))

import common  # noqa: E402


def decode(data):
    """Width, height and RGBA rows of an 8-bit RGBA PNG without filters, as save_png writes it."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, chunks = 8, {}
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body, crc = data[at + 4:at + 8], data[at + 8:at + 8 + length], data[at + 8 + length:at + 12 + length]
        assert struct.unpack(">I", crc)[0] == zlib.crc32(kind + body), kind
        chunks[kind] = chunks.get(kind, b"") + body
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert (depth, colour) == (8, 6)
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * 4 + 1
    assert all(raw[y * stride] == 0 for y in range(height))
    return width, height, [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]


class PngCopyTest(unittest.TestCase):
    def test_a_picture_keeps_its_size_and_colours(self):
        picture = common.svg(6, 4, common.rect(0, 0, 3, 4, "#FF0000", stroke=None),
                             common.rect(3, 0, 3, 4, "#0000FF", stroke=None, extra='fill-opacity="0.5"'))
        with tempfile.TemporaryDirectory() as out:
            file = Path(out) / "Sprites/Level1/Flag.png"
            common.save_png(picture, file)
            width, height, rows = decode(file.read_bytes())
        self.assertEqual((width, height), (6, 4))
        for row in rows:
            self.assertEqual(tuple(row[0:4]), (255, 0, 0, 255))
            self.assertEqual(tuple(row[20:24])[2], 255)
            self.assertAlmostEqual(row[23], 128, delta=2)


if __name__ == "__main__":
    unittest.main()
