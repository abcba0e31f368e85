#pragma once

#include "t3b/PillButton.h"
#include "t3b/Tone3000View.h"

#include <functional>

/** A dimming overlay with a card: status, progress bar and Cancel, while models download.
    Owned by the view; message thread. */
class Tone3000View::DownloadPanel final : public juce::Component
{
public:
    DownloadPanel();

    std::function<void()> onCancel;
    /** -1 runs the bar's endless animation; 0 to 1 is a fraction. */
    double progress = -1.0;
    juce::ProgressBar bar { progress };
    t3b::PillButton cancel { "Cancel", t3b::PillButton::NEUTRAL };
    juce::String status;

    void paint (juce::Graphics& g) override;
    void resized() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DownloadPanel)
};
