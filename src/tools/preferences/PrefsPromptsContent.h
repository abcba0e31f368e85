#pragma once

#include "tools/preferences/PreferencesCategory.h"
#include "tools/preferences/PreferencesServices.h"

#include <memory>
#include <vector>

class Era3GlobalConfiguration;
class VEXLCheckBox;
class VEXLLabelComponent;

/** The Options page: a check box per on/off setting (prompts, tooltips, update check,
    picker search, start-up reads, block-editor habits), each written at once; the
    tooltips are switched at once through the command target. Owned by the preferences
    dialog; message thread only. */
class PrefsPromptsContent : public PreferencesCategory,
                            public juce::Button::Listener,
                            private DeviceEvents::Listener
{
public:
    static constexpr int kCommandTooltipStatus = 1408;

    /** One check box: its skin widget, language text and setting. */
    struct ROW
    {
        const char* widget;
        int textId;
        bool& (*setting) (Era3GlobalConfiguration&);
    };
    /** Every check box the page knows, the built-in skin's twelve first. */
    static const std::vector<ROW>& Rows();

    PrefsPromptsContent (const juce::String& categoryName, PreferencesDialog* dialog);
    ~PrefsPromptsContent() override;

    void UpdateControls() override;
    void EnableControls (bool enable) override;
    void buttonClicked (juce::Button* button) override;

    /** The box of a widget name; null when the skin has none. */
    VEXLCheckBox* GetCheckBox (const juce::String& widget) const;
    VEXLLabelComponent* GetNote (const juce::String& widget) const;
    int GetNumCheckBoxes() const { return (int) m_boxes.size(); }

private:
    /** Each of the device manager's events, in order: a start-up or refresh locks the boxes. */
    void OnDeviceEvent (const DeviceEvent& event) override;
    struct BOX
    {
        const ROW* row = nullptr;
        std::unique_ptr<VEXLCheckBox> box;
    };
    struct NOTE
    {
        juce::String widget;
        int textId = 0;
        std::unique_ptr<VEXLLabelComponent> label;
    };

    void InitializeSkinComponents();

    std::vector<BOX> m_boxes;
    std::vector<NOTE> m_notes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrefsPromptsContent)
};
