#include "t3k/KeyringWorker.h"

#include <chrono>

namespace t3k
{
KeyringWorker::KeyringWorker (std::function<void()> load, std::function<void()> write)
    : m_load (std::move (load)), m_write (std::move (write)), m_thread ([this] { Run(); })
{
}

KeyringWorker::~KeyringWorker()
{
    {
        const std::lock_guard lock (m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void KeyringWorker::Keep()
{
    {
        const std::lock_guard lock (m_mutex);
        m_writePending = true;
    }
    m_changed.notify_all();
}

bool KeyringWorker::WaitForLoad (int ms) const
{
    std::unique_lock lock (m_mutex);
    return m_changed.wait_for (lock, std::chrono::milliseconds (ms), [this] { return m_loaded; });
}

bool KeyringWorker::HasLoaded() const
{
    const std::lock_guard lock (m_mutex);
    return m_loaded;
}

void KeyringWorker::Run()
{
    m_load();
    {
        const std::lock_guard lock (m_mutex);
        m_loaded = true;
    }
    m_changed.notify_all();
    std::unique_lock lock (m_mutex);
    for (;;)
    {
        m_changed.wait (lock, [this] { return m_writePending || m_stopping; });
        if (! m_writePending)
            return;
        m_writePending = false;
        lock.unlock();
        m_write();
        lock.lock();
    }
}
} // namespace t3k
