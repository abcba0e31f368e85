#pragma once

#include "app/panels/PanelSlot.h"

class PickerSlot;

/** The IR capture dialog. */
class IrCaptureSlot : public TickedSlot
{
public:
    virtual void ShowDialog (int model, PickerSlot& picker) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class IrCapturePlaceholder : public IrCaptureSlot
{
public:
    IrCapturePlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void PeriodicUpdate() override {}
    void ShowDialog (int, PickerSlot&) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IrCapturePlaceholder)
};
