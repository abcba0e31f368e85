/*
 * Fixed tables and range tests translate the twelve tile slots into switches and views for each
 * unit type. Nothing is kept between calls.
 */
#include "footctl/flows/PedlTileLayout.h"

namespace PedlTileLayout
{
int SwitchCountOf (int showAs)
{
    static constexpr int kCounts[] = { 3, 6, 9, 12 };
    return kCounts[showAs >= 0 && showAs <= 2 ? showAs : 3];
}

int ShowAsOfCount (int switchCount)
{
    return switchCount == 6 ? 1 : switchCount == 9 ? 2 : switchCount == 3 ? 0 : 3;
}

int ViewCountOf (int showAs)
{
    return showAs == 0 ? 4 : showAs == 1 || showAs == 2 ? 2 : 0;
}

int SwitchOfSlot (int showAs, int view, int pedl6Numbering, int slot)
{
    static constexpr int kPedl6[] = { 0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10, 11 };
    // View 1 shows slots 0 to 2, which become switches 9 to 11 here; the other view shows slots 0
    // to 5 and 9 to 11, which kNine turns into switches 0 to 8.
    static constexpr int kNineView1[] = { 9, 10, 11, 3, 4, 5, 0, 1, 2, 6, 7, 8 };
    static constexpr int kNine[] = { 0, 1, 2, 3, 4, 5, 9, 10, 11, 6, 7, 8 };
    if (slot < 0 || slot >= 12)
        return slot;
    if (showAs == 1 && pedl6Numbering == 0)
        return kPedl6[slot];
    if (showAs == 2)
        return view == 1 ? kNineView1[slot] : kNine[slot];
    return slot;
}

bool SlotInView (int showAs, int view, int slot)
{
    switch (showAs)
    {
        // View 2 gives slots 6 to 8; a view outside 1 to 3 gives 0 to 2.
        case 0: return view >= 1 && view <= 3 ? slot >= 3 * view && slot <= 3 * view + 2 : slot <= 2;
        case 1: return view == 1 ? (slot >= 3 && slot <= 5) || slot >= 9 : slot <= 2 || (slot >= 6 && slot <= 8);
        case 2: return view == 1 ? slot <= 2 : slot <= 5 || slot >= 9;
        default: return true;
    }
}
} // namespace PedlTileLayout
