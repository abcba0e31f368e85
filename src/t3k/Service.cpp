/*
 * Holds the process-wide choice of service in one atomic pointer: install swaps it, and get
 * returns a copy of what it points to or the built-in values.
 */
#include "t3k/Service.h"

#include "core/HttpClient.h"

#include <atomic>

namespace t3k
{
namespace
{
std::atomic<const Service*> g_installed { nullptr };
} // namespace

Service Service::builtIn()
{
    return { "https://www.tone3000.com", "rigwrite" "Kq7Vd2Xm9Lp4Tn8Rz3Wb6Hc1Jf5Gy0Ds", "https://www.tone3000.com" };
}

Service Service::get()
{
    // Pairs with the release in install: a thread that sees the pointer also sees the fields
    // written before it was installed.
    const auto* service = g_installed.load (std::memory_order_acquire);
    return service != nullptr ? *service : builtIn();
}

void Service::install (const Service* service)
{
    g_installed.store (service, std::memory_order_release);
}

bool Service::isAcceptableBaseUrl (const juce::String& url)
{
    return IsPermittedWebAddress (juce::URL (url));
}
} // namespace t3k
