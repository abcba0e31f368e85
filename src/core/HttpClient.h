#pragma once

#include <juce_core/juce_core.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

/** One exchange with a web server, as every web service of the program sends it. */
struct HttpRequest
{
    juce::URL url;
    /** "GET", "POST", "PUT", "PATCH", "DELETE"... Only "POST", "PUT" and "PATCH" (exactly
        so spelt) carry the body. */
    juce::String method = "GET";
    /** Sent in insertion order; names compare case-insensitively. */
    juce::StringPairArray headers;
    juce::MemoryBlock body;
    /** Connection time-out, and the stall limit: less than 100 bytes a second for this long
        ends the exchange, before any answer with "No answer in time from". */
    int timeoutMs = 30000;
    /** The whole exchange, redirects and body included: past this it ends with "No whole
        answer in time from", however steadily bytes trickle in. */
    int deadlineMs = 5 * 60 * 1000;
    /** A longer answer, announced or received, ends the exchange with "Answer too large from". */
    juce::int64 maxBodyBytes = 8 * 1024 * 1024;
    /** Redirects followed, each checked with IsPermittedRequestAddress first. */
    int maxRedirects = 5;
    /** Largest piece read at a time (a download's progress moves by pieces). */
    int readPieceBytes = 65536;
    /** Told after each piece (total -1 when the server gave no length); false stops the
        exchange with "Stopped the answer from". Runs on the calling thread. */
    std::function<bool (juce::int64 received, juce::int64 total)> onProgress;
};

/** Why an exchange ended without a whole HTTP answer: what callers choose their words and
    advice by (the error's text is for the log and the user, never to be matched). */
enum class HttpFailureKind
{
    none,      ///< an HTTP answer arrived, whatever its status
    refused,   ///< the web gate refused the address, or a redirect's: nothing was sent
    unreached, ///< no server answered
    unanswered, ///< a server took the connection and said nothing until the time-out
    cutShort,  ///< an answer began, then ended or stalled before it was whole
    timedOut,  ///< no whole answer before the request's deadline
    stopped,   ///< the group was cancelled or the progress callback said no
    tooLarge,  ///< longer than the request's maxBodyBytes
};

struct HttpResponse
{
    /** 0 when no HTTP answer arrived (or the exchange was stopped). */
    int status = 0;
    juce::MemoryBlock body;
    /** Names lower-cased; lookups are case-insensitive anyway. JUCE's curl stream loses the
        first header after the status line (servers lead with Date or Server). */
    juce::StringPairArray headers;
    /** Why no answer arrived; empty whenever `status` is not 0. */
    juce::String error;
    /** The kind of `error`; none whenever `status` is not 0. */
    HttpFailureKind failure = HttpFailureKind::none;
};

/** The running exchanges of one owner (a pool, a service), which its destructor stops:
    thread pools kill a job still busy when their wait ends, so the owner aborts the network
    first. Any thread. */
class HttpCancelGroup
{
public:
    HttpCancelGroup() = default;

    /** Aborts every running exchange of the group within about a second; exchanges started
        afterwards fail at once. */
    void CancelAll();
    bool IsCancelled() const;
    /** Waits up to `ms` for CancelAll; true when cancelled. A pause between attempts that a
        cancel ends at once. */
    bool WaitForCancel (int ms) const;

private:
    friend class HttpClient;
    bool Add (juce::WebInputStream* stream);
    void Remove (juce::WebInputStream* stream);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cancelSignal;
    std::vector<juce::WebInputStream*> m_running;
    bool m_cancelled = false;

    JUCE_DECLARE_NON_COPYABLE (HttpCancelGroup)
};

/** The one HTTP client of the program, on JUCE's web streams. Blocks the calling thread;
    any thread, several at a time. */
class HttpClient
{
public:
    /** Never throws. Redirects are followed here, not by the library, so that each target is
        checked; a redirect to another host, port or scheme leaves "Authorization" behind. */
    static HttpResponse Perform (const HttpRequest& request, HttpCancelGroup* group = nullptr);
};

/** While it lives, plain http may go to the origin (scheme, host, port) of a base URL that a
    setting names, when that is plain http to this machine: a local stand-in of a service, a
    test's server. Other base URLs are ignored. Held by whoever holds the setting; any thread. */
class PlainHttpBase
{
public:
    explicit PlainHttpBase (const juce::String& baseUrl);
    ~PlainHttpBase();

    /** False when the base URL was not plain http to this machine (nothing was opened). */
    bool IsOpen() const { return m_origin.isNotEmpty(); }

private:
    juce::String m_origin;

    JUCE_DECLARE_NON_COPYABLE (PlainHttpBase)
};

/** A base URL a setting may name: https, or http to this machine by name ("127.0.0.1",
    "localhost"). The host is read as curl reads it and must be the one JUCE reads; a URL
    with user information ("http://localhost:1@192.0.2.2/") is refused. */
bool IsPermittedWebAddress (const juce::URL& url);

/** The only addresses the program sends to and the only redirect targets it follows: https
    (read as IsPermittedWebAddress reads it), or plain http to the origin of a PlainHttpBase
    alive now. */
bool IsPermittedRequestAddress (const juce::URL& url);

/** The UTF-8 bytes of a text body. */
juce::MemoryBlock TextBody (const juce::String& text);
