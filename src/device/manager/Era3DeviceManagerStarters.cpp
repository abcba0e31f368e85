// The start of an operation of the table and the starters that only start one; the
// preset and grid starters are classes of their own (starters/). Message thread only.
#include "device/manager/Era3DeviceManager.h"

#include <utility>

bool Era3DeviceManager::Start (PresetStateMachine& op, OpCompletion done)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (op.IsActive())
        return false;
    QueueOperation (&op);
    op.m_completion = std::move (done);
    return true;
}

bool Era3DeviceManager::QueryDeviceName (OpCompletion done) { return Start (m_opQueryDeviceName, std::move (done)); }

bool Era3DeviceManager::QueryAllParamDefinitions (OpCompletion done)
{
    if (! Start (m_opQueryAllParamDefinitions, std::move (done)))
        return false;
    m_opQueryAllParamDefinitions.m_jobArgument = -1;
    return true;
}

bool Era3DeviceManager::RefreshPresetNames (OpCompletion done)
{
    return m_identity.IsVersionValid() && Start (m_opRefreshPresetNames, std::move (done));
}

void Era3DeviceManager::ClearPreset (OpCompletion done) { Start (m_opClearPreset, std::move (done)); }

bool Era3DeviceManager::GetDefinitionsProgress (int& done, int& total) const
{
    done = total = 0;
    if (! m_opQueryAllParamDefinitions.IsActive())
        return false;
    // Past the definitions the names are read: the count stays full until the end.
    constexpr int kReadDefinitionsStep = 10;
    if (m_opQueryAllParamDefinitions.GetCurrentStep() == kReadDefinitionsStep && m_jobThread != nullptr)
        m_jobThread->GetStepProgress (done, total);
    return true;
}

bool Era3DeviceManager::ListPresetAndSceneNames (OpCompletion done) { return Start (m_opListPresetSceneNames, std::move (done)); }
