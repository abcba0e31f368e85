/*
 * Lists the profiles it was given and makes a device from the one whose name matches. Each device
 * gets the same switches object, so a test steers them all through the type. Names are the only
 * key: of two equal ones, the first is found.
 */
#include "device/emulator/EmulatedUsbAudioType.h"

juce::Array<EMULATED_USB_AUDIO_PROFILE> EmulatedUsbAudioType::StandardDevices()
{
    EMULATED_USB_AUDIO_PROFILE usb;
    usb.name = kDeviceName;
    // The copy keeps the channel counts and buffer sizes; name and rate alone differ.
    auto twin = usb;
    twin.name = kTwinName;
    twin.rate = 44100.0;
    return { usb, twin };
}

// Without switches from the caller it makes a default set, so m_switches is never null.
EmulatedUsbAudioType::EmulatedUsbAudioType (std::shared_ptr<EmulatedUsbAudioSwitches> switches,
                                            const juce::String& typeName,
                                            juce::Array<EMULATED_USB_AUDIO_PROFILE> devices)
    : juce::AudioIODeviceType (typeName),
      m_switches (switches != nullptr ? std::move (switches) : std::make_shared<EmulatedUsbAudioSwitches>()),
      m_devices (std::move (devices))
{
}

void EmulatedUsbAudioType::scanForDevices()
{
    ++m_scans;
}

juce::StringArray EmulatedUsbAudioType::getDeviceNames (bool) const
{
    juce::StringArray names;
    for (const auto& device : m_devices)
        names.add (device.name);
    return names;
}

int EmulatedUsbAudioType::getDefaultDeviceIndex (bool) const
{
    return m_devices.isEmpty() ? -1 : 0;
}

int EmulatedUsbAudioType::getIndexOfDevice (juce::AudioIODevice* device, bool) const
{
    return device == nullptr ? -1 : getDeviceNames().indexOf (device->getName());
}

bool EmulatedUsbAudioType::hasSeparateInputsAndOutputs() const
{
    return true;
}

// The caller owns the device returned.
juce::AudioIODevice* EmulatedUsbAudioType::createDevice (const juce::String& outputDeviceName,
                                                         const juce::String& inputDeviceName)
{
    // The output name decides, and the input name counts only when that is empty.
    const auto& wanted = outputDeviceName.isNotEmpty() ? outputDeviceName : inputDeviceName;
    for (const auto& device : m_devices)
        if (device.name == wanted)
            return new EmulatedUsbAudioDevice (getTypeName(), device, m_switches);
    return nullptr;
}
