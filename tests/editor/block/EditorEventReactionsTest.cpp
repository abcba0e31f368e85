/*
 * Feeds device events into EditorEventReactions and checks which steps it asks of its host, and in
 * what order. RecordingHost appends one text per call, so a whole run can be compared as a single
 * line. Every event gets a fresh host and fresh reactions, built with a null second argument, so
 * no calls leak from one case into the next. Two tests name their events; the last one sweeps the
 * codes 1 to 199 and takes its expectation from the operation's traits.
 */
#include "editor/block/EditorEventReactions.h"

#include "device/manager/ops/DeviceEventOfCode.h"

#include <gtest/gtest.h>

namespace
{
/** Writes down what the reactions ask, in order. */
struct RecordingHost final : EditorEventHost
{
    void EnableControls (bool enable) override { calls.add (enable ? "enable" : "disable"); }
    void CancelRequests() override { calls.add ("cancel"); }
    void ResetRequestState() override { calls.add ("reset"); }
    void RefreshEditedBlock() override { calls.add ("refresh"); }
    void RefillLibrary() override { calls.add ("refill"); }
    void MarkLibraryChanged() override { calls.add ("library changed"); }
    void OnCabNamesChanged (bool keep) override { calls.add (keep ? "cab names, keep picker" : "cab names"); }
    void OnNamModelsRead() override { calls.add ("nam models"); }
    void OnInitializationDone() override { calls.add ("initialized"); }
    void ShowReadingDefinitionsNotice() override { calls.add ("notice begins"); }
    void EndReadingDefinitionsNotice() override { calls.add ("notice ends"); }

    juce::StringArray calls;
};
} // namespace

TEST (EditorEventReactions, EachCodeAsksItsStepsInOrder)
{
    struct Case
    {
        int code;
        juce::StringArray expected;
    };
    // Without a library there are no block references to drop.
    const Case cases[] = {
        { 8, { "initialized", "enable" } },
        { 15, { "notice begins", "disable" } },      // the read disables the editor
        { 22, { "cab names, keep picker", "enable" } },   // the names reach the picker first
        { 82, { "cab names", "enable" } },
        { 24, { "nam models" } },
        { 25, { "cancel", "disable" } },
        { 26, { "refill", "refresh", "enable" } },
        { 44, { "refresh", "enable" } },                  // a paste keeps the library list
        { 66, { "reset", "enable" } },
        { 74, { "reset", "refresh", "library changed", "enable" } },
        { 9999, {} },                                     // not followed
    };
    for (const auto& c : cases)
    {
        RecordingHost host;
        EditorEventReactions reactions (host, nullptr);
        reactions.OnDeviceEvent (DeviceEventOfCode (c.code));
        // Comparing joined texts makes a missing, extra or swapped step fail alike and prints both
        // sequences: code 26 must give exactly "refill, refresh, enable", and 9999 an empty text.
        EXPECT_EQ (host.calls.joinIntoString (", "), c.expected.joinIntoString (", ")) << "code " << c.code;
    }
}

TEST (EditorEventReactions, TheDefinitionReadsEndEndsTheNoticeAndReadsTheNamModelsAgain)
{
    RecordingHost host;
    EditorEventReactions reactions (host, nullptr);
    DeviceEvent end;
    // Operation, phase and code are set by hand, so this test does not depend on how
    // DeviceEventOfCode maps a number.
    end.op = DeviceOp::QueryAllParamDefinitions;
    end.phase = DevicePhase::End;
    end.code = 16;
    reactions.OnDeviceEvent (end);
    EXPECT_EQ (host.calls.joinIntoString (", "), "notice ends, nam models, enable");
}

TEST (EditorEventReactions, AnUnlistedBeginDisablesTheControlsOnlyWhenItsOperationSaysSo)
{
    int disabling = 0, other = 0;
    for (int code = 1; code < 200; ++code)
    {
        const auto event = DeviceEventOfCode (code);
        // This check must come before the traits lookup below, which dereferences the optional
        // operation.
        if (! event.op.has_value() || event.phase != DevicePhase::Begin)
            continue;
        RecordingHost host;
        EditorEventReactions reactions (host, nullptr);
        reactions.OnDeviceEvent (event);
        // These begins have steps of their own, such as "cancel, disable" for 25, so the general
        // rule below would not describe them.
        const bool listed = code == 15 || code == 25 || code == 27 || code == 29;
        if (listed)
            continue;
        const bool disables = TraitsOf (*event.op).disablesEditor;
        EXPECT_EQ (host.calls.joinIntoString (", "), disables ? "disable" : "") << "code " << code;
        ++(disables ? disabling : other);
    }
    // Both kinds must have turned up, otherwise the sweep could pass without having compared
    // anything.
    EXPECT_GT (disabling, 0);
    EXPECT_GT (other, 0);
}
