#pragma once

#include "app/panels/PanelSlot.h"

/** The device list dialog: finds the devices on the MIDI ports and lets the user choose. */
class DeviceEnumeratorSlot : public PanelSlot
{
public:
    /** Closes the transport's ports and shows the list (result 1). */
    virtual void Open (const juce::String& inputName, const juce::String& outputName) = 0;
    /** Hides the list; result 3 when cancelled, else 2. */
    virtual void Dismiss (bool cancelled) = 0;
    /** 1 open or scanning, 2 a device was chosen, 3 dismissed. */
    virtual int GetResult() = 0;
    virtual void GetSelectedPorts (juce::String& inputName, int& inputIndex, juce::String& outputName, int& outputIndex) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class DeviceEnumeratorPlaceholder : public DeviceEnumeratorSlot
{
public:
    DeviceEnumeratorPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Open (const juce::String&, const juce::String&) override {}
    void Dismiss (bool) override {}
    int GetResult() override { return 3; }
    void GetSelectedPorts (juce::String&, int&, juce::String&, int&) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceEnumeratorPlaceholder)
};
