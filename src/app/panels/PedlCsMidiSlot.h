#pragma once

#include "app/panels/PanelSlot.h"

/** The control-switch MIDI dialog. */
class PedlCsMidiSlot : public TickedSlot
{
public:
    /** Opens the dialog for the device's model byte. */
    virtual void ShowDialog (uint8_t model) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class PedlCsMidiPlaceholder : public PedlCsMidiSlot
{
public:
    PedlCsMidiPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void PeriodicUpdate() override {}
    void ShowDialog (uint8_t) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlCsMidiPlaceholder)
};
