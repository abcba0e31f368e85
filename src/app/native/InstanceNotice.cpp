#include "app/native/InstanceNotice.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
const std::string kNoticeText = "another instance";
constexpr size_t kMostTextBytes = 256; // more than a notice: not one

// An abstract socket: it has no file to leave behind, and goes when its process does.
socklen_t AddressOf (const juce::String& pipeName, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    const auto name = pipeName.toStdString();
    const size_t length = std::min (name.size(), sizeof (address.sun_path) - 1);
    std::memcpy (address.sun_path + 1, name.data(), length);
    return (socklen_t) (offsetof (sockaddr_un, sun_path) + 1 + length);
}
} // namespace

juce::String InstanceNotice::GetPipeName (const juce::String& instanceName)
{
    return instanceName.removeCharacters (" ") + "-" + juce::SystemStats::getLogonName() + "-instances";
}

InstanceNotice::InstanceNotice (const juce::String& pipeName, std::function<void()> onNotice)
    : m_onNotice (std::move (onNotice))
{
    const int fd = ::socket (AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    sockaddr_un address;
    const auto length = AddressOf (pipeName, address);
    if (::bind (fd, reinterpret_cast<const sockaddr*> (&address), length) != 0 || ::listen (fd, 4) != 0)
    {
        ::close (fd);
        return;
    }
    m_listener = fd;
    juce::LinuxEventLoop::registerFdCallback (m_listener, [this] (int) { AcceptWaiting(); });
}

InstanceNotice::~InstanceNotice()
{
    while (! m_connections.empty())
        Close (m_connections.begin()->first);
    if (m_listener >= 0)
    {
        juce::LinuxEventLoop::unregisterFdCallback (m_listener);
        ::close (m_listener);
    }
}

void InstanceNotice::AcceptWaiting()
{
    for (;;)
    {
        const int connection = ::accept4 (m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0)
            return;
        m_connections[connection] = {};
        juce::LinuxEventLoop::registerFdCallback (connection, [this] (int fd) { ReadFrom (fd); });
    }
}

void InstanceNotice::ReadFrom (int connection)
{
    auto& text = m_connections[connection];
    char bytes[64];
    ssize_t n = 0;
    while ((n = ::read (connection, bytes, sizeof (bytes))) > 0 && text.size() <= kMostTextBytes)
        text.append (bytes, (size_t) n);
    // The starting instance closes its end once it has written: the text is whole then.
    if (n < 0 && errno == EAGAIN && text.size() <= kMostTextBytes)
        return;
    const bool notice = text == kNoticeText;
    Close (connection);
    if (notice && m_onNotice)
        m_onNotice();
}

void InstanceNotice::Close (int connection)
{
    juce::LinuxEventLoop::unregisterFdCallback (connection);
    ::close (connection);
    m_connections.erase (connection);
}

bool InstanceNotice::TellRunningInstance (const juce::String& pipeName, int timeoutMs)
{
    const int fd = ::socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const timeval timeout { timeoutMs / 1000, (timeoutMs % 1000) * 1000 };
    ::setsockopt (fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof (timeout));
    sockaddr_un address;
    const auto length = AddressOf (pipeName, address);
    bool told = ::connect (fd, reinterpret_cast<const sockaddr*> (&address), length) == 0;
    for (size_t sent = 0; told && sent < kNoticeText.size();)
    {
        const auto n = ::send (fd, kNoticeText.data() + sent, kNoticeText.size() - sent, MSG_NOSIGNAL);
        told = n > 0;
        sent += told ? (size_t) n : 0;
    }
    ::close (fd);
    return told;
}
