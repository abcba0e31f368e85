#pragma once

#include "app/commands/CommandTargetRoles.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The modal cover shown over the main content while "Update all presets" runs: the
    operation's progress text and a Cancel button (Escape does the same). It swallows
    every key so nothing reaches the editor behind it. Owned by the command target;
    message thread. */
class UpdateAllPresetsPopup final : public juce::Component,
                                    private juce::Timer
{
public:
    /** device: the source of the progress text, may be null; cancel may be empty. */
    UpdateAllPresetsPopup (CommandDevice* device, std::function<void()> cancel);
    ~UpdateAllPresetsPopup() override;

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;
    void parentSizeChanged() override;

    /** The centred panel: at most 420 wide, 150 high. */
    juce::Rectangle<int> GetPanelArea() const;
    juce::String GetStatusText() const { return m_status.getText(); }
    juce::TextButton& GetCancelButton() { return m_cancel; }
    const juce::Label& GetTitleLabel() const { return m_title; }
    const juce::Label& GetStatusLabel() const { return m_status; }
    /** What the timer does every 100 ms; tests call it directly. */
    void PollProgress();

private:
    void timerCallback() override { PollProgress(); }
    void Cancel();

    CommandDevice* m_device = nullptr;
    std::function<void()> m_cancelFunction;
    juce::Label m_title;
    juce::Label m_status;
    juce::TextButton m_cancel { "Cancel" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UpdateAllPresetsPopup)
};
