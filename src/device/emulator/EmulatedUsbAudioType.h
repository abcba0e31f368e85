#pragma once

#include "device/emulator/EmulatedUsbAudioDevice.h"
#include "device/emulator/EmulatedUsbAudioSwitches.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>

/** An audio device type that lists the emulated Vortane III's USB audio: by default the
    48 kHz interface (8 in, 8 out, buffers 64 to 4096, default 512) and a 44.1 kHz twin.
    Its devices loop output 7 back to input 7 through a simulated amplifier and inject
    the faults of the shared switches. Message thread. */
class EmulatedUsbAudioType final : public juce::AudioIODeviceType
{
public:
    static constexpr const char* kTypeName = "Emulated USB Audio";
    static constexpr const char* kDeviceName = "Vortane III USB Audio";
    static constexpr const char* kTwinName = "Vortane III USB Audio (44.1 kHz)";

    /** The two standard devices. */
    static juce::Array<EMULATED_USB_AUDIO_PROFILE> StandardDevices();

    explicit EmulatedUsbAudioType (std::shared_ptr<EmulatedUsbAudioSwitches> switches = nullptr,
                                   const juce::String& typeName = kTypeName,
                                   juce::Array<EMULATED_USB_AUDIO_PROFILE> devices = StandardDevices());

    EmulatedUsbAudioSwitches& GetSwitches() { return *m_switches; }
    const std::shared_ptr<EmulatedUsbAudioSwitches>& GetSharedSwitches() const { return m_switches; }
    /** How often the device list was rescanned. */
    int GetScanCount() const { return m_scans; }

    void scanForDevices() override;
    juce::StringArray getDeviceNames (bool wantInputNames = false) const override;
    int getDefaultDeviceIndex (bool forInput) const override;
    int getIndexOfDevice (juce::AudioIODevice* device, bool asInput) const override;
    bool hasSeparateInputsAndOutputs() const override;
    juce::AudioIODevice* createDevice (const juce::String& outputDeviceName, const juce::String& inputDeviceName) override;

private:
    const std::shared_ptr<EmulatedUsbAudioSwitches> m_switches;
    const juce::Array<EMULATED_USB_AUDIO_PROFILE> m_devices;
    int m_scans = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmulatedUsbAudioType)
};
