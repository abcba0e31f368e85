#pragma once

#include "device/emulator/Vort3EmulatorAnswers.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/MidiProcessing.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"
#include "support/ManualClock.h"
#include "support/WaitFor.h"

#include <functional>
#include <memory>

/** A transport talking to the emulated device through its ports, on a manual clock
    unless asked for the system's. Members are destroyed in reverse: the transport stops
    before the emulator and the clock go. */
struct EmulatorRig
{
    static constexpr size_t kKeptRequests = 1 << 16;

    explicit EmulatorRig (bool manualClock = true)
        : clock (manualClock ? std::make_unique<ManualClock>() : nullptr)
    {
        // A whole definitions read is tens of thousands of requests, and tests count them.
        emulator.SetKeptRequests (kKeptRequests);
        transport.RefreshPortLists();
        transport.OpenMidiInput (Vort3EmulatorPortBackend::kPortName, true);
        transport.OpenMidiOutput (Vort3EmulatorPortBackend::kPortName, true);
    }

    bool StartTransport() { return transport.Start (true, true); }

    /** Moves the test clock and wakes the transport, which reads it on its next pass. */
    void Advance (uint32_t ms)
    {
        clock->Advance (ms);
        transport.Wake();
    }

    /** Moves the clock a step at a time until `done` holds, each step once the emulator
        has answered what it took: a reply on its way must not time out. */
    bool AdvanceUntil (const std::function<bool()>& done, uint32_t stepMs = 100, int maxSteps = 4000)
    {
        return StepUntil (done, [&] {
            if (! emulator.WaitUntilIdle (5000))
                return false;
            Advance (stepMs);
            juce::Thread::sleep (1);
            return true;
        }, maxSteps);
    }

    std::unique_ptr<SysExTransaction> Queue (const juce::MidiMessage& request, int expected = 1, int timeoutMs = 3000)
    {
        auto t = std::make_unique<SysExTransaction> (request, timeoutMs);
        t->SetExpectedResponses (expected);
        transport.AddTransaction (t.get());
        return t;
    }

    /** The first reply to a request of one reply (an empty message when none came). */
    juce::MidiMessage FirstReply (const juce::MidiMessage& request)
    {
        auto t = Queue (request);
        Finished (*t);
        juce::MidiMessage reply;
        t->GetResponse (0, reply);
        return reply;
    }

    static bool Finished (const SysExTransaction& t, int maxMs = 5000)
    {
        return WaitFor ([&] { return t.GetStatus() != 0; }, maxMs);
    }

    /** Waits until the emulator has taken `count` requests and scheduled their answers,
        so that a clock moved afterwards counts from their arrival. */
    bool Answered (int count)
    {
        // A loaded machine may hold the transport's thread back for seconds.
        return WaitFor ([&] { return emulator.GetNumReceived() >= count; }, 30000) && emulator.WaitUntilIdle (30000);
    }

    std::unique_ptr<ManualClock> clock;
    Vort3EmulatorPortBackend backend;
    Vort3Emulator& emulator = backend.GetEmulator();
    MidiProcessing transport { backend };
};

/** An empty-payload request of the device's model (or another). */
inline juce::MidiMessage DeviceRequest (uint8_t function, uint8_t model = 0x10)
{
    juce::MidiMessage m;
    BuildSysExMessage (m, function, nullptr, 0, model);
    return m;
}

inline juce::MidiMessage DeviceMessage (uint8_t function, std::initializer_list<uint8_t> payload, uint8_t model = 0x10)
{
    std::vector<uint8_t> p (payload);
    juce::MidiMessage m;
    BuildSysExMessage (m, function, p.data(), (int) p.size(), model);
    return m;
}
