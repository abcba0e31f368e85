/*
 * Runs the keyring calls on one detached thread that shares its state with the worker through a
 * shared_ptr. Run() loads once, reports the result, then loops: Keep() puts a secret in the single
 * pending slot and wakes it. One mutex guards the flags and the slot, the other the handlers.
 */
#include "t3k/KeyringWorker.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace t3k
{
// Shared by the worker and its thread; holds nothing JUCE's leak detector counts, since a
// thread blocked in the secret service may still hold it when the process ends.
struct KeyringWorker::STATE
{
    CALLS calls;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool loaded = false;
    bool detached = false;
    bool writing = false;
    // One slot, not a queue: Keep("a") then Keep("b") during a write leaves only "b". An empty
    // string here still asks for a clear; only nullopt means no work.
    std::optional<juce::String> pending;

    // Held while a handler runs, so that Detach() returns only once none can run again.
    std::mutex handlerMutex;
    std::function<void (const juce::String&)> onLoaded;
    std::function<void (bool)> onStored;
};

KeyringWorker::KeyringWorker (CALLS calls, std::function<void (const juce::String&)> onLoaded, std::function<void (bool)> onStored)
    : m_state (std::make_shared<STATE>())
{
    m_state->calls = std::move (calls);
    m_state->onLoaded = std::move (onLoaded);
    m_state->onStored = std::move (onStored);
    // The lambda's own copy of the pointer keeps the state alive after the worker is gone. The
    // fields above are set before the thread starts, so Run() reads the calls without a lock.
    std::thread ([state = m_state] { Run (state); }).detach();
}

KeyringWorker::~KeyringWorker()
{
    Detach();
}

void KeyringWorker::Keep (const juce::String& secret)
{
    {
        const std::lock_guard lock (m_state->mutex);
        m_state->pending = secret;
        m_state->writing = true;
    }
    m_state->changed.notify_all();
}

void KeyringWorker::Detach()
{
    {
        const std::lock_guard handlers (m_state->handlerMutex);
        m_state->onLoaded = nullptr;
        m_state->onStored = nullptr;
    }
    {
        const std::lock_guard lock (m_state->mutex);
        m_state->detached = true;
    }
    m_state->changed.notify_all();
}

bool KeyringWorker::WaitForLoad (int ms) const
{
    std::unique_lock lock (m_state->mutex);
    m_state->changed.wait_for (lock, std::chrono::milliseconds (ms), [this] { return m_state->loaded || m_state->detached; });
    return m_state->loaded;
}

bool KeyringWorker::HasLoaded() const
{
    const std::lock_guard lock (m_state->mutex);
    return m_state->loaded;
}

bool KeyringWorker::IsWriting() const
{
    const std::lock_guard lock (m_state->mutex);
    return m_state->writing;
}

void KeyringWorker::Run (const std::shared_ptr<STATE>& state)
{
    const auto held = state->calls.load();
    {
        const std::lock_guard handlers (state->handlerMutex);
        if (state->onLoaded)
            state->onLoaded (held);
    }
    {
        const std::lock_guard lock (state->mutex);
        // Set after onLoaded has returned, so a true WaitForLoad() means that handler is done.
        state->loaded = true;
    }
    state->changed.notify_all();
    std::unique_lock lock (state->mutex);
    for (;;)
    {
        // Once detached, only a write still pending keeps the thread.
        state->changed.wait (lock, [&] { return state->pending.has_value() || state->detached; });
        if (! state->pending.has_value())
            return;
        const auto secret = std::move (*state->pending);
        state->pending.reset();
        // The keyring call may block for long; Keep(), Detach() and the getters must not wait for
        // it.
        lock.unlock();
        const bool kept = secret.isEmpty() ? (state->calls.clear(), true) : state->calls.store (secret);
        {
            const std::lock_guard handlers (state->handlerMutex);
            // A clear has no result to report, so onStored is skipped for it.
            if (state->onStored && secret.isNotEmpty())
                state->onStored (kept);
        }
        lock.lock();
        // A Keep() made during the call has refilled the slot; a plain false would hide that write
        // from IsWriting().
        state->writing = state->pending.has_value();
    }
}
} // namespace t3k
