#!/usr/bin/env python3
# Packs the sample tests into one file that the page fetches the first time the program opens a
# file on A:, so that a student who never takes a test never downloads them. Layout: the line
# "VOLANDRA SAMPLES", a line "NAME SIZE" per file, an empty line, then the files' bytes in that
# order. Usage: make_sample_pack.py FOLDER OUT
import os
import sys

folder, out = sys.argv[1:]
names = sorted(n for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n)))
for name in names:
    if not name or any(c in name for c in " \n/") or not name.isascii():
        sys.exit(f"make_sample_pack.py: {name!r} cannot be named in the pack")
contents = []
for name in names:
    with open(os.path.join(folder, name), "rb") as file:
        contents.append(file.read())
header = "VOLANDRA SAMPLES\n" + "".join(
    f"{name} {len(data)}\n" for name, data in zip(names, contents)) + "\n"
temporary = out + ".new"
with open(temporary, "wb") as file:
    file.write(header.encode("ascii"))
    for data in contents:
        file.write(data)
os.replace(temporary, out)
