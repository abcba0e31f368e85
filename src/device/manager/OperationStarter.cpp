/*
 * Looks up an operation by its enum value and passes it with its completion to the supplied start
 * function.
 */
#include "device/manager/OperationStarter.h"

OperationStarter::OperationStarter (Operations& operations, StartFunction start)
    : m_operations (operations), m_start (std::move (start))
{
}

PresetStateMachine* OperationStarter::Start (DeviceOp op, OpCompletion done)
{
    auto& machine = m_operations[(size_t) op];
    return m_start (machine, std::move (done)) ? &machine : nullptr;
}
