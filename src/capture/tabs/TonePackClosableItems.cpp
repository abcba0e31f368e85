/*
 * Tracks which close mark the mouse is over and repaints on a change, while the subclass supplies
 * the rectangles through Layout. m_itemRects must match m_items index for index, since hit
 * testing, painting and onRemove share that index.
 */
#include "capture/tabs/TonePackClosableItems.h"

namespace ncu
{
TonePackClosableItems::TonePackClosableItems (CLOSE_MARK mark, juce::MouseCursor::StandardCursorType restCursor)
    : m_mark (mark), m_restCursor (restCursor)
{
    setMouseCursor (restCursor);
}

TonePackClosableItems::~TonePackClosableItems() = default;

void TonePackClosableItems::SetItems (const juce::StringArray& items)
{
    if (items == m_items)
        return;
    m_items = items;
    m_hovered = -1;
    // The component's own size has not changed, so no resized() would come to place the new items.
    Layout (getWidth());
    repaint();
}

juce::Rectangle<int> TonePackClosableItems::CloseBox (int index) const
{
    const auto& item = m_itemRects.getReference (index);
    const int inner = juce::jmax (0, item.getWidth() - m_mark.rightInset);
    const int m = juce::jmin (inner, m_mark.maxWidth);
    return { item.getX() + inner - m, item.getY(), m, item.getHeight() };
}

int TonePackClosableItems::CloseAt (juce::Point<int> p) const
{
    // Hit areas of neighbouring rows may overlap and the lower index wins: chips 24 px high, 30 px
    // apart and grown by 4 px share 2 px.
    for (int i = 0; i < m_itemRects.size(); ++i)
        if (GetCloseArea (i).contains (p))
            return i;
    return -1;
}

void TonePackClosableItems::SetHovered (int index)
{
    if (index == m_hovered)
        return;
    m_hovered = index;
    setMouseCursor (index >= 0 ? juce::MouseCursor::PointingHandCursor : m_restCursor);
    repaint();
}

void TonePackClosableItems::mouseMove (const juce::MouseEvent& e)
{
    SetHovered (CloseAt (e.getPosition()));
    Hovered (e);
}

void TonePackClosableItems::mouseExit (const juce::MouseEvent& e)
{
    SetHovered (-1);
    // A point outside the items, so that a subclass finds none under the mouse.
    Hovered (e.withNewPosition (juce::Point<float> (-1.0f, -1.0f)));
}
} // namespace ncu
