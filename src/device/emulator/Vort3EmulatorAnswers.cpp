#include "device/emulator/Vort3EmulatorAnswers.h"

void InstallVort3EmulatorAnswers (Vort3Emulator&)
{
}

juce::MidiMessage BuildVort3EmulatorStatusReply (uint8_t model, uint8_t function, uint8_t status)
{
    uint8_t bytes[] = { 0xF0, 0x00, 0x01, 0x74, model, 0x64, function, status, 0, 0xF7 };
    uint8_t sum = 0;
    for (int i = 0; i < 8; ++i)
        sum ^= bytes[i];
    bytes[8] = sum & 0x7F;
    return juce::MidiMessage (bytes, (int) sizeof (bytes));
}
