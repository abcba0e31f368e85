#pragma once

#include "device/manager/DeviceEvents.h"
#include "device/manager/Vort3ComponentComm.h"
#include "device/manager/ops/OpResult.h"
#include "editor/EditorServices.h"
#include "editor/LastApplied.h"
#include "editor/block/ControlUnitTexts.h"
#include "editor/block/flows/StripClicks.h"
#include "editor/block/flows/StripEventReactions.h"
#include "editor/block/flows/StripPolling.h"
#include "editor/block/flows/StripPresetSaving.h"
#include "editor/block/flows/StripStatus.h"
#include "skin/CachedDrawing.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLCircle.h"
#include "widgets/VEXLControlField.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <array>
#include <memory>
#include <optional>
#include <utility>

class AmpInfoPopup;
class ControlUnitDevice;
class ControlUnitHost;
class SnapshotList;
class VEXLDrawableButton;
struct DeviceEvent;
class VEXLLabelComponent;
class VEXLLedComponent;
class VEXLMeter;
class VEXLPaintedButton;
class VortaneReadout;

/** The band across the top of the main window: device, preset, scene, CPU, tempo and
    amp names, the panel and save buttons, and the menu bar. This base holds what does
    not depend on the device model: the widgets built from the skin section
    "ControlUnitSkin", their painting and their wiring to the flows that decide what the
    device's status, events and replies show (StripStatus, StripEventReactions,
    StripPolling), what a click sends (StripClicks) and what a preset read saves
    (StripPresetSaving). The main content owns one; message thread only. */
class ControlUnitContent : public juce::Component,
                           public juce::Button::Listener,
                           public juce::ChangeListener,
                           private DeviceEvents::Listener,
                           public juce::FileDragAndDropTarget,
                           public VEXLResizableComponent,
                           public Vort3ComponentComm,
                           private StripEventView,
                           private StripClickView,
                           private StripSavingView
{
public:
    /** Nothing is owned; any pointer may be null (what needs it is skipped). */
    struct SERVICES
    {
        EditorServices editor;
        ControlUnitDevice* device = nullptr;
        ControlUnitHost* host = nullptr;
        SnapshotList* snapshots = nullptr;
        VORT3_COMM_SERVICES comm;
    };

    /** Indices of the strip's painted button array. */
    enum BUTTON
    {
        kSceneButtons = 0,
        kSnapshot = 8, kSave, kControllers, kQuickBuild, kBlockInfo, kSetup, kPedlMasking, kFootControl,
        kPerPresetPedl, kSetlists, kPerform, kSceneManager,
        kNumButtons
    };

    explicit ControlUnitContent (const SERVICES& services);
    ~ControlUnitContent() override;

    /** The main window's tick, while connected. */
    virtual void UpdateFromDevice() = 0;
    void SetConnected (bool connected);
    bool IsConnected() const { return m_connected; }
    /** The main window's pause or resume of communication. */
    void SetCommunicationPaused (bool paused) { SetControlsEnabled (! paused); }
    void SetAmpInfoPopup (AmpInfoPopup* popup) { m_ampPopup = popup; }

    // The command target's in-place editing
    void EditPresetName();
    void EditPresetNumber();
    void EditSceneName();
    void EditSceneNumber();
    bool IsPresetNameBeingEdited() const;
    bool IsAnyReadoutBeingEdited() const;
    void CancelEditing();

    // The preset files, from the dump of the read that ended
    void SaveSnapshotFile (const juce::MemoryBlock& dump);
    void SavePresetFileAs (bool asTemplate, const juce::MemoryBlock& dump);
    /** The completion of a preset read of `kind` (3 snapshot, 0 export, 4 template) that
        saves its dump to its file once the read completed; none for another kind. Safe
        to call after the strip is gone. */
    OpCompletion PresetFileWriter (int kind);
    void ShowBubble (const juce::String& text, juce::Component* target);

    virtual bool IsCpuWarning (float fraction) { juce::ignoreUnused (fraction); return false; }
    virtual bool IsCpuOverload (float) { return false; }
    void RefreshDeviceInfo() override;
    virtual void ShowCpuInfo() = 0;

    // For the tests and the showcase: the widgets the skin made (null when absent)
    VEXLPaintedButton* GetButton (int index) const { return m_buttons[(size_t) index].get(); }
    VEXLPaintedButton* GetTunerButton() const { return m_btnTuner.get(); }
    VEXLPaintedButton* GetTapButton() const { return m_btnTap.get(); }
    VEXLPaintedButton* GetCpuInfoButton() const { return m_btnCpuInfo.get(); }
    VEXLDrawableButton* GetDrawableButton (const juce::String& name) const;
    VEXLLabelComponent* GetLabel (const juce::String& name) const;
    VortaneReadout* GetReadout (const juce::String& name) const;
    VEXLLedComponent* GetSaveLed() const { return m_ledSave.get(); }
    VEXLLedComponent* GetTempoLed() const { return m_ledTempo.get(); }
    VEXLMeter* GetCpuMeter() const { return m_meterCpu.get(); }
    juce::Component* GetDrawing (const juce::String& name) const;
    juce::MenuBarComponent* GetMenuBar() const { return m_menuBar.get(); }
    bool IsDragOver() const { return m_dragOver; }
    juce::Rectangle<int> GetDropRectangle() const { return m_dropRect; }
    /** The 29 buttons the edit lock disables. */
    juce::Array<juce::Component*> GetLockedButtons() const;
    bool AreControlsEnabled() const { return m_controlsEnabled; }

    // juce::Component
    void paint (juce::Graphics& g) override;
    // juce::Button::Listener
    void buttonClicked (juce::Button* button) override;
    /** Presses on the amp names' (i) icon, which it listens to. */
    void mouseDown (const juce::MouseEvent& event) override;
    // juce::ChangeListener
    void changeListenerCallback (juce::ChangeBroadcaster* source) override { OnWidgetChange (source); }
    // juce::FileDragAndDropTarget
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray& files, int x, int y) override;
    void fileDragMove (const juce::StringArray&, int, int) override {}
    void fileDragExit (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;
    // VEXLResizableComponent
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }
    // Vort3ComponentComm
    void OnParamValue (const PARAM_VALUE& value) override;
    void OnParamValueEx (const PARAM_VALUE& value) override;

protected:
    virtual void UpdatePresetNumberText();
    virtual void OnDeviceInfoRefreshed() {}
    void UpdateTexts() override;
    /** UpdateTexts when the status or the numbering offset moved since it last ran, or
        the device information or a readout's entry may have changed what it shows: the
        tick calls it 30 times a second and the texts rarely change. */
    void UpdateTextsIfChanged();
    void UpdateSceneButtons();
    void UpdatePanelButtons();
    void UpdateCpu (float loadPercent);
    void BlinkTempoLed (uint32_t now);
    void UpdateAmpLabels();
    void UpdateEditLock();
    void SetControlsEnabled (bool enabled) override;
    void SetDeviceText (const juce::String& text);
    void ReleaseMenus() override;
    /** Each of the device manager's events, in order. */
    void OnDeviceEvent (const DeviceEvent& event) override { m_events.OnDeviceEvent (event); }

    /** Builds every widget of the skin section; `only` limits it to those names. */
    void BuildFromSkin (const juce::StringArray* only = nullptr, bool secondSet = false);
    void BuildMenuBar();

    SERVICES m_services;
    ControlUnitDevice* m_device = nullptr;
    ControlUnitHost* m_host = nullptr;
    AmpInfoPopup* m_ampPopup = nullptr;

    // The device as the strip last saw it, and what decides what it shows and sends
    StripStatus m_status;
    StripPolling m_polling;
    StripEventReactions m_events;
    StripClicks m_clicks;
    StripPresetSaving m_saving;
    bool m_connected = false;
    bool m_cpuShown = false; // and the load UpdateCpu last showed
    float m_cpuShownLoad = 0.0f;
    LastApplied<int> m_sceneLit;
    LastApplied<std::pair<int, bool>> m_panelLit; // the lit panel button, block info
    LastApplied<bool> m_lockShown;
    LastApplied<bool> m_tempoLedLit;
    bool m_controlsEnabled = false;
    bool m_dragOver = false;
    juce::Rectangle<int> m_dropRect;

    // Widgets
    std::unique_ptr<juce::Drawable> m_svgBackground;
    CachedDrawing m_background; // of m_svgBackground
    std::unique_ptr<juce::Drawable> m_svgConnected, m_svgDisconnected, m_svgInfo;
    std::array<std::unique_ptr<VEXLPaintedButton>, kNumButtons> m_buttons;
    std::unique_ptr<VEXLPaintedButton> m_btnTuner, m_btnTap, m_btnCpuInfo;
    std::unique_ptr<VEXLDrawableButton> m_btnLogo, m_btnPresetUp, m_btnPresetDown, m_btnSceneUp, m_btnSceneDown,
        m_btnPresetPicker, m_btnScenePicker;
    std::unique_ptr<VEXLLabelComponent> m_labelLogo, m_labelCpu, m_labelCpuWarning, m_labelCpuOverload,
        m_labelConnectedStatus, m_labelConnectedDevice, m_labelSceneSelect, m_labelSnapshotArrow, m_labelEdited,
        m_labelInfoAmp1, m_labelInfoAmp2;
    std::unique_ptr<VortaneReadout> m_editPresetNumber, m_editPresetName, m_editSceneNumber, m_editSceneName,
        m_editTempo;
    std::unique_ptr<VEXLLedComponent> m_ledSave, m_ledTempo;
    std::unique_ptr<VEXLMeter> m_meterCpu;
    VEXLCircle::PROPERTIES m_slotSceneButton, m_slotSnapshot, m_slotSave, m_slotDivider;
    VEXLControlField::PROPERTIES m_fieldPreset, m_fieldScene, m_fieldInfo;
    juce::Colour m_dropColour { 0xFFFFCC00 };
    std::unique_ptr<juce::BubbleMessageComponent> m_bubble;
    juce::Font m_bubbleFont { 12.0f, juce::Font::bold };
    juce::Colour m_bubbleText { 0xFF222222 }, m_bubbleBackground { 0xFFBBBBBB };
    int m_bubbleMs = 2000;
    std::unique_ptr<juce::MenuBarComponent> m_menuBar;

private:
    // The labels, readouts and drawable buttons by their skin names: what BuildWidget makes
    // and the lookups find.
    struct NAMED_LABEL
    {
        const char* name;
        std::unique_ptr<VEXLLabelComponent> ControlUnitContent::*member;
        bool shown, notify;
    };
    /** A readout with its input rule: the length, the characters (null: printable ASCII),
        the command whose tooltip it shows, the wheel and numbers only. */
    struct NAMED_READOUT
    {
        const char* name;
        std::unique_ptr<VortaneReadout> ControlUnitContent::*member;
        int length;
        const char* chars;
        int tooltipCommand;
        bool wheel, numericOnly;
    };
    struct NAMED_DRAWABLE
    {
        const char* name;
        std::unique_ptr<VEXLDrawableButton> ControlUnitContent::*member;
        int tooltipCommand;
    };
    static const NAMED_LABEL kLabels[11];
    static const NAMED_READOUT kReadouts[5];
    static const NAMED_DRAWABLE kDrawables[7];

    void BuildWidget (const juce::XmlElement& e, const juce::String& name, bool secondSet);
    void BuildSceneButtons (const juce::XmlElement& e);
    std::unique_ptr<VortaneReadout> MakeReadout (const juce::XmlElement& e, const juce::String& name,
                                                 const NAMED_READOUT& rule);
    /** The command's tooltip, when it has one; none for command 0. */
    void SetCommandTip (juce::SettableTooltipClient& client, int command);
    void OnWidgetChange (juce::ChangeBroadcaster* source);
    void ShowRecentPresets();
    void ShowSceneMenu();
    void ShowSaveMenu();
    void ShowSnapshotMenu();
    void ApplyCharMask();
    void ToggleAmpInfoPopup();
    void SetReadoutsEnabled (bool enabled);
    /** Shows the menu at the target and hands the id chosen (0 for none) to the click
        flow; false when the strip went meanwhile. */
    bool ShowMenu (const juce::PopupMenu& menu, juce::Component* target, void (StripClicks::*choose) (int));

    // StripEventView
    void ShowDeviceText() override;
    void RefreshAmpPopup() override;
    void ShowSavedBubble() override;
    void ShowBundleExport() override;
    // StripClickView
    void Invoke (int commandId) override;
    void LoadSnapshot (int index) override;
    void ShowAskedScene() override;
    void ShowPanels() override
    {
        m_panelLit.Forget();
        UpdatePanelButtons();
    }
    // StripSavingView
    void ShowSnapshotSaved() override;

    std::array<VortaneReadout*, 5> Readouts() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlUnitContent)
};
