#pragma once

#include "t3b/PillButton.h"
#include "t3b/Tone3000View.h"

#include <functional>

/** A line of text with one optional action button (the view asks the user to sign in with
    it). Owned by the view; message thread. */
class Tone3000View::MessagePanel final : public juce::Component
{
public:
    MessagePanel();

    juce::String message;
    t3b::PillButton button { "", t3b::PillButton::PRIMARY };
    std::function<void()> onAction;

    void paint (juce::Graphics& g) override;
    void resized() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MessagePanel)
};
