// Resident memory of the application connected to the emulator and polling, idle: its
// size after the first minute against its size at the end. Run by hand, under a display:
//     xvfb-run -a -s "-screen 0 1920x1200x24" build/bench/rigwright_idle_memory [minutes]
// `minutes` (10) is the whole run. Goal: at most 1 MB more at the end.
#include "BenchSettings.h"
#include "WatchedProcess.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

int main (int argc, char** argv)
{
    const double minutes = argc > 1 ? std::atof (argv[1]) : 10.0;
    constexpr int kFirstMinute = 60;

    const auto home = std::filesystem::temp_directory_path() / ("rigwright-memory-" + std::to_string (getpid()));
    std::filesystem::create_directories (home);
    int result = 1;
    if (! WriteBenchSettings (home))
        std::printf ("the application's settings could not be written\n");
    else
    {
        WatchedProcess app (RW_APP_PATH, home.string());
        std::this_thread::sleep_for (std::chrono::seconds (kFirstMinute));
        const long afterOne = app.ResidentKb();
        const bool connected = app.HasThread ("PollingThread");

        const auto rest = std::chrono::duration<double> (minutes * 60.0 - kFirstMinute);
        const auto step = std::chrono::seconds (60);
        long last = afterOne;
        for (auto left = rest; left.count() > 0 && app.IsRunning(); left -= step)
        {
            std::this_thread::sleep_for (std::min (std::chrono::duration<double> (step), left));
            last = app.ResidentKb();
            std::printf ("  %.1f min: %ld kB\n", (rest - left + std::min (std::chrono::duration<double> (step), left)).count() / 60.0 + 1.0, last);
            std::fflush (stdout);
        }

        if (! app.IsRunning())
            std::printf ("the application ended early\n");
        else
        {
            const double grownMb = (double) (last - afterOne) / 1024.0;
            std::printf ("resident after 1 min %ld kB, after %.1f min %ld kB: %+.2f MB (%s; goal <= 1 MB)\n", afterOne,
                         minutes, last, grownMb, connected ? "connected and polling" : "NOT polling");
            result = connected && grownMb <= 1.0 ? 0 : 1;
        }
    }
    std::filesystem::remove_all (home);
    return result;
}
