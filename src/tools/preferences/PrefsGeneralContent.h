#pragma once

#include "tools/preferences/PreferencesCategory.h"
#include "tools/preferences/PreferencesServices.h"

#include <memory>

class VEXLDrawableButton;
class VEXLLabelComponent;
class VEXLPaintedButton;

/** The General page: the MIDI input and output ports, and the knob mode, ring brightness,
    mouse wheel and refresh rate that the block editor applies. Every choice is written to
    the settings at once; a port choice has the command target reopen that port. Owned by
    the preferences dialog; message thread only. */
class PrefsGeneralContent : public PreferencesCategory,
                            public juce::Button::Listener,
                            public juce::ChangeListener
{
public:
    static constexpr int kCommandReopenInput = 1406;
    static constexpr int kCommandReopenOutput = 1407;

    PrefsGeneralContent (const juce::String& categoryName, PreferencesDialog* dialog);
    ~PrefsGeneralContent() override;

    void UpdateControls() override;
    void EnableControls (bool enable) override;
    /** Each port's check mark is visible exactly while that port is open. */
    void RefreshPortChecks();
    void ResetPorts();

    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    virtual void ChooseMidiInput();
    virtual void ChooseMidiOutput();

    VEXLDrawableButton* GetMidiInButton() const { return m_btnMidiIn.get(); }
    VEXLDrawableButton* GetMidiOutButton() const { return m_btnMidiOut.get(); }
    VEXLDrawableButton* GetMidiInCheck() const { return m_midiInCheck.get(); }
    VEXLDrawableButton* GetMidiOutCheck() const { return m_midiOutCheck.get(); }
    VEXLPaintedButton* GetResetButton() const { return m_btnResetPort.get(); }
    VEXLDrawableButton* GetKnobControlButton() const { return m_btnKnobControl.get(); }
    VEXLDrawableButton* GetKnobRingButton() const { return m_btnKnobRing.get(); }
    VEXLDrawableButton* GetMouseWheelButton() const { return m_btnMouseWheel.get(); }
    VEXLDrawableButton* GetRefreshRateButton() const { return m_btnParameterRefresh.get(); }

private:
    void InitializeSkinComponents();
    void ChoosePort (bool input);
    void RunChoice (juce::Button* button);

    std::vector<std::unique_ptr<VEXLLabelComponent>> m_labels;
    std::unique_ptr<VEXLDrawableButton> m_btnMidiIn, m_btnMidiOut, m_midiInCheck, m_midiOutCheck;
    std::unique_ptr<VEXLDrawableButton> m_btnKnobControl, m_btnKnobRing, m_btnMouseWheel, m_btnParameterRefresh;
    std::unique_ptr<VEXLPaintedButton> m_btnResetPort;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrefsGeneralContent)
};
