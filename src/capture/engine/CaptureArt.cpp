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

std::string Number (double v)
{
    return juce::String (v, 3).trimCharactersAtEnd ("0").trimCharactersAtEnd (".").toStdString();
}

std::string Box (double x, double y, double w, double h, const char* fill)
{
    return "<rect x=\"" + Number (x) + "\" y=\"" + Number (y) + "\" width=\"" + Number (w) + "\" height=\""
           + Number (h) + "\" rx=\"8\" fill=\"" + fill + "\" stroke=\"#8a8a8a\" stroke-width=\"2\"/>";
}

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

/** A rig diagram: the unit, then the chain of the capture type, back to the unit. The
    Kova9 unit is drawn narrower and in another colour. */
std::string Diagram (const std::string& code, bool kova9)
{
    std::vector<const char*> chain;
    if (code.find ("pedal") != std::string::npos || code == "pedal")
        chain.push_back ("#3d5a80");
    if (code.find ("amp") != std::string::npos)
        chain.push_back ("#8d5524");
    if (code.find ("cab") != std::string::npos)
        chain.push_back ("#5b5b5b");
    if (code == "outboard")
        chain.push_back ("#2e7d32");
    if (code == "experimental")
        chain.push_back ("#6a1b9a");

    const double unitWidth = kova9 ? 90 : 130;
    std::string body = "<rect width=\"586\" height=\"280\" fill=\"#121212\"/>";
    body += Box (20, 100, unitWidth, 80, kova9 ? "#1f3b4d" : "#2a2a2a");
    const double span = (586 - 60 - unitWidth) / (double) chain.size();
    double x = 40 + unitWidth;
    for (const auto* fill : chain)
    {
        body += Arrow (x - 20, x + 10, 140);
        body += Box (x + 10, 90, span - 40, 100, fill);
        x += span;
    }
    // The return from the last piece of gear to the unit.
    body += "<path d=\"M" + Number (x - 50) + " 190 L" + Number (x - 50) + " 240 L" + Number (20 + unitWidth / 2)
            + " 240 L" + Number (20 + unitWidth / 2) + " 190\" stroke=\"#f5a623\" stroke-width=\"3\" fill=\"none\"/>";
    return Svg (586, 280, body);
}

const std::vector<DRAWING>& Drawings()
{
    static const std::vector<DRAWING> drawings = []
    {
        std::vector<DRAWING> list;
        list.push_back ({ "logo", Svg (218.508, 33.644,
                                       "<rect x=\"1\" y=\"1\" width=\"216.508\" height=\"31.644\" rx=\"6\" fill=\"none\" "
                                       "stroke=\"#19b5e8\" stroke-width=\"2\"/>"
                                       "<path d=\"M12 26 L22 8 L32 26 M42 8 L42 26 L58 26 M68 8 L84 26 M84 8 L68 26\" "
                                       "stroke=\"#ffffff\" stroke-width=\"3\" fill=\"none\"/>"
                                       "<path d=\"M100 17 C120 2 140 32 160 17 S200 2 206 17\" stroke=\"#19b5e8\" "
                                       "stroke-width=\"3\" fill=\"none\"/>") });
        list.push_back ({ "quick-tip", Svg (42.686, 36.974,
                                            "<path d=\"M21.343 2 L40.686 34.974 L2 34.974 Z\" fill=\"#f5a623\"/>"
                                            "<rect x=\"19.843\" y=\"12\" width=\"3\" height=\"13\" fill=\"#121212\"/>"
                                            "<circle cx=\"21.343\" cy=\"30\" r=\"2\" fill=\"#121212\"/>") });
        const char* codes[] = { "amp", "amp+pedal", "amp+cab", "amp+pedal+cab", "pedal", "outboard", "experimental" };
        for (bool kova9 : { false, true })
            for (const auto* code : codes)
                list.push_back ({ std::string (kova9 ? "kova9-" : "") + "diagram-" + code, Diagram (code, kova9) });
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
        const auto area = juce::Rectangle<float> (8.0f + (float) i * 87.5f, 10.0f, 80.0f, 49.0f);
        g.setColour (i + 1 == scene ? juce::Colour (0xff19b5e8) : juce::Colour (0xff2c2c2c));
        g.fillRoundedRectangle (area, 6.0f);
    }
    return Encode (image);
}

juce::MemoryBlock SignalFlow()
{
    juce::Image image (juce::Image::ARGB, 1272, 924, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xff121212));
    g.setColour (juce::Colour (0xff2a2a2a));
    g.fillRoundedRectangle (80.0f, 360.0f, 300.0f, 200.0f, 16.0f);
    g.fillRoundedRectangle (892.0f, 360.0f, 300.0f, 200.0f, 16.0f);
    g.setColour (juce::Colour (0xff19b5e8));
    g.fillRect (380.0f, 440.0f, 512.0f, 12.0f);
    g.setColour (juce::Colour (0xfff5a623));
    g.fillRect (380.0f, 480.0f, 512.0f, 12.0f);
    return Encode (image);
}

const juce::MemoryBlock* FindPng (const char* name)
{
    static const std::vector<std::pair<std::string, juce::MemoryBlock>> pictures {
        { "audition-scene5", SceneStrip (5) },
        { "audition-scene6", SceneStrip (6) },
        { "audition-scene7", SceneStrip (7) },
        { "signal-flow-art@2x", SignalFlow() },
    };
    for (const auto& [key, bytes] : pictures)
        if (name != nullptr && key == name)
            return &bytes;
    return nullptr;
}
} // namespace

const char* FindCaptureSvg (const char* name)
{
    if (name == nullptr)
        return nullptr;
    for (const auto& drawing : Drawings())
        if (std::strcmp (drawing.name.c_str(), name) == 0)
            return drawing.svg.c_str();
    return nullptr;
}

juce::Image GetCaptureImage (const char* name)
{
    const auto* bytes = FindPng (name);
    if (bytes == nullptr)
        return {};
    return DecodeSkinImage (bytes->getData(), bytes->getSize(), 4096);
}
