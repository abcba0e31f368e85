#pragma once

#include "updater/device/FirmletAlerts.h"

/** The updater's alerts as its sheets over the sheet host (the fallback without one), each
    notice with one "OK" and each question with OK and Cancel. Stateless; message thread. */
class FirmletSheetAlerts final : public FirmletAlerts
{
public:
    void Tell (Kind kind, const juce::String& title, const juce::String& text) override;
    void TellLater (Kind kind, const juce::String& title, const juce::String& text) override;
    bool Ask (Kind kind, const juce::String& title, const juce::String& text) override;
};
