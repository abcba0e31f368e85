#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/Xlib.h>

#undef Bool
#undef Status
#undef None

// What the X server shows on its screen, read on a connection of its own: the pixels a
// person sees, where a component's own snapshot shows only what it would paint now.
class XServerScreen
{
public:
    XServerScreen() : m_display (XOpenDisplay (nullptr)) {}
    ~XServerScreen()
    {
        if (m_display != nullptr)
            XCloseDisplay (m_display);
    }

    bool IsAvailable() const { return m_display != nullptr; }

    /** The screen's pixels in the area (screen coordinates), opaque; invalid off screen. */
    juce::Image Grab (juce::Rectangle<int> area) const
    {
        if (m_display == nullptr)
            return {};
        const int screen = DefaultScreen (m_display);
        area = area.getIntersection ({ 0, 0, DisplayWidth (m_display, screen), DisplayHeight (m_display, screen) });
        if (area.isEmpty())
            return {};
        XSync (m_display, 0); // what the framework has sent is on the screen first
        auto* shot = XGetImage (m_display, DefaultRootWindow (m_display), area.getX(), area.getY(),
                                (unsigned int) area.getWidth(), (unsigned int) area.getHeight(), AllPlanes, ZPixmap);
        if (shot == nullptr)
            return {};
        juce::Image image (juce::Image::RGB, area.getWidth(), area.getHeight(), false, juce::SoftwareImageType());
        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
            {
                const auto p = shot->f.get_pixel (shot, x, y); // XGetPixel, without Xutil's macros
                image.setPixelAt (x, y, juce::Colour ((juce::uint8) ((p >> 16) & 0xff), (juce::uint8) ((p >> 8) & 0xff),
                                                      (juce::uint8) (p & 0xff)));
            }
        shot->f.destroy_image (shot); // XDestroyImage
        return image;
    }

    /** The screen's pixel at a point of the component; transparent off screen. */
    juce::Colour PixelAt (const juce::Component& c, juce::Point<int> local) const
    {
        const auto at = c.localPointToGlobal (local);
        const auto shot = Grab ({ at.x, at.y, 1, 1 });
        return shot.isValid() ? shot.getPixelAt (0, 0) : juce::Colour();
    }

    /** The share (0-1) of pixels of two images of one size that differ by more than
        `tolerance` in a channel. */
    static double ShareDiffering (const juce::Image& a, const juce::Image& b, int tolerance = 24)
    {
        if (! a.isValid() || a.getBounds() != b.getBounds())
            return 1.0;
        int differing = 0;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
            {
                const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
                if (std::abs (p.getRed() - q.getRed()) > tolerance || std::abs (p.getGreen() - q.getGreen()) > tolerance
                    || std::abs (p.getBlue() - q.getBlue()) > tolerance)
                    ++differing;
            }
        return (double) differing / (double) (a.getWidth() * a.getHeight());
    }

private:
    Display* m_display;
};
