#pragma once

#include "device/manager/jobs/DeviceThreadServices.h"

class DeviceJobRequests;
class DeviceJobModelHooks;
struct DeviceJobData;

/** The name-list jobs: preset names, cab names, NAM model names, the block library's
    load and the listing of preset and scene names, one request each through the job's
    requests; the model's hooks read the cab banks. It holds nothing of its own: the
    lists it fills are in the job data. Made for one job by the job thread and run on it. */
class NameJobs
{
public:
    NameJobs (DeviceJobRequests& requests, DeviceJobModelHooks& model, DeviceJobData& data,
              const DEVICE_THREAD_SERVICES& services)
        : m_requests (requests), m_model (model), m_data (data), m_services (services) {}

    void Run_ReadPresetNames();
    void Run_ReadCabNames();
    void Run_ReadNamModelNames();
    void Run_LoadLibrary();
    void Run_ListPresetSceneNames();

private:
    DeviceJobRequests& m_requests;
    DeviceJobModelHooks& m_model;
    DeviceJobData& m_data;
    const DEVICE_THREAD_SERVICES m_services;
};
