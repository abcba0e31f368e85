#pragma once

#include <juce_core/juce_core.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>

/** A plain TCP client, for what curl will not send: long or trickled heads, a head sent
    some time after connecting. */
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
    /** The client sends no more (a half close), as one cut off does. */
    void EndSending() { ::shutdown (m_socket, SHUT_WR); }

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

    JUCE_DECLARE_NON_COPYABLE (RawClient)
};
