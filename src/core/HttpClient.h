#pragma once

#include <juce_core/juce_core.h>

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
        ends the exchange. */
    int timeoutMs = 30000;
    /** A longer answer, announced or received, ends the exchange with "Answer too large from". */
    juce::int64 maxBodyBytes = 8 * 1024 * 1024;
    /** Redirects followed, each checked with IsPermittedWebAddress first. */
    int maxRedirects = 5;
    /** Largest piece read at a time (a download's progress moves by pieces). */
    int readPieceBytes = 65536;
    /** Told after each piece (total -1 when the server gave no length); false stops the
        exchange with "Stopped the answer from". Runs on the calling thread. */
    std::function<bool (juce::int64 received, juce::int64 total)> onProgress;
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

private:
    friend class HttpClient;
    bool Add (juce::WebInputStream* stream);
    void Remove (juce::WebInputStream* stream);

    mutable std::mutex m_mutex;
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

/** https, or http to this machine by name ("127.0.0.1", "localhost"): the only addresses the
    program sends to, and the only redirect targets it follows. */
bool IsPermittedWebAddress (const juce::URL& url);

/** The UTF-8 bytes of a text body. */
juce::MemoryBlock TextBody (const juce::String& text);
