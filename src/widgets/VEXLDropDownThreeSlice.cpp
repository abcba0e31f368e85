#include "widgets/VEXLDropDownThreeSlice.h"

#include "widgets/DropDownItems.h"
#include "widgets/PopupMenuSeam.h"

VEXLDropDownThreeSlice::VEXLDropDownThreeSlice() = default;

void VEXLDropDownThreeSlice::SetSliceImages (const juce::Image& left, const juce::Image& middle,
                                             const juce::Image& right)
{
    m_leftImage = left;
    m_middleImage = middle;
    m_rightImage = right;
    UpdateSliceLayout();
    repaint();
}

void VEXLDropDownThreeSlice::SetArea (juce::Rectangle<int> area)
{
    m_area = area;
    UpdateSliceLayout();
    repaint();
}

void VEXLDropDownThreeSlice::UpdateSliceLayout()
{
    const auto& a = m_area;
    // A cap drawn at the area's height keeps its aspect (issue 19: the ratio was upside
    // down, widening a taller cap and dividing by zero for an empty area).
    auto capWidth = [&a] (const juce::Image& cap)
    { return (int) ((double) a.getHeight() / cap.getHeight() * cap.getWidth() + 0.5); };

    m_leftRect = m_middleRect = m_rightRect = {};
    // Without a cap the middle piece runs to the area's edge (not to x 0).
    int left = a.getX(), right = a.getRight();
    if (m_leftImage.isValid())
    {
        const int w = capWidth (m_leftImage);
        m_leftRect = { a.getX(), a.getY(), w, a.getHeight() };
        left = a.getX() + w;
    }
    if (m_rightImage.isValid())
    {
        const int w = capWidth (m_rightImage);
        m_rightRect = { a.getRight() - w, a.getY(), w, a.getHeight() };
        right = a.getRight() - w;
    }
    if (m_middleImage.isValid())
        m_middleRect = { left, a.getY(), juce::jmax (0, right - left), a.getHeight() };
}

juce::Rectangle<int> VEXLDropDownThreeSlice::OrOwnSize (juce::Rectangle<int> rect) const
{
    if (rect.getWidth() == 0)
        rect.setWidth (getWidth());
    if (rect.getHeight() == 0)
        rect.setHeight (getHeight());
    return rect;
}

void VEXLDropDownThreeSlice::SetItemStyle (juce::Rectangle<int> rect, const juce::Font& font,
                                           const juce::Font& italicFont, juce::uint32 colour, int justification,
                                           float height)
{
    m_itemRect = OrOwnSize (rect);
    m_itemFont = font;
    m_itemItalicFont = italicFont;
    m_itemColour = colour;
    m_itemJustification = justification;
    m_itemFontHeight = height;
    repaint();
}

void VEXLDropDownThreeSlice::SetLabelStyle (juce::Rectangle<int> rect, const juce::Font& font, juce::uint32 colour,
                                            int justification, float height)
{
    m_labelRect = OrOwnSize (rect);
    m_labelFont = font;
    m_labelColour = colour;
    m_labelJustification = justification;
    m_labelFontHeight = height;
    repaint();
}

void VEXLDropDownThreeSlice::SetLabelText (const juce::String& text)
{
    if (text == m_labelText)
        return;
    m_labelText = text;
    repaint();
}

void VEXLDropDownThreeSlice::SetItemColour (juce::uint32 colour)
{
    if (colour == m_itemColour)
        return;
    m_itemColour = colour;
    repaint();
}

void VEXLDropDownThreeSlice::SetHideTextWhenDisabled (bool hide)
{
    if (hide == m_hideTextWhenDisabled)
        return;
    m_hideTextWhenDisabled = hide;
    repaint();
}

void VEXLDropDownThreeSlice::SetItems (const juce::Array<ITEM>& items)
{
    m_items.assign (items.begin(), items.end());
    m_selectedIndex = 0;
    repaint();
}

bool VEXLDropDownThreeSlice::SetItemsFromLists (const juce::StringArray& prefixes, const juce::StringArray& texts,
                                                const juce::Array<int16_t>& values, const juce::Array<bool>& italic)
{
    if (texts.size() != values.size())
        return false;
    juce::Array<ITEM> items;
    for (int i = 0; i < texts.size(); ++i)
        items.add ({ i < prefixes.size() ? prefixes[i] : juce::String(), texts[i], values[i],
                     i < italic.size() && italic[i] });
    SetItems (items);
    return true;
}

int VEXLDropDownThreeSlice::ShowItemMenu()
{
    const auto menu = DropDownItems::ItemMenu (m_items, m_selectedIndex);

    // The menu hangs from the item rectangle.
    juce::Component anchor;
    anchor.setBounds (m_itemRect);
    addAndMakeVisible (anchor);
    juce::Component::SafePointer<VEXLDropDownThreeSlice> alive (this);
    const int result = PopupMenuSeam::Show (menu, juce::PopupMenu::Options()
                                                      .withTargetComponent (&anchor)
                                                      .withItemThatMustBeVisible (m_selectedIndex + 1));
    if (alive == nullptr)
        return 0; // the anchor went with us
    removeChildComponent (&anchor);

    if (result <= 0 || result > (int) m_items.size() || result == m_selectedIndex + 1)
        return 0;
    m_selectedIndex = result - 1;
    repaint();
    return PCC_VALUE;
}

uint16_t VEXLDropDownThreeSlice::GetParamValue()
{
    return HasSelection() ? (uint16_t) m_items[(size_t) m_selectedIndex].value : (uint16_t) 0;
}

void VEXLDropDownThreeSlice::ShowDeviceValue (const PARAM_VALUE& value)
{
    m_selectedIndex = DropDownItems::IndexOfValue (m_items, (int16_t) ValueWordOf (value));
    repaint();
}

void VEXLDropDownThreeSlice::GetSelectedItemText (juce::String& out)
{
    out = HasSelection() ? m_items[(size_t) m_selectedIndex].text : juce::String();
}

void VEXLDropDownThreeSlice::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;
    int code = PCC_CLICK;
    if (m_itemRect.contains (event.getPosition()))
    {
        juce::Component::SafePointer<VEXLDropDownThreeSlice> alive (this);
        const int chosen = ShowItemMenu();
        if (alive == nullptr)
            return;
        if (chosen != 0)
            code = chosen;
    }
    else if (m_labelRect.contains (event.getPosition()) && event.getNumberOfClicks() >= 2 && IsResetModifierDown())
    {
        code = PCC_RESET;
    }
    SendParamChange ((PARAM_CHANGE_CODE) code, false, 0);
}

void VEXLDropDownThreeSlice::enablementChanged()
{
    setAlpha (isEnabled() ? GetAlphaNormal() : GetAlphaDimmed());
}

void VEXLDropDownThreeSlice::paint (juce::Graphics& g)
{
    auto slice = [&g] (const juce::Image& image, juce::Rectangle<int> r)
    {
        if (image.isValid() && ! r.isEmpty())
            g.drawImage (image, r.getX(), r.getY(), r.getWidth(), r.getHeight(), 0, 0, image.getWidth(),
                         image.getHeight());
    };
    slice (m_leftImage, m_leftRect);
    slice (m_middleImage, m_middleRect);
    slice (m_rightImage, m_rightRect);

    if ((isEnabled() || ! m_hideTextWhenDisabled) && HasSelection())
    {
        const auto& item = m_items[(size_t) m_selectedIndex];
        const DropDownItems::ITEM_STYLE style { m_itemFont, m_itemItalicFont, m_itemFontHeight, m_itemColour,
                                                m_itemJustification };
        DropDownItems::DrawItemText (g, item.text, item.italic, style, m_itemRect);
    }

    if (m_labelText.isNotEmpty())
    {
        auto font = m_labelFont;
        font.setHeight (m_labelFontHeight);
        g.setFont (font);
        g.setColour (juce::Colour (m_labelColour));
        g.drawFittedText (m_labelText, m_labelRect, juce::Justification (m_labelJustification), 2, 1.0f);
    }
}
