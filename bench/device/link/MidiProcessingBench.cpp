#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/MidiProcessing.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExMessageWalker.h"
#include "device/link/SysExUtils.h"

#include "../../librarian/BenchTiming.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{
// The transport against the emulated device, which answers at once.
struct Rig
{
    Rig()
    {
        transport.RefreshPortLists();
        transport.OpenPortsByName (Vort3EmulatorPortBackend::kPortName, Vort3EmulatorPortBackend::kPortName, true);
    }

    Vort3EmulatorPortBackend backend;
    MidiProcessing transport { backend };
};

void WaitUntilFinished (SysExTransaction& t)
{
    while (t.GetStatus() == 0)
        t.WaitForCompletion (-1);
}

// The baseline: the same requests written straight into the emulator's port back end,
// each answer waited for on an event its input callback sets.
struct RawPort final : juce::MidiInputCallback
{
    explicit RawPort (Vort3EmulatorPortBackend& backend)
    {
        input = backend.OpenInput (Vort3EmulatorPortBackend::kPortIdentifier, *this);
        output = backend.OpenOutput (Vort3EmulatorPortBackend::kPortIdentifier);
        input->Start();
    }

    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override { answered.signal(); }
    void handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double) override {}

    void RoundTrip (const juce::MidiMessage& request)
    {
        output->SendMessageNow (request);
        answered.wait (-1);
    }

    std::unique_ptr<MidiInputPort> input;
    std::unique_ptr<MidiOutputPort> output;
    juce::WaitableEvent answered;
};

void TransportRoundTrip (MidiProcessing& transport, const juce::MidiMessage& request, benchmark::State& state)
{
    SysExTransaction t (request, 3000);
    transport.AddTransaction (&t);
    WaitUntilFinished (t);
    if (t.GetStatus() != TRANSACTION_COMPLETE)
        state.SkipWithError ("a round trip did not complete");
}

juce::MidiMessage ParamRequest()
{
    ParamMessageCodec codec;
    juce::MidiMessage request;
    codec.BuildGetParamValue (request, 1, 1334);
    return request;
}

double SecondsSince (std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

double Median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// A bank image of `presets` presets: each a header, one full data message of 1024
// words and an end, about 3.1 kB.
juce::MemoryBlock MakePresetBank (int presets)
{
    juce::MemoryBlock bank;
    auto append = [&] (uint8_t function, const juce::MemoryBlock& payload) {
        juce::MidiMessage m;
        BuildSysExMessage (m, function, static_cast<const uint8_t*> (payload.getData()), (int) payload.getSize(), 0x10);
        bank.append (m.getRawData(), (size_t) m.getRawDataSize());
    };
    for (int p = 0; p < presets; ++p)
    {
        juce::MemoryBlock header, data, end;
        WriteSeptets (header, 0, (uint32_t) (p >> 7), 1);
        WriteSeptets (header, 1, (uint32_t) (p & 0x7F), 1);
        WriteSeptets (header, 2, 1024, 3);
        WriteSeptets (data, 0, 1024, 2);
        uint32_t checksum = 0; // the device takes a preset only when its words match it
        for (int w = 0; w < 1024; ++w)
        {
            const auto word = (uint32_t) ((w * 7 + p) & 0xFFFF);
            WriteSeptets (data, 2 + 3 * w, word, 3);
            checksum ^= word;
        }
        WriteSeptets (end, 0, checksum, 3);
        append (0x77, header);
        append (0x78, data);
        append (0x79, end);
    }
    return bank;
}
} // namespace

static void BM_TransportRoundTrip (benchmark::State& state)
{
    Rig rig;
    const auto request = ParamRequest();
    for (auto _ : state)
        TransportRoundTrip (rig.transport, request, state);
    state.SetItemsProcessed (state.iterations());
}
BENCHMARK (BM_TransportRoundTrip)->Unit (benchmark::kMicrosecond)->UseRealTime();

static void BM_PortBackendRoundTrip (benchmark::State& state)
{
    Vort3EmulatorPortBackend backend;
    RawPort port (backend);
    const auto request = ParamRequest();
    for (auto _ : state)
        port.RoundTrip (request);
    state.SetItemsProcessed (state.iterations());
}
BENCHMARK (BM_PortBackendRoundTrip)->Unit (benchmark::kMicrosecond)->UseRealTime();

// Goal: "ratio" at least 0.8 and "transport/s" at least 10,000. Both go to the same
// emulator from the same thread, in turns, so that they share its threads and the
// machine's load; the ratio is of the median turns, as a loaded machine stalls a turn
// now and then. The raw port's input also hears the transport's replies (and the
// transport the raw ones, which it drops at once).
static void BM_TransportAgainstPortBackend (benchmark::State& state)
{
    constexpr int kTurns = 31, kTrips = 500;
    Rig rig;
    RawPort port (rig.backend);
    const auto request = ParamRequest();
    std::vector<double> portRates, transportRates;
    for (auto _ : state)
    {
        for (int turn = 0; turn < kTurns; ++turn)
        {
            port.answered.reset(); // set by the transport's last reply
            auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kTrips; ++i)
                port.RoundTrip (request);
            portRates.push_back (kTrips / SecondsSince (start));
            start = std::chrono::steady_clock::now();
            for (int i = 0; i < kTrips; ++i)
                TransportRoundTrip (rig.transport, request, state);
            transportRates.push_back (kTrips / SecondsSince (start));
        }
    }
    const double portRate = Median (portRates), transportRate = Median (transportRates);
    state.counters["port/s"] = portRate;
    state.counters["transport/s"] = transportRate;
    state.counters["ratio"] = transportRate / portRate;
}
BENCHMARK (BM_TransportAgainstPortBackend)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);

namespace
{
// The bank as the device manager's threads play it: loaded, started, and slept on until
// the sender tells of its end. It steps on its own thread, woken by each reply.
double SendBankThroughSender (Rig& rig, const juce::MemoryBlock& bank, benchmark::State& state)
{
    const auto start = std::chrono::steady_clock::now();
    if (! benchtiming::SendAlone (rig.transport.GetMultiMsgTimer(), bank))
        state.SkipWithError ("the bank was not sent whole");
    return SecondsSince (start);
}

// The baseline: each message of the bank written straight into the emulator's port and
// its acknowledgement waited for before the next, on the one thread.
double SendBankInLockstep (RawPort& port, const juce::MemoryBlock& bank)
{
    port.answered.reset();
    const auto start = std::chrono::steady_clock::now();
    SysExMessageWalker walker (bank.getData(), (int) bank.getSize(), 0x10);
    const uint8_t* message = nullptr;
    int size = 0;
    while (walker.Next (message, size))
        port.RoundTrip (juce::MidiMessage (message, size));
    return SecondsSince (start);
}
} // namespace

// Goal: "ratio" (the sender's time over the lockstep baseline's) at most 1.1. The
// emulator acknowledges at once, so the sender's own cost shows; both go to the same
// emulator in turns of alternating order and the median of the turns' ratios is taken.
static void BM_SendPresetBank512AgainstLockstep (benchmark::State& state)
{
    constexpr int kTurns = 21;
    Rig rig;
    RawPort port (rig.backend);
    const auto bank = MakePresetBank (512);
    std::vector<double> senderTimes, lockstepTimes, ratios;
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            if (turn % 2 == 0)
            {
                lockstepTimes.push_back (SendBankInLockstep (port, bank));
                senderTimes.push_back (SendBankThroughSender (rig, bank, state));
            }
            else
            {
                senderTimes.push_back (SendBankThroughSender (rig, bank, state));
                lockstepTimes.push_back (SendBankInLockstep (port, bank));
            }
            ratios.push_back (senderTimes.back() / lockstepTimes.back());
        }
    // The ratio of each turn's pair, sent back to back, then their median: the load of a
    // shared machine changes from turn to turn far more than within one.
    state.counters["sender_ms"] = Median (senderTimes) * 1000.0;
    state.counters["lockstep_ms"] = Median (lockstepTimes) * 1000.0;
    state.counters["ratio"] = Median (ratios);
    state.counters["messages"] = rig.transport.GetMultiMsgTimer().GetMessageCount();
}
BENCHMARK (BM_SendPresetBank512AgainstLockstep)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
