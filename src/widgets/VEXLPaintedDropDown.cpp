/*
 * Runs a selector whose shown item and requested item live in two separate indices over one item
 * list. A click on the value label, an arrow key or a menu choice ends in Report, which stores
 * m_reportedIndex and sends PCC_VALUE but leaves the label alone. The label follows when
 * ShowDeviceValue or another caller selects an item, which moves m_shownIndex and passes the text
 * through UpdateValueText. In numeric-entry mode the list is bypassed: m_numericText and
 * m_numericValue hold the state, and the value label's editor takes the menu's place. Labels must
 * be set before the tooltip and before any text meant for them, since a new label starts from its
 * own properties.
 */
#include "widgets/VEXLPaintedDropDown.h"

#include "skin/SkinRectangle.h"
#include "widgets/PopupMenuSeam.h"

#include <cmath>

VEXLPaintedDropDown::VEXLPaintedDropDown()
{
    // Needed for keyPressed and focusGained to be called at all.
    setWantsKeyboardFocus (true);
}

VEXLPaintedDropDown::~VEXLPaintedDropDown()
{
    stopTimer();
}

void VEXLPaintedDropDown::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    if (out == nullptr)
        return;
    *out = {};
    if (skin == nullptr || element == nullptr)
        return;
    out->bounds = ParseSkinRectangle (element->getStringAttribute ("bounds"));
    out->tooltip = element->getStringAttribute ("toolTip");
    out->accessibilityLabel = element->getStringAttribute ("accessibilityLabel");
    // Children are matched by name, in any order; one with another name is skipped, and a part
    // with no child keeps its default record.
    for (auto* child : element->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = child->getStringAttribute ("name");
        if (name == "label")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out->label);
        else if (name == "labelValue")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out->labelValue);
        else if (name == "field")
            VEXLControlField::ReadSkinProperties (child, &out->field);
        else if (name == "fieldDisabled")
            VEXLControlField::ReadSkinProperties (child, &out->fieldDisabled);
    }
}

std::unique_ptr<VEXLPaintedDropDown> VEXLPaintedDropDown::CreateFromProperties (const PROPERTIES& properties)
{
    auto dropDown = std::make_unique<VEXLPaintedDropDown>();
    dropDown->setBounds (properties.bounds);
    dropDown->SetFieldStyle (properties.field, true);
    dropDown->SetFieldStyle (properties.fieldDisabled, false);
    dropDown->SetCaptionLabel (properties.label);
    dropDown->SetValueLabel (properties.labelValue);
    dropDown->setTooltip (properties.tooltip); // after the labels: the value label shows it too
    dropDown->SetAccessibleName (properties.accessibilityLabel);
    return dropDown;
}

// List ----------------------------------------------------------------------------------

bool VEXLPaintedDropDown::SetItems (const juce::StringArray& captions, const juce::StringArray& texts,
                                    const juce::Array<int>& ids, const juce::Array<bool>& flags, int selectIndex)
{
    // Cleared before the count check, so a refused call also loses the old list, while the label
    // and both indices stay as they were.
    m_items.clear();
    if (texts.size() != ids.size())
        return false;
    // Only texts and ids must match in length. JUCE arrays return a default value for an index
    // past the end, so short or empty captions and flags give empty captions and flag 0;
    // SetItemsFromTexts relies on this when it passes no flags.
    for (int i = 0; i < texts.size(); ++i)
    {
        DROPDOWN_ITEM item;
        item.caption = captions[i];
        item.text = texts[i];
        item.id = ids[i];
        item.flag = (juce::uint8) (flags[i] ? 1 : 0);
        m_items.push_back (item);
    }
    // -1 is a valid request for no selection. Another index outside the list falls back to the
    // first item, and with an empty list SetSelectedIndex turns that 0 into -1.
    if (selectIndex != -1 && ! IsValidIndex (selectIndex))
        selectIndex = 0;
    // Filling the list is not a user's choice, so nothing is sent and m_reportedIndex is not
    // touched.
    SetSelectedIndex (selectIndex, false);
    return true;
}

bool VEXLPaintedDropDown::SetItemsFromTexts (const juce::StringArray& texts, int selectIndex)
{
    const int count = texts.size();
    // The padding width comes from the logarithm of the count; an empty list is kept away from
    // log10, which has no finite value at 0.
    const double width = count > 0 ? std::log10 ((double) count) : 0.0;
    juce::StringArray captions;
    juce::Array<int> ids;
    for (int i = 0; i < count; ++i)
    {
        juce::String number (i + 1);
        // Zeros are added until the length exceeds the logarithm. With 9 items the limit is about
        // 0.95, so "1" stays; with 10 it is exactly 1.0, so "1" becomes "01"; with 100 it is 2.0,
        // so "1" becomes "001".
        while ((double) number.length() <= width)
            number = "0" + number;
        captions.add (number + "  ");
        ids.add (i);
    }
    return SetItems (captions, texts, ids, {}, selectIndex);
}

void VEXLPaintedDropDown::SetItemsFromList (const juce::Array<const DROPDOWN_ITEM*>& items, int selectIndex)
{
    m_items.clear();
    // Skipped null entries leave no gap: from A, null, B the list gets A at 0 and B at 1.
    for (auto* item : items)
        if (item != nullptr)
            m_items.push_back (*item);
    if (selectIndex != -1 && (selectIndex < 0 || selectIndex >= items.size()))
        selectIndex = 0;
    SetSelectedIndex (selectIndex, false);
}

bool VEXLPaintedDropDown::AddItem (const juce::String& caption, const juce::String& text, int id, juce::uint8 flag)
{
    // One equal field is enough to refuse, so a second item with an empty caption is turned away
    // even if its text and id are new. SetItems and SetItemsFromList make no such check and accept
    // duplicates.
    for (const auto& item : m_items)
        if (item.caption == caption || item.text == text || item.id == id)
            return false;
    DROPDOWN_ITEM item;
    item.caption = caption;
    item.text = text;
    item.id = id;
    item.flag = flag;
    m_items.push_back (item);
    return true;
}

void VEXLPaintedDropDown::ClearItems()
{
    // The indices stay as they were; every read checks them against the list.
    m_items.clear();
}

bool VEXLPaintedDropDown::GetItemId (int index, int& id) const
{
    // On failure the caller's id keeps its previous value, so test the result before using it.
    if (! IsValidIndex (index))
        return false;
    id = m_items[(size_t) index].id;
    return true;
}

const DROPDOWN_ITEM* VEXLPaintedDropDown::GetItem (int index) const
{
    // Points into the vector: adding, replacing or clearing items can leave the pointer dangling,
    // so don't keep it across a list change.
    return IsValidIndex (index) ? &m_items[(size_t) index] : nullptr;
}

// Selection -----------------------------------------------------------------------------

bool VEXLPaintedDropDown::SetSelectedIndex (int index, bool notify)
{
    // Kept so that UpdateDetails runs only when the shown index really moves.
    const int oldIndex = m_shownIndex;
    const bool valid = IsValidIndex (index);
    juce::String valueText;
    if (valid)
    {
        m_shownIndex = index;
        const auto& item = m_items[(size_t) index];
        if (m_captionAsValue)
        {
            // The label has room for the caption alone in this mode, so the item's text moves to
            // the tooltip. An invalid index leaves the last tooltip in place.
            setTooltip (item.text.trim());
            valueText = item.caption;
        }
        else
            valueText = m_captionPrefix ? item.caption.trim() + ": " + item.text : item.text;
    }
    else
        m_shownIndex = -1;

    if (notify)
    {
        // Stored before sending, so a receiver that calls GetSelectedItemId while handling the
        // change gets the new id.
        m_reportedIndex = m_shownIndex;
        Send (PCC_VALUE);
    }
    if (m_shownIndex != oldIndex)
        UpdateDetails();
    // Runs even when the index is unchanged: enablementChanged selects the same item again just to
    // have this text rewritten. For an invalid index the text is empty.
    UpdateValueText (valueText);
    return valid;
}

bool VEXLPaintedDropDown::SelectItemById (int id, bool notify)
{
    // In numeric mode the id is itself the number to show: 12 puts "12" in the label without
    // searching the list. The notify argument has no effect here and the result is true.
    if (IsNumericEntry())
        return ShowNumber (juce::String::formatted ("%d", id));
    return SelectFirst ([id] (const DROPDOWN_ITEM& item) { return item.id == id; }, notify);
}

bool VEXLPaintedDropDown::SelectItemByText (const juce::String& text, bool notify)
{
    if (IsNumericEntry())
        return ShowNumber (text);
    return SelectFirst ([&text] (const DROPDOWN_ITEM& item) { return item.text == text; }, notify);
}

// Shows and stores a number without sending anything. getIntValue reads leading digits, so "12 x"
// gives 12 and text without a number gives 0.
bool VEXLPaintedDropDown::ShowNumber (const juce::String& text)
{
    UpdateValueText (text);
    m_numericText = text;
    m_numericValue = text.getIntValue();
    return true;
}

bool VEXLPaintedDropDown::SelectFirst (const std::function<bool (const DROPDOWN_ITEM&)>& matches, bool notify)
{
    // The first match wins. With no match the index stays -1, so the current selection is cleared
    // rather than kept, and with notify set that -1 is reported too.
    int found = -1;
    for (size_t i = 0; i < m_items.size() && found < 0; ++i)
        if (matches (m_items[i]))
            found = (int) i;
    SetSelectedIndex (found, notify);
    return found >= 0;
}

void VEXLPaintedDropDown::NotifySelection (int index)
{
    Report (index);
}

void VEXLPaintedDropDown::Report (int index)
{
    // m_shownIndex is deliberately untouched: the label keeps the old item until a selection call
    // confirms the new one. An index outside the list is still sent, as -1.
    m_reportedIndex = IsValidIndex (index) ? index : -1;
    Send (PCC_VALUE);
}

int VEXLPaintedDropDown::GetCurrentItemId() const
{
    // 0 stands for no shown item but can also be a real id, as for the first item of
    // SetItemsFromTexts; GetSelectedIndex tells the two apart.
    return IsValidIndex (m_shownIndex) ? m_items[(size_t) m_shownIndex].id : 0;
}

int VEXLPaintedDropDown::GetSelectedItemId() const
{
    // This is the value asked for, which can differ from GetCurrentItemId until the shown index
    // catches up.
    if (IsNumericEntry())
        return m_numericValue;
    return IsValidIndex (m_reportedIndex) ? m_items[(size_t) m_reportedIndex].id : 0;
}

// Value label and mode ------------------------------------------------------------------

void VEXLPaintedDropDown::UpdateValueText (const juce::String& text)
{
    // With the value text switched off, neither the label nor the base class receives it.
    if (! m_showValueText)
        return;
    auto shown = text;
    if (! isEnabled() && GetDisabledText().isNotEmpty())
        shown = GetDisabledText();
    // Label::setText closes an open editor and discards its contents, so a value arriving while
    // the user types must not reach the label.
    if (m_valueLabel != nullptr && ! m_valueLabel->isBeingEdited())
        m_valueLabel->setText (shown, juce::dontSendNotification);
    // The qualified name matters: the SetValueText of this class writes straight to the label,
    // even during an edit.
    VEXLEffectParam::SetValueText (shown);
}

void VEXLPaintedDropDown::SetValueText (const juce::String& text)
{
    // Writes the label only, past the show switch and the disabled text; the next UpdateValueText
    // can replace it.
    if (m_valueLabel != nullptr)
        m_valueLabel->setText (text, juce::dontSendNotification);
}

void VEXLPaintedDropDown::SetValueTextColour (juce::Colour colour)
{
    if (m_valueLabel == nullptr)
        return;
    juce::Colour normalText, normalBg, selectedText, selectedBg, overText, overBg;
    // A label with state colours gets only its normal text colour replaced, and the other five are
    // handed back as read.
    if (m_valueLabel->GetStateColours (normalText, normalBg, selectedText, selectedBg, overText, overBg))
        m_valueLabel->SetStateColours (colour, normalBg, selectedText, selectedBg, overText, overBg);
    else
        m_valueLabel->SetTextColour (colour);
}

void VEXLPaintedDropDown::SetNumericEntry (int mode)
{
    if (mode == m_entryMode)
        return;
    m_entryMode = mode;
    // True discards the typed text, so no labelTextChanged follows and a half-typed number is not
    // sent under the new mode.
    if (m_valueLabel != nullptr && m_valueLabel->isBeingEdited())
        m_valueLabel->hideEditor (true);
}

void VEXLPaintedDropDown::SetInputRestrictions (int maxLength, const juce::String& allowedChars)
{
    if (m_valueLabel != nullptr)
        m_valueLabel->SetInputRestrictions (maxLength, allowedChars);
}

// Appearance ----------------------------------------------------------------------------

void VEXLPaintedDropDown::SetFieldStyle (const VEXLControlField::PROPERTIES& frame, bool enabled)
{
    (enabled ? m_field : m_fieldDisabled) = frame;
    repaint();
}

void VEXLPaintedDropDown::AdoptLabel (std::unique_ptr<VEXLLabelComponent>& slot,
                                      const VEXLLabelComponent::PROPERTIES& properties)
{
    if (slot != nullptr)
    {
        // The old label is detached while it still exists, and only then destroyed.
        slot->removeMouseListener (this);
        removeChildComponent (slot.get());
        slot.reset();
    }
    slot = VEXLLabelComponent::CreateFromProperties (properties);
    if (slot == nullptr)
        return;
    // The labels cover parts of this component and receive the presses there; listening to them is
    // what brings those presses to mouseDown.
    slot->addMouseListener (this, true);
    addAndMakeVisible (*slot);
}

void VEXLPaintedDropDown::SetCaptionLabel (const VEXLLabelComponent::PROPERTIES& properties)
{
    AdoptLabel (m_captionLabel, properties);
}

void VEXLPaintedDropDown::SetValueLabel (const VEXLLabelComponent::PROPERTIES& properties)
{
    AdoptLabel (m_valueLabel, properties);
    if (m_valueLabel == nullptr)
        return;
    // Each new value label must be registered again, or finished edits would not reach
    // labelTextChanged.
    m_valueLabel->addListener (this);
    auto& lnf = getLookAndFeel();
    m_valueLabel->setColour (juce::Label::backgroundWhenEditingColourId, lnf.findColour (juce::TextEditor::backgroundColourId));
    m_valueLabel->setColour (juce::Label::textWhenEditingColourId, lnf.findColour (juce::TextEditor::textColourId));
    m_valueLabel->setColour (juce::Label::outlineWhenEditingColourId, lnf.findColour (juce::TextEditor::highlightColourId));
}

void VEXLPaintedDropDown::setTooltip (const juce::String& tooltip)
{
    // JUCE asks the component under the mouse for its tooltip, so over the value label only the
    // label's own copy counts.
    if (m_valueLabel != nullptr)
        m_valueLabel->setTooltip (tooltip);
    juce::SettableTooltipClient::setTooltip (tooltip);
}

// Popup and input -----------------------------------------------------------------------

void VEXLPaintedDropDown::ShowPopup()
{
    juce::PopupMenu menu;
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        const auto& item = m_items[i];
        std::unique_ptr<juce::Drawable> image;
        if (item.image != nullptr)
            image = item.image->createCopy();
        // Menu ids are the index plus one because JUCE returns 0 for a dismissed menu. The menu
        // owns the image it is given, hence the copy of a drawable that belongs to someone else.
        menu.addItem ((int) i + 1, item.text, true, (int) i == m_shownIndex, std::move (image));
    }
    auto options = juce::PopupMenu::Options().withItemThatMustBeVisible (GetSelectedIndex() + 1);
    if (m_valueLabel != nullptr)
        options = options.withTargetComponent (m_valueLabel.get());

    // The panel may be rebuilt while the menu is up (a device change), deleting us.
    juce::Component::SafePointer<VEXLPaintedDropDown> alive (this);
    const int result = PopupMenuSeam::Show (menu, options);
    // The pointer is tested first, before any member is used. A result of 3 reports index 2; if
    // the list shrank meanwhile, Report checks the index again.
    if (alive == nullptr || result <= 0)
        return;
    Report (result - 1);
}

void VEXLPaintedDropDown::OpenForEntry()
{
    if (IsNumericEntry())
    {
        if (m_valueLabel != nullptr)
            m_valueLabel->showEditor();
    }
    else
        ShowPopup();
}

void VEXLPaintedDropDown::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;
    if (event.mods.isRightButtonDown())
    {
        Send (IsStandalone() && IsModifiable() ? PCC_MODIFIER : PCC_CONTEXT_MENU);
        return;
    }
    // Only a press on the label itself counts: one inside its open editor has the editor as event
    // component and so starts nothing.
    if (m_valueLabel != nullptr && event.eventComponent == m_valueLabel.get())
        startTimer (1); // lets the press end before the modal menu opens
    else if (m_captionLabel != nullptr && event.eventComponent == m_captionLabel.get())
        Send (event.getNumberOfClicks() >= 2 ? PCC_RESET : PCC_CLICK);
}

void VEXLPaintedDropDown::timerCallback()
{
    // Stopped first to make the timer fire once; otherwise it would tick again while the menu is
    // up. The menu may also outlive this object, so no member may be used after OpenForEntry.
    stopTimer();
    // Checked again because the state can change between the press and the tick.
    if (isEnabled() && IsClickToEdit())
        OpenForEntry();
}

bool VEXLPaintedDropDown::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled())
        return false;
    const int count = (int) m_items.size();
    if (key.isKeyCode (juce::KeyPress::upKey) || key.isKeyCode (juce::KeyPress::downKey))
    {
        const bool up = key.isKeyCode (juce::KeyPress::upKey);
        if (IsNumericEntry())
        {
            // The number is not changed here: the step goes out as a code, and the key counts as
            // handled even when there is no code for it.
            if (const auto code = GetStepChangeCode (up); code != PCC_NONE)
                Send (code);
            return true;
        }
        if (count == 0)
            return true; // nothing to step to
        // Steps from the shown item, wrapping at both ends. With 3 items, up from 0 gives -1 and
        // then 2, and down from 2 gives 3 and then 0. With nothing shown (-1), down gives 0 and up
        // gives -2 and then 2. Pressing again before the shown item changes asks for the same
        // neighbour.
        const int shown = GetSelectedIndex();
        int next = up ? shown - 1 : shown + 1;
        if (up && next < 0)
            next = count - 1;
        if (next >= count || next < 0)
            next = 0;
        Report (next);
        return true;
    }
    const auto character = key.getTextCharacter();
    if ((character == 'm' || character == 'M' || key.isKeyCode ('M')) && ! key.getModifiers().isCtrlDown())
    {
        // Returning false lets the key travel on to a parent component.
        if (! IsModifiable())
            return false;
        Send (PCC_MODIFIER);
        return true;
    }
    if (key.isKeyCode (juce::KeyPress::returnKey) && IsClickToEdit())
        OpenForEntry();
    return false;
}

void VEXLPaintedDropDown::focusGained (FocusChangeType cause)
{
    // Focus given by code sends nothing, so only a user's click or tab counts as a click.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        Send (PCC_CLICK);
}

void VEXLPaintedDropDown::labelTextChanged (juce::Label* label)
{
    if (label == nullptr || label != m_valueLabel.get())
        return;
    // Both numeric fields are set before sending, so the receiver reads the new number. Only a
    // finished edit gets here, because the setText calls in this class suppress notification.
    m_numericText = label->getText();
    m_numericValue = m_numericText.getIntValue();
    Send (PCC_VALUE);
}

void VEXLPaintedDropDown::enablementChanged()
{
    if (GetDisabledText().isNotEmpty())
    {
        // Re-show the item so the label switches between its text and the disabled text.
        if (IsNumericEntry())
            SelectItemById (m_numericValue, false);
        else
            SetSelectedIndex (GetSelectedIndex(), false);
    }
    // Without a disabled frame of real size, paint picks the same frame in both states.
    if (m_fieldDisabled.bounds.getWidth() > 0 && m_fieldDisabled.bounds.getHeight() > 0)
        repaint();
}

void VEXLPaintedDropDown::paint (juce::Graphics& g)
{
    const bool useDisabled = ! isEnabled() && m_fieldDisabled.bounds.getWidth() > 0 && m_fieldDisabled.bounds.getHeight() > 0;
    DrawControlField (g, useDisabled ? m_fieldDisabled : m_field);
}

std::unique_ptr<juce::AccessibilityHandler> VEXLPaintedDropDown::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::comboBox);
}

// Binding -------------------------------------------------------------------------------

void VEXLPaintedDropDown::ShowDeviceValue (const PARAM_VALUE& value)
{
    // The device's word is matched against item ids, not list positions. Notify is false so that a
    // value from the device is not sent back as a change; an unknown id leaves no item shown.
    SelectItemById (ValueWordOf (value), false);
}

void VEXLPaintedDropDown::GetSelectedItemText (juce::String& out)
{
    out = IsValidIndex (m_shownIndex) ? m_items[(size_t) m_shownIndex].text : juce::String();
}

void VEXLPaintedDropDown::NameChanged()
{
    if (m_captionLabel != nullptr)
        m_captionLabel->setText (GetName(), juce::dontSendNotification);
}

void VEXLPaintedDropDown::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
    // The labels learn the factor but take no transform of their own: ours already zooms
    // them, and a second one would zoom them twice.
    for (auto* label : { m_captionLabel.get(), m_valueLabel.get() })
        if (label != nullptr)
            label->SetScaleFactor (false, m_scaleFactor);
}
