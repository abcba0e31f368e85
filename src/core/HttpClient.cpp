#include "core/HttpClient.h"

#include "core/Utf8Text.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <optional>
#include <thread>

namespace
{
/** An address as curl reads it, default port filled in. */
struct WebAddress
{
    juce::String scheme, host;
    int port = 0;

    juce::String Origin() const { return scheme + "://" + host + ":" + juce::String (port); }
};

/** Reads the text JUCE hands curl with curl's own parser, so the host checked is the host
    connected to. Refuses user information, a part that is not UTF-8 (curl decodes "%80" in
    a host), and a host or port that JUCE reads otherwise (JUCE's reading decides where
    "Authorization" may go). */
std::optional<WebAddress> ReadAddress (const juce::URL& url)
{
    const auto text = url.toString (true);
    if (text.containsAnyOf ("\r\n\t") || text.isEmpty())
        return std::nullopt;
    std::unique_ptr<CURLU, decltype (&curl_url_cleanup)> handle (curl_url(), &curl_url_cleanup);
    if (handle == nullptr || curl_url_set (handle.get(), CURLUPART_URL, text.toRawUTF8(), 0) != CURLUE_OK)
        return std::nullopt;
    bool unreadable = false;
    const auto part = [&handle, &unreadable] (CURLUPart which, unsigned int flags) -> std::optional<juce::String> {
        char* value = nullptr;
        if (curl_url_get (handle.get(), which, &value, flags) != CURLUE_OK || value == nullptr)
            return std::nullopt;
        const auto size = std::strlen (value);
        juce::String result;
        // Byte for byte: a leading byte-order mark is part of a host, not dropped.
        const bool read = DecodeUtf8 (value, size, result).wasOk() && (size_t) result.getNumBytesAsUTF8() == size;
        curl_free (value);
        if (! read)
        {
            unreadable = true;
            return std::nullopt;
        }
        return result;
    };
    for (const auto which : { CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS })
        if (part (which, 0).has_value())
            return std::nullopt;
    const auto scheme = part (CURLUPART_SCHEME, 0);
    const auto host = part (CURLUPART_HOST, 0);
    const auto port = part (CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (unreadable || ! scheme || ! host || ! port || host->isEmpty())
        return std::nullopt;
    const auto explicitPort = part (CURLUPART_PORT, 0);
    if (! host->equalsIgnoreCase (url.getDomain()) || (explicitPort ? explicitPort->getIntValue() : 0) != url.getPort())
        return std::nullopt;
    return WebAddress { scheme->toLowerCase(), host->toLowerCase(), port->getIntValue() };
}

bool IsLoopbackHttp (const WebAddress& address)
{
    return address.scheme == "http" && (address.host == "127.0.0.1" || address.host == "localhost");
}

/** The origins PlainHttpBase holders opened, counted. */
std::mutex g_plainMutex;
std::map<juce::String, int> g_plainOrigins;

/** Cancels each watched stream whose deadline has passed: one thread for the process,
    started by the first exchange and joined at exit. */
class Deadlines
{
public:
    using Clock = std::chrono::steady_clock;

    struct Watch
    {
        juce::WebInputStream* stream;
        Clock::time_point due;
        bool fired = false; // under the mutex
    };

    static Deadlines& Get()
    {
        static Deadlines deadlines;
        return deadlines;
    }

    void Add (Watch& watch)
    {
        {
            const std::lock_guard lock (m_mutex);
            m_watches.push_back (&watch);
            if (! m_thread.joinable())
                m_thread = std::thread ([this] { Run(); });
        }
        m_changed.notify_all();
    }

    /** True when the deadline had cancelled the stream. */
    bool Remove (Watch& watch)
    {
        const std::lock_guard lock (m_mutex);
        m_watches.erase (std::remove (m_watches.begin(), m_watches.end(), &watch), m_watches.end());
        return watch.fired;
    }

private:
    ~Deadlines()
    {
        {
            const std::lock_guard lock (m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void Run()
    {
        std::unique_lock lock (m_mutex);
        while (! m_stopping)
        {
            auto next = Clock::time_point::max();
            const auto now = Clock::now();
            for (auto* watch : m_watches)
            {
                // Held while cancelling: a stream leaves the list before it is destroyed.
                if (! watch->fired && watch->due <= now)
                {
                    watch->fired = true;
                    watch->stream->cancel();
                }
                if (! watch->fired)
                    next = std::min (next, watch->due);
            }
            if (next == Clock::time_point::max())
                m_changed.wait (lock);
            else
                m_changed.wait_until (lock, next);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Watch*> m_watches;
    std::thread m_thread;
    bool m_stopping = false;
};

bool CarriesBody (const juce::String& method)
{
    return method == "POST" || method == "PUT" || method == "PATCH";
}

bool IsRedirect (int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

juce::String Origin (const juce::URL& url)
{
    const int port = url.getPort();
    return url.getScheme() + "://" + url.getDomain() + (port > 0 ? ":" + juce::String (port) : juce::String());
}

juce::URL ResolveLocation (const juce::URL& from, const juce::String& location)
{
    const auto lower = location.toLowerCase();
    if (lower.startsWith ("http://") || lower.startsWith ("https://"))
        return juce::URL (location);
    if (location.startsWith ("//"))
        return juce::URL (from.getScheme() + ":" + location);
    if (location.startsWith ("/"))
        return juce::URL (Origin (from) + location);
    const auto path = from.getSubPath();
    return juce::URL (Origin (from) + "/" + path.upToLastOccurrenceOf ("/", true, false) + location);
}

/** One line per header. Line breaks inside a name or value (a token from a server, say)
    are dropped: they would start headers of their own. */
juce::String HeaderText (const juce::StringPairArray& headers)
{
    const auto oneLine = [] (const juce::String& text) { return text.removeCharacters ("\r\n"); };
    juce::String text;
    for (int i = 0; i < headers.size(); ++i)
        text << oneLine (headers.getAllKeys()[i]) << ": " << oneLine (headers.getAllValues()[i]) << "\r\n";
    return text;
}

/** Names that never exist (the defaults of the host settings are such): not even looked up. */
bool IsReservedName (const juce::String& host)
{
    const auto name = host.toLowerCase();
    for (const auto* tld : { "example", "invalid", "test" })
        if (name == tld || name.endsWith (juce::String (".") + tld))
            return true;
    return false;
}

HttpResponse Failure (HttpFailureKind kind, const juce::String& why)
{
    HttpResponse response;
    response.error = why;
    response.failure = kind;
    return response;
}

/** "Refused the address of host", or for plain http the origin and the settings that could
    name it: no connection was made, which the user must not take for a network fault. */
HttpResponse Refusal (bool redirect, const juce::URL& url)
{
    auto response = Failure (HttpFailureKind::refused, (redirect ? "Refused a redirect to " : "Refused the address of ") + url.getDomain());
    if (const auto address = ReadAddress (url); address && address->scheme == "http")
        response.error = juce::String (redirect ? "Refused a redirect to " : "Refused ") + "http://" + address->host
                         + (address->port != 80 ? ":" + juce::String (address->port) : juce::String()) + "/: plain http is allowed only to this machine's addresses (127.0.0.1, localhost) named in "
                           "UPDATE_HOST, SHAREWELL_ORIGIN, SHAREWELL_SIGNIN_ORIGIN or TONE3000_HOST";
    return response;
}

} // namespace

void HttpCancelGroup::CancelAll()
{
    const std::lock_guard lock (m_mutex);
    m_cancelled = true;
    // Held while cancelling: a stream leaves the list before it is destroyed.
    for (auto* stream : m_running)
        stream->cancel();
    m_cancelSignal.notify_all();
}

bool HttpCancelGroup::WaitForCancel (int ms) const
{
    std::unique_lock lock (m_mutex);
    return m_cancelSignal.wait_for (lock, std::chrono::milliseconds (juce::jmax (0, ms)), [this] { return m_cancelled; });
}

bool HttpCancelGroup::IsCancelled() const
{
    const std::lock_guard lock (m_mutex);
    return m_cancelled;
}

bool HttpCancelGroup::Add (juce::WebInputStream* stream)
{
    const std::lock_guard lock (m_mutex);
    if (m_cancelled)
        return false;
    m_running.push_back (stream);
    return true;
}

void HttpCancelGroup::Remove (juce::WebInputStream* stream)
{
    const std::lock_guard lock (m_mutex);
    m_running.erase (std::remove (m_running.begin(), m_running.end(), stream), m_running.end());
}

HttpResponse HttpClient::Perform (const HttpRequest& request, HttpCancelGroup* group)
{
    auto url = request.url;
    auto method = request.method;
    auto headers = request.headers;
    bool withBody = CarriesBody (method) && ! request.body.isEmpty();

    if (! IsPermittedRequestAddress (url))
        return Refusal (false, url);
    if (IsReservedName (url.getDomain()))
        return Failure (HttpFailureKind::unreached, "Could not reach " + url.getDomain());

    const auto due = Deadlines::Clock::now() + std::chrono::milliseconds (juce::jmax (1, request.deadlineMs));
    for (int hop = 0;; ++hop)
    {
        const auto host = url.getDomain();
        juce::WebInputStream stream (withBody ? url.withPOSTData (request.body) : url, false);
        stream.withExtraHeaders (HeaderText (headers));
        stream.withCustomRequestCommand (method);
        stream.withConnectionTimeout (request.timeoutMs);
        stream.withNumRedirectsToFollow (0);

        // A local class may use the group's private members as this function may.
        struct Registration
        {
            HttpCancelGroup* group;
            juce::WebInputStream* stream;
            ~Registration()
            {
                if (group != nullptr)
                    group->Remove (stream);
            }
        };
        if (group != nullptr && ! group->Add (&stream))
            return Failure (HttpFailureKind::stopped, "Stopped before reaching " + host);
        const Registration registration { group, &stream };

        Deadlines::Watch watch { &stream, due };
        struct Watching
        {
            Deadlines::Watch& watch;
            ~Watching() { Deadlines::Get().Remove (watch); }
        };
        Deadlines::Get().Add (watch);
        const Watching watching { watch };
        // A stream the deadline cancelled reads as cut short or unreachable: say why instead.
        const auto fail = [&] (HttpFailureKind kind, const juce::String& why) {
            return Deadlines::Get().Remove (watch) ? Failure (HttpFailureKind::timedOut, "No whole answer in time from " + host)
                                                   : Failure (kind, why);
        };
        const auto cutShort = [&] {
            return group != nullptr && group->IsCancelled() ? fail (HttpFailureKind::stopped, "Stopped the answer from " + host)
                                                            : fail (HttpFailureKind::cutShort, "Answer cut short from " + host);
        };

        const auto began = juce::Time::getMillisecondCounterHiRes();
        const bool connected = stream.connect (nullptr);
        if (! connected || stream.isError())
        {
            // A status without the rest (a stall, a reset) must not pass for an empty answer.
            if (group != nullptr && group->IsCancelled())
                return fail (HttpFailureKind::stopped, "Stopped the answer from " + host);
            if (stream.getStatusCode() > 0)
                return fail (HttpFailureKind::cutShort, "Answer cut short from " + host);
            // Given up only after the whole time-out: the server took the request, or the
            // connection, and said nothing; a refused connection fails at once.
            const bool waitedOut = request.timeoutMs > 0 && juce::Time::getMillisecondCounterHiRes() - began >= request.timeoutMs;
            return waitedOut ? fail (HttpFailureKind::unanswered, "No answer in time from " + host)
                             : fail (HttpFailureKind::unreached, "Could not reach " + host);
        }
        HttpResponse response;
        response.status = stream.getStatusCode();

        const auto received = stream.getResponseHeaders();
        for (int i = 0; i < received.size(); ++i)
            response.headers.set (received.getAllKeys()[i].toLowerCase(), received.getAllValues()[i]);

        const auto location = response.headers["location"];
        if (IsRedirect (response.status) && location.isNotEmpty() && hop < request.maxRedirects)
        {
            const auto target = ResolveLocation (url, location);
            if (! IsPermittedRequestAddress (target))
                return Refusal (true, target);
            if (Origin (target) != Origin (url))
                headers.remove ("Authorization");
            if (response.status == 303 || ((response.status == 301 || response.status == 302) && method == "POST"))
            {
                method = "GET";
                withBody = false;
            }
            url = target;
            continue;
        }

        if (stream.getTotalLength() > request.maxBodyBytes)
            return Failure (HttpFailureKind::tooLarge, "Answer too large from " + host);

        const auto total = stream.getTotalLength();
        const int piece = juce::jlimit (1, 1 << 20, request.readPieceBytes);
        juce::HeapBlock<char> buffer (piece);
        for (;;)
        {
            const int got = stream.read (buffer.get(), piece);
            if (got <= 0)
                break;
            if ((juce::int64) response.body.getSize() + got > request.maxBodyBytes)
                return Failure (HttpFailureKind::tooLarge, "Answer too large from " + host);
            response.body.append (buffer.get(), (size_t) got);
            if (request.onProgress && ! request.onProgress ((juce::int64) response.body.getSize(), total))
                return Failure (HttpFailureKind::stopped, "Stopped the answer from " + host);
        }
        if (stream.isError())
            return cutShort();
        // A connection that closed early reads as a plain end: the announced length tells.
        if (total >= 0 && (juce::int64) response.body.getSize() != total)
            return cutShort();
        // Cancelled between the last piece and the end: the answer may lack its tail.
        if (Deadlines::Get().Remove (watch))
            return Failure (HttpFailureKind::timedOut, "No whole answer in time from " + host);
        return response;
    }
}

PlainHttpBase::PlainHttpBase (const juce::String& baseUrl)
{
    const auto address = ReadAddress (juce::URL (baseUrl.trim()));
    if (! address || ! IsLoopbackHttp (*address))
        return;
    m_origin = address->Origin();
    const std::lock_guard lock (g_plainMutex);
    ++g_plainOrigins[m_origin];
}

PlainHttpBase::~PlainHttpBase()
{
    if (m_origin.isEmpty())
        return;
    const std::lock_guard lock (g_plainMutex);
    if (--g_plainOrigins[m_origin] <= 0)
        g_plainOrigins.erase (m_origin);
}

bool IsPermittedWebAddress (const juce::URL& url)
{
    const auto address = ReadAddress (url);
    return address && (address->scheme == "https" || IsLoopbackHttp (*address));
}

bool IsPermittedRequestAddress (const juce::URL& url)
{
    const auto address = ReadAddress (url);
    if (! address)
        return false;
    if (address->scheme == "https")
        return true;
    if (! IsLoopbackHttp (*address))
        return false;
    const std::lock_guard lock (g_plainMutex);
    return g_plainOrigins.count (address->Origin()) > 0;
}

juce::MemoryBlock TextBody (const juce::String& text)
{
    return juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8());
}
