#pragma once

#include "core/WakeableThread.h"
#include "device/link/MidiPortBackend.h"
#include "device/link/MidiPortListRefresher.h"
#include "device/link/MidiPortPair.h"
#include "device/link/SysExMultiMsgTimer.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <deque>

class SysExTransaction;

/** The one SysEx transport of the process: owns the port pair, a first-in first-out
    queue of transactions, the one transaction in flight and the multi-message sender,
    and runs the request/reply cycle on its thread "MidiProcessing". Requesters on any
    thread queue transactions and poll them; the transport never frees one. The
    singleton container creates it (thread not started); the main window opens the
    ports and starts it. The thread that queues a transaction while nothing is in
    flight sends it, and a reply settles its transaction on the input's thread, so a
    round trip takes no hop through the transport's thread; that thread sleeps until a
    time-out or port check falls due or a transaction waits behind one just settled. */
class MidiProcessing final : public WakeableThread,
                             private MidiPortReceiver
{
public:
    /** The back end is not owned and must outlive the transport. The first transport
        created becomes the process-wide instance. */
    explicit MidiProcessing (MidiPortBackend& backend);
    ~MidiProcessing() override;

    /** The process-wide transport, or nullptr before the container made it. */
    static MidiProcessing* GetInstance();

    // Ports
    void GetMidiInputPorts (juce::Array<MIDI_PORT_INFO>& ports) const;
    void GetMidiOutputPorts (juce::Array<MIDI_PORT_INFO>& ports) const;
    bool OpenMidiInput (const juce::String& name, bool exact);
    bool OpenMidiOutput (const juce::String& name, bool exact);
    bool OpenMidiInputByIndex (int index);
    bool OpenMidiOutputByIndex (int index);
    bool OpenMidiPortByIdentifier (bool isInput, const juce::String& identifier);
    bool CloseMidiInput();
    bool CloseMidiOutput();
    bool OpenPortsByName (const juce::String& inputName, const juce::String& outputName, bool exact);
    bool OpenPortsByIndex (int inputIndex, int outputIndex);
    bool GetInputPortName (bool useName, juce::String& name) const;
    bool GetOutputPortName (bool useName, juce::String& name) const;
    bool GetPortIdentifier (bool isInput, juce::String& identifier) const;
    bool IsInputOpen() const;
    bool IsOutputOpen() const;
    bool ArePortsOpen() const;
    /** Counts the ports reopened after their device left: a device back within one
        look at the ports shows as open throughout, yet must be taken as a new one. */
    int GetPortReopenings() const { return m_portReopenings.load(); }
    bool CheckInputActivity();
    bool CheckOutputActivity();
    /** Re-reads the port lists now, on the caller's thread. */
    void RefreshPortLists();
    /** Has the lists re-read at once off the caller's thread; they are re-read every
        two seconds anyway. */
    void RequestPortListRefresh();
    /** Kept for the firmware updater's serial devices; only MIDI devices are listed. */
    void SetPortRefreshMode (bool serialPorts);
    void SetCommPortBaudRate (int baud);

    // Thread
    bool Start (bool useInput, bool useOutput);
    void Stop();
    bool ClosePorts();
    bool IsRunning() const { return isThreadRunning(); }
    void PauseCommunication (bool pause);
    bool IsCommunicationPaused() const;

    SysExMultiMsgTimer& GetMultiMsgTimer() { return m_multiMsg; }

    // Transactions
    bool AddTransaction (SysExTransaction* transaction);
    /** Queued transactions; the one in flight is not counted. */
    int GetNumPendingTransactions() const;
    /** Nothing queued and nothing waiting for its reply. */
    bool IsIdle() const;
    void CancelTransactions (const juce::Array<SysExTransaction*>& transactions);
    /** Ends every queued transaction marked for cancellation at once, as cancelled. */
    void PurgeCancelledTransactions();
    /** Only while the thread is not running: takes the transaction out as cancelled. */
    bool RemoveTransaction (SysExTransaction* transaction);

private:
    void run() override;

    void OnMidiReceived (const juce::MidiMessage& message) override;
    /** Sends queued transactions while nothing is in flight. Off its own thread it
        leaves the turn to that thread when another thread is sending. */
    void SendQueued (bool onOwnThread);
    /** Takes the next transaction to send as in flight. Queue lock held. */
    SysExTransaction* ClaimNext();
    /** Takes the one in flight out if it is complete or timed out, giving it for
        Release. Queue lock held. */
    SysExTransaction* SettleInFlight();
    /** Lets go of a settled transaction. Queue lock not held. */
    void Release (SysExTransaction* settled);
    void CheckPorts();
    void PurgeQueue();
    /** Real milliseconds to sleep; 0 to go on at once, -1 until woken. */
    int ComputeWaitTime();
    void MarkAllQueuedForCancel();
    /** Ends every queued transaction and the one in flight: nobody is left waiting. */
    void EndAllTransactions();
    void Finish (SysExTransaction& transaction, int state);
    void WakeMultiMsg();

    MidiPortPair m_ports;
    SysExMultiMsgTimer m_multiMsg;

    // Taken before the queue lock: held by the one thread sending the one in flight.
    juce::CriticalSection m_sendLock;

    mutable juce::CriticalSection m_queueLock;
    std::deque<SysExTransaction*> m_queue;
    SysExTransaction* m_inFlight = nullptr;
    bool m_sending = false;      // the one in flight is going out; its sender settles it
    bool m_cycleRunning = false; // the thread runs: transactions may be sent

    // When the thread looks at the clock next (clock time); queue lock.
    uint32_t m_nextLook = 0;

    std::atomic<bool> m_realPorts { true };

    mutable juce::CriticalSection m_openFlagsLock;
    bool m_inputOpen = false;
    bool m_outputOpen = false;

    juce::CriticalSection m_namesLock;
    juce::String m_inputName, m_outputName;

    // Start may run on another thread while the transport thread reads it.
    std::atomic<uint32_t> m_lastPortCheck { 0 };
    std::atomic<int> m_portReopenings { 0 };

    mutable juce::CriticalSection m_pauseLock;
    bool m_paused = false;

    juce::CriticalSection m_refreshLock;
    bool m_serialPortMode = false;
    int m_baudRate = 9600;

    // Last: its thread reads the pair, so it goes first.
    MidiPortListRefresher m_listRefresher { m_ports };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiProcessing)
};
