#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
"""Makes the program's two faces.

The Song face: a subset of AR PL UMing CN holding every character the program's sources use
(screens, messages, reports, the sheet) and all printable ASCII, for what the user types. The
bitmap strikes (EBDT/EBLC), which set the face's ascent, descent and its look at screen sizes,
and the original glyph boxes are kept, so the screens draw exactly as with the installed font.

The serif face of the calculation sheet's Latin and Greek letters, digits and signs: a subset
of DejaVu Serif holding printable ASCII, Latin-1, the Greek alphabet and every other character
of the sources it has (the real minus, primes, ≤, √ …).

Both faces are renamed, so they never collide with the installed ones.

Usage: tools/make_font_subset.py [UMING_TTC] [DEJAVU_SERIF_TTF]
Needs python3-fonttools; reads the files of fonts-arphic-uming and fonts-dejavu-core by default.
"""

import datetime
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
FAMILY = "AR PL UMing Boltdesign"
NOTICE = ("Modified by the boltdesign project on {date}: a subset of AR PL UMing CN holding "
          "only the characters the program uses, renamed to \"{family}\". The bitmap strikes and "
          "glyph outlines are unchanged. Distributed under the Arphic Public License, whose "
          "text is in ARPHICPL.TXT beside this file.")
SERIF_FAMILY = "DejaVu Serif Boltdesign"
SERIF_NOTICE = ("Modified by the boltdesign project on {date}: a subset of DejaVu Serif holding "
                "only the characters the program uses, renamed to \"{family}\". The glyph "
                "outlines are unchanged. Distributed under the Bitstream Vera Fonts licence, "
                "whose text is in DEJAVU-LICENSE.TXT beside this file.")


# The font has no hinting instructions of its own: FreeType's auto-hinter hints it, and takes
# the font's blue zones and stem widths, script by script, from reference characters (its
# afblue.dat): the CJK ones below, the whole basic Greek alphabet for σ, τ and μ, and for Latin
# all ASCII. Without them the subset would be hinted differently from the installed font.
AUTOHINTER_REFERENCE = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "些们你來們到和地她将將就年得情最样樣理能說说这這通即吗吧听呢品响嗎师師收断斷明眼間间际陈限除陳随際隨"
    "事前學将將情想或政斯新样樣民沒没然特现現球第經谁起例別别制动動吗嗎增指明朝期构物确种調调費费那都間间"
    "田囗"
    + "".join(chr(c) for c in range(0x391, 0x3CA) if c != 0x3A2))


def characters():
    """Every character of the program's sources, all printable ASCII, and what the hinter reads."""
    chars = {chr(c) for c in range(0x20, 0x7F)} | set(AUTOHINTER_REFERENCE)
    for pattern in ("*.cpp", "*.h"):
        for path in sorted((ROOT / "src").rglob(pattern)):
            chars.update(path.read_text(encoding="utf-8"))
    return sorted(c for c in chars if c.isprintable() or c in " \u3000")


def subset_options():
    """Every layout feature and name kept, the timestamp left as it is."""
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.recalc_timestamp = False
    options.glyph_names = True
    return options


def renamed(font, family, notice):
    """The face under the program's own name, with the notice of what was done to it."""
    names = font["name"]
    old = names.getDebugName(1)
    for record in names.names:
        if record.nameID in (1, 3, 4, 16, 18):
            record.string = str(record.toUnicode()).replace(old, family)
        elif record.nameID == 6:
            record.string = family.replace(" ", "") + "-Regular"
    notice = notice.format(date=datetime.date.today().isoformat(), family=family)
    for platform, encoding, language in ((3, 1, 0x409), (1, 0, 0)):
        names.setName(notice, 10, platform, encoding, language)


def song(source, output):
    # The stored glyph boxes stay as they are: FreeType places each outline by its box and
    # left side bearing, so a recomputed box would shift the glyph.
    font = TTCollection(source, recalcBBoxes=False).fonts[0]  # AR PL UMing CN
    flags = font["head"].flags

    options = subset_options()
    options.drop_tables = [t for t in options.drop_tables if t not in ("EBDT", "EBLC")]
    options.drop_tables += ["BDF ", "FFTM"]
    options.recalc_bounds = False
    options.prune_unicode_ranges = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters()])
    subsetter.subset(font)
    font["head"].flags = flags  # the subsetter clears "left side bearing at x = 0"

    renamed(font, FAMILY, NOTICE)
    font.recalcTimestamp = False  # the same sources give the same bytes
    font.save(output)
    print(f"{output}: {len(characters())} characters, {font['maxp'].numGlyphs} glyphs")


def serif(source, output):
    font = TTFont(source)
    wanted = set(characters()) | {chr(c) for c in range(0xA0, 0x100)}
    wanted = sorted(wanted | {chr(c) for c in range(0x391, 0x3CA) if c != 0x3A2})
    options = subset_options()
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in wanted])
    subsetter.subset(font)
    renamed(font, SERIF_FAMILY, SERIF_NOTICE)
    font.recalcTimestamp = False
    font.save(output)
    print(f"{output}: {font['maxp'].numGlyphs} glyphs")


def main():
    fonts = ROOT / "src/fonts"
    song(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/truetype/arphic/uming.ttc",
         str(fonts / "boltdesign-song.ttf"))
    serif(sys.argv[2] if len(sys.argv) > 2 else "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
          str(fonts / "boltdesign-serif.ttf"))


if __name__ == "__main__":
    main()
