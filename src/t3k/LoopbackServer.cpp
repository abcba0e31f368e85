#include "t3k/LoopbackServer.h"

#include "core/Utf8Text.h"
#include "t3k/SocketSend.h"

#include <juce_events/juce_events.h>

#include <string>

namespace t3k
{
namespace
{
const char* const kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// Short enough that stop() returns at once, long enough to cost nothing while idle.
constexpr int kPollStepMs = 50;
} // namespace

LoopbackServer::LoopbackServer() : juce::Thread ("TONE3000 loopback")
{
}

LoopbackServer::~LoopbackServer()
{
    setRedirectHandler ({});
    stop();
}

bool LoopbackServer::start()
{
    if (m_port.load() > 0 && isThreadRunning())
        return true;
    // A server that answered its redirect has closed its listener: bind anew.
    stop();
    auto listener = std::make_unique<juce::StreamingSocket>();
    if (! listener->createListener (0, "127.0.0.1"))
        return false;
    const int port = listener->getBoundPort();
    if (port <= 0)
        return false;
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
    // Every wait of the thread is a short step that checks the exit flag, so this join is
    // bounded without closing sockets under its feet.
    waitForThreadToExit (-1);
    m_listener.reset();
    m_port.store (0);
}

juce::String LoopbackServer::redirectUri() const
{
    const int port = m_port.load();
    return port > 0 ? "http://127.0.0.1:" + juce::String (port) + "/callback" : juce::String();
}

void LoopbackServer::setRedirectHandler (std::function<void (juce::String)> handler)
{
    const juce::ScopedLock lock (m_handlerLock);
    m_onRedirect = std::move (handler);
}

juce::String LoopbackServer::successPage()
{
    const juce::String title = "You're all set";
    const juce::String message = "You can close this tab and return to the app.";
    return "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + title
           + "</title><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><style>"
             "body{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;"
             "background:#0f0f10;color:#f5f5f5;font:16px/1.5 -apple-system,\"Segoe UI\",Helvetica,Arial,sans-serif}"
             "main{text-align:center;padding:32px}h1{font-size:22px;margin:0 0 8px}p{margin:0;opacity:.75}"
             "</style></head><body><main><h1>"
           + title + "</h1><p>" + message + "</p></main></body></html>";
}

juce::String LoopbackServer::answerFor (const juce::String& head, juce::String& query, bool& accepted)
{
    accepted = false;
    const auto requestLine = head.upToFirstOccurrenceOf ("\r\n", false, false);
    const auto target = requestLine.fromFirstOccurrenceOf (" ", false, false).upToFirstOccurrenceOf (" ", false, false);
    const auto path = target.upToFirstOccurrenceOf ("?", false, false);
    if (! requestLine.startsWith ("GET ") || (path != "/callback" && path != "/"))
        return kNotFound;
    accepted = true;
    query = target.contains ("?") ? target.fromFirstOccurrenceOf ("?", false, false) : juce::String();
    const auto page = successPage();
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + juce::String ((int) page.getNumBytesAsUTF8())
           + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + page;
}

int LoopbackServer::waitReadable (juce::StreamingSocket& socket, int ms)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) juce::jmax (0, ms);
    for (;;)
    {
        if (threadShouldExit())
            return 0;
        const int left = (int) (end - juce::Time::getMillisecondCounter());
        if (left <= 0)
            return 0;
        const int ready = socket.waitUntilReady (true, juce::jmin (left, kPollStepMs));
        if (ready != 0)
            return ready;
    }
}

void LoopbackServer::run()
{
    while (! threadShouldExit())
    {
        const int ready = waitReadable (*m_listener, kPollStepMs * 4);
        if (ready < 0)
            return; // a listener in error takes no more connections
        if (ready == 0)
            continue;
        std::unique_ptr<juce::StreamingSocket> connection (m_listener->waitForNextConnection());
        if (connection == nullptr || threadShouldExit())
            continue;
        if (handleConnection (*connection))
        {
            // One use: once the redirect is in, nobody else gets to answer it.
            m_listener->close();
            return;
        }
    }
}

bool LoopbackServer::handleConnection (juce::StreamingSocket& connection)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) kConnectionMs;
    std::string head;
    head.reserve (256);
    bool complete = false;
    for (;;)
    {
        complete = head.find ("\r\n\r\n") != std::string::npos;
        if (complete || head.size() > (size_t) kMaxHeadBytes)
            break;
        char buffer[1024];
        const int got = readSome (connection, deadline, kSilenceMs, buffer, (int) sizeof (buffer));
        if (got <= 0)
            break;
        head.append (buffer, (size_t) got);
    }
    if (threadShouldExit())
        return false;
    // The framework's strings assume valid UTF-8: anything else is judged as nothing (404).
    juce::String headText;
    if (! DecodeUtf8 (head.data(), head.size(), headText).wasOk())
        headText = {};
    juce::String query;
    bool accepted = false;
    const auto answer = answerFor (headText, query, accepted);
    sendAll (connection.getRawSocketHandle(), answer.toRawUTF8(), answer.getNumBytesAsUTF8());
    if (! complete)
        drainUnread (connection, deadline);
    connection.close();
    if (! accepted)
        return false;
    std::function<void (juce::String)> handler;
    {
        const juce::ScopedLock lock (m_handlerLock);
        handler = m_onRedirect;
    }
    if (handler)
        juce::MessageManager::callAsync ([handler = std::move (handler), query] { handler (query); });
    return true;
}

void LoopbackServer::drainUnread (juce::StreamingSocket& connection, juce::uint32 deadline)
{
    // Closing with unread bytes resets the connection, and a reset can throw away the
    // answer before the client reads it: take in what is still coming, within bounds.
    constexpr int kQuietMs = 100;
    for (size_t drained = 0; drained < 65536;)
    {
        char buffer[1024];
        const int got = readSome (connection, deadline, kQuietMs, buffer, (int) sizeof (buffer));
        if (got <= 0)
            return;
        drained += (size_t) got;
    }
}

int LoopbackServer::readSome (juce::StreamingSocket& connection, juce::uint32 deadline, int quietMs, char* buffer, int size)
{
    const int left = (int) (deadline - juce::Time::getMillisecondCounter());
    if (waitReadable (connection, juce::jmin (left, quietMs)) <= 0)
        return 0;
    return connection.read (buffer, size, false);
}
} // namespace t3k
