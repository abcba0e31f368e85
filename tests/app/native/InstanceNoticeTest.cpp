#include "app/native/InstanceNotice.h"

#include "support/DispatchUntil.h"
#include "support/OtherUser.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace
{
/** A folder of the test's own, closed to others as the runtime folder is. */
struct SocketFolder
{
    SocketFolder() { ::chmod (dir.Get().getFullPathName().toRawUTF8(), 0700); }
    juce::File Socket() const { return dir / "notice.socket"; }
    TempFolder dir;
};

sockaddr_un AddressOf (const juce::File& socket, socklen_t& length)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const auto path = socket.getFullPathName().toStdString();
    std::memcpy (address.sun_path, path.data(), path.size());
    length = (socklen_t) (offsetof (sockaddr_un, sun_path) + path.size() + 1);
    return address;
}

/** A connection that says nothing: a non-blocking client, -1 when it was refused. */
int ConnectSilently (const juce::File& socket)
{
    socklen_t length = 0;
    const auto address = AddressOf (socket, length);
    const int fd = ::socket (AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (::connect (fd, reinterpret_cast<const sockaddr*> (&address), length) != 0)
    {
        ::close (fd);
        return -1;
    }
    return fd;
}

/** True once the listener has closed its end of the client's connection. */
bool ClosedByListener (int client)
{
    char c;
    return ::recv (client, &c, 1, MSG_DONTWAIT) == 0;
}
} // namespace

TEST (InstanceNotice, StartingInstanceReachesTheRunningOne)
{
    const SocketFolder folder;
    int notices = 0;
    InstanceNotice listener (folder.Socket(), [&] { ++notices; });
    ASSERT_TRUE (listener.IsListening());

    EXPECT_TRUE (InstanceNotice::TellRunningInstance (folder.Socket()));
    EXPECT_TRUE (InstanceNotice::TellRunningInstance (folder.Socket())); // and again, from a third start
    DispatchUntil ([&] { return notices >= 2; });
    EXPECT_EQ (notices, 2);
}

// Issue 45: the listener's thread woke every 30 ms to look at its pipe. The message loop
// now watches a socket; only one instance can hold it, and only the notice counts.
TEST (InstanceNotice, OnlyOneListensAndOnlyTheNoticeCounts)
{
    const SocketFolder folder;
    int notices = 0;
    InstanceNotice listener (folder.Socket(), [&] { ++notices; });
    ASSERT_TRUE (listener.IsListening());
    InstanceNotice second (folder.Socket(), [] {});
    EXPECT_FALSE (second.IsListening());

    {
        socklen_t length = 0;
        const auto address = AddressOf (folder.Socket(), length);
        const int fd = ::socket (AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ (::connect (fd, reinterpret_cast<const sockaddr*> (&address), length), 0);
        ASSERT_EQ (::send (fd, "hello", 5, 0), 5);
        ::close (fd);
    }
    EXPECT_TRUE (InstanceNotice::TellRunningInstance (folder.Socket()));
    DispatchUntil ([&] { return notices >= 1; });
    DispatchUntil ([] { return false; }, 50);
    EXPECT_EQ (notices, 1);
}

TEST (InstanceNotice, NobodyListeningIsNoError)
{
    const SocketFolder folder;
    EXPECT_FALSE (InstanceNotice::TellRunningInstance (folder.Socket(), 50));
}

// A socket's path has room for 107 bytes; a long home folder makes a longer one.
TEST (InstanceNotice, ASocketDeepInALongPathIsReachedToo)
{
    const SocketFolder folder;
    const auto deep = folder.dir.Get().getChildFile (juce::String::repeatedString ("long folder name ", 8).trim());
    ASSERT_TRUE (deep.createDirectory().wasOk());
    const auto socket = deep.getChildFile ("notice.socket");
    ASSERT_GT (socket.getFullPathName().length(), 108);

    int notices = 0;
    InstanceNotice listener (socket, [&] { ++notices; });
    ASSERT_TRUE (listener.IsListening());
    EXPECT_TRUE (socket.exists());
    EXPECT_TRUE (InstanceNotice::TellRunningInstance (socket));
    EXPECT_TRUE (DispatchUntil ([&] { return notices == 1; }));
}

// A socket file left by an instance that ended (killed, say) does not keep the next one deaf.
TEST (InstanceNotice, ASocketLeftByAnEndedInstanceIsReplaced)
{
    const SocketFolder folder;
    {
        socklen_t length = 0;
        const auto address = AddressOf (folder.Socket(), length);
        const int fd = ::socket (AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ (::bind (fd, reinterpret_cast<const sockaddr*> (&address), length), 0);
        ::close (fd); // the file stays, nobody listens
    }
    int notices = 0;
    InstanceNotice listener (folder.Socket(), [&] { ++notices; });
    ASSERT_TRUE (listener.IsListening());
    EXPECT_TRUE (InstanceNotice::TellRunningInstance (folder.Socket()));
    EXPECT_TRUE (DispatchUntil ([&] { return notices == 1; }));
}

// Issue 117: thousands of silent connections each held a descriptor for ever.
TEST (InstanceNotice, AtMostFourConnectionsAreOpenAndSilentOnesAreDropped)
{
    const SocketFolder folder;
    int notices = 0;
    InstanceNotice listener (folder.Socket(), [&] { ++notices; });
    ASSERT_TRUE (listener.IsListening());

    std::vector<int> clients;
    int refused = 0;
    for (int i = 0; i < 12; ++i)
    {
        const int fd = ConnectSilently (folder.Socket());
        if (fd >= 0)
            clients.push_back (fd);
        else
            ++refused;
    }
    EXPECT_GT (refused, 0) << "the queue of waiting connections is short";

    int mostOpen = 0;
    const auto allClosed = [&] {
        mostOpen = juce::jmax (mostOpen, listener.GetOpenConnections());
        for (const int fd : clients)
            if (! ClosedByListener (fd))
                return false;
        return true;
    };
    EXPECT_TRUE (DispatchUntil (allClosed, 20000)) << "silent connections stay open";
    EXPECT_EQ (mostOpen, 4);
    EXPECT_EQ (listener.GetOpenConnections(), 0);
    for (const int fd : clients)
        ::close (fd);

    EXPECT_TRUE (InstanceNotice::TellRunningInstance (folder.Socket()));
    EXPECT_TRUE (DispatchUntil ([&] { return notices == 1; }));
}

// Issue 117: out of descriptors, accept failed and the readable socket called it again at
// once: the message thread spun at full load. Failures are now spaced out.
TEST (InstanceNotice, AFailedAcceptIsTriedAgainAfterAPause)
{
    const SocketFolder folder;
    int notices = 0;
    InstanceNotice listener (folder.Socket(), [&] { ++notices; });
    ASSERT_TRUE (listener.IsListening());
    const int client = ::socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE (client, 0);

    // Every descriptor in use, under a lower limit so that there are few to fill.
    rlimit limit {};
    ASSERT_EQ (::getrlimit (RLIMIT_NOFILE, &limit), 0);
    const auto previous = limit;
    limit.rlim_cur = juce::jmin<rlim_t> (limit.rlim_cur, 512);
    ASSERT_EQ (::setrlimit (RLIMIT_NOFILE, &limit), 0);
    std::vector<int> filler;
    for (int fd = ::dup (client); fd >= 0; fd = ::dup (client))
        filler.push_back (fd);

    socklen_t length = 0;
    const auto address = AddressOf (folder.Socket(), length);
    ASSERT_EQ (::connect (client, reinterpret_cast<const sockaddr*> (&address), length), 0);
    // A window of the message loop while the connection waits and accept cannot take it.
    DispatchUntil ([] { return false; }, 600);
    const int failed = listener.GetFailedAccepts();

    for (const int fd : filler)
        ::close (fd);
    ::setrlimit (RLIMIT_NOFILE, &previous);
    EXPECT_GE (failed, 1);
    EXPECT_LE (failed, 6) << "accept was tried again without a pause";

    // Once descriptors are free again, the waiting start gets through.
    ASSERT_EQ (::send (client, "another instance", 16, MSG_NOSIGNAL), 16);
    ::close (client);
    EXPECT_TRUE (DispatchUntil ([&] { return notices == 1; }, 10000));
}

// Issue 117: another user's three notices raised three alerts in this user's editor.
TEST (InstanceNotice, AnotherUserCannotReachTheSocket)
{
    RW_SKIP_WITHOUT_OTHER_USER();
    const SocketFolder closed;
    TempFolder open; // where the other user may connect: only the peer check is left
    ::chmod (open.Get().getFullPathName().toRawUTF8(), 0777);
    const auto openSocket = open / "notice.socket";

    int notices = 0;
    InstanceNotice inClosed (closed.Socket(), [&] { ++notices; });
    InstanceNotice inOpen (openSocket, [&] { ++notices; });
    ASSERT_TRUE (inClosed.IsListening());
    ASSERT_TRUE (inOpen.IsListening());
    ::chmod (openSocket.getFullPathName().toRawUTF8(), 0777);

    socklen_t closedLength = 0, openLength = 0;
    const auto closedAddress = AddressOf (closed.Socket(), closedLength);
    const auto openAddress = AddressOf (openSocket, openLength);
    otheruser::Child other;
    ASSERT_TRUE (other.Start ([&] (otheruser::Child& self) {
        for (const auto* address : { &closedAddress, &openAddress })
        {
            const int fd = ::socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const bool connected = ::connect (fd, reinterpret_cast<const sockaddr*> (address),
                                              address == &closedAddress ? closedLength : openLength) == 0;
            if (connected)
                [[maybe_unused]] auto n = ::send (fd, "another instance", 16, MSG_NOSIGNAL);
            ::close (fd);
            self.Report (connected ? 'c' : 'r');
        }
        return 0;
    }));
    EXPECT_EQ (other.Read(), 'r') << "the folder keeps other users out";
    EXPECT_EQ (other.Read(), 'c');
    EXPECT_EQ (other.Finish(), 0);

    // This user's own notice comes after the other's in the queue and is taken.
    EXPECT_TRUE (InstanceNotice::TellRunningInstance (openSocket));
    ASSERT_TRUE (DispatchUntil ([&] { return notices >= 1; }));
    DispatchUntil ([] { return false; }, 50);
    EXPECT_EQ (notices, 1) << "the other user's notice counted";
}
