/*
 * Joins an image button and a caption into one on/off control for a parameter. A left click flips
 * the button first, then buttonClicked broadcasts the change and the owner reads the new state
 * back. Values from the device take the other way, through ShowDeviceValue and SetState, which
 * stay silent so that they are not echoed as user edits. Presses on the child parts are heard by
 * mouseDown, which turns them into menu, modifier, select or reset requests.
 */
#include "editor/controls/Vort3ToggleCtrl.h"

#include "editor/controls/ControlStyleGroups.h"

// Without keyboard focus neither keyPressed nor focusGained would run.
Vort3ToggleCtrl::Vort3ToggleCtrl() { setWantsKeyboardFocus (true); }

Vort3ToggleCtrl::~Vort3ToggleCtrl()
{
    if (m_button != nullptr)
        m_button->removeListener (this);
}

void Vort3ToggleCtrl::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    ReadToggleStyle (skin, element, out);
}

std::unique_ptr<Vort3ToggleCtrl> Vort3ToggleCtrl::CreateFromProperties (const PROPERTIES& p)
{
    auto toggle = std::make_unique<Vort3ToggleCtrl>();
    toggle->setBounds (p.bounds);
    toggle->SetButton (p.button);
    toggle->SetLabel (p.label);
    toggle->m_glyph = p.modifier;
    toggle->repaint();
    return toggle;
}

void Vort3ToggleCtrl::SetButton (const VEXLDrawableButton::PROPERTIES& properties)
{
    // The old button is unhooked and removed while its pointer is still valid; the reset comes
    // last.
    if (m_button != nullptr)
    {
        m_button->removeListener (this);
        m_button->removeMouseListener (this);
        removeChildComponent (m_button.get());
        m_button.reset();
    }
    m_button = VEXLDrawableButton::CreateFromProperties (properties);
    // The button's own binding has no listener here; the toggle broadcasts for it.
    m_button->SetSendChangeOnRelease (true);
    // The state flips before buttonClicked runs, so a listener calling GetState during the
    // broadcast gets the new value.
    m_button->setClickingTogglesState (true);
    // A right click asks for the modifier or the menu; it must not flip the switch too.
    m_button->SetAcceptedMouseButtons (true, false);
    // Focus stays on the toggle itself, whose keyPressed handles Enter and M.
    m_button->setWantsKeyboardFocus (false);
    m_button->setColour (juce::DrawableButton::backgroundColourId, juce::Colours::transparentBlack);
    m_button->setColour (juce::DrawableButton::backgroundOnColourId, juce::Colours::transparentBlack);
    m_button->addListener (this);
    m_button->addMouseListener (this, false);
    addAndMakeVisible (*m_button);
}

void Vort3ToggleCtrl::SetLabel (const VEXLLabelComponent::PROPERTIES& properties)
{
    ReplaceControlChild (*this, m_label, VEXLLabelComponent::CreateFromProperties (properties), this, true);
}

bool Vort3ToggleCtrl::GetState() const { return m_button != nullptr && m_button->getToggleState(); }

void Vort3ToggleCtrl::SetState (bool on)
{
    // A notification here would reach buttonClicked and send the device its own value back.
    if (m_button != nullptr)
        m_button->setToggleState (on, juce::dontSendNotification);
    UpdateAccessibilityTitle();
}

void Vort3ToggleCtrl::SetTooltip (const juce::String& text)
{
    if (m_button != nullptr)
        m_button->setTooltip (text);
}

// Zero is off and any other word is on, so 1 and 5 show the same.
void Vort3ToggleCtrl::ShowDeviceValue (const PARAM_VALUE& value) { SetState (ValueWordOf (value) != 0); }

void Vort3ToggleCtrl::buttonClicked (juce::Button* button)
{
    if (button == m_button.get())
        SendParamChange (PCC_TOGGLE, false, 0);
}

void Vort3ToggleCtrl::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled() || ! IsClickToEdit())
        return;
    // A popup press asks for the modifier on a standalone control that can take one, and for the
    // context menu otherwise.
    if (event.mods.isPopupMenu())
    {
        SendParamChange (IsStandalone() && IsModifiable() ? PCC_MODIFIER : PCC_CONTEXT_MENU, false, 0);
        return;
    }
    // A left press on the button matches neither branch, since buttonClicked reports it. A double
    // click on the caption arrives as two presses: the first sends PCC_CLICK, the second
    // PCC_RESET.
    if (m_label != nullptr && (event.eventComponent == m_label.get() || m_label->isParentOf (event.eventComponent)))
        SendParamChange (event.getNumberOfClicks() > 1 ? PCC_RESET : PCC_CLICK, false, 0);
}

bool Vort3ToggleCtrl::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled())
        return false;
    if (key.getKeyCode() == juce::KeyPress::returnKey)
    {
        // triggerClick posts the click, so the flip and the broadcast follow after this method has
        // returned.
        if (m_button != nullptr)
            m_button->triggerClick();
        return true;
    }
    const auto c = key.getTextCharacter();
    // Ctrl+M is left unhandled and travels on to the parent components.
    if ((c == 'M' || c == 'm') && ! key.getModifiers().isCtrlDown() && IsModifiable())
    {
        SendParamChange (PCC_MODIFIER, false, 0);
        return true;
    }
    return false;
}

void Vort3ToggleCtrl::focusGained (FocusChangeType cause)
{
    // Focus set by code sends nothing; a click or the Tab key counts as selecting the control.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        SendParamChange (PCC_CLICK, false, 0);
}

void Vort3ToggleCtrl::enablementChanged() { setAlpha (isEnabled() ? GetAlphaNormal() : GetAlphaDimmed()); }

void Vort3ToggleCtrl::paint (juce::Graphics& g)
{
    if (IsModifiable())
        DrawModifierGlyph (g, m_glyph, IsModifierEnabled());
}

void Vort3ToggleCtrl::NameChanged()
{
    if (m_label != nullptr)
        m_label->setText (GetName(), juce::dontSendNotification);
}

void Vort3ToggleCtrl::ClickToEditChanged (bool enabled)
{
    // The flag checked in mouseDown does not cover the button's own clicks, so the button has to
    // be told as well.
    if (m_button != nullptr)
        m_button->SetClickToEdit (enabled);
}

void Vort3ToggleCtrl::UpdateAccessibilityTitle()
{
    // Characters are swapped one for one, so both strings need the same length. "Low\nCut"
    // switched on reads "Low Cut: On", and ", Modifier Disabled" follows if a modifier is possible
    // but off.
    auto title = GetName().replaceCharacters ("\r\n", "  ") + ": " + (GetState() ? "On" : "Off");
    if (IsModifiable())
        title << ", " << (IsModifierEnabled() ? "Modifier Enabled" : "Modifier Disabled");
    setTitle (title);
}

void Vort3ToggleCtrl::Rescale (bool applyTransform)
{
    StoreOriginalBounds (getBounds());
    if (applyTransform)
    {
        juce::Rectangle<int> scaled;
        ScaleRectangle (GetOriginalBounds(), scaled, m_scaleFactor);
        setBounds (scaled);
    }
    if (m_button != nullptr)
        m_button->SetScaleFactor (applyTransform, m_scaleFactor);
    if (m_label != nullptr)
        m_label->SetScaleFactor (applyTransform, m_scaleFactor);
}

std::unique_ptr<juce::AccessibilityHandler> Vort3ToggleCtrl::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler> (*this, juce::AccessibilityRole::toggleButton);
}
