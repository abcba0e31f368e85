// The libFuzzer entry of one target, named at build time (RW_FUZZ_TARGET_NAME).
#include "fuzz/targets/FuzzTargets.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace
{
std::atomic<bool> g_exiting { false };

/** A failed framework check is not a crash: each is told once, so that the run's log
    names every one the inputs reach without drowning in repeats. Nothing is told at
    exit, where the framework, never shut down, reports its own objects as leaked
    (LeakSanitizer is the leak check here). */
class OncePerMessageLogger final : public juce::Logger
{
    void logMessage (const juce::String& message) override
    {
        const std::lock_guard<std::mutex> lock (m_mutex);
        if (! g_exiting && m_seen.insert (message).second)
            std::fprintf (stderr, "%s\n", message.toRawUTF8());
    }

    std::mutex m_mutex;
    std::set<juce::String> m_seen;
};

const FuzzTarget* g_target = nullptr;
// The readers of skins and fonts want a message thread. Never shut down: the fuzzer
// ends the process with exit(), after the framework's own statics are gone.
juce::ScopedJuceInitialiser_GUI* g_juce = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    juce::Logger::setCurrentLogger (new OncePerMessageLogger());
    g_juce = new juce::ScopedJuceInitialiser_GUI();
    std::atexit ([] { g_exiting = true; });
    g_target = FindFuzzTarget (RW_FUZZ_TARGET_NAME);
    if (g_target == nullptr)
    {
        std::fprintf (stderr, "no fuzz target named %s\n", RW_FUZZ_TARGET_NAME);
        std::exit (2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    g_target->run (data, size);
    return 0;
}
