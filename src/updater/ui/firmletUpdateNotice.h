#pragma once

#include "skin/SkinManager.h"

#include <functional>
#include <memory>

/** The clickable rounded box of the updater window that offers an update and later shows
    that it is done; its glow is painted by the parent (PaintGlow). Owned by the window;
    message thread. */
class firmletUpdateNotice : public juce::Component
{
public:
    firmletUpdateNotice();

    /** Reads the notice's element; nothing without store or element. */
    void ApplySkin (const SkinManager* skin, const juce::XmlElement* element);
    void SetTexts (const juce::String& line1, const juce::String& line2);
    void SetDone (bool done);
    /** The firmware offer's state: "available" or "downloaded" texts, shown while offered
        and nothing covers it (the parent repaints the glow when that changes). */
    void ShowFirmwareOffer (bool offered, bool downloaded, const juce::String& version, bool covered);
    bool IsDone() const { return m_done; }
    /** The glow behind the notice, in the parent's coordinates; the parent calls it from
        its own paint. */
    void PaintGlow (juce::Graphics& g);

    /** Run after a press and a release inside the notice. */
    std::function<void()> onClick;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;

private:
    void RepaintWithGlow();

    bool m_done = false;
    juce::String m_line1, m_line2;
    bool m_pressed = false;
    float m_radius = 7.0f;
    juce::Colour m_fill { 0xff000000 }, m_fillDown { 0xff003b3b }, m_border { 0xff33ffff },
        m_borderDone { 0xff09ad71 }, m_glow { 0xff33ffff }, m_fontColour { 0xffffffff };
    float m_glowAlphaOver = 0.45f;
    int m_glowRadiusOver = 8;
    float m_glowAlphaDown = 0.7f;
    int m_glowRadiusDown = 12;
    std::unique_ptr<juce::Drawable> m_icon, m_iconDone;
    juce::Rectangle<float> m_iconBounds, m_iconDoneBounds;
    juce::Rectangle<int> m_line1Bounds, m_line2Bounds;
    juce::Font m_font;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (firmletUpdateNotice)
};
