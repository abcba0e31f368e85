/*
 * Builds a captioned value control from skin data and turns mouse, keyboard and focus input into
 * requests for a listener. A press on the value label or the return key opens the menu, while a
 * press on the caption or a focus gain stores its request directly. Every route ends in
 * StoreRequest, which writes action and value under the lock and then posts the change message
 * that tells the listener to call GetRequest. Choosing a menu item leaves the shown link as it is;
 * the text and the linked number change only through the setters.
 */
#include "editor/grid/GlobalBlockCtrl.h"

#include "core/PackShorts.h"
#include "skin/SkinRectangle.h"
#include "widgets/PopupMenuSeam.h"

GlobalBlockCtrl::GlobalBlockCtrl() { setWantsKeyboardFocus (true); }

GlobalBlockCtrl::~GlobalBlockCtrl()
{
    // The labels hold this control as a mouse listener, so it is taken off before the members are
    // destroyed. Both are null when the control was made by its constructor alone.
    for (auto* label : { m_caption.get(), m_value.get() })
        if (label != nullptr)
        {
            label->removeMouseListener (this);
            removeChildComponent (label);
        }
}

void GlobalBlockCtrl::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out)
{
    if (skin == nullptr || element == nullptr)
        return;
    // Starts from defaults, so anything the element leaves out does not keep a value from an
    // earlier read. The early return above leaves the record untouched.
    out = PROPERTIES();
    if (element->hasAttribute ("bounds"))
        out.bounds = ParseSkinRectangle (element->getStringAttribute ("bounds"));
    for (const auto* child : element->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = child->getStringAttribute ("name");
        if (name == "label")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out.label);
        else if (name == "labelValue")
            VEXLLabelComponent::ReadSkinProperties (skin, child, &out.labelValue);
        else if (name == "field")
            VEXLControlField::ReadSkinProperties (child, &out.field);
    }
}

std::unique_ptr<GlobalBlockCtrl> GlobalBlockCtrl::CreateFromProperties (const PROPERTIES& properties)
{
    auto control = std::make_unique<GlobalBlockCtrl>();
    control->setBounds (properties.bounds);
    control->m_fieldStyle = properties.field;
    control->m_caption = VEXLLabelComponent::CreateFromProperties (properties.label);
    control->m_value = VEXLLabelComponent::CreateFromProperties (properties.labelValue);
    for (auto* label : { control->m_caption.get(), control->m_value.get() })
        if (label != nullptr)
        {
            // With true, presses on components nested inside a label also reach mouseDown, which
            // is why its test accepts descendants.
            label->addMouseListener (control.get(), true);
            control->addAndMakeVisible (*label);
            label->toFront (false);
        }
    return control;
}

void GlobalBlockCtrl::SetBlockId (juce::uint16 id)
{
    m_blockId = id;
    // Id 0 blanks only the text; the linked number stays until the next SetLinkedNumber.
    if (id == 0 && m_value != nullptr)
        m_value->setText ({}, juce::dontSendNotification);
}

void GlobalBlockCtrl::SetLinkedNumber (juce::uint16 number)
{
    // Stored before the label check because ShowMenu needs the number even without a value label.
    m_linkedNumber = number;
    if (m_value == nullptr)
        return;
    m_value->setText (number != 0 ? juce::String::formatted ("Linked to: G%d", (int) number) : juce::String ("(Unlinked)"),
                      juce::dontSendNotification);
    m_value->SetSelected (number != 0);
}

int32_t GlobalBlockCtrl::GetRequest (juce::uint16& value) const
{
    // One lock covers both fields, so the caller gets an action and value that belong together.
    const juce::ScopedLock lock (m_requestLock);
    value = m_requestValue;
    return m_requestAction;
}

void GlobalBlockCtrl::StoreRequest (int32_t action, juce::uint16 value)
{
    {
        const juce::ScopedLock lock (m_requestLock);
        m_requestAction = action;
        m_requestValue = value;
    }
    // Posted after the lock is released. Change messages are merged, so two requests stored before
    // delivery give one callback, and GetRequest then returns the second.
    if (action != REQUEST_NONE)
        sendChangeMessage();
}

void GlobalBlockCtrl::mouseDown (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;
    // Events arrive from the control itself as well as from the labels; a press on the bare frame
    // matches neither label and does nothing.
    const auto within = [&] (const juce::Component* label) {
        return label != nullptr && (e.eventComponent == label || label->isParentOf (e.eventComponent));
    };
    if (within (m_value.get()))
        ShowMenu();
    else if (within (m_caption.get()))
        StoreRequest (REQUEST_CAPTION, 0);
}

bool GlobalBlockCtrl::keyPressed (const juce::KeyPress& key)
{
    if (! isEnabled() || key.getKeyCode() != juce::KeyPress::returnKey)
        return false;
    ShowMenu();
    return true;
}

void GlobalBlockCtrl::focusGained (FocusChangeType cause)
{
    // Focus given by code stores no request.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        StoreRequest (REQUEST_CAPTION, 0);
    juce::Component::focusGained (cause);
}

void GlobalBlockCtrl::ShowMenu()
{
    juce::PopupMenu menu;
    const auto numbered = [] (int action) {
        juce::PopupMenu sub;
        for (int n = 1; n <= kGlobalBlocks; ++n)
            sub.addItem (PackShorts (action, n - 1), juce::String (n));
        return sub;
    };
    menu.addSubMenu ("Link", numbered (REQUEST_LINK));
    menu.addSeparator();
    menu.addSubMenu ("Link-to and Load-from", numbered (REQUEST_LINK_AND_LOAD));
    menu.addSeparator();
    menu.addSubMenu ("Load", numbered (REQUEST_LOAD));
    menu.addSeparator();
    menu.addItem (PackShorts (REQUEST_UNLINK, m_linkedNumber), "Unlink", m_linkedNumber != 0);

    juce::Component::SafePointer<GlobalBlockCtrl> self (this);
    const int result = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (this));
    // The control may be deleted while the menu is up, so no member may be touched before this
    // check.
    if (self == nullptr)
        return;
    // Dismissed without a choice: the previous request stays stored and no message goes out.
    if (result == 0)
    {
        repaint();
        return;
    }
    int16_t action = 0, value = 0;
    UnpackShorts (result, action, value);
    StoreRequest (action, (juce::uint16) value);
}

void GlobalBlockCtrl::paint (juce::Graphics& g) { DrawControlField (g, m_fieldStyle); }

void GlobalBlockCtrl::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
    for (auto* label : { m_caption.get(), m_value.get() })
        if (label != nullptr)
            label->SetScaleFactor (false, m_scaleFactor); // zoomed with the control, not twice
}
