#include "core/HttpClient.h"

#include <algorithm>

namespace
{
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

HttpResponse Failure (const juce::String& why)
{
    HttpResponse response;
    response.error = why;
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

    if (! IsPermittedWebAddress (url))
        return Failure ("Refused the address of " + url.getDomain());
    if (IsReservedName (url.getDomain()))
        return Failure ("Could not reach " + url.getDomain());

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
            return Failure ("Stopped before reaching " + host);
        const Registration registration { group, &stream };

        const bool connected = stream.connect (nullptr);
        if (! connected || stream.isError())
        {
            // A status without the rest (a stall, a reset) must not pass for an empty answer.
            if (group != nullptr && group->IsCancelled())
                return Failure ("Stopped the answer from " + host);
            return Failure ((stream.getStatusCode() > 0 ? "Answer cut short from " : "Could not reach ") + host);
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
            if (! IsPermittedWebAddress (target))
                return Failure ("Refused a redirect to " + target.getDomain());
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
            return Failure ("Answer too large from " + host);

        const auto total = stream.getTotalLength();
        const int piece = juce::jlimit (1, 1 << 20, request.readPieceBytes);
        juce::HeapBlock<char> buffer (piece);
        for (;;)
        {
            const int got = stream.read (buffer.get(), piece);
            if (got <= 0)
                break;
            if ((juce::int64) response.body.getSize() + got > request.maxBodyBytes)
                return Failure ("Answer too large from " + host);
            response.body.append (buffer.get(), (size_t) got);
            if (request.onProgress && ! request.onProgress ((juce::int64) response.body.getSize(), total))
                return Failure ("Stopped the answer from " + host);
        }
        if (stream.isError())
            return Failure ((group != nullptr && group->IsCancelled() ? "Stopped the answer from " : "Answer cut short from ") + host);
        // A connection that closed early reads as a plain end: the announced length tells.
        if (total >= 0 && (juce::int64) response.body.getSize() != total)
            return Failure ((group != nullptr && group->IsCancelled() ? "Stopped the answer from " : "Answer cut short from ") + host);
        return response;
    }
}

bool IsPermittedWebAddress (const juce::URL& url)
{
    const auto scheme = url.getScheme().toLowerCase();
    const auto host = url.getDomain().toLowerCase();
    if (host.isEmpty())
        return false;
    if (scheme == "https")
        return true;
    return scheme == "http" && (host == "127.0.0.1" || host == "localhost");
}

juce::MemoryBlock TextBody (const juce::String& text)
{
    return juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8());
}
