/*
 * Shows one chosen item of a list in a field, with a label and a column of buttons beside it. The
 * setters store their data and, where sizes depend on it, call UpdateLayout, which places field,
 * label and buttons and resizes the component. Clicks on the buttons and the keys that stand for
 * them meet in buttonClicked, which steps the selection, asks for the modifier or opens the plus
 * menu or list; a press on the field opens the item menu. User choices are stored before Send
 * reports them, whereas ShowDeviceValue changes the selection silently.
 */
#include "widgets/VEXLDropDownEx.h"

#include "widgets/DropDownItems.h"
#include "widgets/PopupMenuSeam.h"

namespace
{
// A given font is used as it is, height included. Otherwise the font is built from the typeface
// name, or from the default typeface if the name is empty.
juce::Font MakeFont (const juce::Font* given, const juce::String& typeface, float height, int style)
{
    if (given != nullptr)
        return *given;
    return typeface.isNotEmpty() ? juce::Font (typeface, height, style) : juce::Font (height, style);
}

std::unique_ptr<juce::Drawable> Picture (const juce::Image& image)
{
    auto drawable = std::make_unique<juce::DrawableImage>();
    drawable->setImage (image);
    return drawable;
}
} // namespace

std::unique_ptr<VEXLDropDownEx> VEXLDropDownEx::CreateFromProperties (const PROPERTIES& properties,
                                                                     const juce::Font* labelFont,
                                                                     const juce::Font* itemFont,
                                                                     const juce::Font* itemItalicFont)
{
    return std::make_unique<VEXLDropDownEx> (properties, labelFont, itemFont, itemItalicFont);
}

// The field starts with no width and a height of the item font plus 2, so 12 gives 14;
// UpdateLayout replaces both once a field image is selected. A null font pointer falls back to the
// typeface named in the properties.
VEXLDropDownEx::VEXLDropDownEx (const PROPERTIES& p, const juce::Font* labelFont, const juce::Font* itemFont,
                                const juce::Font* itemItalicFont)
    : m_buttonGap (p.buttonGap), m_fieldOffset (p.fieldOffset), m_labelOffset (p.labelOffset),
      m_fieldRect (0, 0, 0, (int) (p.itemFontHeight + 2.0f)),
      m_labelFont (MakeFont (labelFont, p.labelTypeface, p.labelFontHeight, juce::Font::plain)),
      m_labelColour (p.labelColour), m_labelFontHeight (p.labelFontHeight),
      m_labelJustification (p.labelJustificationAbove), m_labelJustificationAbove (p.labelJustificationAbove),
      m_labelJustificationOther (p.labelJustificationOther), m_labelJustificationLeft (p.labelJustificationLeft),
      m_itemFont (MakeFont (itemFont, p.itemTypeface, p.itemFontHeight, juce::Font::plain)),
      m_itemItalicFont (MakeFont (itemItalicFont, p.itemItalicTypeface, p.itemFontHeight, juce::Font::italic)),
      m_itemColour (p.itemColour), m_itemJustification (p.itemJustification), m_itemFontHeight (p.itemFontHeight)
{
    for (int i = 0; i < 4; ++i)
        m_fieldImages[i] = p.fieldImages[i];
    // A label font supplied by the caller keeps its typeface but takes the height from the
    // properties, which the layout counts on.
    m_labelFont.setHeight (m_labelFontHeight);

    m_upButton = CreateStepButton ("UpButton", true, p.upImageNormal, p.upImageDown, p.upImageOver);
    // The rectangles start with the size of each normal picture and are the reference for the
    // layout; UpdateLayout moves them and Rescale puts the buttons back onto them.
    m_upRect = m_upButton->getBounds();
    m_downButton = CreateStepButton ("DownButton", true, p.downImageNormal, p.downImageDown, p.downImageOver);
    m_downRect = m_downButton->getBounds();
    m_plusButton = CreateStepButton ("PlusButton", false, p.plusImageNormal, p.plusImageDown, p.plusImageOver);
    m_plusRect = m_plusButton->getBounds();
    m_modifierButton = CreateStepButton ("ModifierButton", false, p.modifierImageNormal, p.modifierImageDown,
                                         p.modifierImageOver);
    m_modifierRect = m_modifierButton->getBounds();

    // Needs all four buttons and their rectangles, so it cannot move further up.
    UpdateLayout();

    // Empty until a list arrives.
    for (auto* button : { m_upButton.get(), m_downButton.get(), m_plusButton.get(), m_modifierButton.get() })
        SetButtonEnabled (button, false);

    // keyPressed is called only for a component that can hold the focus.
    setWantsKeyboardFocus (true);
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
}

VEXLDropDownEx::~VEXLDropDownEx()
{
    // The buttons are destroyed after this body, and none may call back into a dropdown that is
    // partly gone.
    for (auto* button : { m_upButton.get(), m_downButton.get(), m_plusButton.get(), m_modifierButton.get() })
        button->removeListener (this);
}

std::unique_ptr<juce::DrawableButton> VEXLDropDownEx::CreateStepButton (const juce::String& name, bool visible,
                                                                        const juce::Image& normal,
                                                                        const juce::Image& down,
                                                                        const juce::Image& over)
{
    auto button = std::make_unique<juce::DrawableButton> (name, juce::DrawableButton::ImageStretched);
    const auto normalPicture = Picture (normal), overPicture = Picture (over), downPicture = Picture (down);
    // setImages copies the drawings, so the local ones may go. The disabled picture equals the
    // normal one because SetButtonEnabled shows that state by alpha. The four "on" pictures are
    // the pressed one, so a toggled button looks held down.
    button->setImages (normalPicture.get(), overPicture.get(), downPicture.get(), normalPicture.get(),
                       downPicture.get(), downPicture.get(), downPicture.get(), downPicture.get());
    button->setColour (juce::DrawableButton::backgroundOnColourId, juce::Colours::transparentBlack);
    // The size comes from the normal picture; an empty image gives a button that takes no room in
    // the column.
    button->setBounds (0, 0, normal.getWidth(), normal.getHeight());
    // A click must not flip the toggle state; ModifierEnabledChanged sets it from the parameter.
    button->setClickingTogglesState (false);
    button->addListener (this);
    addChildComponent (*button);
    button->setVisible (visible);
    return button;
}

// The arrays run in parallel by index. Texts and values must have equal length, while prefixes and
// italic may be shorter: the items beyond their end get no prefix and upright text.
bool VEXLDropDownEx::SetItems (const juce::StringArray& prefixes, const juce::StringArray& texts,
                               const juce::Array<int16_t>& values, const juce::Array<bool>& italic, int selected)
{
    // Cleared before the check, so a refused call leaves an empty list and not the previous one.
    m_items.clear();
    if (texts.size() != values.size())
    {
        // The list is empty now, so its steps are dead too.
        SetButtonEnabled (m_upButton.get(), false);
        SetButtonEnabled (m_downButton.get(), false);
        return false;
    }
    // Values are stored unsigned, so -1 becomes 65535.
    for (int i = 0; i < texts.size(); ++i)
        m_items.push_back ({ i < prefixes.size() ? prefixes[i] : juce::String(), texts[i],
                             i < italic.size() && italic[i], (uint16_t) values[i] });

    // -1 stands for no selection and is kept; any other index outside the list becomes 0. With
    // three items, 2 stays 2, while 3 and -2 become 0. Nothing is sent for this change.
    m_selectedIndex = selected == -1 || (selected >= 0 && selected < (int) m_items.size()) ? selected : 0;
    repaint();
    SetButtonEnabled (m_upButton.get(), ! m_items.empty());
    SetButtonEnabled (m_downButton.get(), ! m_items.empty());
    return true;
}

void VEXLDropDownEx::ClearItems()
{
    m_items.clear();
    m_items.shrink_to_fit();
    SetButtonEnabled (m_upButton.get(), false);
    SetButtonEnabled (m_downButton.get(), false);
    repaint();
}

bool VEXLDropDownEx::SetPlusList (const juce::StringArray& texts, const juce::Array<int16_t>& values, int selected)
{
    // Unlike SetItems, a mismatch here leaves the previous list and the button as they were.
    if (texts.size() != values.size())
        return false;
    m_plusTexts = texts;
    m_plusValues = values;
    m_plusChoice = selected == -1 || (selected >= 0 && selected < texts.size()) ? selected : 0;
    SetButtonEnabled (m_plusButton.get(), ! texts.isEmpty());
    return true;
}

void VEXLDropDownEx::SetPlusMenu (const MENU_ITEM_DEF* table, juce::ApplicationCommandManager* commands)
{
    m_plusMenu = CopyMenuTable (table);
    m_plusMenuCommands = commands;
    // As long as a menu table is set, buttonClicked prefers it to the plus list.
    SetButtonEnabled (m_plusButton.get(), m_plusMenu != nullptr);
}

void VEXLDropDownEx::SetLabel (int position, const juce::String& text)
{
    m_labelPosition = position;
    m_labelText = text;
    // Every call also resets the number of lines, so SetLabelLines has to come after this one to
    // last. No label has 0 lines, above, below and left have 1, and any other position has 2.
    m_labelJustification = position == LABEL_ABOVE  ? m_labelJustificationAbove
                           : position == LABEL_LEFT ? m_labelJustificationLeft
                                                    : m_labelJustificationOther;
    m_labelLines = position == LABEL_NONE                                                        ? 0
                   : position == LABEL_ABOVE || position == LABEL_BELOW || position == LABEL_LEFT ? 1
                                                                                                  : 2;
    UpdateLayout();
}

void VEXLDropDownEx::SetLabelLines (int lines)
{
    if (lines == m_labelLines)
        return;
    // Without a label the number does not last: UpdateLayout sets it back to 0.
    m_labelLines = lines;
    UpdateLayout();
}

void VEXLDropDownEx::SetLabelWidth (uint16_t width)
{
    if (width == m_labelWidth)
        return;
    // Used only for a label on the left, where 0 means as wide as field, gap and buttons together.
    m_labelWidth = width;
    UpdateLayout();
}

void VEXLDropDownEx::SetLabelGap (bool gap)
{
    if (gap == m_labelGap)
        return;
    // Matters only for a label below, which it pushes down by a quarter of the button column.
    m_labelGap = gap;
    UpdateLayout();
}

void VEXLDropDownEx::SetFieldImage (int index)
{
    // An index outside 0 to 3 means no image; the field then keeps the size it had last.
    m_fieldImageIndex = index;
    UpdateLayout();
}

const juce::Image* VEXLDropDownEx::GetFieldImage() const
{
    return m_fieldImageIndex >= 0 && m_fieldImageIndex < 4 ? &m_fieldImages[m_fieldImageIndex] : nullptr;
}

void VEXLDropDownEx::SetExtraButton (int mode)
{
    m_extraButton = mode;
    // The two extra buttons share one place in the column, so at most one is visible.
    m_plusButton->setVisible (mode == EXTRA_PLUS);
    m_modifierButton->setVisible (mode == EXTRA_MODIFIER);
    // The modifier button needs no data to work and is enabled here; the plus button waits for a
    // list or a menu.
    if (mode == EXTRA_MODIFIER)
        SetButtonEnabled (m_modifierButton.get(), true);
    UpdateLayout();
}

void VEXLDropDownEx::SetButtonEnabled (juce::Component* button, bool enabled)
{
    if (button == nullptr)
        return;
    button->setEnabled (enabled);
    // The alpha carries the whole difference in look, because enabled and disabled use the same
    // picture.
    button->setAlpha (enabled ? GetAlphaNormal() : GetAlphaDimmed());
}

void VEXLDropDownEx::SetLabelColour (juce::uint32 colour)
{
    m_labelColour = colour;
    repaint();
}

void VEXLDropDownEx::SetItemTextColour (juce::uint32 colour)
{
    m_itemColour = colour;
    repaint();
}

// Works from the sizes of field and buttons towards the positions, and ends with the size of the
// whole component. Every setter that changes one of these inputs has to call it.
void VEXLDropDownEx::UpdateLayout()
{
    // Rounds the font height to whole pixels: 11.6 gives 12, and a label band of 17.
    const int s = (int) (m_labelFontHeight + 0.5f);
    const int labelBand = s + 5;
    const int column = m_upRect.getHeight() + m_downRect.getHeight()
                       + (m_extraButton == EXTRA_MODIFIER ? m_modifierRect.getHeight()
                          : m_extraButton == EXTRA_PLUS   ? m_plusRect.getHeight()
                                                          : 0);
    if (const auto* image = GetFieldImage())
        m_fieldRect.setSize (image->getWidth(), image->getHeight());

    // The buttons stand right of the field. A left label later shifts buttonX and width by its own
    // width.
    int buttonX = m_fieldRect.getWidth() + m_buttonGap;
    int width = m_fieldRect.getWidth() + m_buttonGap + m_upRect.getWidth();
    // Offset that centres the column on the field, negative when the column is taller: a field of
    // 20 and a column of 30 give 10 - 15 = -5.
    const int centring = m_fieldRect.getHeight() / 2 - column / 2;
    int columnTop = 0;
    // A left label moves the field sideways, so x has to be reset when the label goes elsewhere.
    m_fieldRect.setX (0);

    switch (m_labelPosition)
    {
        case LABEL_NONE:
            m_labelLines = 0;
            // An empty label rectangle at the field's bottom edge lets the height formula at the
            // end work without a special case.
            m_labelRect = { 0, m_fieldRect.getHeight(), width, 0 };
            m_fieldRect.setY (0);
            columnTop = centring; // a taller column starts above the top edge
            break;
        case LABEL_ABOVE:
            m_fieldRect.setY (labelBand);
            // The column may reach up into the label band but not past the top edge. With a band
            // of 17, an offset of -5 starts it at 12, while -20 would start it at -3 and is held
            // at 0.
            if (centring < -labelBand)
            {
                columnTop = 0;
                m_labelRect = { 0, labelBand, m_fieldRect.getWidth(), labelBand };
            }
            else
            {
                columnTop = centring + labelBand;
                m_labelRect = { 0, 0, m_fieldRect.getWidth(), labelBand };
            }
            break;
        case LABEL_BELOW:
        {
            int labelY = 0;
            // A taller column starts at 0 and the field moves down to meet its middle. With the
            // offset of -5 the field lies at y = 5, and the label begins under it at 20 + 5 = 25.
            if (centring < 0)
            {
                m_fieldRect.setY (-centring);
                columnTop = 0;
                labelY = m_fieldRect.getHeight() - centring;
            }
            else
            {
                m_fieldRect.setY (0);
                columnTop = centring;
                labelY = m_fieldRect.getHeight();
            }
            if (m_labelGap)
                labelY += column / 4;
            m_labelRect = { 0, labelY, width, s * m_labelLines };
            break;
        }
        case LABEL_LEFT:
        {
            // With a field of 80, a gap of 4, buttons of 16 and no set width, the label is 100
            // wide, the field starts at x = 100, the buttons at 184, and the total width is 200.
            const int labelWidth = m_labelWidth != 0 ? (int) m_labelWidth : width;
            const int top = centring < 0 ? -centring : 0;
            columnTop = centring < 0 ? 0 : centring;
            m_labelRect = { 0, top, labelWidth, m_fieldRect.getHeight() };
            m_fieldRect.setPosition (labelWidth, top);
            buttonX += labelWidth;
            width += labelWidth;
            break;
        }
        default:
            if (centring < 0)
            {
                m_fieldRect.setY (m_fieldOffset);
                // The column gets the same offset as the field, which keeps the two centred on
                // each other.
                columnTop = centring + m_fieldOffset;
            }
            else
            {
                m_fieldRect.setY (0);
                columnTop = centring;
            }
            m_labelRect = { 0, m_labelOffset, width, s * m_labelLines };
            break;
    }

    int y = columnTop;
    // Each call stores the new position in the rectangle, puts the button there and moves y below
    // it, so the order of the calls is the order on screen. The extra button goes between up and
    // down; its height is already part of column.
    auto place = [&] (juce::DrawableButton& button, juce::Rectangle<int>& rect)
    {
        rect.setPosition (buttonX, y);
        button.setBounds (rect);
        y += rect.getHeight();
    };
    place (*m_upButton, m_upRect);
    if (m_extraButton == EXTRA_MODIFIER)
        place (*m_modifierButton, m_modifierRect);
    else if (m_extraButton == EXTRA_PLUS)
        place (*m_plusButton, m_plusRect);
    place (*m_downButton, m_downRect);
    const int columnBottom = y;

    // Takes the lowest edge among the parts that matter for the label's position. Below, with a
    // column ending at 30 and one label line of 12 starting at 25, the height is 37.
    const int height = m_labelPosition == LABEL_ABOVE ? juce::jmax (columnBottom, m_fieldRect.getBottom())
                       : m_labelPosition == LABEL_LEFT ? columnBottom
                                                       : juce::jmax (columnBottom, m_labelRect.getBottom());
    setSize (width, height);
}

juce::String VEXLDropDownEx::ShownText (const ITEM& item) const
{
    if (! m_showPrefix)
        return item.text;
    // Prefix " A " and text "Low" show as "A: Low"; a prefix of blanks alone shows just "Low".
    // GetSelectedItemText returns the text without the prefix.
    const auto prefix = item.prefix.trim();
    return prefix.isEmpty() ? item.text : prefix + ": " + item.text;
}

void VEXLDropDownEx::paint (juce::Graphics& g)
{
    if (const auto* image = GetFieldImage(); image != nullptr && image->isValid() && ! m_fieldRect.isEmpty())
        g.drawImage (*image, m_fieldRect.getX(), m_fieldRect.getY(), m_fieldRect.getWidth(), m_fieldRect.getHeight(),
                     0, 0, image->getWidth(), image->getHeight());

    if (m_labelText.isNotEmpty() && m_labelLines > 0)
    {
        auto font = m_labelFont;
        font.setHeight (m_labelFontHeight);
        g.setFont (font);
        g.setColour (juce::Colour (m_labelColour));
        const auto area = m_labelPosition == LABEL_ABOVE ? m_labelRect.translated (2, 0) : m_labelRect;
        // The final 1.0 forbids squeezing the text horizontally to make it fit.
        g.drawFittedText (m_labelText, area, juce::Justification (m_labelJustification), m_labelLines, 1.0f);
    }

    if (HasSelection())
    {
        const auto& item = m_items[(size_t) m_selectedIndex];
        const DropDownItems::ITEM_STYLE style { m_itemFont, m_itemItalicFont, m_itemFontHeight, m_itemColour,
                                                m_itemJustification };
        DropDownItems::DrawItemText (g, ShownText (item), item.italic, style, m_fieldRect);
    }
}

void VEXLDropDownEx::ShowItemMenu()
{
    const auto menu = DropDownItems::ItemMenu (m_items, m_selectedIndex);
    // Menu results count from 1, since 0 means dismissed, so index 2 is item 3. With no selection,
    // -1 + 1 gives 0, which names no item.
    const auto options = juce::PopupMenu::Options()
                             .withTargetScreenArea (localAreaToGlobal (m_fieldRect))
                             .withItemThatMustBeVisible (m_selectedIndex + 1);
    // The dropdown may be deleted while the menu is open, so alive is tested before any member is
    // read. The result is then compared with the list as it stands after the menu closes.
    juce::Component::SafePointer<VEXLDropDownEx> alive (this);
    const int result = PopupMenuSeam::Show (menu, options);
    if (alive == nullptr || result <= 0 || result > (int) m_items.size())
        return;

    const int chosen = result - 1;
    if (chosen != m_selectedIndex)
    {
        // The index changes before Send, so that anyone asking GetParamValue in response gets the
        // new value.
        m_selectedIndex = chosen;
        repaint();
        Send (PCC_VALUE);
    }
    else if (m_notifyUnchanged)
    {
        Send (PCC_VALUE);
    }
}

void VEXLDropDownEx::StepUp()
{
    // The button is enabled only while there are items, so this check also keeps an empty list out
    // of the arithmetic below.
    if (! m_upButton->isEnabled())
        return;
    const int count = (int) m_items.size();
    // With three items, 0 gives -1 and wraps to 2, and no selection (-1) gives -2 and also ends at
    // 2. An index left far beyond the list, such as 5, falls back to 0.
    int index = m_selectedIndex - 1;
    if (index < 0)
        index = count - 1; // wraps; with no selection the last item is taken
    else if (index >= count)
        index = 0;
    m_selectedIndex = index;
    Send (PCC_VALUE);
    repaint();
}

void VEXLDropDownEx::StepDown()
{
    if (! m_downButton->isEnabled())
        return;
    // With three items, 2 wraps to 0, and no selection goes to the first item. A list of one sends
    // its value again at each step.
    int index = m_selectedIndex + 1;
    if (index < 0 || index >= (int) m_items.size())
        index = 0;
    m_selectedIndex = index;
    Send (PCC_VALUE);
    repaint();
}

void VEXLDropDownEx::RequestModifier()
{
    // Only a request: the button's look follows when ModifierEnabledChanged is called.
    if (m_modifierButton->isEnabled())
        Send (PCC_MODIFIER);
}

void VEXLDropDownEx::ShowPlusMenu()
{
    if (! m_plusButton->isEnabled() || m_plusMenu == nullptr)
        return;
    const auto menu = CreatePopupMenu (m_plusMenu.get(), m_plusMenuCommands, {});
    if (menu == nullptr)
        return;
    juce::Component::SafePointer<VEXLDropDownEx> alive (this);
    const int result = PopupMenuSeam::Show (*menu, juce::PopupMenu::Options().withTargetComponent (m_plusButton.get()));
    // Closing this menu without a choice sends nothing, unlike the plus list.
    if (alive == nullptr || result <= 0)
        return;
    // This is the ID of the chosen menu item, whereas ShowPlusList stores an index counted from 0.
    m_plusChoice = result;
    Send (PCC_COMPANION);
}

void VEXLDropDownEx::ShowPlusList()
{
    if (! m_plusButton->isEnabled())
        return;
    juce::PopupMenu menu;
    // IDs are the index plus 1, and the current choice is ticked.
    for (int i = 0; i < m_plusTexts.size(); ++i)
        menu.addItem (i + 1, m_plusTexts[i], true, i == m_plusChoice);
    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (m_plusButton.get())
                             .withItemThatMustBeVisible (m_plusChoice + 1);
    juce::Component::SafePointer<VEXLDropDownEx> alive (this);
    const int result = PopupMenuSeam::Show (menu, options);
    if (alive == nullptr)
        return;
    // A result of 1 stores index 0. Anything outside the list, a dismissed menu included, is
    // reported as a plain click and keeps the choice.
    if (result > 0 && result <= m_plusTexts.size())
    {
        m_plusChoice = result - 1;
        Send (PCC_COMPANION);
    }
    else
    {
        Send (PCC_CLICK);
    }
}

void VEXLDropDownEx::buttonClicked (juce::Button* button)
{
    if (! isEnabled())
        return;
    if (button == m_upButton.get())
        StepUp();
    else if (button == m_downButton.get())
        StepDown();
    else if (button == m_modifierButton.get())
        RequestModifier();
    else if (button == m_plusButton.get())
    {
        if (m_plusMenu != nullptr)
            ShowPlusMenu();
        else
            ShowPlusList();
    }
}

bool VEXLDropDownEx::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled())
        return false;
    if (key.isKeyCode (juce::KeyPress::upKey))
    {
        // triggerClick sends the key down the same path as the mouse: the button flashes, a
        // disabled one ignores it, and buttonClicked runs later from the message queue.
        m_upButton->triggerClick();
        return true;
    }
    if (key.isKeyCode (juce::KeyPress::downKey))
    {
        m_downButton->triggerClick();
        return true;
    }
    const auto character = key.getTextCharacter();
    // Both the character and the key code are tested, so the key still counts when it yields no
    // character. Ctrl+M is left to others.
    if ((character == 'M' || character == 'm' || key.getKeyCode() == 'M' || key.getKeyCode() == 'm')
        && ! key.getModifiers().isCtrlDown())
    {
        m_modifierButton->triggerClick();
        return true;
    }
    // Tested by character, because the key that types a plus depends on the keyboard layout.
    if (character == '+')
    {
        m_plusButton->triggerClick();
        return true;
    }
    if (key.isKeyCode (juce::KeyPress::returnKey))
        ShowItemMenu(); // opens the list, but leaves the key to others too
    return false;
}

void VEXLDropDownEx::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;
    // The field is tested first, so a double click there opens the list and never resets. The
    // buttons are children and receive their own clicks.
    if (m_fieldRect.contains (event.getPosition()))
        ShowItemMenu();
    else if (event.getNumberOfClicks() >= 2)
        Send (PCC_RESET);
}

void VEXLDropDownEx::focusGained (FocusChangeType cause)
{
    // Focus given by code alone sends nothing.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        Send (PCC_CLICK);
}

void VEXLDropDownEx::enablementChanged()
{
    setAlpha (isEnabled() ? GetAlphaNormal() : GetAlphaDimmed());
}

uint16_t VEXLDropDownEx::GetParamValue()
{
    // No selection reads as 0, the same as an item whose value is 0.
    return HasSelection() ? m_items[(size_t) m_selectedIndex].value : (uint16_t) 0;
}

int16_t VEXLDropDownEx::GetCompanionValue()
{
    // 0 also stands for no choice or one outside the list.
    return m_plusChoice >= 0 && m_plusChoice < m_plusValues.size() ? m_plusValues[m_plusChoice] : (int16_t) 0;
}

void VEXLDropDownEx::ShowDeviceValue (const PARAM_VALUE& value)
{
    // Nothing is sent, so a value shown here is not reported back as a user's change.
    m_selectedIndex = DropDownItems::IndexOfValue (m_items, ValueWordOf (value));
    repaint();
}

void VEXLDropDownEx::GetSelectedItemText (juce::String& out)
{
    // Without a selection the caller's string is left alone; any other index that does not count
    // as a selection empties it.
    if (m_selectedIndex == -1)
        return;
    out = HasSelection() ? m_items[(size_t) m_selectedIndex].text : juce::String();
}

void VEXLDropDownEx::ModifierEnabledChanged (bool enabled)
{
    // The base class goes first, since the toggle state is taken from IsModifierEnabled and not
    // from the argument. A set toggle shows the pressed picture.
    VEXLEffectParam_Impl::ModifierEnabledChanged (enabled);
    m_modifierButton->setToggleState (IsModifierEnabled(), juce::dontSendNotification);
}

void VEXLDropDownEx::ModifiableChanged (bool modifiable)
{
    VEXLEffectParam_Impl::ModifiableChanged (modifiable);
    repaint();
}

void VEXLDropDownEx::Rescale (bool applyTransform)
{
    // The transform zooms the buttons with everything else, so they keep their design
    // rectangles; scaling those as well would zoom the column twice.
    ApplyStandardRescale (*this, applyTransform);
    if (! applyTransform)
        return;
    // These are the rectangles UpdateLayout stored last; the hidden buttons are put back as well,
    // so they fit when shown later.
    m_upButton->setBounds (m_upRect);
    m_downButton->setBounds (m_downRect);
    m_plusButton->setBounds (m_plusRect);
    m_modifierButton->setBounds (m_modifierRect);
}
