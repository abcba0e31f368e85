#pragma once

#include "device/manager/ProgressDisplay.h"

class VEXLProgressBar;

/** The main content's progress bar as the device manager shows it during long
    operations: shown in front with the operation's text, hidden after. Owned by the
    main content; message thread. */
class ProgressBarForDevice final : public ProgressDisplay
{
public:
    explicit ProgressBarForDevice (VEXLProgressBar& bar) : m_bar (bar) {}

    void ShowProgress (double value, const juce::String& text) override;
    void HideProgress() override;

private:
    VEXLProgressBar& m_bar;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgressBarForDevice)
};
