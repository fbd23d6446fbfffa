"""Word libraries made at run time for the tests that drive the real program."""
import os
import struct
import zlib


def _png(width, height, row):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress((b"\x00" + row) * height)) + chunk(b"IEND", b""))


def png(width, height, rgb):
    """A PNG file of one colour."""
    return _png(width, height, bytes(rgb) * width)


def striped_png(width, height):
    """A PNG file of one-pixel upright stripes, black and white in turn."""
    return _png(width, height, (b"\x00" * 3 + b"\xff" * 3) * (width // 2) + b"\x00" * 3 * (width % 2))


def contents(folder):
    """Every file under folder with its bytes, to see later that none changed."""
    found = {}
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            with open(path, "rb") as content:
                found[path] = content.read()
    return found


def changed_since(before):
    """The files of `before` whose bytes are not the same any more."""
    changed = []
    for path, content in before.items():
        try:
            with open(path, "rb") as now:
                same = now.read() == content
        except OSError:
            same = False
        if not same:
            changed.append(path)
    return changed
