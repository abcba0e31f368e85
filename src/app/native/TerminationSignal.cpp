#include "app/native/TerminationSignal.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{
// The pipe's write end, for the handler: writing to it is safe in a signal handler.
volatile std::sig_atomic_t g_wakeFd = -1;
// Raised by the first signal and lowered when its request runs: the signals between ask once.
std::atomic<bool> g_requested { false };
static_assert (std::atomic<bool>::is_always_lock_free, "the handler needs a lock-free flag");

constexpr char kSignalled = 1, kStop = 0;

extern "C" void OnTerminationSignal (int)
{
    const int saved = errno;
    if (const int fd = g_wakeFd; fd >= 0 && ! g_requested.exchange (true))
    {
        const char byte = kSignalled;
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

TerminationSignal::TerminationSignal (std::function<void()> onRequest)
    : m_onRequest (std::make_shared<std::function<void()>> (std::move (onRequest)))
{
    // Blocking reads: the waiter sleeps in the kernel until a byte comes.
    if (::pipe2 (m_pipe, O_CLOEXEC) != 0)
        return;
    m_waiter = std::thread ([this] { WaitForSignals(); });
    g_wakeFd = m_pipe[1];
    SetHandler (OnTerminationSignal);
}

TerminationSignal::~TerminationSignal()
{
    *m_onRequest = nullptr;
    if (m_pipe[0] < 0)
        return;
    SetHandler (SIG_DFL);
    g_wakeFd = -1;
    g_requested = false;
    const char byte = kStop;
    [[maybe_unused]] const auto written = ::write (m_pipe[1], &byte, 1);
    m_waiter.join();
    ::close (m_pipe[0]);
    ::close (m_pipe[1]);
}

void TerminationSignal::WaitForSignals()
{
    for (;;)
    {
        char byte = kStop;
        const auto got = ::read (m_pipe[0], &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != 1 || byte == kStop)
            return;
        juce::MessageManager::callAsync ([request = m_onRequest] {
            g_requested = false;
            if (*request)
                (*request)();
        });
    }
}
