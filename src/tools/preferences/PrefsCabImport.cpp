/*
 * Builds a page of three drop-downs from the skin and ties each one to an integer in the settings.
 * The `Choice` value is the shared index: it picks the widget name, the menu table, the button and
 * the setting. A click runs buttonClicked, which shows the menu and writes the chosen id through
 * SettingOf; UpdateControls goes the other way and puts the stored values on the buttons.
 */
#include "tools/preferences/PrefsCabImport.h"

#include "model/settings/Era3GlobalConfiguration.h"
#include "tools/preferences/PreferencesDialog.h"
#include "tools/preferences/PreferencesRules.h"
#include "tools/preferences/PreferencesWidgets.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"

namespace
{
// Both arrays follow the order of `Choice`. A new choice needs an entry in each and a case in
// SettingOf.
const char* const kDropDownNames[PrefsCabImport::kNumChoices] = { "btnIrProcessing", "btnIrOutput", "btnWavImport" };
const ID_NAME* const kTables[PrefsCabImport::kNumChoices] = { PreferencesRules::kIrProcessingNames,
                                                              PreferencesRules::kIrOutputNames,
                                                              PreferencesRules::kWavImportNames };
} // namespace

PrefsCabImport::PrefsCabImport (const juce::String& categoryName, PreferencesDialog* dialog)
    : PreferencesCategory (categoryName, dialog)
{
    InitializeSkinComponents();
}

PrefsCabImport::~PrefsCabImport()
{
    // A slot stays null when the skin has no such widget, hence the test.
    for (auto& d : m_dropDowns)
        if (d != nullptr)
            d->removeListener (this);
}

void PrefsCabImport::InitializeSkinComponents()
{
    const auto* section = PreferencesWidgets::FindSection (m_services.skin, "PreferencesCabImport");
    if (section == nullptr)
        return;
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        bool used = false;
        // A match sets `used` even if no button could be made, so the element never turns into a
        // label as well: "btnIrOutput" fills slot 1 and skips AddStringLabel.
        for (int i = 0; i < kNumChoices && ! used; ++i)
            if (name == kDropDownNames[i])
            {
                m_dropDowns[i] = PreferencesWidgets::MakeDropDown (m_services.skin, *e, this);
                if (m_dropDowns[i] != nullptr)
                    addAndMakeVisible (*m_dropDowns[i]);
                used = true;
            }
        if (used)
            continue;
        PreferencesWidgets::AddStringLabel (m_services.skin, *e, *this, m_labels);
    }
}

// Points into the live settings, so reading and writing share one mapping. Null without settings
// or for kNumChoices.
int* PrefsCabImport::SettingOf (Choice c) const
{
    auto* s = m_services.settings;
    if (s == nullptr)
        return nullptr;
    switch (c)
    {
        case kIrProcessing: return &s->m_irProcessingMode;
        case kIrOutput: return &s->m_irOutputFormat;
        case kWavImport: return &s->m_wavImportFormat;
        case kNumChoices: break;
    }
    return nullptr;
}

void PrefsCabImport::UpdateControls()
{
    for (int i = 0; i < kNumChoices; ++i)
        if (const auto* value = SettingOf ((Choice) i))
            PreferencesWidgets::ShowChoice (m_dropDowns[i].get(), kTables[i], *value);
}

void PrefsCabImport::EnableControls (bool enable)
{
    for (auto& d : m_dropDowns)
        if (d != nullptr)
            d->setEnabled (enable);
}

int PrefsCabImport::ShowChoiceMenu (VEXLDrawableButton& button, const ID_NAME* table)
{
    if (m_services.settings == nullptr)
        return 0;
    return PreferencesWidgets::ShowChoiceMenu (button, table);
}

void PrefsCabImport::buttonClicked (juce::Button* button)
{
    for (int i = 0; i < kNumChoices; ++i)
    {
        if (button == nullptr || button != m_dropDowns[i].get())
            continue;
        // The page can be destroyed while the menu is open, so `alive` is tested before SettingOf
        // reads a member. An id of 0 leaves the setting as it was.
        juce::Component::SafePointer<PrefsCabImport> alive (this);
        const int id = ShowChoiceMenu (*m_dropDowns[i], kTables[i]);
        if (id != 0 && alive != nullptr)
            if (auto* value = SettingOf ((Choice) i))
                *value = id;
        return;
    }
}
