#pragma once

#include "app/panels/PanelSlot.h"

struct DEVICE_INFO;

/** The I/O meters window. */
class MetersWindowSlot : public WindowSlot
{
public:
    /** The tick's handler. */
    virtual void PeriodicUpdate() = 0;
    /** On disconnect saves its state and hides. */
    virtual void SetConnected (bool connected) = 0;
    virtual void Open (const DEVICE_INFO& info) = 0;
    virtual void ClearMeters() = 0;
    /** Section 0 analog in, 1 analog out, 2 USB in, 3 USB out; -1: no second meter. */
    virtual void AddMeter (int section, int meter, int secondMeter, const juce::String& label, const juce::String& secondLabel) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class MetersWindowPlaceholder : public MetersWindowSlot
{
public:
    MetersWindowPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void PressCloseButton() override {}
    void PeriodicUpdate() override {}
    void SetConnected (bool) override {}
    void Open (const DEVICE_INFO&) override {}
    void ClearMeters() override {}
    void AddMeter (int, int, int, const juce::String&, const juce::String&) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MetersWindowPlaceholder)
};
