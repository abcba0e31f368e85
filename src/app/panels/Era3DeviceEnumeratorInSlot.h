/*
 * Adapts the device list dialog to the slot interface by holding it as a member and forwarding the
 * slot's calls. The same object is handed out as component and as change broadcaster, so a
 * listener registered through the slot hears the dialog itself.
 */
#pragma once

#include "app/panels/DeviceEnumeratorSlot.h"
#include "widgets/Era3DeviceEnumerator.h"

/** The device list dialog in its slot. Owned by the main content; message thread. */
class Era3DeviceEnumeratorInSlot final : public DeviceEnumeratorSlot
{
public:
    explicit Era3DeviceEnumeratorInSlot (const SkinManager* skin) : m_list (skin) {}

    Era3DeviceEnumerator& GetList() { return m_list; }

    juce::Component* GetComponent() override { return &m_list; }
    juce::ChangeBroadcaster* GetChangeBroadcaster() override { return &m_list; }
    void Open (const juce::String& inputName, const juce::String& outputName) override { m_list.Open (inputName, outputName); }
    void Dismiss (bool cancelled) override { m_list.Dismiss (cancelled); }
    int GetResult() override { return m_list.GetResult(); }
    void GetSelectedPorts (juce::String& inputName, int& inputIndex, juce::String& outputName, int& outputIndex) override
    {
        m_list.GetSelectedPorts (inputName, inputIndex, outputName, outputIndex);
    }

private:
    /* Held by value, so the pointers and the reference handed out above are valid only while this
       adapter lives. */
    Era3DeviceEnumerator m_list;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3DeviceEnumeratorInSlot)
};
