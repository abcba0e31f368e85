#pragma once

#include "device/emulator/Vort3Emulator.h"

/** The emulator's answers about whole blocks and the multi-request jobs: block-data
    images read (function 0x1F) and written (0x74-0x76), modifiers (actions 57, 58),
    scene copy and swap (79, 131), grid connections (53), global-block links (114,
    115), integer reads (27) and the display text of foot-controller labels and layout
    names (26). Called last by InstallVort3EmulatorAnswers. */
void InstallVort3EmulatorBlockAnswers (Vort3Emulator& emulator);

/** A block's image values: as last written, otherwise its stored parameters on the
    current channel (0 for the rest). Channel x parameter count + parameter; a block
    whose channels would not fit one data message has the short 16-value dump. */
std::vector<int32_t> GetVort3EmulatorBlockImage (const VORT3_EMULATOR_STATE& state, int blockId);
