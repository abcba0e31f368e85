#pragma once

#include "app/panels/PanelSlot.h"
#include <juce_graphics/juce_graphics.h>

namespace juce
{
class ApplicationCommandManager;
}
class PausedCommContent;

/** The overlay that covers the editor while communication is paused. */
class PausedCommSlot : public PanelSlot
{
public:
    /** Shown in front, or hidden. */
    virtual void ShowOverlay (bool show) = 0;
    /** When visible and armed, any state but 1 performs its command. */
    virtual void OnConnectionStateChanged (int state) = 0;
    /** In design coordinates, from the skin. */
    virtual juce::Rectangle<int> GetBackgroundBounds() = 0;
    virtual void SetCommandManager (juce::ApplicationCommandManager* manager) = 0;
    /** The overlay itself, when the slot holds one. */
    virtual PausedCommContent* GetOverlay() { return nullptr; }
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class PausedCommPlaceholder : public PausedCommSlot
{
public:
    PausedCommPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void ShowOverlay (bool) override {}
    void OnConnectionStateChanged (int) override {}
    juce::Rectangle<int> GetBackgroundBounds() override { return {}; }
    void SetCommandManager (juce::ApplicationCommandManager*) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PausedCommPlaceholder)
};
