"""Minimal PNG encoder (8-bit RGB or RGBA, non-interlaced) using only zlib and struct."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _filter_sub(raw, stride, bpp):
    """Applies the PNG 'Sub' filter to every row; it compresses smooth pictures much better."""
    out = bytearray()
    for row_start in range(0, len(raw), stride):
        row = raw[row_start:row_start + stride]
        out.append(1)
        shifted = bytes(bpp) + row[:-bpp]
        out += bytes((a - b) & 0xFF for a, b in zip(row, shifted))
    return bytes(out)


def encode(width, height, pixels, channels):
    """Returns PNG bytes for `pixels`, a bytes-like of width*height*channels values."""
    if channels not in (3, 4):
        raise ValueError("channels must be 3 or 4")
    stride = width * channels
    if len(pixels) != stride * height:
        raise ValueError("pixel buffer has the wrong size")
    color_type = 6 if channels == 4 else 2
    header = struct.pack(">IIBBBBB", width, height, 8, color_type, 0, 0, 0)
    data = zlib.compress(_filter_sub(bytes(pixels), stride, channels), 9)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", data) +
            _chunk(b"IEND", b""))


def decode_size(data):
    """Width and height from the IHDR chunk of PNG bytes."""
    return struct.unpack(">II", data[16:24])
