#pragma once

#include "device/emulator/Vort3Emulator.h"

#include <vector>

/** Makes the emulator capture IRs: function 64 kinds 1 and 2 start a sweep that keeps
    kind 6's status busy for irCapture.sweepMs on the clock; kinds 5 (8192 samples) and
    8 (65536) answer the fixed IR as an enciphered 0x67-0x69 series; kinds 4 and 10 the
    raw capture as a standard or high-resolution cab dump; function 63 keeps the
    destination and name, and kind 3 stores the capture there. Seeds the capture
    settings (Global 37, 38, 127-129, block 36 parameters 0, 1, 4) and answers action 34
    for block 36 with the sweep count as the lines' source number. Called by
    InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorIrCaptureAnswers (Vort3Emulator& emulator);

/** The IR the emulated device holds after `sweeps` sweeps, `count` samples. */
std::vector<float> GetVort3EmulatorCaptureIr (int count, int sweeps);

/** Status byte with which the device refuses a sweep while one runs, or a store into a
    slot it lacks. */
constexpr uint8_t kEmulatorCaptureRefused = 0x01;
