#pragma once

#include "core/HttpClient.h"

#include <juce_core/juce_core.h>

#include <atomic>

/** How the update checks read from the maker's web host: every read has a connection and
    stall limit and a size limit, takes only a whole 200 answer, and goes only to https or
    this machine (redirects checked the same way). Any thread. */
namespace feedreading
{
constexpr int kTimeoutMs = 10000;
constexpr juce::int64 kMaxFeedBytes = 1 << 20;          // feeds and notes
constexpr juce::int64 kMaxFirmwareBytes = 256LL << 20;
constexpr juce::int64 kMaxInstallerBytes = 1LL << 30;

/** The host setting's default, and the key it is stored under. */
constexpr const char* kDefaultHost = "https://korrinaudio.example";
constexpr const char* kHostKey = "UPDATE_HOST";

/** The host as an origin without a trailing slash; the default for an empty text. */
juce::String NormaliseHost (const juce::String& host);

/** The number at the start of the attribute's text, 0 when absent. */
int Int (const juce::XmlElement& element, const char* name);
/** True when the first non-blank character is 1, t, T, y or Y. */
bool Bool (const juce::XmlElement& element, const char* name);
/** Present with a non-empty text. */
bool HasValue (const juce::XmlElement& element, const char* name);

/** Whether a parsed answer is some other document than a feed whose entries are `entryTag`
    (a maintenance page that parses as XML, a storage service's error document): its root
    holds something, but no such entry. An empty root is an empty feed. */
bool IsOtherDocument (const juce::XmlElement& root, const char* entryTag);

/** The whole body of a 200 answer as text, or "" (time-out 0 takes kTimeoutMs); then
    `failure`, when given, says why and what to do, in words for the user (ExplainHttpFailure). */
juce::String ReadText (const juce::URL& url, int timeoutMs = 0, juce::int64 maxBytes = kMaxFeedBytes,
                      HttpCancelGroup* group = nullptr, juce::String* failure = nullptr);

/** The fetched notes, or the fallback for an empty address; a fetched web page gives the
    fallback too. */
juce::String ReadNotes (const juce::String& url, int timeoutMs, const juce::String& fallback,
                       HttpCancelGroup* group = nullptr);

enum class Outcome
{
    whole,     // every byte of a 200 answer
    cancelled, // the cancel flag or the group stopped it
    failed     // no answer, another status, cut short, too large
};

struct DOWNLOAD
{
    Outcome outcome = Outcome::failed;
    juce::MemoryBlock data;
    juce::String error;
    /** The address, or a redirect's, was refused: nothing was asked of it. */
    bool refused = false;
    /** Why a failed download failed, in words for the user that follow a colon ("the server
        stopped sending the file part-way"); empty when it did not fail. */
    juce::String cause;
    /** The client's kind of failure; none when it did not fail. */
    HttpFailureKind failure = HttpFailureKind::none;
};

/** Why a download got no whole answer, in words for the user that follow a colon: an answer
    too large is told as such, anything else as DescribeHttpFailure says. */
juce::String DescribeDownloadFailure (const HttpResponse& response);

/** A download into memory in pieces of 4096 bytes. `progress` goes from 0 to 1 (1 at once
    when the server gives no length); `cancel` is looked at between pieces; `group` aborts a
    read that waits. */
DOWNLOAD Download (const juce::URL& url, juce::int64 maxBytes, std::atomic<double>& progress,
                   const std::atomic<bool>& cancel, HttpCancelGroup* group);
} // namespace feedreading

/** The body at the address as text; "" when it cannot be read. */
juce::String ReadUrlText (const juce::URL& url, int timeoutMs);
