#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "skin/VEXLResizableComponent.h"
#include "tools/panels/ToolPanelServices.h"
#include "widgets/VEXLControlField.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

class EditorControl;
class PageLayout;
class VEXLDrawableButton;
class VEXLEffectParam;
class VEXLLabelComponent;
class VEXLPaintedButton;

/** The editor's view of the device's tuner over the whole main window: the note, string,
    frequency and cents the device reports, a scale of +-50 cents with two arrows, and a
    settings view of the tuner's parameter controls. It asks the tuner block for each
    reading with one request outstanding at a time. One instance, owned by its slot,
    hidden until ShowDialog. Message thread. */
class TunerContent : public juce::Component,
                     public juce::Button::Listener,
                     public juce::ChangeListener,
                     public VEXLResizableComponent,
                     public Vort3ComponentComm
{
public:
    static constexpr int kTunerBlock = 35;
    static constexpr int kGlobalBlock = 1, kOffsetsParam = 8;
    static constexpr int kTunerType = 4;
    static constexpr uint32_t kRequestTimeoutMs = 3000;

    /** One polled reading: at most one request in flight, replaced after its time-out. */
    struct TUNER_REQUEST
    {
        int blockId = 0, paramId = 0;
        bool inFlight = false;
        uint32_t sentAt = 0;
        uint32_t timeoutMs = kRequestTimeoutMs;
    };
    enum REQUEST_INDEX { kNote, kFrequency, kCents, kString, kOffsets, kAccidentals, kRequestCount };

    TunerContent (const TOOL_PANEL_SERVICES& services, const VORT3_COMM_SERVICES& comm);
    ~TunerContent() override;

    /** Opens (or, when open, restarts) the tuner; the menu passes 30 and 8. */
    void ShowDialog (uint8_t modelByte, uint8_t showCode, uint8_t closeCode);
    /** Closes when visible. */
    void CloseDialog();
    /** One polling step of the main window's tick while connected. */
    void PeriodicUpdate();

    // For tests and the showcase.
    const TUNER_REQUEST& GetRequest (int index) const { return m_requests[(size_t) index]; }
    int GetNoteIndex() const { return m_noteIndex; }
    float GetCents() const { return m_cents; }
    bool IsAccidentalsSupported() const { return m_accidentalsSupported; }
    bool IsSettingsShown() const;
    VEXLLabelComponent* GetNoteLabel() const { return m_note.get(); }
    VEXLLabelComponent* GetStringLabel() const { return m_string.get(); }
    VEXLLabelComponent* GetFrequencyLabel() const { return m_frequency.get(); }
    VEXLLabelComponent* GetCentsLabel() const { return m_centsLabel.get(); }
    VEXLLabelComponent* GetOffsetsLabel() const { return m_offsets.get(); }
    VEXLPaintedButton* GetSettingsButton() const { return m_settingsButton.get(); }
    VEXLDrawableButton* GetCloseButton() const { return m_closeButton.get(); }
    const std::vector<std::unique_ptr<VEXLEffectParam>>& GetSettingsControls() const { return m_settingsControls; }
    juce::Rectangle<float> GetFieldBounds() const { return m_field.bounds; }
    /** The region a cents change repaints, in design coordinates. */
    juce::Rectangle<int> GetScaleRegion() const;
    int GetScaleRepaints() const { return m_scaleRepaints; }
    juce::Rectangle<int> GetDialogRect() const { return m_dialogRect; }
    /** The settings panel's own area, where its controls lie. */
    juce::Rectangle<int> GetSettingsShownBounds() const
    {
        return m_settingsPanel != nullptr ? m_settingsPanel->getLocalBounds() : juce::Rectangle<int>();
    }

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& event) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void Rescale (bool applyTransform) override;

    void OnParamValue (const PARAM_VALUE& value) override;
    void OnParamValueEx (const PARAM_VALUE& value) override { OnParamValue (value); }
    void OnParamAction25 (const PARAM_VALUE& value) override;

    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    struct ARROW
    {
        std::array<juce::Point<float>, 3> points;
        juce::uint32 on = 0, off = 0;
    };

    void ReadSkin();
    void ReadArrow (const juce::XmlElement& e, ARROW& arrow) const;
    void Close();
    void BuildSettingsControls();
    void DeleteSettingsControls();
    void PollSettingsControls();
    void PollReadings (uint32_t now);
    bool IsEditingText();
    void UpdateNoteLabel();
    /** The device hears a note: at 0 Hz its note and cents readings mean nothing. */
    bool HasSignal() const { return m_frequencyHz > 0.0; }
    void OnSettingsChange (VEXLEffectParam& control);
    void PaintScale (juce::Graphics& g) const;
    juce::Rectangle<float> ArrowBounds() const;

    TOOL_PANEL_SERVICES m_services;
    uint8_t m_showCode = 30, m_closeCode = 8;
    std::array<TUNER_REQUEST, kRequestCount> m_requests;
    uint32_t m_lastSettingsPoll = 0;

    int m_noteIndex = 0;
    double m_frequencyHz = 0.0;
    int m_stringIndex = 0;
    float m_cents = 0.0f;
    bool m_accidentalsSupported = false;
    int m_accidentals = 0;
    int m_offsetsActive = 0;

    juce::Rectangle<int> m_dialogRect { 268, 216, 744, 500 }, m_bodyRect { 269, 261, 742, 454 };
    CONTROL_FIELD_FRAME m_field;
    juce::uint32 m_centColour = 0xff00ccff, m_indicatorColour = 0xffffffff;
    float m_centWidth = 2.0f, m_indicatorWidth = 5.0f;
    ARROW m_flat, m_sharp;
    int m_scaleRepaints = 0;

    std::unique_ptr<VEXLLabelComponent> m_title, m_note, m_string, m_frequency, m_offsets, m_centsLabel;
    std::unique_ptr<VEXLDrawableButton> m_closeButton;
    std::unique_ptr<VEXLPaintedButton> m_settingsButton;
    std::unique_ptr<VEXLControlField> m_settingsPanel;
    std::vector<std::unique_ptr<VEXLEffectParam>> m_settingsControls;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TunerContent)
};
