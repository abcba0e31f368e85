#include "core/HttpFailure.h"

#include <gtest/gtest.h>

namespace
{
HttpResponse Failed (HttpFailureKind kind, const juce::String& error)
{
    HttpResponse response;
    response.failure = kind;
    response.error = error;
    return response;
}
} // namespace

// The advice follows the client's kind of failure: rewording the client's texts changes none.
TEST (HttpFailure, AdviceFollowsTheKindNotTheWords)
{
    const auto cut = Failed (HttpFailureKind::cutShort, "Reworded");
    EXPECT_TRUE (IsCutShort (cut));
    EXPECT_FALSE (IsRefusal (cut));
    EXPECT_EQ (DescribeHttpFailure (cut), "the server stopped sending the file part-way");
    EXPECT_EQ (ExplainHttpFailure (cut, "try again"), "the server's answer stopped part-way.\n\nPlease try again.");

    const auto refused = Failed (HttpFailureKind::refused, "Not allowed: https only");
    EXPECT_TRUE (IsRefusal (refused));
    EXPECT_EQ (ExplainHttpFailure (refused, "try again"), "not allowed: https only.\n\nNothing was sent.");

    // The old words alone no longer make a refusal or an answer cut short.
    const auto unreached = Failed (HttpFailureKind::unreached, "Refused the address of host");
    EXPECT_FALSE (IsRefusal (unreached));
    EXPECT_FALSE (IsCutShort (Failed (HttpFailureKind::unreached, "Answer cut short from host")));
    EXPECT_EQ (ExplainHttpFailure (unreached, "try again"),
               "the server could not be reached.\n\nPlease check the network connection, then try again.");

    // A silent server is told by its kind, not by the words.
    EXPECT_TRUE (IsUnanswered (Failed (HttpFailureKind::unanswered, "No whole answer")));
    EXPECT_FALSE (IsUnanswered (Failed (HttpFailureKind::unreached, "No answer in time from host")));
}

TEST (HttpFailure, ADownloadSendsToTheNetworkOnlyWhenNoServerWasReached)
{
    struct CASE { HttpFailureKind kind; bool unreached; };
    const CASE cases[] = {
        { HttpFailureKind::unreached, true }, { HttpFailureKind::timedOut, true },  { HttpFailureKind::stopped, true },
        { HttpFailureKind::cutShort, false }, { HttpFailureKind::tooLarge, false }, { HttpFailureKind::none, false },
        { HttpFailureKind::unanswered, false },
    };
    for (const auto& c : cases)
    {
        // The same cause in words: only the kind tells the advice.
        const auto text = ExplainFailedDownload ("firmware", {}, "the server could not be reached", c.kind, {}, "download it again");
        EXPECT_EQ (text, juce::String ("The firmware download did not complete: the server could not be reached.\n\n")
                             + (c.unreached ? "Check the network connection, then download it again." : "Download it again."))
            << (int) c.kind;
        EXPECT_EQ (IsToldUnreached (c.kind), c.unreached) << (int) c.kind;
    }
}
