/*
 * Builds the request for upload slots and reads and judges the tickets that come back.
 * parseUploadTicket accepts whatever the reply holds and refuses nothing, so a caller must put
 * each ticket through ticketRefusal before sending a file with it.
 */
#include "t3k/Uploads.h"

#include "core/HttpClient.h"
#include "t3k/Records.h"

namespace t3k
{
namespace
{
bool isToken (const juce::String& name)
{
    // The emptiness test is needed because containsOnly is true for an empty string.
    // "Content-Type" passes; "Content Type" and "Content-Type:" do not.
    return name.isNotEmpty() && name.containsOnly ("!#$%&'*+-.^_`|~0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

bool isHeaderValue (const juce::String& value)
{
    // A CR or LF would end the header line and let the rest of the value start another. An empty
    // value passes.
    return ! value.containsAnyOf ("\r\n");
}
} // namespace

juce::var uploadsBody (const juce::Array<UploadRequest>& requests)
{
    juce::Array<juce::var> uploads;
    for (const auto& request : requests)
    {
        auto* item = new juce::DynamicObject();
        item->setProperty ("kind", request.kind);
        item->setProperty ("filename", request.filename);
        item->setProperty ("size_bytes", request.sizeBytes);
        uploads.add (item);
    }
    auto* body = new juce::DynamicObject();
    body->setProperty ("uploads", uploads);
    return body;
}

UploadTicket parseUploadTicket (const juce::var& json)
{
    UploadTicket ticket;
    ticket.uploadId = stringProperty (json, "upload_id");
    ticket.url = stringProperty (json, "url");
    ticket.method = stringProperty (json, "method");
    ticket.urlExpiresAt = stringProperty (json, "url_expires_at");
    ticket.expiresAt = stringProperty (json, "expires_at");
    const auto headersJson = json.getProperty ("headers", {});
    // The ticket's header names compare without regard to case, so "content-type" after
    // "Content-Type" replaces its value instead of adding a second header. A null value becomes an
    // empty one.
    if (auto* headers = headersJson.getDynamicObject())
        for (const auto& property : headers->getProperties())
            ticket.headers.set (property.name.toString(), property.value.isVoid() ? juce::String() : property.value.toString());
    // The assignment above has replaced the struct's default, so an empty method is set to PUT
    // again.
    if (ticket.method.isEmpty())
        ticket.method = "PUT";
    return ticket;
}

juce::String ticketRefusal (const UploadTicket& ticket)
{
    const juce::URL url (ticket.url);
    if (! IsPermittedWebAddress (url))
        return "Upload address refused: " + url.getDomain();
    // The comparison is case-sensitive: "put" is refused.
    if (ticket.method != "PUT" && ticket.method != "POST")
        return "Upload ticket refused";
    for (int i = 0; i < ticket.headers.size(); ++i)
        if (! isToken (ticket.headers.getAllKeys()[i]) || ! isHeaderValue (ticket.headers.getAllValues()[i]))
            return "Upload ticket refused";
    return {};
}
} // namespace t3k
