#pragma once

#include "app/panels/PanelSlot.h"

/** The foot-controller configuration dialog. */
class PedlConfigSlot : public TickedSlot
{
public:
    // Only what every ticked dialog offers.
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class PedlConfigPlaceholder : public PedlConfigSlot
{
public:
    PedlConfigPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void PeriodicUpdate() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlConfigPlaceholder)
};
