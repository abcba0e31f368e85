#pragma once

#include "footctl/PedlDialogFrame.h"

#include <array>
#include <memory>
#include <vector>

class Era3ControlManager;
class VEXLPaintedButton;
class Vort3DropDownCtrl;

/** What the six control switches send to external MIDI gear: the shown switch's enable
    setting and its four commands (type, channel, number, on and off value). Which switch
    is shown is itself a device parameter: choosing one writes it, and the controls follow
    the device's reply. The controls come from the skin once. Keeps no copy: it polls and
    writes every change at once. Made hidden by the main content's adapter, which owns
    it; message thread only. */
class PedlCsMidiDlg final : public PedlDialogFrame, public juce::ChangeListener
{
public:
    struct SERVICES
    {
        const SkinManager* skin = nullptr;
        Era3ControlManager* controls = nullptr;
        VORT3_COMM_SERVICES comm;
    };

    static constexpr int kSwitches = 6, kCommands = 4, kColumns = 5;
    enum COLUMN { TYPE, CHANNEL, NUMBER, ON_VALUE, OFF_VALUE };
    static constexpr uint16_t kSelectorParam = 6985, kEnableParam = 6979;
    static constexpr uint16_t kColumnParams[kColumns] = { 6986, 7010, 7034, 7058, 7082 };
    static constexpr uint16_t kUnbound = 0xFFFF;

    explicit PedlCsMidiDlg (const SERVICES& services);
    ~PedlCsMidiDlg() override;

    /** Fills the lists anew and shows the switch the device last reported. */
    void ShowDialog (uint8_t model);

    Vort3DropDownCtrl* GetSelector() const { return m_selector.get(); }
    Vort3DropDownCtrl* GetEnable() const { return m_enable.get(); }
    Vort3DropDownCtrl* GetCell (int command, int column) const;
    VEXLPaintedButton* GetResetButton() const { return m_reset.get(); }
    /** The control switch (0-5) the controls are bound to. */
    int GetBoundSwitch() const { return m_boundSwitch; }

    void OnParamValueEx (const PARAM_VALUE& value) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

protected:
    void RequestValues() override;
    bool IsEditing() const override;

private:
    void LoadSkin();
    void SetFocusOrder();
    void InitControls();
    void FillItems (Vort3DropDownCtrl* dropDown, uint16_t paramId);
    void SelectControlSwitch (int cs);
    void Ask (Vort3DropDownCtrl* dropDown, bool force);
    void SendChange (Vort3DropDownCtrl& dropDown, int column);
    void ResetAllCommands();
    /** The selector, the enable drop-down, then the cells row by row; nulls skipped. */
    std::vector<Vort3DropDownCtrl*> AllDropDowns() const;

    SERVICES m_services;
    std::unique_ptr<VEXLPaintedButton> m_reset;
    std::unique_ptr<Vort3DropDownCtrl> m_selector, m_enable;
    std::vector<std::unique_ptr<juce::Component>> m_labels;
    std::array<std::unique_ptr<Vort3DropDownCtrl>, kCommands * kColumns> m_cells;
    bool m_forceSelectorRequest = false;
    int m_boundSwitch = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlCsMidiDlg)
};
