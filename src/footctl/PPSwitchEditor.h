#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "footctl/PPSwitchEditorWidgets.h"
#include "footctl/PedlEditorDevice.h"
#include "footctl/PedlFunctionColumn.h"
#include "footctl/PedlGlobalRequests.h"
#include "footctl/PedlSwitchState.h"
#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class SkinManager;

/** The per-preset switch editor: what the current preset does to the foot controller.
    Its Overrides page shows which of the preset's 24 per-preset switches replaces each of
    the 9 x 12 layout switches; its Definitions page the 24 switches' tap and hold
    functions and ring colours, editing the selected one. It reads block 200 of the
    current preset live and keeps nothing of its own; a preset change refreshes the
    block. Made hidden by the main content's adapter, which owns it; message thread. */
class PPSwitchEditor : public juce::Component,
                       public juce::ChangeListener,
                       private DeviceEvents::Listener,
                       public juce::Button::Listener,
                       public VEXLResizableComponent,
                       public Vort3ComponentComm
{
public:
    using SERVICES = PEDL_EDITOR_SERVICES;

    static constexpr int kLayouts = 9;
    static constexpr int kRows = 12;
    static constexpr int kSwitches = 24;
    static constexpr int kMaxPendingForPoll = 19;

    /** One per-preset switch as its tile shows it. */
    struct SWITCH_RECORDS
    {
        REQUEST_TRACKER colour, tapCategory, tapFunction, holdCategory, holdFunction;
        bool definitionWanted = false;
    };
    /** One row of the Overrides page. */
    struct ROW_RECORDS
    {
        REQUEST_TRACKER category, function;
        REQUEST_TRACKER override = PEDL_SWITCH_STATE::NoOverride();
        bool answered = false;   // the override answered since the last preset change
    };

    explicit PPSwitchEditor (const SERVICES& services);
    ~PPSwitchEditor() override;

    void ShowDialog();
    void CloseDialog();
    /** Every tick of the main window: a poll pass when its gate opens, then the replies. */
    void PeriodicUpdate();
    void PollOverrides (bool force);
    void PollDefinitions (bool force);

    // Display
    void ShowPage (int page);
    /** Posts a click to tile n (0-23); it selects the switch when the message loop runs. */
    void ClickSwitch (int presetSwitch);
    void SelectSwitch (int presetSwitch);
    void UpdateRingColour (int presetSwitch);
    int GetDefaultRingColour (int presetSwitch) const;
    void UpdateOverrideCell (int layout, int row);
    void UpdateLayoutHeader (int layout);
    void UpdateTileTexts (int presetSwitch);

    // Lists
    void RebuildValueLists (bool tap);
    void OnCategoryChanged (bool tap);
    void OnFunctionChanged (bool tap);
    void UpdateCustomLabelField (bool tap);

    // Editing: every edit goes to the device; what it holds shows when it answers.
    void SendDropDownValue (Vort3DropDownCtrl& dropDown, int changeCode);
    void ResetFunction (bool tap);
    /** False (clipboard kept, user told) while a value of the column is not answered. */
    bool CopyFunction (bool tap);
    void PasteFunction (bool tap);
    void SetRingColour (int colour);
    /** False (clipboard kept, user told) until all 108 rows have answered for this preset. */
    bool CopyAllOverrides();
    void PasteAllOverrides();
    void ClearAllOverrides();
    void EditOverrideRow (int presetSwitch);
    void OpenLayoutLinks();
    void ShowSwitchMenu (juce::Component* at);
    void mouseDown (const juce::MouseEvent& e) override;

    // Reply hooks
    void OnParamValue (const PARAM_VALUE& value) override;
    void OnParamValueEx (const PARAM_VALUE& value) override;

    void paint (juce::Graphics& g) override;
    void Rescale (bool applyTransform) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;

    // For the adapter and tests
    const PPSwitchEditorWidgets& GetWidgets() const { return m_widgets; }
    int GetPage() const { return m_page; }
    int GetSelectedSwitch() const { return m_selectedSwitch; }
    int GetCurrentPreset() const { return m_currentPreset; }
    bool IsRefreshRequested() const { return m_refreshRequested; }
    const SWITCH_RECORDS& GetSwitch (int p) const { return m_switches[(size_t) juce::jlimit (0, kSwitches - 1, p)]; }
    const ROW_RECORDS& GetRow (int L, int s) const
    {
        return m_rows[(size_t) juce::jlimit (0, kLayouts - 1, L)][(size_t) juce::jlimit (0, kRows - 1, s)];
    }
    const PEDL_SIDE_REQUESTS& GetSide (bool tap) const { return tap ? m_tap : m_hold; }
    const REQUEST_TRACKER& GetBankSize() const { return m_global.bankSize; }
    const PEDL_FUNCTION_CLIPBOARD& GetFunctionClipboard() const { return m_functionClipboard; }
    bool HasOverridesClipboard() const { return m_overridesClipboardValid; }
    int GetOverridesClipboard (int L, int s) const { return m_overridesClipboard[(size_t) L][(size_t) s]; }
    const juce::Array<PEDL_SWITCH>& GetSwitchList() const { return m_switchList; }
    bool IsPasteChecking() const { return m_pasteCheck.armed; }

private:
    void Ask (REQUEST_TRACKER& request, int blockId, int paramId, bool force, bool text);
    void TakeSideReply (bool tap, int field, int value);
    /** Each of the device manager's events while the editor is open, in order. */
    void OnDeviceEvent (const DeviceEvent& event) override;
    void OnDeviceNotification (int code);
    void OnWidgetChange (juce::ChangeBroadcaster* source);
    void OnButtonChange (juce::ChangeBroadcaster* source);
    bool TakeDeviceIdentity();
    PEDL_LIST_SOURCES ListSources() const;
    PEDL_SIDE_REQUESTS& Side (bool tap) { return tap ? m_tap : m_hold; }
    PPSwitchEditorWidgets::SIDE& SideWidgets (bool tap) { return tap ? m_widgets.tap : m_widgets.hold; }
    PedlOps* Ops() const;
    void Set (int blockId, int paramId, int action, int value, bool coalesce);
    void SetAllOverrides (const std::function<int (int L, int s)>& value);

    SERVICES m_services;
    PPSwitchEditorWidgets m_widgets;

    int m_selectedSwitch = 0;
    bool m_refreshRequested = false;
    DEVICE_INFO m_info;
    DEVICE_CAPS m_caps;
    int m_currentPreset = -1;
    uint32_t m_lastPoll = 0;
    int m_page = 1;
    bool m_pageChanged = false;
    bool m_open = false;

    PEDL_GLOBAL_REQUESTS m_global;
    std::array<SWITCH_RECORDS, kSwitches> m_switches;
    PEDL_SIDE_REQUESTS m_tap, m_hold;
    std::array<std::array<ROW_RECORDS, kRows>, kLayouts> m_rows;
    std::array<REQUEST_TRACKER, kLayouts> m_layoutNames;

    PEDL_FUNCTION_CLIPBOARD m_functionClipboard;
    bool m_overridesClipboardValid = false;
    std::array<std::array<int, kRows>, kLayouts> m_overridesClipboard {};
    juce::Array<PEDL_SWITCH> m_switchList;
    struct PASTE_CHECK
    {
        bool armed = false;
        int blockId = 0, paramId = 0, value = 0;
    } m_pasteCheck;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PPSwitchEditor)
};
