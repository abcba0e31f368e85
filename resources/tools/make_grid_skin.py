#!/usr/bin/env python3
"""Draws the routing grid's block images from the table of block kinds.

    make_grid_skin.py <block_kinds.txt> <out dir>

For each kind it writes, under <out dir>:
  svg/grid/<kind>.svg           the icon drawn over an engaged block (skin entry as is)
  svg/grid/<kind>_bypassed.svg  the mark drawn over a bypassed block (skin entry as is)
  bg/<kind>.svg, bg/<kind>_bypassed.svg, menu/<kind>.svg
                                backgrounds and menu icon, rendered to PNG by the build
"""
import os
import sys

W, H = 55, 41


def kinds(table):
    with open(table, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, label, colour = line.split("|")
            yield name, label, colour


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


# The skin's drawings hold no text, so labels are drawn with this stroke font: each
# glyph a list of polylines on a grid 4 wide and 6 high (y down).
GLYPHS = {
    "A": [[(0, 6), (0, 2), (2, 0), (4, 2), (4, 6)], [(0, 4), (4, 4)]],
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)], [(0, 0), (3, 0), (4, 1), (4, 2), (3, 3)]],
    "C": [[(4, 0), (1, 0), (0, 1), (0, 5), (1, 6), (4, 6)]],
    "D": [[(0, 0), (0, 6), (2, 6), (4, 4), (4, 2), (2, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3), (2, 3)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(1, 0), (3, 0)], [(2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "P": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)]],
    "Q": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)], [(2, 4), (4, 6)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)], [(2, 3), (4, 6)]],
    "S": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "W": [[(0, 0), (1, 6), (2, 3), (3, 6), (4, 0)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "1": [[(1, 1), (2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (0, 6), (4, 6)]],
    "3": [[(0, 0), (4, 0), (2, 2), (3, 2), (4, 3), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "4": [[(3, 6), (3, 0), (0, 4), (4, 4)]],
}


def label_path(label, cx, top, scale):
    advance = 6
    width = (len(label) * advance - 2) * scale
    x0 = cx - width / 2
    parts = []
    for i, ch in enumerate(label):
        for line in GLYPHS[ch]:
            pts = [(x0 + (i * advance + x) * scale, top + y * scale) for x, y in line]
            parts.append("M " + " L ".join(f"{x:.2f} {y:.2f}" for x, y in pts))
    return " ".join(parts)


def icon(label, colour):
    bar = f'  <rect x="12" y="6" width="31" height="3" rx="1.5" fill="#{colour}"/>\n'
    if not label:  # a shunt passes the signal straight through
        return svg(W, H, f'  <rect x="6" y="19" width="43" height="3" rx="1.5" fill="#{colour}"/>\n')
    scale = 2.0 if len(label) <= 3 else 1.7
    d = label_path(label, W / 2, 15, scale)
    text = (f'  <path d="{d}" stroke="#f2f2f2" stroke-width="1.6" stroke-linecap="round" '
            'stroke-linejoin="round" fill="none"/>\n')
    return svg(W, H, bar + text)


def bypassed_mark():
    return svg(W, H, '  <path d="M 14 34 L 41 7" stroke="#9a9a9a" stroke-width="2.5" stroke-linecap="round" fill="none"/>\n')


def background(colour, bypassed):
    top = "3a3a3a" if bypassed else colour
    opacity = "0.25" if bypassed else "0.45"
    body = ('  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#{top}" stop-opacity="{opacity}"/>'
            '<stop offset="1" stop-color="#0c0c0c" stop-opacity="0"/></linearGradient></defs>\n'
            f'  <rect x="0" y="0" width="{W}" height="{H}" rx="3" fill="url(#g)"/>\n')
    return svg(W, H, body)


def menu_icon(colour):
    return svg(16, 16, f'  <rect x="2" y="2" width="12" height="12" rx="2" fill="#{colour}"/>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    table, out = sys.argv[1], sys.argv[2]
    for name, label, colour in kinds(table):
        write(os.path.join(out, "svg", "grid", name + ".svg"), icon(label, colour))
        write(os.path.join(out, "svg", "grid", name + "_bypassed.svg"), bypassed_mark())
        write(os.path.join(out, "bg", name + ".svg"), background(colour, False))
        write(os.path.join(out, "bg", name + "_bypassed.svg"), background(colour, True))
        write(os.path.join(out, "menu", name + ".svg"), menu_icon(colour))


if __name__ == "__main__":
    main()
