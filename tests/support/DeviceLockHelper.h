#pragma once

#include <juce_core/juce_core.h>

// The second process of the device-lock tests (tests/helpers/device_lock_helper.cpp).
namespace lockhelper
{
inline juce::String Path()
{
    return juce::File (RW_TEST_HELPER_DIR).getChildFile ("device_lock_helper").getFullPathName();
}

/** Exit code of a helper that tries once: 0 taken, 3 refused, -1 not started. */
inline int RunTry (int model, const juce::String& in, const juce::String& out)
{
    juce::ChildProcess child;
    juce::StringArray args { Path(), juce::String::toHexString (model), in, out, "try" };
    if (! child.start (args, 0))
        return -1;
    child.waitForProcessToFinish (20000);
    return (int) child.getExitCode();
}

inline bool ReadUntil (juce::ChildProcess& child, const juce::String& word)
{
    // One byte at a time: a larger read waits until the buffer is full or the child ends.
    juce::String seen;
    char c = 0;
    while (! seen.contains (word))
    {
        if (child.readProcessOutput (&c, 1) != 1)
            return false;
        seen += juce::String::charToString ((juce::juce_wchar) (juce::uint8) c);
    }
    return true;
}

/** Starts a helper that holds the lock of model 0x10 on the pair (until the release
    file exists, when one is given) and waits for it to say "held". */
inline bool StartHolding (juce::ChildProcess& child, const juce::String& in, const juce::String& out,
                          const juce::File& releaseFile = {})
{
    juce::StringArray args { Path(), "10", in, out, "hold" };
    if (releaseFile != juce::File())
        args.add (releaseFile.getFullPathName());
    return child.start (args, juce::ChildProcess::wantStdOut) && ReadUntil (child, "held");
}
} // namespace lockhelper
