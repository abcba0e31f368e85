#pragma once

#include "app/panels/PanelSlot.h"

struct BUNDLE_MAP;

/** The preset-and-cab bundle export dialog. */
class BundleExportSlot : public DialogSlot
{
public:
    /** Shows the rows of the map the device manager's export read (null: none). */
    virtual void ShowForPreset (const BUNDLE_MAP* map) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class BundleExportPlaceholder : public BundleExportSlot
{
public:
    BundleExportPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void ShowForPreset (const BUNDLE_MAP*) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BundleExportPlaceholder)
};
