#!/usr/bin/env python3
# Lists the characters of the PC's character set, from the program's table of it, for the page's
# cut of its font (pyftsubset's --unicodes-file). The font has no braille: the map's patterns come
# from the system's fonts, as they did with the whole font. Usage: make_font_codes.py TABLE OUT
import os
import re
import sys

table_file, out = sys.argv[1:]
with open(table_file, encoding="utf-8") as table:
    listed = {int(code, 16) for code in re.findall(r"\\u([0-9A-Fa-f]{4})", table.read())}
if len(listed) < 150:
    sys.exit(f"make_font_codes.py: only {len(listed)} characters found in {table_file}")
codes = sorted(listed | set(range(0x20, 0x7F)))
temporary = out + ".new"
with open(temporary, "w", encoding="ascii") as file:
    file.writelines(f"U+{code:04X}\n" for code in codes)
os.replace(temporary, out)
