/*
 * Carries the capture tool's calls to the service: tones, models and trainings as JSON, files as
 * uploads. A JSON call goes through request, which queues a job on m_pool, has the client send it
 * with its token and posts the parsed answer to the message thread. An upload takes two steps:
 * performRequestUploads gets a ticket from the service, then performPut sends the bytes to the
 * ticket's own URL, past the client and without its token. The PUTs share m_puts, so that the
 * destructor can abort them before it waits for the pool.
 */
#include "t3k/CaptureClient.h"

#include "core/HttpFailure.h"
#include "core/UntrustedJson.h"
#include "core/UntrustedXml.h"
#include "t3k/HttpTransport.h"
#include "t3k/RetryBackoff.h"
#include "t3k/WallClock.h"
#include "core/Utf8Text.h"

namespace t3k
{
namespace
{
// The collection keeps its leading slash because the client puts its base address directly in
// front: "/api/v1/tones" and 7 give "/api/v1/tones/7".
juce::String idPath (const char* collection, int id)
{
    return juce::String (collection) + "/" + juce::String (id);
}

// The parser for calls whose answer holds nothing of use. A DELETE may be answered with an empty
// body: parseReply then gives void, and perform insists on an object only for POST and PATCH, so
// any 2xx is a success.
Nothing ignoreReply (const juce::var&)
{
    return {};
}

/** The key's text when present and not null. */
std::optional<juce::String> textOf (const juce::var& object, const char* key)
{
    const auto* dynamic = object.getDynamicObject();
    // JSON null counts as absent, so that value_or can fall back to the next key. A value that is
    // not text is turned into text, so a code of 42 becomes "42". An array or void has no dynamic
    // object and ends here too.
    if (dynamic == nullptr || ! dynamic->hasProperty (key) || dynamic->getProperty (key).isVoid())
        return std::nullopt;
    return dynamic->getProperty (key).toString();
}
} // namespace

CaptureClient::CaptureClient (Client& client) : m_client (client)
{
}

CaptureClient::~CaptureClient()
{
    // The pool kills a job still busy when its wait ends: abort the uploads first.
    m_puts.CancelAll();
    // Running jobs use this object through a bare pointer, so the members must not go before they
    // have ended.
    m_pool.removeAllJobs (true, 5000);
}

juce::var CaptureClient::parseReply (const HttpResponse& response)
{
    // The three checks run in order, each on the result of the one before. A bare JSON value such
    // as a number or a string is also turned into void, so callers only need to test for an object
    // or array.
    juce::String text;
    juce::var json;
    if (DecodeUtf8 (response.body, text).wasOk() && ParseUntrustedJson (text, json) && (json.isObject() || json.isArray()))
        return json;
    return {};
}

Error CaptureClient::errorFromResponse (const HttpResponse& response)
{
    const auto json = parseReply (response);
    Error error;
    error.status = response.status;
    // "error" is used only when "error_description" is missing or null; an empty description still
    // wins and leaves the message empty.
    error.message = textOf (json, "error_description").value_or (textOf (json, "error").value_or (juce::String()));
    error.code = textOf (json, "code").value_or (juce::String());
    // The current time goes in because HTTP allows Retry-After to be a date as well as a number of
    // seconds.
    error.retryAfterSeconds = ParseRetryAfter (response.headers["retry-after"], WallClock::get().nowMs());
    const auto liftsOn = textOf (json, "lifts_on").value_or (juce::String());
    if (liftsOn.isNotEmpty())
    {
        // A text that is not ISO 8601 parses to time 0. The service's own words are then shown
        // instead of a day in 1970.
        const auto when = juce::Time::fromISO8601 (liftsOn);
        const auto date = when.toMilliseconds() != 0 ? when.formatted ("%B %d, %Y") : liftsOn;
        // The sentence is joined to what the service said: "Limit reached." becomes "Limit
        // reached. The cap lifts on ...", and without a message there is no leading space.
        error.message << (error.message.isNotEmpty() ? " " : "") << "The cap lifts on " << date << ".";
    }
    return error;
}

void CaptureClient::createTone (const ToneFields& fields, std::function<void (Result<Tone>)> callback)
{
    // request turns the body into text before it queues the job, so the fields need not outlive
    // this call. The same holds for the patches and requests below.
    request<Tone> ("POST", "/api/v1/tones", toneFieldsToJson (fields), parseTone, std::move (callback), 30000);
}

void CaptureClient::updateTone (int toneId, const TonePatch& patch, std::function<void (Result<Tone>)> callback)
{
    request<Tone> ("PATCH", idPath ("/api/v1/tones", toneId), tonePatchToJson (patch), parseTone, std::move (callback), 30000);
}

void CaptureClient::deleteTone (int toneId, std::function<void (Result<Nothing>)> callback)
{
    // The void body becomes empty text, for which the client sends no Content-Type.
    request<Nothing> ("DELETE", idPath ("/api/v1/tones", toneId), {}, ignoreReply, std::move (callback), 30000);
}

void CaptureClient::deleteModel (int modelId, std::function<void (Result<Nothing>)> callback)
{
    request<Nothing> ("DELETE", idPath ("/api/v1/models", modelId), {}, ignoreReply, std::move (callback), 30000);
}

void CaptureClient::createModel (const ModelFields& fields, std::function<void (Result<Model>)> callback)
{
    request<Model> ("POST", "/api/v1/models", modelFieldsToJson (fields), parseModel, std::move (callback), 30000);
}

void CaptureClient::updateModel (int modelId, const ModelPatch& patch, std::function<void (Result<Model>)> callback)
{
    request<Model> ("PATCH", idPath ("/api/v1/models", modelId), modelPatchToJson (patch), parseModel, std::move (callback), 30000);
}

void CaptureClient::startTrainings (const TrainingRequest& trainings, std::function<void (Result<StartedTrainings>)> callback)
{
    // Waits up to 180 seconds where the other calls wait 30. A slow start holds one of the pool's
    // two threads for that time.
    request<StartedTrainings> ("POST", "/api/v1/trainings", trainingRequestToJson (trainings), parseStartedTrainings, std::move (callback),
                               kTrainingStartMs);
}

void CaptureClient::getTraining (int trainingId, std::function<void (Result<Training>)> callback)
{
    request<Training> ("GET", idPath ("/api/v1/trainings", trainingId), {}, parseTraining, std::move (callback), 30000);
}

void CaptureClient::retryTraining (int trainingId, bool skipConsistencyCheck, std::function<void (Result<RetriedTraining>)> callback)
{
    request<RetriedTraining> ("POST", idPath ("/api/v1/trainings", trainingId) + "/retry", retryBodyToJson (skipConsistencyCheck),
                              parseRetriedTraining, std::move (callback), 30000);
}

void CaptureClient::listTrainings (const TrainingQuery& query, std::function<void (Result<Page<Training>>)> callback)
{
    // A GET is not held to an object as answer, so parsePage can be handed void when the body is
    // no JSON.
    request<Page<Training>> ("GET", trainingsPath (query), {}, [] (const juce::var& json) { return parsePage<Training> (json, parseTraining); },
                             std::move (callback), 30000);
}

Result<juce::Array<UploadTicket>> CaptureClient::performRequestUploads (const juce::Array<UploadRequest>& requests)
{
    using Tickets = Result<juce::Array<UploadTicket>>;
    // Checked before anything is sent. Status 0 marks an error that did not come from an answer of
    // the service.
    if (requests.isEmpty() || requests.size() > kMaxUploadsAtOnce)
        return Tickets::failure ({ 0, "Between 1 and " + juce::String (kMaxUploadsAtOnce) + " uploads can be requested at once.", {} });
    // outcome.error covers a call without a sign-in or without an answer. An HTTP failure leaves
    // it empty, hence the separate look at the status below.
    const auto outcome = m_client.performAuthorized ("POST", "/api/v1/uploads", bodyText (uploadsBody (requests)), 30000);
    if (! outcome.error.isEmpty())
        return Tickets::failure (outcome.error);
    const auto& response = outcome.response;
    if (response.status < 200 || response.status > 299)
        return Tickets::failure (errorFromResponse (response));
    juce::Array<UploadTicket> tickets;
    // Held in a local because items points into an array that reply keeps alive; it has to last
    // through the loop. A void reply has no "uploads" and ends with no tickets.
    const auto reply = parseReply (response);
    if (const auto* items = reply.getProperty ("uploads", {}).getArray())
        for (const auto& item : *items)
            tickets.add (parseUploadTicket (item));
    // Tickets are matched to requests by position alone. With 3 requests and 2 tickets nobody
    // could tell which file lacks one, so the whole answer is refused.
    if (tickets.size() != requests.size())
        return Tickets::failure ({ response.status, "Unexpected uploads response", {} });
    return Tickets::success (std::move (tickets));
}

Result<Nothing> CaptureClient::performPut (const UploadTicket& ticket, const juce::MemoryBlock& body)
{
    // Runs before the ticket's URL is used, so a refused ticket sends none of the file.
    const auto refusal = ticketRefusal (ticket);
    if (refusal.isNotEmpty())
        return Result<Nothing>::failure ({ 0, refusal, {} });
    HttpRequest request;
    request.url = juce::URL (ticket.url);
    // A stand-in of the service on this machine hands out tickets for its own storage, on a
    // port of its own: while the service is plain http to this machine, so may its uploads
    // be. Uploads from the real service stay https.
    std::unique_ptr<PlainHttpBase> standInStorage;
    if (request.url.getScheme() == "http")
    {
        // The holder is declared outside this block so that it still exists when perform sends the
        // request. The refusal below shows the address without its query, where a signed URL may
        // carry its signature.
        const juce::URL base (m_client.getBaseUrl());
        if (base.getScheme() == "http" && IsPermittedRequestAddress (base))
            standInStorage = std::make_unique<PlainHttpBase> (ticket.url);
        if (standInStorage == nullptr || ! standInStorage->IsOpen())
            return Result<Nothing>::failure ({ 0, "Refused the upload address " + ticket.url.upToFirstOccurrenceOf ("?", false, false)
                                                      + ": plain http uploads go only to this machine, and only while "
                                                        "TONE3000_HOST names a stand-in of the service on this machine",
                                               {} });
    }
    request.method = ticket.method;
    // Content-Length is left out so that a length named by the ticket cannot disagree with the
    // body sent. Header names are compared without regard to case, as HTTP has them.
    for (int i = 0; i < ticket.headers.size(); ++i)
        if (! ticket.headers.getAllKeys()[i].equalsIgnoreCase ("Content-Length"))
            request.headers.set (ticket.headers.getAllKeys()[i], ticket.headers.getAllValues()[i]);
    // The framework gives a body without a type a form type of its own, and curl an Accept
    // of its own; an empty line has curl send neither, so the upload host sees what the
    // ticket was signed for.
    for (const char* name : { "Content-Type", "Accept" })
        if (! request.headers.containsKey (name))
            request.headers.set (name, {});
    request.body = body;
    request.timeoutMs = kPutMs;
    // A recording of tens of megabytes over a slow uplink.
    request.deadlineMs = 30 * 60 * 1000;
    request.maxBodyBytes = kMaxPutAnswerBytes;
    // A redirect would carry the file to an address that ticketRefusal has not seen.
    request.maxRedirects = 0;
    const auto response = HttpTransport::get().perform (request, &m_puts);
    if (response.status >= 200 && response.status <= 299)
        return Result<Nothing>::success ({});
    // A refusal explains itself in its own text. For other failures only the domain is named, not
    // the full address with its query.
    if (response.status == 0)
        return Result<Nothing>::failure ({ 0, IsRefusal (response) ? response.error : "Could not reach " + request.url.getDomain(), {} });
    juce::String message;
    if (const auto xml = ParseUntrustedXml (response.body))
    {
        const auto* code = FirstChildTagged (*xml, "Code");
        const auto* text = FirstChildTagged (*xml, "Message");
        const auto codeText = code != nullptr ? code->getAllSubText() : juce::String();
        const auto messageText = text != nullptr ? text->getAllSubText() : juce::String();
        // Code "AccessDenied" and Message "Request has expired" give "AccessDenied: Request has
        // expired". If one is empty the other stands alone, without the colon. A body that is not
        // XML leaves the message empty and the status to speak for itself.
        message = codeText.isNotEmpty() && messageText.isNotEmpty() ? codeText + ": " + messageText : codeText + messageText;
    }
    Error error { response.status, message, {} };
    error.retryAfterSeconds = ParseRetryAfter (response.headers["retry-after"], WallClock::get().nowMs());
    return Result<Nothing>::failure (std::move (error));
}

void CaptureClient::requestUploads (juce::Array<UploadRequest> requests, std::function<void (Result<juce::Array<UploadTicket>>)> callback)
{
    // The arguments are moved into the job because this call returns before the job runs. The
    // lambda is mutable so that the callback can be moved on to post.
    m_pool.addJob ([this, requests = std::move (requests), callback = std::move (callback)]() mutable {
        post (std::move (callback), performRequestUploads (requests));
    });
}

void CaptureClient::putUpload (UploadTicket ticket, juce::MemoryBlock body, std::function<void (Result<Nothing>)> callback)
{
    m_pool.addJob ([this, ticket = std::move (ticket), body = std::move (body), callback = std::move (callback)]() mutable {
        post (std::move (callback), performPut (ticket, body));
    });
}

void CaptureClient::uploadFile (const juce::String& kind, const juce::File& file, std::function<void (Result<juce::String>)> callback)
{
    // Both steps run inside this one job. If it queued them as jobs and waited, two files at once
    // would fill the pool's two threads and neither could go on.
    m_pool.addJob ([this, kind, file, callback = std::move (callback)]() mutable {
        using Id = Result<juce::String>;
        // The file is read before a ticket is asked for, so a missing, unreadable or empty one
        // costs no call.
        juce::MemoryBlock bytes;
        if (! file.existsAsFile() || ! file.loadFileAsData (bytes) || bytes.isEmpty())
            return post (std::move (callback), Id::failure ({ 0, "Could not read " + file.getFullPathName(), {} }));
        // The size is that of the bytes in memory, not of the file on disk, so the ticket fits the
        // body even if the file changes meanwhile.
        const auto tickets = performRequestUploads ({ UploadRequest { kind, file.getFileName(), (juce::int64) bytes.getSize() } });
        if (! tickets.ok())
            return post (std::move (callback), Id::failure (tickets.error));
        // One request gives exactly one ticket on success, so index 0 exists.
        const auto& ticket = tickets.value->getReference (0);
        const auto put = performPut (ticket, bytes);
        if (! put.ok())
            return post (std::move (callback), Id::failure (put.error));
        post (std::move (callback), Id::success (ticket.uploadId));
    });
}
} // namespace t3k
