#include "t3k/Http.h"

#include <memory>

namespace t3k
{
Http::Http() = default;

Http::~Http()
{
    // The pool kills a job still busy when its wait ends: abort the network first.
    m_running.CancelAll();
    m_pool.removeAllJobs (true, 5000);
}

HttpResponse Http::perform (const HttpRequest& request, HttpCancelGroup* group)
{
    return HttpTransport::get().perform (request, group);
}

void Http::send (HttpRequest request, std::function<void (HttpResponse)> callback)
{
    m_pool.addJob ([this, request = std::move (request), callback = std::move (callback)]() mutable {
        auto response = perform (request, &m_running);
        if (m_running.IsCancelled())
            return;
        juce::MessageManager::callAsync ([callback = std::move (callback), response = std::move (response)]() mutable {
            callback (std::move (response));
        });
    });
}
} // namespace t3k
