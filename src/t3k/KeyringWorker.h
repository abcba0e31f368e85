#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace t3k
{
/** The client's keyring calls on a thread of their own, so that no other thread waits for
    the secret service (it may take seconds, or wait for an unlock nobody answers): one load
    first, then a write for each Keep(). Keeps made while a write runs fold into one, of the
    last secret kept. Nothing waits for the thread: the destructor returns at once, and a
    call under way, or a write still pending, ends on its own on the thread, which owns what
    it uses (the calls and the secret; never the owner). The owner's handlers run on that
    thread, never after Detach() or the destructor returned. Any thread. */
class KeyringWorker
{
public:
    /** What the worker asks the keyring: TokenStore's calls, a fake's in tests. */
    struct CALLS
    {
        std::function<juce::String()> load;
        std::function<bool (const juce::String&)> store;
        std::function<void()> clear;
    };
    /** `onLoaded` gets what the keyring held ("" when nothing), `onStored` whether the
        keyring took each secret stored. */
    KeyringWorker (CALLS calls, std::function<void (const juce::String&)> onLoaded, std::function<void (bool kept)> onStored);
    /** As Detach(). */
    ~KeyringWorker();

    /** Has the keyring keep the secret, or clears it for "". */
    void Keep (const juce::String& secret);
    /** Drops the handlers (waiting for one running to return) and releases WaitForLoad;
        the thread goes on alone. */
    void Detach();
    /** Blocks until the load has run, Detach() was called or `ms` have passed; true when
        the load has run. Never on the message thread. */
    bool WaitForLoad (int ms) const;
    bool HasLoaded() const;
    /** A Keep whose write has not yet ended. */
    bool IsWriting() const;

private:
    struct STATE;
    static void Run (const std::shared_ptr<STATE>& state);

    std::shared_ptr<STATE> m_state;

    KeyringWorker (const KeyringWorker&) = delete;
    KeyringWorker& operator= (const KeyringWorker&) = delete;
};
} // namespace t3k
