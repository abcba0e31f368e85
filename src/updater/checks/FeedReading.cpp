/*
 * Turns web answers into text, attribute values and downloaded blocks for the update checks.
 * ReadNotes and ReadUrlText both go through ReadText, which hands back text only for status 200.
 * Download builds its own request, since it also reports progress and listens for a cancel.
 * Nothing is kept between calls: the progress, cancel flag and cancel group are the caller's and
 * must live until the call returns.
 */
#include "updater/checks/FeedReading.h"

#include "core/HttpClient.h"
#include "core/Utf8Text.h"
#include "core/HttpFailure.h"

namespace feedreading
{
juce::String NormaliseHost (const juce::String& host)
{
    auto origin = host.trim();
    while (origin.endsWithChar ('/'))
        origin = origin.dropLastCharacters (1);
    return origin.isEmpty() ? juce::String (kDefaultHost) : origin;
}

int Int (const juce::XmlElement& element, const char* name)
{
    // getIntValue stops at the first non-digit, so "12b" gives 12 and "v12" gives 0.
    return element.getStringAttribute (name).trimStart().getIntValue();
}

bool Bool (const juce::XmlElement& element, const char* name)
{
    const auto text = element.getStringAttribute (name).trimStart();
    return text.isNotEmpty() && juce::String ("1tTyY").containsChar (text[0]);
}

bool HasValue (const juce::XmlElement& element, const char* name)
{
    return element.hasAttribute (name) && element.getStringAttribute (name).isNotEmpty();
}

bool IsOtherDocument (const juce::XmlElement& root, const char* entryTag)
{
    // One matching direct child settles it; blank text between elements, such as indentation, does
    // not count as content.
    bool holdsSomething = false;
    for (auto* child : root.getChildIterator())
    {
        if (! child->isTextElement())
        {
            if (child->getTagName() == entryTag)
                return false;
            holdsSomething = true;
        }
        else if (child->getText().trim().isNotEmpty())
            holdsSomething = true;
    }
    return holdsSomething;
}

juce::String ReadText (const juce::URL& url, int timeoutMs, juce::int64 maxBytes, HttpCancelGroup* group,
                       juce::String* failure)
{
    HttpRequest request;
    request.url = url;
    request.timeoutMs = timeoutMs > 0 ? timeoutMs : kTimeoutMs;
    request.maxBodyBytes = maxBytes;
    const auto response = HttpClient::Perform (request, group);
    // Written on success too, so a caller's old text never survives; ReadFeed takes an empty text
    // here as a good read.
    if (failure != nullptr)
        *failure = ExplainHttpFailure (response, "try again");
    if (response.status != 200)
        return {};
    juce::String text;
    DecodeUtf8 (response.body, text);
    return text;
}

juce::String ReadNotes (const juce::String& url, int timeoutMs, const juce::String& fallback, HttpCancelGroup* group)
{
    // A fetch that fails gives "" here, not the fallback.
    auto notes = url.isEmpty() ? fallback : ReadText (juce::URL (url), timeoutMs, kMaxFeedBytes, group);
    if (notes.contains ("<html"))
        notes = fallback;
    return notes;
}

juce::String DescribeDownloadFailure (const HttpResponse& response)
{
    if (response.status == 0 && response.failure == HttpFailureKind::tooLarge)
        return "the server sent more than any firmware file holds";
    return DescribeHttpFailure (response);
}

DOWNLOAD Download (const juce::URL& url, juce::int64 maxBytes, std::atomic<double>& progress,
                   const std::atomic<bool>& cancel, HttpCancelGroup* group)
{
    DOWNLOAD result;
    progress = 0.0;
    HttpRequest request;
    request.url = url;
    request.timeoutMs = kTimeoutMs;
    request.maxBodyBytes = maxBytes;
    request.readPieceBytes = 4096;
    // An installer of up to a gigabyte over a slow line; a trickle still ends.
    request.deadlineMs = 60 * 60 * 1000;
    request.onProgress = [&] (juce::int64 received, juce::int64 total) {
        // 512 of 2048 bytes gives 0.25; the cap holds the value at 1 if more arrives than was
        // announced.
        progress = total > 0 ? juce::jmin (1.0, (double) received / (double) total) : 1.0;
        return ! cancel.load();
    };
    auto response = HttpClient::Perform (request, group);
    // Asked before the status, because an aborted request has no 200 either and would otherwise be
    // told as a failure. A body that arrived whole is dropped too if the cancel came in time.
    if (cancel.load() || (group != nullptr && group->IsCancelled()))
    {
        result.outcome = Outcome::cancelled;
        return result;
    }
    // The outcome needs no setting here: a new DOWNLOAD starts as failed.
    if (response.status != 200)
    {
        result.error = response.error.isNotEmpty() ? response.error : "Answer " + juce::String (response.status);
        result.refused = IsRefusal (response);
        result.cause = DescribeDownloadFailure (response);
        result.failure = response.failure;
        return result;
    }
    progress = 1.0;
    result.outcome = Outcome::whole;
    result.data = std::move (response.body);
    return result;
}
} // namespace feedreading

juce::String ReadUrlText (const juce::URL& url, int timeoutMs)
{
    return feedreading::ReadText (url, timeoutMs);
}
