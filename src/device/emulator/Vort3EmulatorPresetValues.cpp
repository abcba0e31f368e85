/*
 * Files the edit buffer's block values under a preset number and looks them up again, leaving a
 * stored preset's names and grid alone.
 */
#include "device/emulator/Vort3EmulatorPresetValues.h"

#include "device/emulator/Vort3EmulatorPresetRecord.h"

void StoreVort3EmulatorPresetValues (VORT3_EMULATOR_STATE& state, int preset)
{
    // The right side runs before the entry exists, so the lookup falls through to the factory
    // preset.
    if (state.edit.stored.count (preset) == 0)
        state.edit.stored[preset] = GetVort3EmulatorPresetRecord (state, preset);
    state.edit.stored[preset].values = TakeVort3EmulatorEditBuffer (state).values;
}

bool GetVort3EmulatorStoredValue (const VORT3_EMULATOR_STATE& state, int preset, int blockId, int channel, int paramId,
                                  VORT3_EMULATOR_EDITING::STORED& out)
{
    const auto it = state.edit.stored.find (preset);
    return it != state.edit.stored.end() && GetVort3EmulatorRecordValue (it->second.values, blockId, channel, paramId, out);
}
