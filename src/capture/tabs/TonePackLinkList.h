#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ncu
{
/** The Tone Pack tab's web links and linked tones: small chips with a close mark, wrapped
    in rows. Holds only what it shows. Message thread. */
class TonePackLinkList final : public juce::Component
{
public:
    explicit TonePackLinkList (juce::Colour textColour);
    ~TonePackLinkList() override;

    std::function<void (int index)> onRemove;

    /** Replaces the items when they differ; clears the hover mark and lays out again. */
    void SetItems (const juce::StringArray& items);
    const juce::StringArray& GetItems() const { return m_items; }
    /** Places the items for the width; the height they need, 0 with none. */
    int Layout (int width);
    juce::Rectangle<int> GetItemBounds (int index) const { return m_itemRects[index]; }
    juce::Rectangle<int> GetCloseArea (int index) const { return CloseBox (index).expanded (3); }
    int GetHovered() const { return m_hovered; }

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override { Layout (getWidth()); }

private:
    juce::Rectangle<int> CloseBox (int index) const;
    int CloseAt (juce::Point<int> p) const;

    juce::Colour m_textColour;
    juce::StringArray m_items;
    juce::Array<juce::Rectangle<int>> m_itemRects;
    int m_hovered = -1;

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
