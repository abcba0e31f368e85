#pragma once

#include "device/manager/jobs/DeviceThreadServices.h"

#include <juce_audio_basics/juce_audio_basics.h>

class DeviceJobRequests;
class DeviceJobModelHooks;
struct DeviceJobData;

/** The definition jobs: every parameter definition and value name of every effect
    type, or those of one parameter, read one request at a time into the effect
    catalogue through the job's requests; the model's hooks pick the parameters and read
    the factory cab lists. It holds nothing of its own. Made for one job by the job
    thread and run on it. */
class DefinitionJobs
{
public:
    DefinitionJobs (DeviceJobRequests& requests, DeviceJobModelHooks& model, DeviceJobData& data,
                    const DEVICE_THREAD_SERVICES& services)
        : m_requests (requests), m_model (model), m_data (data), m_services (services) {}

    void Run_ReadBlockDefinitions();
    void Run_ReadParamDefinition();

private:
    void ReadValueNames (int effectId, int paramId);
    void StoreParamDefinition (const juce::MidiMessage& reply);
    void StoreBlockString (const juce::MidiMessage& reply);

    DeviceJobRequests& m_requests;
    DeviceJobModelHooks& m_model;
    DeviceJobData& m_data;
    const DEVICE_THREAD_SERVICES m_services;
};
