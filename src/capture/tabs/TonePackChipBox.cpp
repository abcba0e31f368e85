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

TonePackChipBox::TonePackChipBox()
{
    setMouseCursor (juce::MouseCursor::IBeamCursor);
    m_input.onBackspaceWhenEmpty = [this] {
        if (m_chips.isEmpty() || ! onRemove)
            return false;
        onRemove (m_chips.size() - 1);
        return true;
    };
    addAndMakeVisible (m_input);
}

TonePackChipBox::~TonePackChipBox() = default;

void TonePackChipBox::SetChips (const juce::StringArray& chips)
{
    if (chips == m_chips)
        return;
    m_chips = chips;
    m_hovered = -1;
    Layout (getWidth());
    repaint();
}

int TonePackChipBox::Layout (int width)
{
    const auto font = MakeFont (0, 15.0f);
    m_chipRects.clearQuick();
    int x = 10, y = 8;
    for (const auto& chip : m_chips)
    {
        const int w = juce::jmax (0, juce::jmin (width - 20, t3b::TextWidth (font, chip) + 42));
        if (x > 10 && x + w > width - 10)
        {
            y += 30;
            x = 10;
        }
        m_chipRects.add ({ x, y, w, 24 });
        x += w + 6;
    }
    juce::Rectangle<int> input;
    if (m_chips.isEmpty())
        input = { 10, 8, width - 20, 28 };
    else if (const int r = (width - 10) - x; r > 159)
        input = { x, y - 2, r, 28 };
    else
        input = { 10, y + 28, width - 20, 28 };
    m_input.setBounds (input.withWidth (juce::jmax (0, input.getWidth())));
    return input.getY() + 36;
}

juce::Rectangle<int> TonePackChipBox::CloseBox (int index) const
{
    const auto& chip = m_chipRects.getReference (index);
    const int inner = juce::jmax (0, chip.getWidth() - 12);
    const int m = juce::jmin (inner, 10);
    return { chip.getX() + inner - m, chip.getY(), m, chip.getHeight() };
}

juce::Rectangle<int> TonePackChipBox::GetCloseArea (int index) const
{
    return CloseBox (index).expanded (4);
}

int TonePackChipBox::CloseAt (juce::Point<int> p) const
{
    for (int i = 0; i < m_chipRects.size(); ++i)
        if (GetCloseArea (i).contains (p))
            return i;
    return -1;
}

void TonePackChipBox::mouseMove (const juce::MouseEvent& e)
{
    const int i = CloseAt (e.getPosition());
    if (i == m_hovered)
        return;
    m_hovered = i;
    setMouseCursor (i >= 0 ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::IBeamCursor);
    repaint();
}

void TonePackChipBox::mouseExit (const juce::MouseEvent&)
{
    if (m_hovered < 0)
        return;
    m_hovered = -1;
    setMouseCursor (juce::MouseCursor::IBeamCursor);
    repaint();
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
    for (int i = 0; i < m_chipRects.size(); ++i)
    {
        const auto& chip = m_chipRects.getReference (i);
        g.setColour (juce::Colour (0xff3a3a3e));
        g.fillRoundedRectangle (chip.toFloat(), 12.0f);
        t3b::DrawText (g, m_chips[i], font, juce::Colour (0xffdddddd),
                       { chip.getX() + 12, chip.getY(), juce::jmax (0, chip.getWidth() - 42), chip.getHeight() },
                       juce::Justification::centredLeft);
        t3b::DrawText (g, CloseMark(), font, juce::Colour (i == m_hovered ? 0xffffffff : 0xff999999), CloseBox (i),
                       juce::Justification::centred);
    }
}
} // namespace ncu
