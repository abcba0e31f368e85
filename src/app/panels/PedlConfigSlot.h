#pragma once

#include "app/panels/PanelSlot.h"

/** The foot-controller configuration dialog. */
class PedlConfigSlot : public TickedSlot
{
public:
    /** Reads the firmware and opens the dialog with the page that suits it. */
    virtual void ShowDialog() = 0;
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
    void ShowDialog() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlConfigPlaceholder)
};
