#!/usr/bin/python3
"""Cut install/CNumFont.ttf, the numeral font of the test page and the exported sheets.

The font holds the digits 0-9 and ", . + - × ÷ =" and the space, nothing else, and its
family name is "CNumFont". The outlines come from DejaVu Sans (Debian package
fonts-dejavu-core); "-" takes the outline of DejaVu's minus sign so that it is as wide as
"+" and sits on the same axis, which keeps columns of signed numbers tidy.
The DejaVu licence is written beside the font as install/CNumFont-LICENSE.txt.

Needs python3-fonttools and fonts-dejavu-core. Run from anywhere:
    /usr/bin/python3 tools/make-numfont.py
The output is reproducible: the same source font gives the same bytes.
"""
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SOURCE_COPYRIGHT = "/usr/share/doc/fonts-dejavu-core/copyright"
FAMILY = "CNumFont"
VERSION = "1.000"
CHARACTERS = "0123456789,.+-\u00d7\u00f7= "

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_FONT = os.path.join(ROOT, "install", "CNumFont.ttf")
OUT_LICENSE = os.path.join(ROOT, "install", "CNumFont-LICENSE.txt")


def remap_hyphen_to_minus(font):
    """Make U+002D show the minus-sign glyph in every Unicode cmap subtable."""
    for table in font["cmap"].tables:
        if table.isUnicode() and 0x2212 in table.cmap and 0x2D in table.cmap:
            table.cmap[0x2D] = table.cmap[0x2212]


def cut(font):
    options = subset.Options()
    options.layout_features = []          # no ligatures or kerning needed for these glyphs
    options.name_IDs = ["*"]              # names are rewritten below
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False          # post format 3: "-" uses the minus outline
    options.hinting = True
    options.drop_tables += ["FFTM", "MATH", "GDEF", "GPOS", "GSUB"]
    options.prune_unicode_ranges = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in CHARACTERS])
    subsetter.subset(font)


def rename(font):
    name = font["name"]
    copyright_text = name.getDebugName(0)
    license_text = name.getDebugName(13)
    license_url = name.getDebugName(14)
    source_version = name.getDebugName(5)
    name.names = []
    full = {
        0: copyright_text,
        1: FAMILY,
        2: "Regular",
        3: f"{FAMILY} {VERSION}",
        4: FAMILY,
        5: f"Version {VERSION}; digits and operators cut from DejaVu Sans ({source_version})",
        6: FAMILY,
        13: license_text,
        14: license_url,
    }
    for name_id, text in full.items():
        if text:
            name.setName(text, name_id, 3, 1, 0x409)   # Windows, Unicode BMP, English (US)
            name.setName(text, name_id, 1, 0, 0)       # Macintosh, Roman, English
    font["head"].fontRevision = float(VERSION)
    os2 = font["OS/2"]
    os2.fsSelection = (os2.fsSelection & ~0b1100001) | 0b1000000   # REGULAR, not ITALIC/BOLD
    font["head"].macStyle = 0


def write_license():
    """Copy the font licence from the Debian copyright file of fonts-dejavu-core."""
    with open(SOURCE_COPYRIGHT, encoding="utf-8") as f:
        text = f.read()
    # The first stanza "Files: *" carries the font's copyright and licence.
    stanza = text.split("\n\nFiles: debian/*", 1)[0]
    match = re.search(r"^Files: \*\n(.*)$", stanza, re.S | re.M)
    if not match:
        sys.exit("make-numfont: cannot find the font licence in " + SOURCE_COPYRIGHT)
    body = []
    for line in match.group(1).splitlines():
        if line.startswith(" "):
            line = line[1:]
            body.append("" if line == "." else line.rstrip())
        else:
            body.append(line.rstrip())
    header = (
        "CNumFont.ttf holds the digits and a few arithmetic signs cut from DejaVu Sans\n"
        "(fonts-dejavu-core, " + os.path.basename(SOURCE) + "); \"-\" is drawn with DejaVu's minus\n"
        "sign. The font is renamed as the licence below requires, and that licence\n"
        "applies to it:\n\n"
    )
    with open(OUT_LICENSE, "w", encoding="utf-8", newline="\n") as f:
        f.write(header + "\n".join(body).rstrip() + "\n")


def main():
    font = TTFont(SOURCE, recalcTimestamp=False)
    remap_hyphen_to_minus(font)
    cut(font)
    rename(font)
    font.save(OUT_FONT)
    write_license()

    check = TTFont(OUT_FONT)
    mapped = set(check.getBestCmap())
    wanted = {ord(c) for c in CHARACTERS}
    if mapped != wanted:
        sys.exit(f"make-numfont: wrong character set {sorted(mapped)}")
    print(f"{OUT_FONT}: family {check['name'].getDebugName(1)}, "
          f"{len(check.getGlyphOrder())} glyphs, {os.path.getsize(OUT_FONT)} bytes")


if __name__ == "__main__":
    main()
