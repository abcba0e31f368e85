/*
 * Paints the small shapes, headings and pictures of the capture views onto the Graphics it is
 * handed and keeps no state of its own. Headings are drawn and measured with one font builder, so
 * a width asked for beforehand agrees with the one drawn. Both gear drawings resolve their code
 * through the same table lookup. Icons, assets and built-in SVGs go through the t3b helpers.
 */
#include "capture/kit/KitDrawing.h"

#include "capture/engine/CaptureArt.h"
#include "capture/kit/CaptureTypes.h"
#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"


namespace ncu
{
namespace
{
// JUCE takes extra kerning as a share of the font height, so dividing 1.2 by the height gives the
// same pixel gap at each size.
juce::Font HeadingFont (float size)
{
    auto font = MakeFont (1, size);
    font.setExtraKerningFactor (1.2f / font.getHeight());
    return font;
}

// Linear scan with a case-sensitive match: the first entry with the code wins, null means none.
// The pointer leads into the table itself, so callers must not free it.
const PACK_GEAR* FindGear (const juce::String& code)
{
    int count = 0;
    const auto* gears = GetPackGears (count);
    for (int i = 0; i < count; ++i)
        if (code == gears[i].code)
            return &gears[i];
    return nullptr;
}
} // namespace

float HeadingWidth (const juce::String& text, float size)
{
    return (float) t3b::TextWidth (HeadingFont (size), text);
}

float DrawHeading (juce::Graphics& g, const juce::String& text, int x, int y, int w, int h, juce::Colour colour,
                   float size)
{
    const auto font = HeadingFont (size);
    g.setColour (colour);
    g.setFont (font);
    g.drawText (text, x, y, w, h, juce::Justification::centredLeft, false);
    return (float) t3b::TextWidth (font, text);
}

void DrawPanel (juce::Graphics& g, int x, int y, int w, int h, juce::Colour fill, juce::Colour outline)
{
    g.setColour (fill);
    g.fillRoundedRectangle ((float) x, (float) y, (float) w, (float) h, 8.0f);
    g.setColour (outline);
    // A 1 px stroke is centred on its path; the half-pixel shift and the size less 1 keep it on
    // whole pixels inside the fill. With x 0 and w 10 the path runs from 0.5 to 9.5.
    g.drawRoundedRectangle ((float) x + 0.5f, (float) y + 0.5f, (float) juce::jmax (w - 1, 0),
                            (float) juce::jmax (h - 1, 0), 8.0f, 1.0f);
}

void DrawCheck (juce::Graphics& g, juce::Colour colour, float x, float y, float w, float h, float thickness)
{
    juce::Path path;
    path.startNewSubPath (x, y + 0.55f * h);
    path.lineTo (x + 0.38f * w, y + 0.92f * h);
    path.lineTo (x + w, y + 0.08f * h);
    g.setColour (colour);
    g.strokePath (path, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void DrawDots (juce::Graphics& g, juce::Colour colour, float x, float y, float w, float h)
{
    const float cx = x + w / 2.0f, cy = y + h / 2.0f;
    g.setColour (colour);
    // The dots ignore the box size: radius 1.5 at offsets of 5 spans 13 px around the centre.
    for (const float dx : { -5.0f, 0.0f, 5.0f })
        g.fillEllipse (cx + dx - 1.5f, cy - 1.5f, 3.0f, 3.0f);
}

void DrawChevron (juce::Graphics& g, juce::Colour colour, bool expanded, float x, float y, float w, float h)
{
    const juce::Rectangle<float> area (x, y, w, h);
    // Undoes the quarter turn on return, so it does not reach what the caller draws next.
    juce::Graphics::ScopedSaveState state (g);
    if (expanded)
        g.addTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi, area.getCentreX(),
                                                         area.getCentreY()));
    t3b::DrawIcon (g, 0, colour, area, false);
}

void DrawGearBadge (juce::Graphics& g, const juce::String& code, int x, int y, int w, int h, float fontSize)
{
    const auto* gear = FindGear (code);
    if (gear == nullptr)
        return;
    // The disc stays 18 px wide. In a narrower box it is centred and overhangs both sides: w 10
    // gives x - 4.
    const float left = (float) x + (w < 19 ? (float) (w - 18) / 2.0f : 0.0f);
    const float top = (float) y + (float) (h - 18) / 2.0f;
    g.setColour (juce::Colour (gear->colour));
    g.fillEllipse (left, top, 18.0f, 18.0f);
    t3b::DrawAsset (g, gear->icon, { left + 2.5f, top + 2.5f, 13.0f, 13.0f }, juce::Colour (0xff141414), 1.0f);
    const int side = juce::jmin (w, 18);
    // The gap before the label is 7 px, or less when the box runs out: w 60 puts the text at 25
    // with 35 px left, w 20 puts it at 20 with none.
    const int textLeft = side + juce::jmin (w - side, 7);
    t3b::DrawText (g, gear->label, MakeFont (0, fontSize), juce::Colour (0xffcccccc),
                   { x + textLeft, y, juce::jmax (w - textLeft, 0), h }, juce::Justification::centredLeft);
}

void DrawGearIcon (juce::Graphics& g, const juce::String& code, float x, float y, float w, float h)
{
    const auto* gear = FindGear (code);
    if (gear == nullptr)
        return;
    const juce::Rectangle<float> area (x, y, w, h);
    g.setColour (juce::Colour (gear->colour));
    g.fillEllipse (area);
    t3b::DrawAsset (g, gear->icon, area.withSizeKeepingCentre (w * 0.7f, h * 0.7f), juce::Colour (0xff141414), 1.0f);
}

void DrawSvg (juce::Graphics& g, const char* name, float x, float y, float w, float h, float opacity)
{
    if (name == nullptr)
        return;
    // The kit's drawable cache keeps parsed drawings for the process and stores nothing
    // for text that does not parse, so a missing name is looked up again next time.
    const juce::String key = juce::String ("ncu-svg:") + name;
    // The prefix keeps these keys apart from other users of the shared cache. The drawable belongs
    // to that cache and must not be deleted here.
    auto* drawable = t3b::GetCachedDrawable (key, [name] {
        const char* svg = FindCaptureSvg (name);
        return svg == nullptr ? juce::String() : juce::String::fromUTF8 (svg);
    });
    if (drawable != nullptr)
        drawable->drawWithin (g, { x, y, w, h }, juce::RectanglePlacement::centred, opacity);
}
} // namespace ncu
