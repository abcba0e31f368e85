// The named device operations, built once by the constructor from DeviceOps.inc.
#include "device/manager/Era3DeviceManager.h"

void Era3DeviceManager::BuildOperationTable()
{
    using namespace device_op_flags;
    // The same index selects the row and the entry in m_ops, so an operation's position equals its
    // DeviceOp value.
    for (int i = 0; i < kNumDeviceOps; ++i)
    {
        const DeviceOpRow& row = RowOf ((DeviceOp) i);
        PresetStateMachine& op = m_ops[(size_t) i];
        op.SetName (row.name);
        op.SetNotificationIds (row.begin, row.end);
        // Steps are added in row order. The second argument is 0 for a skippable step and 1
        // otherwise.
        for (int s = 0; s < row.numSteps; ++s)
            op.AddStep ((int) row.steps[s].step, row.steps[s].skippable ? 0 : 1);
        // These flags only switch a feature off; without them the operation keeps its default.
        if ((row.flags & NO_PROGRESS) != 0)
            op.SetShowProgress (false);
        if ((row.flags & NO_WAIT_CURSOR) != 0)
            op.SetShowBusyCursor (false);
        if ((row.flags & NO_PROGRESS_DELAY) != 0)
            op.SetProgressDelay (0);
        op.SetReadsPresetDump ((row.flags & READS_PRESET_DUMP) != 0);
    }
}
