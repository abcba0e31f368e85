#pragma once

#include "t3b/ImageLoader.h"

#include <functional>
#include <map>
#include <memory>

namespace ncu
{
/** A URL-to-photo cache that a tab or widget owns and asks from its paint code: it answers
    at once with what it has and fetches the rest once through the browser's image loader.
    Message thread. */
class RemotePhotos final
{
public:
    /** Null uses the newest image loader (ui::ImageLoader::instance) when asked. */
    explicit RemotePhotos (ui::ImageLoader* loader = nullptr);
    ~RemotePhotos();

    std::function<void()> onChange;

    /** The photo, or null while it is not (yet) there or its download failed. */
    juce::Image Get (const juce::String& url);

private:
    ui::ImageLoader* Loader() const;

    ui::ImageLoader* m_loader;
    std::map<juce::String, juce::Image> m_cache;
    std::map<juce::String, std::unique_ptr<ui::ImageLoader::Ticket>> m_pending;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RemotePhotos)
};
} // namespace ncu
