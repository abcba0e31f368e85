#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <memory>

namespace t3k
{
/** The one-use HTTP server that receives the browser's sign-in redirect: it listens on
    127.0.0.1 only, on a port the system picks, answers "GET /callback" (and "GET /") with
    the "You're all set" page, posts the query to the message thread, and then stops
    accepting; everything else gets 404. One connection at a time on its own thread, each
    bounded to 16383 bytes of head and 5 s in all. Owned by the sign-in flow; start, stop
    and the handler are the message thread's. */
class LoopbackServer : private juce::Thread
{
public:
    LoopbackServer();
    /** As stop(); the handler is dropped without being called. */
    ~LoopbackServer() override;

    /** True when listening (also when it already was: same port). */
    bool start();
    /** Closes the listener and any connection being served, and joins the thread. */
    void stop();
    /** "http://127.0.0.1:<port>/callback" while started; "" otherwise. */
    juce::String redirectUri() const;
    int getPort() const { return m_port.load(); }
    /** False once the redirect was answered (the listener is closed then) or after stop. */
    bool isServing() const { return isThreadRunning(); }

    /** Called on the message thread with the raw query of the accepted redirect. Installed
        under the lock the server thread copies it with, so set it before start() and no
        connection can slip past it. */
    void setRedirectHandler (std::function<void (juce::String)> handler);

    static juce::String successPage();

    /** Answers one request head (the bytes received); `accepted` tells whether it was the
        redirect. */
    static juce::String answerFor (const juce::String& head, juce::String& query, bool& accepted);

    static constexpr int kMaxHeadBytes = 16383;
    /** A browser sends its whole head at once; a slow or silent client gets no longer. */
    static constexpr int kConnectionMs = 5000;
    static constexpr int kSilenceMs = 2000;

private:
    void run() override;
    /** Reads, answers and closes; true when it answered the redirect. */
    bool handleConnection (juce::StreamingSocket& connection);
    void drainUnread (juce::StreamingSocket& connection, juce::uint32 deadline);
    /** What arrives before `deadline` with no pause longer than `quietMs`; 0 or less when
        nothing did (or the connection ended). */
    int readSome (juce::StreamingSocket& connection, juce::uint32 deadline, int quietMs, char* buffer, int size);
    /** Waits for `socket` up to `ms`, in short steps so stop() is never kept waiting: 1 when
        readable, 0 when not (or asked to exit), -1 on an error. */
    int waitReadable (juce::StreamingSocket& socket, int ms);

    std::unique_ptr<juce::StreamingSocket> m_listener;
    std::atomic<int> m_port { 0 };
    juce::CriticalSection m_handlerLock;
    std::function<void (juce::String)> m_onRedirect;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoopbackServer)
};
} // namespace t3k
