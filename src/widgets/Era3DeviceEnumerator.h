#pragma once

#include "widgets/DeviceEnumerator.h"

/** The editor's device list: its probe also reads each unit's own name. Created
    hidden by the main content; message thread only. */
class Era3DeviceEnumerator final : public DeviceEnumerator
{
public:
    explicit Era3DeviceEnumerator (const SkinManager* skin, MidiProcessing* transport = nullptr);

protected:
    std::unique_ptr<DeviceEnumeratorThread> CreateThread() override;

private:

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3DeviceEnumerator)
};
