#include "app/InstanceNotice.h"

#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

TEST (InstanceNotice, StartingInstanceReachesTheRunningOne)
{
    const auto pipe = "rigwright-test-" + juce::Uuid().toDashedString();
    int notices = 0;
    InstanceNotice listener (pipe, [&] { ++notices; });
    ASSERT_TRUE (listener.IsListening());

    // The listener's thread opens its end of the pipe only once it runs, which a loaded
    // machine may put off: the sender's wait for it is long here.
    EXPECT_TRUE (InstanceNotice::TellRunningInstance (pipe, 30000));
    EXPECT_TRUE (InstanceNotice::TellRunningInstance (pipe, 30000)); // and again, from a third start
    DispatchUntil ([&] { return notices >= 2; });
    EXPECT_EQ (notices, 2);
}

TEST (InstanceNotice, NobodyListeningIsNoError)
{
    EXPECT_FALSE (InstanceNotice::TellRunningInstance ("rigwright-test-" + juce::Uuid().toDashedString(), 50));
}

TEST (InstanceNotice, PipeNameIsPerApplicationAndUser)
{
    const auto name = InstanceNotice::GetPipeName ("Rigwright III");
    EXPECT_TRUE (name.startsWith ("RigwrightIII-"));
    EXPECT_FALSE (name.containsChar (' '));
}
