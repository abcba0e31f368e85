#pragma once

#include "app/panels/PanelSlot.h"

struct BUNDLE_MAP;

/** The preset-and-cab bundle import dialog. */
class BundleImportSlot : public TickedSlot
{
public:
    /** Reads the bundle's presets, cabs and models into rows and shows itself. */
    virtual void OpenBundle (const BUNDLE_MAP& bundle) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class BundleImportPlaceholder : public BundleImportSlot
{
public:
    BundleImportPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void PeriodicUpdate() override {}
    void OpenBundle (const BUNDLE_MAP&) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BundleImportPlaceholder)
};
