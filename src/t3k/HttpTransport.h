#pragma once

#include "core/HttpClient.h"

namespace t3k
{
using HttpRequest = ::HttpRequest;
using HttpResponse = ::HttpResponse;

/** What carries the client's requests: the program's HTTP client unless a test installs
    another. Process-wide; any thread, several at a time. */
class HttpTransport
{
public:
    virtual ~HttpTransport() = default;
    /** `group` lets the caller's owner abort the exchange; may be null. */
    virtual HttpResponse perform (const HttpRequest& request, HttpCancelGroup* group) = 0;

    static HttpTransport& get();
    /** nullptr restores the real one; the caller keeps it alive while installed. */
    static void install (HttpTransport* transport);
};
} // namespace t3k
