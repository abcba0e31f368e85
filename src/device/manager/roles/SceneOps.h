#pragma once

#include "device/manager/ops/OpResult.h"

#include <juce_core/juce_core.h>

/** The device manager's operations on the scenes of the current preset and its tempo;
    the starters' rules are PresetOps'. The device manager's SceneService implements it;
    message thread. */
class SceneOps
{
public:
    virtual ~SceneOps() = default;

    virtual void ChangeScene (int scene, OpCompletion done = {}) = 0;
    /** False when an earlier rename is still queued: this one is refused. */
    virtual bool SetSceneName (int scene, const juce::String& name, OpCompletion done = {}) = 0;
    virtual bool CopyScene (int source, int targets, OpCompletion done = {}) = 0;
    virtual bool SwapScenes (int a, int b, OpCompletion done = {}) = 0;
    virtual bool SetTempo (int bpm, OpCompletion done = {}) = 0;
};
