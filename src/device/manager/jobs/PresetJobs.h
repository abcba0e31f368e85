#pragma once

class DeviceManagerThread;

/** The jobs that change whole presets: revert, clear, the batch parameter update and
    the re-save of every preset, one request at a time through the thread's blocking
    requests. It holds nothing of its own: the batch's presets and parameter are the
    thread's job inputs. Made for one job by the job thread and run on it. */
class PresetJobs
{
public:
    explicit PresetJobs (DeviceManagerThread& thread) : m_thread (thread) {}

    void Run_RevertPreset();
    void Run_ClearPreset();
    void Run_BatchSetParam();
    void Run_ResaveAllPresets();

private:
    DeviceManagerThread& m_thread;
};
