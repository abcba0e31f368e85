#pragma once

#include <cstdint>

/** Where the device keeps performance slot n: five items (kind, block id, parameter id,
    label 1, label 2), per-preset slots in block 201, global ones in the Global block.
    A label item names its first character parameter; sixteen follow. Pure. */
namespace PerformSlotLayout
{
constexpr int kPerformBlock = 201, kGlobalBlock = 1;
constexpr int kSlots = 10, kItems = 5, kLabelLength = 16;
enum ITEM { kKind = 0, kBlockId, kParamId, kLabel1, kLabel2 };
constexpr uint16_t kNoParam = 0xFFFF;

inline int BlockOf (bool global) { return global ? kGlobalBlock : kPerformBlock; }

inline int ParamOf (int slot, bool global, int item)
{
    static constexpr int preset[] = { 0, 10, 20, 30, 190 };
    static constexpr int globals[] = { 7148, 7158, 7168, 7178, 7338 };
    const int base = (global ? globals : preset)[item];
    return base + (item >= kLabel1 ? kLabelLength : 1) * slot;
}

/** Kinds that build a control: 1 knob, 2 drop-down, 7 toggle. */
inline bool IsControlKind (int kind) { return kind == 1 || kind == 2 || kind == 7; }
} // namespace PerformSlotLayout
