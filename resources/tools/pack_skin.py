#!/usr/bin/env python3
"""Assembles the skin archive (plain deflate ZIP) from the given entries.

    pack_skin.py <out.zip> <entry name>=<file> ...

Entries are written in the order given, with a fixed time stamp, so the same sources
always give the same archive.
"""
import os
import sys
import zipfile

STAMP = (2020, 1, 1, 0, 0, 0)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out = sys.argv[1]
    names = set()
    with zipfile.ZipFile(out + ".tmp", "w", compression=zipfile.ZIP_DEFLATED) as archive:
        for entry in sys.argv[2:]:
            name, sep, path = entry.partition("=")
            if not sep or not name or name in names:
                sys.exit(f"pack_skin.py: bad or repeated entry '{entry}'")
            names.add(name)
            info = zipfile.ZipInfo(name, STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(path, "rb") as f:
                archive.writestr(info, f.read())
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
