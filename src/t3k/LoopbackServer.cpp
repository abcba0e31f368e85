#include "t3k/LoopbackServer.h"

#include "core/Clock.h"
#include "core/Utf8Text.h"
#include "t3k/Pkce.h"
#include "t3k/SocketSend.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <vector>

namespace t3k
{
namespace
{
// Short enough that stop() returns at once, long enough to cost nothing while idle.
constexpr int kPollStepMs = 50;

const char* StatusLine (LoopbackServer::Verdict verdict)
{
    switch (verdict)
    {
        case LoopbackServer::Verdict::badRequest: return "400 Bad Request";
        case LoopbackServer::Verdict::tooLarge: return "431 Request Header Fields Too Large";
        case LoopbackServer::Verdict::notFound:
        case LoopbackServer::Verdict::redirect: break;
    }
    return "404 Not Found";
}

juce::String EmptyAnswer (const char* status)
{
    return juce::String ("HTTP/1.1 ") + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

juce::String EscapedHtml (const juce::String& text)
{
    return text.replace ("&", "&amp;").replace ("<", "&lt;").replace (">", "&gt;").replace ("\"", "&quot;").replace ("'", "&#39;");
}

void Send (juce::StreamingSocket& socket, const juce::String& text)
{
    sendAll (socket.getRawSocketHandle(), text.toRawUTF8(), text.getNumBytesAsUTF8());
}

/** The connections that may be served at once: `places`, the soft descriptor limit raised
    for them (toward the hard one) where it is low, and half of it left to the rest of the
    program. */
int PlacesWithinDescriptorLimit (int places)
{
    rlimit limit {};
    if (::getrlimit (RLIMIT_NOFILE, &limit) != 0)
        return juce::jmin (places, 64);
    const auto wanted = (rlim_t) places * 2;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted)
    {
        auto raised = limit;
        raised.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min (wanted, limit.rlim_max);
        if (::setrlimit (RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= wanted)
        return places;
    return (int) std::max ((rlim_t) 1, limit.rlim_cur / 2);
}

/** Whether the listener's queue of connections not yet taken is full, so that the system
    turns the next one away. Full when the system cannot tell. */
bool QueueIsFull (juce::StreamingSocket& listener)
{
    // For a listener the system reports the queue's length and its room in these two.
    tcp_info info {};
    socklen_t size = sizeof (info);
    if (::getsockopt (listener.getRawSocketHandle(), IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
        return true;
    return info.tcpi_unacked > info.tcpi_sacked;
}

/** Whether the peer has sent bytes (or ended) that are not read yet. */
bool HasUnreadInput (juce::StreamingSocket& socket)
{
    char byte;
    const auto got = ::recv (socket.getRawSocketHandle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return got >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
}

/** Ends a connection after its answer. Closing with unread bytes resets it, and a reset can
    throw the answer away before the client reads it: take in what has already come. */
void Close (juce::StreamingSocket& socket)
{
    const int fd = socket.getRawSocketHandle();
    ::shutdown (fd, SHUT_WR);
    char sink[4096];
    for (int i = 0; i < 16 && ::recv (fd, sink, sizeof (sink), MSG_DONTWAIT) > 0; ++i)
    {
    }
    socket.close();
}
} // namespace

struct LoopbackServer::Connection
{
    std::unique_ptr<juce::StreamingSocket> socket;
    std::string head;
    juce::uint32 openedAt = 0;
    juce::uint32 lastByteAt = 0;
};

LoopbackServer::LoopbackServer (int places, int queue)
    : juce::Thread ("TONE3000 loopback"), m_places (juce::jmax (1, places)), m_queue (queue)
{
}

LoopbackServer::~LoopbackServer()
{
    setRedirectHandler ({});
    setGiveUpHandler ({});
    stop();
}

bool LoopbackServer::start()
{
    if (m_port.load() > 0 && isThreadRunning() && ! m_taken.load())
        return true;
    // A server that took its redirect or gave up has closed its listener: bind anew.
    stop();
    auto listener = std::make_unique<juce::StreamingSocket>();
    if (! listener->createListener (0, "127.0.0.1"))
        return false;
    // A listener takes a new length of its queue by being told again.
    if (m_queue >= 0 && ::listen (listener->getRawSocketHandle(), m_queue) != 0)
        return false;
    const int port = listener->getBoundPort();
    if (port <= 0)
        return false;
    {
        const juce::ScopedLock lock (m_lock);
        m_answered = false;
        m_answer = {};
    }
    m_answerReady.reset();
    m_taken.store (false);
    m_servedAtOnce = PlacesWithinDescriptorLimit (m_places);
    m_startedAt = Clock::Get().Now();
    // The thread alone touches the listener from here until it is joined.
    m_listener = std::move (listener);
    m_port.store (port);
    if (! startThread())
    {
        m_listener.reset();
        m_port.store (0);
        return false;
    }
    return true;
}

void LoopbackServer::stop()
{
    signalThreadShouldExit();
    m_answerReady.signal();
    // Every wait of the thread is a short step that checks the exit flag, so this join is
    // bounded without closing sockets under its feet.
    waitForThreadToExit (-1);
    m_listener.reset();
    m_port.store (0);
    const juce::ScopedLock lock (m_lock);
    m_state = {};
}

juce::String LoopbackServer::redirectUri() const
{
    const int port = m_port.load();
    return port > 0 ? "http://127.0.0.1:" + juce::String (port) + "/callback" : juce::String();
}

void LoopbackServer::expectState (const juce::String& state)
{
    const juce::ScopedLock lock (m_lock);
    m_state = state;
}

void LoopbackServer::setRedirectHandler (std::function<void (juce::String)> handler)
{
    const juce::ScopedLock lock (m_lock);
    m_onRedirect = std::move (handler);
}

void LoopbackServer::setGiveUpHandler (std::function<void()> handler)
{
    const juce::ScopedLock lock (m_lock);
    m_onGiveUp = std::move (handler);
}

void LoopbackServer::answerRedirect (bool signedIn, const juce::String& reason)
{
    {
        const juce::ScopedLock lock (m_lock);
        if (! m_taken.load() || m_answered)
            return;
        m_answered = true;
        m_answer = resultPage (signedIn, reason);
    }
    m_answerReady.signal();
}

juce::String LoopbackServer::resultPage (bool signedIn, const juce::String& reason)
{
    const juce::String title = signedIn ? "You're all set" : "Not signed in";
    const juce::String message = signedIn ? juce::String ("You can close this tab and return to the app.")
                                          : EscapedHtml (reason.isNotEmpty() ? reason : juce::String ("The sign-in did not complete."))
                                                + " You can close this tab and try again in the app.";
    return "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + title
           + "</title><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><style>"
             "body{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;"
             "background:#0f0f10;color:#f5f5f5;font:16px/1.5 -apple-system,\"Segoe UI\",Helvetica,Arial,sans-serif}"
             "main{text-align:center;padding:32px}h1{font-size:22px;margin:0 0 8px}p{margin:0;opacity:.75}"
             "</style></head><body><main><h1>"
           + title + "</h1><p>" + message + "</p></main></body></html>";
}

LoopbackServer::Verdict LoopbackServer::judge (const juce::String& head, const juce::String& expectedState, juce::String& query)
{
    const auto requestLine = head.upToFirstOccurrenceOf ("\r\n", false, false);
    const auto parts = juce::StringArray::fromTokens (requestLine, " ", "");
    if (parts.size() != 3 || ! parts[2].startsWith ("HTTP/1."))
        return Verdict::badRequest;
    const auto& target = parts[1];
    if (parts[0] != "GET" || target.upToFirstOccurrenceOf ("?", false, false) != "/callback")
        return Verdict::notFound;
    const auto raw = target.fromFirstOccurrenceOf ("?", false, false);
    // A stray request (a prefetch, another program) carries no state or another one.
    if (expectedState.isEmpty() || parseRedirect (raw).state != expectedState)
        return Verdict::badRequest;
    query = raw;
    return Verdict::redirect;
}

std::optional<size_t> LoopbackServer::evictable (const std::vector<std::unique_ptr<Connection>>& open, juce::uint32 now)
{
    std::optional<size_t> oldest;
    for (size_t i = 0; i < open.size(); ++i)
    {
        const auto& connection = *open[i];
        if (! connection.head.empty() || now - connection.openedAt < (juce::uint32) kEvictSilentMs)
            continue;
        if (! oldest || now - connection.openedAt > now - open[*oldest]->openedAt)
            oldest = i;
    }
    return oldest;
}

void LoopbackServer::run()
{
    std::vector<std::unique_ptr<Connection>> open;
    bool acceptFailed = false;
    while (! threadShouldExit())
    {
        const auto now = Clock::Get().Now();
        if (now - m_startedAt >= kGiveUpMs)
        {
            std::function<void()> handler;
            {
                const juce::ScopedLock lock (m_lock);
                handler = m_onGiveUp;
            }
            m_listener->close();
            if (handler)
                juce::MessageManager::callAsync (std::move (handler));
            return;
        }
        // With no place free, a newcomer waits in the system's queue, in the order it came:
        // closing it unread let a program holding every place lock the browser out. A silent
        // connection gives its place up only when the queue is full too: a browser may open
        // one before it has its request (and then waits with it), and a program filling the
        // places must not get that one closed.
        const bool full = (int) open.size() >= m_servedAtOnce;
        const bool evict = full && QueueIsFull (*m_listener) && evictable (open, now);
        const bool room = ! acceptFailed && (! full || evict);
        acceptFailed = false;
        std::vector<pollfd> waiting { { m_listener->getRawSocketHandle(), (short) (room ? POLLIN : 0), 0 } };
        for (const auto& connection : open)
            waiting.push_back ({ connection->socket->getRawSocketHandle(), POLLIN, 0 });
        if (::poll (waiting.data(), (nfds_t) waiting.size(), kPollStepMs) < 0 && errno != EINTR)
            return;
        if ((waiting[0].revents & (POLLERR | POLLNVAL)) != 0)
            return; // a listener in error takes no more connections

        // What has arrived is read before any place is given up, so that a connection
        // whose head is in is never taken for a silent one.
        for (size_t i = 0; i < open.size(); ++i)
        {
            auto& connection = *open[i];
            const bool readable = (waiting[i + 1].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
            std::optional<juce::String> query;
            if (! serve (connection, readable, now, query))
            {
                connection.socket->close();
                continue;
            }
            if (! query)
                continue;
            // One use: once the redirect is in, nobody else gets to answer it.
            m_taken.store (true);
            m_listener->close();
            std::function<void (juce::String)> handler;
            {
                const juce::ScopedLock lock (m_lock);
                handler = m_onRedirect;
            }
            if (handler)
                juce::MessageManager::callAsync ([handler = std::move (handler), query = *query] { handler (query); });
            awaitAnswer (connection);
            return;
        }
        open.erase (std::remove_if (open.begin(), open.end(), [] (const auto& c) { return ! c->socket->isConnected(); }), open.end());

        if ((waiting[0].revents & POLLIN) == 0)
            continue;
        while ((int) open.size() >= m_servedAtOnce && QueueIsFull (*m_listener))
        {
            const auto oldest = evictable (open, now);
            if (! oldest)
                break;
            auto& connection = *open[*oldest];
            // Bytes that came since the poll: it is read next time round, and the
            // newcomer waits until then.
            if (HasUnreadInput (*connection.socket))
                break;
            Send (*connection.socket, EmptyAnswer ("408 Request Timeout"));
            Close (*connection.socket);
            open.erase (open.begin() + (std::ptrdiff_t) *oldest);
        }
        if ((int) open.size() >= m_servedAtOnce)
            continue;
        if (std::unique_ptr<juce::StreamingSocket> socket { m_listener->waitForNextConnection() })
        {
            auto connection = std::make_unique<Connection>();
            connection->socket = std::move (socket);
            connection->openedAt = connection->lastByteAt = now;
            open.push_back (std::move (connection));
        }
        else
            acceptFailed = true; // out of descriptors: the next poll waits on the open ones only
    }
}

bool LoopbackServer::serve (Connection& connection, bool readable, juce::uint32 now, std::optional<juce::String>& redirectQuery)
{
    auto& socket = *connection.socket;
    if (readable)
    {
        char buffer[4096];
        const auto got = ::recv (socket.getRawSocketHandle(), buffer, sizeof (buffer), MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return false; // ended before its head was whole: no request
        if (got > 0)
        {
            connection.head.append (buffer, (size_t) got);
            connection.lastByteAt = now;
        }
    }
    const auto end = connection.head.find ("\r\n\r\n");
    const auto headBytes = end == std::string::npos ? connection.head.size() : end + 4;
    if (headBytes > (size_t) kMaxHeadBytes)
    {
        Send (socket, EmptyAnswer (StatusLine (Verdict::tooLarge)));
        Close (socket);
        return false;
    }
    if (end == std::string::npos)
    {
        if (now - connection.openedAt < (juce::uint32) kConnectionMs && now - connection.lastByteAt < (juce::uint32) kSilenceMs)
            return true;
        Send (socket, EmptyAnswer ("408 Request Timeout"));
        Close (socket);
        return false;
    }
    // The framework's strings assume valid UTF-8: anything else is no request of ours.
    juce::String headText;
    juce::String expected;
    {
        const juce::ScopedLock lock (m_lock);
        expected = m_state;
    }
    juce::String query;
    const auto verdict = DecodeUtf8 (connection.head.data(), end, headText).wasOk() ? judge (headText, expected, query)
                                                                                     : Verdict::badRequest;
    if (verdict == Verdict::redirect)
    {
        redirectQuery = query;
        return true;
    }
    Send (socket, EmptyAnswer (StatusLine (verdict)));
    Close (socket);
    return false;
}

void LoopbackServer::awaitAnswer (Connection& browser)
{
    const auto takenAt = Clock::Get().Now();
    juce::String page;
    for (;;)
    {
        {
            const juce::ScopedLock lock (m_lock);
            if (m_answered)
            {
                page = m_answer;
                break;
            }
        }
        if (threadShouldExit())
        {
            page = resultPage (false, "The sign-in was stopped in the app.");
            break;
        }
        if (Clock::ElapsedSince (takenAt) >= kAnswerMs)
        {
            page = resultPage (false, "The app did not finish the sign-in in time.");
            break;
        }
        m_answerReady.wait (kPollStepMs);
    }
    Send (*browser.socket,
          "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + juce::String ((int) page.getNumBytesAsUTF8())
              + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + page);
    Close (*browser.socket);
}
} // namespace t3k
