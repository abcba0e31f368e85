#include "capture/engine/CapturePresets.h"

#include "device/emulator/Vort3EmulatorPresetBank.h"

namespace
{
constexpr int kEditBuffer = 127;

juce::MemoryBlock MakeDump (uint8_t model)
{
    // A plain full-size preset of the model, renamed, encoded by the preset codec as a
    // dump for the edit buffer.
    auto packed = GenerateVort3EmulatorPreset (model, 0);
    SetVort3EmulatorPresetName (packed, "NAM Capture");
    juce::MemoryBlock dump;
    if (! EncodeVort3EmulatorPresetDump (packed, model, kEditBuffer, kEditBuffer, dump))
        dump.reset();
    return dump;
}
} // namespace

juce::MemoryBlock GetCapturePresetSyx10()
{
    static const juce::MemoryBlock dump = MakeDump (0x10);
    return dump;
}

juce::MemoryBlock GetCapturePresetSyx12()
{
    static const juce::MemoryBlock dump = MakeDump (0x12);
    return dump;
}
