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


def icon(label, colour):
    bar = f'  <rect x="12" y="6" width="31" height="3" rx="1.5" fill="#{colour}"/>\n'
    if not label:  # a shunt passes the signal straight through
        return svg(W, H, f'  <rect x="6" y="19" width="43" height="3" rx="1.5" fill="#{colour}"/>\n')
    size = 13 if len(label) <= 3 else 11
    text = (f'  <text x="27.5" y="29" font-family="DejaVu Sans" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" fill="#f2f2f2">{label}</text>\n')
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
