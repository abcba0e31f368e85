#include "app/native/TerminationSignal.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// The pipe's write end, for the handler: writing to it is safe in a signal handler.
volatile std::sig_atomic_t g_wakeFd = -1;

extern "C" void OnTerminationSignal (int)
{
    const int saved = errno;
    if (const int fd = g_wakeFd; fd >= 0)
    {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write (fd, &byte, 1);
    }
    errno = saved;
}

void SetHandler (void (*handler) (int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset (&action.sa_mask);
    sigaction (SIGTERM, &action, nullptr);
}
} // namespace

TerminationSignal::TerminationSignal (std::function<void()> onRequest) : m_onRequest (std::move (onRequest))
{
    if (::pipe2 (m_pipe, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    juce::LinuxEventLoop::registerFdCallback (m_pipe[0], [this] (int fd) { OnWoken (fd); });
    g_wakeFd = m_pipe[1];
    SetHandler (OnTerminationSignal);
}

TerminationSignal::~TerminationSignal()
{
    if (m_pipe[0] < 0)
        return;
    SetHandler (SIG_DFL);
    g_wakeFd = -1;
    juce::LinuxEventLoop::unregisterFdCallback (m_pipe[0]);
    ::close (m_pipe[0]);
    ::close (m_pipe[1]);
}

void TerminationSignal::OnWoken (int fd)
{
    // Several signals before the loop came round ask once.
    char bytes[16];
    while (::read (fd, bytes, sizeof (bytes)) > 0)
    {
    }
    if (m_onRequest)
        m_onRequest();
}
