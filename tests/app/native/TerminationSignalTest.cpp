#include "app/native/TerminationSignal.h"
#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

#include <csignal>

// Issue 45: the flag the handler raised was looked at ten times a second. The request
// now wakes the message loop itself, once however many signals came first.
TEST (TerminationSignal, ASigtermBecomesOneQuitRequestOnTheMessageThread)
{
    int requests = 0;
    bool onMessageThread = false;
    {
        TerminationSignal signal ([&] {
            ++requests;
            onMessageThread = juce::MessageManager::existsAndIsCurrentThread();
        });
        std::raise (SIGTERM);
        std::raise (SIGTERM);
        ASSERT_TRUE (DispatchUntil ([&] { return requests > 0; }));
        DispatchUntil ([] { return false; }, 50);
        EXPECT_EQ (requests, 1);
        EXPECT_TRUE (onMessageThread);
    }
    struct sigaction current = {};
    sigaction (SIGTERM, nullptr, &current);
    EXPECT_EQ (current.sa_handler, SIG_DFL) << "the handler goes with the object";
}
