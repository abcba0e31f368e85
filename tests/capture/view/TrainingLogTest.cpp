/*
 * Checks two functions that prepare a training log for show: one cuts a raw log down to its last
 * text lines, the other puts such an excerpt into markup with the status, epochs and ESR. The
 * cases compare whole strings, so blank lines, line ends and escape characters count. Small logs
 * pin the cutting rules, a huge one the bounds.
 */
#include "capture/view/TrainingLog.h"

#include <gtest/gtest.h>

namespace
{
juce::String Utf8 (const char* text) { return juce::String (juce::CharPointer_UTF8 (text)); }

juce::String Lines (int from, int to)
{
    juce::StringArray lines;
    for (int i = from; i <= to; ++i)
        lines.add ("line " + juce::String (i));
    return lines.joinIntoString ("\n");
}

const char* const kBar = "\xe2\x96\x88\xe2\x96\x88\xe2\x96\x8c   \xe2\x94\x82"; // blocks, blanks and a box line
} // namespace

TEST (TrainingLog, ExcerptKeepsTheLastTwentyTextLines)
{
    struct CASE
    {
        const char* name;
        juce::String logs, excerpt;
    };
    const auto bar = Utf8 (kBar);
    const CASE cases[] = {
        { "50 lines ending in bars", Lines (1, 50) + "\n" + bar + "\n  " + bar + "\n" + bar + "\n", Lines (31, 50) },
        { "bars between the lines", Lines (1, 10) + "\n" + bar + "\n" + Lines (11, 30), Lines (11, 30) },
        { "a blank line inside stays", "a\n   \nb\n\nc", "a\n   \nb\n\nc" },
        { "blank lines at the top of the cut go", Lines (1, 5) + "\n\n  \n" + Lines (6, 23), Lines (6, 23) },
        { "only bars", bar + "\n" + bar, "" },
        { "text beside a bar is text", bar + " 50%", bar + " 50%" },
        { "empty", "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ncu::TrainingLogExcerpt (c.logs), c.excerpt) << c.name;
}

// Issue 120: 30,000 bar lines before 30,000 text lines took 28 s, removed one at a time.
// The speed is measured in bench/; here the answer at that size, and the bounds.
TEST (TrainingLog, ExcerptOfAHugeLogIsItsLastTextLinesEachBounded)
{
    const auto bar = Utf8 (kBar);
    juce::String logs;
    logs.preallocateBytes (3000000);
    for (int i = 0; i < 30000; ++i)
        logs << bar << "\r\n";
    logs << Lines (1, 30000) << "\r" << bar;
    EXPECT_EQ (ncu::TrainingLogExcerpt (logs), Lines (29981, 30000));

    const auto longLine = juce::String::repeatedString ("x", 100000);
    const auto excerpt = ncu::TrainingLogExcerpt (Lines (1, 30) + "\n" + longLine + "\n" + Lines (31, 31));
    auto lines = juce::StringArray::fromLines (excerpt);
    ASSERT_EQ (lines.size(), 20);
    EXPECT_EQ (lines[18], juce::String::repeatedString ("x", 400) + Utf8 ("\xe2\x80\xa6"));
    EXPECT_EQ (lines[19], "line 31");
    EXPECT_EQ (lines[0], "line 13");
}

TEST (TrainingLog, MarkupHasStatusEpochsEsrAndTheEscapedExcerpt)
{
    struct CASE
    {
        const char* status;
        const char* statusText;
        const char* error;
        double esr;
        juce::String markup;
    };
    const auto tail = juce::String ("\n**Epochs:** 12 of 400");
    // The character 0x02 goes before markup characters that come from outside, in name, status
    // text and log alike. An ESR of -1.0 drops its line, while 0.0 is a real result and prints.
    const CASE cases[] = {
        { "running", "Epoch 12 of 400 *fast*", "", -1.0,
          "**Name:** Cap \x02{1\x02}\n**Status:** Epoch 12 of 400 \x02*fast\x02*" + tail + "\n\nlog \x02[x]" },
        { "succeeded", "", "", 0.0123, "**Name:** Cap \x02{1\x02}\n**Status:** Trained" + tail + "\n**ESR:** 0.0123\n\nlog \x02[x]" },
        { "succeeded", "", "", 0.0, "**Name:** Cap \x02{1\x02}\n**Status:** Trained" + tail + "\n**ESR:** 0.0000\n\nlog \x02[x]" },
        { "failed", "", "clipped", -1.0,
          "**Name:** Cap \x02{1\x02}\n**Status:** Failed. The recording clipped. Lower the gear or Recording Gain, then capture it again."
              + tail + "\n\nlog \x02[x]" },
    };
    for (const auto& c : cases)
    {
        t3k::Training training;
        training.status = c.status;
        training.status_text = c.statusText;
        training.error = c.error;
        training.epochs = 12;
        training.max_epochs = 400;
        training.logs = "  log [x]\n";
        EXPECT_EQ (ncu::TrainingLogMarkup ("Cap {1}", training, c.esr), c.markup) << c.status << " " << c.esr;
    }
    // A tiny ESR keeps its four decimals instead of turning into an exponent.
    t3k::Training tiny;
    // The newline in the search pins the length: 0.00001 in full would not match.
    EXPECT_TRUE (ncu::TrainingLogMarkup ("A", tiny, 0.00001).contains ("**ESR:** 0.0000\n"));
}
