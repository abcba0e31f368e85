#pragma once

#include "device/manager/DeviceEvents.h"
#include "device/manager/Vort3ComponentComm.h"
#include "device/manager/ops/OpResult.h"
#include "editor/EditorServices.h"
#include "editor/LastApplied.h"
#include "editor/block/ControlUnitTexts.h"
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
    "ControlUnitSkin", painting, the user's actions and the preset files. The main
    content owns one; message thread only. */
class ControlUnitContent : public juce::Component,
                           public juce::Button::Listener,
                           public juce::ChangeListener,
                           private DeviceEvents::Listener,
                           public juce::FileDragAndDropTarget,
                           public VEXLResizableComponent,
                           public Vort3ComponentComm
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
    virtual void RefreshDeviceInfo();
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
    // juce::ChangeListener
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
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
    /** One value the strip polls. */
    struct POLL
    {
        int blockId, paramId;
        bool extended;
        REQUEST_TRACKER request;
        int replies = 0;
        float lastValue = 0.0f;
    };
    enum { kPollAmp1, kPollAmp2, kPollTempo, kPollOffset, kPollPresetsPerBank, kNumPolls };

    struct AMP
    {
        int cell = -1;
        int channel = 0;
        juce::String name;
        bool operator== (const AMP&) const = default;
    };

    virtual void UpdatePresetNumberText();
    virtual void OnDeviceInfoRefreshed() {}
    void UpdateTexts();
    /** UpdateTexts when the status or the numbering offset moved since it last ran, or
        the device information or a readout's entry may have changed what it shows: the
        tick calls it 30 times a second and the texts rarely change. */
    void UpdateTextsIfChanged();
    void UpdateSceneButtons();
    /** A scene button was clicked: it alone is lit from now on, and the device is asked. */
    void ChooseScene (int scene);
    void UpdatePanelButtons();
    void UpdateCpu (float loadPercent);
    void BlinkTempoLed (uint32_t now);
    void UpdateAmpLabels();
    void UpdateEditLock();
    void SetControlsEnabled (bool enabled);
    void SetDeviceText (bool useGiven, const juce::String& text);
    void ResetAmps();
    void ReleaseMenus();
    /** Each of the device manager's events, in order. */
    void OnDeviceEvent (const DeviceEvent& event) override;

    /** Builds every widget of the skin section; `only` limits it to those names. */
    void BuildFromSkin (const juce::StringArray* only = nullptr, bool secondSet = false);
    void BuildMenuBar();

    SERVICES m_services;
    ControlUnitDevice* m_device = nullptr;
    ControlUnitHost* m_host = nullptr;
    AmpInfoPopup* m_ampPopup = nullptr;

    // State (the device's, as the strip last saw it)
    bool m_connected = false;
    bool m_statusValid = false;
    PRESET_STATUS m_status;
    // The device's polled generation the status above was read at; none: read it on the
    // next tick. Between polls the tick finds it unchanged and reads nothing.
    std::optional<uint32_t> m_statusGeneration;
    // What UpdateTexts last showed from.
    bool m_textsCurrent = false, m_textsStatusValid = false;
    int m_textsOffset = 0;
    PRESET_STATUS m_textsStatus;
    bool m_cpuShown = false; // and the load UpdateCpu last showed
    float m_cpuShownLoad = 0.0f;
    LastApplied<int> m_sceneLit;
    // The scene button clicked last, lit until the device's status reaches its scene (or
    // a while has passed); -1 when none waits. The status comes with the next poll.
    int m_sceneAsked = -1;
    uint32_t m_sceneAskedAt = 0;
    LastApplied<std::pair<int, bool>> m_panelLit; // the lit panel button, block info
    LastApplied<bool> m_lockShown;
    LastApplied<bool> m_tempoLedLit;
    AMP m_amps[2];
    bool m_amp2Available = false;
    // What the amp labels last showed from; compared in place, as copying the names costs
    // more than the comparison.
    bool m_ampsCurrent = false, m_amp2Shown = false;
    AMP m_ampsShown[2];
    POLL m_polls[kNumPolls];
    int m_bpm = 0;
    uint32_t m_beatPeriod = 0;
    uint32_t m_lastFlash = 0;
    bool m_deviceValid = false;
    DEVICE_INFO m_deviceInfo;
    DEVICE_CAPS m_deviceCaps;
    bool m_controlsEnabled = false;
    StripTapTempo m_tapTempo;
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
    void BuildWidget (const juce::XmlElement& e, const juce::String& name, bool secondSet);
    void BuildSceneButtons (const juce::XmlElement& e);
    std::unique_ptr<VortaneReadout> MakeReadout (const juce::XmlElement& e, const juce::String& name);
    void OnWidgetChange (juce::ChangeBroadcaster* source);
    void ChangePresetFromText (const juce::String& text);
    void ChangeSceneFromText (const juce::String& text);
    void SetTempoFromText (const juce::String& text);
    void TapTempo();
    void ShowRecentPresets();
    void ShowSceneMenu();
    void ShowSaveMenu();
    void ShowSnapshotMenu();
    void ApplyCharMask();
    void ToggleAmpInfoPopup();
    void SetReadoutsEnabled (bool enabled);
    void Invoke (int commandId);
    juce::String LanguageText (int id, const juce::String& fallback) const;
    std::array<VortaneReadout*, 5> Readouts() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlUnitContent)
};
