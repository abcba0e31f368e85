#pragma once

#include "app/panels/PanelSlot.h"

/** The foot-controller layout links dialog. */
class PedlLayoutLinksSlot : public TickedSlot
{
public:
    /** Opens the links of a layout switch, or of a per-preset switch with layout -1. */
    virtual void ShowDialog (uint8_t model, int layout, int switchIndex) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class PedlLayoutLinksPlaceholder : public PedlLayoutLinksSlot
{
public:
    PedlLayoutLinksPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void PeriodicUpdate() override {}
    void ShowDialog (uint8_t, int, int) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlLayoutLinksPlaceholder)
};
