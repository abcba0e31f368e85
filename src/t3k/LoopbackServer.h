#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace t3k
{
/** The one-use HTTP server that receives the browser's sign-in redirect. It listens on
    127.0.0.1 only, on a port the system picks, and serves up to kMaxConnections at once on
    its own thread, so a silent or slow connection never holds up the browser's. With every
    place taken, the next connection waits in the system's queue for a place; only when that
    queue is full too does the connection silent longest since it came (for kEvictSilentMs at
    least) give its place up. Only
    "GET /callback" carrying the expected state is the redirect: its query goes to the
    message thread and the browser waits for the page answerRedirect() gives it; the
    listener is closed then. Anything else is answered (404, 400, 431, 408) and the server
    goes on; a head cut off before its end is no request. With no redirect after kGiveUpMs
    of the program's Clock it stops and says so. Owned by the sign-in flow; start, stop,
    the handlers and the answer are the message thread's. */
class LoopbackServer : private juce::Thread
{
public:
    /** `places`: the connections served at once (fewer when the descriptors are few);
        `queue`: the length of the system's queue of connections waiting for a place (below
        zero: the system's own). */
    explicit LoopbackServer (int places = kMaxConnections, int queue = -1);
    /** As stop(); the handlers are dropped without being called. */
    ~LoopbackServer() override;

    /** True when listening (also when it already was: same port). */
    bool start();
    /** Closes the listener and every connection (a browser still waiting gets the page
        saying the sign-in stopped), and joins the thread. */
    void stop();
    /** "http://127.0.0.1:<port>/callback" while started; "" otherwise. */
    juce::String redirectUri() const;
    int getPort() const { return m_port.load(); }
    /** False once the redirect was answered or the server gave up, and after stop. */
    bool isServing() const { return isThreadRunning(); }
    /** True from the moment the redirect was taken (before its handler runs). */
    bool hasRedirect() const { return m_taken.load(); }

    /** The state the redirect must carry: until set, every callback gets 400. */
    void expectState (const juce::String& state);
    /** Called on the message thread with the raw query of the redirect. Installed under the
        lock the server thread copies it with, so set it before start() and no connection
        can slip past it. */
    void setRedirectHandler (std::function<void (juce::String)> handler);
    /** Called on the message thread when kGiveUpMs passed without the redirect. */
    void setGiveUpHandler (std::function<void()> handler);
    /** The page the waiting browser gets: that the sign-in succeeded, or failed with `reason`
        (shown as text). Ignored unless a redirect is waiting. */
    void answerRedirect (bool signedIn, const juce::String& reason);

    /** The page for a sign-in that succeeded or failed (`reason` is escaped). */
    static juce::String resultPage (bool signedIn, const juce::String& reason);

    enum class Verdict
    {
        redirect,
        notFound,
        badRequest,
        tooLarge
    };
    /** Judges one whole request head (the bytes up to its blank line); for the redirect,
        `query` is its raw query. */
    static Verdict judge (const juce::String& head, const juce::String& expectedState, juce::String& query);

    /** A longer head gets 431. */
    static constexpr int kMaxHeadBytes = 8192;
    /** A browser sends its whole head at once; a slow or silent client gets no longer. */
    static constexpr int kConnectionMs = 5000;
    static constexpr int kSilenceMs = 2000;
    /** Connections served at once. Descriptors are cheap, and a local program holding every
        place with connections that trickle a head must not lock the browser out. */
    static constexpr int kMaxConnections = 1024;
    /** When every place is taken and the system's queue is full, a connection that sent
        nothing for this long since it came may be closed (408) for the next; one that sent
        part of a head never is. Otherwise a silent one still has kSilenceMs. */
    static constexpr int kEvictSilentMs = 1000;
    /** How long the redirect is awaited. */
    static constexpr juce::uint32 kGiveUpMs = 10 * 60 * 1000;
    /** How long the browser is kept waiting for the code exchange's outcome. */
    static constexpr juce::uint32 kAnswerMs = 2 * 60 * 1000;

private:
    struct Connection;

    void run() override;
    /** Reads what has arrived; the connection's verdict once its head is whole (or too long,
        or late), else nothing. False when the connection is to be dropped unanswered. */
    bool serve (Connection& connection, bool readable, juce::uint32 now, std::optional<juce::String>& redirectQuery);
    /** Sends the page once answerRedirect (or stop) decided it, or the wait ran out. */
    void awaitAnswer (Connection& browser);

    /** The place of the oldest connection that may give its place up; none when none may. */
    static std::optional<size_t> evictable (const std::vector<std::unique_ptr<Connection>>& open, juce::uint32 now);

    const int m_places;
    const int m_queue;
    int m_servedAtOnce = 0; // m_places, bounded by the descriptor limit at start
    std::unique_ptr<juce::StreamingSocket> m_listener;
    std::atomic<int> m_port { 0 };
    std::atomic<bool> m_taken { false };
    juce::uint32 m_startedAt = 0;
    juce::CriticalSection m_lock;
    std::function<void (juce::String)> m_onRedirect;
    std::function<void()> m_onGiveUp;
    juce::String m_state;
    // The page decided for the waiting browser (under m_lock).
    bool m_answered = false;
    juce::String m_answer;
    juce::WaitableEvent m_answerReady;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoopbackServer)
};
} // namespace t3k
