#pragma once

#include "app/panels/PanelSlot.h"

/** The tuner. */
class TunerSlot : public TickedSlot
{
public:
    /** Shown with (model byte, 30, 8). */
    virtual void ShowDialog (int model, int argument1, int argument2) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class TunerPlaceholder : public TunerSlot
{
public:
    TunerPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void PeriodicUpdate() override {}
    void ShowDialog (int, int, int) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TunerPlaceholder)
};
