#!/usr/bin/env python3
"""Completes the "GenericControls" section of the component XML from a style table.

    make_generic_controls.py <__components.xml> <generic_controls.txt> <out.xml>

Each table row is a style name, its kind and key=value settings (shell quoting). A style
the section already spells out by hand is left as it is; every other row becomes a
Widget element built from its kind's template, inserted before </GenericControls>.
The rest of the file is copied unchanged.
"""
import os
import shlex
import sys
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import quoteattr

from display_control_templates import BUILDERS as DISPLAY_BUILDERS

# The mark of a parameter that can take a modifier, the same in every style that has one.
GLYPH = {"onFill": "true", "onColor": "vexlYellow", "onLineThickness": "0",
         "offFill": "false", "offColor": "vexlYellowDim", "offLineThickness": "1.5"}
FONT = "Fonts/Roboto-Regular.ttf"
FONT_MEDIUM = "Fonts/Roboto-Medium.ttf"
CAPTION = {"font": FONT, "fontSize": "12", "fontColor": "FFBEBEBE", "textJustify": "centred"}
VALUE = {"font": FONT_MEDIUM, "fontSize": "13", "fontColor": "vexlUniversalValue", "textJustify": "centred"}
BUTTON = {"radius": "4", "borderThickness": "1", "borderNormalColor": "FF5A5A5A", "borderOverColor": "vexlYellow",
          "fillNormalGradient": "true", "fillNormalColor1": "FF3C3C3C", "fillNormalColor2": "FF262626",
          "fillDownColor1": "vexlYellow", "fillDownColor2": "FFD89E00", "labelNormalColor": "FFE6E6E6",
          "labelOverColor": "FFFFFFFF", "labelDownColor": "FF1A1A1A", "labelFont": FONT_MEDIUM,
          "labelFontSize": "13", "labelJustify": "centred", "useFocusRect": "true", "toggleMode": "true"}


def widget(name, attributes, children=(), indent="    "):
    text = indent + "<Widget name=" + quoteattr(name)
    for key, value in attributes.items():
        text += " " + key + "=" + quoteattr(value)
    if not children:
        return text + "/>\n"
    return text + ">\n" + "".join(children) + indent + "</Widget>\n"


def child(name, attributes):
    return widget(name, attributes, indent="      ")


def glyph(settings):
    return child("modifier", dict(GLYPH, bounds=settings.pop("glyph")))


def take(settings, key, default=None):
    return settings.pop(key) if key in settings else default


def build(name, kind, settings):
    """The Widget element of one table row."""
    if kind == "label":
        return widget(name, dict(CAPTION, **settings))
    if kind == "readout":
        return widget(name, dict(VALUE, backgroundColor="FF1E1E1E", strokeWidth="1", strokeColor="FF5A5A5A",
                                 strokeColorFocus="vexlYellow", **settings))
    if kind == "dropdown":
        caption = take(settings, "caption")
        justify = take(settings, "captionJustify", CAPTION["textJustify"])
        value = settings.pop("value")
        children = []
        if caption:
            children.append(child("label", dict(CAPTION, bounds=caption, textJustify=justify)))
        children.append(child("field", {"bounds": value, "radius": "3", "fillColor": "FF1E1E1E", "stroke": "1",
                                        "strokeColor": "FF5A5A5A"}))
        children.append(child("fieldDisabled", {"bounds": value, "radius": "3", "fillColor": "FF262626"}))
        children.append(child("labelValue", dict(VALUE, bounds=value)))
        children.append(glyph(settings))
        return widget(name, settings, children)
    if kind == "toggle":
        symbol = take(settings, "symbol")
        if symbol:
            # A looper button: the button picture under its symbol, pressed and lit when on.
            up = f"svg/ctrl_looper/tap-button-up.svg;svg/ctrl_looper/{symbol}-off.svg"
            down = f"svg/ctrl_looper/tap-button-down.svg;svg/ctrl_looper/{symbol}-on.svg"
            pictures = {"imageNormal": up, "imageOver": up, "imageDown": down, "imageNormalOn": down,
                        "imageOverOn": down, "imageDownOn": down}
        else:
            pictures = {"imageNormal": "svg/toggle_off.svg", "imageNormalOn": "svg/toggle_on.svg"}
        children = [child("svgButton", dict(bounds=settings.pop("button"), style="ImageStretched", **pictures)),
                    child("label", dict(CAPTION, bounds=settings.pop("caption"))), glyph(settings)]
        return widget(name, settings, children)
    if kind == "knob":
        size = float(settings.pop("size"))
        top = round(size * 0.785, 1)
        caption = settings.pop("caption")
        justify = take(settings, "captionJustify", CAPTION["textJustify"])
        value = settings.pop("value")
        mark = glyph(settings)
        attributes = {"bounds": settings.pop("bounds"), "knobBase": "svg/knob_base.svg",
                      "knobBaseRect": f"0,0,{size:g},{size:g}", "knobTop": "svg/knob_top.svg",
                      "knobTopRect": f"0,0,{top:g},{top:g}", "knobCenter": settings.pop("center"),
                      "arcBounds": f"0,0,{size - 1:g},{size - 1:g}", "arcWidth": "3",
                      "arcValueColor": "vexlUniversalBlue", "labelFont": FONT, "labelFontSize": "12",
                      "labelFontColor": "FFBEBEBE", "labelTextJustify": justify, "labelTextRect": caption,
                      "fieldRect": value, "fieldColor": "00000000", "fieldFont": FONT_MEDIUM, "fieldFontSize": "12",
                      "fieldFontColor": "vexlUniversalValue", "fieldTextJustify": "centred"}
        attributes.update(settings)
        return widget(name, attributes, [mark])
    if kind == "slider":
        mark = glyph(settings)
        attributes = {"imageSlot": "svg/slider_slot.svg", "imageFader": "svg/slider_head.svg",
                      "labelFont": FONT, "labelFontSize": "12", "labelFontColor": "FFBEBEBE",
                      "labelTextJustify": "centred", "labelTextRect": settings.pop("caption"),
                      "fieldRect": settings.pop("value"), "fieldColor": "FF1E1E1E", "fieldFont": FONT_MEDIUM,
                      "fieldFontSize": "12", "fieldFontColor": "vexlUniversalValue", "fieldTextJustify": "centred"}
        attributes.update(settings)
        return widget(name, attributes, [mark])
    if kind == "readoutCtrl":
        readout = dict(VALUE, bounds=settings.pop("value"), backgroundColor="FF1E1E1E", strokeWidth="1",
                       strokeColor="FF5A5A5A", strokeColorFocus="vexlYellow")
        if "editable" in settings:
            readout["editable"] = settings.pop("editable")
        children = [child("readout", readout)]
        caption = take(settings, "caption")
        justify = take(settings, "captionJustify", CAPTION["textJustify"])
        if caption:
            children.append(child("label", dict(CAPTION, bounds=caption, textJustify=justify)))
        return widget(name, settings, children)
    if kind in DISPLAY_BUILDERS:
        return DISPLAY_BUILDERS[kind](name, settings, widget, child)
    if kind == "blockButton":
        mark = glyph(settings)
        return widget(name, {}, [child("btn", dict(BUTTON, **settings)), mark])
    # Knobs, sliders, meters, graphs and the other controls: their place, caption and,
    # where they show one, the modifier mark.
    children = []
    caption = take(settings, "caption")
    if caption:
        children.append(child("label", dict(CAPTION, bounds=caption)))
    if "glyph" in settings:
        children.append(glyph(settings))
    return widget(name, settings, children)


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            words = shlex.split(line)
            if len(words) < 2:
                sys.exit(f"{path}:{number}: a row needs a name and a kind")
            settings = {}
            for word in words[2:]:
                key, sep, value = word.partition("=")
                if not sep:
                    sys.exit(f"{path}:{number}: '{word}' is not key=value")
                settings[key] = value
            rows.append((words[0], words[1], settings, number))
    return rows


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, table, out = sys.argv[1:]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    section = ElementTree.fromstring(text.encode("utf-8")).find("GenericControls")
    if section is None:
        sys.exit(f"{source}: no GenericControls section")
    by_hand = {w.get("name") for w in section.findall("Widget")}

    generated = ""
    for name, kind, settings, number in read_table(table):
        if name in by_hand:
            continue
        try:
            generated += build(name, kind, dict(settings))
        except KeyError as missing:
            sys.exit(f"{table}:{number}: {kind} row needs {missing}")

    end = text.index("</GenericControls>")
    line_start = text.rindex("\n", 0, end) + 1
    result = text[:line_start] + generated + text[line_start:]
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write(result)
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
