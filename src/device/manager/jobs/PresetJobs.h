#pragma once

#include "device/manager/jobs/DeviceThreadServices.h"

class DeviceJobRequests;
struct DeviceJobData;

/** The jobs that change whole presets: revert, clear, the batch parameter update and
    the re-save of every preset, one request at a time through the job's requests. It
    holds nothing of its own: the batch's presets and parameter are in the job data.
    Made for one job by the job thread and run on it. */
class PresetJobs
{
public:
    PresetJobs (DeviceJobRequests& requests, DeviceJobData& data, const DEVICE_THREAD_SERVICES& services)
        : m_requests (requests), m_data (data), m_services (services) {}

    void Run_RevertPreset();
    void Run_ClearPreset();
    void Run_BatchSetParam();
    void Run_ResaveAllPresets();

private:
    DeviceJobRequests& m_requests;
    DeviceJobData& m_data;
    const DEVICE_THREAD_SERVICES m_services;
};
