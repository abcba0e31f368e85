/*
 * Helpers the preferences pages share to find their skin section, make labels and drop-down
 * buttons from it, and run a choice menu. A drop-down keeps its choice as its shown text, which
 * ShowOnDropDown writes and TextOfDropDown reads back.
 */
#include "tools/preferences/PreferencesWidgets.h"

#include "core/GeneralHelpers.h"
#include "skin/SkinManager.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"

namespace PreferencesWidgets
{
// Searches the root's direct children. The result points into the skin's XML and is not owned by
// the caller.
const juce::XmlElement* FindSection (const SkinManager* skin, const char* sectionName)
{
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    return root != nullptr ? root->getChildByName (sectionName) : nullptr;
}

std::unique_ptr<VEXLDrawableButton> MakeDropDown (const SkinManager* skin, const juce::XmlElement& e,
                                                  juce::Button::Listener* listener)
{
    const auto name = e.getStringAttribute ("name");
    auto button = CreateDrawableButtonFromSkin (skin, &e, name, listener, false);
    // This sets JUCE's component name; the text shown on the button goes through SetName in
    // ShowOnDropDown.
    if (button != nullptr)
        button->setName (name);
    return button;
}

void AddStringLabel (const SkinManager* skin, const juce::XmlElement& e, juce::Component& parent,
                     std::vector<std::unique_ptr<VEXLLabelComponent>>& labels)
{
    auto label = CreateLabelFromSkin (skin, &e, e.getStringAttribute ("name"));
    if (label == nullptr)
        return;
    label->setText (e.getStringAttribute ("string", label->getText()), juce::dontSendNotification);
    parent.addAndMakeVisible (*label);
    // The move hands over ownership without moving the label itself, so the parent's child pointer
    // stays valid. The vector must keep it while it is shown.
    labels.push_back (std::move (label));
}

void ShowOnDropDown (VEXLDrawableButton* button, const juce::String& text)
{
    if (button != nullptr)
        button->SetName (text);
}

juce::String TextOfDropDown (const VEXLDrawableButton* button)
{
    return button != nullptr ? button->GetName() : juce::String();
}

int ShowChoiceMenu (VEXLDrawableButton& button, const ID_NAME* table)
{
    juce::PopupMenu menu;
    for (const auto* row = table; row != nullptr && row->id != -1; ++row)
        menu.addItem (row->id, row->name != nullptr ? row->name : "", true, false);
    // The button may be deleted while the menu is open; the safe pointer then turns null, and the
    // caller gets 0 as for a dismissed menu.
    juce::Component::SafePointer<VEXLDrawableButton> alive (&button);
    const int result = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (&button));
    if (result != 0 && alive != nullptr)
        ShowOnDropDown (alive.getComponent(), LookupIdName (table, result));
    return alive != nullptr ? result : 0;
}

void ShowChoice (VEXLDrawableButton* button, const ID_NAME* table, int value)
{
    const auto text = LookupIdName (table, value);
    // A value without a row in the table leaves the button's present text.
    if (text.isNotEmpty())
        ShowOnDropDown (button, text);
}
} // namespace PreferencesWidgets
