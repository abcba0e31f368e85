/*
 * Routes requests through one process-wide atomic pointer, falling back to the program's HTTP
 * client while it is null.
 */
#include "t3k/HttpTransport.h"

#include <atomic>

namespace t3k
{
namespace
{
class WebTransport final : public HttpTransport
{
public:
    HttpResponse perform (const HttpRequest& request, HttpCancelGroup* group) override
    {
        return HttpClient::Perform (request, group);
    }
};

WebTransport g_webTransport;
std::atomic<HttpTransport*> g_installed { nullptr };
} // namespace

HttpTransport& HttpTransport::get()
{
    // Pairs with the release store in install(), so a thread seeing the pointer also sees the
    // transport's setup.
    auto* transport = g_installed.load (std::memory_order_acquire);
    return transport != nullptr ? *transport : static_cast<HttpTransport&> (g_webTransport);
}

void HttpTransport::install (HttpTransport* transport)
{
    g_installed.store (transport, std::memory_order_release);
}
} // namespace t3k
