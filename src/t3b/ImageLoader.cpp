/*
 * Fetches pictures by URL on pool threads, shrinks them to squares and hands them back on the
 * message thread. A request is either answered at once or leaves a waiter and, unless its URL is
 * already in flight, queues a job; the job's result is posted to deliver, which caches it and
 * empties the waiters. Waiters, in-flight URLs and cache share one lock, which is released before
 * a callback runs.
 */
#include "t3b/ImageLoader.h"

#include "skin/SkinImageDecoder.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <cmath>

namespace ui
{
namespace
{
std::atomic<ImageLoader*> g_instance { nullptr };

// Counts four bytes per pixel whatever the format, in 64 bits; a null image, as kept for a failed
// download, costs 0. A 512 x 512 picture counts 1,048,576 bytes, so 48 of them just fill
// kMaxBytes.
juce::uint64 BytesOf (const juce::Image& image)
{
    return image.isValid() ? (juce::uint64) image.getWidth() * (juce::uint64) image.getHeight() * 4u : 0u;
}


/** Each output pixel the mean of a 2 x 2 block: what a bilinear step to half size samples,
    without the renderer's cost per pixel. The format is kept (the mean of premultiplied
    pixels is premultiplied). */
juce::Image Halve (const juce::Image& source)
{
    // An odd last column or row is dropped: 5 pixels become 2. Both sides must be at least 2,
    // which coverImage's loop condition ensures.
    const int w = source.getWidth() / 2, h = source.getHeight() / 2;
    juce::Image half (source.getFormat(), w, h, false, juce::SoftwareImageType());
    const juce::Image::BitmapData in (source, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData out (half, juce::Image::BitmapData::writeOnly);
    const int channels = in.pixelStride;
    for (int y = 0; y < h; ++y)
    {
        const juce::uint8* top = in.getLinePointer (2 * y);
        const juce::uint8* bottom = in.getLinePointer (2 * y + 1);
        juce::uint8* row = out.getLinePointer (y);
        for (int x = 0; x < w; ++x)
        {
            const juce::uint8* a = top + 2 * x * channels;
            const juce::uint8* b = bottom + 2 * x * channels;
            juce::uint8* o = row + x * out.pixelStride;
            // Adding 2 rounds to nearest: 1, 2, 2, 2 sum to 7 and give 2, where plain division
            // would give 1.
            for (int c = 0; c < channels; ++c)
                o[c] = (juce::uint8) ((a[c] + a[c + channels] + b[c] + b[c + channels] + 2) / 4);
        }
    }
    return half;
}
} // namespace

// Example: 800 x 600 into 100 x 100 at scale 1 gives m = 6, so the middle 600 x 600 is cut out,
// halved to 300 and 150, then resampled to 100.
juce::Image coverImage (const juce::Image& image, int w, int h, float scale)
{
    if (! image.isValid() || w <= 0 || h <= 0)
        return {};
    const int tw = juce::jmax (1, (int) std::ceil ((double) w * scale));
    const int th = juce::jmax (1, (int) std::ceil ((double) h * scale));
    const int iw = image.getWidth(), ih = image.getHeight();
    // Source pixels per target pixel; the smaller ratio keeps the crop inside the image on both
    // axes.
    const double m = juce::jmin ((double) ih / th, (double) iw / tw);
    // The lower limit matters for extreme shapes: a 1000 x 1 image in a 1 x 100 box has a crop
    // width that rounds to 0.
    const int cropW = juce::jlimit (1, iw, juce::roundToInt (tw * m));
    const int cropH = juce::jlimit (1, ih, juce::roundToInt (th * m));
    auto result = image.getClippedImage ({ (iw - cropW) / 2, (ih - cropH) / 2, cropW, cropH });
    while (result.getWidth() >= 2 * tw && result.getHeight() >= 2 * th)
        result = Halve (result);
    if (result.getWidth() != tw || result.getHeight() != th)
        result = result.rescaled (tw, th, juce::Graphics::highResamplingQuality);
    return result.convertedToFormat (juce::Image::ARGB);
}

// The worker uses the plain reference, since the loader's destructor waits for running jobs; the
// posted message uses the weak one, since it may be handled after the loader is gone.
class ImageLoader::Job final : public juce::ThreadPoolJob
{
public:
    // The weak reference is taken here, on the message thread, never by the worker while the
    // loader may be going away.
    Job (ImageLoader& loader, const juce::String& url, int size)
        : juce::ThreadPoolJob ("tone image"), m_loader (loader), m_weak (&loader), m_url (url), m_size (size)
    {
    }

    JobStatus runJob() override
    {
        // Skips the download when all who asked have cancelled while the job was queued.
        if (! m_loader.StillWanted (m_url))
            return jobHasFinished;
        const auto image = m_loader.produce (m_url, m_size, this);
        if (shouldExit())
            return jobHasFinished;
        // A null image is posted too, so that a failed download still answers its waiters and
        // takes the URL out of flight.
        juce::MessageManager::callAsync ([weak = m_weak, url = m_url, image] {
            if (auto* loader = weak.get())
                loader->deliver (url, image);
        });
        return jobHasFinished;
    }

private:
    ImageLoader& m_loader;
    juce::WeakReference<ImageLoader> m_weak;
    juce::String m_url;
    int m_size;
};

ImageLoader::ImageLoader()
{
    g_instance.store (this);
}

ImageLoader::~ImageLoader()
{
    // The order matters: messages already posted must find a null weak reference, and the
    // downloads must be aborted before the wait for the pool, or a slow transfer would hold it up.
    masterReference.clear();
    m_downloads.CancelAll();
    m_pool.removeAllJobs (true, 2000);
    auto* self = this;
    // Clears the pointer only if it still names this loader; a newer loader stays registered.
    g_instance.compare_exchange_strong (self, nullptr);
}

ImageLoader* ImageLoader::instance()
{
    return g_instance.load();
}

void ImageLoader::Ticket::cancel()
{
    // Makes a second cancel do nothing. Cancelling after the answer is harmless too: ids are not
    // reused, so no waiter matches.
    if (loader == nullptr)
        return;
    loader->Cancel (id);
    loader = nullptr;
}

void ImageLoader::Cancel (juce::int64 id)
{
    const juce::ScopedLock lock (m_lock);
    m_waiters.erase (std::remove_if (m_waiters.begin(), m_waiters.end(), [id] (const Waiter& w) { return w.id == id; }),
                     m_waiters.end());
}

bool ImageLoader::StillWanted (const juce::String& url)
{
    // One step under the lock: a request arriving after the URL left inFlight starts a job
    // of its own, one arriving before it is answered by this job.
    const juce::ScopedLock lock (m_lock);
    if (std::any_of (m_waiters.begin(), m_waiters.end(), [&] (const Waiter& w) { return w.url == url; }))
        return true;
    m_inFlight.erase (url);
    return false;
}

// One ticket follows at most one request, hence the cancel first. With an empty URL, a bad size or
// a cached picture the callback runs before this returns and the ticket stays unset.
void ImageLoader::request (const juce::String& url, int size, Ticket& ticket, Callback callback)
{
    JUCE_ASSERT_MESSAGE_THREAD
    ticket.cancel();
    if (url.isEmpty() || size <= 0)
    {
        if (callback)
            callback ({});
        return;
    }
    // A cached failure is a hit as well: the asker gets a null image and no new download starts
    // until the entry is evicted.
    if (const auto cached = findCached (url))
    {
        if (callback)
            callback (*cached);
        return;
    }
    bool startJob = false;
    {
        const juce::ScopedLock lock (m_lock);
        const auto id = m_nextId++;
        ticket.loader = this;
        ticket.id = id;
        m_waiters.push_back ({ id, url, std::move (callback) });
        // False when the URL is already in flight; this asker then just waits for the running job.
        startJob = m_inFlight.insert (url).second;
    }
    // Queued after the waiter is stored, as a worker starting earlier would find nobody waiting
    // and quit. The pool deletes the job.
    if (startJob)
        m_pool.addJob (new Job (*this, url, size), true);
}

int ImageLoader::InFlightCount() const
{
    const juce::ScopedLock lock (m_lock);
    return (int) m_inFlight.size();
}

std::optional<juce::Image> ImageLoader::findCached (const juce::String& url) const
{
    const juce::ScopedLock lock (m_lock);
    if (const auto found = m_cache.find (url); found != m_cache.end())
        return found->second;
    return std::nullopt;
}

juce::Image ImageLoader::produce (const juce::String& url, int size, juce::ThreadPoolJob* job)
{
    const juce::URL address (url);
    const auto scheme = address.getScheme().toLowerCase();
    // Pictures come from the web only: a file URL would read local files.
    if (scheme != "http" && scheme != "https")
        return {};
    HttpRequest request;
    request.url = address;
    request.timeoutMs = 8000;
    request.maxBodyBytes = kMaxDownloadBytes;
    request.onProgress = [job] (juce::int64, juce::int64) { return job == nullptr || ! job->shouldExit(); };
    const auto response = HttpClient::Perform (request, &m_downloads);
    if (response.status < 200 || response.status > 299 || response.body.isEmpty())
        return {};
    const auto image = DecodeSkinImage (response.body.getData(), response.body.getSize(), kMaxSide);
    if (! image.isValid())
        return {};
    // Never enlarges: a 300 x 200 picture asked for at 256 becomes 200 x 200.
    const int s = juce::jmin (image.getWidth(), image.getHeight(), size);
    return coverImage (image, s, s, 1.0f);
}

void ImageLoader::deliver (const juce::String& url, const juce::Image& image)
{
    JUCE_ASSERT_MESSAGE_THREAD
    {
        const juce::ScopedLock lock (m_lock);
        m_inFlight.erase (url);
        if (m_cache.emplace (url, image).second)
        {
            m_order.push_back (url);
            m_cachedBytes += BytesOf (image);
            // Evicts in order of arrival; a cache hit does not renew an entry. The byte limit
            // spares the last remaining image, even one larger than the limit.
            while ((m_cachedBytes > kMaxBytes && m_order.size() > 1) || m_order.size() > (size_t) kMaxImages)
            {
                const auto oldest = m_order.front();
                m_order.erase (m_order.begin());
                // Subtracted before the erase, while the image can still be measured.
                m_cachedBytes -= BytesOf (m_cache[oldest]);
                m_cache.erase (oldest);
            }
        }
    }
    // Takes one waiter per round and searches afresh, because a callback may cancel other tickets
    // or make new requests, which changes m_waiters.
    for (;;)
    {
        Callback callback;
        {
            const juce::ScopedLock lock (m_lock);
            const auto found = std::find_if (m_waiters.begin(), m_waiters.end(), [&] (const Waiter& w) { return w.url == url; });
            if (found == m_waiters.end())
                break;
            callback = std::move (found->callback);
            m_waiters.erase (found);
        }
        if (callback)
            callback (image);
    }
}
} // namespace ui
