/*
 * Turns the action number of a polling query into the matching request of the comm part. An action
 * without a case stops at the assertion in a debug build and sends nothing.
 */
#include "editor/block/EditorSendLink.h"

#include "editor/block/EditorQueryRules.h"

void EditorQueryLinkOfComm::Query (int action, int effectId, int paramId)
{
    switch (action)
    {
        case EVQ_VALUE: m_comm.RequestParamValue (effectId, paramId); break;
        case EVQ_VALUE_EX: m_comm.RequestParamValueEx (effectId, paramId); break;
        case 28: m_comm.RequestParamInfo (effectId, paramId); break;
        case 57: m_comm.RequestParamAction57 (effectId, paramId); break;
        case 25: m_comm.RequestParamAction25 (effectId, paramId); break;
        case 34: m_comm.RequestParamAction34 (effectId, paramId); break;
        case 35: m_comm.RequestGraphData (effectId, paramId); break;
        default: jassertfalse; break;
    }
}
