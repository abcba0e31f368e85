/*
 * Shows a popup of suggestion rows beside a text field and reports the index of the row picked.
 * Show attaches the list to the editor's keys and to the desktop's focus changes, then places and
 * raises it. Keys and mouse share one highlight, where -1 means none, and both Return and a click
 * end in Pick. Dismiss detaches the list again; it runs on a pick, on Escape, when the focus
 * leaves the editor and on destruction.
 */
#include "capture/kit/SuggestList.h"

#include "capture/kit/FormattedText.h"
#include "t3b/KitText.h"

namespace ncu
{
namespace
{
// Rows start below the heading strip. RowAt and paint both use these two values, so a click hits
// the row that is drawn there.
constexpr int kRowTop = 28;
constexpr int kRowHeight = 32;
} // namespace

SuggestList::SuggestList()
{
    // If a click took the focus from the editor, globalFocusChanged would dismiss the list.
    setWantsKeyboardFocus (false);
    setMouseClickGrabsKeyboardFocus (false);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

SuggestList::~SuggestList()
{
    Dismiss();
    // Dismiss unregisters only while the list is visible, so a list hidden some other way is still
    // registered here.
    if (m_listening)
        juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void SuggestList::Show (juce::TextEditor& editor, juce::Component& parent, const juce::String& query,
                        const juce::StringArray& items, const juce::String& extra)
{
    const int rows = items.size() + (extra.isNotEmpty() ? 1 : 0);
    if (rows == 0)
    {
        Dismiss();
        return;
    }
    if (auto* old = m_editor.getComponent(); old != nullptr && old != &editor)
        old->removeKeyListener (this);
    if (m_editor.getComponent() != &editor)
    {
        m_editor = &editor;
        editor.addKeyListener (this);
    }
    // Show runs again while the list is open; m_listening keeps the registration to one.
    if (! isVisible() && ! m_listening)
    {
        juce::Desktop::getInstance().addFocusChangeListener (this);
        m_listening = true;
    }
    m_items = items;
    m_extra = extra;
    m_query = query;
    m_highlighted = -1;
    if (getParentComponent() != &parent)
    {
        setVisible (false);
        parent.addChildComponent (this);
    }

    const auto r = parent.getLocalArea (editor.getParentComponent(), editor.getBounds());
    // 34 is the 28 above the rows plus 6 below: 3 rows give 130.
    const int h = kRowHeight * rows + 34;
    const int w = juce::jmax (r.getWidth(), 220);
    // Below the field by default, above it only when below overflows and above fits. A field from
    // y 200 to 236 in a parent 300 high with h = 130 would end at 370, so top becomes 66.
    int top = r.getBottom() + 4;
    if (top + h > parent.getHeight() && r.getY() - 4 - h >= 0)
        top = r.getY() - 4 - h;
    setBounds (r.getX(), top, w, h);
    setVisible (true);
    toFront (false);
    repaint();
}

void SuggestList::Dismiss()
{
    if (isVisible())
    {
        if (m_listening)
        {
            juce::Desktop::getInstance().removeFocusChangeListener (this);
            m_listening = false;
        }
        setVisible (false);
    }
    if (auto* editor = m_editor.getComponent())
        editor->removeKeyListener (this);
    m_editor = nullptr;
    m_highlighted = -1;
}

void SuggestList::Pick (int row)
{
    // Dismissing first lets the callback call Show again without having its list closed.
    Dismiss();
    if (onPick)
        onPick (row);
}

int SuggestList::RowAt (juce::Point<int> p) const
{
    // The kRowTop test is needed because integer division rounds towards zero: y = 20 would give
    // -8 / 32 = 0, the first row.
    if (p.x < 6 || p.x >= getWidth() - 6 || p.y < kRowTop)
        return -1;
    const int row = (p.y - kRowTop) / kRowHeight;
    return row < GetRowCount() ? row : -1;
}

void SuggestList::SetHighlighted (int row)
{
    if (row == m_highlighted)
        return;
    m_highlighted = row;
    repaint();
}

void SuggestList::mouseMove (const juce::MouseEvent& e)
{
    SetHighlighted (RowAt (e.getPosition()));
}

void SuggestList::mouseExit (const juce::MouseEvent&)
{
    SetHighlighted (-1);
}

void SuggestList::mouseDown (const juce::MouseEvent& e)
{
    if (const int row = RowAt (e.getPosition()); row >= 0)
        Pick (row);
}

bool SuggestList::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    return HandleKey (key);
}

bool SuggestList::HandleKey (const juce::KeyPress& key)
{
    const int rows = GetRowCount();
    if (! isVisible() || rows == 0)
        return false;
    // Combinations such as Shift with an arrow stay with the editor.
    if (key.getModifiers().isAnyModifierKeyDown())
        return false;
    const int code = key.getKeyCode();
    if (code == juce::KeyPress::downKey)
    {
        // Wraps round: with 3 rows, -1 goes to 0 and 2 goes to 0.
        m_highlighted = (m_highlighted + 1) % rows;
        repaint();
        return true;
    }
    if (code == juce::KeyPress::upKey)
    {
        m_highlighted = m_highlighted <= 0 ? rows - 1 : m_highlighted - 1;
        repaint();
        return true;
    }
    if (code == juce::KeyPress::returnKey)
    {
        // With no row highlighted, Return is left to the editor and its own Return handling.
        if (m_highlighted < 0)
            return false;
        Pick (m_highlighted);
        return true;
    }
    if (code == juce::KeyPress::escapeKey)
    {
        Dismiss();
        return true;
    }
    return false;
}

void SuggestList::globalFocusChanged (juce::Component* focused)
{
    if (isVisible() && focused != m_editor.getComponent())
        Dismiss();
}

void SuggestList::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour (juce::Colour (0xff1f1f1f));
    g.fillRoundedRectangle (bounds, 8.0f);
    g.setColour (juce::Colour (0xff444444));
    g.drawRoundedRectangle (bounds.reduced (0.5f), 8.0f, 1.0f);
    g.setColour (juce::Colour (0xff888888));
    g.setFont (MakeFont (0, 12.0f));
    g.drawText ("FROM TONE3000", 14, 8, getWidth() - 28, 14, juce::Justification::centredLeft, false);

    const auto plain = MakeFont (0, 16.0f);
    const auto bold = MakeFont (1, 16.0f);
    for (int i = 0; i < GetRowCount(); ++i)
    {
        const int y = kRowTop + kRowHeight * i;
        const juce::Rectangle<int> area (16, y, juce::jmax (getWidth() - 32, 0), kRowHeight);
        if (i == m_highlighted)
        {
            g.setColour (juce::Colour (0xff333336));
            g.fillRoundedRectangle (6.0f, (float) y, (float) (getWidth() - 12), (float) kRowHeight, 5.0f);
        }
        // GetRowCount counts a non-empty m_extra as one row after the items, so this index is past
        // the end of m_items.
        if (i >= m_items.size())
        {
            t3b::DrawText (g, m_extra, t3b::MakeFont (16.0f, t3b::FONT_ITALIC), juce::Colour (0xffaaaaaa), area,
                           juce::Justification::centredLeft);
            continue;
        }
        const auto& item = m_items[i];
        juce::AttributedString text;
        text.setWordWrap (juce::AttributedString::none);
        text.setJustification (juce::Justification::centredLeft);
        // Only the first match is bold, in the item's own case: "amp" in "Big Amp" is found at 4
        // and splits it into "Big ", "Amp" and an empty rest.
        const int at = m_query.isEmpty() ? -1 : item.indexOfIgnoreCase (m_query);
        if (at < 0)
            text.append (item, plain, juce::Colour (0xffdddddd));
        else
        {
            text.append (item.substring (0, at), plain, juce::Colour (0xffdddddd));
            text.append (item.substring (at, at + m_query.length()), bold, juce::Colours::white);
            text.append (item.substring (at + m_query.length()), plain, juce::Colour (0xffdddddd));
        }
        text.draw (g, area.toFloat());
    }
}
} // namespace ncu
