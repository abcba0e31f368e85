/*
 * Hosts a readout and a label as children and turns what the user does on them into parameter
 * change codes, while device values travel the other way into the readout's text. The control
 * listens to the readout twice, for change messages and for mouse events, so a press on the child
 * arrives in mouseDown and mouseUp with the child as eventComponent. Both child pointers are null
 * until SetReadout and SetLabel have run, which is why the handlers test them.
 */
#include "editor/controls/Vort3ReadoutCtrl.h"

#include "editor/controls/ControlStepInput.h"
#include "editor/controls/ControlStyleGroups.h"
#include "skin/SkinAttributeReaders.h"

Vort3ReadoutCtrl::Vort3ReadoutCtrl() { setWantsKeyboardFocus (true); }

Vort3ReadoutCtrl::~Vort3ReadoutCtrl()
{
    // The readout must still exist when the listener is taken off, so this comes before the reset.
    if (m_readout != nullptr)
        m_readout->removeChangeListener (this);
    m_readout.reset();
    m_label.reset();
}

void Vort3ReadoutCtrl::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    const auto* e = StartSkinRecord (skin, element, out);
    if (e == nullptr)
        return;
    // Without "bounds" the empty rectangle of the reset record stays, and the control is created
    // with no size.
    if (HasSkinValue (*e, "bounds"))
        out->bounds = ParseSkinRectangle (e->getStringAttribute ("bounds").trimStart());
    for (auto* child : e->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = child->getStringAttribute ("name");
        if (name == "readout")
            VortaneReadout::ReadSkinProperties (skin, child, &out->readout);
        else if (name == "label")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out->label);
    }
}

std::unique_ptr<Vort3ReadoutCtrl> Vort3ReadoutCtrl::CreateFromProperties (const PROPERTIES& p)
{
    auto control = std::make_unique<Vort3ReadoutCtrl>();
    control->setBounds (p.bounds);
    control->SetReadout (p.readout);
    control->SetLabel (p.label);
    return control;
}

void Vort3ReadoutCtrl::SetReadout (const VortaneReadout::PROPERTIES& properties)
{
    // On a second call the old readout is unhooked and leaves the component tree before it is
    // destroyed, so no change message from it can arrive during the swap.
    if (m_readout != nullptr)
    {
        m_readout->removeChangeListener (this);
        removeChildComponent (m_readout.get());
        m_readout.reset();
    }
    m_readout = VortaneReadout::CreateFromProperties (properties);
    m_readout->addChangeListener (this);
    // ClickToEditChanged reports later changes only, so a new readout has to be given the current
    // state here.
    m_readout->SetClickToEdit (IsClickToEdit());
    // With false, only events on the readout itself are forwarded; those on components nested
    // inside it are not.
    m_readout->addMouseListener (this, false);
    addAndMakeVisible (*m_readout);
}

void Vort3ReadoutCtrl::SetLabel (const VEXLLabelComponent::PROPERTIES& properties)
{
    ReplaceControlChild (*this, m_label, VEXLLabelComponent::CreateFromProperties (properties), this, true);
}

bool Vort3ReadoutCtrl::IsEditable() const { return m_readout != nullptr && m_readout->IsEditable(); }

bool Vort3ReadoutCtrl::keyPressed (const juce::KeyPress& key)
{
    if (m_readout == nullptr || ! isEnabled() || ! IsEditable())
        return false;
    // An arrow key that gives a step is consumed, so the parent does not act on it as well.
    if (const auto step = ArrowKeyStepCode (key); step != PCC_NONE)
    {
        SendParamChange (step, false, 0);
        return true;
    }
    if (key.getKeyCode() == juce::KeyPress::returnKey)
        m_readout->ShowEditor(); // and the parent still sees the key
    return false;
}

void Vort3ReadoutCtrl::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled() || m_label == nullptr)
        return;
    // Presses on components inside the label count as presses on the label. A double click sends
    // two codes: the first press has a click count of 1 and sends PCC_CLICK, the second has 2 and
    // sends PCC_RESET.
    if (event.eventComponent == m_label.get() || m_label->isParentOf (event.eventComponent))
        SendParamChange (event.getNumberOfClicks() >= 2 ? PCC_RESET : PCC_CLICK, false, 0);
}

void Vort3ReadoutCtrl::mouseUp (const juce::MouseEvent& event)
{
    if (m_readout == nullptr || event.eventComponent != m_readout.get() || m_readout->IsClickToEdit() || ! isEnabled()
        || ! IsEditable() || event.mouseWasDraggedSinceMouseDown())
        return;
    m_readout->ShowEditor();
    SendParamChange (PCC_CLICK, false, 0);
}

void Vort3ReadoutCtrl::ClickToEditChanged (bool enabled)
{
    // The value's own press opens no editor while the control can be dragged away.
    if (m_readout != nullptr)
        m_readout->SetClickToEdit (enabled);
}

void Vort3ReadoutCtrl::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // The base call below runs whether or not a step was sent, and it hands the wheel event on to
    // the parent.
    if (m_readout != nullptr && isEnabled() && IsEditable())
        SendWheelStep (*this, wheel);
    juce::Component::mouseWheelMove (event, wheel);
}

void Vort3ReadoutCtrl::focusGained (FocusChangeType cause)
{
    // Focus given directly by code sends nothing, so moving the focus from the program does not
    // count as a user's click.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        SendParamChange (PCC_CLICK, false, 0);
    juce::Component::focusGained (cause);
}

void Vort3ReadoutCtrl::ShowDeviceValue (const PARAM_VALUE& value)
{
    if (m_readout != nullptr)
        m_readout->SetText (value.text);
}

void Vort3ReadoutCtrl::GetDisplayText (juce::String& out)
{
    if (m_readout != nullptr)
        m_readout->GetDisplayText (out);
}

float Vort3ReadoutCtrl::GetValueAsFloat() { return m_readout != nullptr ? m_readout->GetValueAsFloat() : 0.0f; }

void Vort3ReadoutCtrl::CancelTextEdit()
{
    if (m_readout == nullptr)
        return;
    // The editor is closed first; a readout that is shown just for editing is then hidden as a
    // whole.
    m_readout->HideEditor();
    if (m_readout->GetHideWhenEditorClosed())
        m_readout->setVisible (false);
}

bool Vort3ReadoutCtrl::IsTextEditing() { return m_readout != nullptr && m_readout->IsBeingEdited(); }

void Vort3ReadoutCtrl::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (m_readout == nullptr || source != static_cast<juce::ChangeBroadcaster*> (m_readout.get()))
        return;
    // A change message carries no data, so the readout is asked for its code. Codes other than a
    // click or a text entry are dropped.
    const auto code = m_readout->GetChangeCode();
    if (code == PCC_CLICK || code == PCC_TEXT_ENTRY)
        SendParamChange ((PARAM_CHANGE_CODE) code, false, 0);
}

void Vort3ReadoutCtrl::NameChanged()
{
    // No notification is sent, so listeners on the label do not mistake a rename for an edit.
    if (m_label != nullptr)
        m_label->setText (GetName(), juce::dontSendNotification);
}

void Vort3ReadoutCtrl::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
    if (m_readout != nullptr)
        m_readout->SetScaleFactor (applyTransform, m_scaleFactor);
    if (m_label != nullptr)
        m_label->SetScaleFactor (applyTransform, m_scaleFactor);
}
