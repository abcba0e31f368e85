/*
 * Checks how a knob's value reaches the skin's value bubble: the id conversion between editor and
 * bubble, and the bubble's text, place and visibility as the editor shows and hides it.
 */
#include "editor/block/ParamValueBubbleForEditor.h"

#include "support/EditorToolsRig.h"
#include "support/KnobOnEditor.h"

#include <gtest/gtest.h>

TEST (ParamValueBubbleForEditor, NoParameterIsMinusOneForTheEditorAndFFFFForTheBubble)
{
    // Cut to 16 bits, 70000 would become 4464 and look like a real parameter id; values that do
    // not fit therefore map to 0xFFFF, as negative ones do.
    const std::pair<int, uint16_t> cases[] = { { -1, 0xFFFF }, { 0, 0 }, { 7, 7 }, { 0xFFFE, 0xFFFE },
                                               { 0xFFFF, 0xFFFF }, { 70000, 0xFFFF }, { -5, 0xFFFF } };
    for (const auto& [editorId, bubbleId] : cases)
        EXPECT_EQ (ParamValueBubbleForEditor::ToBubbleParamId (editorId), bubbleId) << editorId;
}

TEST (ParamValueBubbleForEditor, TheSkinsBubbleShowsAKnobsValueAboveIt)
{
    EditorToolsRig r;
    auto bubble = ParamValueBubbleForEditor::FromSkin (r.services.skin);
    ASSERT_NE (bubble, nullptr);
    EXPECT_EQ (bubble->GetBubble().getBounds(), juce::Rectangle<int> (0, 0, 81, 48));
    EXPECT_FALSE (bubble->GetBubble().isVisible());
    EXPECT_EQ (bubble->GetBubble().shownParamId, 0xFFFF);
    EXPECT_EQ (ParamValueBubbleForEditor::FromSkin (nullptr), nullptr);

    r.editor->addChildComponent (bubble->GetBubbleComponent());
    r.editor->SetValueBubble (bubble.get());
    KnobOnEditor k (*r.editor, true, "4.5 dB", 12);
    auto& knob = k.knob;
    ASSERT_NE (knob.GetReadout(), nullptr);

    r.editor->ShowValueBubble (true, 0, &knob);
    auto& shown = bubble->GetBubble();
    EXPECT_TRUE (shown.isVisible());
    EXPECT_EQ (shown.GetValueText(), "4.5 dB");
    EXPECT_EQ (shown.shownParamId, 12);
    // The 81 wide bubble is centred on x 230 with half its width as the integer 40, and stands its
    // own height of 48 above y 300: (190, 252).
    EXPECT_EQ (shown.getPosition(), juce::Point<int> (200 + 30 - 40, 300 - 48));

    r.editor->ShowValueBubble (false, 0, &knob);
    EXPECT_FALSE (shown.isVisible());
    // The editor was given a raw pointer and outlives the bubble, which is declared after the rig
    // and so destroyed before it.
    r.editor->SetValueBubble (nullptr);
    r.editor->removeChildComponent (&knob);
}
