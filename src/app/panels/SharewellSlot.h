#pragma once

#include "app/panels/PanelSlot.h"

struct DEVICE_CAPS;
struct DEVICE_INFO;

/** The preset-exchange window. */
class SharewellSlot : public WindowSlot
{
public:
    /** On disconnect while open: saves its state and closes. */
    virtual void OnConnectionChanged (bool connected) = 0;
    virtual void ShowWindow (const DEVICE_INFO& info, const DEVICE_CAPS& caps, int presetNumberBase, const juce::Array<int>& models) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class SharewellPlaceholder : public SharewellSlot
{
public:
    SharewellPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void PressCloseButton() override {}
    void OnConnectionChanged (bool) override {}
    void ShowWindow (const DEVICE_INFO&, const DEVICE_CAPS&, int, const juce::Array<int>&) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellPlaceholder)
};
