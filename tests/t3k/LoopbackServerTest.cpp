#include "t3k/LoopbackServer.h"

#include "support/CurlRun.h"
#include "support/DispatchUntil.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

namespace
{
const std::string kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

/** A plain TCP client, for what curl will not send: long or trickled heads. */
class RawClient
{
public:
    RawClient (const char* address, int port)
    {
        m_socket = ::socket (AF_INET, SOCK_STREAM, 0);
        sockaddr_in to {};
        to.sin_family = AF_INET;
        to.sin_port = htons ((uint16_t) port);
        ::inet_pton (AF_INET, address, &to.sin_addr);
        m_connected = ::connect (m_socket, reinterpret_cast<sockaddr*> (&to), sizeof (to)) == 0;
    }
    ~RawClient() { ::close (m_socket); }

    bool Connected() const { return m_connected; }
    void Send (const std::string& bytes) { [[maybe_unused]] const auto sent = ::send (m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /** What arrives until the server closes; nothing when `maxMs` pass first. */
    std::optional<std::string> ReadToEnd (int maxMs = 30000)
    {
        std::string received;
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maxMs;
        for (;;)
        {
            const int left = (int) (end - juce::Time::getMillisecondCounter());
            if (left <= 0)
                return std::nullopt;
            pollfd waiting { m_socket, POLLIN, 0 };
            if (::poll (&waiting, 1, left) <= 0)
                continue;
            char buffer[4096];
            const auto got = ::recv (m_socket, buffer, sizeof (buffer), 0);
            if (got <= 0)
                return received;
            received.append (buffer, (size_t) got);
        }
    }

    /** Whether the server has answered (or closed) by now. */
    bool HasAnswer()
    {
        pollfd waiting { m_socket, POLLIN, 0 };
        return ::poll (&waiting, 1, 0) > 0;
    }

private:
    int m_socket = -1;
    bool m_connected = false;
};

class T3kLoopbackServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.setRedirectHandler ([this] (juce::String query) { queries.add (query); });
        ASSERT_TRUE (server.start());
    }

    juce::String Url (const char* target) const { return "http://127.0.0.1:" + juce::String (server.getPort()) + target; }

    t3k::LoopbackServer server;
    juce::StringArray queries;
};
} // namespace

TEST_F (T3kLoopbackServer, TheRedirectGetsThePageAndItsQueryReachesTheHandler)
{
    if (! CurlInstalled())
        GTEST_SKIP() << "curl missing (scripts/setup.sh installs it)";
    EXPECT_EQ (server.redirectUri(), Url ("/callback"));
    const auto answer = RunCurl ({ "-sS", "-i", Url ("/callback?code=1&state=2") });
    ASSERT_EQ (answer.exitCode, 0);
    const auto page = t3k::LoopbackServer::successPage().toStdString();
    EXPECT_EQ (answer.output, "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string (page.size())
                                  + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + page);
    EXPECT_NE (page.find ("<title>You're all set</title>"), std::string::npos);
    EXPECT_NE (page.find ("<p>You can close this tab and return to the app.</p>"), std::string::npos);
    ASSERT_TRUE (DispatchUntil ([&] { return ! queries.isEmpty(); }));
    EXPECT_EQ (queries, juce::StringArray ({ "code=1&state=2" }));

    // One use: nobody gets a second answer from this port.
    ASSERT_TRUE (DispatchUntil ([&] { return ! server.isServing(); }));
    EXPECT_FALSE (RawClient ("127.0.0.1", server.getPort()).Connected());
}

TEST_F (T3kLoopbackServer, TheRootIsAnsweredAsTheRedirectWithAnEmptyQuery)
{
    if (! CurlInstalled())
        GTEST_SKIP() << "curl missing (scripts/setup.sh installs it)";
    const auto answer = RunCurl ({ "-sS", "-i", Url ("/") });
    EXPECT_EQ (answer.output.rfind ("HTTP/1.1 200 OK\r\n", 0), 0u);
    ASSERT_TRUE (DispatchUntil ([&] { return ! queries.isEmpty(); }));
    EXPECT_EQ (queries, juce::StringArray ({ "" }));
}

TEST_F (T3kLoopbackServer, OtherMethodsAndPathsGetAnEmpty404AndTheServerGoesOn)
{
    if (! CurlInstalled())
        GTEST_SKIP() << "curl missing (scripts/setup.sh installs it)";
    const juce::StringArray requests[] = {
        { "-X", "POST", "--data", "code=1", Url ("/callback?code=1") },
        { Url ("/callback/?code=1") },
        { Url ("/favicon.ico") },
        { "-X", "HEAD", Url ("/callback") },
    };
    for (const auto& request : requests)
    {
        auto args = juce::StringArray { "-sS", "-i" };
        args.addArray (request);
        EXPECT_EQ (RunCurl (args).output, kNotFound) << request.joinIntoString (" ");
    }
    EXPECT_TRUE (server.isServing());
    server.stop();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (queries.isEmpty());
}

TEST_F (T3kLoopbackServer, OverlongSilentAndTrickledHeadsAreStillAnswered)
{
    {
        RawClient overlong ("127.0.0.1", server.getPort());
        ASSERT_TRUE (overlong.Connected());
        overlong.Send ("GET /nothing" + std::string (20000, 'a'));
        EXPECT_EQ (overlong.ReadToEnd(), kNotFound);
    }
    {
        // Nothing sent: answered after the silence, not held for good.
        RawClient silent ("127.0.0.1", server.getPort());
        ASSERT_TRUE (silent.Connected());
        EXPECT_EQ (silent.ReadToEnd(), kNotFound);
    }
    {
        // A byte now and then, never silent for long: cut off by the bound of the whole
        // connection long before the client would have finished.
        RawClient trickle ("127.0.0.1", server.getPort());
        ASSERT_TRUE (trickle.Connected());
        bool answered = false;
        for (int i = 0; i < 60 && ! answered; ++i)
        {
            trickle.Send ("X");
            juce::Thread::sleep (500);
            answered = trickle.HasAnswer();
        }
        EXPECT_TRUE (answered);
        EXPECT_EQ (trickle.ReadToEnd(), kNotFound);
    }
    EXPECT_TRUE (queries.isEmpty());
}

TEST_F (T3kLoopbackServer, ListensOnlyOn127001AndOnOnePort)
{
    const int port = server.getPort();
    EXPECT_GT (port, 0);
    EXPECT_FALSE (RawClient ("127.0.0.2", port).Connected());
    EXPECT_TRUE (server.start());
    EXPECT_EQ (server.getPort(), port);
    server.stop();
    EXPECT_EQ (server.redirectUri(), "");
    EXPECT_FALSE (RawClient ("127.0.0.1", port).Connected());
}

TEST_F (T3kLoopbackServer, StopClosesAConnectionBeingServedAndJoins)
{
    RawClient holder ("127.0.0.1", server.getPort());
    ASSERT_TRUE (holder.Connected());
    holder.Send ("GET /nothing");
    server.stop();
    EXPECT_FALSE (server.isServing());
    // Closed or reset, but not left open.
    EXPECT_TRUE (holder.ReadToEnd().has_value());
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (queries.isEmpty());
}

TEST (T3kLoopbackServerIdle, HasNoRedirectUriBeforeItStarts)
{
    t3k::LoopbackServer server;
    EXPECT_EQ (server.redirectUri(), "");
    server.stop();
    EXPECT_EQ (server.getPort(), 0);
}
