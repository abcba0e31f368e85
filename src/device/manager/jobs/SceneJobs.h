#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

class DeviceManagerThread;

/** The scene and grid jobs: a channel or bypass set in all eight scenes, every block
    bypassed, a scene copied or two swapped, cells connected, global blocks unlinked;
    one request at a time through the thread's blocking requests. It holds nothing of its
    own. Made for one job by the job thread and run on it. */
class SceneJobs
{
public:
    explicit SceneJobs (DeviceManagerThread& thread) : m_thread (thread) {}

    void Run_SetChannelInAllScenes();
    void Run_SetBypassInAllScenes();
    void Run_BypassAllBlocks();
    void Run_CopyScene();
    void Run_SwapScenes();
    void Run_ConnectBlocks();
    void Run_UnlinkGlobalBlocks();

private:
    /** Sends the action in every scene, then goes back to the scene it started in. */
    void RunInAllScenes (const juce::MidiMessage& action);
    /** Output blocks (42-45) of the working status's grid, in cell order, each once. */
    void CollectOutputBlocks (juce::Array<int>& out);

    DeviceManagerThread& m_thread;
};
