#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "footctl/PedlEditorDevice.h"
#include "footctl/PedlFunctionColumn.h"
#include "footctl/PedlGlobalRequests.h"
#include "footctl/PedlSwitchEditorWidgets.h"
#include "footctl/PedlSwitchState.h"
#include "footctl/flows/PedlClipboards.h"
#include "footctl/flows/PedlFollowers.h"
#include "footctl/flows/PedlLayoutFiles.h"
#include "footctl/flows/PedlSwitchLink.h"
#include "footctl/flows/PedlSwitchReadback.h"
#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class Era3GlobalConfiguration;
class SkinManager;

/** The foot controller's switch editor: nine layouts of twelve switches shown live from
    the device. While open it polls blocks 1, 199 and 200 on the refresh interval, fills
    the tiles and the selected switch's drop-downs from the replies and follows EZ mode.
    It keeps no layout of its own: what the replies mean is its readback's, what the menus
    do its clipboards', the files its layout files', the followed units their own. Made
    hidden by the main content's adapter, which owns it; message thread only. */
class PedlSwitchEditor : public juce::Component,
                         public juce::ChangeListener,
                         private DeviceEvents::Listener,
                         public juce::Button::Listener,
                         public FootswitchCtrl::DragListener,
                         public VEXLResizableComponent,
                         public Vort3ComponentComm,
                         private PedlSwitchReadbackView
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
    void UpdateTileTexts (int switchIndex) override;
    void UpdateRingColour (int switchIndex) override;
    void UpdateOverrideSection() override;
    void SetShowAs (int type);
    void SelectView (int view);
    void ApplyEzState() override;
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
    static constexpr int kOverrideClipboardEmpty = PedlClipboards::kOverrideEmpty;

    // Function and value lists.
    void FillFromValueList (Vort3DropDownCtrl* dropDown, int blockId, int paramId);
    void SetListItems (Vort3DropDownCtrl* dropDown, const juce::StringArray* names, int count, int first, int select);
    void SetPresetListItems (Vort3DropDownCtrl* dropDown, int select);
    void UpdateFunctionLists (bool tap);
    void OnCategoryValue (bool tap);
    void OnFunctionValue (bool tap);
    void OnDisplayValue (bool tap);

    // Reply hooks
    void OnParamValue (const PARAM_VALUE& value) override { m_readback.TakeText (value); }
    void OnParamValueEx (const PARAM_VALUE& value) override { m_readback.TakeValue (value); }

    void paint (juce::Graphics& g) override;
    void Rescale (bool applyTransform) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;

    // For the adapter and tests
    const PedlSwitchEditorWidgets& GetWidgets() const { return m_widgets; }
    int GetCurrentLayout() const { return m_readback.Layout(); }
    int GetSelectedSwitch() const { return m_readback.SelectedSwitch(); }
    int GetCurrentView() const { return m_currentView; }
    int GetShowAsType() const { return m_showAsType; }
    bool IsRefreshRequested() const { return m_readback.IsRefreshRequested(); }
    const PEDL_SWITCH_STATE& GetSwitchState (int s) const { return m_readback.Switch (s); }
    const PEDL_SIDE_REQUESTS& GetSide (bool tap) const { return m_readback.Side (tap); }
    const PEDL_EZ_STATE& GetEzState() const { return m_readback.Ez(); }
    bool IsEzShown() const { return m_ezShown; }
    const juce::String& GetLayoutName (int layout) const { return m_readback.LayoutName (layout); }
    const FUNCTION_CLIPBOARD& GetFunctionClipboard() const { return m_functionClipboard; }
    int GetOverrideClipboard() const { return m_clipboards.GetOverride(); }
    const PEDL_LAYOUT& GetLayoutClipboard() const { return m_clipboards.GetLayout(); }
    bool IsFollowing() const { return m_followers.IsFollowing(); }
    int GetTileView() const { return m_tileView; }
    bool IsPasteWaiting() const { return m_readback.IsPasteWaiting(); }

private:
    void RunPollPass();
    PEDL_SIDE_REQUESTS& Side (bool tap) { return m_readback.Side (tap); }
    PedlSwitchEditorWidgets::SIDE& SideWidgets (bool tap) { return tap ? m_widgets.tap : m_widgets.hold; }
    void SetTileEnablement();
    /** Each of the device manager's events while the editor is open, in order. */
    void OnDeviceEvent (const DeviceEvent& event) override;
    void OnDeviceNotification (int code);
    void OnWidgetChange (juce::ChangeBroadcaster* source);
    bool OnFunctionDropDownChange (juce::ChangeBroadcaster* source);
    void Set (int blockId, int paramId, int action, int value, bool coalesce);
    PedlOps* Ops() const;
    juce::String Text (int id, const char* builtIn) const;
    /** The device's model, firmware and limits once it is identified; false before. */
    bool TakeDeviceIdentity();
    void FillCategoryLists();
    PEDL_LIST_SOURCES ListSources() const;

    // What the readback asks of the editor and tells it.
    bool IsValueShown (bool tap, int valueIndex) const override;
    void AskFollowers() override { m_followers.Poll(); }
    bool TakeFollowReply (int blockId, int paramId, int value) override;
    void ShowLayoutName (const juce::String& text) override;
    void ShowCustomLabel (bool tap, const juce::String& text) override;
    void ShowSideField (bool tap, int field) override;
    void ShowSideValue (bool tap, int valueIndex, int word) override;
    void ShowPedl6Mode() override;

    SERVICES m_services;
    PedlSwitchEditorWidgets m_widgets;
    PedlSwitchLinkOfComm m_link { *this };
    PedlSwitchReadback m_readback { m_link, *this };
    PedlFollowers m_followers { m_link };
    PedlLayoutFiles m_files;
    PedlClipboards m_clipboards;

    int m_showAsType = 0;
    int m_tileView = 0;
    int m_currentView = 0;
    bool m_overlayDismissed = false;

    DEVICE_INFO m_info;
    bool m_deviceKnown = false;
    DEVICE_CAPS m_caps;
    bool m_ezShown = false;
    uint32_t m_lastPoll = 0;
    bool m_open = false;

    FUNCTION_CLIPBOARD m_functionClipboard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlSwitchEditor)
};
