/*
 * Draws and runs a two-state image button with up to four text labels and an optional modifier
 * image. Clicks, keys and HandleClick end in change codes passed to SendParamChange, and a toggle
 * also flips m_state at once, before any answer comes back. Device values return through
 * ShowDeviceValue, which changes the state without sending anything, so an update does not echo.
 * Label colours can follow the press, hover and on states, which the mouse handlers keep in
 * m_mouseDown and m_mouseOver. Set up the first label before calling CloneLabel, because the
 * second label takes a one-time copy of it.
 */
#include "widgets/VEXLToggleButton.h"

#include "widgets/RepaintOnChange.h"

VEXLToggleButton::VEXLToggleButton (juce::Rectangle<int> bounds, int toggleX, int toggleY, const juce::Image& offImage,
                                    const juce::Image& onImage)
    : m_offImage (offImage), m_onImage (onImage)
{
    // The toggle area takes its size from the off image, or from the on image when the off image
    // is invalid. With neither, it keeps the button's own size: bounds of 80 x 20 and a toggle at
    // (5, 3) give the area (5, 3, 80, 20).
    const auto& sized = offImage.isValid() ? offImage : onImage;
    m_toggleArea = sized.isValid() ? juce::Rectangle<int> (toggleX, toggleY, sized.getWidth(), sized.getHeight())
                                   : bounds.withPosition (toggleX, toggleY);
    FinishConstruction (bounds);
}

VEXLToggleButton::VEXLToggleButton (juce::Rectangle<int> bounds, juce::Rectangle<int> toggleArea,
                                    const juce::Image& offImage, const juce::Image& onImage)
    : m_toggleArea (toggleArea), m_offImage (offImage), m_onImage (onImage)
{
    FinishConstruction (bounds);
}

void VEXLToggleButton::FinishConstruction (juce::Rectangle<int> bounds)
{
    setName ("VEXLToggleButton");
    // Empty bounds take the off image's size at position (0, 0), so the passed position is dropped
    // and the owner has to place the button afterwards.
    if (bounds.getWidth() <= 0 || bounds.getHeight() <= 0)
        bounds = m_offImage.getBounds();
    setBounds (bounds);
}

// State --------------------------------------------------------------------------------

void VEXLToggleButton::SetToggleState (bool on, bool notify)
{
    // Setting the present state again sends nothing, even when notify is true.
    if (on == m_state)
        return;
    m_state = on;
    repaint();
    if (notify)
        SendParamChange (PCC_TOGGLE, false, 0);
}

void VEXLToggleButton::Switch()
{
    m_state = ! m_state;
    repaint();
    SendParamChange (PCC_TOGGLE, false, 0);
}

// Only one action runs per call: reset wins over alternate, and alternate over toggle. An
// alternate click on a parameter that is not modifiable is swallowed and does not fall through to
// a toggle.
void VEXLToggleButton::HandleClick (bool toggle, bool alternate, bool reset)
{
    if (! isEnabled() || ! m_active)
        return;
    if (reset)
        SendParamChange (PCC_RESET, false, 0);
    else if (alternate)
    {
        if (IsModifiable())
            SendParamChange (PCC_MODIFIER, false, 0);
    }
    else if (toggle)
        Switch();
}

void VEXLToggleButton::ShowDeviceValue (const PARAM_VALUE& value)
{
    // Any nonzero word means on, and m_inverted flips that: with inversion, word 0 shows on and
    // word 1 shows off.
    const bool on = (ValueWordOf (value) != 0) != m_inverted;
    if (on == m_state)
        return;
    m_state = on;
    repaint();
}

// Labels -------------------------------------------------------------------------------

void VEXLToggleButton::SetLabel (LABEL& label, juce::Rectangle<int> area, int justification, const juce::Font* font,
                                 juce::uint32 colour, const juce::String& text, float fontHeight)
{
    // A zero width or height stands for the button's size at the time of the call. It is stored as
    // a number, so a later resize does not change it.
    if (area.getWidth() == 0)
        area.setWidth (getWidth());
    if (area.getHeight() == 0)
        area.setHeight (getHeight());
    label.bounds = area;
    label.justification = justification;
    // A null font keeps the one the label already has.
    if (font != nullptr)
        label.font = *font;
    label.colour = colour;
    label.text = text;
    label.fontHeight = fontHeight;
}

void VEXLToggleButton::SetContent (juce::Rectangle<int> area, int justification, const juce::Font* font,
                                   juce::uint32 colour, const juce::String& text, float fontHeight)
{
    SetLabel (m_labels[0], area, justification, font, colour, text, fontHeight);
}

void VEXLToggleButton::SetThirdLabel (juce::Rectangle<int> area, int justification, const juce::Font* font,
                                      juce::uint32 colour, const juce::String& text, float fontHeight)
{
    SetLabel (m_labels[2], area, justification, font, colour, text, fontHeight);
}

void VEXLToggleButton::SetFourthLabel (juce::Rectangle<int> area, int justification, const juce::Font* font,
                                       juce::uint32 colour, const juce::String& text, float fontHeight)
{
    SetLabel (m_labels[3], area, justification, font, colour, text, fontHeight);
}

void VEXLToggleButton::CloneLabel (juce::Rectangle<int> area, int justification)
{
    // The text, font and colours are copied, not linked. A later SetContent or NameChanged alters
    // only the first label; SetSecondText changes the second one's text.
    const auto& first = m_labels[0];
    SetLabel (m_labels[1], area, justification, &first.font, first.colour, first.text, first.fontHeight);
    auto& second = m_labels[1];
    second.useStateColours = first.useStateColours;
    second.normal = first.normal;
    second.over = first.over;
    second.down = first.down;
    second.on = first.on;
}

void VEXLToggleButton::SetSecondText (const juce::String& text) { RepaintOnChange (*this, m_labels[1].text, text); }

void VEXLToggleButton::SetStateColours (juce::uint32 normal, juce::uint32 over, juce::uint32 down, juce::uint32 on)
{
    // Only the first two labels get state colours here; the third and fourth are left as they are.
    for (int i = 0; i < 2; ++i)
    {
        auto& label = m_labels[i];
        label.normal = normal;
        label.over = over;
        label.down = down;
        label.on = on;
        label.useStateColours = true;
    }
    repaint();
}

void VEXLToggleButton::SetColour (juce::uint32 colour)
{
    m_labels[0].colour = m_labels[1].colour = colour;
    repaint();
}

juce::uint32 VEXLToggleButton::ColourOf (const LABEL& label) const
{
    if (! label.useStateColours)
        return label.colour;
    // A press beats hover, and hover beats the on state, so a button that is on shows its over
    // colour while the pointer is on it.
    return m_mouseDown ? label.down : m_mouseOver ? label.over : m_state ? label.on : label.normal;
}

void VEXLToggleButton::NameChanged()
{
    // The parameter's name replaces any text given to SetContent.
    m_labels[0].text = GetName();
    repaint();
}

// Switches -----------------------------------------------------------------------------

void VEXLToggleButton::SetActive (bool active) { RepaintOnChange (*this, m_active, active); }

void VEXLToggleButton::SetMouseButtons (bool acceptLeft, bool acceptRight)
{
    m_acceptLeft = acceptLeft;
    m_acceptRight = acceptRight;
}

void VEXLToggleButton::SetKeys (bool arrows, bool space, bool returnKey)
{
    m_arrowKeys = arrows;
    m_spaceKey = space;
    m_returnKey = returnKey;
}

void VEXLToggleButton::SetDimWhenDisabled (bool dim) { RepaintOnChange (*this, m_dimWhenDisabled, dim); }

void VEXLToggleButton::SetHighlight (bool highlight, juce::uint32 colour)
{
    if (RepaintOnChange (*this, m_highlight, highlight))
        m_highlightColour = colour;
}

void VEXLToggleButton::SetModifierImages (int x, int y, const juce::Image& disabledImage, const juce::Image& enabledImage)
{
    m_modifierDisabledImage = disabledImage;
    m_modifierEnabledImage = enabledImage;
    // Both modifier images share this rectangle, sized by the disabled one; an enabled image of
    // another size is stretched to fit.
    m_modifierArea = { x, y, disabledImage.getWidth(), disabledImage.getHeight() };
}

// Drawing ------------------------------------------------------------------------------

void VEXLToggleButton::paint (juce::Graphics& g)
{
    if (m_highlight)
    {
        g.setColour (juce::Colour (m_highlightColour));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 8.0f);
    }
    auto drawStretched = [&g] (const juce::Image& image, juce::Rectangle<int> area) {
        if (image.isValid())
            g.drawImage (image, area.toFloat(), juce::RectanglePlacement::stretchToFit);
    };
    // An inactive button loses its toggle and modifier images but keeps its highlight and labels.
    if (m_active)
    {
        if (IsModifiable())
            drawStretched (IsModifierEnabled() ? m_modifierEnabledImage : m_modifierDisabledImage, m_modifierArea);
        drawStretched (m_state ? m_onImage : m_offImage, m_toggleArea);
    }
    for (const auto& label : m_labels)
    {
        if (label.text.isEmpty())
            continue;
        g.setColour (juce::Colour (ColourOf (label)));
        g.setFont (label.font.withHeight (label.fontHeight));
        // At most two lines, and the scale of 1.0 forbids squeezing the glyphs, so text that is
        // too long gets cut short.
        g.drawFittedText (label.text, label.bounds, juce::Justification (label.justification), 2, 1.0f);
    }
}

// Mouse and keys -----------------------------------------------------------------------

bool VEXLToggleButton::PressCounts (const juce::ModifierKeys& mods) const
{
    if (! IsClickToEdit())
        return false;
    // With both buttons accepted any press counts, with one accepted only that button does, and
    // with neither nothing does. For example, left only turns a right press away.
    return m_acceptLeft ? (m_acceptRight || mods.isLeftButtonDown()) : (m_acceptRight && mods.isRightButtonDown());
}

void VEXLToggleButton::RepaintForStateColours()
{
    // Hover and press affect nothing but state colours, so fixed-colour labels need no redraw.
    if (m_labels[0].useStateColours || m_labels[1].useStateColours || m_labels[2].useStateColours)
        repaint();
}

void VEXLToggleButton::mouseDown (const juce::MouseEvent& event)
{
    if (! PressCounts (event.mods))
        return;
    // Set before the enabled and active test, so the press colour shows even when the press sends
    // no code.
    m_mouseDown = true;
    RepaintForStateColours();

    if (! isEnabled() || ! m_active)
        return;
    // The order matters: a reset needs a second click with the reset modifier held, and a right
    // press never reaches the toggle branch, even when the parameter is not modifiable.
    if (event.getNumberOfClicks() >= 2 && IsResetModifierDown())
        SendParamChange (PCC_RESET, false, 0);
    else if (event.mods.isRightButtonDown())
    {
        if (IsModifiable())
            SendParamChange (PCC_MODIFIER, false, 0);
    }
    else if (m_toggleArea.contains (event.getPosition()) || m_modifierArea.contains (event.getPosition()))
        Switch();
}

void VEXLToggleButton::mouseUp (const juce::MouseEvent& event)
{
    // Cleared before the test, so the pressed state cannot stick if click-to-edit was switched off
    // during the press.
    m_mouseDown = false;
    if (PressCounts (event.mods))
        RepaintForStateColours();
}

void VEXLToggleButton::mouseEnter (const juce::MouseEvent&)
{
    m_mouseOver = true;
    RepaintForStateColours();
}

void VEXLToggleButton::mouseExit (const juce::MouseEvent&)
{
    m_mouseOver = false;
    RepaintForStateColours();
}

bool VEXLToggleButton::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled())
        return false;
    const bool mayAct = m_active;
    auto switchNow = [&] {
        if (! mayAct)
            return false;
        Switch();
        return true;
    };
    // Up only switches on and down only switches off. When the button is already there the key is
    // reported as unused, so a parent can handle it.
    if (key.isKeyCode (juce::KeyPress::upKey))
        return m_arrowKeys && ! m_state && switchNow();
    if (key.isKeyCode (juce::KeyPress::downKey))
        return m_arrowKeys && m_state && switchNow();
    const auto c = key.getKeyCode();
    // The M key does not depend on the SetKeys flags, and Ctrl+M is left for others.
    if (c == 'M' || c == 'm')
    {
        if (key.getModifiers().isCtrlDown() || ! IsModifiable() || ! m_active)
            return false;
        SendParamChange (PCC_MODIFIER, false, 0);
        return true;
    }
    if ((key.isKeyCode (juce::KeyPress::returnKey) && m_returnKey) || (key.isKeyCode (juce::KeyPress::spaceKey) && m_spaceKey))
        return switchNow();
    return false;
}

void VEXLToggleButton::focusGained (FocusChangeType cause)
{
    // Focus taken by a mouse click or the Tab key is reported; focus given directly by code is
    // not.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        SendParamChange (PCC_CLICK, false, 0);
}

void VEXLToggleButton::enablementChanged()
{
    if (m_dimWhenDisabled)
        setAlpha (isEnabled() ? GetAlphaNormal() : GetAlphaDimmed());
}

bool VEXLToggleButton::IsMouseEventFor (const juce::MouseEvent& event)
{
    // The event may have come from another component, so its position is converted first. Only the
    // first two label rectangles count, not the toggle area.
    const auto position = event.getEventRelativeTo (this).getPosition();
    return m_labels[0].bounds.contains (position) || m_labels[1].bounds.contains (position);
}

void VEXLToggleButton::Rescale (bool setBounds)
{
    // A uniform transform, so the label, toggle and modifier rectangles keep their
    // design coordinates.
    ApplyStandardRescale (*this, setBounds);
}
