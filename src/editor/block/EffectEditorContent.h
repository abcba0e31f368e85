#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "editor/EditorPicker.h"
#include "editor/EditorServices.h"
#include "editor/UndoManagerClient.h"
#include "editor/block/EditorPollingRule.h"
#include "editor/block/EditorSendPlanner.h"
#include "editor/block/EditorChannelButtons.h"
#include "editor/block/EditorGlobalBlock.h"
#include "editor/block/EffectEditorCommands.h"
#include "editor/block/EffectEditorFrames.h"
#include "editor/block/EditorPageHosts.h"
#include "editor/block/EditorPagePasses.h"
#include "editor/block/PageTabSet.h"
#include "editor/block/TimbrexExportState.h"
#include "widgets/VEXLLabelComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class EffectLayout;
class EffectVariant;
class EffectPage;
class VEXLEffectParam;

/** The panel in which the user edits the block selected on the routing grid: the block's
    name, the column of page tabs and the controls of the current page, built by the
    control factory from the block layout. It sends the user's changes through its own
    device requests (undoable parameter actions), polls the page's values on the polling
    clock and gives every reply to the controls bound to it. Abstract: the device family's
    editor chooses the block and serves its pseudo parameters. Owned by the main content
    (through its slot); message thread only. */
class EffectEditorContent : public juce::Component,
                            public juce::ChangeListener,
                            public Vort3ComponentComm,
                            public UndoManagerClient,
                            private EditorSendContext,
                            private EditorQuerySink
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
    /** Commands 1218 (next) and 1219 (previous). */
    void ChangePage (bool next);
    /** The type name of the edited block's channel `index` from its last block data. */
    juce::String GetChannelTypeName (int index) const;
    /** After a NAM capture was auditioned or installed: the preset's first NAM Player plays
        the scratch slot. False when that block is not in the preset. */
    bool SelectNamScratchSlot();
    void ClosePickers();

    // For tests and the benchmark.
    const std::vector<std::unique_ptr<VEXLEffectParam>>& GetControls() const { return m_controls; }
    VEXLLabelComponent* GetPageTab (int slot) const;
    VEXLPaintedButton* GetChannelButton (int index) const { return m_channelButtons.Get (index); }
    juce::Component* GetChannelCaption() const { return m_channelCaption.get(); }
    juce::ImageComponent* GetBlockIcon() const { return m_blockIcon.get(); }
    const PageTabSet& GetPageTabs() const { return m_tabs; }
    VEXLEffectParam* FindControl (int effectId, int paramId) const;
    int GetNumWatcherBindings() const { return (int) m_watchers.size(); }
    EditorPicker* GetPicker() const { return m_picker; }
    /** Who shows the "Sequencer" and "MIDI/Remote" pages; null: nobody (no controls). */
    void SetPageHosts (EditorPageHosts* hosts) { m_pageHosts = hosts; }
    EditorHostedPanel* GetHostedPanel() const { return m_hostedPanel.get(); }
    /** The hosted panel shows another tab: its controls are asked for on the next pass. */
    void HostedPanelTabChanged();
    /** The header's global-block control, placed at the skin's bounds for it. */
    void SetGlobalBlockControl (std::unique_ptr<EditorGlobalBlockControl> control);
    EditorGlobalBlockControl* GetGlobalBlockControl() const { return m_globalBlock.get(); }
    void SetPicker (EditorPicker* picker) { m_picker = picker; m_commands.Params().SetPicker (picker); }
    /** The parameter menu, modifier, library and Global-scale commands. */
    EffectEditorCommands& GetCommands() { return m_commands; }
    /** A parameter import script: false when it is not one (the caller tells the user). */
    bool ImportParamScript (const juce::File& file);

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    /** What the editor does on a device-manager change code (begin and end codes of the
        operations it follows; others are ignored). */
    void OnDeviceNotification (int code);
    void paint (juce::Graphics& g) override;

    // Replies
    void OnParamValue (const PARAM_VALUE& value) override;
    void OnParamValueEx (const PARAM_VALUE& value) override { OnParamValue (value); }
    void OnParamAction25 (const PARAM_VALUE& value) override;
    void OnParamAction34 (int effectId, int line, int value) override;
    void OnGraphData (int effectId, int line, const float* points, int count) override;
    void OnParamAction57 (int effectId, int paramId, int enabled) override;
    void OnParamInfo (int effectId, int paramId) override;
    void OnBlockData (int blockId, const BLOCK_DATA& data, const juce::MemoryBlock& raw) override;

protected:
    /** Chooses the layout variant and the tabs; builds the page when it changed. */
    void RebuildPages();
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
    void ResetRequestState();
    void RefreshEditedBlock();
    void ApplyParamValue (const PARAM_VALUE& value);
    /** Shows or hides a control bound to a controlling parameter by that parameter's value. */
    void UpdateControlVisibility (VEXLEffectParam& control);
    /** Hidden bindings of the page-condition parameters no control of the page shows,
        so that polling keeps their values current. */
    void CreateWatcherBindings();
    /** Runs a plan: its requests, or the route it names. */
    void Execute (const EDITOR_SEND_PLAN& plan, VEXLEffectParam* control);

    virtual void OnControlCreated (VEXLEffectParam&) {}
    virtual juce::String GetPageTitle (const EffectPage& page) { return juce::String (page.name); }
    /** The device family's pseudo-parameter handlers; a plan route names which. */
    virtual void OnPseudoControl (EDITOR_SEND_ROUTE, VEXLEffectParam&) {}
    virtual void ShowCabPicker (int /*paramId*/) {}
    /** The device's cab names changed (after a refresh, keeping the picker's pin and
        search, or after an import, not keeping them). */
    virtual void OnCabNamesChanged (bool /*keepPickerState*/) {}
    /** The NAM Player's model name, from the model list the refresh brought. */
    void UpdateNamModelName();

    bool GetFirmware (uint32_t& major, uint32_t& minor) const;
    std::vector<VEXLEffectParam*> PageControls() const;
    int GetCurrentChannel() const;
    static EDITOR_CONTROL_STATE ReadControl (VEXLEffectParam& control);

    EditorServices m_services;
    EditorSendPlanner m_planner { *this };
    EditorPicker* m_picker = nullptr;
    EditorPageHosts* m_pageHosts = nullptr;
    std::unique_ptr<EditorHostedPanel> m_hostedPanel;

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
    // EditorSendContext
    bool GetValueList (int effectId, int paramId, PARAM_DEFINITION& definition, juce::StringArray& strings) override;
    bool IsFirmwareAbove30() override;
    bool GetStoredFloat (int effectId, int paramId, float& out) override;
    void StoreFloat (int effectId, int paramId, float value) override;

    // EditorQuerySink
    void Query (int action, int effectId, int paramId) override;

    void ReadSkin();
    void SelectTab (int slot);
    /** The page's controls, and with `withPanel` those of the hosted panel's tab. */
    EDITOR_PAGE CurrentPage (bool withPanel = false);
    /** The Sequencer and MIDI/Remote pages; true when the page builds no controls. */
    bool HandOffPage (const PageLayout& layout);
    void RequestControlValues();
    void RequestBlockDataIfDue();
    void OnControlChange (VEXLEffectParam& control);
    void EnableControls (bool enable);

    EffectEditorFrames m_frames;
    EditorChannelButtons m_channelButtons;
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
    EditorPagePasses m_passes { *this };
    REQUEST_TRACKER m_blockDataRequest;
    /** A user change asks the page's graphs again with the next reply. */
    bool m_graphRefresh = false;
    std::vector<std::unique_ptr<VEXLEffectParam>> m_controls;
    std::vector<std::unique_ptr<VEXLLabelComponent>> m_watchers;
    juce::StringArray m_channelTypeNames;
    bool m_connected = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectEditorContent)
};
