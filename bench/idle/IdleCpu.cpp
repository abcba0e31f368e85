// Idle CPU of the application connected to the emulator, against an empty JUCE window
// of the same size running beside it under the same display. Run by hand, under a
// display:
//     xvfb-run -a -s "-screen 0 1920x1200x24" build/bench/rigwright_idle_cpu [seconds [settle [no-device]]]
// Both start together, the application with settings for the emulator's ports and more
// than one instance allowed (another copy running on the machine would make it quit);
// with `no-device` its ports name nothing, so what the editor costs unconnected shows;
// after `settle` seconds (15) each one's CPU time is taken over `seconds` (60), in
// ten-second slices. Goal: the ratio at most 1.5 connected, 1.2 not connected. The ratio without the emulator's thread
// (the device's stand-in, whose replies a real unit computes itself) is printed beside it,
// then each thread's share of a core and its wake-ups a second, for both programs: which
// part costs what.
#include "BenchSettings.h"
#include "WatchedProcess.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

int main (int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi (argv[1]) : 60;
    const int settle = argc > 2 ? std::atoi (argv[2]) : 15;
    const bool noDevice = argc > 3 && std::string (argv[3]) == "no-device";

    const auto home = std::filesystem::temp_directory_path() / ("rigwright-idle-" + std::to_string (getpid()));
    std::filesystem::create_directories (home / "app");
    std::filesystem::create_directories (home / "window");
    int result = 1;
    if (! WriteBenchSettings (home / "app", noDevice ? kNoDevicePort : FirstRunPorts::kEmulatorName))
        std::printf ("the application's settings could not be written\n");
    else
    {
        WatchedProcess app (RW_APP_PATH, (home / "app").string());
        WatchedProcess window (RW_EMPTY_WINDOW_PATH, (home / "window").string());
        std::this_thread::sleep_for (std::chrono::seconds (settle));
        const bool connected = app.HasThread ("PollingThread");

        // Taken in slices of ten seconds: on a loaded machine a build stalls one program
        // now and then, and the median slice is what the two cost side by side.
        constexpr int kSlice = 10;
        // The emulator stands in for the device, which costs the computer nothing: the
        // application's own share is shown beside the whole process.
        const std::string device = "Vort3Emulator";
        std::vector<double> ratios, ownRatios;
        double appCpu = 0.0, windowCpu = 0.0;
        const auto appThreadsStart = app.CostByThread(), windowThreadsStart = window.CostByThread();
        for (int done = 0; done < seconds; done += kSlice)
        {
            const int slice = std::min (kSlice, seconds - done);
            const double appStart = app.CpuSeconds(), ownStart = app.CpuSeconds (device),
                         windowStart = window.CpuSeconds();
            std::this_thread::sleep_for (std::chrono::seconds (slice));
            const double appSlice = app.CpuSeconds() - appStart, ownSlice = app.CpuSeconds (device) - ownStart,
                         windowSlice = window.CpuSeconds() - windowStart;
            appCpu += appSlice;
            windowCpu += windowSlice;
            if (windowSlice > 0.0)
            {
                ratios.push_back (appSlice / windowSlice);
                ownRatios.push_back (ownSlice / windowSlice);
            }
        }
        const auto appThreadsEnd = app.CostByThread(), windowThreadsEnd = window.CostByThread();
        appCpu = appCpu / seconds * 100.0;
        windowCpu = windowCpu / seconds * 100.0;
        const auto median = [] (std::vector<double>& v) {
            std::sort (v.begin(), v.end());
            return v.empty() ? 0.0 : v[v.size() / 2];
        };
        const double medianRatio = median (ratios), medianOwnRatio = median (ownRatios);

        if (! app.IsRunning() || ! window.IsRunning())
            std::printf ("a program ended early\n");
        else
        {
            std::printf ("over %d s: application %.2f %% of a core (%s), empty window %.2f %%, ratio %.2f, "
                         "median of %d-s slices %.2f (goal <= %.1f); without the emulator's thread %.2f\n",
                         seconds, appCpu, connected ? "connected and polling" : "not connected", windowCpu,
                         windowCpu > 0.0 ? appCpu / windowCpu : 0.0, kSlice, medianRatio, connected ? 1.5 : 1.2,
                         medianOwnRatio);
            result = connected != noDevice ? 0 : 1;
            const auto printThreads = [seconds] (const char* program, const auto& start, const auto& end) {
                for (const auto& [name, cost] : end)
                {
                    const auto before = start.find (name);
                    const double ran = cost.seconds - (before != start.end() ? before->second.seconds : 0.0);
                    const auto woke = cost.wakeUps - (before != start.end() ? before->second.wakeUps : 0);
                    std::printf ("  %s thread %-28s %6.3f %% of a core, %7.1f wake-ups/s\n", program, name.c_str(),
                                 ran / seconds * 100.0, (double) woke / seconds);
                }
            };
            printThreads ("application", appThreadsStart, appThreadsEnd);
            printThreads ("empty window", windowThreadsStart, windowThreadsEnd);
        }
    }
    std::filesystem::remove_all (home);
    return result;
}
