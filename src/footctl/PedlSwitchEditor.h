#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "footctl/PedlEditorDevice.h"
#include "footctl/PedlFunctionColumn.h"
#include "footctl/PedlGlobalRequests.h"
#include "footctl/PedlSwitchEditorWidgets.h"
#include "footctl/PedlSwitchState.h"
#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class Era3GlobalConfiguration;
class SkinManager;

/** The foot controller's switch editor: nine layouts of twelve switches shown live from
    the device. While open it polls blocks 1, 199 and 200 on the refresh interval, fills
    the tiles and the selected switch's drop-downs from the replies and follows EZ mode.
    It keeps no layout of its own. Made hidden by the main content's adapter, which owns
    it; message thread only. */
class PedlSwitchEditor : public juce::Component,
                         public juce::ChangeListener,
                         private DeviceEvents::Listener,
                         public juce::Button::Listener,
                         public FootswitchCtrl::DragListener,
                         public VEXLResizableComponent,
                         public Vort3ComponentComm
{
public:
    using SERVICES = PEDL_EDITOR_SERVICES;

    static constexpr int kLayouts = 9;
    static constexpr int kSwitches = 12;
    static constexpr int kPresetSwitches = 24;
    static constexpr int kRingOff = 12;
    static constexpr int kMaxPendingForPoll = 19;

    explicit PedlSwitchEditor (const SERVICES& services);
    ~PedlSwitchEditor() override;

    void ShowDialog();
    void CloseDialog();
    /** Every tick of the main window: a poll pass when its gate opens, then the replies. */
    void PeriodicUpdate();
    /** A pass runs once the interval has passed (never for interval 0) while at most 19
        transactions wait in the transport, so the editor never floods the link. */
    static bool PollGateOpens (uint32_t now, uint32_t lastPoll, uint32_t interval, int pending);

    // Display operations the replies drive.
    void ShowLayout (int layout, bool force);
    void SelectSwitch (int switchIndex);
    void ResetSelectedSwitchRequests();
    void UpdateTileTexts (int switchIndex);
    void UpdateRingColour (int switchIndex);
    int GetDefaultRingColour (int category, int function) const;
    void UpdateOverrideSection();
    void SetShowAs (int type);
    void SelectView (int view);
    void ApplyEzState();
    void UpdateEzControls();

    // Editing: every edit goes to the device; what it holds shows when it answers.
    void ChooseLayout (int layout);
    void SendDropDownValue (Vort3DropDownCtrl& dropDown);
    void SendStep (Vort3DropDownCtrl& dropDown, int changeCode);
    void SendReset (Vort3DropDownCtrl& dropDown);
    void SendLayoutName();
    void ResetFunction (bool tap);
    /** False (and the clipboard kept) while a value of the side is not answered yet. */
    bool CopyFunction (bool tap);
    void PasteFunction (bool tap);
    void SetRingColour (int colour);
    void SetOverride (int value);
    void EditOverride();
    void EditPerPresetSwitch (bool tap);
    void OpenLayoutLinks();
    void ShowSwitchMenu (juce::Component* at);
    void SwitchDropped (FootswitchCtrl* source, FootswitchCtrl* target, int dropMode) override;
    void RebuildFollowers();
    void SendToFollowers();
    void ChooseView (int view);
    void SetTileView (int view);
    void ShowHelp (int which);
    void ShowLayoutQuickMenu();
    void ShowLayoutMenu();
    void ImportLayouts (bool all);
    void ExportLayouts();
    /** The import after its file was chosen: read, the compatibility questions, the paste. */
    void ImportLayoutFile (const juce::File& file, bool all);
    void mouseDown (const juce::MouseEvent& e) override;

    using FUNCTION_CLIPBOARD = PEDL_FUNCTION_CLIPBOARD;
    /** A parameter by which a unit follows the editor's layout or view. */
    struct FOLLOW_ITEM
    {
        int blockId = -1, paramId = -1;
        REQUEST_TRACKER request;
        int skip = 0;
    };
    static constexpr int kOverrideClipboardEmpty = 65535;

    // Function and value lists.
    void FillFromValueList (Vort3DropDownCtrl* dropDown, int blockId, int paramId);
    void SetListItems (Vort3DropDownCtrl* dropDown, const juce::StringArray* names, int count, int first, int select);
    void SetPresetListItems (Vort3DropDownCtrl* dropDown, int select);
    void UpdateFunctionLists (bool tap);
    void OnCategoryValue (bool tap);
    void OnFunctionValue (bool tap);
    void OnDisplayValue (bool tap);

    // Reply hooks
    void OnParamValue (const PARAM_VALUE& value) override;
    void OnParamValueEx (const PARAM_VALUE& value) override;

    void paint (juce::Graphics& g) override;
    void Rescale (bool applyTransform) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;

    // For the adapter and tests
    const PedlSwitchEditorWidgets& GetWidgets() const { return m_widgets; }
    int GetCurrentLayout() const { return m_currentLayout; }
    int GetSelectedSwitch() const { return m_selectedSwitch; }
    int GetCurrentView() const { return m_currentView; }
    int GetShowAsType() const { return m_showAsType; }
    bool IsRefreshRequested() const { return m_refreshRequested; }
    const PEDL_SWITCH_STATE& GetSwitchState (int s) const { return m_switches[(size_t) juce::jlimit (0, kSwitches - 1, s)]; }
    const PEDL_SIDE_REQUESTS& GetSide (bool tap) const { return tap ? m_tap : m_hold; }
    const PEDL_EZ_STATE& GetEzState() const { return m_ez; }
    bool IsEzShown() const { return m_ezShown; }
    const juce::String& GetLayoutName (int layout) const;
    bool HasSwitchClipboard() const { return m_switchClipboardValid; }
    const FUNCTION_CLIPBOARD& GetFunctionClipboard() const { return m_functionClipboard; }
    int GetOverrideClipboard() const { return m_overrideClipboard; }
    const PEDL_LAYOUT& GetLayoutClipboard() const { return m_layoutClipboard; }
    bool IsFollowing() const { return m_following; }
    const FOLLOW_ITEM& GetFollowItem (int index) const { return m_follow[(size_t) juce::jlimit (0, 7, index)]; }
    int GetTileView() const { return m_tileView; }
    bool IsPasteWaiting() const { return m_pasteWait.waiting; }

private:
    void Ask (REQUEST_TRACKER& request, int blockId, int paramId, bool force, bool text);
    bool BlockAsksAgain (int blockId, REQUEST_TRACKER& request);
    void RunPollPass();
    void PollSelectedSide (bool tap);
    void PollSwitches();
    void PollEz();
    void TakeTextReply (const PARAM_VALUE& value);
    bool TakeSideValue (PEDL_SIDE_REQUESTS& side, bool tap, int field, int layout, int switchIndex, int value);
    void TakeSwitchValue (int base, int p, int value, bool tap);
    PEDL_SIDE_REQUESTS& Side (bool tap) { return tap ? m_tap : m_hold; }
    PedlSwitchEditorWidgets::SIDE& SideWidgets (bool tap) { return tap ? m_widgets.tap : m_widgets.hold; }
    void ToggleLayoutButtons();
    void SetTileEnablement();
    /** Each of the device manager's events while the editor is open, in order. */
    void OnDeviceEvent (const DeviceEvent& event) override;
    void OnDeviceNotification (int code);
    void OnWidgetChange (juce::ChangeBroadcaster* source);
    bool OnFunctionDropDownChange (juce::ChangeBroadcaster* source);
    void Set (int blockId, int paramId, int action, int value, bool coalesce);
    void PollFollowers();
    bool TakeFollowReply (int blockId, int paramId, int value);
    void WritePedlLayouts (const juce::Array<PEDL_LAYOUT>& layouts);
    PedlOps* Ops() const;
    juce::String Text (int id, const char* builtIn) const;
    /** The device's model, firmware and limits once it is identified; false before. */
    bool TakeDeviceIdentity();
    void FillCategoryLists();
    PEDL_LIST_SOURCES ListSources() const;

    SERVICES m_services;
    PedlSwitchEditorWidgets m_widgets;

    int m_currentLayout = -1;
    int m_showAsType = 0;
    int m_tileView = 0;
    int m_currentView = 0;
    int m_selectedSwitch = -1;
    bool m_overlayDismissed = false;
    bool m_refreshRequested = false;

    DEVICE_INFO m_info;
    bool m_deviceKnown = false;
    DEVICE_CAPS m_caps;
    bool m_pedl6Offered = false;
    uint16_t m_pedl6Block = 0, m_pedl6Param = 0xFFFF, m_ezSwitchBlock = 0, m_ezSwitchParam = 0xFFFF;
    PEDL_GLOBAL_REQUESTS m_global;
    REQUEST_TRACKER m_pedl6Mode;
    std::array<REQUEST_TRACKER, kLayouts> m_layoutNames;
    std::array<PEDL_SWITCH_STATE, kSwitches> m_switches;
    PEDL_SIDE_REQUESTS m_tap, m_hold;
    std::array<REQUEST_TRACKER, kPresetSwitches> m_presetColours;
    PEDL_EZ_STATE m_ez;
    bool m_ezShown = false;
    bool m_presetStatusHeld = false;
    PRESET_STATUS m_presetStatus;
    uint32_t m_lastPoll = 0;
    bool m_open = false;

    // The layout 199/5602 was last set to, and the sets of it not yet answered: replies
    // come in order, so mini-display texts before the answer belong to the layout before.
    int m_lcdLayoutWritten = -1;
    int m_lcdWritesUnanswered = 0;
    uint32_t m_lcdWriteTime = 0;

    bool m_switchClipboardValid = false;
    PEDL_SWITCH m_switchClipboard;
    FUNCTION_CLIPBOARD m_functionClipboard;
    int m_overrideClipboard = kOverrideClipboardEmpty;
    PEDL_LAYOUT m_layoutClipboard;
    bool m_exportPending = false;
    std::array<FOLLOW_ITEM, 8> m_follow;   // layout items of units 1-4, then view items
    bool m_following = false;
    struct PASTE_WAIT
    {
        bool waiting = false;
        int blockId = 0, paramId = 0, value = 0;
    } m_pasteWait;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlSwitchEditor)
};
