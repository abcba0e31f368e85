/*
 * Replays a recorded change through its owner in either direction. The time stamp taken in the
 * constructor lets IsSeparateFrom tell a run of quick changes from separate edits.
 */
#include "device/manager/ParameterAction.h"

#include "core/Clock.h"
#include "device/manager/Vort3ComponentComm.h"

ParameterAction::ParameterAction (Vort3ComponentComm* owner, const CHANGE& change)
    : m_owner (owner),
      m_set (change.set),
      m_coalesce (change.coalesce),
      m_prevAction (change.prevAction),
      m_prevValue (change.prevValue),
      m_channel (change.channel),
      m_timeMs (Clock::Get().Now())
{
}

bool ParameterAction::perform()
{
    if (m_owner == nullptr)
        return false;
    m_owner->ReturnToChannel (m_set.effectId, m_channel);
    m_owner->SetParamValue (m_set, m_coalesce, nullptr);
    return true;
}

bool ParameterAction::undo()
{
    if (m_owner == nullptr)
        return false;
    m_owner->ReturnToChannel (m_set.effectId, m_channel);
    // The old value goes out with its own action code and with coalescing off, whatever m_coalesce
    // holds.
    m_owner->SetParamValue (MakeParamSet (m_set.effectId, m_set.paramId, m_prevAction, m_prevValue), false, nullptr);
    return true;
}

bool ParameterAction::IsSeparateFrom (const ParameterAction& other) const
{
    if (m_set.effectId != other.m_set.effectId || m_set.paramId != other.m_set.paramId
        || m_set.action != other.m_set.action || m_channel != other.m_channel)
        return true;
    // Larger minus smaller keeps the unsigned result from wrapping, whichever record is newer:
    // 1000 and 1099 give 99, still one group, while 1000 and 1100 give 100, separate.
    const uint32_t apart = m_timeMs >= other.m_timeMs ? m_timeMs - other.m_timeMs : other.m_timeMs - m_timeMs;
    return apart > 99;
}

void ParameterAction::CopyFrom (const ParameterAction& other)
{
    m_owner = other.m_owner;
    m_set = other.m_set;
    m_coalesce = other.m_coalesce;
    m_prevAction = other.m_prevAction;
    m_prevValue = other.m_prevValue;
    m_channel = other.m_channel;
    // The stamp is copied, not renewed, so later gaps count from the original change.
    m_timeMs = other.m_timeMs;
}
