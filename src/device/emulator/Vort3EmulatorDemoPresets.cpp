#include "device/emulator/Vort3EmulatorDemoPresets.h"

#include "device/emulator/Vort3EmulatorPresetRecord.h"
#include "device/family/BlockIds.h"

#include <algorithm>

namespace
{
using PRESET = VORT3_EMULATOR_EDIT::PRESET;

/** Places a block taking input from the given rows of the previous column. */
void Put (PRESET& preset, int row, int column, int blockId, uint32_t inputRows)
{
    preset.cells[GridCellIndex ((unsigned) row, (unsigned) column)] = (uint32_t) blockId | (inputRows << 16);
}

PRESET SplitRig()
{
    PRESET p;
    p.name = "Split Rig";
    Put (p, 1, 0, 37, 0);                        // input 1
    Put (p, 1, 1, 118, 1u << 1);                 // drive
    Put (p, 1, 2, 58, 1u << 1);                  // amp
    Put (p, 1, 3, 62, 1u << 1);                  // cab
    Put (p, 1, 4, 1024, 1u << 1);                // shunt, splitting
    Put (p, 0, 5, 70, 1u << 1);                  // delay
    Put (p, 2, 5, 66, 1u << 1);                  // reverb, bypassed
    p.values.blocks[66].bypassed = true;
    Put (p, 1, 6, 126, (1u << 0) | (1u << 2));   // mixer of both
    for (int c = 7; c < 13; ++c)
        Put (p, 1, c, 1025 + (c - 7), 1u << 1);  // shunts to the output
    Put (p, 1, 13, 42, 1u << 1);                 // output 1
    return p;
}

PRESET TwinAmps()
{
    PRESET p;
    p.name = "Twin Amps";
    Put (p, 2, 0, 37, 0);
    Put (p, 2, 1, 46, 1u << 2);                  // compressor
    Put (p, 1, 2, 58, 1u << 2);                  // amp 1
    Put (p, 3, 2, 59, 1u << 2);                  // amp 2
    Put (p, 2, 3, 126, (1u << 1) | (1u << 3));   // mixer
    Put (p, 2, 4, 62, 1u << 2);                  // cab
    Put (p, 2, 5, 42, 1u << 2);                  // output 1
    return p;
}
} // namespace

void PlaceVort3EmulatorDemoPresets (VORT3_EMULATOR_STATE& state)
{
    state.edit.stored[0] = SplitRig();
    state.edit.stored[1] = TwinAmps();
    LoadVort3EmulatorEditBuffer (state, state.edit.stored[0]);
    state.presets.current = 0;
    state.blocks[66].bypassed = true; // a state without its blocks yet still shows it
}
