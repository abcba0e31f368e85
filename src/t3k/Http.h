#pragma once

#include "t3k/HttpTransport.h"

#include <juce_events/juce_events.h>

#include <functional>

namespace t3k
{
/** The TONE3000 client's HTTP layer: sends what it is given and returns every status as it
    came. `perform` blocks the calling thread; `send` runs on the layer's own pool of 4 and
    answers on the message thread. Owned by the client; made and destroyed on the message
    thread. */
class Http
{
public:
    Http();
    /** Aborts running exchanges, drops queued ones (their callbacks never run) and returns
        within about a second. */
    ~Http();

    /** Any thread. `group`, when given, lets its owner abort the exchange. */
    static HttpResponse perform (const HttpRequest& request, HttpCancelGroup* group = nullptr);

    /** Any thread; the callback runs on the message thread, unless this layer is destroyed
        first. */
    void send (HttpRequest request, std::function<void (HttpResponse)> callback);

private:
    HttpCancelGroup m_running;
    juce::ThreadPool m_pool { 4 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Http)
};
} // namespace t3k
