#pragma once

#include "core/HttpClient.h"

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace ui
{
/** Scales the image to cover w x h (times scale) and crops the overflow, centred; halves
    first while it can, then one high-quality step. Null for a null image or an empty
    box. Any thread. */
juce::Image coverImage (const juce::Image& image, int w, int h, float scale);

/** Downloads the browser's pictures once per URL on its own pool, scales each to a small
    square and keeps them in a FIFO cache; answers every asker on the message thread, in
    the order they asked. Owned by the browser view, whose pages (and their tickets) go
    first. */
class ImageLoader final
{
public:
    /** One pending request. Cancel it (its owner does on a new URL and when destroyed)
        and its callback is never called. Message thread. */
    struct Ticket
    {
        ImageLoader* loader = nullptr;
        juce::int64 id = 0;

        void cancel();
    };

    using Callback = std::function<void (const juce::Image&)>;

    ImageLoader();
    ~ImageLoader();

    /** The newest loader that still exists, or null. */
    static ImageLoader* instance();

    /** Answers at once from the cache, or for an empty URL or size; else queues the one
        download of the URL (the first size asked wins). Message thread. */
    void request (const juce::String& url, int size, Ticket& ticket, Callback callback);
    /** The cached image (null for a failed download) and whether there is one. Any thread. */
    std::optional<juce::Image> findCached (const juce::String& url) const;

    /** Download, decode and scale; null on any failure. Worker thread; the job may be null. */
    juce::Image produce (const juce::String& url, int size, juce::ThreadPoolJob* job);
    /** Stores a result and answers its waiters. Message thread. */
    void deliver (const juce::String& url, const juce::Image& image);

    /** URLs whose job is queued or running, for tests. */
    int InFlightCount() const;

    static constexpr int kMaxImages = 512;
    static constexpr juce::uint64 kMaxBytes = 0x3000000;
    static constexpr juce::int64 kMaxDownloadBytes = 16 * 1024 * 1024;
    static constexpr int kMaxSide = 8192;

private:
    class Job;
    struct Waiter
    {
        juce::int64 id;
        juce::String url;
        Callback callback;
    };

    void Cancel (juce::int64 id);
    /** False, and the URL no longer in flight, when every waiter for it was cancelled. */
    bool StillWanted (const juce::String& url);

    mutable juce::CriticalSection m_lock;
    std::map<juce::String, juce::Image> m_cache;
    std::vector<juce::String> m_order;
    juce::uint64 m_cachedBytes = 0;
    std::set<juce::String> m_inFlight;
    std::vector<Waiter> m_waiters;
    juce::int64 m_nextId = 1;
    // Aborts the downloads under way, so that the pool's wait never ends in a kill.
    HttpCancelGroup m_downloads;
    juce::ThreadPool m_pool { 4 };

    JUCE_DECLARE_WEAK_REFERENCEABLE (ImageLoader)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImageLoader)
};
} // namespace ui
