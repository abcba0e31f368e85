/*
 * Keeps the strip's copy of the device's preset status, amps, version and limits, and formats
 * texts from it. Read compares a new status with the stored one, asks the amps and tempo again if
 * they may have changed, and only then replaces the copy. Forget and Clear drop the generation,
 * which makes IsReadDue true.
 */
#include "editor/block/flows/StripStatus.h"

#include "device/family/CabSlots.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/SysExUtils.h"
#include "device/manager/Vort3ComponentComm.h"
#include "editor/block/ControlUnitDevice.h"

namespace
{
// Gives the first cell holding the block, or -1 if it is not placed. Only the low 16 bits are the
// block id: 0x0001003A matches 58.
int FindCell (const PRESET_STATUS& status, int blockId)
{
    for (int i = 0; i < 84; ++i)
        if ((int) (status.cells[i] & 0xFFFF) == blockId)
            return i;
    return -1;
}
} // namespace

void StripStatus::Read (uint32_t generation)
{
    // Stored even if the read fails, so the next attempt waits for a new generation.
    m_generation = generation;
    PRESET_STATUS copy;
    const bool valid = m_device != nullptr && m_device->GetPresetStatus (copy);
    if (valid)
    {
        const int cells[2] = { FindCell (copy, kAmp1), FindCell (copy, kAmp2) };
        // Must run before the members are overwritten below, as it compares against the previous
        // status and cells.
        if (! m_valid || copy.preset != m_status.preset || copy.scene != m_status.scene || cells[0] != m_amps[0].cell
            || cells[1] != m_amps[1].cell)
        {
            for (int i = 0; i < 2; ++i)
                if (cells[i] >= 0)
                    m_device->RequestBlockRefresh (i == 0 ? kAmp1 : kAmp2);
            // The device wants the tempo read back after a preset or scene change; the
            // reply carries nothing the strip uses.
            m_comm.SetParamValue (MakeParamSet (kControllersBlock, 32, 0, 0.0f), false, nullptr);
            // These are the blocks StripPolling asks for the amp names and the tempo.
            for (int block : { kAmp1, kAmp2, kControllersBlock })
                m_comm.GetWatchedBlocks().SetState ((int16_t) block, 0);
        }
        m_valid = true;
        m_status = copy;
        for (int i = 0; i < 2; ++i)
        {
            m_amps[i].cell = cells[i];
            uint32_t channel = 0;
            if (cells[i] >= 0 && m_device->GetBlockChannel (i == 0 ? kAmp1 : kAmp2, channel))
                m_amps[i].channel = (int) channel;
        }
    }
    else if (m_valid)
    {
        // Reached only on the change from valid to invalid, so repeated failures do no more work.
        m_valid = false;
        ResetAmps();
        m_status = PRESET_STATUS {};
    }
}

void StripStatus::Forget()
{
    // The status itself stays, so FileName and SceneWord keep answering from it. With the valid
    // flag down, the next successful Read asks the amps and tempo again.
    m_valid = false;
    m_generation.reset();
    ResetAmps();
}

void StripStatus::Clear()
{
    m_deviceValid = false;
    m_valid = false;
    m_generation.reset();
    m_status = PRESET_STATUS {};
    ResetAmps();
}

void StripStatus::ResetAmps()
{
    for (auto& amp : m_amps)
        amp = AMP {};
}

bool StripStatus::ReadDeviceInfo()
{
    m_deviceValid = m_device != nullptr && m_device->GetDeviceVersion (m_deviceInfo);
    m_capsValid = m_device != nullptr && m_device->GetDeviceLimits (m_deviceCaps);
    // The codec keeps its previous model when the version could not be read.
    if (m_deviceValid)
        m_comm.GetCodec().SetModel (m_deviceInfo.model);
    return m_deviceValid;
}

void StripStatus::ReadAmp2Availability()
{
    m_amp2Available = m_device != nullptr && m_device->IsBlockAvailable (kAmp2);
}

juce::String StripStatus::PresetName() const
{
    return m_valid ? FileName() : juce::String();
}

juce::String StripStatus::FileName() const
{
    return Latin1OfField (m_status.name, sizeof (m_status.name));
}

juce::String StripStatus::SceneName() const
{
    const int scene = Scene();
    // The range check keeps -1 (no valid status) and words above 7 from indexing the eight names.
    return scene >= 0 && scene < 8 ? Latin1OfField (m_status.sceneNames[scene], sizeof (m_status.sceneNames[scene]))
                                   : juce::String();
}

juce::String StripStatus::DeviceText() const
{
    if (! m_deviceValid)
        return {};
    const auto name = m_device != nullptr ? m_device->GetDeviceName() : juce::String();
    juce::String model, firmware;
    if (! FormatFirmwareVersion (m_deviceInfo, model, firmware, &m_deviceCaps))
        return {};
    return (name.isNotEmpty() ? name + ": " : juce::String()) + model + " FW: " + firmware;
}

int StripStatus::LastPresetNumber (int offset) const
{
    const int count = m_deviceValid ? GetNumPresets (m_deviceInfo, &m_deviceCaps) : -1;
    // With 512 presets and offset 1 the last number is 511 + 1 = 512; with no known count it is -1
    // + 1 = 0.
    return (count > 0 ? count - 1 : -1) + offset;
}

bool StripStatus::ShowsFourDigits() const
{
    return m_deviceValid && IsRevision2Hardware (m_deviceInfo, m_deviceCaps);
}
