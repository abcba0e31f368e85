// "Export All Songs" (the songs job that reads every song: 128 names and six sections of
// name, preset and scene each, 2432 reads) on the emulated device, against a plain loop of
// the same reads, each request queued and waited for in turn, in the same run.
// Goal: "ratio" (the median of the turns' own ratios, each turn a pair run back to back)
// at most 1.1; "best_ratio" sets the best turn of each against the other.
#include "tools/setlists/flows/SongSetListThread.h"

#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/family/PedlParamIds.h"
#include "device/link/MidiProcessing.h"
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExTransaction.h"

#include "../../librarian/BenchTiming.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace benchtiming;

namespace
{
struct Rig
{
    Rig()
    {
        transport.RefreshPortLists();
        transport.OpenPortsByName (Vort3EmulatorPortBackend::kPortName, Vort3EmulatorPortBackend::kPortName, true);
        transport.Start (true, true);
        info = Vort3EmulatorDeviceInfo (emulator.GetState());
    }
    ~Rig() { transport.Stop(); }

    Vort3EmulatorPortBackend backend;
    Vort3Emulator& emulator = backend.GetEmulator();
    MidiProcessing transport { backend };
    DEVICE_INFO info;
};

/** The job's reads in its order: a song's name, then each section's name, preset, scene. */
std::vector<std::pair<int, bool>> ExportReads()
{
    std::vector<std::pair<int, bool>> reads; // parameter, read as text
    uint16_t block = 0, param = 0;
    for (int song = 0; song < kNumSongs; ++song)
    {
        SongNameParam (song, block, param);
        reads.push_back ({ param, true });
        for (int c = 0; c < kSongSections; ++c)
        {
            SongSectionNameParam (song, c, block, param);
            reads.push_back ({ param, true });
            SongSectionPresetParam (song, c, block, param);
            reads.push_back ({ param, false });
            SongSectionSceneParam (song, c, block, param);
            reads.push_back ({ param, false });
        }
    }
    return reads;
}

/** The reads in a plain loop, on a thread of its own as the job is: a thread that waits
    for each reply is woken alike either way, and the main thread of a loaded machine is
    scheduled otherwise. */
struct PlainReader final : juce::Thread
{
    PlainReader (Rig& r, const std::vector<std::pair<int, bool>>& rs) : juce::Thread ("plain reads"), rig (r), reads (rs) {}
    void run() override;

    Rig& rig;
    const std::vector<std::pair<int, bool>>& reads;
    int answered = 0;
};

void PlainReader::run()
{
    ParamMessageCodec codec;
    codec.SetModel (rig.info.model);
    for (const auto& [param, text] : reads)
    {
        juce::MidiMessage request, reply;
        if (text)
            codec.BuildGetParamValue (request, 1, param);
        else
            codec.BuildGetParamValueEx (request, 1, param);
        SysExTransaction t (request, 3000);
        if (! rig.transport.AddTransaction (&t) || ! t.WaitForCompletion (-1) || ! t.GetResponse (0, reply))
            continue;
        int e = 0, p = 0, v = 0;
        float f = 0.0f;
        char raw[32] = {};
        if ((text ? codec.ReadParamValueReply (&reply, e, p, f, raw) : codec.ReadParamValueExReply (&reply, e, p, v)) == RESULT_OK)
            ++answered;
    }
}
} // namespace

static void BM_ExportAllSongs (benchmark::State& state)
{
    constexpr int kTurns = 15;
    Rig rig;
    const auto reads = ExportReads();
    DEVICE_THREAD_SERVICES services;
    services.midiProcessing = &rig.transport;
    std::vector<double> jobs, loops, ratios;
    size_t records = 0;
    int answered = 0;
    const auto timeJob = [&] {
        SongSetListThread thread (rig.info, services);
        const auto start = std::chrono::steady_clock::now();
        if (! thread.StartExportSongs())
            state.SkipWithError ("the export was refused");
        thread.waitForThreadToExit (-1);
        const double seconds = Seconds (start);
        std::vector<SONG> songs;
        thread.GetSongs (songs);
        records = songs.size();
        return seconds;
    };
    const auto timeLoop = [&] {
        PlainReader reader (rig, reads);
        const auto start = std::chrono::steady_clock::now();
        reader.startThread();
        reader.waitForThreadToExit (-1);
        const double seconds = Seconds (start);
        answered = reader.answered;
        return seconds;
    };
    for (auto _ : state)
        for (int turn = 0; turn < kTurns; ++turn)
        {
            // Each turn's pair back to back, in turns of order, so that a machine that gets
            // busier or quieter weighs on both alike.
            double job = 0.0, loop = 0.0;
            if (turn % 2 == 0)
            {
                loop = timeLoop();
                job = timeJob();
            }
            else
            {
                job = timeJob();
                loop = timeLoop();
            }
            jobs.push_back (job);
            loops.push_back (loop);
            ratios.push_back (job / loop);
        }
    state.counters["reads"] = (double) reads.size();
    state.counters["answered"] = answered;
    state.counters["records"] = (double) records;
    // Both wait on thread hand-overs for every read, which a busy machine stretches by
    // several times from one turn to the next: the pairs' median ratio holds best.
    const double bestJob = *std::min_element (jobs.begin(), jobs.end());
    const double bestLoop = *std::min_element (loops.begin(), loops.end());
    state.counters["job_ms"] = Median (jobs) * 1000.0;
    state.counters["loop_ms"] = Median (loops) * 1000.0;
    state.counters["ratio"] = Median (ratios);
    state.counters["best_ratio"] = bestJob / bestLoop;
}
BENCHMARK (BM_ExportAllSongs)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (1);
