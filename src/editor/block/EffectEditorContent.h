#pragma once

#include "device/manager/DeviceEvents.h"
#include "device/manager/Vort3ComponentComm.h"
#include "editor/EditorCoverage.h"
#include "editor/EditorPicker.h"
#include "editor/EditorServices.h"
#include "editor/EditorShellViews.h"
#include "editor/UndoManagerClient.h"
#include "editor/block/DefinitionsReadNotice.h"
#include "editor/block/EditorOverview.h"
#include "editor/block/EditorPollingRule.h"
#include "editor/block/EditorValueBubble.h"
#include "editor/block/MidiRemotePanel.h"
#include "editor/block/EditorSendPlanner.h"
#include "editor/block/EditorSendRouting.h"
#include "editor/block/EditorEventReactions.h"
#include "editor/block/EditorParamReplies.h"
#include "editor/block/EditorBlockMenus.h"
#include "editor/block/EditorKnobViews.h"
#include "editor/block/EditorSendLink.h"
#include "editor/block/EditorChannelButtons.h"
#include "editor/block/EditorChannelTypeNames.h"
#include "editor/block/EditorControlState.h"
#include "editor/block/EditorGlobalBlock.h"
#include "editor/block/EditorGraphAdapters.h"
#include "editor/block/EditorHeaderDropDowns.h"
#include "editor/block/EffectEditorCommands.h"
#include "editor/block/EffectEditorFrames.h"
#include "editor/block/EditorPageHosts.h"
#include "editor/block/EditorPagePasses.h"
#include "editor/block/HandedOffPage.h"
#include "editor/block/PageTabSet.h"
#include "editor/block/TimbrexExportState.h"
#include "widgets/VEXLLabelComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class EffectLayout;
class EffectVariant;
class EffectPage;
class VEXLEffectParam;

/** The panel in which the user edits the block selected on the routing grid: the block's
    name, the column of page tabs and the controls of the current page, built by the
    control factory from the block layout. It wires them to its flows: the user's changes
    go to the send routing (undoable parameter actions on its own device requests), the
    page's values are polled on the polling clock, each value reply goes to the value
    replies and each device event, taken one by one as a listener while it lives, to the
    event reactions. Abstract: the device family's
    editor chooses the block and serves its pseudo parameters. Owned by the main content
    (through its slot); message thread only. */
class EffectEditorContent : public juce::Component,
                            public juce::ChangeListener,
                            public Vort3ComponentComm,
                            public UndoManagerClient,
                            private EditorSendHost,
                            private EditorEventHost,
                            private EditorReplyHost,
                            private MidiRemotePanel::Listener,
                            private DeviceEvents::Listener
{
public:
    explicit EffectEditorContent (const EditorServices& services = EditorServices::Current(),
                                  const VORT3_COMM_SERVICES& comm = VORT3_COMM_SERVICES::FromProcess());
    ~EffectEditorContent() override;

    /** Makes a block the edited block (0: none); reads it again from the device when asked. */
    virtual void SelectBlock (uint16_t blockId, bool refreshFromDevice) = 0;
    uint16_t GetEditedBlock() const { return m_blockId; }

    /** The main window's tick: the polling passes, then the finished replies. */
    void UpdateFromDevice();
    void SetConnected (bool connected);
    /** The main window paused or resumed device communication: no edits while paused. */
    void SetCommunicationPaused (bool paused) { EnableControls (! paused); }
    /** Commands 1218 (next) and 1219 (previous). */
    void ChangePage (bool next);
    /** The type name of the edited block's channel `index` from its last block data. */
    juce::String GetChannelTypeName (int index) const;
    /** After a NAM capture was auditioned or installed: the preset's first NAM Player plays
        the scratch slot. False when that block is not in the preset. */
    bool SelectNamScratchSlot() { return m_sends.SelectNamScratchSlot(); }
    /** After the NAM model list was read again: the NAM Player's model list and name. */
    void UpdateNamModelName() { m_replies.UpdateNamModelName(); }
    /** Drop-downs whose items depend on the value of `paramId` get their items anew. */
    void RefreshDependentDropDowns (int paramId) { m_replies.RefreshDependentDropDowns (paramId); }
    void ClosePickers();

    // For tests and the benchmark.
    const std::vector<std::unique_ptr<VEXLEffectParam>>& GetControls() const { return m_controls; }
    VEXLLabelComponent* GetPageTab (int slot) const;
    VEXLPaintedButton* GetChannelButton (int index) const { return m_channelButtons.Get (index); }
    juce::Component* GetChannelCaption() const { return m_channelCaption.get(); }
    juce::ImageComponent* GetBlockIcon() const { return m_blockIcon.get(); }
    const PageTabSet& GetPageTabs() const { return m_tabs; }
    /** Whether the edited block's page offers the block library (its drop-down and menu). */
    bool ShowsBlockLibrary() const;
    VEXLEffectParam* FindControl (int effectId, int paramId) const { return ReplyTargets().Find (effectId, paramId); }
    int GetNumWatcherBindings() const { return (int) m_watchers.size(); }
    EditorPicker* GetPicker() const { return m_picker; }
    /** Who shows the "Sequencer" page; null: nobody (the page builds no controls). */
    void SetPageHosts (EditorPageHosts* hosts) { m_pageHosts = hosts; }
    /** The header's global-block control, placed at the skin's bounds for it. */
    void SetGlobalBlockControl (std::unique_ptr<EditorGlobalBlockControl> control);
    EditorGlobalBlockControl* GetGlobalBlockControl() const { return m_globalBlock.get(); }
    /** The shared picker, lent to the page's and the header's drop-downs. */
    void SetPicker (EditorPicker* picker) { m_picker = picker; m_commands.Params().SetPicker (picker); }
    /** Who tells whether another window covers the editor; null: never covered. */
    void SetCoverage (EditorCoverage* coverage) { m_coverage = coverage; }
    /** The header's type and block-library drop-downs (null without their skin widgets). */
    Vort3DropDownCtrl* GetTypeDropDown() const { return m_headerDropDowns.GetTypeDropDown(); }
    Vort3DropDownCtrl* GetLibraryDropDown() const { return m_headerDropDowns.GetLibraryDropDown(); }
    /** The graph and meter views of the page's controls. */
    const EditorGraphViews& GetGraphViews() const { return m_graphViews; }
    /** The parameter menu, modifier, library and Global-scale commands. */
    EffectEditorCommands& GetCommands() { return m_commands; }
    /** A parameter import script: false when it is not one (the caller tells the user). */
    bool ImportParamScript (const juce::File& file) { return m_sends.ImportScript (file); }

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** What the editor does on each device-manager event, in order (the begins and ends
        of the operations it follows, by their traits and codes; others are ignored). */
    void OnDeviceEvent (const DeviceEvent& event) override;
    /** The same for a bare code, taken as the event it stands for. */
    void OnDeviceNotification (int code);
    void paint (juce::Graphics& g) override;
    /** The window's zoom: the editor is drawn zoomed as a whole below the grid, like the
        strip and the grid, while its controls keep their design bounds and only learn
        the factor (those of later pages too). */
    void SetZoom (double zoom);
    double GetZoom() const { return m_zoom; }

    // Replies
    void OnParamValue (const PARAM_VALUE& value) override { m_replies.OnParamValue (value); }
    void OnParamValueEx (const PARAM_VALUE& value) override { OnParamValue (value); }
    void OnParamAction25 (const PARAM_VALUE& value) override;
    void OnParamAction34 (int effectId, int line, int value) override;
    void OnGraphData (int effectId, int line, const float* points, int count) override;
    void OnParamAction57 (int effectId, int paramId, int enabled) override;
    void OnParamInfo (int effectId, int paramId) override;
    void OnBlockData (int blockId, const BLOCK_DATA& data, const juce::MemoryBlock& raw) override;

    // Services for the rest of the application
    /** The main window's views; null (the default) when the editor runs without a shell. */
    void SetShellViews (EditorShellViews* views) { m_shell = views; }
    /** The Timbrex export's result: a bubble on success, an error box otherwise. */
    void OnParamAction81 (int result) override;
    /** Writes performance slot `slot` (0-9) of the preset's row, or the global row, from
        a control: the sequencer's focused control while that dialog is visible, else
        the page's control of (blockId, paramId), or the control the user last changed
        when either is -1. False, writing nothing, when there is no assignable control. */
    bool AddPerformControl (int slot, bool global, int blockId, int paramId);

    enum BLOCK_MENU
    {
        MENU_CHANNEL = EBM_CHANNEL,
        MENU_BLOCK_LIST = EBM_BLOCK_LIST,
        MENU_LIBRARY = EBM_LIBRARY
    };
    /** Shows one of the title row's arrow menus (attached below `arrow` when given) and
        carries out the choice. */
    void ShowBlockMenu (BLOCK_MENU which, juce::Component* arrow)
    {
        m_menus.Show ((EDITOR_BLOCK_MENU) which, arrow, m_blockId, m_effectType, this);
    }
    /** The edited block's id for the command target (0 when none). */
    uint16_t GetBlockId() const { return m_blockId; }
    /** The trimmed type name of a channel of the edited block; empty for another block
        or an index the editor has no name for. */
    void GetChannelTypeName (uint16_t blockId, int index, juce::String& name) const;

    /** Notification 8 (Initialization ends): the editor model is set up for the device. */
    void OnInitializationDone() override;
    /** Notification 15 (all definitions are read): the user is told, and shown the count. */
    void ShowReadingDefinitionsNotice() override;
    /** Preferences results 1-3: KNOB_TRACKING, KNOB_CONTRAST and MOUSE_SCROLLING applied
        to the page's controls as they are now. */
    void ApplyKnobStyle();
    void ApplyKnobContrast();
    void ApplyMouseWheelMode();
    /** The preset and scene name labels of the overview. Labels the editor has not
        made are left out. */
    void SetNameCharMask (bool on);
    /** The overview of the preset and its scenes; the header hands it its labels. */
    EditorOverview& GetOverview() { return m_overview; }
    /** Shows the polled preset status in the overview (none while it is not valid). */
    void UpdatePresetLabels();

    /** The header's block-menu arrow (with its normal and perform text colours) and the
        perform-view warning label; either may be null. */
    void SetPerformViews (VEXLLabelComponent* blockArrow, juce::Colour normalText, juce::Colour performText,
                          juce::Component* warning) { m_performView.SetViews (blockArrow, normalText, performText, warning); }
    /** While the performance panel shows, a click on a control does not edit it unless
        Shift is held, so controls can be dragged to the panel; run on every tick. */
    void UpdatePerformState();
    /** Whether the Shift key counts as held (the current modifier keys by default). */
    void SetShiftSource (std::function<bool()> isShiftDown) { m_performView.SetShiftSource (std::move (isShiftDown)); }

    /** The value bubble the editor places over knobs (null: none). */
    void SetValueBubble (EditorValueBubble* bubble) { m_knobBubble.Set (bubble); }
    /** Shows the bubble over a knob whose value readout is hidden while closed, or hides
        it; with a delay it changes once the delay has passed. */
    void ShowValueBubble (bool entering, int delayMs, juce::Component* component) { m_knobBubble.Show (entering, delayMs, component); }

    /** The Global block's "MIDI/Remote" page's panel while that page shows. */
    MidiRemotePanel* GetRemotePanel() const { return m_remotePanel.get(); }

    // Mouse events of the editor and of its parameter controls.
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseEnter (const juce::MouseEvent& event) override { m_knobBubble.MouseEnter (event); }
    void mouseExit (const juce::MouseEvent& event) override { m_knobBubble.MouseExit (event); }
    void mouseUp (const juce::MouseEvent& event) override { m_knobBubble.MouseUp (event); }
    const DEVICE_INFO& GetDeviceInfo() const { return m_deviceInfo; }

protected:
    /** Chooses the layout variant and the tabs; builds the page when it changed. */
    void RebuildPages() override;
    void BuildPage();
    /** Keyboard focus moves through the page's controls in their order, then the tabs. */
    void SetFocusOrder();
    void ClearControls();
    void ShowBlockHeader (uint16_t blockId);
    void ShowPageTabs (bool show);
    /** From the edited block's state: the buttons of its channels, the current one on. */
    void UpdateChannelButtons();
    /** Shown with the edited block's link for blocks that can link, hidden otherwise. */
    void UpdateGlobalBlockControl();
    void ResetRequestState() override;
    void RefreshEditedBlock() override { EditorEventReactions::RefreshBlock (m_services.Model(), m_blockId, m_effectType); }
    void ApplyParamValue (const PARAM_VALUE& value) { m_replies.Apply (value); }
    /** Shows or hides a control bound to a controlling parameter by that parameter's value. */
    void UpdateControlVisibility (VEXLEffectParam& control) { m_replies.UpdateVisibility (control, m_blockId); }
    /** Hidden bindings of the page-condition parameters no control of the page shows,
        so that polling keeps their values current. */
    void CreateWatcherBindings();
    /** Runs a plan: its requests, or the route it names. */
    void Execute (const EDITOR_SEND_PLAN& plan, VEXLEffectParam* control) { m_sends.Execute (plan, control); }

    virtual void OnControlCreated (VEXLEffectParam&) {}
    /** Called once for each control that was just given a device value. */
    void OnParamValueShown (VEXLEffectParam&, const PARAM_VALUE&) override {}
    virtual juce::String GetPageTitle (const EffectPage& page) { return juce::String (page.name); }
    /** The device family's pseudo-parameter handlers; a plan route names which. */
    void OnPseudoControl (EDITOR_SEND_ROUTE, VEXLEffectParam&) override {}
    void ShowCabPicker (int /*paramId*/) override {}
    /** The device's cab names changed (after a refresh, keeping the picker's pin and
        search, or after an import, not keeping them). */
    void OnCabNamesChanged (bool /*keepPickerState*/) override {}
    /** Notification 24: the device's NAM slot records were read again. */
    virtual void OnNamModelsRefreshed() {}
    /** Whether the shared picker is open showing the editor's own list. */
    virtual bool IsOwnPickerOpen() const { return false; }

    bool GetFirmware (uint32_t& major, uint32_t& minor) const;
    std::vector<VEXLEffectParam*> PageControls() const;
    int GetCurrentChannel() const;
    static EDITOR_CONTROL_STATE ReadControl (VEXLEffectParam& control) { return ReadEditorControlState (control); }

    EditorServices m_services;
    EditorSendLinkOfComm m_sendLink { *this, GetUndoManager() };
    EditorSendRouting m_sends { m_services, m_sendLink, *this, [this] { return GetCurrentChannel(); } };
    EditorPicker* m_picker = nullptr;
    EditorPageHosts* m_pageHosts = nullptr;

    uint16_t m_blockId = 0;
    uint16_t m_previousBlockId = 0xFFFF;
    int m_effectType = 0;
    int m_typeParamId = 0xFFFF, m_variantParamId = 0xFFFF;
    int m_previousChannel = -1;
    EffectLayout* m_layout = nullptr;
    EffectVariant* m_variant = nullptr;
    EffectPage* m_page = nullptr;
    EffectPage* m_builtPage = nullptr;
    TIMBREX_EXPORT_STATE m_timbrex;

private:
    // EditorSendHost and EditorEventHost
    void MarkLibraryChanged() override { m_headerDropDowns.MarkLibraryChanged (m_services.library); }
    void CancelRequests() override { CancelPendingRequests(); }
    void OnNamModelsRead() override { UpdateNamModelName(); OnNamModelsRefreshed(); }
    void EndReadingDefinitionsNotice() override { m_definitionsNotice.End (m_shell); }
    // EditorReplyHost
    EDITOR_REPLY_TARGETS ReplyTargets() const override;
    void OnValueReplied() override;

    // MidiRemotePanel::Listener: the newly shown tab's controls are read again.
    void TabChanged() override { GetWatchedBlocks().SetAllStates (0); }
    VEXLEffectParam* FindRemoteControl (juce::ChangeBroadcaster* source) const;
    /** The header's type drop-down while it shows a bound type parameter; null otherwise. */
    VEXLEffectParam* TypeControl() const;

    void ReadSkin();
    void SelectTab (int slot);
    /** The page's controls, and with `withPanel` those of the hosted panel's tab. */
    EDITOR_PAGE CurrentPage (bool withPanel = false);
    /** The Sequencer and MIDI/Remote pages; true when the page builds no controls. */
    bool HandOffPage (const PageLayout& layout);
    /** Back to a page of the editor's own once the window shown for its page has closed. */
    void ReturnFromHandedOffPage();
    void RequestControlValues();
    void OnControlChange (VEXLEffectParam& control);
    void EnableControls (bool enable) override;
    /** Shown when the page lists the block library and the block can have entries. */
    void UpdateLibraryControls();
    void RefillLibrary() override;

    EffectEditorFrames m_frames;
    EditorChannelButtons m_channelButtons;
    EditorHeaderDropDowns m_headerDropDowns { *this, *this };
    EditorGraphViews m_graphViews;
    EditorCoverage* m_coverage = nullptr;
    std::unique_ptr<EditorGlobalBlockControl> m_globalBlock;
    juce::Rectangle<int> m_globalBlockBounds;
    EffectEditorCommands m_commands { m_services, [this] { return m_blockId; },
                                      [this] (const PARAM_SET& set) { SetParamValue (set, false, nullptr); } };
    /** The edited block has channels the user may choose on this device. */
    bool HasSelectableChannels();
    void ShowBlockIcon (uint16_t blockId);

    std::unique_ptr<VEXLLabelComponent> m_blockName, m_channelCaption;
    std::unique_ptr<juce::ImageComponent> m_blockIcon;
    std::unique_ptr<juce::Drawable> m_blockDrawing;
    std::unique_ptr<VEXLLabelComponent> m_tabLabels[PageTabSet::kTabs];
    PageTabSet m_tabs;
    EditorPollingRule m_polling;
    EditorQueryLinkOfComm m_queryLink { *this };
    EditorPagePasses m_passes { m_queryLink };
    std::vector<std::unique_ptr<VEXLEffectParam>> m_controls;
    std::vector<std::unique_ptr<VEXLLabelComponent>> m_watchers;
    /** Gives a control the editor's zoom, when it scales itself. */
    void ApplyZoomTo (juce::Component* component) const;

    double m_zoom = 1.0;
    EditorChannelTypeNames m_channelTypes { EditorChannelTypeNames::OfDevice (m_services) };
    bool m_connected = false;
    EditorShellViews* m_shell = nullptr;
    DefinitionsReadNotice m_definitionsNotice;
    HandedOffPage m_handedOff;
    DEVICE_INFO m_deviceInfo;
    EditorOverview m_overview;
    EditorPerformView m_performView;
    EditorKnobBubble m_knobBubble { *this };
    EditorBlockMenus m_menus { m_services };
    std::unique_ptr<MidiRemotePanel> m_remotePanel;
    EditorEventReactions m_events { *this, m_services.library };
    EditorParamReplies m_replies { m_services, *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectEditorContent)
};
