#pragma once

#include "core/HttpClient.h"

#include <juce_core/juce_core.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/** A scripted HTTP/1.1 server on 127.0.0.1 (a port the system picks), for every test of a
    web service. Each connection gets its own thread and one answer, then is closed. The
    script is a handler that sees each request and returns the reply; every request is
    recorded. Replies can be held until the test releases them (never a timed race), delayed,
    cut short or sent raw. Its origin is open to plain http as a setting naming it would open
    it (LeaveUnnamed() closes it again). Destruction releases everything held and joins the
    threads. */
class LoopbackHttpServer
{
public:
    struct Request
    {
        std::string method;
        std::string target; // path and query, as sent
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;

        /** The first header of that name (case-insensitive), or "" when none. */
        std::string Header (const std::string& name) const
        {
            for (const auto& [key, value] : headers)
                if (juce::String (key).equalsIgnoreCase (juce::String (name)))
                    return value;
            return {};
        }
        bool HasHeader (const std::string& name) const
        {
            return std::any_of (headers.begin(), headers.end(), [&] (const auto& header) {
                return juce::String (header.first).equalsIgnoreCase (juce::String (name));
            });
        }
        std::string Path() const { return target.substr (0, target.find ('?')); }
        /** The body read as a form: its fields in order, names and values decoded. */
        std::vector<std::pair<std::string, std::string>> FormFields() const
        {
            std::vector<std::pair<std::string, std::string>> fields;
            for (const auto& pair : juce::StringArray::fromTokens (juce::String (body), "&", ""))
                fields.emplace_back (Decode (pair.upToFirstOccurrenceOf ("=", false, false)),
                                     Decode (pair.fromFirstOccurrenceOf ("=", false, false)));
            return fields;
        }
        /** The value of the first form field of that name, or "" when none. */
        std::string FormField (const std::string& name) const
        {
            for (const auto& [key, value] : FormFields())
                if (key == name)
                    return value;
            return {};
        }
        static std::string Decode (const juce::String& text)
        {
            return juce::URL::removeEscapeChars (text.replaceCharacter ('+', ' ')).toStdString();
        }
    };

    struct Reply
    {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        /** Waits for ReleaseHeld() (or the server's end) before the status line... */
        bool holdBeforeHead = false;
        /** ...or after the head, before the body. */
        bool holdBeforeBody = false;
        /** Real time slept before the head; only for time-outs, which are about real time. */
        int delayBeforeHeadMs = 0;
        /** Sends this many bytes of the body, then waits for ReleaseHeld() before the rest; a
            server stopped meanwhile closes the connection part-way. Negative holds nothing. */
        int holdAfterBytes = -1;
        /** Sends only this many bytes of the body (Content-Length still announces all), then
            closes; negative sends it all. */
        int truncateAfter = -1;
        /** Sent as it stands instead of a built answer. */
        std::string raw;
        /** Announce this Content-Length instead of the body's; negative announces the body's. */
        long long announcedLength = -1;
        /** Sends the body (or `raw`) at this many bytes a second, a tenth each tenth of a
            second: too steady for any stall limit. Only for deadlines, which are about real time. */
        int trickleBytesPerSecond = 0;

        /** A redirect; `location` may point anywhere (127.0.0.2, say): the client under
            test must refuse what it should not follow. */
        static Reply Redirect (int status, std::string location)
        {
            Reply reply;
            reply.status = status;
            reply.headers = { { "Location", std::move (location) } };
            return reply;
        }

        static Reply Json (int status, std::string body)
        {
            Reply reply;
            reply.status = status;
            reply.headers = { { "Content-Type", "application/json" } };
            reply.body = std::move (body);
            return reply;
        }
    };

    using Handler = std::function<Reply (const Request&)>;

    LoopbackHttpServer()
    {
        m_listener = ::socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = 0;
        address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
        [[maybe_unused]] const bool bound = ::bind (m_listener, (sockaddr*) &address, sizeof (address)) == 0
                                            && ::listen (m_listener, 64) == 0;
        jassert (bound);
        socklen_t length = sizeof (address);
        ::getsockname (m_listener, (sockaddr*) &address, &length);
        m_port = ntohs (address.sin_port);
        m_named = std::make_unique<PlainHttpBase> (Url());
        m_acceptor = std::thread ([this] { AcceptLoop(); });
    }

    ~LoopbackHttpServer() { Stop(); }

    /** Refuses connections from now on, releases everything held and joins the threads: no
        handler runs after it, so what the handler reads may go. The destructor does it; a
        rig whose handler reads what goes before the server calls it first. */
    void Stop()
    {
        {
            const std::lock_guard lock (m_mutex);
            if (m_stopping)
                return;
            m_stopping = true;
        }
        m_changed.notify_all();
        ::shutdown (m_listener, SHUT_RDWR);
        m_acceptor.join();
        ::close (m_listener);
        std::vector<std::thread> connections;
        {
            const std::lock_guard lock (m_mutex);
            connections.swap (m_connections);
        }
        for (auto& connection : connections)
            connection.join();
    }

    int Port() const { return m_port; }
    /** "http://127.0.0.1:<port>" without a trailing "/". */
    juce::String Url() const { return "http://127.0.0.1:" + juce::String (m_port); }
    /** Plain http to this server is refused from now on, as to any server no setting names. */
    void LeaveUnnamed() { m_named.reset(); }

    /** Replaces the script; unscripted requests are answered 404. Called on the server's
        threads, several at once. */
    void SetHandler (Handler handler)
    {
        const std::lock_guard lock (m_mutex);
        m_handler = std::move (handler);
    }

    /** Answers every request whose path is `path` with `reply`, and others as before. */
    void Route (const std::string& path, Reply reply)
    {
        const std::lock_guard lock (m_mutex);
        m_routes[path] = std::move (reply);
    }

    /** Lets every held reply go on, and those held later too until HoldAgain(). */
    void ReleaseHeld()
    {
        {
            const std::lock_guard lock (m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
    }
    void HoldAgain()
    {
        const std::lock_guard lock (m_mutex);
        m_released = false;
    }

    std::vector<Request> Requests() const
    {
        const std::lock_guard lock (m_mutex);
        return m_requests;
    }
    size_t RequestCount() const
    {
        const std::lock_guard lock (m_mutex);
        return m_requests.size();
    }
    size_t CountOf (const std::string& path) const
    {
        const std::lock_guard lock (m_mutex);
        return (size_t) std::count_if (m_requests.begin(), m_requests.end(), [&] (const Request& r) { return r.Path() == path; });
    }
    /** Replies now waiting for ReleaseHeld(). */
    int HeldCount() const
    {
        const std::lock_guard lock (m_mutex);
        return m_held;
    }

private:
    void AcceptLoop()
    {
        for (;;)
        {
            const int client = ::accept4 (m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            const std::lock_guard lock (m_mutex);
            if (m_stopping)
            {
                if (client >= 0)
                    ::close (client);
                return;
            }
            if (client < 0)
                continue;
            m_connections.emplace_back ([this, client] { Serve (client); });
        }
    }

    /** Reads up to the end of the head and the announced body; false when the peer went
        away or the server stops. */
    bool ReadRequest (int socket, Request& request)
    {
        std::string data;
        size_t headEnd = std::string::npos;
        size_t bodyLength = 0;
        bool continued = false;
        for (;;)
        {
            if (headEnd == std::string::npos)
            {
                headEnd = data.find ("\r\n\r\n");
                if (headEnd != std::string::npos)
                {
                    ParseHead (data.substr (0, headEnd), request);
                    bodyLength = (size_t) std::atoll (request.Header ("Content-Length").c_str());
                    if (! continued && juce::String (request.Header ("Expect")).equalsIgnoreCase ("100-continue"))
                    {
                        continued = true;
                        SendAll (socket, "HTTP/1.1 100 Continue\r\n\r\n");
                    }
                }
            }
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + bodyLength)
            {
                request.body = data.substr (headEnd + 4, bodyLength);
                return true;
            }
            if (data.size() > (size_t) 64 * 1024 * 1024)
                return false;
            pollfd waiting { socket, POLLIN, 0 };
            const int ready = ::poll (&waiting, 1, 100);
            if (IsStopping())
                return false;
            if (ready <= 0)
                continue;
            char buffer[65536];
            const auto got = ::recv (socket, buffer, sizeof (buffer), 0);
            if (got <= 0)
                return false;
            data.append (buffer, (size_t) got);
        }
    }

    static void ParseHead (const std::string& head, Request& request)
    {
        const auto lines = juce::StringArray::fromTokens (juce::String (head), "\r\n", "");
        const auto first = juce::StringArray::fromTokens (lines[0], " ", "");
        request.method = first[0].toStdString();
        request.target = first[1].toStdString();
        for (int i = 1; i < lines.size(); ++i)
            if (lines[i].containsChar (':'))
                request.headers.emplace_back (lines[i].upToFirstOccurrenceOf (":", false, false).trim().toStdString(),
                                              lines[i].fromFirstOccurrenceOf (":", false, false).trim().toStdString());
    }

    void Serve (int socket)
    {
        Request request;
        if (ReadRequest (socket, request))
        {
            Reply reply = Reply::Json (404, "{\"error\": \"not_found\"}");
            Handler handler;
            {
                const std::lock_guard lock (m_mutex);
                m_requests.push_back (request);
                const auto route = m_routes.find (request.Path());
                if (route != m_routes.end())
                    reply = route->second;
                else
                    handler = m_handler;
            }
            // Outside the lock: a handler may take its time, or look at the requests.
            if (handler)
                reply = handler (request);
            Answer (socket, reply);
        }
        ::shutdown (socket, SHUT_WR);
        // Let the peer read everything before the close could reset the connection.
        char sink[4096];
        pollfd waiting { socket, POLLIN, 0 };
        for (int i = 0; i < 50 && ::poll (&waiting, 1, 100) > 0 && ::recv (socket, sink, sizeof (sink), 0) > 0; ++i)
        {
        }
        ::close (socket);
    }

    void Answer (int socket, const Reply& reply)
    {
        if (reply.holdBeforeHead && ! WaitForRelease())
            return;
        if (reply.delayBeforeHeadMs > 0 && ! SleepUnlessStopping (reply.delayBeforeHeadMs))
            return;
        if (! reply.raw.empty())
        {
            Send (socket, reply.raw, reply.trickleBytesPerSecond);
            return;
        }
        // JUCE's curl stream loses the first header after the status line; real servers lead
        // with one that matters little (Date, Server), and so does this one.
        std::string head = "HTTP/1.1 " + std::to_string (reply.status) + " " + ReasonOf (reply.status) + "\r\nServer: loopback\r\n";
        for (const auto& [name, value] : reply.headers)
            head += name + ": " + value + "\r\n";
        const auto length = reply.announcedLength >= 0 ? (unsigned long long) reply.announcedLength : reply.body.size();
        head += "Content-Length: " + std::to_string (length) + "\r\nConnection: close\r\n\r\n";
        SendAll (socket, head);
        if (reply.holdBeforeBody && ! WaitForRelease())
            return;
        const auto sent = reply.truncateAfter >= 0 ? std::min ((size_t) reply.truncateAfter, reply.body.size()) : reply.body.size();
        auto body = reply.body.substr (0, sent);
        if (reply.holdAfterBytes >= 0 && (size_t) reply.holdAfterBytes < body.size())
        {
            SendAll (socket, body.substr (0, (size_t) reply.holdAfterBytes));
            if (! WaitForRelease())
                return;
            body = body.substr ((size_t) reply.holdAfterBytes);
        }
        Send (socket, body, reply.trickleBytesPerSecond);
    }

    void Send (int socket, const std::string& data, int bytesPerSecond)
    {
        if (bytesPerSecond <= 0)
            return SendAll (socket, data);
        const auto step = (size_t) std::max (1, bytesPerSecond / 10);
        for (size_t done = 0; done < data.size(); done += step)
        {
            const auto piece = data.substr (done, step);
            if (::send (socket, piece.data(), piece.size(), MSG_NOSIGNAL) != (ssize_t) piece.size() || ! SleepUnlessStopping (100))
                return;
        }
    }

    static std::string ReasonOf (int status)
    {
        switch (status)
        {
            case 200: return "OK";
            case 204: return "No Content";
            case 302: return "Found";
            case 400: return "Bad Request";
            case 401: return "Unauthorized";
            case 404: return "Not Found";
            case 500: return "Internal Server Error";
            case 503: return "Service Unavailable";
            default: return "Status";
        }
    }

    static void SendAll (int socket, const std::string& data)
    {
        size_t done = 0;
        while (done < data.size())
        {
            const auto sent = ::send (socket, data.data() + done, data.size() - done, MSG_NOSIGNAL);
            if (sent <= 0)
                return;
            done += (size_t) sent;
        }
    }

    bool IsStopping() const
    {
        const std::lock_guard lock (m_mutex);
        return m_stopping;
    }

    bool WaitForRelease()
    {
        std::unique_lock lock (m_mutex);
        ++m_held;
        m_changed.wait (lock, [this] { return m_released || m_stopping; });
        --m_held;
        return ! m_stopping;
    }

    bool SleepUnlessStopping (int ms)
    {
        std::unique_lock lock (m_mutex);
        return ! m_changed.wait_for (lock, std::chrono::milliseconds (ms), [this] { return m_stopping; });
    }

    int m_listener = -1;
    int m_port = 0;
    std::unique_ptr<PlainHttpBase> m_named;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopping = false;
    bool m_released = false;
    int m_held = 0;
    Handler m_handler;
    std::map<std::string, Reply> m_routes;
    std::vector<Request> m_requests;
    std::vector<std::thread> m_connections;
    std::thread m_acceptor;
};
