#include "app/SingleInstance.h"
#include "app/native/InstanceNotice.h"

#include "support/DispatchUntil.h"
#include "support/InstanceHelper.h"

#include <gtest/gtest.h>

TEST (SingleInstance, LaterStartInAnotherProcessIsRefusedAndTellsTheHolder)
{
    const auto name = instancehelper::TestInstanceName();
    int told = 0;
    auto claim = SingleInstance::Claim (name, [&] { ++told; });
    ASSERT_NE (claim, nullptr);

    EXPECT_EQ (instancehelper::RunTry (name), 3);
    EXPECT_TRUE (DispatchUntil ([&] { return told >= 1; }));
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
    EXPECT_TRUE (lockhelper::ReadUntil (holder, "told"));

    holder.kill();
    holder.waitForProcessToFinish (20000);
    EXPECT_NE (SingleInstance::Claim (name, [] {}), nullptr);
}

TEST (SingleInstance, NamesOfOneInstanceDifferFromAnother)
{
    EXPECT_EQ (SingleInstance::GetLockName ("Rigwright III"), "juceAppLock_Rigwright III");
    EXPECT_EQ (SingleInstance::GetLockFile ("Rigwright III"), juce::File ("/var/tmp/juceAppLock_Rigwright III"));
    const auto name = instancehelper::TestInstanceName();
    EXPECT_NE (SingleInstance::GetLockName (name), SingleInstance::GetLockName ("Rigwright III"));
    EXPECT_NE (InstanceNotice::GetPipeName (name), InstanceNotice::GetPipeName ("Rigwright III"));

    auto claim = SingleInstance::Claim (name, [] {});
    EXPECT_TRUE (SingleInstance::GetNamesUsed().contains (name));
    EXPECT_TRUE (SingleInstance::GetLockFile (name).existsAsFile());
}
