/*
 * Checks that one name can be claimed by one process at a time, that a refused start notifies the
 * holder, and that the name is free again once the holder lets go or dies. Helper processes play
 * the other editor, since the claim has to work between processes. Further tests cover the names
 * and places of the lock and notice files, their modes, and a lock held by another user.
 */
#include "app/SingleInstance.h"
#include "app/native/InstanceNotice.h"

#include "support/DispatchUntil.h"
#include "support/InstanceHelper.h"
#include "support/OtherUser.h"
#include "support/TempHome.h"

#include "core/UserRuntimeFolder.h"

#include "support/FileMode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST (SingleInstance, LaterStartInAnotherProcessIsRefusedAndTellsTheHolder)
{
    const auto name = instancehelper::TestInstanceName();
    int told = 0;
    auto claim = SingleInstance::Claim (name, [&] { ++told; });
    ASSERT_NE (claim, nullptr);

    // The helper exits with 3 while the name is held and with 0 once it is free.
    EXPECT_EQ (instancehelper::RunTry (name), 3);
    EXPECT_TRUE (DispatchUntil ([&] { return told >= 1; }));
    // A second try must raise the count to 2, so a listener that hears only the first notice
    // fails.
    EXPECT_EQ (instancehelper::RunTry (name), 3);
    EXPECT_TRUE (DispatchUntil ([&] { return told >= 2; }));

    // Once let go, the next start runs.
    claim.reset();
    EXPECT_EQ (instancehelper::RunTry (name), 0);
}

TEST (SingleInstance, ClaimWhileAnotherProcessHoldsTheNameIsRefused)
{
    const auto name = instancehelper::TestInstanceName();
    juce::ChildProcess holder;
    ASSERT_TRUE (instancehelper::StartHolding (holder, name));

    EXPECT_EQ (SingleInstance::Claim (name, [] {}), nullptr);
    // The refused claim must also have reached the holder, which reports it on its output.
    EXPECT_TRUE (lockhelper::ReadUntil (holder, "told"));

    // A killed process runs no cleanup, yet the name must be free afterwards, as after a crash.
    // The wait comes first because the holder may keep its lock until it has really ended.
    holder.kill();
    holder.waitForProcessToFinish (20000);
    EXPECT_NE (SingleInstance::Claim (name, [] {}), nullptr);
}

TEST (SingleInstance, NamesOfOneInstanceDifferFromAnother)
{
    // Two editors keep each other out only if they agree on the lock's name, so it is spelled out
    // here.
    EXPECT_EQ (SingleInstance::GetLockName ("Rigwright III"), "Rigwright III.lock");
    const auto name = instancehelper::TestInstanceName();
    EXPECT_NE (SingleInstance::GetLockName (name), SingleInstance::GetLockName ("Rigwright III"));
    EXPECT_NE (SingleInstance::GetNoticeFile (name), SingleInstance::GetNoticeFile ("Rigwright III"));

    auto claim = SingleInstance::Claim (name, [] {});
    EXPECT_TRUE (SingleInstance::GetNamesUsed().contains (name));
    EXPECT_TRUE (SingleInstance::GetLockFile (name).existsAsFile());
}


// Issue 117: the lock was a file in the shared /var/tmp, 0644, and the notice an abstract
// socket; both now lie in the user's own runtime folder.
TEST (SingleInstance, LockAndNoticeArePrivateFilesInTheUsersRuntimeFolder)
{
    TempHome home;
    const auto name = instancehelper::TestInstanceName();
    const auto folder = userruntime::GetFolder();
    ASSERT_NE (folder, juce::File());
    EXPECT_EQ (SingleInstance::GetLockFile (name).getParentDirectory(), folder);
    EXPECT_EQ (SingleInstance::GetNoticeFile (name).getParentDirectory(), folder);
    // A socket's path has room for 107 bytes; the notice's own name stays short.
    EXPECT_LE (SingleInstance::GetNoticeFile (name).getFileName().length(), 32);

    auto claim = SingleInstance::Claim (name, [] {});
    ASSERT_NE (claim, nullptr);
    EXPECT_EQ (FileModeOf (folder), 0700);
    EXPECT_EQ (FileModeOf (SingleInstance::GetLockFile (name)), 0600);
    // Only the bits of group and others count: 0700 & 0077 is 0 and passes, while 0755 & 0077 is
    // 0055 and fails.
    EXPECT_EQ (FileModeOf (SingleInstance::GetNoticeFile (name)) & 0077, 0);
    claim.reset();
    EXPECT_FALSE (SingleInstance::GetNoticeFile (name).exists()) << "the socket goes with its listener";
    // Test names would otherwise leave lock files behind in the runtime folder.
    SingleInstance::GetLockFile (name).deleteFile();
}

// Issue 117: another user who took the lock first kept this user's editor from starting.
TEST (SingleInstance, AnotherUserCanNeitherHoldNorBlockTheInstance)
{
    RW_SKIP_WITHOUT_OTHER_USER();
    const auto name = instancehelper::TestInstanceName();
    const auto lockPath = SingleInstance::GetLockFile (name).getFullPathName().toStdString();
    const auto sharedPath = "/var/tmp/juceAppLock_" + name.toStdString(); // where the lock used to be
    otheruser::Child other;
    // The other user tries both paths before this process claims the name, the order in which a
    // foreign lock could block a start. The result counts the locks it got.
    EXPECT_EQ (otheruser::HoldLocks (other, lockPath, sharedPath), 1) << "only the shared file is within reach";

    int told = 0;
    auto claim = SingleInstance::Claim (name, [&] { ++told; });
    EXPECT_NE (claim, nullptr);
    // Finish comes after the claim, so the claim was made while the other user still held the
    // shared file.
    EXPECT_EQ (other.Finish(), 0);
    claim.reset();
    SingleInstance::GetLockFile (name).deleteFile();
}
