/*
 * Checks how EditorSendRouting carries out a finished EDITOR_SEND_PLAN. The route picks the call
 * that is made on the link or the host, and a plan of requests goes out one by one, followed by
 * the name refresh and function 18. A single Recorder plays both link and host and writes its
 * calls into one list, so the order between the two can be checked too. The tests compare that
 * list, joined into one text, with the expected calls.
 */
#include "editor/block/EditorSendRouting.h"

#include "editor/block/EditorGlobalBlock.h"

#include <gtest/gtest.h>

namespace
{
/** Writes down each write and hand-off, in order. */
struct Recorder final : EditorSendLink, EditorSendHost
{
    void Set (const PARAM_SET& set, EDITOR_SEND_WAY way) override
    {
        // Indexed by the way itself, so the names must stay in the order of the EDITOR_SEND_WAY
        // values.
        static const char* const ways[] = { "undoable coalescing", "undoable", "direct", "slot 0", "slot 1" };
        calls.add (juce::String ("set ") + juce::String (set.effectId) + "/" + juce::String (set.paramId) + " "
                   + juce::String (set.value) + " " + ways[way]);
    }
    void ControlChange (int controller) override { calls.add ("cc " + juce::String (controller)); }
    void Text80 (const juce::String& text) override { calls.add ("text " + text); }
    void Function18 (uint8_t byte) override { calls.add ("function 18 " + juce::String (byte)); }
    void WritePerformSlot (const PERFORM_ASSIGNMENT& a) override { calls.add ("perform slot " + juce::String (a.slot)); }
    void GlobalBlock (int blockId, int number, int kind) override
    {
        calls.add ("global block " + juce::String (blockId) + " " + juce::String (number) + " " + juce::String (kind));
    }
    void ReadBlockAgain (int blockId) override { calls.add ("read block " + juce::String (blockId)); }

    void ShowCabPicker (int paramId) override { calls.add ("cab picker " + juce::String (paramId)); }
    // Notes the route only; the control is not looked at, since these tests never pass one.
    void OnPseudoControl (EDITOR_SEND_ROUTE route, VEXLEffectParam&) override { calls.add ("pseudo " + juce::String (route)); }
    void MarkLibraryChanged() override { calls.add ("library changed"); }

    juce::StringArray calls;
};

EDITOR_REQUEST Request (int paramId, float value, EDITOR_SEND_WAY way)
{
    EDITOR_REQUEST r;
    // The same block that the first test sets as edited, so its requests and the read that follows
    // name one block.
    r.effectId = 46;
    r.paramId = paramId;
    r.action = 9;
    r.value = value;
    r.way = way;
    return r;
}
} // namespace

TEST (EditorSendRouting, APlansRequestsGoEachItsWayThenTheDeviceNameAndFunction18)
{
    EditorServices services;
    Recorder recorder;
    // The recorder is passed twice, first as the link that sends and then as the host that shows
    // things.
    EditorSendRouting routing (services, recorder, recorder, [] { return 0; });
    routing.Planner().SetEditedBlock (46);

    EDITOR_SEND_PLAN plan;
    plan.route = ESR_REQUESTS;
    // Uses each way once and numbers the parameters 1 to 5, so both a wrong way and a wrong order
    // show up in the text.
    plan.requests = { Request (1, 0.5f, ESW_UNDOABLE_COALESCING), Request (2, 3.0f, ESW_UNDOABLE), Request (3, 1.0f, ESW_DIRECT),
                      Request (4, 2.0f, ESW_SLOT0), Request (5, 7.0f, ESW_SLOT1) };
    // Appears in the expected calls as one read of block 46, after the last request and before
    // function 18.
    plan.refreshDeviceName = true;
    plan.function18 = 4;
    routing.Execute (plan, nullptr);
    EXPECT_EQ (recorder.calls.joinIntoString (", "), "set 46/1 0.5 undoable coalescing, set 46/2 3 undoable, set 46/3 1 direct, "
                                                   "set 46/4 2 slot 0, set 46/5 7 slot 1, read block 46, function 18 4");
}

TEST (EditorSendRouting, ARouteSendsOnlyWhatItNames)
{
    struct Case
    {
        EDITOR_SEND_ROUTE route;
        juce::StringArray expected;
    };
    const Case cases[] = {
        { ESR_NONE, {} },
        { ESR_CONTROL_CHANGE, { "cc 21" } },
        { ESR_CAB_PICKER, { "cab picker 8" } },
        { ESR_TEXT_80, { "text Lead" } },
        // A pseudo parameter needs its control: without one nothing goes.
        { ESR_AMP, {} },
    };
    for (const auto& c : cases)
    {
        EditorServices services;
        Recorder recorder;
        EditorSendRouting routing (services, recorder, recorder, [] { return 0; });
        EDITOR_SEND_PLAN plan;
        plan.route = c.route;
        // Each row fills in everything a plan can carry here: a request, a controller, a
        // parameter, a text and a function 18 byte. Whatever the route does not name would show up
        // as an extra call.
        plan.requests = { Request (1, 1.0f, ESW_DIRECT) };
        plan.controller = 21;
        plan.paramId = 8;
        plan.text = "Lead";
        plan.function18 = 2;
        routing.Execute (plan, nullptr);
        EXPECT_EQ (recorder.calls.joinIntoString (", "), c.expected.joinIntoString (", ")) << "route " << (int) c.route;
    }
}

TEST (EditorSendRouting, TheGlobalBlockControlLinksOnlyAnEditedBlock)
{
    EditorServices services;
    Recorder recorder;
    EditorSendRouting routing (services, recorder, recorder, [] { return 0; });
    // The index counts from 0 and the number sent from 1, so 2 becomes 3. The load for block 0
    // leaves no call because no block is edited. Unlinking passes -1, which becomes number 0 with
    // kind 0.
    routing.OnGlobalBlockRequest (EditorGlobalBlockControl::GBR_LINK_AND_LOAD, 2, 46);
    routing.OnGlobalBlockRequest (EditorGlobalBlockControl::GBR_LOAD, 2, 0);
    routing.OnGlobalBlockRequest (EditorGlobalBlockControl::GBR_UNLINK, -1, 46);
    EXPECT_EQ (recorder.calls.joinIntoString (", "), "global block 46 3 2, global block 46 0 0");
}
