/*
 * Supplies the live family's address map and translates between block ids and the list positions
 * that foot-controller functions use. The firmware's major version picks the list, and the shared
 * lookup then reads it in the direction asked for.
 */
#include "device/family/PedlParamIds.h"

#include "device/family/PedlBlockLists.h"

const PedlParamMap& LivePedlParamMap()
{
    // The numbers are matched by position, so their order must not change. Being constexpr, the
    // map exists before any code runs.
    static constexpr PedlParamMap map ({ 5545, 5977, 4, 6517, 8470, 9110, 12950, 13719, 14488, 14617 });
    return map;
}

int GetPedlLinkCount() { return 2; }

int MapPedlFunctionIdInList (const int32_t* list, int length, int direction, int value)
{
    // A left-out block reads as 0 too, the same answer as past the end.
    if (direction == 0)
        return value >= 0 && value < length ? list[value] : 0;
    if (direction == 1)
    {
        // 0 marks the blocks a list leaves out; it is no block to look for
        if (value <= 0)
            return -1;
        // The first match wins, so an id listed twice would give its lower index.
        for (int i = 0; i < length; ++i)
            if (list[i] == value)
                return i;
        return -1;
    }
    return 0;
}

// Positions shift with the firmware: block 42 is at index 65 in the newest list, 63 for major 20
// to 32 and 61 below 20.
int MapPedlFunctionId (const DEVICE_INFO& info, bool firstList, int direction, int value)
{
    // Firmware above 32 has 104 entries; from 20 to 32 it lacks the NAM Players (63-64),
    // below 20 also the first two Dynamic Distortions (19-20).
    static const PedlBlockLists lists ({ { 58, 2 }, { 62, 2 }, { 78, 2 }, { 46, 4 }, { 2, 1 }, { 70, 4 }, { 118, 4 }, { 202, 2 },
                                         { 122, 2 }, { 186, 2 }, { 182, 2 }, { 114, 4 }, { 82, 2 }, { 98, 2 }, { 146, 4 }, { 50, 4 },
                                         { 37, 5 }, { 195, 2 }, { 166, 1 }, { 138, 2 }, { 126, 4 }, { 154, 2 }, { 74, 2 }, { 191, 2 },
                                         { 206, 2 }, { 42, 4 }, { 54, 4 }, { 90, 2 }, { 110, 2 }, { 178, 2 }, { 174, 1 }, { 162, 2 },
                                         { 66, 2 }, { 150, 1 }, { 86, 2 }, { 190, 1 }, { 130, 2 }, { 158, 2 }, { 170, 1 }, { 106, 2 },
                                         { 134, 1 }, { 102, 4 }, { 94, 2 }, { 142, 2 } },
                                       104, { 10, 53, 54, 55, 56, 61, 62 }, { { 63, 2 }, { 19, 2 } });
    // Range numbers follow the order of the drops above, so a further drop needs its own threshold
    // here.
    const uint32_t major = FirmwareMajor (info);
    return lists.Map (major > 32 ? 0 : (major >= 20 ? 1 : 2), firstList, direction, value);
}
