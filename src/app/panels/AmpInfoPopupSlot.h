#pragma once

#include "app/panels/PanelSlot.h"

/** The amp information popup (hidden when the device goes). */
class AmpInfoPopupSlot : public TickedSlot
{
public:
    // Only what every ticked dialog offers.
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class AmpInfoPopupPlaceholder : public AmpInfoPopupSlot
{
public:
    AmpInfoPopupPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void PeriodicUpdate() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AmpInfoPopupPlaceholder)
};
