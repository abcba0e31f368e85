#pragma once

#include "app/panels/PanelSlot.h"

/** The performance controls view. */
class PerformCtrlsSlot : public TickedSlot
{
public:
    /** Refuses older firmware itself. */
    virtual void Show() = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class PerformCtrlsPlaceholder : public PerformCtrlsSlot
{
public:
    PerformCtrlsPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void PeriodicUpdate() override {}
    void Show() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PerformCtrlsPlaceholder)
};
