#include "t3k/KeyringWorker.h"

#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
/** A secret service whose calls wait until the test opens its gate; it notes each call.
    Shared with the worker's thread, which may outlive the test's worker. */
struct SLOW_KEYRING
{
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    bool loadWaits = false;
    std::vector<std::string> calls;

    void Note (const std::string& call)
    {
        const std::lock_guard lock (mutex);
        calls.push_back (call);
    }
    void AwaitGate()
    {
        std::unique_lock lock (mutex);
        opened.wait (lock, [this] { return open; });
    }
    void Open()
    {
        {
            const std::lock_guard lock (mutex);
            open = true;
        }
        opened.notify_all();
    }
    std::vector<std::string> Calls()
    {
        const std::lock_guard lock (mutex);
        return calls;
    }
    bool Saw (const std::string& call)
    {
        const auto seen = Calls();
        return std::find (seen.begin(), seen.end(), call) != seen.end();
    }

    static t3k::KeyringWorker::CALLS CallsOf (const std::shared_ptr<SLOW_KEYRING>& keyring)
    {
        return { [keyring] {
                    keyring->Note ("load");
                    if (keyring->loadWaits)
                        keyring->AwaitGate();
                    return juce::String();
                },
                 [keyring] (const juce::String& secret) {
                     keyring->Note ("store " + secret.toStdString());
                     keyring->AwaitGate();
                     keyring->Note ("stored " + secret.toStdString());
                     return true;
                 },
                 [keyring] { keyring->Note ("clear"); } };
    }
};
} // namespace

// Issue 137: the destructor joined the keyring's thread, so closing the browser waited for
// the secret service (seconds a call; for good on an unlock prompt nobody answers).
TEST (T3kKeyringWorker, DestroyingItReturnsWhileTheKeyringIsBlockedAndThePendingWriteStillRuns)
{
    const auto keyring = std::make_shared<SLOW_KEYRING>();
    std::atomic<int> handled { 0 };
    auto worker = std::make_unique<t3k::KeyringWorker> (
        SLOW_KEYRING::CallsOf (keyring), [&] (const juce::String&) { ++handled; }, [&] (bool) { ++handled; });
    ASSERT_TRUE (worker->WaitForLoad (30000));
    worker->Keep ("first");
    ASSERT_TRUE (WaitFor ([&] { return keyring->Saw ("store first"); }, 30000));
    worker->Keep ("second");
    EXPECT_TRUE (worker->IsWriting());
    const int handledBefore = handled.load();

    worker.reset();

    // Back while the store is still held at the gate.
    EXPECT_FALSE (keyring->Saw ("stored first"));
    keyring->Open();
    // The sign-in kept last still reaches the keyring, and nothing calls back into the
    // owner that is gone.
    ASSERT_TRUE (WaitFor ([&] { return keyring->Saw ("stored second"); }, 30000));
    EXPECT_EQ (keyring->Calls(), (std::vector<std::string> { "load", "store first", "stored first", "store second", "stored second" }));
    EXPECT_EQ (handled.load(), handledBefore);
}

// Issue 137: a request waiting for the keyring's first load held the client's destructor.
TEST (T3kKeyringWorker, DetachLetsGoOfAWaitForTheLoad)
{
    const auto keyring = std::make_shared<SLOW_KEYRING>();
    keyring->loadWaits = true;
    t3k::KeyringWorker worker (SLOW_KEYRING::CallsOf (keyring), [] (const juce::String&) {}, [] (bool) {});
    ASSERT_TRUE (WaitFor ([&] { return keyring->Saw ("load"); }, 30000));
    std::atomic<bool> waited { false };
    std::atomic<bool> loaded { true };
    std::thread request ([&] {
        loaded = worker.WaitForLoad (600000);
        waited = true;
    });
    worker.Detach();
    request.join();
    EXPECT_TRUE (waited.load());
    EXPECT_FALSE (loaded.load());
    keyring->Open();
}
