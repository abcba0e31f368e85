#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

class DeviceJobRequests;
struct DeviceJobData;

/** The scene and grid jobs: a channel or bypass set in all eight scenes, every block
    bypassed, a scene copied or two swapped, cells connected, global blocks unlinked;
    one request at a time through the job's requests (the connections come from the job
    data). It holds nothing of its own. Made for one job by the job thread and run on it. */
class SceneJobs
{
public:
    SceneJobs (DeviceJobRequests& requests, const DeviceJobData& data) : m_requests (requests), m_data (data) {}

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

    DeviceJobRequests& m_requests;
    const DeviceJobData& m_data;
};
