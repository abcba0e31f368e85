/*
 * Answers photo requests from its own map first, then from the loader's cache, and only then
 * starts a download whose callback fills the map and calls onChange.
 */
#include "capture/kit/RemotePhotos.h"

namespace ncu
{
namespace
{
constexpr int kPhotoSize = 512;
} // namespace

RemotePhotos::RemotePhotos (ui::ImageLoader* loader) : m_loader (loader) {}

RemotePhotos::~RemotePhotos()
{
    // No callback may reach this cache once it is gone.
    for (auto& [url, ticket] : m_pending)
        ticket->cancel();
}

ui::ImageLoader* RemotePhotos::Loader() const
{
    return m_loader != nullptr ? m_loader : ui::ImageLoader::instance();
}

juce::Image RemotePhotos::Get (const juce::String& url)
{
    if (url.isEmpty())
        return {};
    if (auto found = m_cache.find (url); found != m_cache.end())
        return found->second;
    auto* loader = Loader();
    // Nothing is recorded here, so a later call tries again once a loader exists.
    if (loader == nullptr)
        return {};
    if (auto cached = loader->findCached (url))
    {
        m_cache[url] = *cached;
        return *cached;
    }
    if (m_pending.count (url) != 0)
        return {};
    // The ticket stays in the map after the answer, which is why a URL is requested only once; the
    // destructor cancels through it.
    auto& ticket = m_pending[url];
    ticket = std::make_unique<ui::ImageLoader::Ticket>();
    loader->request (url, kPhotoSize, *ticket, [this, url] (const juce::Image& image) {
        m_cache[url] = image;
        if (onChange)
            onChange();
    });
    return {};
}
} // namespace ncu
