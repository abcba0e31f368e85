#pragma once

#include "device/family/PedlParamMap.h"
#include "editor/EditorServices.h"
#include "footctl/PedlDialogFrame.h"

#include <functional>
#include <memory>
#include <vector>

class EditorPicker;
class VEXLEffectParam;

/** A foot-controller dialog whose controls come from a variant of the FootController
    layout: each opening builds the variant's page that suits the firmware, polls the
    controls on the refresh interval, applies the replies and sends the user's changes;
    closing deletes the controls. Message thread only. */
class PedlPageDlg : public PedlDialogFrame, public juce::ChangeListener
{
public:
    struct SERVICES
    {
        EditorServices editor;
        VORT3_COMM_SERVICES comm;
        std::function<EditorPicker*()> picker;
    };

    static constexpr int kFootControllerType = 56;
    static constexpr uint16_t kFootControllerBlock = PedlParamMap::kFootController;

    /** `gateControls`: the controls' own firmware gates apply too, not only the pages'. */
    PedlPageDlg (const SERVICES& services, const juce::String& sectionTag, const juce::String& variant,
                 bool gateControls, juce::Point<int> defaultSize = {});
    ~PedlPageDlg() override;


    const std::vector<std::unique_ptr<VEXLEffectParam>>& GetControls() const { return m_controls; }
    /** The first control of the parameter (effect id not compared); null when none. */
    VEXLEffectParam* FindControl (int paramId) const;

    void OnParamValue (const PARAM_VALUE& value) override;
    void OnParamAction57 (int effectId, int paramId, int value) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

protected:
    /** Shows the dialog and builds the page for the firmware anew; polling starts at once. */
    void OpenPage (uint32_t major, uint32_t minor);
    /** Sends the value request of one control. */
    virtual void RequestControl (VEXLEffectParam& control);
    /** A reply before a control takes it (the units dialog's version texts). */
    virtual void AdjustReply (PARAM_VALUE&) {}

    bool IsEditing() const override;
    void ClearControls() override;

    SERVICES m_services;

private:
    void BuildControls (uint32_t major, uint32_t minor);
    void SetFocusOrder();
    void RequestValues() override;
    void SendChange (VEXLEffectParam& control);

    juce::String m_variant;
    bool m_gateControls = true;
    std::vector<std::unique_ptr<VEXLEffectParam>> m_controls;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlPageDlg)
};
