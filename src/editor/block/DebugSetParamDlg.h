#pragma once

#include "device/manager/Vort3ComponentComm.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A developer's window onto the device: one parameter message made from typed effect
    id, parameter id, action code and value, and the device's answer. It can pause the
    application's polling while it is used and never leaves a pause behind. Nothing in
    the application opens it; ShowDebugSetParamDialog does. Message thread. */
class DebugSetParamDlg : public juce::Component,
                         public juce::Button::Listener,
                         public juce::Timer,
                         public Vort3ComponentComm
{
public:
    explicit DebugSetParamDlg (uint8_t model, const VORT3_COMM_SERVICES& comm = VORT3_COMM_SERVICES::FromProcess());
    ~DebugSetParamDlg() override;

    void buttonClicked (juce::Button* button) override;
    void timerCallback() override;

    /** Shows a reply in the return-value box: its float, its integer and its text. */
    virtual void ShowAnswer (const PARAM_VALUE& value);
    void OnParamValue (const PARAM_VALUE& value) override { ShowAnswer (value); }
    void OnParamAction25 (const PARAM_VALUE& value) override { ShowAnswer (value); }
    void OnParamValueEx (const PARAM_VALUE& value) override { ShowAnswer (value); }

    /** The set the four fields make now: ids and action from each field's leading
        number (0 without one), the value as a float. */
    PARAM_SET ReadFields() const;

    // For tests.
    juce::Label& GetField (int index) { return *m_fields[index]; }
    juce::TextEditor& GetAnswer() { return m_answer; }
    juce::TextButton& GetSendButton() { return m_send; }
    juce::ToggleButton& GetPollingToggle() { return m_polling; }

private:
    juce::Label m_captions[5];
    std::unique_ptr<juce::Label> m_fields[4];
    juce::TextEditor m_answer;
    juce::TextButton m_send { "Send" };
    juce::ToggleButton m_polling { "Background Polling" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DebugSetParamDlg)
};

/** Opens the dialog in a window of its own titled "Debug", closed with Escape. */
void ShowDebugSetParamDialog (uint8_t model);
