/*
 * Holds a cell's state flags, its in-place rename and the way it answers mouse and keyboard. Input
 * is turned into cell codes: SendCellCode packs the on-icon flag and the modifier keys into one
 * number, and the two getters unpack it for the receiver. The open rename editor comes before the
 * list for keys, and the list comes before the cell's own handling. Mouse presses and releases
 * share the drag flags, which mouseDown clears and mouseUp reads to tell a drag from a click.
 */
#include "widgets/ScrollableListCell.h"

#include "core/Dialogs.h"
#include "widgets/ScrollableListCellAccessibilityHandler.h"
#include "widgets/VexlScrollableListCtrl.h"

namespace
{
// A cell code's data: the on-icon flag in bit 0, the keys held in the bits above.
int32_t PackCodeData (bool flag, juce::ModifierKeys mods)
{
    // Example: on the icon with Ctrl held, whose raw flag is 2, gives 1 | 4 = 5. GetCellCode reads
    // bit 0 as true, and 5 >> 1 gives Ctrl back.
    return (flag ? 1 : 0) | (mods.getRawFlags() << 1);
}
} // namespace

// State --------------------------------------------------------------------------------

void ScrollableListCell::SetCurrent (bool current)
{
    if (m_current != current)
    {
        m_current = current;
        repaint();
    }
}

void ScrollableListCell::SetUnderlineCurrent (bool on)
{
    m_underlineCurrent = on;
    repaint();
}

void ScrollableListCell::SetHighlighted (bool hover)
{
    if (m_hover != hover)
    {
        m_hover = hover;
        repaint();
    }
}

void ScrollableListCell::SetSelected (bool selected)
{
    if (m_selected != selected)
    {
        m_selected = selected;
        repaint();
        // The handler can be null, for instance while the cell is in no window; then there is
        // nobody to notify.
        if (auto* handler = getAccessibilityHandler())
            handler->notifyAccessibilityEvent (juce::AccessibilityEvent::rowSelectionChanged);
    }
}

void ScrollableListCell::SetDropHighlight (bool on)
{
    if (m_dropHighlight != on)
    {
        m_dropHighlight = on;
        repaint();
    }
}

// Rename -------------------------------------------------------------------------------

void ScrollableListCell::SetRenameEnabled (bool on)
{
    m_renameEnabled = on;
}

void ScrollableListCell::SetRenameRestrictions (int maxLength, const juce::String& allowedCharacters)
{
    m_editor.SetRestrictions (maxLength, allowedCharacters);
}

void ScrollableListCell::SetRenameOutlineColour (juce::Colour c)
{
    m_editor.setColour (juce::TextEditor::focusedOutlineColourId, c);
}

void ScrollableListCell::ApplyEditorFont()
{
    // The editor uses the plain face even when the name is painted bold or italic. The colour is
    // set under both ids because the label and the text editor it opens each look up their own.
    m_editor.setFont (m_nameFonts[0]);
    m_editor.setColour (juce::Label::textColourId, m_nameColour);
    m_editor.setColour (juce::TextEditor::textColourId, m_nameColour);
}

void ScrollableListCell::SetRenameNameOnly (bool on)
{
    m_renameNameOnly = on;
    // The editor's bounds depend on this flag, so they are worked out again at once.
    resized();
}

bool ScrollableListCell::StartRename()
{
    // A second call during an edit is refused, or it would overwrite what has been typed so far.
    if (! m_renameEnabled || m_editor.isBeingEdited())
        return false;
    // Sent without notification, since filling the box is not a rename and must not reach
    // labelTextChanged.
    m_editor.setText (m_item.name, juce::dontSendNotification);
    m_editor.setVisible (true);
    m_editor.showEditor();
    // Works only after showEditor, which creates the text editor that takes the focus.
    FocusRenameEditor();
    // A menu that opened the rename hands the focus back to where it was once its window
    // has gone; the editor takes it again then.
    juce::MessageManager::callAsync ([safe = juce::Component::SafePointer<ScrollableListCell> (this)] {
        if (safe != nullptr)
            safe->FocusRenameEditor();
    });
    repaint();
    return true;
}

bool ScrollableListCell::FocusRenameEditor()
{
    auto* editor = m_editor.getCurrentTextEditor();
    if (editor == nullptr)
        return false;
    // JUCE expects a component to be on screen before it grabs the focus, hence the isShowing
    // test. The result says whether an editor is open, not whether it got the focus.
    if (! editor->hasKeyboardFocus (false) && editor->isShowing())
        editor->grabKeyboardFocus();
    return true;
}

bool ScrollableListCell::PassKeyToRename (const juce::KeyPress& key)
{
    auto* editor = m_editor.getCurrentTextEditor();
    if (editor == nullptr)
        return false;
    FocusRenameEditor();
    // The editor's own answer is dropped on purpose: even a key it has no use for counts as
    // handled, so it cannot go on to the list.
    editor->keyPressed (key);
    return true;
}

void ScrollableListCell::labelTextChanged (juce::Label* label)
{
    if (label != &m_editor)
        return;
    const auto text = m_editor.getText();
    // Case is ignored, so with "Init" reserved, "INIT" is refused as well.
    const bool reserved = std::any_of (m_reservedNames.begin(), m_reservedNames.end(),
                                       [&] (const juce::String& r) { return r.equalsIgnoreCase (text); });
    if (text.trim().isEmpty() || reserved)
    {
        // The slot keeps its name; once the warning is read the box opens on it again.
        m_editor.setText (m_item.name, juce::dontSendNotification);
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Warning",
                                    reserved ? "This name is reserved.\nPlease enter a different name."
                                             : "A name cannot be empty.\nPlease enter a name.",
                                    [safe = juce::Component::SafePointer<ScrollableListCell> (this)] {
                                        if (safe != nullptr)
                                            safe->StartRename();
                                    });
        return;
    }
    // Trimming serves only the empty test above. The name is stored as typed, with any spaces
    // around it.
    m_item.name = text;
    auto* list = GetList();
    // A longer or shorter name can change the width its column needs.
    if (list != nullptr && list->AppliesAutoLayout())
        list->RequestColumnLayout (this);
    repaint();
    // The owner hears of the new name before the edit returns.
    SendCellCode (SLC_CELL_RENAMED, false);
}

// Codes --------------------------------------------------------------------------------

void ScrollableListCell::SendCellCode (int code, bool flag, juce::ModifierKeys mods)
{
    // The last argument is true for a rename alone, which has to arrive before the edit returns.
    m_codes.Send (code, PackCodeData (flag, mods), code == SLC_CELL_RENAMED);
}

int ScrollableListCell::GetCellCode (bool& flag) const
{
    flag = (m_codes.Data() & 1) != 0;
    return m_codes.Code();
}

juce::ModifierKeys ScrollableListCell::GetCellCodeModifiers() const
{
    return juce::ModifierKeys (m_codes.Data() >> 1);
}

bool ScrollableListCell::IsPointOnIcon (int x, int y) const
{
    if (! m_item.icon)
        return false;
    // The icon is centred in its area. With an area 40 wide, a cell 20 high and size 16, the
    // square starts at (20 - 8, 10 - 8) = (12, 2). The clamps keep an oversized icon from starting
    // left of or above the cell.
    const int size = juce::jmax (0, m_item.iconSize);
    const int areaWidth = m_geometry.iconArea.getWidth();
    const juce::Rectangle<int> icon (juce::jmax (0, areaWidth / 2 - size / 2), juce::jmax (0, getHeight() / 2 - size / 2),
                                     size, size);
    return icon.contains (x, y);
}

void ScrollableListCell::Activate()
{
    auto* list = GetList();
    if (list == nullptr || ! isEnabled() || ! HasText() || list->GetCellIndex (this) < 0)
        return;
    // The cell is selected first, so the Return passed on below finds it as the selection. The
    // cell sends its own code only when the list does not use the key.
    list->SetCellSelected (list->GetCellIndex (this), true, true, true);
    if (! list->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)))
        SendCellCode (SLC_CELL_ACTIVATED, false);
}

// Mouse and keys ------------------------------------------------------------------------

void ScrollableListCell::mouseEnter (const juce::MouseEvent&)
{
    // A disabled cell does not light up, yet the list still hears of the pointer.
    if (isEnabled())
        SetHighlighted (true);
    if (auto* list = GetList())
        list->OnCellMouseEnter (this);
}

void ScrollableListCell::mouseExit (const juce::MouseEvent&)
{
    SetHighlighted (false);
    if (auto* list = GetList())
        list->OnCellMouseExit (this);
}

void ScrollableListCell::mouseDown (const juce::MouseEvent& e)
{
    // Cleared ahead of the early return, so that no press starts with the flags of the last one.
    m_dragTried = false;
    m_dragStarted = false;
    if (auto* list = GetList())
        list->KeepInView (this); // it gets the rest of the gesture, wherever the view goes
    if (! isEnabled() || ! HasText())
        return;
    const bool onIcon = IsPointOnIcon (e.x, e.y);
    // The popup button wins over the click count. A double click gives pressed, released, then
    // activated; its second release sends nothing, as mouseUp answers only to a count of 1.
    if (e.mods.isPopupMenu())
        SendCellCode (SLC_CELL_RIGHT_PRESSED, onIcon, e.mods);
    else
        SendCellCode (e.getNumberOfClicks() > 1 ? SLC_CELL_ACTIVATED : SLC_CELL_PRESSED, onIcon, e.mods);
    // JUCE then repeats mouseDrag every 250 ms while the button is down, so auto scroll goes on
    // under a pointer that stands still.
    beginDragAutoRepeat (250);
}

void ScrollableListCell::mouseUp (const juce::MouseEvent& e)
{
    // This and the release of the kept cell come before every return, so they happen however the
    // gesture ends.
    beginDragAutoRepeat (0);
    if (auto* list = GetList())
        list->KeepInView (nullptr);
    // A press that became a drag ends here without a released code, so a drop is not taken for a
    // click too.
    if (m_dragStarted)
    {
        m_dragStarted = false;
        m_cursorOperation = -1;
        if (auto* list = GetList())
            list->StopAutoScroll();
        setMouseCursor (juce::MouseCursor::NormalCursor);
        repaint();
        return;
    }
    // Letting go outside the cell cancels the click.
    if (! isEnabled() || ! HasText() || ! getLocalBounds().contains (e.getPosition()))
        return;
    const bool onIcon = IsPointOnIcon (e.x, e.y);
    if (e.mods.isPopupMenu())
        SendCellCode (SLC_CELL_RIGHT_RELEASED, onIcon, e.mods);
    else if (e.getNumberOfClicks() == 1)
        SendCellCode (SLC_CELL_RELEASED, onIcon, e.mods);
}

bool ScrollableListCell::keyPressed (const juce::KeyPress& key)
{
    // The open editor holds the component's modal state, so a key that missed it lands
    // here first: it belongs to the name, never to the list (Ctrl+A, Backspace).
    if (PassKeyToRename (key))
        return true;
    const auto mods = key.getModifiers();
    if (key.getKeyCode() == juce::KeyPress::tabKey && ! mods.isCtrlDown() && ! mods.isAltDown())
    {
        if (auto* list = GetList())
            list->FocusNeighbour (this, ! mods.isShiftDown());
        // Tab counts as handled even without a list. With Ctrl or Alt held it goes on as an
        // ordinary key.
        return true;
    }
    if (auto* list = GetList())
        if (list->keyPressed (key))
            return true;
    if (key.getKeyCode() == juce::KeyPress::returnKey && HasText())
    {
        SendCellCode (SLC_CELL_ACTIVATED, false);
        return true;
    }
    return false;
}

void ScrollableListCell::focusGained (FocusChangeType)
{
    // While a rename is open, focus given to the cell moves on to the editor.
    FocusRenameEditor();
    SetHighlighted (isMouseOverOrDragging (true));
}

void ScrollableListCell::focusLost (FocusChangeType)
{
    SetHighlighted (isMouseOverOrDragging (true));
}

void ScrollableListCell::resized()
{
    auto bounds = getLocalBounds();
    if (m_renameNameOnly)
    {
        const auto& name = m_geometry.name;
        // A name area of no height has not been laid out, so the full width stands in. For a name
        // from x 30 to 130 in a cell 100 wide, right is 100 and the editor is 100 - 30 - 1 = 69
        // wide.
        const int right = name.getHeight() > 0 ? juce::jmin (getWidth(), name.getRight()) : getWidth();
        bounds = { name.getX(), 0, juce::jmax (0, right - name.getX() - 1), getHeight() };
    }
    m_editor.setBounds (bounds);
    ApplyEditorFont();
}

void ScrollableListCell::Rescale (bool setBounds)
{
    ApplyStandardRescale (*this, setBounds);
}

std::unique_ptr<juce::AccessibilityHandler> ScrollableListCell::createAccessibilityHandler()
{
    return std::make_unique<ScrollableListCellAccessibilityHandler> (*this);
}
