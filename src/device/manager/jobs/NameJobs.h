#pragma once

class DeviceManagerThread;

/** The name-list jobs: preset names, cab names, NAM model names, the block library's
    load and the listing of preset and scene names, one request each through the
    thread's blocking requests. It holds nothing of its own: the lists it fills are the
    thread's job results. Made for one job by the job thread and run on it. */
class NameJobs
{
public:
    explicit NameJobs (DeviceManagerThread& thread) : m_thread (thread) {}

    void Run_ReadPresetNames();
    void Run_ReadCabNames();
    void Run_ReadNamModelNames();
    void Run_LoadLibrary();
    void Run_ListPresetSceneNames();

private:
    DeviceManagerThread& m_thread;
};
