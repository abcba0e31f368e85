#pragma once

#include "app/panels/PanelSlot.h"

/** The preset-and-cab bundle export dialog. */
class BundleExportSlot : public DialogSlot
{
public:
    // Only what every dialog offers.
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class BundleExportPlaceholder : public BundleExportSlot
{
public:
    BundleExportPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BundleExportPlaceholder)
};
