#pragma once

#include "device/family/PedlRecords.h"
#include "device/manager/jobs/DeviceThreadServices.h"

#include <functional>

class DeviceJobRequests;
struct DeviceJobData;

/** The foot controller's layout and switch jobs: every field of a switch function is a
    parameter of the Foot Controller (199) or Preset Pedl (200) block, read and written
    one request at a time through the job's requests. It holds nothing of its own: the
    layouts and switches it fills or writes are in the job data. Made for one job by the
    job thread and run on it. */
class PedlJobs
{
public:
    PedlJobs (DeviceJobRequests& requests, DeviceJobData& data, const DEVICE_THREAD_SERVICES& services)
        : m_requests (requests), m_data (data), m_services (services) {}

    void Run_CopySwitch();
    void Run_PasteSwitch();
    void Run_ClearSwitch();
    void Run_MoveSwitch();
    void Run_CopyLayouts();
    void Run_PasteLayouts();
    void Run_ClearLayouts();
    void Run_CopyPresetSwitches();
    void Run_PastePresetSwitches();
    void Run_ClearPresetSwitches();

private:
    bool LinkViewsSupported();
    void ReadLayoutLink (bool tap, int layout, int sw, int link, int32_t& value, int32_t& view);
    void WriteLayoutLink (bool tap, int layout, int sw, int link, int32_t value, int32_t view);
    void ReadSwitchFunction (int layout, int sw, bool tap, PEDL_SWITCH_FUNCTION& out);
    void ReadPresetSwitchFunction (int sw, bool tap, PEDL_SWITCH_FUNCTION& out);
    void WriteSwitchFunction (int layout, int sw, bool tap, const PEDL_SWITCH_FUNCTION& function);
    void WritePresetSwitchFunction (int sw, bool tap, const PEDL_SWITCH_FUNCTION& function);
    int32_t ReadOverride (int layout, int sw);
    void WriteOverride (int layout, int sw, int32_t value);
    void ClearSwitch (int layout, int sw);
    void ClearPresetSwitch (int sw);
    void ReadLayout (int layout);
    void ResetLayout (int layout);
    /** A job argument of -1 steps through every item, any other only that one. */
    void ForJobArgOrAll (int count, const std::function<void (int)>& step);

    DeviceJobRequests& m_requests;
    DeviceJobData& m_data;
    const DEVICE_THREAD_SERVICES m_services;
};
