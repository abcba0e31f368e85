#pragma once

#include "device/link/ParamMessageCodec.h"
#include "widgets/DeviceEnumeratorThread.h"

/** The probe of the third-generation units: it also asks each unit for its own name
    (the text of effect 1, parameter 1334). Owned by Era3DeviceEnumerator. */
class Era3DeviceEnumeratorThread final : public DeviceEnumeratorThread
{
public:
    static constexpr int kNameEffectId = 1;
    static constexpr int kNameParamId = 1334;
    static constexpr int kNameTimeoutMs = 3000;

    explicit Era3DeviceEnumeratorThread (MidiProcessing* transport = nullptr);
    ~Era3DeviceEnumeratorThread() override;

protected:
    void QueryDeviceName (uint8_t model, juce::String& name) override;

private:
    ParamMessageCodec m_codec; // probe thread only

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3DeviceEnumeratorThread)
};
