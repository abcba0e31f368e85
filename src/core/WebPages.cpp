#include "core/WebPages.h"

#include <atomic>

namespace
{
SystemWebPages g_systemPages;
std::atomic<WebPages*> g_installedPages { nullptr };
} // namespace

WebPages& WebPages::Get()
{
    auto* pages = g_installedPages.load (std::memory_order_acquire);
    return pages != nullptr ? *pages : static_cast<WebPages&> (g_systemPages);
}

void WebPages::Install (WebPages* pages)
{
    g_installedPages.store (pages, std::memory_order_release);
}

SystemWebPages::SystemWebPages (juce::String opener) : m_launcher (std::move (opener))
{
}

bool SystemWebPages::Open (const juce::URL& page)
{
    return m_launcher.OpenAddress (page.toString (true));
}
