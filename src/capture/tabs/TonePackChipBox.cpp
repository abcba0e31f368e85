/*
 * Wraps the chips into rows, puts the text field after the last one and turns clicks and keys into
 * callbacks. Layout fills m_itemRects from m_items, and painting and hit testing read those
 * rectangles, so it has to run after a change of items or width. The box removes nothing itself:
 * it passes an index to onRemove, and the owner edits its own list and hands it back through
 * SetItems.
 */
#include "capture/tabs/TonePackChipBox.h"

#include "capture/kit/FormattedText.h"
#include "capture/tabs/TabDrawing.h"
#include "t3b/KitText.h"

namespace ncu
{
namespace
{
juce::String CloseMark()
{
    return juce::String (juce::CharPointer_UTF8 ("\xc3\x97"));
}
} // namespace

// Backspace counts as handled just when a chip's removal was requested; with no chips it falls
// through to the editor. Tab on blank text falls through too, so it can still move the focus.
bool TonePackChipBox::Input::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() == juce::KeyPress::backspaceKey && getText().isEmpty() && onBackspaceWhenEmpty
        && onBackspaceWhenEmpty())
        return true;
    if (key.getKeyCode() == juce::KeyPress::tabKey && getText().trim().isNotEmpty() && onCommit)
    {
        onCommit();
        return true;
    }
    return juce::TextEditor::keyPressed (key);
}

TonePackChipBox::TonePackChipBox() : TonePackClosableItems ({ 12, 10, 4 }, juce::MouseCursor::IBeamCursor)
{
    m_input.onBackspaceWhenEmpty = [this] {
        if (m_items.isEmpty() || ! onRemove)
            return false;
        onRemove (m_items.size() - 1);
        return true;
    };
    addAndMakeVisible (m_input);
}

TonePackChipBox::~TonePackChipBox() = default;

int TonePackChipBox::Layout (int width)
{
    const auto font = MakeFont (0, 15.0f);
    m_itemRects.clearQuick();
    int x = 10, y = 8;
    for (const auto& chip : m_items)
    {
        // The 42 px are 12 before the text and 30 after it for the close mark: a 50 px text gives
        // a 92 px chip. A long text stops at the box's width less both 10 px margins.
        const int w = juce::jmax (0, juce::jmin (width - 20, t3b::TextWidth (font, chip) + 42));
        if (x > 10 && x + w > width - 10)
        {
            y += 30;
            x = 10;
        }
        m_itemRects.add ({ x, y, w, 24 });
        x += w + 6;
    }
    // The field shares the last row when at least 160 px are left there. In a 300 px box with one
    // 92 px chip, x is 108 and r is 182, so it stays beside the chip.
    juce::Rectangle<int> input;
    if (m_items.isEmpty())
        input = { 10, 8, width - 20, 28 };
    else if (const int r = (width - 10) - x; r > 159)
        input = { x, y - 2, r, 28 };
    else
        input = { 10, y + 28, width - 20, 28 };
    m_input.setBounds (input.withWidth (juce::jmax (0, input.getWidth())));
    return input.getY() + 36;
}

void TonePackChipBox::mouseUp (const juce::MouseEvent& e)
{
    if (const int i = CloseAt (e.getPosition()); i >= 0)
    {
        if (onRemove)
            onRemove (i);
        return;
    }
    m_input.grabKeyboardFocus();
}

void TonePackChipBox::paint (juce::Graphics& g)
{
    const auto box = getLocalBounds().toFloat();
    g.setColour (juce::Colour (0xff000000));
    g.fillRoundedRectangle (box, 6.0f);
    g.setColour (juce::Colour (m_input.hasKeyboardFocus (true) ? 0xff555555 : 0xff3a3a3a));
    g.drawRoundedRectangle (OutlineRect (getLocalBounds()), 6.0f, 1.0f);
    const auto font = MakeFont (0, 15.0f);
    for (int i = 0; i < m_itemRects.size(); ++i)
    {
        const auto& chip = m_itemRects.getReference (i);
        g.setColour (juce::Colour (0xff3a3a3e));
        g.fillRoundedRectangle (chip.toFloat(), 12.0f);
        t3b::DrawText (g, m_items[i], font, juce::Colour (0xffdddddd),
                       { chip.getX() + 12, chip.getY(), juce::jmax (0, chip.getWidth() - 42), chip.getHeight() },
                       juce::Justification::centredLeft);
        t3b::DrawText (g, CloseMark(), font, juce::Colour (i == m_hovered ? 0xffffffff : 0xff999999), CloseBox (i),
                       juce::Justification::centred);
    }
}
} // namespace ncu
