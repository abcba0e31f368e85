"""Templates of the graph and meter rows of generic_controls.txt (see make_generic_controls.py).

A graph row gives the widget's "bounds"; "plot" (x,y,w,h, default an inset of the bounds)
places the plot area and its rounded background, "colors" gives one line colour per line
(comma-separated) and every other key=value goes into GraphProperties as it stands. A meter
row gives "bounds", "meter" (the bar), "slot" (default the bar grown by 3 pixels), and
optionally "caption", "readout", "type" and "mode"; "indicator" adds an indicator line.
"""
from xml.sax.saxutils import quoteattr

GRAPH_DEFAULTS = {
    "graphLineColor": "vexlUniversalBlue", "graphLineThickness": "2", "graphCenterYZero": "true",
    "graphSnapToRegion": "true", "graphLfoColor": "vexlYellow", "graphLfoFill": "true",
    "cursorColor": "FFBEBEBE", "cursorFont": "Fonts/Roboto-Regular.ttf", "cursorFontSize": "11",
    "bgRadius": "4", "bgFillColor": "FF161616", "bgStroke": "1", "bgStrokeColor": "FF3A3A3A",
    "bgDividerColor": "FF262626", "bgDividerStroke": "1", "bgDividerHorz": "3", "bgDividerVert": "7",
}
AXIS_LABEL = {"font": "Fonts/Roboto-Regular.ttf", "fontSize": "10", "fontColor": "FF8C8C8C"}
READOUT = {"font": "Fonts/Roboto-Medium.ttf", "fontSize": "11", "fontColor": "vexlUniversalValue",
           "textJustify": "centred", "backgroundColor": "00000000"}
CAPTION = {"font": "Fonts/Roboto-Regular.ttf", "fontSize": "11", "fontColor": "FFBEBEBE", "textJustify": "centred"}
METER_COLOURS = {"fillColorOn": "FF3CC83C", "fillColorOff": "FF1E2A1E", "fillColorOnPreClip": "vexlYellow",
                 "fillColorOffPreClip": "FF2E2A14", "fillColorOnClip": "FFE03C3C", "fillColorOffClip": "FF2E1414",
                 "preclipAt": "0.8", "clipAt": "0.95"}


def element(tag, attributes):
    return "      <" + tag + "".join(f" {k}={quoteattr(v)}" for k, v in attributes.items()) + "/>\n"


def numbers(text):
    return [float(n) for n in text.split(",")]


def rect(values):
    return ",".join(f"{v:g}" for v in values)


def graph(name, settings, widget, child):
    bounds = settings.pop("bounds")
    x, y, w, h = numbers(bounds)
    plot = numbers(settings.pop("plot")) if "plot" in settings else [30, 6, w - 36, h - 24]
    properties = dict(GRAPH_DEFAULTS, graphBounds=rect(plot), bgBounds=rect(plot),
                      cursorLimitLow="20", cursorLimitHigh="20000", cursorStrUnits="Hz")
    colours = settings.pop("colors", "")
    if colours:
        properties.pop("graphLineColor")
        for index, colour in enumerate(colours.split(","), 1):
            properties[f"graphLineColor{index}"] = colour
    properties.update(settings)
    children = [element("GraphProperties", properties)]
    # Axis labels: the top and bottom of the scale left of the plot.
    for text, top in (("+", plot[1]), ("-", plot[1] + plot[3] - 12)):
        label = dict(AXIS_LABEL, bounds=rect([0, top, plot[0] - 4, 12]), text=text, textJustify="centredRight")
        children.append(element("Label", label))
    return widget(name, {"bounds": bounds}, children)


def meter(name, settings, widget, child):
    bounds = settings.pop("bounds")
    bar = numbers(settings.pop("meter"))
    slot = numbers(settings.pop("slot")) if "slot" in settings else [bar[0] - 3, bar[1] - 3, bar[2] + 6, bar[3] + 6]
    attributes = dict(METER_COLOURS, bounds=rect(bar), type=settings.pop("type", ""))
    if settings.pop("mode", "") == "horizontal":
        attributes["mode"] = "horizontal"
    children = [child("slotMeter", {"bounds": rect(slot), "radius": "3", "fillColor": "FF0E0E0E"}),
                child("meter", attributes)]
    if "readout" in settings:
        children.insert(0, child("readout", dict(READOUT, bounds=settings.pop("readout"))))
    if "caption" in settings:
        children.append(child("label", dict(CAPTION, bounds=settings.pop("caption"))))
    if "indicator" in settings:
        x, y, w, h = numbers(settings.pop("indicator"))
        children.append(child("lineIndicator", {"bounds": rect([x, y, w, h]), "color": "FF5A5A5A",
                                                "lineThickness": "1", "ptStartX": "0", "ptStartY": "0",
                                                "ptStopX": f"{w:g}", "ptStopY": "0"}))
    return widget(name, dict(settings, bounds=bounds), children)


BUILDERS = {"graph": graph, "meter": meter}
