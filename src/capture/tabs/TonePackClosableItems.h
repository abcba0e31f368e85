#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ncu
{
/** What the Tone Pack tab's chip box and link lists share: a list of texts shown as chips,
    each with a close mark at its right end that reacts a few pixels around it, and the one
    the mouse is over. Each subclass places the chips (Layout) and paints them. Message thread. */
class TonePackClosableItems : public juce::Component
{
public:
    struct CLOSE_MARK
    {
        int rightInset; // from the chip's right edge to the mark's box
        int maxWidth;   // the mark's box at most
        int grow;       // the hit area around the box
    };

    TonePackClosableItems (CLOSE_MARK mark, juce::MouseCursor::StandardCursorType restCursor);
    ~TonePackClosableItems() override;

    std::function<void (int index)> onRemove;

    /** Replaces the items when they differ; clears the hover mark and lays out again. */
    void SetItems (const juce::StringArray& items);
    const juce::StringArray& GetItems() const { return m_items; }
    /** Places the items for the width; the height the widget needs. */
    virtual int Layout (int width) = 0;
    juce::Rectangle<int> GetItemBounds (int index) const { return m_itemRects[index]; }
    juce::Rectangle<int> GetCloseArea (int index) const { return CloseBox (index).expanded (m_mark.grow); }
    int GetHovered() const { return m_hovered; }

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void resized() override { Layout (getWidth()); }

protected:
    juce::Rectangle<int> CloseBox (int index) const;
    /** The item whose close mark's hit area holds the point; -1 none. */
    int CloseAt (juce::Point<int> p) const;
    /** After the hover mark followed the mouse. */
    virtual void Hovered (const juce::MouseEvent&) {}

    juce::StringArray m_items;
    juce::Array<juce::Rectangle<int>> m_itemRects;
    int m_hovered = -1;

private:
    void SetHovered (int index);

    CLOSE_MARK m_mark;
    juce::MouseCursor::StandardCursorType m_restCursor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TonePackClosableItems)
};
} // namespace ncu
