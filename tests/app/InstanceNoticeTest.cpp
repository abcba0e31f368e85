#include "app/InstanceNotice.h"

#include <gtest/gtest.h>

TEST (InstanceNotice, StartingInstanceReachesTheRunningOne)
{
    const auto pipe = "rigwright-test-" + juce::Uuid().toDashedString();
    int notices = 0;
    InstanceNotice listener (pipe, [&] { ++notices; });
    ASSERT_TRUE (listener.IsListening());

    EXPECT_TRUE (InstanceNotice::TellRunningInstance (pipe));
    EXPECT_TRUE (InstanceNotice::TellRunningInstance (pipe)); // and again, from a third start
    for (int i = 0; i < 100 && notices < 2; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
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
