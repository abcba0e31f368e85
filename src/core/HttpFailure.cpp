#include "core/HttpFailure.h"

bool IsRefusal (const HttpResponse& response)
{
    return response.status == 0 && response.failure == HttpFailureKind::refused;
}

bool IsCutShort (const HttpResponse& response)
{
    return response.status == 0 && response.failure == HttpFailureKind::cutShort;
}

bool IsToldUnreached (HttpFailureKind kind)
{
    switch (kind)
    {
        case HttpFailureKind::unreached:
        case HttpFailureKind::timedOut:
        case HttpFailureKind::stopped: return true;
        // A download's too large answer has words of its own (the feed reader's).
        case HttpFailureKind::tooLarge:
        case HttpFailureKind::none:
        case HttpFailureKind::refused:
        // A silent server is told as not answering, not as out of reach.
        case HttpFailureKind::unanswered:
        case HttpFailureKind::cutShort: break;
    }
    return false;
}

bool IsUnanswered (const HttpResponse& response)
{
    return response.status == 0 && response.failure == HttpFailureKind::unanswered;
}

juce::String DescribeHttpFailure (const HttpResponse& response)
{
    const int status = response.status;
    if (status >= 200 && status < 300)
        return {};
    // Follows a colon in the messages, as the other causes do.
    if (IsRefusal (response))
        return response.error.substring (0, 1).toLowerCase() + response.error.substring (1);
    if (IsCutShort (response))
        return "the server stopped sending the file part-way";
    if (IsUnanswered (response))
        return "the server did not answer";
    if (status == 0)
        return "the server could not be reached";
    return "the server answered HTTP " + juce::String (status) + (status >= 500 ? ", a fault of the server" : "");
}

juce::String ExplainHttpFailure (const HttpResponse& response, const juce::String& retry)
{
    const auto cause = DescribeHttpFailure (response);
    if (cause.isEmpty())
        return {};
    if (IsRefusal (response))
        return cause + ".\n\nNothing was sent.";
    // No file was asked for (a search, a feed): it is the answer that stopped.
    if (IsCutShort (response))
        return "the server's answer stopped part-way.\n\nPlease " + retry + ".";
    // A server reached but silent is slow or stuck: the network is not the likely cause.
    if (response.status == 0 && ! IsUnanswered (response))
        return cause + ".\n\nPlease check the network connection, then " + retry + ".";
    return cause + ".\n\nPlease " + retry + " later.";
}

juce::String ExplainFailedDownload (const juce::String& subject, const juce::String& refusal, const juce::String& cause,
                                    HttpFailureKind kind, const juce::String& after, const juce::String& retry)
{
    // The refusal and the cause follow a colon.
    if (refusal.isNotEmpty())
        return "The " + subject + " was not downloaded: " + refusal.substring (0, 1).toLowerCase() + refusal.substring (1)
               + ".\n\n" + (after.isNotEmpty() ? after : juce::String ("Nothing was sent."));
    const bool unreached = IsToldUnreached (kind);
    const auto again = unreached ? "Check the network connection, then " + retry : retry.substring (0, 1).toUpperCase() + retry.substring (1);
    return "The " + subject + " download did not complete: " + cause + ".\n\n" + (after.isNotEmpty() ? after + " " : juce::String())
           + again + ".";
}
