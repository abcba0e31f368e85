#pragma once

class DeviceClipboards;
class DeviceManagerThread;
class PedlService;
class PresetStateMachine;

/** The hand-over between the clipboards and the copy and paste jobs: before a paste
    step's job starts it gives the job the block, channel, layout or switch clipboard;
    once a copy step's job has ended it puts what the job read into the clipboard, and
    fails a paste step whose job could not paste. It holds nothing but the two owners of
    the clipboards. Owned by the device manager, whose job hooks call it; message
    thread only. */
class JobHandover
{
public:
    JobHandover (DeviceClipboards& clipboards, PedlService& pedl) : m_clipboards (clipboards), m_pedl (pedl) {}

    void GiveInputs (int step, PresetStateMachine& op, DeviceManagerThread& thread);
    /** The job has ended: its results need no lock. */
    void TakeResults (int step, PresetStateMachine& op, DeviceManagerThread& thread);

private:
    DeviceClipboards& m_clipboards;
    PedlService& m_pedl;
};
