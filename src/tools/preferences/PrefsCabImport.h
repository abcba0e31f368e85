#pragma once

#include "core/TableRows.h"
#include "tools/preferences/PreferencesCategory.h"
#include "tools/preferences/PreferencesServices.h"

#include <memory>
#include <vector>

class VEXLDrawableButton;
class VEXLLabelComponent;

/** The Cabinet Import page: how an imported IR is processed, the format of the user cab
    made from it, and which channels of a stereo WAV are taken. It only stores the choices;
    the librarian reads them when it imports. Owned by the preferences dialog; message
    thread only. */
class PrefsCabImport : public PreferencesCategory, public juce::Button::Listener
{
public:
    enum Choice
    {
        kIrProcessing,
        kIrOutput,
        kWavImport,
        kNumChoices
    };

    PrefsCabImport (const juce::String& categoryName, PreferencesDialog* dialog);
    ~PrefsCabImport() override;

    void UpdateControls() override;
    void EnableControls (bool enable) override;
    void buttonClicked (juce::Button* button) override;
    /** The chosen id, 0 when dismissed or without settings. */
    int ShowChoiceMenu (VEXLDrawableButton& button, const ID_NAME* table);

    VEXLDrawableButton* GetDropDown (Choice c) const { return m_dropDowns[c].get(); }

private:
    void InitializeSkinComponents();
    int* SettingOf (Choice c) const;

    std::vector<std::unique_ptr<VEXLLabelComponent>> m_labels;
    std::unique_ptr<VEXLDrawableButton> m_dropDowns[kNumChoices];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrefsCabImport)
};
