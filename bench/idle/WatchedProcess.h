#pragma once

// A program started for a measurement, watched through /proc. Linux only, as the
// measurements are.
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <cstdio>
#include <fstream>
#include <map>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

class WatchedProcess
{
public:
    /** Starts the program with HOME set to `home` (its settings go there), its output
        dropped. */
    WatchedProcess (const std::string& path, const std::string& home)
    {
        m_pid = fork();
        if (m_pid == 0)
        {
            // Gone with the measurement, also when it is stopped by a signal: a copy left
            // running would weigh on the next one.
            prctl (PR_SET_PDEATHSIG, SIGKILL);
            setenv ("HOME", home.c_str(), 1);
            std::freopen ("/dev/null", "w", stdout);
            std::freopen ("/dev/null", "w", stderr);
            execl (path.c_str(), path.c_str(), (char*) nullptr);
            _exit (127);
        }
    }

    ~WatchedProcess()
    {
        if (m_pid > 0)
        {
            kill (m_pid, SIGKILL);
            waitpid (m_pid, nullptr, 0);
        }
    }

    WatchedProcess (const WatchedProcess&) = delete;
    WatchedProcess& operator= (const WatchedProcess&) = delete;

    /** False once it ended, also while it waits to be reaped (a second instance that
        handed over to the first ends at once). */
    bool IsRunning() const
    {
        if (m_pid > 0 && waitpid (m_pid, nullptr, WNOHANG) != 0)
            m_pid = -1; // reaped: its number may be given to another process
        return m_pid > 0;
    }

    /** Time its threads have run so far, in seconds: the scheduler's own count, as
        the tick-sampled user and system times are coarse for a program this quiet. A
        thread that ended takes its time with it, so this is for programs whose threads
        live as long as they do. A thread named `except` is left out. */
    double CpuSeconds (const std::string& except = {}) const
    {
        double seconds = 0.0;
        ForEachThread ([&] (const std::string& task) {
            if (! except.empty() && ThreadName (task) == except)
                return;
            std::ifstream schedstat (task + "/schedstat");
            long long ns = 0;
            if (schedstat >> ns)
                seconds += (double) ns * 1e-9;
        });
        return seconds;
    }

    /** Per thread name (threads of one name added up): the time run so far in seconds
        and the times it went to sleep of its own accord, which counts its wake-ups. The
        main thread is named as the program. */
    struct ThreadCost
    {
        double seconds = 0.0;
        long long wakeUps = 0;
    };
    std::map<std::string, ThreadCost> CostByThread() const
    {
        std::map<std::string, ThreadCost> costs;
        ForEachThread ([&] (const std::string& task) {
            auto& cost = costs[ThreadName (task)];
            std::ifstream schedstat (task + "/schedstat");
            long long ns = 0;
            if (schedstat >> ns)
                cost.seconds += (double) ns * 1e-9;
            std::ifstream status (task + "/status");
            std::string word;
            long long switches = 0;
            while (status >> word)
                if (word == "voluntary_ctxt_switches:" && status >> switches)
                    cost.wakeUps += switches;
        });
        return costs;
    }

    /** Keeps every thread it has now to `cpu`; threads made later take their maker's
        CPU. False when one could not be moved (one that ended meanwhile is not missed). */
    bool KeepToCpu (int cpu) const
    {
        cpu_set_t set;
        CPU_ZERO (&set);
        CPU_SET (cpu, &set);
        bool moved = true;
        ForEachThread ([&] (const std::string& task) {
            const auto tid = (pid_t) std::stol (task.substr (task.find_last_of ('/') + 1));
            moved = (sched_setaffinity (tid, sizeof (set), &set) == 0 || errno == ESRCH) && moved;
        });
        return moved;
    }

    /** Resident memory now, in kB. */
    long ResidentKb() const { return StatusField ("VmRSS:"); }

    /** Whether one of its threads has this name. */
    bool HasThread (const std::string& name) const
    {
        bool found = false;
        ForEachThread ([&] (const std::string& task) { found = found || ThreadName (task) == name; });
        return found;
    }

private:
    static std::string ThreadName (const std::string& task)
    {
        std::ifstream comm (task + "/comm");
        std::string text;
        std::getline (comm, text);
        return text;
    }

    template <typename Use>
    void ForEachThread (Use&& use) const
    {
        const std::string tasks = "/proc/" + std::to_string (m_pid) + "/task/";
        DIR* dir = opendir (tasks.c_str());
        if (dir == nullptr)
            return;
        while (const dirent* entry = readdir (dir))
            if (entry->d_name[0] != '.')
                use (tasks + entry->d_name);
        closedir (dir);
    }

    long StatusField (const std::string& key) const
    {
        std::ifstream status ("/proc/" + std::to_string (m_pid) + "/status");
        std::string word;
        while (status >> word)
            if (word == key && status >> word)
                return std::stol (word);
        return -1;
    }

    mutable pid_t m_pid = -1;
};
