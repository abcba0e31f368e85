#include "app/capture/CapturePreset.h"

#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "device/presets/PresetTranslator.h"

namespace
{
constexpr uint8_t kModel = 0x10;
constexpr int kEditBuffer = 127;

juce::MemoryBlock MakeDump()
{
    // A plain full-size preset of the device, renamed, encoded by the preset codec as a
    // dump for the edit buffer.
    auto packed = GenerateVort3EmulatorPreset (kModel, 0);
    SetVort3EmulatorPresetName (packed, "NAM Capture");
    juce::MemoryBlock dump;
    if (! EncodeVort3EmulatorPresetDump (packed, kModel, kEditBuffer, kEditBuffer, dump))
        dump.reset();
    return dump;
}
} // namespace

juce::MemoryBlock GetCapturePresetSyx10()
{
    static const juce::MemoryBlock dump = MakeDump();
    return dump;
}
