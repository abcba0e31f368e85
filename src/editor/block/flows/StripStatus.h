#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

#include <cstring>
#include <optional>

class ControlUnitDevice;
class Vort3ComponentComm;

/** The device as the control strip last read it: the polled preset status with the two
    amps' cells, channels and names, the device's version and limits, and the status the
    strip's texts were last shown from. A status of another preset, scene or amp cell
    asks the amps and the tempo again. Owned by the strip; message thread. */
class StripStatus
{
public:
    static constexpr int kAmp1 = 58, kAmp2 = 59, kControllersBlock = 2;

    struct AMP
    {
        int cell = -1;
        int channel = 0;
        juce::String name;
        bool operator== (const AMP&) const = default;
    };

    /** `device` may be null: nothing is read nor asked. */
    StripStatus (ControlUnitDevice* device, Vort3ComponentComm& comm) : m_device (device), m_comm (comm) {}

    /** The tick reads the status only when the device's polled generation moved since the
        last read: between polls it finds it unchanged. */
    bool IsReadDue (uint32_t generation) const { return ! m_generation.has_value() || *m_generation != generation; }
    /** Takes the polled status and the amps' cells and channels, as of `generation`. */
    void Read (uint32_t generation);
    /** The status counts as unknown and is read on the next tick. */
    void Forget();
    /** The device went: nothing of it is known any more. */
    void Clear();
    /** Reads the version and limits again; true while the version is valid. */
    bool ReadDeviceInfo();
    /** Whether the device has the second amp block. */
    void ReadAmp2Availability();

    bool IsValid() const { return m_valid; }
    const PRESET_STATUS& Get() const { return m_status; }
    /** The scene word as the device gave it, valid status or not. */
    int SceneWord() const { return (int) (m_status.scene & 0xFFFF); }
    /** The scene, -1 without a valid status. */
    int Scene() const { return m_valid ? SceneWord() : -1; }
    /** Empty without a valid status. */
    juce::String PresetName() const;
    /** The preset's name as a file takes it, valid status or not. */
    juce::String FileName() const;
    /** The current scene's name, empty without one. */
    juce::String SceneName() const;

    const AMP& GetAmp (int index) const { return m_amps[index]; }
    void SetAmpName (int index, const juce::String& name) { m_amps[index].name = name; }
    bool IsAmp2Available() const { return m_amp2Available; }

    bool IsDeviceValid() const { return m_deviceValid; }
    const DEVICE_INFO& GetDeviceInfo() const { return m_deviceInfo; }
    /** The device's limits as ReadDeviceInfo found them; null when it could not read them. */
    const DEVICE_CAPS* GetDeviceCaps() const { return m_capsValid ? &m_deviceCaps : nullptr; }
    /** "name: model FW: firmware", without "name: " when the device has none; empty
        while the version is not valid or not known. */
    juce::String DeviceText() const;
    /** The highest preset number shown with the offset; offset - 1 without presets. */
    int LastPresetNumber (int offset) const;
    /** The second hardware revision numbers its presets in four digits. */
    bool ShowsFourDigits() const;

    /** Whether the texts show this status and offset already. */
    bool AreTextsShown (int offset) const
    {
        return m_textsCurrent && m_textsValid == m_valid && m_textsOffset == offset
               && std::memcmp (&m_textsStatus, &m_status, sizeof (m_status)) == 0;
    }
    void MarkTextsShown (int offset)
    {
        m_textsCurrent = true;
        m_textsValid = m_valid;
        m_textsStatus = m_status;
        m_textsOffset = offset;
    }
    /** The texts are shown again on the next tick. */
    void ForgetTexts() { m_textsCurrent = false; }

    /** Whether the amp labels show these amps already: compared in place, as copying the
        names costs more than the comparison. */
    bool AreAmpsShown() const
    {
        return m_ampsCurrent && m_amp2Shown == m_amp2Available && m_ampsShown[0] == m_amps[0]
               && m_ampsShown[1] == m_amps[1];
    }
    void MarkAmpsShown()
    {
        m_ampsCurrent = true;
        m_amp2Shown = m_amp2Available;
        m_ampsShown[0] = m_amps[0];
        m_ampsShown[1] = m_amps[1];
    }
    void ForgetAmpsShown() { m_ampsCurrent = false; }

private:
    void ResetAmps();

    ControlUnitDevice* const m_device;
    Vort3ComponentComm& m_comm;
    bool m_valid = false;
    PRESET_STATUS m_status;
    // The polled generation the status was read at; none: read it on the next tick.
    std::optional<uint32_t> m_generation;
    AMP m_amps[2];
    bool m_amp2Available = false;
    bool m_deviceValid = false;
    DEVICE_INFO m_deviceInfo;
    bool m_capsValid = false;
    DEVICE_CAPS m_deviceCaps;
    // What the texts were last shown from.
    bool m_textsCurrent = false, m_textsValid = false;
    int m_textsOffset = 0;
    PRESET_STATUS m_textsStatus;
    // What the amp labels were last shown from.
    bool m_ampsCurrent = false, m_amp2Shown = false;
    AMP m_ampsShown[2];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StripStatus)
};
