#include "device/link/DeviceInUseLock.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace
{
juce::String HelperPath()
{
    return juce::File (RW_TEST_HELPER_DIR).getChildFile ("device_lock_helper").getFullPathName();
}

// Lock names are system-wide, and ctest runs test processes side by side, so each test
// uses ports of its own and removes the lock files they leave in the lock folder.
struct UniquePort
{
    explicit UniquePort (const char* base)
        : token (juce::String::toHexString (juce::Random::getSystemRandom().nextInt64())),
          name (juce::String (base) + " " + token) {}
    ~UniquePort()
    {
        for (auto dir : { juce::File ("/var/tmp"), juce::File ("/tmp") })
            for (auto& f : dir.findChildFiles (juce::File::findFiles, false, "VEXL.*" + token + "*"))
                f.deleteFile();
    }
    operator juce::String() const { return name; }

    juce::String token, name;
};

int RunTry (int model, const juce::String& in, const juce::String& out)
{
    juce::ChildProcess child;
    juce::StringArray args { HelperPath(), juce::String::toHexString (model), in, out, "try" };
    if (! child.start (args, 0))
        return -1;
    child.waitForProcessToFinish (20000);
    return (int) child.getExitCode();
}

bool ReadUntil (juce::ChildProcess& child, const juce::String& word)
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
} // namespace

TEST (DeviceInUseLock, NameTrimsPortsAndTurnsSpacesIntoDashes)
{
    struct Case { int model; const char* in; const char* out; const char* name; };
    const Case cases[] = {
        { 0x10, "Unit MIDI 1", "Unit MIDI 1", "VEXL.10.Unit-MIDI-1.Unit-MIDI-1" },
        { 0x10, "  Unit MIDI 1 \t", " Unit MIDI 1", "VEXL.10.Unit-MIDI-1.Unit-MIDI-1" },
        { 0x7, "In", "Out", "VEXL.7.In.Out" },
        { 0xAB, "a  b", "c", "VEXL.AB.a--b.c" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (DeviceInUseLock::GetLockName (c.model, c.in, c.out), c.name);
}

TEST (DeviceInUseLock, DifferentlyNamedPortsGiveADifferentLock)
{
    EXPECT_NE (DeviceInUseLock::GetLockName (0x10, "Unit MIDI 1", "Unit MIDI 1"),
               DeviceInUseLock::GetLockName (0x10, "Unit MIDI 2", "Unit MIDI 2"));
}

TEST (DeviceInUseLock, AcquireTwiceInOneHolderSucceedsAndReleaseOnNothingDoesNothing)
{
    const UniquePort port ("Twice");
    DeviceInUseLock lock;
    lock.Release();
    EXPECT_FALSE (lock.IsHeld());
    EXPECT_TRUE (lock.Acquire (0x10, port, port, false));
    EXPECT_TRUE (lock.Acquire (0x10, port, port, false));
    EXPECT_TRUE (lock.IsHeld());
    lock.Release();
    EXPECT_FALSE (lock.IsHeld());
}

// The framework's lock is per process on Linux; a second holder in the same process
// must be refused as well, and its refusal must not drop the first holder's lock.
TEST (DeviceInUseLock, ASecondHolderInTheSameProcessIsRefused)
{
    const UniquePort port ("Same process");
    DeviceInUseLock first, second;
    ASSERT_TRUE (first.Acquire (0x10, port, port, false));
    EXPECT_FALSE (second.Acquire (0x10, port, port, false));
    EXPECT_FALSE (second.IsHeld());
    EXPECT_EQ (RunTry (0x10, port, port), 3) << "the first holder still has the system lock";
    first.Release();
    EXPECT_TRUE (second.Acquire (0x10, port, port, false));
}

TEST (DeviceInUseLock, AnotherProcessCannotTakeTheLockUntilItIsReleased)
{
    const UniquePort port ("Unit MIDI");
    DeviceInUseLock lock;
    ASSERT_TRUE (lock.Acquire (0x10, port, port, false));
    EXPECT_EQ (RunTry (0x10, port, port), 3);
    EXPECT_EQ (RunTry (0x11, port, port), 0) << "another model is another device";
    lock.Release();
    EXPECT_EQ (RunTry (0x10, port, port), 0);
}

TEST (DeviceInUseLock, TheLockOfAnotherProcessIsFreeOnceItReleasesOrExits)
{
    ScriptedDialogs dialogs;
    const UniquePort port ("Held elsewhere");
    const auto releaseFile = juce::File::createTempFile ("release");

    juce::ChildProcess holder;
    ASSERT_TRUE (holder.start (juce::StringArray { HelperPath(), "10", port, port, "hold",
                                                   releaseFile.getFullPathName() }, juce::ChildProcess::wantStdOut));
    ASSERT_TRUE (ReadUntil (holder, "held"));

    DeviceInUseLock lock;
    EXPECT_FALSE (lock.Acquire (0x10, port, port, true));
    EXPECT_FALSE (lock.IsHeld());
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Rigwright III");
    EXPECT_EQ (dialogs.LastText(), "The device you selected is in use by another Korrin Audio application.\n\n"
                                   "Please quit that application before continuing with Rigwright III.");
    EXPECT_FALSE (lock.Acquire (0x10, port, port, false));
    EXPECT_EQ (dialogs.GetShown().size(), 1u) << "no alert unless asked";

    releaseFile.create();
    ASSERT_TRUE (ReadUntil (holder, "released"));
    EXPECT_TRUE (lock.Acquire (0x10, port, port, false));
    lock.Release();

    // Held again by a new helper, which then dies without releasing.
    juce::ChildProcess second;
    ASSERT_TRUE (second.start (juce::StringArray { HelperPath(), "10", port, port, "hold" },
                               juce::ChildProcess::wantStdOut));
    ASSERT_TRUE (ReadUntil (second, "held"));
    EXPECT_FALSE (lock.Acquire (0x10, port, port, false));
    second.kill();
    second.waitForProcessToFinish (20000);
    EXPECT_TRUE (lock.Acquire (0x10, port, port, false));

    holder.kill();
    releaseFile.deleteFile();
}

TEST (DeviceInUseLock, APortNameWithPathSeparatorsStaysAPlainLock)
{
    const UniquePort port ("../../odd/name");
    DeviceInUseLock lock;
    EXPECT_TRUE (lock.Acquire (0x10, port, port, false));
    EXPECT_EQ (RunTry (0x10, port, port), 3);
    lock.Release();
}
