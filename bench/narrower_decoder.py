"""The narrower decoder Debian offers, libsndfile, on the same recordings as
the voices' bench: which formats it opens at all, and how long it takes to
decode each whole file, in this process, to compare with our decoder's figures.

Usage: narrower_decoder.py FOLDER (one recording a file, named by its format)
"""
import ctypes
import os
import sys
import time


class Info(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int), ("channels", ctypes.c_int),
                ("format", ctypes.c_int), ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


def library():
    sndfile = ctypes.CDLL("libsndfile.so.1")  # brought by espeak-ng on every machine the game plays voices on
    sndfile.sf_open.restype = ctypes.c_void_p
    sndfile.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(Info)]
    sndfile.sf_readf_float.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int64]
    sndfile.sf_readf_float.restype = ctypes.c_int64
    sndfile.sf_close.argtypes = [ctypes.c_void_p]
    return sndfile


def decode(sndfile, path):
    """Seconds of sound decoded and milliseconds taken; None when it cannot open the file."""
    info = Info()
    start = time.perf_counter()
    handle = sndfile.sf_open(path.encode(), 0x10, ctypes.byref(info))  # SFM_READ
    if not handle:
        return None
    frames = (ctypes.c_float * (4096 * info.channels))()
    total = 0
    while (read := sndfile.sf_readf_float(handle, frames, 4096)) > 0:
        total += read
    sndfile.sf_close(handle)
    return total / info.samplerate, (time.perf_counter() - start) * 1000


def main(folder):
    sndfile = library()
    opened = 0
    names = sorted(os.listdir(folder))
    for name in names:
        decoded = decode(sndfile, os.path.join(folder, name))
        opened += decoded is not None
        print(f"{name}: " + (f"{decoded[0]:.1f} s decoded in {decoded[1]:.1f} ms" if decoded else "cannot open it"))
    print(f"libsndfile opens {opened} of the {len(names)} formats")


if __name__ == "__main__":
    main(sys.argv[1])
