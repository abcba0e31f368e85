/*
 * Exercises the lock that keeps two programs, or two holders in one program, from using the same
 * device at once. The lock is identified by model, input port and output port, and a helper
 * process tries the same three values to show what others see: 0 means it got the lock, 3 that it
 * was refused. A lock built with a port back end skips the system-wide part for ports that exist
 * only inside this process, but still allows one holder within the process. The last tests look at
 * the lock file itself and at a second user of the machine.
 */
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/DeviceInUseLock.h"
#include "core/UserRuntimeFolder.h"
#include "support/DeviceLockHelper.h"
#include "support/OtherUser.h"
#include "support/FakePortBackend.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
// Lock names are shared by the user's processes, and ctest runs test processes side by side, so each test
// uses ports of its own and removes the lock files they leave in the lock folder.
struct UniquePort
{
    explicit UniquePort (const char* base)
        : token (juce::String::toHexString (juce::Random::getSystemRandom().nextInt64())),
          name (juce::String (base) + " " + token) {}
    ~UniquePort()
    {
        // Files are matched by the token, not by the port name: the lock name turns spaces into
        // dashes, so the name as written would not be found, while the hexadecimal token passes
        // through unchanged.
        for (auto dir : { userruntime::GetFolder(), juce::File ("/var/tmp"), juce::File ("/tmp") })
            for (auto& f : dir.findChildFiles (juce::File::findFiles, false, "VEXL.*" + token + "*"))
                f.deleteFile();
    }
    operator juce::String() const { return name; }

    // token must stay declared before name: members are initialised in declaration order, and name
    // is built from token.
    juce::String token, name;
};
} // namespace

TEST (DeviceInUseLock, NameTrimsPortsAndTurnsSpacesIntoDashes)
{
    struct Case { int model; const char* in; const char* out; const char* name; };
    // The model is written in upper-case hexadecimal without padding, so 0x7 gives 7. Blanks and
    // tabs at the ends are dropped, then each inner space becomes one dash: the two spaces in "a
    // b" give "a--b".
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
    // Releasing before anything was acquired must leave the lock usable, which the Acquire calls
    // below confirm.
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
    // This has to be tried from another process. POSIX record locks vanish when the owning process
    // closes any descriptor of the file, so the second holder's failed attempt could have dropped
    // the first one's lock unnoticed in here.
    EXPECT_EQ (lockhelper::RunTry (0x10, port, port), 3) << "the first holder still has the system lock";
    first.Release();
    EXPECT_TRUE (second.Acquire (0x10, port, port, false));
}

TEST (DeviceInUseLock, AnotherProcessCannotTakeTheLockUntilItIsReleased)
{
    const UniquePort port ("Unit MIDI");
    DeviceInUseLock lock;
    ASSERT_TRUE (lock.Acquire (0x10, port, port, false));
    EXPECT_EQ (lockhelper::RunTry (0x10, port, port), 3);
    EXPECT_EQ (lockhelper::RunTry (0x11, port, port), 0) << "another model is another device";
    lock.Release();
    EXPECT_EQ (lockhelper::RunTry (0x10, port, port), 0);
}

TEST (DeviceInUseLock, TheLockOfAnotherProcessIsFreeOnceItReleasesOrExits)
{
    ScriptedDialogs dialogs;
    const UniquePort port ("Held elsewhere");
    // createTempFile only picks an unused path. The helper holds its lock until a file appears
    // there, so creating the file further down is the signal to release.
    const auto releaseFile = juce::File::createTempFile ("release");

    juce::ChildProcess holder;
    ASSERT_TRUE (lockhelper::StartHolding (holder, port, port, releaseFile));

    DeviceInUseLock lock;
    EXPECT_FALSE (lock.Acquire (0x10, port, port, true));
    EXPECT_FALSE (lock.IsHeld());
    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    EXPECT_EQ (dialogs.GetShown()[0].title, "Rigwright III");
    EXPECT_EQ (dialogs.LastText(), "The device you selected is in use by another Korrin Audio application.\n\n"
                                   "Please quit that application before continuing with Rigwright III.");
    // The last argument decides whether a refusal is shown to the user; with false the count of
    // alerts has to stay at one.
    EXPECT_FALSE (lock.Acquire (0x10, port, port, false));
    EXPECT_EQ (dialogs.GetShown().size(), 1u) << "no alert unless asked";

    releaseFile.create();
    // Waiting for the helper's own word avoids a race: right after the file is created the helper
    // may not have noticed it yet and would still hold the lock.
    ASSERT_TRUE (lockhelper::ReadUntil (holder, "released"));
    EXPECT_TRUE (lock.Acquire (0x10, port, port, false));
    lock.Release();

    // Held again by a new helper, which then dies without releasing.
    juce::ChildProcess second;
    ASSERT_TRUE (lockhelper::StartHolding (second, port, port));
    EXPECT_FALSE (lock.Acquire (0x10, port, port, false));
    second.kill();
    // The system frees a dead process's lock only once the process has really ended, so the test
    // waits for that, up to 20 seconds, before trying again.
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
    // A refusal here shows that both processes arrive at the same lock from this odd name, and
    // that Acquire did not just report success without locking anything.
    EXPECT_EQ (lockhelper::RunTry (0x10, port, port), 3);
    lock.Release();
}

// Issue 46: a second instance was refused the emulated device, though each process has
// an emulator of its own.
TEST (DeviceInUseLock, TheEmulatorsPortsAreHeldWithinTheirOwnProcess)
{
    ScriptedDialogs dialogs;
    Vort3EmulatorPortBackend ports;
    const juce::String emulator (Vort3EmulatorPortBackend::kPortName);

    juce::ChildProcess other;
    ASSERT_TRUE (lockhelper::StartHolding (other, emulator, emulator));

    // The lock asks this back end whether a port is local to the process; the locks in the earlier
    // tests have none and go by the system lock.
    DeviceInUseLock lock (&ports);
    EXPECT_TRUE (lock.Acquire (0x10, emulator, emulator, true));
    EXPECT_TRUE (lock.IsHeld());
    EXPECT_TRUE (dialogs.GetShown().empty()) << dialogs.LastText();
    // The helper succeeds while this process holds the pair and although the other helper was
    // started on it too.
    EXPECT_EQ (lockhelper::RunTry (0x10, emulator, emulator), 0) << "this process keeps no other from its own emulator";

    DeviceInUseLock second (&ports);
    EXPECT_FALSE (second.Acquire (0x10, emulator, emulator, false)) << "within the process the device has one holder";
    lock.Release();
    EXPECT_FALSE (lock.IsHeld());
    EXPECT_TRUE (second.Acquire (0x10, emulator, emulator, false));
    other.kill();
}

TEST (DeviceInUseLock, OnlyAPairTheBackEndListsAsProcessLocalSkipsTheSystemLock)
{
    const UniquePort real ("Unit MIDI"), local ("Emulated"), twin ("Twin"), unlisted ("Unlisted");
    FakePortBackend ports;
    juce::Array<MIDI_PORT_INFO> listed;
    // The last member marks a port as local to the process.
    listed.add ({ real.name, real.name, "real", 0, false });
    listed.add ({ local.name, local.name, "local", 0, true });
    listed.add ({ twin.name, twin.name, "twin-local", 0, true });
    listed.add ({ twin.name, twin.name, "twin-real", 0, false }); // a real port of the same name
    ports.SetInputs (listed);
    ports.SetOutputs (listed);

    struct Case { juce::String in, out; bool lockedForOthers; };
    // The system lock is skipped only when input and output are both listed as local and no real
    // port shares the name. A mixed pair, an ambiguous name or an unlisted one is locked for
    // others, so doubt ends in the stricter choice.
    const Case cases[] = {
        { local, local, false },
        { real, real, true },
        { local, real, true },
        { real, local, true },
        { twin, twin, true },
        { unlisted, unlisted, true },
    };
    for (const auto& c : cases)
    {
        DeviceInUseLock lock (&ports);
        ASSERT_TRUE (lock.Acquire (0x10, c.in, c.out, false)) << c.in << " / " << c.out;
        EXPECT_EQ (lockhelper::RunTry (0x10, c.in, c.out), c.lockedForOthers ? 3 : 0) << c.in << " / " << c.out;
        lock.Release();
    }
}

// Issue 117: the lock was a file in the shared /var/tmp, where another user could take it.
TEST (DeviceInUseLock, TheLockIsAPrivateFileInTheUsersRuntimeFolder)
{
    const UniquePort port ("Private");
    DeviceInUseLock lock;
    ASSERT_TRUE (lock.Acquire (0x10, port, port, false));
    const auto file = DeviceInUseLock::GetLockFile (0x10, port, port);
    EXPECT_EQ (file.getParentDirectory(), userruntime::GetFolder());
    EXPECT_EQ (file.getFileName(), DeviceInUseLock::GetLockName (0x10, port, port));
    struct stat info {};
    // lstat does not follow links, so a symbolic link at this path would be reported as itself and
    // fail the mode check.
    ASSERT_EQ (::lstat (file.getFullPathName().toRawUTF8(), &info), 0);
    // The mask keeps the set-id and sticky bits as well, so the mode must be exactly read and
    // write for the owner.
    EXPECT_EQ (info.st_mode & 07777, 0600u);
    EXPECT_EQ (info.st_uid, ::geteuid());
}

TEST (DeviceInUseLock, AnotherUserCanNeitherTakeNorBlockTheDevice)
{
    RW_SKIP_WITHOUT_OTHER_USER();
    ScriptedDialogs dialogs;
    const UniquePort port ("Other user");
    const auto name = DeviceInUseLock::GetLockName (0x10, port, port).toStdString();
    const auto lockPath = DeviceInUseLock::GetLockFile (0x10, port, port).getFullPathName().toStdString();
    const auto sharedPath = "/var/tmp/" + name; // where the lock used to be
    otheruser::Child other;
    // The other user tries both paths before this process locks anything; the result 1 says it got
    // one of them. Acquire must then succeed without an alert while that lock is still held.
    EXPECT_EQ (otheruser::HoldLocks (other, lockPath, sharedPath), 1) << "only the shared file is within reach";

    DeviceInUseLock lock;
    EXPECT_TRUE (lock.Acquire (0x10, port, port, true));
    EXPECT_TRUE (dialogs.GetShown().empty()) << dialogs.LastText();
    EXPECT_EQ (other.Finish(), 0);
}
