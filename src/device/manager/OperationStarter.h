#pragma once

#include "device/manager/PresetStateMachine.h"
#include "device/manager/ops/DeviceOps.h"
#include "device/manager/ops/OpResult.h"

#include <array>
#include <functional>

/** How a role's service starts the device manager's named operations without holding
    the manager: the manager's table of operations and its start, which refuses an
    operation that is active, queues it and keeps its completion. The device manager
    owns it and gives it to its services; message thread only. */
class OperationStarter
{
public:
    using Operations = std::array<PresetStateMachine, kNumDeviceOps>;
    using StartFunction = std::function<bool (PresetStateMachine&, OpCompletion)>;

    OperationStarter (Operations& operations, StartFunction start);

    /** Queues the operation; its argument area to write after the queueing (which reset
        it), or null when it was refused (active) and `done` will never be called. */
    PresetStateMachine* Start (DeviceOp op, OpCompletion done);
    bool IsActive (DeviceOp op) const { return m_operations[(size_t) op].IsActive(); }
    /** The operation as it stands, for a starter that reports its progress. */
    const PresetStateMachine& Get (DeviceOp op) const { return m_operations[(size_t) op]; }

private:
    Operations& m_operations;
    StartFunction m_start;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OperationStarter)
};
