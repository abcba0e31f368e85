#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A text editor's caret that blinks only while its editor has the keys. The framework's
    caret starts a 380 ms blink once it is placed and keeps it for as long as its editor
    lives, hidden and unfocused too, waking the idle editor for nothing. The skin's look
    makes these. Message thread. */
class FocusedCaret final : public juce::CaretComponent
{
public:
    explicit FocusedCaret (juce::Component* keyFocusOwner);
    ~FocusedCaret() override;

    void setCaretPosition (const juce::Rectangle<int>& characterArea) override;

    bool IsBlinking() const { return m_blink.isTimerRunning(); }

    static constexpr int kBlinkMs = 380;

private:
    bool OwnerHasKeys() const;
    bool ShouldShow() const;
    void Blink();

    struct Blinker final : juce::Timer
    {
        explicit Blinker (FocusedCaret& c) : caret (c) {}
        void timerCallback() override { caret.Blink(); }
        FocusedCaret& caret;
    };

    juce::Component* const m_owner;
    Blinker m_blink { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FocusedCaret)
};
