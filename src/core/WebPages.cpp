/*
 * Routes page opening through one replaceable object, with the system's browser as the fallback
 * when none is installed. Plain opening gives the launcher the address itself, while private
 * opening writes a forwarding page and gives the launcher that file.
 */
#include "core/WebPages.h"

#include "core/ForwardingPage.h"
#include "core/UserRuntimeFolder.h"

#include <atomic>

namespace
{
SystemWebPages g_systemPages;
std::atomic<WebPages*> g_installedPages { nullptr };

/** The forwarding page, kept while the browser may read it. */
struct HandedPage final : WebPages::Handed
{
    explicit HandedPage (std::unique_ptr<ForwardingPage> p) : page (std::move (p)) {}
    std::unique_ptr<ForwardingPage> page;
};
} // namespace

std::unique_ptr<WebPages::Handed> WebPages::OpenPrivately (const juce::URL& page)
{
    // The plain Handed holds nothing; being non-null, it tells the caller that Open succeeded.
    return Open (page) ? std::make_unique<Handed>() : nullptr;
}

WebPages& WebPages::Get()
{
    auto* pages = g_installedPages.load (std::memory_order_acquire);
    return pages != nullptr ? *pages : static_cast<WebPages&> (g_systemPages);
}

void WebPages::Install (WebPages* pages)
{
    // Only the pointer is kept, so the installed object must outlive its use here, until another
    // or nullptr is installed.
    g_installedPages.store (pages, std::memory_order_release);
}

SystemWebPages::SystemWebPages (juce::String opener) : m_launcher (std::move (opener))
{
}

bool SystemWebPages::Open (const juce::URL& page)
{
    return m_launcher.OpenAddress (page.toString (true));
}

std::unique_ptr<WebPages::Handed> SystemWebPages::OpenPrivately (const juce::URL& page)
{
    const auto address = DesktopAddress (page.toString (true));
    if (! address.has_value())
        return nullptr;
    auto forwarding = ForwardingPage::Write (userruntime::GetFolder(), *address);
    // When the opener fails, the forwarding page is destroyed on return.
    if (forwarding == nullptr || ! m_launcher.Open (forwarding->GetFile()))
        return nullptr;
    return std::make_unique<HandedPage> (std::move (forwarding));
}
