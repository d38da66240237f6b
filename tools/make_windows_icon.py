#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
"""Writes packaging/windows/boltdesign.ico from the icon's PNG sizes (packaging/icons): an ICO
file whose images are the PNG files themselves, as Windows Vista and later read them."""
import struct
from pathlib import Path

root = Path(__file__).resolve().parent.parent
sizes = [16, 32, 48, 64, 128, 256]
images = [(root / f"packaging/icons/{s}x{s}/boltdesign.png").read_bytes() for s in sizes]
header = struct.pack("<HHH", 0, 1, len(images))
offset = len(header) + 16 * len(images)
directory = b""
for size, png in zip(sizes, images):
    side = size % 256  # 0 stands for 256
    directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(png), offset)
    offset += len(png)
(root / "packaging/windows/boltdesign.ico").write_bytes(header + directory + b"".join(images))
