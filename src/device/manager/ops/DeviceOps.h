#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

/** The step codes of the device operations, named once in DeviceSteps.inc. */
enum class DeviceStep : int
{
#define RW_DEVICE_STEP(id, code, text) id = code,
#include "device/manager/ops/DeviceSteps.inc"
#undef RW_DEVICE_STEP
};

/** The device manager's named operations in table order, one line each in DeviceOps.inc. */
enum class DeviceOp : int
{
#define RW_DEVICE_OP(id, name, begin, end, steps, flags) id,
#include "device/manager/ops/DeviceOps.inc"
#undef RW_DEVICE_OP
};

constexpr int kNumDeviceOps = 0
#define RW_DEVICE_OP(id, name, begin, end, steps, flags) +1
#include "device/manager/ops/DeviceOps.inc"
#undef RW_DEVICE_OP
    ;

/** The flags column of DeviceOps.inc. */
namespace device_op_flags
{
enum : uint32_t
{
    NONE = 0,
    CHANGES_GRID = 1,
    DISABLES_EDITOR = 2,
    DISABLES_STRIP = 4,
    BUSY = 8,
    NO_PROGRESS = 16,
    NO_WAIT_CURSOR = 32,
    NO_PROGRESS_DELAY = 64,
    READS_PRESET_DUMP = 128
};
} // namespace device_op_flags

/** One step of an operation's list; a skippable step's third time-out skips it. */
struct DeviceOpStep
{
    DeviceStep step = DeviceStep::Begin;
    bool skippable = false;
};

/** An operation's line of DeviceOps.inc. */
struct DeviceOpRow
{
    static constexpr int kMaxSteps = 8;

    const char* id;
    const char* name;
    int begin, end;
    DeviceOpStep steps[kMaxSteps];
    int numSteps;
    uint32_t flags;
};

/** What panels make of an operation's begin code: see the flags of DeviceOps.inc. */
struct DeviceOpTraits
{
    bool changesGrid = false;
    bool disablesEditor = false;
    bool disablesStrip = false;
    bool busy = false;
};

/** Any thread; the rows are constant. */
const DeviceOpRow& RowOf (DeviceOp op);
DeviceOpTraits TraitsOf (DeviceOp op);
/** The traits of the operations that begin with the code (they agree); none for a code
    no operation begins with, such as an end code or a notice. For the readers of the
    bare code. */
std::optional<DeviceOpTraits> TraitsOfBeginCode (int code);
/** The first operation of the table that begins (begin true) or ends with the code;
    none for 0 and the codes of no operation. Operations that share codes agree on
    their traits. */
struct DeviceOpCode
{
    DeviceOp op;
    bool begin;
};
std::optional<DeviceOpCode> OpOfCode (int code);
/** The text of a step code for the time-out report; empty for a code without one. */
const char* StepText (int code);
