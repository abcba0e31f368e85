#pragma once

#include "device/manager/roles/SceneOps.h"

class OperationStarter;

/** The scene role of the device manager: the starters of the scene and tempo
    operations of the current preset. It holds nothing but the manager's operation
    starter; the manager owns it and hands it out as SceneOps. Message thread only. */
class SceneService final : public SceneOps
{
public:
    explicit SceneService (OperationStarter& starter) : m_starter (starter) {}

    void ChangeScene (int scene, OpCompletion done = {}) override;
    bool SetSceneName (int scene, const juce::String& name, OpCompletion done = {}) override;
    bool CopyScene (int source, int targets, OpCompletion done = {}) override;
    bool SwapScenes (int a, int b, OpCompletion done = {}) override;
    bool SetTempo (int bpm, OpCompletion done = {}) override;

private:
    OperationStarter& m_starter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SceneService)
};
