#pragma once

#include "app/panels/PanelSlot.h"

/** The songs and set lists dialog. */
class SongSetListSlot : public TickedSlot
{
public:
    virtual void ShowDialog (int model) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class SongSetListPlaceholder : public SongSetListSlot
{
public:
    SongSetListPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void PeriodicUpdate() override {}
    void ShowDialog (int) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SongSetListPlaceholder)
};
