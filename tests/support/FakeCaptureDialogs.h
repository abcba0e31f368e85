#pragma once

#include "capture/flows/CaptureDialogs.h"

#include <functional>
#include <vector>

/** The capture flows' notices and questions, kept in the order asked. */
class FakeCaptureDialogs final : public ncu::CaptureDialogs
{
public:
    struct SHOWN
    {
        juce::String title, text, confirmLabel; // the label is empty for a notice
        std::function<void()> confirm;
    };

    void ShowMessage (const juce::String& title, const juce::String& text, int) override
    {
        shown.push_back ({ title, text, {}, nullptr });
    }
    void ShowConfirm (const juce::String& title, const juce::String& text, const juce::String& confirmLabel,
                      std::function<void()> confirm, std::function<void()>) override
    {
        shown.push_back ({ title, text, confirmLabel, std::move (confirm) });
    }

    std::vector<SHOWN> shown;
};
