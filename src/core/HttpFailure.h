#pragma once

#include "core/HttpClient.h"

/** Whether the web gate refused the address, or a redirect's, before anything was sent.
    Any thread. */
bool IsRefusal (const HttpResponse& response);

/** Whether an answer began and then ended, or stalled past the stall limit, before it was
    whole. Any thread. */
bool IsCutShort (const HttpResponse& response);

/** Whether the server said nothing for the whole time-out. Any thread. */
bool IsUnanswered (const HttpResponse& response);

/** Why an HTTP exchange gave no 2xx answer, in words for the user; "" for a 2xx status. A
    refused address is said to be refused, in the web gate's words, which name what would
    allow it (nothing was sent, so it is no network fault); an answer cut short is "the
    server stopped sending the file part-way"; a server silent for the whole time-out "did not
    answer"; no answer at all is "the server could not be reached"; a status is "the server answered HTTP <status>", from 500 on with
    ", a fault of the server". Any thread. */
juce::String DescribeHttpFailure (const HttpResponse& response);

/** Whether a download that failed so is told "the server could not be reached", which sends
    the user to the network connection: no server answered, none answered in time, or the
    exchange was stopped. */
bool IsToldUnreached (HttpFailureKind kind);

/** The description, a full stop and, a paragraph apart, what the user can do, `retry` being
    the action ("try again", "search again"), for an exchange that asked for no file (a search,
    a feed), whose answer cut short "stopped part-way": only an exchange that got no answer sends the
    user to the network connection (an answer cut short did reach it); a refusal says
    nothing was sent. "" for a 2xx status. */
juce::String ExplainHttpFailure (const HttpResponse& response, const juce::String& retry);

/** What the user hears of a download of a file that did not complete, the same for every
    such download: the `subject` ("firmware", "installer") "was not downloaded" for a refused
    address, in the web gate's words (`refusal`: nothing was asked of the server); else its
    "download did not complete" and the `cause` (DescribeHttpFailure's words, or the
    download's own) of the client's failure `kind` (none for a cause of the download's own).
    `after` follows a paragraph apart ("Nothing was sent to the device."; for a refusal
    "Nothing was sent." when empty), then, unless refused, the way to try again, `retry`
    ("click the notice to download it again"), led by the network connection only when the
    kind is told as no server reached (IsToldUnreached). */
juce::String ExplainFailedDownload (const juce::String& subject, const juce::String& refusal, const juce::String& cause,
                                    HttpFailureKind kind, const juce::String& after, const juce::String& retry);
