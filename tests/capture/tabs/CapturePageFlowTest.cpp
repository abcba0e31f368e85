/*
 * Tests the rules behind the capture page without building the page. A flow works directly on the
 * session it is given: the tests change the session, ask the flow for a state, question or text,
 * and read its edits back from the same session. Names and numbers are worked out afresh from all
 * rows and the pack's existing models at each call, so a change to one row can rename another. Row
 * indices count from zero, while the numbers in texts count from one.
 */
#include "capture/tabs/CapturePageFlow.h"

#include "capture/kit/Placeholders.h"

#include <gtest/gtest.h>

namespace
{
using Flow = ncu::CapturePageFlow;

ncu::SESSION NoRows()
{
    ncu::SESSION s;
    s.make = "Fender";
    s.model = "Twin";
    s.captures.clear(); // a new session starts with one row
    return s;
}

ncu::SESSION WithRows (const std::vector<int>& statuses)
{
    auto s = NoRows();
    for (const int status : statuses)
    {
        ncu::SESSION::CAPTURE c;
        c.status = status;
        // A row that is still recording gets a buffer as well, so a buffer alone does not make a
        // row ready.
        if (status != ncu::kNotCaptured)
            c.recording = std::make_shared<juce::AudioBuffer<float>> (1, 8);
        s.captures.push_back (std::move (c));
    }
    return s;
}

TEST (CapturePageFlow, ARowIsAddedOnlyAfterEveryRowIsCapturedAndBelowTheMaximum)
{
    struct Case
    {
        const char* what;
        std::vector<int> statuses;
        bool allowed;
        const char* tip;
        const char* summary;
    };
    // The tip names the first row without a capture, counted from one. In the third case all but
    // the second row hold a buffer, yet only the finished one counts as ready.
    const Case cases[] = {
        { "no rows", {}, true, "", "0 captures \xc2\xb7 0 ready" },
        { "one recorded", { ncu::kNotTrained }, true, "", "1 capture \xc2\xb7 1 ready" },
        { "the second not captured", { ncu::kNotTrained, ncu::kNotCaptured, ncu::kRecording }, false, "Capture 2 first",
          "3 captures \xc2\xb7 1 ready" },
        { "ten recorded", std::vector<int> (10, ncu::kNotTrained), false, "10 captures maximum",
          "10 captures \xc2\xb7 10 ready \xc2\xb7 10 captures maximum" },
    };
    for (const auto& c : cases)
    {
        auto s = NoRows();
        // The row is copied out of a temporary session. The copy shares ownership of the
        // recording, which therefore survives the temporary.
        for (const int status : c.statuses)
            s.captures.push_back (WithRows ({ status }).captures.front());
        Flow flow (s);
        const auto add = flow.GetAddState();
        EXPECT_EQ (add.allowed, c.allowed) << c.what;
        EXPECT_EQ (add.tip, c.tip) << c.what;
        EXPECT_EQ (flow.GetSummary(), juce::String::fromUTF8 (c.summary)) << c.what;
    }
}

TEST (CapturePageFlow, NamesClashInTheTabBeforeTheyClashWithThePacksKeptModels)
{
    auto s = NoRows();
    ncu::SESSION::EXISTING kept, renamed, removed;
    // The pack holds on to "Crunch" and "Lead". A renamed model gives up its old name and a
    // removed one gives up its name altogether.
    kept.name = "Crunch";
    renamed.name = "Old";
    renamed.newName = "Lead";
    removed.name = "Clean";
    removed.removed = true;
    s.existing = { kept, renamed, removed };
    Flow flow (s);
    struct Case
    {
        juce::StringArray names;
        Flow::Clash worst;
        std::vector<bool> clashes;
    };
    // Case and outer spaces do not count, and empty names never clash. In the last case "LEAD"
    // clashes with the pack and the two "Edge" rows with each other: all three are marked, and the
    // clash inside the tab is the one returned.
    const Case cases[] = {
        { { "Clean", "Old", "" , "" }, Flow::kNoClash, { false, false, false, false } },
        { { " crunch ", "Edge" }, Flow::kClashWithPack, { true, false } },
        { { "LEAD", "Edge", "edge" }, Flow::kClashInTab, { true, true, true } },
    };
    for (const auto& c : cases)
    {
        std::vector<bool> clashes;
        EXPECT_EQ (flow.FindClashes (c.names, clashes), c.worst) << c.names.joinIntoString (",");
        EXPECT_EQ (clashes, c.clashes) << c.names.joinIntoString (",");
    }
}

TEST (CapturePageFlow, DeletingARowKeepsTheSelectionAndTheActiveRowOnTheirRows)
{
    struct Case
    {
        int rows, selected, active, deleted;
        int selectedAfter, activeAfter;
    };
    // In the first case row 1 goes, so selection 3 becomes 2 and active row 2 becomes 1. An active
    // row of -1 stays as it is, and the selection ends at 0 when the list runs empty.
    const Case cases[] = {
        { 4, 3, 2, 1, 2, 1 },   // both after it move up
        { 4, 1, 0, 2, 1, 0 },   // both before it stay
        { 3, 2, -1, 2, 1, -1 }, // the last selected row goes: the new last
        { 1, 0, 0, 0, 0, 0 },   // no row left
    };
    for (const auto& c : cases)
    {
        auto s = NoRows();
        for (int i = 0; i < c.rows; ++i)
        {
            s.captures.push_back ({});
            s.captures.back().name = "Row " + juce::String (i);
        }
        s.selectedRow = c.selected;
        int active = c.active;
        // Delete changes active in place and moves the selection in the session.
        Flow (s).Delete (c.deleted, active);
        EXPECT_EQ ((int) s.captures.size(), c.rows - 1);
        EXPECT_EQ (s.selectedRow, c.selectedAfter) << c.deleted;
        EXPECT_EQ (active, c.activeAfter) << c.deleted;
        // The index checks alone would pass if the wrong row had gone; the names show which one
        // did.
        for (const auto& row : s.captures)
            EXPECT_NE (row.name, "Row " + juce::String (c.deleted));
    }
}

TEST (CapturePageFlow, OnlyARecordedRowAsksBeforeItsNameOrToneTypeChanges)
{
    auto s = WithRows ({ ncu::kNotCaptured, ncu::kNotTrained });
    // Braces are part of the markup used in these texts, so a name containing them must be escaped
    // before it goes into a question.
    s.captures[1].name = "Fuzz {1}";
    Flow flow (s);
    EXPECT_TRUE (flow.GetRenameQuestion (0, "Edge").isEmpty());
    EXPECT_TRUE (flow.GetToneTypeQuestion (0, "clean").isEmpty());
    EXPECT_TRUE (flow.GetRenameQuestion (5, "Edge").isEmpty()) << "no such row";
    // If escaping left the text as it was, the next check would prove nothing.
    ASSERT_NE (ncu::EscapeMarkup ("A{B}"), "A{B}");
    EXPECT_TRUE (flow.GetRenameQuestion (1, "A{B}").contains (ncu::EscapeMarkup ("A{B}"))) << "the typed name is escaped";
    // An empty tone type is worded as clearing it.
    EXPECT_TRUE (flow.GetToneTypeQuestion (1, {}).contains ("with no Tone Type. Clear its Tone Type?"));
    EXPECT_EQ (flow.GetDeleteQuestion (1), "Delete Capture 2 (" + ncu::EscapeMarkup ("Fuzz {1}") + ")? Its recording will be lost.");
    EXPECT_EQ (flow.GetDeleteQuestion (0), "Delete Capture " + juce::String (1)
                                               + (s.CaptureName (0).isEmpty() ? "" : " (" + s.CaptureName (0) + ")") + "?")
        << "nothing recorded to lose";

    // Giving a row its automatic name stores an empty name, so the name keeps following the row's
    // settings.
    flow.Rename (1, s.AutoName (1));
    EXPECT_TRUE (s.captures[1].name.isEmpty()) << "the automatic name is no name of its own";
    flow.Rename (1, "Edge");
    EXPECT_EQ (s.CaptureName (1), "Edge");
}

TEST (CapturePageFlow, ANewRowAndACopyFromAboveTakeTheMetadataButNotTheToneType)
{
    auto s = WithRows ({ ncu::kNotTrained });
    s.captures[0].channel = "Drive";
    s.captures[0].toneType = "clean";
    Flow flow (s);
    ASSERT_TRUE (flow.Add());
    // Add also selects the row it appends. The channel comes from the row before, but the status
    // starts over.
    EXPECT_EQ (s.selectedRow, 1);
    EXPECT_EQ (s.captures[1].channel, "Drive");
    EXPECT_EQ (s.captures[1].status, ncu::kNotCaptured);
    // Both values are made to differ from the row above, so the copy shows in the channel and the
    // kept value in the tone type.
    s.captures[1].channel = "Clean";
    s.captures[1].toneType = "crunch";
    EXPECT_FALSE (flow.CopyFromRowAbove (0)) << "nothing above the first";
    ASSERT_TRUE (flow.CopyFromRowAbove (1));
    EXPECT_EQ (s.captures[1].channel, "Drive");
    EXPECT_EQ (s.captures[1].toneType, "crunch");
    flow.ClearMetadata (1);
    EXPECT_TRUE (s.captures[1].channel.isEmpty());
    // The rows added here are not captured, so Add itself stops only at the maximum. Holding back
    // until every row is captured is left to GetAddState.
    while (flow.Add())
        ;
    EXPECT_EQ ((int) s.captures.size(), Flow::kMaxCaptures);
}

TEST (CapturePageFlow, TheStatusLineAsksForWhatIsMissing)
{
    // The first argument says that Make is missing, the second that Model is.
    EXPECT_EQ (Flow::MakeModelPrompt (true, true), "Enter Make and Model first");
    EXPECT_EQ (Flow::MakeModelPrompt (true, false), "Enter Make first");
    EXPECT_EQ (Flow::MakeModelPrompt (false, true), "Enter Model first");
    EXPECT_EQ (Flow::MakeModelPrompt (false, false), "");
    // Ready comes with its colour markup; without it, the second argument chooses between the
    // other two texts.
    EXPECT_EQ (Flow::IdleStatus (true, false), "{#7fd07f:Ready to Capture}");
    EXPECT_EQ (Flow::IdleStatus (false, true), "Levels not checked");
    EXPECT_EQ (Flow::IdleStatus (false, false), "Test levels first");
}
} // namespace

// Issue 139: a row added after a recorded one copies its gear settings and so took its very
// name, flagged at once as used; after a trained capture moved into the pack, the next one was
// "Capture 1" again. Each takes the first free "<name> <n>" and the number after the pack's.
TEST (CapturePageFlow, AnAddedRowTakesAFreeNameAndTheNumberAfterThePacksCaptures)
{
    auto s = WithRows ({ ncu::kNotTrained });
    s.namePrefix = "Fender Twin";
    s.captures[0].knobs[0] = "5";
    Flow flow (s);
    ASSERT_TRUE (flow.Add());
    ASSERT_TRUE (flow.Add());
    // The first row keeps the plain name, and later rows with the same settings take the next free
    // number.
    EXPECT_EQ (s.CaptureName (0), "Fender Twin D5");
    EXPECT_EQ (s.CaptureName (1), "Fender Twin D5 2");
    EXPECT_EQ (s.CaptureName (2), "Fender Twin D5 3");
    std::vector<bool> clashes;
    EXPECT_EQ (flow.FindClashes ({ s.CaptureName (0), s.CaptureName (1), s.CaptureName (2) }, clashes), Flow::kNoClash);
    EXPECT_FALSE (s.HasDuplicateNames());

    // Its own gear settings give it its own name, without a number.
    s.captures[1].knobs[0] = "7";
    EXPECT_EQ (s.CaptureName (1), "Fender Twin D7");
    // Row 1 no longer uses "Fender Twin D5 2", so row 2 moves down to it without being touched.
    EXPECT_EQ (s.CaptureName (2), "Fender Twin D5 2");
    // A name typed on a row is taken too.
    s.captures[1].name = "fender twin d5 2";
    EXPECT_EQ (s.CaptureName (2), "Fender Twin D5 3");

    // The first capture trained and kept in the pack: the new row is the pack's second.
    auto next = WithRows ({});
    next.namePrefix = "Fender Twin";
    ncu::SESSION::EXISTING kept;
    kept.modelId = 9;
    kept.name = "Fender Twin";
    next.existing = { kept };
    Flow nextFlow (next);
    ASSERT_TRUE (nextFlow.Add());
    EXPECT_EQ (next.CaptureName (0), "Fender Twin 2");
    // One kept model in the pack plus the first row of the tab: 1 + 0 + 1 = 2.
    EXPECT_EQ (Flow::CaptureNumber (next, 0), 2);
    EXPECT_EQ (nextFlow.GetDeleteQuestion (0), "Delete Capture 2 (Fender Twin 2)?");
    EXPECT_FALSE (next.HasDuplicateNames());
    // Removing the pack's model frees both its name and its number at once.
    next.existing[0].removed = true;
    EXPECT_EQ (next.CaptureName (0), "Fender Twin");
    EXPECT_EQ (Flow::CaptureNumber (next, 0), 1);
}

TEST (CapturePageFlow, AFreeNameStaysWithinTheLengthLimit)
{
    auto s = WithRows ({ ncu::kNotTrained, ncu::kNotCaptured });
    s.namePrefix = juce::String::repeatedString ("a", 70);
    // The prefix of 70 characters is cut to the limit of 64.
    EXPECT_EQ (s.CaptureName (0), juce::String::repeatedString ("a", 64));
    // The number counts towards the limit: 62 characters and " 2" make 64. Appending it to the
    // full 64 would exceed the limit.
    EXPECT_EQ (s.CaptureName (1), juce::String::repeatedString ("a", 62) + " 2");
}
