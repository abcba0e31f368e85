#pragma once

#include "app/panels/PanelSlot.h"

/** The quick build panel. */
class QuickBuildSlot : public TickedSlot
{
public:
    virtual void ShowDialog() = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class QuickBuildPlaceholder : public QuickBuildSlot
{
public:
    QuickBuildPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void PeriodicUpdate() override {}
    void ShowDialog() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuickBuildPlaceholder)
};
