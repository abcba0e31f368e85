#include "core/HttpFailure.h"

bool IsRefusal (const HttpResponse& response)
{
    return response.status == 0 && response.error.startsWith ("Refused ");
}

bool IsCutShort (const HttpResponse& response)
{
    // The client's own words for an answer that began and then ended, or stalled, too soon.
    return response.status == 0 && response.error.startsWith ("Answer cut short");
}

bool IsUnanswered (const HttpResponse& response)
{
    return response.status == 0 && response.error.startsWith ("No answer in time");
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
                                    const juce::String& after, const juce::String& retry)
{
    // The refusal and the cause follow a colon.
    if (refusal.isNotEmpty())
        return "The " + subject + " was not downloaded: " + refusal.substring (0, 1).toLowerCase() + refusal.substring (1)
               + ".\n\n" + (after.isNotEmpty() ? after : juce::String ("Nothing was sent."));
    const bool unreached = cause == DescribeHttpFailure ({});
    const auto again = unreached ? "Check the network connection, then " + retry : retry.substring (0, 1).toUpperCase() + retry.substring (1);
    return "The " + subject + " download did not complete: " + cause + ".\n\n" + (after.isNotEmpty() ? after + " " : juce::String())
           + again + ".";
}
