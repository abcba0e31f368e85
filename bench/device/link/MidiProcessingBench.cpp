#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/MidiProcessing.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExTransaction.h"
#include "device/link/SysExUtils.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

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
        t.WaitForCompletion (5);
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
    ParamMessageCodec codec;
    juce::MidiMessage request;
    codec.BuildGetParamValue (request, 1, 1334);

    for (auto _ : state)
    {
        SysExTransaction t (request, 3000);
        rig.transport.AddTransaction (&t);
        WaitUntilFinished (t);
        if (t.GetStatus() != TRANSACTION_COMPLETE)
            state.SkipWithError ("a round trip did not complete");
    }
    state.SetItemsProcessed (state.iterations());
}
BENCHMARK (BM_TransportRoundTrip)->Unit (benchmark::kMicrosecond)->UseRealTime();

// pumpLoop: the sender runs from the message loop as in the application; JUCE's
// runDispatchLoopUntil sleeps 1 ms whenever the queue is empty, which dominates.
// Otherwise each step is called as soon as the previous message was answered, which
// is what the fast mode's async update does in the application's own loop.
static void SendPresetBank (benchmark::State& state, bool pumpLoop)
{
    Rig rig;
    auto& sender = rig.transport.GetMultiMsgTimer();
    const auto bank = MakePresetBank (512);

    for (auto _ : state)
    {
        sender.SetData (bank.getData(), (int) bank.getSize(), 0x10);
        sender.Start (1);
        while (sender.GetState() == MULTI_MSG_RUNNING)
        {
            if (pumpLoop)
                juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
            else
            {
                sender.SendNextMessage();
                std::this_thread::yield();
            }
        }
        if (sender.GetState() != MULTI_MSG_ALL_SENT)
            state.SkipWithError ("the bank was not sent whole");
    }
    state.SetBytesProcessed (state.iterations() * (int64_t) bank.getSize());
    state.counters["messages"] = sender.GetMessageCount();
    state.counters["bytes"] = (double) bank.getSize();
}

static void BM_SendPresetBank512 (benchmark::State& state) { SendPresetBank (state, false); }
static void BM_SendPresetBank512ThroughTestLoop (benchmark::State& state) { SendPresetBank (state, true); }
BENCHMARK (BM_SendPresetBank512)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);
BENCHMARK (BM_SendPresetBank512ThroughTestLoop)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
