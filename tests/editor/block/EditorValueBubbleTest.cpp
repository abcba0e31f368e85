/*
 * Calls the editor's mouse handlers directly and compares what it asks of a recording bubble. The
 * first test moves a test clock by single milliseconds around a mouse-up over a knob, then follows
 * the bubble through entering and leaving that knob. The second uses a knob whose readout stays
 * visible, where entering the knob hides the bubble instead. Both depend on the order of the
 * recorded requests.
 */
#include "editor/block/EditorValueBubble.h"

#include "support/EditorToolsRig.h"
#include "support/KnobOnEditor.h"
#include "support/MouseEvents.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

namespace
{
/** Records what the editor asks of its bubble. */
struct FakeBubble final : EditorValueBubble
{
    juce::Component& GetBubbleComponent() override { return component; }
    void SetParamName (const juce::String& text) override { name = text; }
    void SetValueText (const juce::String& text) override { value = text; }
    void SetVisibleAfter (bool visible, int delayMs) override { calls.push_back ({ visible, delayMs }); }
    // Recorded as a delay of 0, so calls holds delayed and immediate requests in one sequence.
    void Show (bool visible) override { calls.push_back ({ visible, 0 }); }

    juce::Component component;
    // Starts as a text the editor has to replace, so the name check fails if SetParamName is never
    // called.
    juce::String name = "unset", value;
    std::vector<std::pair<bool, int>> calls;
};
} // namespace

TEST (EditorValueBubble, ShowsAfterTheDelayUnlessTheMouseWasJustReleasedOverAKnob)
{
    FakeBubble bubble; // outlives the editor, which hides it when it goes
    bubble.component.setSize (80, 30);
    EditorToolsRig r;
    r.editor->SetValueBubble (&bubble);
    KnobOnEditor k (*r.editor, true);
    ASSERT_NE (k.knob.GetReadout(), nullptr);
    auto& clock = *r.panels.rig.clock;
    auto event = mouse::At (k.knob, 5, 5);

    clock.Advance (1000);
    r.editor->mouseUp (event);
    clock.Advance (10);
    r.editor->mouseEnter (event);
    EXPECT_TRUE (bubble.calls.empty()) << "within 10 ms of a mouse-up over the knob";

    // The hold includes the tenth millisecond: entering 10 ms after the mouse-up asks for nothing,
    // entering at 11 ms shows the bubble.
    clock.Advance (1);
    r.editor->mouseEnter (event);
    ASSERT_EQ (bubble.calls.size(), 1u);
    EXPECT_EQ (bubble.calls[0], std::make_pair (true, 250));
    EXPECT_EQ (bubble.name, "");
    EXPECT_EQ (bubble.value, "4.5");
    EXPECT_EQ (bubble.shownParamId, 7);
    // The bubble was set to 80 by 30, so x is 200 + 30 - 40 = 190 and y is 300 - 30 = 270, its
    // bottom edge on the knob's top.
    EXPECT_EQ (bubble.component.getPosition(), juce::Point<int> (200 + 30 - 40, 300 - 30)) << "centred above the knob";

    r.editor->mouseExit (event);
    ASSERT_EQ (bubble.calls.size(), 2u);
    EXPECT_EQ (bubble.calls[1], std::make_pair (false, 250));

    // A mouse-up elsewhere does not hold the bubble back.
    r.editor->mouseUp (mouse::At (*r.editor, 5, 5));
    // The clock has not moved since the mouse-up, so a hold that ignored where the button was
    // released would keep the count at 2.
    r.editor->mouseEnter (event);
    EXPECT_EQ (bubble.calls.size(), 3u);
}

TEST (EditorValueBubble, AKnobWhoseReadoutAlwaysShowsHidesTheBubble)
{
    FakeBubble bubble;
    EditorToolsRig r;
    r.editor->SetValueBubble (&bubble);
    KnobOnEditor k (*r.editor, false);
    r.panels.rig.clock->Advance (1000);
    r.editor->mouseEnter (mouse::At (k.knob, 5, 5));
    ASSERT_EQ (bubble.calls.size(), 1u);
    EXPECT_EQ (bubble.calls[0], std::make_pair (false, 250));
    EXPECT_EQ (bubble.shownParamId, -1);

    r.editor->ShowValueBubble (false, 0, &k.knob);
    EXPECT_EQ (bubble.calls.back(), std::make_pair (false, 0)) << "without a delay at once";
}
