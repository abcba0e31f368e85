/*
 * Expands the two .inc tables into constant arrays at compile time and answers lookups on them. An
 * operation's enum value is its index into kRows, so rows, flags and code searches all rest on the
 * table's order. The code searches run from the top, so the first row wins where operations share
 * a code.
 */
#include "device/manager/ops/DeviceOps.h"

#include <iterator>

namespace
{
using enum DeviceStep;
using namespace device_op_flags;

struct StepList
{
    DeviceOpStep steps[DeviceOpRow::kMaxSteps];
    int count;
};

// A table line may mix bare steps with SKIPPABLE ones; the AsStep overloads bring both to
// DeviceOpStep so that STEPS can take them in one pack.
constexpr DeviceOpStep SKIPPABLE (DeviceStep step) { return { step, true }; }
constexpr DeviceOpStep AsStep (DeviceOpStep step) { return step; }
constexpr DeviceOpStep AsStep (DeviceStep step) { return { step, false }; }

template <typename... Steps>
constexpr StepList STEPS (Steps... steps)
{
    static_assert (sizeof...(steps) <= DeviceOpRow::kMaxSteps, "raise DeviceOpRow::kMaxSteps");
    return { { AsStep (steps)... }, (int) sizeof...(steps) };
}

constexpr DeviceOpRow MakeRow (const char* id, const char* name, int begin, int end, StepList steps, uint32_t flags)
{
    DeviceOpRow row { id, name, begin, end, {}, steps.count, flags };
    // An array member can't be initialised from another array, so the steps are copied singly; the
    // slots past numSteps keep their defaults.
    for (int i = 0; i < steps.count; ++i)
        row.steps[i] = steps.steps[i];
    return row;
}

constexpr DeviceOpRow kRows[] = {
#define RW_DEVICE_OP(id, name, begin, end, steps, flags) MakeRow (#id, name, begin, end, steps, flags),
#include "device/manager/ops/DeviceOps.inc"
#undef RW_DEVICE_OP
};
static_assert (std::size (kRows) == (size_t) kNumDeviceOps);

struct StepTextRow
{
    int code;
    const char* text;
};

constexpr StepTextRow kStepTexts[] = {
#define RW_DEVICE_STEP(id, code, text) { code, text },
#include "device/manager/ops/DeviceSteps.inc"
#undef RW_DEVICE_STEP
};
} // namespace

const DeviceOpRow& RowOf (DeviceOp op)
{
    return kRows[(size_t) op];
}

DeviceOpTraits TraitsOf (DeviceOp op)
{
    const uint32_t flags = RowOf (op).flags;
    DeviceOpTraits traits;
    traits.changesGrid = (flags & CHANGES_GRID) != 0;
    traits.disablesEditor = (flags & DISABLES_EDITOR) != 0;
    traits.disablesStrip = (flags & DISABLES_STRIP) != 0;
    traits.busy = (flags & BUSY) != 0;
    return traits;
}

std::optional<DeviceOpTraits> TraitsOfBeginCode (int code)
{
    // The zero test keeps a row whose begin is 0 from answering for code 0.
    for (int i = 0; i < kNumDeviceOps; ++i)
        if (kRows[i].begin == code && code != 0)
            return TraitsOf ((DeviceOp) i);
    return std::nullopt;
}

std::optional<DeviceOpCode> OpOfCode (int code)
{
    if (code == 0)
        return std::nullopt;
    // Begin is compared again for the result, so a row with equal begin and end codes reports a
    // begin.
    for (int i = 0; i < kNumDeviceOps; ++i)
        if (kRows[i].begin == code || kRows[i].end == code)
            return DeviceOpCode { (DeviceOp) i, kRows[i].begin == code };
    return std::nullopt;
}

const char* StepText (int code)
{
    for (const auto& row : kStepTexts)
        if (row.code == code)
            return row.text;
    return "";
}
