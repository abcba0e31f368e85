#include "app/native/TerminationSignal.h"

#include <csignal>

namespace
{
volatile std::sig_atomic_t g_terminationRequested = 0;

extern "C" void OnTerminationSignal (int)
{
    g_terminationRequested = 1;
}
} // namespace

TerminationSignal::TerminationSignal (std::function<void()> onRequest) : m_onRequest (std::move (onRequest))
{
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset (&action.sa_mask);
    sigaction (SIGTERM, &action, nullptr);
    startTimer (100);
}

TerminationSignal::~TerminationSignal()
{
    stopTimer();
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset (&action.sa_mask);
    sigaction (SIGTERM, &action, nullptr);
}

void TerminationSignal::timerCallback()
{
    if (g_terminationRequested == 0)
        return;
    g_terminationRequested = 0;
    if (m_onRequest)
        m_onRequest();
}
