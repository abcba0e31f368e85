#pragma once

#include "capture/kit/KitFields.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ncu
{
/** The kit's toggle: a radio or check box with a title, an optional description line and
    an optional icon. Its owner sets radio groups. Message thread. */
class ToggleControl final : public juce::Button
{
public:
    enum KIND
    {
        RADIO = 0,
        CHECK = 1
    };

    ToggleControl (const juce::String& title, KIND kind);

    void SetIcon (const char* asset, juce::Colour colour);
    int GetIdealWidth() const;

    KIND kind;
    bool compact = false;
    juce::String description;

    void enablementChanged() override;
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

private:
    const char* m_icon = nullptr;
    juce::Colour m_iconColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleControl)
};

/** A small "?" whose text is its tooltip. */
class HelpTip final : public juce::Component
{
public:
    explicit HelpTip (const juce::String& text);

    bool hovered = false;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpTip)
};

} // namespace ncu
