#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace ncu
{
/** The capture tool's notices and questions as its flows ask for them: the view lays them
    over itself, a test records them. Texts are the kit's markup. Message thread. */
class CaptureDialogs
{
public:
    virtual ~CaptureDialogs() = default;

    virtual void ShowMessage (const juce::String& title, const juce::String& text, int width = 500) = 0;
    /** `confirm` runs on the labelled button, `cancel` (when given) on Cancel. */
    virtual void ShowConfirm (const juce::String& title, const juce::String& text, const juce::String& confirmLabel,
                              std::function<void()> confirm, std::function<void()> cancel = nullptr) = 0;
};
} // namespace ncu
