#include "app/native/TerminationSignal.h"
#include "support/DispatchUntil.h"

#include <gtest/gtest.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>

#include <csignal>

// Issue 45: the flag the handler raised was looked at ten times a second. The request
// now reaches the message loop as one message, however many signals came first.
TEST (TerminationSignal, ASigtermBecomesOneQuitRequestOnTheMessageThread)
{
    int requests = 0;
    bool onMessageThread = false;
    juce::MessageManager::getInstance();
    const auto watched = juce::LinuxEventLoopInternal::getRegisteredFds().size();
    {
        TerminationSignal signal ([&] {
            ++requests;
            onMessageThread = juce::MessageManager::existsAndIsCurrentThread();
        });
        EXPECT_EQ (juce::LinuxEventLoopInternal::getRegisteredFds().size(), watched)
            << "the message loop polls no descriptor more for it";
        std::raise (SIGTERM);
        std::raise (SIGTERM);
        ASSERT_TRUE (DispatchUntil ([&] { return requests > 0; }));
        DispatchUntil ([] { return false; }, 50);
        EXPECT_EQ (requests, 1);
        EXPECT_TRUE (onMessageThread);

        std::raise (SIGTERM);
        ASSERT_TRUE (DispatchUntil ([&] { return requests > 1; })) << "a signal after the request asks again";
    }
    struct sigaction current = {};
    sigaction (SIGTERM, nullptr, &current);
    EXPECT_EQ (current.sa_handler, SIG_DFL) << "the handler goes with the object";
}
