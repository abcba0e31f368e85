// Idle CPU of the application connected to the emulator, against an empty JUCE window
// of the same size running beside it under the same display. Run by hand, under a
// display:
//     xvfb-run -a -s "-screen 0 1920x1200x24" build/bench/rigwright_idle_cpu [seconds [settle [no-device] [one-cpu] [rounds]]]
// Both start together, the application with settings for the emulator's ports and more
// than one instance allowed (another copy running on the machine would make it quit);
// with `no-device` its ports name nothing, so what the editor costs unconnected shows;
// after `settle` seconds (15) each one's CPU time is taken over `seconds` (60), in
// ten-second slices. That is one round; `rounds` (3) start both programs afresh each
// time, and the median round is the figure. Goal: the ratio at most 1.5 connected, 1.2
// not connected, with the machine placing the threads as it would for a user. With
// `one-cpu` both are kept to one CPU once settled (another one each round): the figure
// then moves less from round to round, for comparing two builds; on a busy machine it
// comes out higher, as the editor reads more memory cold than the window. The ratio
// without the emulator's thread (the device's stand-in, whose replies a real unit computes
// itself) is printed beside it, then, for the median round, each thread's share of a core
// and its wake-ups a second, for both programs: which part costs what.
#include "BenchSettings.h"
#include "WatchedProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sched.h>
#include <string>
#include <thread>
#include <vector>

namespace
{
using ThreadCosts = std::map<std::string, WatchedProcess::ThreadCost>;

struct Round
{
    bool ran = false, connected = false;
    int cpu = -1; // the one both were kept to, or -1
    double appCpu = 0.0, windowCpu = 0.0; // % of a core
    double ratio = 0.0, ownRatio = 0.0;   // medians of the slices
    ThreadCosts appStart, appEnd, windowStart, windowEnd;
};

double Median (std::vector<double> v)
{
    std::sort (v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The CPUs this benchmark may use, in order.
std::vector<int> AllowedCpus()
{
    std::vector<int> cpus;
    cpu_set_t set;
    CPU_ZERO (&set);
    if (sched_getaffinity (0, sizeof (set), &set) == 0)
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET (cpu, &set))
                cpus.push_back (cpu);
    return cpus;
}

Round Measure (const std::filesystem::path& home, int seconds, int settle, int cpu)
{
    Round round;
    WatchedProcess app (RW_APP_PATH, (home / "app").string());
    WatchedProcess window (RW_EMPTY_WINDOW_PATH, (home / "window").string());
    std::this_thread::sleep_for (std::chrono::seconds (settle));
    round.connected = app.HasThread ("PollingThread");
    // On a shared machine each CPU is slowed by its own neighbours, from moment to
    // moment: two programs on two CPUs are measured under two loads, and their ratio
    // moved between 1.1 and 2.3 from one slice to the next. Kept to one CPU, both run
    // under the same. Both settle first where the machine put them.
    if (cpu >= 0)
    {
        if (app.KeepToCpu (cpu) && window.KeepToCpu (cpu))
            round.cpu = cpu;
        std::this_thread::sleep_for (std::chrono::seconds (2));
    }

    // Taken in slices of ten seconds: on a loaded machine a build stalls one program
    // now and then, and the median slice is what the two cost side by side.
    constexpr int kSlice = 10;
    // The emulator stands in for the device, which costs the computer nothing: the
    // application's own share is shown beside the whole process.
    const std::string device = "Vort3Emulator";
    std::vector<double> ratios, ownRatios;
    double appSeconds = 0.0, windowSeconds = 0.0;
    round.appStart = app.CostByThread();
    round.windowStart = window.CostByThread();
    for (int done = 0; done < seconds; done += kSlice)
    {
        const int slice = std::min (kSlice, seconds - done);
        const double appStart = app.CpuSeconds(), ownStart = app.CpuSeconds (device), windowStart = window.CpuSeconds();
        std::this_thread::sleep_for (std::chrono::seconds (slice));
        const double appSlice = app.CpuSeconds() - appStart, ownSlice = app.CpuSeconds (device) - ownStart,
                     windowSlice = window.CpuSeconds() - windowStart;
        appSeconds += appSlice;
        windowSeconds += windowSlice;
        if (windowSlice > 0.0)
        {
            ratios.push_back (appSlice / windowSlice);
            ownRatios.push_back (ownSlice / windowSlice);
        }
    }
    round.appEnd = app.CostByThread();
    round.windowEnd = window.CostByThread();
    round.appCpu = appSeconds / seconds * 100.0;
    round.windowCpu = windowSeconds / seconds * 100.0;
    round.ratio = Median (ratios);
    round.ownRatio = Median (ownRatios);
    round.ran = app.IsRunning() && window.IsRunning();
    return round;
}

void PrintThreads (const char* program, const ThreadCosts& start, const ThreadCosts& end, int seconds)
{
    for (const auto& [name, cost] : end)
    {
        const auto before = start.find (name);
        const double ran = cost.seconds - (before != start.end() ? before->second.seconds : 0.0);
        const auto woke = cost.wakeUps - (before != start.end() ? before->second.wakeUps : 0);
        std::printf ("  %s thread %-28s %6.3f %% of a core, %7.1f wake-ups/s\n", program, name.c_str(),
                     ran / seconds * 100.0, (double) woke / seconds);
    }
}
} // namespace

int main (int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max (1, std::atoi (argv[1])) : 60;
    const int settle = argc > 2 ? std::atoi (argv[2]) : 15;
    bool noDevice = false, oneCpu = false;
    int rounds = 3;
    for (int i = 3; i < argc; ++i)
        if (std::string (argv[i]) == "no-device")
            noDevice = true;
        else if (std::string (argv[i]) == "one-cpu")
            oneCpu = true;
        else
            rounds = std::max (1, std::atoi (argv[i]));
    const auto cpus = AllowedCpus();

    const auto home = std::filesystem::temp_directory_path() / ("rigwright-idle-" + std::to_string (getpid()));
    std::filesystem::create_directories (home / "app");
    std::filesystem::create_directories (home / "window");
    if (! WriteBenchSettings (home / "app", noDevice ? kNoDevicePort : FirstRunPorts::kEmulatorName))
    {
        std::printf ("the application's settings could not be written\n");
        std::filesystem::remove_all (home);
        return 1;
    }

    // A program's cost stays near where it started for the whole of a run (where the
    // machine placed its threads), and moves by a third between runs: so each round
    // starts both afresh, and the median round is the figure.
    std::vector<Round> done;
    int result = 0;
    for (int r = 0; r < rounds; ++r)
    {
        // Each round on another CPU, from the last down: no one CPU's neighbours decide the figure.
        const int cpu = ! oneCpu || cpus.empty() ? -1 : cpus[cpus.size() - 1 - (size_t) r % cpus.size()];
        auto round = Measure (home, seconds, settle, cpu);
        if (! round.ran)
        {
            std::printf ("round %d: a program ended early\n", r + 1);
            result = 1;
            continue;
        }
        if (round.connected == noDevice || (cpu >= 0 && round.cpu < 0))
            result = 1;
        const auto where = round.cpu >= 0 ? "both on CPU " + std::to_string (round.cpu)
                                          : std::string (cpu >= 0 ? "not kept to a CPU" : "threads placed by the machine");
        std::printf ("round %d over %d s (%s): application %.2f %% of a core (%s), empty window %.2f %%, "
                     "ratio %.2f; without the emulator's thread %.2f\n",
                     r + 1, seconds, where.c_str(), round.appCpu,
                     round.connected ? "connected and polling" : "not connected", round.windowCpu, round.ratio,
                     round.ownRatio);
        std::fflush (stdout);
        done.push_back (std::move (round));
    }
    if (! done.empty())
    {
        std::sort (done.begin(), done.end(), [] (const Round& a, const Round& b) { return a.ratio < b.ratio; });
        const auto& median = done[done.size() / 2];
        std::printf ("median of %d rounds: ratio %.2f (goal <= %.1f), lowest %.2f, highest %.2f; "
                     "without the emulator's thread %.2f\n",
                     (int) done.size(), median.ratio, noDevice ? 1.2 : 1.5, done.front().ratio, done.back().ratio,
                     median.ownRatio);
        PrintThreads ("application", median.appStart, median.appEnd, seconds);
        PrintThreads ("empty window", median.windowStart, median.windowEnd, seconds);
    }
    std::filesystem::remove_all (home);
    return result;
}
