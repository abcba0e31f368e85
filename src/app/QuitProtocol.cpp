/*
 * Handles a quit in up to two passes: a started restore ends the first, and its callback calls
 * Request again, which skips BeginQuit.
 */
#include "app/QuitProtocol.h"

void QuitProtocol::Request (Window* window)
{
    if (m_pending)
        return;
    if (window == nullptr)
    {
        m_quit();
        return;
    }

    if (! m_resumed)
    {
        m_lastWindow = window;
        auto alive = m_alive;
        const bool restoring = window->BeginQuit ([this, alive] {
            if (! alive->load())
                return;
            m_pending = false;
            m_resumed = true;
            Request (m_lastWindow);
        });
        if (restoring)
        {
            m_pending = true;
            return;
        }
    }

    // A refusal clears m_resumed, so the next request begins with BeginQuit again.
    if (window->PrepareQuit())
        m_quit();
    else
        m_resumed = false;
}
