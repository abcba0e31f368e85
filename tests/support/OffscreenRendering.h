#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>

// Off-screen rendering and pixel checks shared by the component tests.
namespace lfrender
{
inline juce::Image Blank (int w, int h)
{
    return juce::Image (juce::Image::ARGB, w, h, true, juce::SoftwareImageType());
}

/** An image of one colour, for widgets that draw images. */
inline juce::Image Solid (juce::Colour colour, int w, int h)
{
    auto image = Blank (w, h);
    image.clear (image.getBounds(), colour);
    return image;
}

inline juce::Image Render (juce::Component& c)
{
    auto image = Blank (c.getWidth(), c.getHeight());
    juce::Graphics g (image);
    c.paintEntireComponent (g, true);
    return image;
}

/** Colours equal within `tolerance` per channel (antialiasing and blending round). */
inline bool Near (juce::Colour a, juce::Colour b, int tolerance = 2)
{
    return std::abs (a.getAlpha() - b.getAlpha()) <= tolerance && std::abs (a.getRed() - b.getRed()) <= tolerance
        && std::abs (a.getGreen() - b.getGreen()) <= tolerance && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

/** How many pixels in the area are within `tolerance` of the colour. */
inline int CountNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance = 2)
{
    area = area.getIntersection (image.getBounds());
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (Near (image.getPixelAt (x, y), colour, tolerance))
                ++n;
    return n;
}

/** Pixels in the area that are not fully transparent. */
inline int CountPainted (const juce::Image& image, juce::Rectangle<int> area)
{
    area = area.getIntersection (image.getBounds());
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                ++n;
    return n;
}

inline bool SamePixels (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}

/** Writes the image to the build folder under that name, for a person to look at.
    Staged beside it, so that the rename replaces it whole while another run reads it. */
inline void KeepForALook (const juce::Image& image, const juce::String& fileName)
{
    const auto kept = juce::File (RW_TEST_HELPER_DIR).getSiblingFile (fileName);
    const auto staged = kept.getSiblingFile (kept.getFileNameWithoutExtension() + "-" + juce::Uuid().toDashedString()
                                             + kept.getFileExtension());
    bool written = false;
    {
        juce::FileOutputStream out (staged);
        written = out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out);
    }
    if (! written || ! staged.replaceFileIn (kept))
        staged.deleteFile();
}

/** True when the process can reach a display (real popup windows need one). */
inline bool HasDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}
} // namespace lfrender
