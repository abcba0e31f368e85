#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace t3k
{
/** The client's keyring calls on a thread of their own, so that no other thread waits for
    the secret service (it may take seconds, or wait for an unlock): one load first, then a
    write for each Keep(). A write keeps what the tokens are when it runs, so Keeps made
    while one runs fold into one. The destructor finishes a pending write, then joins; the
    owner destroys it before what its functions use. Any thread. */
class KeyringWorker
{
public:
    KeyringWorker (std::function<void()> load, std::function<void()> write);
    ~KeyringWorker();

    void Keep();
    /** Blocks until the load has run or `ms` have passed; true when it has run. Never on the
        message thread. */
    bool WaitForLoad (int ms) const;
    bool HasLoaded() const;

private:
    void Run();

    std::function<void()> m_load;
    std::function<void()> m_write;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_loaded = false;
    bool m_writePending = false;
    bool m_stopping = false;
    std::thread m_thread;

    KeyringWorker (const KeyringWorker&) = delete;
    KeyringWorker& operator= (const KeyringWorker&) = delete;
};
} // namespace t3k
