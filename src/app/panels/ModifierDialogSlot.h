#pragma once

#include "app/panels/PanelSlot.h"

/** The modifier dialog; the block editor listens to it. */
class ModifierDialogSlot : public TickedSlot
{
public:
    // Only what every ticked dialog offers.
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class ModifierDialogPlaceholder : public ModifierDialogSlot
{
public:
    ModifierDialogPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void PeriodicUpdate() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModifierDialogPlaceholder)
};
