#include "app/native/InstanceNotice.h"

#include "core/Clock.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
const std::string kNoticeText = "another instance";
constexpr size_t kMostTextBytes = 256; // more than a notice: not one

// A socket file: it lies in a folder only this user can reach, so another user can
// neither write to it nor take its name first, as with an abstract name. A socket's path
// has room for 107 bytes; a longer one (a long home folder) is reached through a
// descriptor of its folder, /proc/self/fd/N/name, which Linux resolves as the path.
class SocketAddress final
{
public:
    explicit SocketAddress (const juce::File& socketFile)
    {
        address.sun_family = AF_UNIX;
        if (socketFile == juce::File())
            return;
        auto path = socketFile.getFullPathName().toStdString();
        if (path.size() >= sizeof (address.sun_path))
        {
            m_folder = ::open (socketFile.getParentDirectory().getFullPathName().toRawUTF8(),
                               O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (m_folder < 0)
                return;
            path = "/proc/self/fd/" + std::to_string (m_folder) + "/" + socketFile.getFileName().toStdString();
            if (path.size() >= sizeof (address.sun_path))
                return;
        }
        std::memcpy (address.sun_path, path.data(), path.size());
        length = (socklen_t) (offsetof (sockaddr_un, sun_path) + path.size() + 1);
    }
    ~SocketAddress()
    {
        if (m_folder >= 0)
            ::close (m_folder);
    }

    bool IsValid() const { return length > 0; }
    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*> (&address); }

    sockaddr_un address {};
    socklen_t length = 0;

private:
    int m_folder = -1;

    JUCE_DECLARE_NON_COPYABLE (SocketAddress)
};

/** A blocking connection to the socket file, or -1 with errno of the failure. */
int ConnectTo (const juce::File& socketFile, int timeoutMs)
{
    const SocketAddress address (socketFile);
    if (! address.IsValid())
    {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket (AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const timeval timeout { timeoutMs / 1000, (timeoutMs % 1000) * 1000 };
    ::setsockopt (fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof (timeout));
    if (::connect (fd, address.Get(), address.length) != 0)
    {
        const int error = errno;
        ::close (fd);
        errno = error;
        return -1;
    }
    return fd;
}

// A socket file nobody listens on any more refuses connections: that of an instance
// that ended without removing it. Only such a one is replaced.
bool IsLeftBehind (const juce::File& socketFile)
{
    struct stat info {};
    if (::lstat (socketFile.getFullPathName().toRawUTF8(), &info) != 0 || ! S_ISSOCK (info.st_mode))
        return false;
    const int probe = ConnectTo (socketFile, 200);
    if (probe >= 0)
    {
        ::close (probe);
        return false;
    }
    return errno == ECONNREFUSED;
}

bool IsSameUser (int connection)
{
    ucred peer {};
    socklen_t length = sizeof (peer);
    const bool known = ::getsockopt (connection, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0
                    && length == sizeof (peer);
    return InstanceNoticeGate::AcceptsPeer (known, (uint32_t) peer.uid, (uint32_t) ::geteuid());
}
} // namespace

InstanceNotice::InstanceNotice (const juce::File& socketFile, std::function<void()> onNotice)
    : m_onNotice (std::move (onNotice)), m_socketFile (socketFile)
{
    const SocketAddress address (socketFile);
    if (! address.IsValid())
        return;
    const int fd = ::socket (AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    bool bound = ::bind (fd, address.Get(), address.length) == 0;
    if (! bound && errno == EADDRINUSE && IsLeftBehind (socketFile))
        bound = ::unlink (socketFile.getFullPathName().toRawUTF8()) == 0
             && ::bind (fd, address.Get(), address.length) == 0;
    if (! bound)
    {
        ::close (fd);
        return;
    }
    ::chmod (socketFile.getFullPathName().toRawUTF8(), 0600);
    if (::listen (fd, InstanceNoticeGate::kMostOpen) != 0)
    {
        ::close (fd);
        ::unlink (socketFile.getFullPathName().toRawUTF8());
        return;
    }
    m_listener = fd;
    WatchListener (true);
}

InstanceNotice::~InstanceNotice()
{
    stopTimer();
    WatchListener (false);
    while (! m_connections.empty())
        Close (m_connections.begin()->first);
    if (m_listener >= 0)
    {
        ::close (m_listener);
        ::unlink (m_socketFile.getFullPathName().toRawUTF8());
    }
}

void InstanceNotice::WatchListener (bool watch)
{
    if (m_listener < 0 || watch == m_watchingListener)
        return;
    m_watchingListener = watch;
    if (watch)
        juce::LinuxEventLoop::registerFdCallback (m_listener, [this] (int) { AcceptWaiting(); });
    else
        juce::LinuxEventLoop::unregisterFdCallback (m_listener);
}

void InstanceNotice::AcceptWaiting()
{
    const auto now = Clock::Get().Now();
    while (m_gate.MayAccept (now))
    {
        const int connection = ::accept4 (m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0)
        {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                m_gate.AcceptSucceeded(); // nothing waits: whatever failed before has passed
            else
            {
                // Out of descriptors, say: the connection stays waiting and the socket
                // stays readable, so trying again at once would spin.
                ++m_failedAccepts;
                m_gate.AcceptFailed (now);
            }
            break;
        }
        m_gate.AcceptSucceeded();
        if (! IsSameUser (connection))
        {
            ::close (connection);
            continue;
        }
        m_connections[connection] = {};
        m_gate.Opened (connection, now);
        juce::LinuxEventLoop::registerFdCallback (connection, [this] (int fd) { ReadFrom (fd); });
    }
    WatchListener (m_gate.MayAccept (now));
    ScheduleNextLook();
}

void InstanceNotice::ReadFrom (int connection)
{
    const auto found = m_connections.find (connection);
    if (found == m_connections.end())
        return;
    auto& text = found->second;
    char bytes[64];
    ssize_t n = 0;
    while ((n = ::read (connection, bytes, sizeof (bytes))) > 0 && text.size() <= kMostTextBytes)
        text.append (bytes, (size_t) n);
    // The starting instance closes its end once it has written: the text is whole then.
    if (n < 0 && errno == EAGAIN && text.size() <= kMostTextBytes)
        return;
    const bool notice = text == kNoticeText;
    Close (connection);
    WatchListener (m_gate.MayAccept (Clock::Get().Now()));
    if (notice && m_onNotice)
        m_onNotice();
}

void InstanceNotice::Close (int connection)
{
    juce::LinuxEventLoop::unregisterFdCallback (connection);
    ::close (connection);
    m_connections.erase (connection);
    m_gate.Closed (connection);
}

void InstanceNotice::timerCallback()
{
    const auto now = Clock::Get().Now();
    // A connection that has said nothing within its time holds a descriptor for nothing.
    for (const int connection : m_gate.Overdue (now))
        Close (connection);
    if (m_gate.MayAccept (now))
        AcceptWaiting();
    else
        ScheduleNextLook();
}

void InstanceNotice::ScheduleNextLook()
{
    const int dueInMs = m_gate.NextDueInMs (Clock::Get().Now());
    if (dueInMs < 0)
        stopTimer();
    else
        startTimer (juce::jmax (1, Clock::Get().RealWaitMs (dueInMs)));
}

bool InstanceNotice::TellRunningInstance (const juce::File& socketFile, int timeoutMs)
{
    const int fd = ConnectTo (socketFile, timeoutMs);
    bool told = fd >= 0;
    for (size_t sent = 0; told && sent < kNoticeText.size();)
    {
        const auto n = ::send (fd, kNoticeText.data() + sent, kNoticeText.size() - sent, MSG_NOSIGNAL);
        told = n > 0;
        sent += told ? (size_t) n : 0;
    }
    if (fd >= 0)
        ::close (fd);
    return told;
}
