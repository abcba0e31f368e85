// Idle CPU of the application connected to the emulator, against an empty JUCE window
// of the same size running beside it under the same display. Run by hand, under a
// display:
//     xvfb-run -a -s "-screen 0 1920x1200x24" build/bench/rigwright_idle_cpu [seconds [settle]]
// Both start together with empty settings (the application connects to the emulator on
// its first run); after `settle` seconds (15) each one's CPU time is taken over
// `seconds` (60). Goal: the ratio at most 1.2.
#include "WatchedProcess.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

int main (int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi (argv[1]) : 60;
    const int settle = argc > 2 ? std::atoi (argv[2]) : 15;

    const auto home = std::filesystem::temp_directory_path() / ("rigwright-idle-" + std::to_string (getpid()));
    std::filesystem::create_directories (home / "app");
    std::filesystem::create_directories (home / "window");
    int result = 1;
    {
        WatchedProcess app (RW_APP_PATH, (home / "app").string());
        WatchedProcess window (RW_EMPTY_WINDOW_PATH, (home / "window").string());
        std::this_thread::sleep_for (std::chrono::seconds (settle));
        const bool connected = app.HasThread ("PollingThread");

        const double appStart = app.CpuSeconds(), windowStart = window.CpuSeconds();
        std::this_thread::sleep_for (std::chrono::seconds (seconds));
        const double appCpu = (app.CpuSeconds() - appStart) / seconds * 100.0;
        const double windowCpu = (window.CpuSeconds() - windowStart) / seconds * 100.0;

        if (! app.IsRunning() || ! window.IsRunning())
            std::printf ("a program ended early\n");
        else
        {
            std::printf ("over %d s: application %.2f %% of a core (%s), empty window %.2f %%, ratio %.2f (goal <= 1.2)\n",
                         seconds, appCpu, connected ? "connected and polling" : "NOT polling", windowCpu,
                         windowCpu > 0.0 ? appCpu / windowCpu : 0.0);
            result = connected ? 0 : 1;
        }
    }
    std::filesystem::remove_all (home);
    return result;
}
