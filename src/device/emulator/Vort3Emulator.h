#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_audio_devices/juce_audio_devices.h>

#include "core/WakeableThread.h"
#include "device/emulator/Vort3EmulatorBlockStore.h"
#include "device/emulator/Vort3EmulatorCabStore.h"
#include "device/emulator/Vort3EmulatorEditState.h"
#include "device/emulator/Vort3EmulatorEditingStore.h"
#include "device/emulator/Vort3EmulatorIrCaptureStore.h"
#include "device/emulator/Vort3EmulatorNamStore.h"
#include "device/emulator/Vort3EmulatorPresetStore.h"
#include "device/emulator/Vort3EmulatorPresetValueStore.h"
#include "device/emulator/Vort3EmulatorSongStore.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

/** What the emulated device knows about itself; handlers read and change it. */
struct VORT3_EMULATOR_STATE
{
    uint8_t model = 0x10;
    int firmwareMajor = 1;
    int firmwareMinor = 0;
    bool firmwareBeta = false;
    juce::String firmwareText;
    /** FPGA, USB firmware major and minor, two spare: the USB firmware is recent enough for
        the capture tool, as on a unit that has been updated. */
    int firmwareExtra[5] = { 0, 1, 32, 0, 0 };

    /** The device limits: words 1 and 2 count the user cab slots, word 3 the cab
        scratchpads (the exchange's audition targets), word 4 the presets. */
    uint16_t caps[5] = { 0, 4096, 0, 16, 512 };

    /** One block the device knows, from the live family's block list. */
    struct BLOCK
    {
        int effectType = 0;
        int channel = 0;      // in the current scene
        bool bypassed = false;
        struct SCENE
        {
            int channel = 0;
            bool bypassed = false;
        };
        /** The other scenes' channel and bypass, by scene; a scene without an entry is
            as the current one. Changing scenes swaps the current values in and out. */
        std::map<int, SCENE> otherScenes;
    };
    std::map<int, BLOCK> blocks;

    struct PARAM_VALUE
    {
        float value = 0.0f;
        juce::String text;
    };
    /** Parameter values by (effect id, parameter id); the device name is (1, 1334). */
    std::map<std::pair<int, int>, PARAM_VALUE> params;

    VORT3_EMULATOR_PRESETS presets;
    VORT3_EMULATOR_CABS cabs;
    VORT3_EMULATOR_EDIT edit;
    VORT3_EMULATOR_BLOCK_DATA blockData;
    VORT3_EMULATOR_NAMS nams;
    VORT3_EMULATOR_EDITING editing;
    VORT3_EMULATOR_IR_CAPTURE irCapture;

    /** What the control strip reads beside the parameters: the CPU load of the preset
        status (percent). The amps' models are parameters like any other, in `editing`. */
    struct STRIP
    {
        float cpuLoad = 23.4f;
    } strip;

    /** Levels the meters read (action 76), by meter id; 2 is the recorded level. */
    std::map<int, float> meterLevels;

    /** What an insert may take of the processor (percent); beyond it action 50 is refused. */
    int cpuBudget = 100;

    /** The block editor's tools: the result the next Timbrex export answers (action
        81) and the name action 80 left for it. */
    struct EDITOR_TOOLS
    {
        int timbrexResult = 0;
        juce::String timbrexName;
    } editorTools;

    /** Effect 1's songs and set lists. */
    VORT3_EMULATOR_SONGS songs;

    /** The system memory the counted dump (0x43) reads out, and the transfer mode the
        updater switches (block 1, parameter 114) with how often it was set. */
    struct SYSTEM
    {
        std::vector<uint16_t> words;
        float transferMode = 0.0f;
        int transferModeSets = 0;
        /** A restore (0x51 count, 0x52 data, 0x53 XOR) on its way in, and how many were kept. */
        std::vector<uint16_t> incoming;
        uint32_t incomingCount = 0;
        int restores = 0;
    } system;

    /** A firmware image on its way in (0x7D header, 0x7E data, 0x7F end) and what it does
        once whole: the reply to the end waits the programming delay, then the device
        restarts on the new version: its ports vanish for the restart time and come
        back. Images of tests/support/FirmwareImages.h. */
    struct FIRMWARE
    {
        bool staging = false;
        int major = 0, minor = 0, hardware = 0;
        uint32_t size = 0, received = 0, sum = 0;
        int programmingDelayMs = 20000;
        int restartMs = 5000;
        int installs = 0;
    } firmware;

    /** Set by a handler: this request's replies wait that much longer (then reset). */
    int replyHoldMs = 0;
    /** Set by a handler: once this request's replies are out the device drops off its
        ports for that long, as a unit restarting (then reset). */
    int restartAfterReplyMs = 0;
};

/** Faults the emulator can be told to produce, for one request or many. */
enum EMULATOR_FAULT
{
    EMULATOR_FAULT_SILENCE,      // the request gets no answer
    EMULATOR_FAULT_BAD_CHECKSUM, // every reply carries a wrong checksum
    EMULATOR_FAULT_LATE_REPLY,   // replies come after the late delay
    EMULATOR_FAULT_REFUSE,       // a 0x64 status reply with a non-zero status instead; the request is not carried out
    EMULATOR_FAULT_SPLIT_REPLY   // each reply arrives in fragments before it is whole
};

/** An emulated Vortane III behind the ports named "Vortane III Emulator". It takes the
    SysEx sent to it, answers from a table of handlers by function byte (and, for the
    parameter message, by action code) on its own thread, as a MIDI input would deliver
    them, after the reply delay. Times are read from the Clock seam. Every public method
    may be called from any thread; handlers run on the emulator's thread with the state
    locked. */
class Vort3Emulator final : private WakeableThread
{
public:
    /** Gives the replies to one request; may change the state. */
    using Handler = std::function<juce::Array<juce::MidiMessage> (const juce::MidiMessage& request,
                                                                  VORT3_EMULATOR_STATE& state)>;

    Vort3Emulator();
    ~Vort3Emulator() override;

    // The answer tables. Setting an empty handler removes the entry.
    void SetHandler (uint8_t function, Handler handler);
    void SetParamHandler (int action, Handler handler);
    /** The handler of a parameter-message action, or an empty one. */
    Handler FindParamHandler (int action) const;
    /** The handler of a function byte, or an empty one. */
    Handler FindHandler (uint8_t function) const;
    /** Runs the handler of a parameter-message action (no replies without one). */
    juce::Array<juce::MidiMessage> AnswerWithParamHandler (int action, const juce::MidiMessage& request,
                                                           VORT3_EMULATOR_STATE& state) const;

    // State
    void WithState (const std::function<void (VORT3_EMULATOR_STATE&)>& change);
    VORT3_EMULATOR_STATE GetState() const;

    // Timing. Every reply waits a delay drawn from [min, max] ms.
    void SetReplyDelay (int minMs, int maxMs);
    void SetLateDelay (int ms);
    void SetRandomSeed (juce::int64 seed);

    // Faults
    /** The next `count` requests of that function (-1: any) get the fault; a count of
        -1 keeps it until ClearFaults. */
    void InjectFault (EMULATOR_FAULT fault, int count = 1, int function = -1);
    void ClearFaults();
    void SetRefusalStatus (uint8_t status);
    /** Each request's replies get a wrong checksum with this probability. */
    void SetCorruptionRate (double probability);

    // Plugging. Unplugging makes the ports vanish: open ones go dead, replies on the
    // way are lost, and only ports opened after Plug work again.
    void Unplug();
    void Plug();
    bool IsPlugged() const;

    // What arrived, for tests. Counted whole since the last ClearRecords, but only the
    // latest requests are kept, so an emulator left running holds bounded memory.
    static constexpr size_t kDefaultKeptRequests = 4096;
    /** How many of the latest requests are kept; a test reading a long exchange keeps more. */
    void SetKeptRequests (size_t count);
    int GetNumReceived() const;
    int GetNumDropped() const;
    /** The latest requests received, oldest first. */
    std::vector<juce::MidiMessage> GetReceived() const;
    /** The latest requests whose replies were garbled, oldest first. */
    std::vector<juce::MidiMessage> GetCorruptedRequests() const;
    void ClearRecords();
    /** Waits at most `ms` of real time until every request received so far has been
        answered and no reply is due; replies waiting for a later time do not count. */
    bool WaitUntilIdle (int ms) const;

    // The port side.
    int GetGeneration() const;
    void Receive (const juce::MidiMessage& message, int generation);
    void AttachInput (juce::MidiInputCallback* callback, int generation);
    void DetachInput (juce::MidiInputCallback* callback);

private:
    struct PENDING_REPLY
    {
        uint32_t due = 0;
        juce::MidiMessage message;
        bool split = false;
        int generation = 0;
    };

    struct FAULT_RULE
    {
        EMULATOR_FAULT fault;
        int function;
        int remaining;
    };

    void run() override;
    void Answer (const juce::MidiMessage& request, int generation);
    bool TakeFault (int function, EMULATOR_FAULT& fault);
    uint8_t GetModel() const;
    void Keep (std::deque<juce::MidiMessage>& record, const juce::MidiMessage& message); // record lock held
    void DeliverDue();
    void TakeRestartSteps();
    void Deliver (const PENDING_REPLY& reply);
    static bool IsChecksumValid (const juce::MidiMessage& message);
    static juce::MidiMessage WithBadChecksum (const juce::MidiMessage& message);

    // Shared, so that a request takes its handler without copying the chain of wrapped
    // handlers behind it.
    using SharedHandler = std::shared_ptr<const Handler>;
    static Handler Unshared (const SharedHandler& handler);

    mutable std::mutex m_tableLock;
    std::map<int, SharedHandler> m_handlers;
    std::map<int, SharedHandler> m_paramHandlers;

    mutable std::mutex m_stateLock;
    VORT3_EMULATOR_STATE m_state;

    mutable std::mutex m_configLock;
    int m_minDelay = 0, m_maxDelay = 0, m_lateDelay = 3500;
    juce::Random m_random;
    std::vector<FAULT_RULE> m_faults;
    uint8_t m_refusalStatus = 3;
    double m_corruptionRate = 0.0;

    mutable std::mutex m_queueLock;
    std::vector<std::pair<juce::MidiMessage, int>> m_inbox;
    std::vector<PENDING_REPLY> m_outbox;
    bool m_answering = false;
    bool m_plugged = true;
    int m_generation = 1;
    /** A restart on its way: the ports go at `leaveAt` and come back at `backAt`. */
    struct RESTART
    {
        bool pending = false;
        bool away = false;
        uint32_t leaveAt = 0, backAt = 0;
    } m_restart;

    mutable std::mutex m_recordLock;
    std::deque<juce::MidiMessage> m_received;
    std::deque<juce::MidiMessage> m_corrupted;
    size_t m_keptRequests = kDefaultKeptRequests;
    int m_numReceived = 0;
    int m_dropped = 0;

    // Held while calling an input back, so that DetachInput returns only once no
    // callback to that input is running.
    std::mutex m_deliveryLock;
    std::map<juce::MidiInputCallback*, int> m_inputs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3Emulator)
};
