#pragma once

class DeviceManagerThread;

/** The definition jobs: every parameter definition and value name of every effect
    type, or those of one parameter, read one request at a time into the effect
    catalogue through the thread's blocking requests. It holds nothing of its own. Made
    for one job by the job thread and run on it. */
class DefinitionJobs
{
public:
    explicit DefinitionJobs (DeviceManagerThread& thread) : m_thread (thread) {}

    void Run_ReadBlockDefinitions();
    void Run_ReadParamDefinition();

private:
    void ReadValueNames (int effectId, int paramId);

    DeviceManagerThread& m_thread;
};
