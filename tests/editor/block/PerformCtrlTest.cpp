/*
 * Drives single performance cells (PerformCtrl) against the emulator and checks the exact
 * parameter writes they send and the controls they build from the replies. A slot is a kind, a
 * block id, a parameter id and two labels of up to 16 characters, held in block 201 for the preset
 * row and block 1 for the global row. WriteAssignment sends a slot, ReadSlot fetches it back, and
 * the reply makes the cell create, keep or drop its bound control. Where writes are compared,
 * TakeWrites is called once beforehand to discard earlier traffic.
 */
#include "editor/block/PerformCtrl.h"

#include "editor/controls/Era3ControlManager.h"
#include "support/OffscreenRendering.h"
#include "support/PerformRig.h"

#include <gtest/gtest.h>

namespace
{
using W = PerformRig::Write;
using namespace PerformSlotLayout;

PERFORM_SLOT Content (int kind, int blockId, int paramId, const juce::String& label1, const juce::String& label2)
{
    return MakePerformSlot (kind, blockId, paramId, label1, label2);
}

/** The writes of a label: its characters, then one 0 when shorter than 16. */
void AddLabel (std::vector<W>& out, int block, int first, const juce::String& text)
{
    for (int i = 0; i < text.length(); ++i)
        out.emplace_back (block, first + i, (int) text[i]);
    // A label of 16 characters fills its range and gets no 0; "Gain" gives five writes, the last a
    // 0 at first + 4.
    if (text.length() < 16)
        out.emplace_back (block, first + text.length(), 0);
}

// Records what a cell reports, so that tests can count the calls. It is handed to the cell as a
// raw pointer and detached at the end of a test, so that the cell's teardown has no recorder to
// call.
struct Recorder final : PerformCtrl::PerformListener
{
    void AssignParameter (int slot, bool global, VEXLEffectParam* control) override
    {
        assigned.push_back ({ slot, global, control });
    }
    void ShowValueText (const PARAM_VALUE&) override { ++valueTexts; }
    void BlockChanged (int blockId) override { changed.push_back (blockId); }
    void ReleaseBlock (int blockId, int) override { released.push_back (blockId); }
    void WatchBlock (int blockId) override { watched.push_back (blockId); }

    struct ASSIGNED
    {
        int slot;
        bool global;
        VEXLEffectParam* control;
    };
    std::vector<ASSIGNED> assigned;
    std::vector<int> changed, released, watched;
    int valueTexts = 0;
};
} // namespace

// The kind is zeroed before the ids and labels change and is set last, so a slot read halfway
// through counts as empty instead of pairing a kind with another control's ids.
TEST (PerformCtrl, WritesASlotKindFirstAsZeroThenIdsLabelsAndTheKindLastInBothRows)
{
    PerformRig r;
    struct Case
    {
        bool global;
        int block, kind, base[5];
    };
    // The bases are the first parameters of the kinds, block ids, parameter ids, first labels and
    // second labels. Slot 3 adds 3 to the first three and 3 * 16 = 48 to the label bases: the
    // per-preset second label starts at 190 + 48 = 238.
    const Case cases[] = { { false, 201, 1, { 0, 10, 20, 30, 190 } }, { true, 1, 7, { 7148, 7158, 7168, 7178, 7338 } } };
    for (const auto& c : cases)
    {
        auto cell = r.MakeCell (3, c.global);
        r.TakeWrites();
        cell->WriteAssignment (Content (c.kind, kAmp, 12, "Amp 1", "Gain"));
        std::vector<W> expected { { c.block, c.base[0] + 3, 0 }, { c.block, c.base[1] + 3, kAmp }, { c.block, c.base[2] + 3, 12 } };
        AddLabel (expected, c.block, c.base[3] + 48, "Amp 1");
        AddLabel (expected, c.block, c.base[4] + 48, "Gain");
        expected.emplace_back (c.block, c.base[0] + 3, c.kind);
        EXPECT_EQ (r.TakeWrites(), expected) << c.global;
    }
}

TEST (PerformCtrl, ALabelTypedIntoTheCellSendsSixteenValuesAndAWrittenOneEndsWithOneZero)
{
    PerformRig r;
    struct Case
    {
        const char* text;
        int typedZeros, writtenValues;
    };
    // Typing pads with zeros to the full 16 values, "Hello" being 5 characters and 11 zeros;
    // WriteAssignment stops after the first zero and sends 6. With 16 characters both send 16
    // values and no zero.
    const Case cases[] = { { "Hello", 11, 6 }, { "Sixteen chars!!!", 0, 16 } };
    for (const auto& c : cases)
    {
        auto cell = r.MakeCell (0, false);
        r.TakeWrites();
        cell->GetLabel (1)->setText (c.text, juce::sendNotificationSync);
        const auto typed = r.TakeWrites();
        ASSERT_EQ (typed.size(), 16u) << c.text;
        EXPECT_EQ (std::count_if (typed.begin(), typed.end(), [] (const W& w) { return std::get<2> (w) == 0; }),
                   c.typedZeros);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ (std::get<1> (typed[(size_t) i]), 190 + i);

        cell->WriteAssignment (Content (1, kAmp, 1, "", c.text));
        const auto written = r.TakeWrites();
        // 190 to 205 is the second label of slot 0; the ids and the empty first label fall outside
        // and are not counted.
        const auto labelWrites = std::count_if (written.begin(), written.end(), [] (const W& w) {
            return std::get<1> (w) >= 190 && std::get<1> (w) < 206;
        });
        EXPECT_EQ (labelWrites, c.writtenValues) << c.text;
    }
}

TEST (PerformCtrl, TheLabelEditorTakesSixteenPrintableAsciiCharactersAtMost)
{
    PerformRig r;
    auto cell = r.MakeCell (0, false);
    auto* label = cell->GetLabel (0);
    juce::TextEditor editor;
    // Called by hand in place of the label, which does so when it opens its editor; the cell then
    // puts its limits on this one.
    cell->editorShown (label, editor);
    // The accented letter is dropped without using up a place: "Caf " is 4 characters, so 12 of
    // the following digits and letters still fit.
    editor.insertTextAtCaret (juce::String::fromUTF8 ("Caf\xc3\xa9 ") + "0123456789abcdefgh");
    EXPECT_EQ (editor.getText(), "Caf 0123456789ab");
}

TEST (PerformCtrl, AnUnchangedKindReplyKeepsTheControlAndAChangedOneRebuildsIt)
{
    PerformRig r;
    Recorder listener;
    auto cell = r.MakeCell (4, false);
    cell->SetListener (&listener);
    cell->WriteAssignment (Content (1, kAmp, 1, "Amp 1", "Drive"));
    ASSERT_TRUE (r.ReadSlot (*cell));
    auto* first = cell->GetBoundControl();
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (cell->GetLabel (0)->getText(), "Amp 1");
    EXPECT_EQ (cell->GetLabel (1)->getText(), "Drive");
    EXPECT_EQ (listener.watched, std::vector<int> { kAmp });

    // Reading an unchanged slot leaves the same object in place, and WatchBlock is not called a
    // second time.
    ASSERT_TRUE (r.ReadSlot (*cell));
    EXPECT_EQ (cell->GetBoundControl(), first);
    EXPECT_EQ (listener.watched.size(), 1u);

    cell->WriteAssignment (Content (7, kAmp, 1, "Amp 1", "Drive"));
    ASSERT_TRUE (r.ReadSlot (*cell));
    // The second WatchBlock call tells of the rebuild. Comparing pointers would not do, as the new
    // control may get the address of the freed one.
    ASSERT_NE (cell->GetBoundControl(), nullptr);
    EXPECT_EQ (listener.watched.size(), 2u); // built anew
    EXPECT_EQ (cell->GetItem (kKind).currentValue, 7);
    cell->SetListener (nullptr);
}

TEST (PerformCtrl, NoControlForAnEmptyKindNoBlockOrNoParameter)
{
    PerformRig r;
    struct Case
    {
        int kind, blockId, paramId;
    };
    // One reason per case: kind 0 is an empty slot, 3 is a kind that gets no control, block 0 is
    // no block and 0xFFFF is no parameter.
    for (const auto& c : { Case { 0, kAmp, 1 }, Case { 3, kAmp, 1 }, Case { 1, 0, 1 }, Case { 1, kAmp, 0xFFFF } })
    {
        auto cell = r.MakeCell (1, true);
        cell->WriteAssignment (Content (c.kind, c.blockId, c.paramId, "a", "b"));
        ASSERT_TRUE (r.ReadSlot (*cell));
        EXPECT_EQ (cell->GetBoundControl(), nullptr) << c.kind << " " << c.blockId << " " << c.paramId;
    }
}

TEST (PerformCtrl, EachKindsControlFitsTheCellAboveItsLabels)
{
    // The shipped perform styles were sized for a wider cell: a knob hung over the labels
    // and past the cell's right edge.
    PerformRig r;
    struct Case
    {
        int kind;
        juce::Point<int> placement;
    };
    for (const auto& c : { Case { 1, { 13, 8 } }, Case { 2, { 3, 19 } }, Case { 7, { 8, 0 } } })
    {
        auto cell = r.MakeCell (2, false);
        cell->WriteAssignment (Content (c.kind, kAmp, 1, "Amp 1", "Drive"));
        ASSERT_TRUE (r.ReadSlot (*cell));
        auto* control = GetControlComponent (cell->GetBoundControl());
        ASSERT_NE (control, nullptr) << c.kind;
        // Bounds in the cell's own coordinates: the control must lie inside the cell and end no
        // lower than the top of the first label.
        const auto box = control->getBoundsInParent();
        EXPECT_EQ (box.getPosition(), c.placement) << c.kind;
        EXPECT_TRUE (cell->getLocalBounds().contains (box)) << c.kind << " " << box.toString();
        EXPECT_LE (box.getBottom(), cell->GetLabel (0)->getY()) << c.kind << " " << box.toString();
        lfrender::KeepForALook (lfrender::Render (*cell), "perform_cell_kind" + juce::String (c.kind) + ".png");
    }
}

TEST (PerformCtrl, DeleteAndBackspaceClearTheSlotOnTheDevice)
{
    PerformRig r;
    for (const auto key : { juce::KeyPress::deleteKey, juce::KeyPress::backspaceKey })
    {
        Recorder listener;
        auto cell = r.MakeCell (6, false);
        cell->SetListener (&listener);
        cell->WriteAssignment (Content (1, kAmp, 1, "Amp 1", "Drive"));
        ASSERT_TRUE (r.ReadSlot (*cell));
        ASSERT_NE (cell->GetBoundControl(), nullptr);
        r.TakeWrites();
        EXPECT_TRUE (cell->keyPressed (juce::KeyPress (key)));
        // The same order as an assignment with everything empty: kind, both ids, one 0 per label,
        // kind again. Slot 6 puts the labels at 30 + 96 and 190 + 96.
        const std::vector<W> expected { { 201, 6, 0 }, { 201, 16, 0 }, { 201, 26, 0 }, { 201, 30 + 96, 0 },
                                        { 201, 190 + 96, 0 }, { 201, 6, 0 } };
        EXPECT_EQ (r.TakeWrites(), expected);
        // No ReadSlot is needed for this: the control is already gone, and its block has been
        // released and reported as changed.
        EXPECT_EQ (cell->GetBoundControl(), nullptr);
        EXPECT_EQ (listener.released, std::vector<int> { kAmp });
        EXPECT_EQ (listener.changed, std::vector<int> { kAmp });
        cell->SetListener (nullptr);
    }
}

TEST (PerformCtrl, ADropMovesOrSwapsByTheSourcesModeAndSelectsTheTarget)
{
    struct Case
    {
        int mode;
        bool targetFilled;
        int sourceKindAfter, targetKindAfter;
    };
    // The source starts with kind 1 labelled Drive, so the target ends with kind 1 in each case;
    // what the source ends with depends on mode and target. A swap with a filled target hands back
    // its kind 7.
    const Case cases[] = {
        { PerformCtrl::kMove, true, 0, 1 },  // the source empties
        { PerformCtrl::kSwap, true, 7, 1 },  // they trade
        { PerformCtrl::kSwap, false, 0, 1 }, // swapping with an empty cell leaves the source empty
        { PerformCtrl::kMove, false, 0, 1 },
    };
    for (const auto& c : cases)
    {
        // A new rig per case, because the slots on the emulator would otherwise carry over.
        PerformRig r;
        auto source = r.MakeCell (0, false);
        auto target = r.MakeCell (1, false);
        source->WriteAssignment (Content (1, kAmp, 1, "Amp 1", "Drive"));
        target->WriteAssignment (c.targetFilled ? Content (7, kAmp, 2, "Amp 1", "Bright") : Content (0, 0, 0, "", ""));
        ASSERT_TRUE (r.ReadSlot (*source));
        ASSERT_TRUE (r.ReadSlot (*target));

        // The mode is set on the source, and the target reaches it through the source component in
        // the drop's details.
        source->SetDragMode (c.mode);
        const juce::DragAndDropTarget::SourceDetails details (PerformCtrl::kFromCell, source.get(), {});
        EXPECT_TRUE (target->isInterestedInDragSource (details));
        target->itemDropped (details);
        EXPECT_TRUE (target->getToggleState());
        // The cells re-read their slots after the drop: wait for what they end at (a reply
        // not yet asked for is not pending either).
        PanelRig::PumpUntil (*source, [&] { return ! source->GetItem (kLabel2).pending && source->GetItem (kKind).currentValue == c.sourceKindAfter; });
        PanelRig::PumpUntil (*target, [&] { return ! target->GetItem (kLabel2).pending && target->GetItem (kLabel2).text == "Drive"; });
        EXPECT_EQ (source->GetItem (kKind).currentValue, c.sourceKindAfter) << c.mode << c.targetFilled;
        EXPECT_EQ (target->GetItem (kKind).currentValue, c.targetKindAfter) << c.mode << c.targetFilled;
        EXPECT_EQ (target->GetItem (kLabel2).text, "Drive") << c.mode << c.targetFilled;
    }
}

TEST (PerformCtrl, ACellRefusesADragOfItselfAndForeignDescriptions)
{
    PerformRig r;
    auto cell = r.MakeCell (0, false);
    auto other = r.MakeCell (1, false);
    juce::Component stranger;
    struct Case
    {
        const char* description;
        juce::Component* source;
        bool interested;
    };
    // An editor drag is taken even from a component that is no control, while a cell drag is
    // refused when the source is the cell itself. An unknown description is refused although its
    // source is a cell.
    const Case cases[] = { { PerformCtrl::kFromCell, cell.get(), false }, { PerformCtrl::kFromCell, other.get(), true },
                           { PerformCtrl::kFromEditor, &stranger, true }, { "Rackhold Cell", other.get(), false } };
    for (const auto& c : cases)
        EXPECT_EQ (cell->isInterestedInDragSource ({ c.description, c.source, {} }), c.interested) << c.description;
}

TEST (PerformCtrl, AnEditorDropOfAControlAsksTheListenerAndAnyOtherSourceOnlySelects)
{
    PerformRig r;
    Recorder listener;
    auto cell = r.MakeCell (2, true);
    cell->SetListener (&listener);
    auto knobCell = r.MakeCell (3, false);
    knobCell->WriteAssignment (Content (1, kAmp, 1, "Amp 1", "Drive"));
    ASSERT_TRUE (r.ReadSlot (*knobCell));
    auto* control = knobCell->GetBoundControl();
    ASSERT_NE (control, nullptr);

    juce::Component stranger;
    cell->itemDropped ({ PerformCtrl::kFromEditor, &stranger, {} });
    EXPECT_TRUE (listener.assigned.empty());
    EXPECT_TRUE (cell->getToggleState());
    // The cell hands its slot number, its row and the dropped control to the listener; the
    // stranger above gave it no control to pass on.
    cell->itemDropped ({ PerformCtrl::kFromEditor, GetControlComponent (control), {} });
    ASSERT_EQ (listener.assigned.size(), 1u);
    EXPECT_EQ (listener.assigned[0].slot, 2);
    EXPECT_TRUE (listener.assigned[0].global);
    EXPECT_EQ (listener.assigned[0].control, control);
    cell->SetListener (nullptr);
}

// Issue 40 (as issue 34's rule): a typed value divides by the parameter's multiplier,
// but a multiplier of 0 or one that is not a number leaves it as typed; no NaN is sent.
TEST (PerformCtrl, ATypedValueDividesByAUsableMultiplierOnlyAndNeverSendsNaN)
{
    struct Case
    {
        float multiplier;
        bool divides;
    };
    for (const auto& c : { Case { 2.0f, true }, Case { std::nanf (""), false }, Case { 0.0f, false } })
    {
        PerformRig r;
        PARAM_DEFINITION definition;
        // The definition must be for the block and parameter of the slot written below, kAmp and
        // 1, or the control would not meet this multiplier.
        definition.paramId = 1;
        definition.bits = (uint32_t) (1 << 4) | 0x102u;
        definition.lowLimit = 0.0f;
        definition.highLimit = 10.0f;
        definition.multiplier = c.multiplier;
        ASSERT_TRUE (r.panels.effects.StoreParamDefinition (kAmp, definition));
        auto cell = r.MakeCell (5, false);
        cell->WriteAssignment (Content (1, kAmp, 1, "Amp 1", "Drive"));
        ASSERT_TRUE (r.ReadSlot (*cell));
        auto* control = cell->GetBoundControl();
        ASSERT_NE (control, nullptr);
        r.TakeWrites();
        const float typed = control->GetValueAsFloat();
        control->SendParamChange (PCC_TEXT_ENTRY, true, 0);
        r.WaitForTraffic();
        const auto again = r.panels.Received (9);
        ASSERT_EQ (again.size(), 1u) << c.multiplier;
        EXPECT_EQ (again[0].effectId, kAmp);
        EXPECT_EQ (again[0].paramId, 1);
        const float value = PanelRig::FloatOf (again[0]);
        EXPECT_TRUE (std::isfinite (value)) << c.multiplier;
        // With multiplier 2 a typed 4 would go out as 2. Dividing by 0 or NaN would give infinity
        // or NaN, so there the value goes out as typed.
        EXPECT_FLOAT_EQ (value, c.divides ? typed / c.multiplier : typed) << c.multiplier;
        cell->SetListener (nullptr);
    }
}
