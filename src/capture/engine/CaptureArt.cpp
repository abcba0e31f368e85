/*
 * Builds the capture tool's pictures in code: SVG text for the logo, the tip sign and the rig
 * diagrams, PNG bytes for the scene strips and the setting-levels picture. Small helpers write SVG
 * fragments, and Diagram joins them and works out the label rectangles from the same measures.
 * Diagrams, Drawings and FindPng each keep their results in a function-local static, made on first
 * use and not changed after. The three functions at the end look a name up in those lists and hand
 * out a pointer, a copy of the labels or a decoded image.
 */
#include "capture/engine/CaptureArt.h"

#include "skin/SkinImageDecoder.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
struct DRAWING
{
    std::string name;
    std::string svg;
};

// Writes at most three decimals and drops what is not needed: 130 goes from "130.000" to "130." to
// "130", while 218.508 stays whole. The zeros must go before the point, which is not at the end
// until then.
std::string Number (double v)
{
    return juce::String (v, 3).trimCharactersAtEnd ("0").trimCharactersAtEnd (".").toStdString();
}

std::string Box (double x, double y, double w, double h, const char* fill)
{
    return "<rect x=\"" + Number (x) + "\" y=\"" + Number (y) + "\" width=\"" + Number (w) + "\" height=\""
           + Number (h) + "\" rx=\"8\" fill=\"" + fill + "\" stroke=\"#8a8a8a\" stroke-width=\"2\"/>";
}

// Points right, so x2 must be the larger. The shaft stops 8 short of the tip and the head starts
// 10 short, so they overlap and leave no gap: from 150 to 180 the shaft ends at 172 and the head
// starts at 170.
std::string Arrow (double x1, double x2, double y)
{
    return "<path d=\"M" + Number (x1) + " " + Number (y) + " L" + Number (x2 - 8) + " " + Number (y)
           + "\" stroke=\"#19b5e8\" stroke-width=\"3\" fill=\"none\"/>" + "<path d=\"M" + Number (x2) + " "
           + Number (y) + " L" + Number (x2 - 10) + " " + Number (y - 6) + " L" + Number (x2 - 10) + " "
           + Number (y + 6) + " Z\" fill=\"#19b5e8\"/>";
}

std::string Svg (double w, double h, const std::string& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Number (w) + " " + Number (h) + "\" width=\""
           + Number (w) + "\" height=\"" + Number (h) + "\">" + body + "</svg>";
}

struct PIECE
{
    const char* fill;
    const char* label;
};

/** The gear of a capture type, in signal order: a head's speaker output goes to a load box
    unless a miked cab is captured with it. */
std::vector<PIECE> ChainOf (const std::string& code)
{
    // Parts are found by substring, so their order in the code does not matter: "amp+pedal" gives
    // Pedal, Amp, Load Box. "outboard" and "experimental" must match whole. A code that matches
    // nothing gives an empty chain.
    std::vector<PIECE> chain;
    const bool cab = code.find ("cab") != std::string::npos;
    if (code.find ("pedal") != std::string::npos)
        chain.push_back ({ "#3d5a80", "Pedal" });
    if (code.find ("amp") != std::string::npos)
        chain.push_back ({ "#8d5524", "Amp" });
    if (cab)
    {
        chain.push_back ({ "#5b5b5b", "Speaker Cab" });
        chain.push_back ({ "#4a4a6a", "Mic Preamp" });
    }
    else if (code.find ("amp") != std::string::npos)
    {
        chain.push_back ({ "#5b5b5b", "Load Box" });
    }
    if (code == "outboard")
        chain.push_back ({ "#2e7d32", "Outboard Gear" });
    if (code == "experimental")
        chain.push_back ({ "#6a1b9a", "Your Gear" });
    return chain;
}

struct DIAGRAM
{
    std::string svg;
    std::vector<CAPTURE_DIAGRAM_LABEL> labels;
};

/** A rig diagram: the unit, then the chain of the capture type, back to the unit. The
    Kova9 unit is drawn narrower and in another colour. The labels go over the boxes. */
DIAGRAM Diagram (const std::string& code, bool kova9)
{
    const auto chain = ChainOf (code);
    DIAGRAM diagram;
    const double unitWidth = kova9 ? 90 : 130;
    std::string body = "<rect width=\"586\" height=\"280\" fill=\"#121212\"/>";
    body += Box (20, 100, unitWidth, 80, kova9 ? "#1f3b4d" : "#2a2a2a");
    diagram.labels.push_back ({ { 24.0f, 104.0f, (float) unitWidth - 8.0f, 72.0f }, "{unit}" });
    // Shares out the width that the unit and margins leave: for "amp" beside the 130 wide unit,
    // (586 - 60 - 130) / 2 = 198 a piece. It divides by the chain's length, so each code in
    // kTypeCodes must give at least one piece.
    const double span = (586 - 60 - unitWidth) / (double) chain.size();
    double x = 40 + unitWidth;
    for (const auto& piece : chain)
    {
        // For that "amp" case x starts at 170: the arrow runs from the unit's right edge at 150 to
        // 180, and the box from 180 to 338. The next arrow starts at 348.
        body += Arrow (x - 20, x + 10, 140);
        body += Box (x + 10, 90, span - 40, 100, piece.fill);
        // The box's own rectangle drawn in by 4 on each side, so a change to the box must be made
        // here too.
        diagram.labels.push_back ({ { (float) x + 14.0f, 94.0f, (float) span - 48.0f, 92.0f }, piece.label });
        // After the last piece x lies 30 past its box, so the return line at x - 50 leaves from 20
        // inside the box's right edge: 516 for a box that ends at 536.
        x += span;
    }
    // The return from the last piece of gear to the unit.
    body += "<path d=\"M" + Number (x - 50) + " 190 L" + Number (x - 50) + " 240 L" + Number (20 + unitWidth / 2)
            + " 240 L" + Number (20 + unitWidth / 2) + " 190\" stroke=\"#f5a623\" stroke-width=\"3\" fill=\"none\"/>";
    diagram.labels.push_back ({ { 30.0f, 244.0f, 526.0f, 24.0f }, "Return to the {unit} Input 2", true });
    diagram.svg = Svg (586, 280, body);
    return diagram;
}

const char* const kTypeCodes[] = { "amp", "amp+pedal", "amp+cab", "amp+pedal+cab", "pedal", "outboard", "experimental" };

const std::vector<std::pair<std::string, DIAGRAM>>& Diagrams()
{
    static const std::vector<std::pair<std::string, DIAGRAM>> diagrams = []
    {
        std::vector<std::pair<std::string, DIAGRAM>> list;
        // Two units by seven codes make 14 entries, with names such as "diagram-amp" and
        // "kova9-diagram-amp+cab". The same name finds the drawing through Drawings and its labels
        // through FindCaptureDiagramLabels.
        for (bool kova9 : { false, true })
            for (const auto* code : kTypeCodes)
                list.emplace_back (std::string (kova9 ? "kova9-" : "") + "diagram-" + code, Diagram (code, kova9));
        return list;
    }();
    return diagrams;
}

const std::vector<DRAWING>& Drawings()
{
    static const std::vector<DRAWING> drawings = []
    {
        std::vector<DRAWING> list;
        list.push_back ({ "logo", Svg (218.508, 33.644,
                                       "<rect x=\"1\" y=\"1\" width=\"216.508\" height=\"31.644\" rx=\"6\" fill=\"none\" "
                                       "stroke=\"#19b5e8\" stroke-width=\"2\"/>"
                                       // The tool's name goes in the frame's left part, drawn in code:
                                       // the skin's SVG reader takes no text.
                                       "<path d=\"M150 17 C160 6 170 28 180 17 S198 6 206 17\" stroke=\"#19b5e8\" "
                                       "stroke-width=\"3\" fill=\"none\"/>") });
        list.push_back ({ "quick-tip", Svg (42.686, 36.974,
                                            "<path d=\"M21.343 2 L40.686 34.974 L2 34.974 Z\" fill=\"#f5a623\"/>"
                                            "<rect x=\"19.843\" y=\"12\" width=\"3\" height=\"13\" fill=\"#121212\"/>"
                                            "<circle cx=\"21.343\" cy=\"30\" r=\"2\" fill=\"#121212\"/>") });
        for (const auto& [name, diagram] : Diagrams())
            list.push_back ({ name, diagram.svg });
        return list;
    }();
    return drawings;
}

juce::MemoryBlock Encode (const juce::Image& image)
{
    juce::MemoryOutputStream out;
    juce::PNGImageFormat png;
    png.writeImageToStream (image, out);
    return out.getMemoryBlock();
}

/** A strip of the audition scene: eight slots, the scene's own lit. */
juce::MemoryBlock SceneStrip (int scene)
{
    juce::Image image (juce::Image::ARGB, 709, 69, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xff121212));
    for (int i = 0; i < 8; ++i)
    {
        // A slot every 87.5, of which 80 is filled; the last ends at 8 + 7 * 87.5 + 80 = 700.5,
        // inside the 709 width. Scenes count from 1, so scene 5 lights the slot with i = 4, at x =
        // 358.
        const auto area = juce::Rectangle<float> (8.0f + (float) i * 87.5f, 10.0f, 80.0f, 49.0f);
        g.setColour (i + 1 == scene ? juce::Colour (0xff19b5e8) : juce::Colour (0xff2c2c2c));
        g.fillRoundedRectangle (area, 6.0f);
    }
    return Encode (image);
}

/** The setting-levels picture: light, drawn in the frame the dialog places its labels in
    (origin 338.034, 74.263, 368.491 units wide), at twice the dialog's 636 x 462. The
    labels, the knob values and the live gain dial are the dialog's, not the picture's. */
juce::MemoryBlock SignalFlow()
{
    juce::Image image (juce::Image::ARGB, 1272, 924, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    // Moves the frame's origin to 0, 0 and then scales by about 3.452, so all that follows is in
    // the dialog's label units: x = 372 lands near pixel 117. Scaling first would leave the shift
    // in pixels and put the art out of line with the labels.
    g.addTransform (juce::AffineTransform::translation (-338.034f, -74.263f).scaled (1272.0f / 368.491f));

    const juce::Colour outline (0xff8c8c8c), play (0xff19b5e8), back (0xfff5a623), probe (0xff9a9a9a);
    const auto box = [&] (float x, float y, float w, float h, juce::uint32 fill) {
        g.setColour (juce::Colour (fill));
        g.fillRoundedRectangle (x, y, w, h, 3.0f);
        g.setColour (outline);
        g.drawRoundedRectangle (x, y, w, h, 3.0f, 0.7f);
    };
    const auto wire = [&] (const juce::Path& path, juce::Colour colour, float width) {
        g.setColour (colour);
        g.strokePath (path, juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    };
    const auto line = [&] (std::initializer_list<juce::Point<float>> points, juce::Colour colour, float width) {
        juce::Path path;
        path.startNewSubPath (*points.begin());
        for (auto p = points.begin() + 1; p != points.end(); ++p)
            path.lineTo (*p);
        wire (path, colour, width);
    };
    // (dx, dy) is the direction as a unit vector. The base lies 4 behind the tip and reaches 2.2
    // to either side: a tip at (527.5, 112) pointing right has its corners at (523.5, 114.2) and
    // (523.5, 109.8). The local back hides the colour of that name.
    const auto arrowHead = [&] (juce::Point<float> tip, float dx, float dy, juce::Colour colour) {
        juce::Path head;
        const juce::Point<float> back (tip.x - dx * 4.0f, tip.y - dy * 4.0f);
        head.addTriangle (tip, back + juce::Point<float> (-dy * 2.2f, dx * 2.2f),
                          back + juce::Point<float> (dy * 2.2f, -dx * 2.2f));
        g.setColour (colour);
        g.fillPath (head);
    };
    const auto dashed = [&] (juce::Point<float> from, juce::Point<float> to) {
        const float dashes[] = { 2.0f, 1.6f };
        juce::Path path, out;
        path.startNewSubPath (from);
        path.lineTo (to);
        // The result is the outline of the dashes, 2 drawn and 1.6 left out, so it is filled and
        // not stroked.
        juce::PathStrokeType (0.7f).createDashedStroke (out, path, dashes, 2);
        g.setColour (probe);
        g.fillPath (out);
    };
    const auto jack = [&] (float x, float y) {
        g.setColour (juce::Colour (0xff333333));
        g.fillEllipse (x - 2.6f, y - 2.6f, 5.2f, 5.2f);
        g.setColour (juce::Colour (0xffbdbdbd));
        g.fillEllipse (x - 1.1f, y - 1.1f, 2.2f, 2.2f);
    };
    const auto meter = [&] (float x, float y, float w, float h, bool vertical) {
        juce::ColourGradient fill (juce::Colour (0xff3fb950), x, y + h, juce::Colour (0xffe5534b), x, y, false);
        // Upright meters run from green at the bottom to red at the top, level ones from left to
        // right. The yellow stop is added after this choice, since the assignment replaces the
        // whole gradient. At x = 430 and a width of 78 it falls at 488.5.
        if (! vertical)
            fill = juce::ColourGradient (juce::Colour (0xff3fb950), x, y, juce::Colour (0xffe5534b), x + w, y, false);
        fill.addColour (0.75, juce::Colour (0xfff2cc60));
        g.setGradientFill (fill);
        g.fillRect (x, y, w, h);
        g.setColour (outline);
        g.drawRect (x, y, w, h, 0.5f);
    };

    // Out from the computer through the capture preset to OUT 3.
    box (372.0f, 106.0f, 56.0f, 46.0f, 0xffffffff);
    line ({ { 428.0f, 112.0f }, { 525.0f, 112.0f } }, play, 1.4f);
    arrowHead ({ 527.5f, 112.0f }, 1.0f, 0.0f, play);
    g.setColour (juce::Colour (0xff4a4a4a));
    g.fillEllipse (527.65f, 105.0f, 14.0f, 14.0f);
    g.setColour (juce::Colours::white);
    g.drawLine (534.65f, 112.0f, 540.0f, 107.5f, 1.0f);
    line ({ { 541.65f, 112.0f }, { 588.0f, 112.0f } }, play, 1.4f);
    meter (588.0f, 100.0f, 8.0f, 24.0f, true);
    line ({ { 596.0f, 112.0f }, { 640.0f, 112.0f } }, play, 1.4f);
    box (640.0f, 103.0f, 19.0f, 18.0f, 0xffe8eefc);
    line ({ { 644.0f, 109.0f }, { 655.0f, 109.0f } }, juce::Colour (0xff6666ff), 0.8f);
    line ({ { 644.0f, 115.0f }, { 655.0f, 115.0f } }, juce::Colour (0xff6666ff), 0.8f);
    line ({ { 646.0f, 121.0f }, { 634.5f, 128.0f } }, play, 1.4f);
    jack (633.0f, 130.5f);

    // To the gear and back to IN 2.
    juce::Path toGear;
    toGear.startNewSubPath (631.0f, 132.5f);
    toGear.cubicTo (612.0f, 150.0f, 590.0f, 158.0f, 563.0f, 158.0f);
    wire (toGear, play, 1.4f);
    box (478.0f, 152.0f, 82.0f, 32.0f, 0xffececec);
    jack (560.0f, 158.0f);
    jack (478.0f, 158.0f);
    juce::Path fromGear;
    fromGear.startNewSubPath (475.5f, 158.0f);
    fromGear.cubicTo (420.0f, 158.0f, 340.0f, 166.0f, 340.0f, 196.0f);
    fromGear.lineTo (340.0f, 238.0f);
    fromGear.quadraticTo (340.0f, 246.5f, 354.5f, 246.5f);
    wire (fromGear, back, 1.4f);
    jack (357.0f, 246.5f);

    // IN 2, the converter, the recording gain, the USB source and the computer.
    line ({ { 357.0f, 243.9f }, { 357.0f, 221.0f } }, back, 1.4f);
    box (348.0f, 182.0f, 100.0f, 39.0f, 0xffffffff);
    line ({ { 448.0f, 201.0f }, { 464.5f, 201.0f }, { 464.5f, 219.0f } }, back, 1.4f);
    arrowHead ({ 464.5f, 221.0f }, 0.0f, 1.0f, back);
    box (454.0f, 221.0f, 21.0f, 14.0f, 0xffececec);
    line ({ { 475.0f, 228.43f }, { 562.0f, 228.43f } }, back, 1.4f);
    g.setColour (juce::Colour (0xffd6d6d6));
    // The wires on either side end at this disc's edge, 586.08 - 24 = 562.08 and 586.08 + 24 =
    // 610.08, so moving or resizing it means changing both.
    g.fillEllipse (586.08f - 24.0f, 228.43f - 24.0f, 48.0f, 48.0f);
    line ({ { 610.0f, 228.43f }, { 616.0f, 228.43f }, { 616.0f, 202.0f }, { 619.0f, 202.0f } }, back, 1.4f);
    arrowHead ({ 621.0f, 202.0f }, 1.0f, 0.0f, back);
    box (621.0f, 190.0f, 85.0f, 24.0f, 0xffe8eefc);
    line ({ { 663.5f, 214.0f }, { 663.5f, 219.0f } }, back, 1.4f);
    arrowHead ({ 663.5f, 222.0f }, 0.0f, 1.0f, back);
    box (638.0f, 222.0f, 52.0f, 44.0f, 0xffffffff);

    // Where the two meters read.
    dashed ({ 440.0f, 221.0f }, { 440.0f, 268.0f });
    meter (430.0f, 268.0f, 78.0f, 7.0f, false);
    dashed ({ 616.0f, 228.43f }, { 616.0f, 268.0f });
    meter (610.0f, 268.0f, 76.0f, 7.0f, false);
    return Encode (image);
}

const juce::MemoryBlock* FindPng (const char* name)
{
    // The first call draws and encodes all four pictures, whichever name it asks for; later calls
    // only search.
    static const std::vector<std::pair<std::string, juce::MemoryBlock>> pictures {
        { "audition-scene5", SceneStrip (5) },
        { "audition-scene6", SceneStrip (6) },
        { "audition-scene7", SceneStrip (7) },
        { "signal-flow-art@2x", SignalFlow() },
    };
    // The null test must come first, as comparing a std::string with a null pointer is undefined.
    for (const auto& [key, bytes] : pictures)
        if (name != nullptr && key == name)
            return &bytes;
    return nullptr;
}
} // namespace

// Names must match exactly, case included. The text belongs to the static list, so the caller does
// not free it; null means the name is null or not known.
const char* FindCaptureSvg (const char* name)
{
    if (name == nullptr)
        return nullptr;
    for (const auto& drawing : Drawings())
        if (std::strcmp (drawing.name.c_str(), name) == 0)
            return drawing.svg.c_str();
    return nullptr;
}

// Only rig diagrams carry labels, so "logo" and "quick-tip" give an empty list, as does an unknown
// name.
std::vector<CAPTURE_DIAGRAM_LABEL> FindCaptureDiagramLabels (const juce::String& name)
{
    for (const auto& [diagramName, diagram] : Diagrams())
        if (name == juce::String (diagramName))
            return diagram.labels;
    return {};
}

// An unknown or null name gives an invalid image. Only the PNG bytes are kept here, so each call
// with a known name goes through DecodeSkinImage again.
juce::Image GetCaptureImage (const char* name)
{
    const auto* bytes = FindPng (name);
    if (bytes == nullptr)
        return {};
    return DecodeSkinImage (bytes->getData(), bytes->getSize(), 4096);
}
