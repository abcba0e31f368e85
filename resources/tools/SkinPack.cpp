// Build-time packer helper: turns the skin's text sources into archive entries that
// need the framework to make (serialised typefaces, PNG renderings of SVG drawings).
//   rigwright_skinpack stf <font.ttf> <out.stf> [bold] [italic]
//   rigwright_skinpack png <drawing.svg> <out.png>
//   rigwright_skinpack arrow <out.stf>
#include "skin/SkinTypefaceFile.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
int Fail (const juce::String& message)
{
    std::cerr << "rigwright_skinpack: " << message << std::endl;
    return 1;
}

int RenderPng (const juce::File& svgFile, const juce::File& outFile)
{
    auto xml = juce::parseXML (svgFile);
    if (xml == nullptr)
        return Fail ("cannot parse " + svgFile.getFullPathName());
    const int width = xml->getIntAttribute ("width");
    const int height = xml->getIntAttribute ("height");
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return Fail ("svg needs integer width and height: " + svgFile.getFullPathName());

    auto drawable = juce::Drawable::createFromSVG (*xml);
    if (drawable == nullptr)
        return Fail ("cannot read drawing " + svgFile.getFullPathName());

    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    {
        juce::Graphics g (image);
        drawable->drawWithin (g, juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height),
                              juce::RectanglePlacement::stretchToFit, 1.0f);
    }

    outFile.deleteFile();
    juce::FileOutputStream out (outFile);
    juce::PNGImageFormat png;
    if (! out.openedOk() || ! png.writeImageToStream (image, out))
        return Fail ("cannot write " + outFile.getFullPathName());
    return 0;
}
/** A typeface of one glyph: a downward arrow at U+00C9, where the menu-arrow label's text
    is. Glyphs are in units of the font height, with the baseline at 0. */
int WriteArrowTypeface (const juce::File& outFile)
{
    juce::CustomTypeface arrow;
    arrow.setCharacteristics ("Menu Arrow", 0.8f, false, false, 0x00C9);
    juce::Path shape;
    shape.addTriangle (0.08f, -0.56f, 0.72f, -0.56f, 0.40f, -0.16f);
    arrow.addGlyph (0x00C9, shape, 0.8f);

    outFile.deleteFile();
    juce::FileOutputStream out (outFile);
    if (! out.openedOk() || ! arrow.writeToStream (out))
        return Fail ("cannot write " + outFile.getFullPathName());
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    if (args.size() >= 3 && args[0] == "stf")
    {
        const bool bold = args.contains ("bold");
        const bool italic = args.contains ("italic");
        if (! WriteTypefaceFile (juce::File (args[1]), juce::File (args[2]), bold, italic))
            return Fail ("cannot convert " + args[1]);
        return 0;
    }
    if (args.size() == 3 && args[0] == "png")
        return RenderPng (juce::File (args[1]), juce::File (args[2]));
    if (args.size() == 2 && args[0] == "arrow")
        return WriteArrowTypeface (juce::File (args[1]));

    return Fail ("usage: stf <font> <out> [bold] [italic] | png <svg> <out> | arrow <out>");
}
