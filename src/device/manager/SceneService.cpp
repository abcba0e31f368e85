/*
 * Starts each scene or tempo operation through the shared starter and then writes its arguments
 * into the operation it got back. A null operation means the start was refused, and no argument is
 * written.
 */
#include "device/manager/SceneService.h"

#include "device/manager/OperationStarter.h"

void SceneService::ChangeScene (int scene, OpCompletion done)
{
    // There is no return value, so the caller does not learn here of a refused start.
    if (auto* op = m_starter.Start (DeviceOp::ChangeScene, std::move (done)))
        op->m_value = scene;
}

bool SceneService::SetSceneName (int scene, const juce::String& name, OpCompletion done)
{
    auto* op = m_starter.Start (DeviceOp::SetSceneName, std::move (done));
    if (op == nullptr)
        return false;
    op->m_value = scene;
    op->m_text = name;
    return true;
}

bool SceneService::CopyScene (int source, int targets, OpCompletion done)
{
    auto* op = m_starter.Start (DeviceOp::CopyScene, std::move (done));
    if (op == nullptr)
        return false;
    // Both numbers are cut to their low 16 bits.
    op->m_jobArgument = SCENE_COPY_ARGS { (uint16_t) source, (uint16_t) targets };
    return true;
}

bool SceneService::SwapScenes (int a, int b, OpCompletion done)
{
    auto* op = m_starter.Start (DeviceOp::SwapScenes, std::move (done));
    if (op == nullptr)
        return false;
    op->m_jobArgument = SCENE_SWAP_ARGS { (uint16_t) a, (uint16_t) b };
    return true;
}

bool SceneService::SetTempo (int bpm, OpCompletion done)
{
    auto* op = m_starter.Start (DeviceOp::SetTempo, std::move (done));
    if (op == nullptr)
        return false;
    // Keeps the low 16 bits, so 120 is stored as 120.0f.
    op->m_tempo = (float) (bpm & 0xFFFF);
    return true;
}
