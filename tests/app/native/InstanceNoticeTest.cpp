#include "app/native/InstanceNotice.h"

#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

TEST (InstanceNotice, StartingInstanceReachesTheRunningOne)
{
    const auto pipe = "rigwright-test-" + juce::Uuid().toDashedString();
    int notices = 0;
    InstanceNotice listener (pipe, [&] { ++notices; });
    ASSERT_TRUE (listener.IsListening());

    EXPECT_TRUE (InstanceNotice::TellRunningInstance (pipe));
    EXPECT_TRUE (InstanceNotice::TellRunningInstance (pipe)); // and again, from a third start
    DispatchUntil ([&] { return notices >= 2; });
    EXPECT_EQ (notices, 2);
}

// Issue 45: the listener's thread woke every 30 ms to look at its pipe. The message loop
// now watches a socket; only one instance can hold it, and only the notice counts.
TEST (InstanceNotice, OnlyOneListensAndOnlyTheNoticeCounts)
{
    const auto pipe = "rigwright-test-" + juce::Uuid().toDashedString();
    int notices = 0;
    InstanceNotice listener (pipe, [&] { ++notices; });
    ASSERT_TRUE (listener.IsListening());
    InstanceNotice second (pipe, [] {});
    EXPECT_FALSE (second.IsListening());

    {
        const int fd = ::socket (AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const auto name = pipe.toStdString();
        std::memcpy (address.sun_path + 1, name.data(), name.size());
        ASSERT_EQ (::connect (fd, reinterpret_cast<const sockaddr*> (&address),
                              (socklen_t) (offsetof (sockaddr_un, sun_path) + 1 + name.size())), 0);
        ASSERT_EQ (::send (fd, "hello", 5, 0), 5);
        ::close (fd);
    }
    EXPECT_TRUE (InstanceNotice::TellRunningInstance (pipe));
    DispatchUntil ([&] { return notices >= 1; });
    DispatchUntil ([] { return false; }, 50);
    EXPECT_EQ (notices, 1);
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
