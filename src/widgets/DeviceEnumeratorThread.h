#pragma once

#include "device/link/MidiPortBackend.h"
#include "widgets/FoundDevice.h"

#include <juce_core/juce_core.h>

#include <vector>

class MidiProcessing;
class SysExTransaction;

/** The device list's probe, on its own thread "DeviceEnumeratorThread": a scan tries
    every input whose name holds the input filter against every output whose name holds
    the output filter, one pair at a time, and keeps a row for each pair on which a unit
    answers the status and firmware queries; a ping sends three status queries to one
    named pair. All MIDI work goes through the transport, whose ports nobody else
    touches while the list is open. The dialog owns it and calls Start, CopyResults and
    GetProgress on the message thread. */
class DeviceEnumeratorThread : public juce::Thread
{
public:
    enum MODE : int32_t
    {
        MODE_NONE = 0,
        MODE_PING = 1,
        MODE_SCAN = 2
    };

    static constexpr int kStatusTimeoutMs = 1000;
    static constexpr int kFirmwareTimeoutMs = 3000;
    static constexpr int kPingCount = 3;
    static constexpr int kPingPauseMs = 500;
    static constexpr int kStopWaitMs = 4000;

    /** Without a transport the process-wide one is taken when the thread runs. */
    explicit DeviceEnumeratorThread (MidiProcessing* transport = nullptr);
    /** Stops the thread, waiting at most kStopWaitMs. */
    ~DeviceEnumeratorThread() override;

    /** False, changing nothing, while the thread runs; otherwise keeps the mode and
        texts, drops the previous rows and starts the thread. */
    bool Start (int mode, const juce::String& inputText, const juce::String& outputText);
    /** False while the thread runs; otherwise appends a copy of every row. */
    bool CopyResults (std::vector<FOUND_DEVICE>& list) const;
    /** 0.0 to 1.0 through the scan; 0 when the thread is not running. */
    double GetProgress() const;
    int GetMode() const { return m_mode; }

    /** Asks the thread to end and wakes its waits; returns at once. */
    void RequestStop();

    void run() override;

protected:
    /** The unit's own name, asked on the probe thread; none in this class. */
    virtual void QueryDeviceName (uint8_t model, juce::String& name);

    /** Queues the transaction and waits for its end (see WaitForTransaction). */
    int SendAndWait (SysExTransaction& transaction);
    /** Looks at the transaction every 100 ms until it ends and gives its state. Asked to
        exit meanwhile, it takes the transaction out (3), or has it cancelled and, if it
        is the one in flight, stops the transport so that it ends now rather than at its
        time-out; 0 without a transport. */
    int WaitForTransaction (SysExTransaction& transaction);
    MidiProcessing* GetTransport() const { return m_transport; }

    /** For derived destructors: the thread must not run into a half-destroyed object. */
    void StopProbe();

private:
    void Ping();
    void Scan();
    void ProbePair (const MIDI_PORT_INFO& input, int i, const MIDI_PORT_INFO& output, int j);
    bool ReadDeviceInfo (const SysExTransaction& transaction, DEVICE_INFO& info) const;
    void SetProgress (double progress);
    /** Waits `ms` of the program's clock unless asked to exit; false when asked. */
    bool Pause (int ms);

    MidiProcessing* const m_givenTransport;
    MidiProcessing* m_transport = nullptr;
    std::vector<FOUND_DEVICE> m_results;
    double m_progress = 0.0;
    juce::CriticalSection m_lock;
    juce::String m_inputText, m_outputText;
    int m_mode = MODE_NONE;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceEnumeratorThread)
};
