#pragma once

#include <juce_core/juce_core.h>

/** What an updater flow says to the user: a notice (information or warning) shown at once
    and waited on, a notice shown once the current handling is over, and a question that
    OK (true) or Cancel answers. The window gives its sheets (FirmletSheetAlerts); a test
    gives a fake. Message thread. */
class FirmletAlerts
{
public:
    enum class Kind
    {
        Info,
        Warning
    };

    virtual ~FirmletAlerts() = default;

    virtual void Tell (Kind kind, const juce::String& title, const juce::String& text) = 0;
    virtual void TellLater (Kind kind, const juce::String& title, const juce::String& text) = 0;
    virtual bool Ask (Kind kind, const juce::String& title, const juce::String& text) = 0;
};
