#include "core/native/ProcessSpawn.h"

#include <mutex>
#include <vector>

#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
std::mutex g_childrenLock;
std::vector<pid_t> g_children;

// The desktop's openers end at once; without a wait each would stay a zombie while the
// program runs. Only our own children are waited for, so no other waiter loses one.
void ReapEnded()
{
    std::erase_if (g_children, [] (pid_t pid) { return ::waitpid (pid, nullptr, WNOHANG) != 0; });
}

struct SpawnSetup
{
    SpawnSetup()
    {
        posix_spawn_file_actions_init (&actions);
        posix_spawnattr_init (&attributes);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy (&actions);
        posix_spawnattr_destroy (&attributes);
    }
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};
} // namespace

bool SpawnDetached (const juce::StringArray& argv)
{
    if (argv.isEmpty() || argv[0].isEmpty())
        return false;
    std::vector<std::string> texts;
    for (const auto& a : argv)
        texts.push_back (a.toStdString());
    std::vector<char*> args;
    for (auto& t : texts)
        args.push_back (t.data());
    args.push_back (nullptr);

    SpawnSetup setup;
    // Whatever the program holds open (sockets, locks, the MIDI ports) stays with it.
    if (posix_spawn_file_actions_addclosefrom_np (&setup.actions, 3) != 0)
        return false;
    sigset_t none, all;
    sigemptyset (&none);
    sigfillset (&all);
    posix_spawnattr_setsigmask (&setup.attributes, &none);
    posix_spawnattr_setsigdefault (&setup.attributes, &all);
    posix_spawnattr_setflags (&setup.attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

    const std::lock_guard<std::mutex> lock (g_childrenLock);
    ReapEnded();
    pid_t pid = 0;
    if (posix_spawnp (&pid, args[0], &setup.actions, &setup.attributes, args.data(), environ) != 0)
        return false;
    g_children.push_back (pid);
    return true;
}

bool MakePrivate (const juce::File& file, bool executable)
{
    return ::chmod (file.getFullPathName().toRawUTF8(), executable ? 0700 : 0600) == 0;
}
