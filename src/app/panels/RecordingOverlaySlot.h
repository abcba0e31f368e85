#pragma once

#include "app/panels/PanelSlot.h"
#include <juce_graphics/juce_graphics.h>

/** The overlay that covers the editor while a capture records; it takes every key. */
class RecordingOverlaySlot : public PanelSlot
{
public:
    virtual void ShowOverlay (bool show) = 0;
    /** In design coordinates, from the skin. */
    virtual juce::Rectangle<int> GetBackgroundBounds() = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class RecordingOverlayPlaceholder : public RecordingOverlaySlot
{
public:
    RecordingOverlayPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void ShowOverlay (bool) override {}
    juce::Rectangle<int> GetBackgroundBounds() override { return {}; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecordingOverlayPlaceholder)
};
