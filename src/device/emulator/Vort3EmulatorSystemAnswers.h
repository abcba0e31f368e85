#pragma once

#include "device/emulator/Vort3Emulator.h"

/** The emulator's answers to the firmware updater: the counted dump of its system
    memory (0x43 answered by 0x51 with the word count, 0x52 data of up to 1024 words,
    0x53 with their XOR) and the transfer mode (action 9 on block 1, parameter 114,
    recorded). The preset numbering offset (action 27, parameter 72) is the strip's.
    Called by InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorSystemAnswers (Vort3Emulator& emulator);

/** Words of the system memory the emulator starts with. */
constexpr int kVort3EmulatorSystemWords = 1500;
/** Words of one 0x52 data message. */
constexpr int kVort3EmulatorSystemChunkWords = 1024;
