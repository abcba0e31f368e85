#pragma once

#include "capture/tabs/TonePackClosableItems.h"

namespace ncu
{
/** The Tone Pack tab's web links and linked tones: small chips with a close mark, wrapped
    in rows. Holds only what it shows. Message thread. */
class TonePackLinkList final : public TonePackClosableItems
{
public:
    explicit TonePackLinkList (juce::Colour textColour);
    ~TonePackLinkList() override;

    /** Places the items for the width; the height they need, 0 with none. */
    int Layout (int width) override;

    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

private:
    void Hovered (const juce::MouseEvent& e) override;

    juce::Colour m_textColour;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TonePackLinkList)
};

/** The scrolled content of the Tone Pack tab's links area: it paints the two headings; the
    tab owns and places its children (TonePackPage::LayoutLinks). */
class TonePackLinksContent final : public juce::Component
{
public:
    TonePackLinksContent() = default;

    juce::Rectangle<int> webLinksHeading, linkedTonesHeading;

    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TonePackLinksContent)
};
} // namespace ncu
