#pragma once

#include "app/panels/PanelSlot.h"

struct DEVICE_INFO;

/** The preset leveling window. */
class PresetLevelingSlot : public WindowSlot
{
public:
    /** The tick's handler. */
    virtual void PeriodicUpdate() = 0;
    /** Restores its saved bounds and shows itself. */
    virtual void Open (const DEVICE_INFO& info) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class PresetLevelingPlaceholder : public PresetLevelingSlot
{
public:
    PresetLevelingPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void PressCloseButton() override {}
    void PeriodicUpdate() override {}
    void Open (const DEVICE_INFO&) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetLevelingPlaceholder)
};
