#pragma once

#include <cstdint>

/** What the user chose to back up, as the backup dialog fills it and the backup plan
    reads it. Plain data; any thread. Every field is false or -1 unless chosen. */
struct BACKUP_SELECTION
{
    bool presetBank[8] = {}; // banks A to H
    bool editBuffer = false;
    bool system = false;
    bool cabBank1 = false;
    bool cabBank2 = false;   // only when the device has a second user cab bank
    bool cabBankPX = false;
    bool namBank = false;
    bool singlePreset = false;
    int32_t presetNumber = -1; // as typed, in the device's numbering offset
    bool singleUserCab = false;
    int32_t userCab = -1;      // bank id x 1024 + slot (1-based): 2 user 1, 3 user 2, 6 PX
    bool singleNamModel = false;
    int32_t namModel = -1;     // 1-based
};
