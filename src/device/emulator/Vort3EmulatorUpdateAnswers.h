#pragma once

#include "device/emulator/Vort3Emulator.h"

/** The emulator's side of what the firmware updater sends: firmware staged from its 0x7D
    header and 0x7E data and taken only when the 0x7F end finds it whole and checked
    (status 18 short, 19 bad checksum, 30 a second-revision image on first-revision
    hardware; an interrupted image leaves the old firmware) and a restored system block
    (0x51-0x53) kept. The data image (0x6D-0x6F), Spherova (0x5D-0x5F) and foot
    controller (0x04) messages get the plain acknowledgement of InstallVort3EmulatorAnswers,
    which calls this. */
void InstallVort3EmulatorUpdateAnswers (Vort3Emulator& emulator);

// Device status codes of a refused firmware image.
constexpr uint8_t kVort3FirmwareShort = 18;
constexpr uint8_t kVort3FirmwareBadChecksum = 19;
constexpr uint8_t kVort3FirmwareWrongHardware = 30;
/** Hardware kinds of a firmware image header. */
constexpr uint8_t kVort3HardwareMarkI = 1, kVort3HardwareMarkII = 2;
