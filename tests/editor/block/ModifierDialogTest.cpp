/*
 * Runs the modifier dialog against an emulated device and checks what it sends, what it enables
 * and what it paints. The fixture builds the dialog on a PanelRig, whose emulator keeps the
 * messages it receives; Open() then shows the dialog for one amp parameter. Requests and replies
 * travel through the rig's transport, so a test pumps until a condition holds, or calls Settle(),
 * before it looks at either side. The block a modifier gets is known only from a reply, and many
 * checks turn on that delay. The curve rule and the layout's firmware gates are tested without the
 * fixture.
 */
#include "editor/block/ModifierDialog.h"

#include "device/emulator/Vort3EmulatorCatalogue.h"
#include "device/manager/Vort3DeviceManager.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3ControlManager.h"
#include "widgets/VEXLPaintedDropDown.h"

#include "model/layout/EffectLayout.h"
#include "model/layout/EffectPage.h"
#include "model/layout/EffectVariant.h"
#include "support/BlockEditorParts.h"
#include "support/OffscreenRendering.h"
#include "support/DispatchUntil.h"
#include "support/PanelRig.h"
#include "support/ScriptedPopupMenus.h"
#include "support/WidgetGestures.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLGraphDisplay.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

namespace
{
// Together with kAmp this makes the key { kAmp, kGainParam } under which the emulator's state
// lists the modifier.
constexpr uint16_t kGainParam = 1;

// Member order matters: parts is built from panels, and the dialog from both, so panels has to be
// declared first and the dialog last.
class ModifierEditing : public ::testing::Test
{
protected:
    ModifierEditing()
    {
        panels.config.UpdatePollIntervals();
        dialog = std::make_unique<ModifierDialog> (parts.services, panels.Services());
    }
    ~ModifierEditing() override { dialog.reset(); }

    // Builds the set that choosing a source stands for: parameter 0, action 9 and the source as a
    // plain number, where 0 means no source. It names no target block; the dialog supplies that,
    // as the attach test shows when the set arrives at the new modifier block.
    PARAM_SET Source (float value)
    {
        PARAM_SET s;
        s.paramId = 0;
        s.action = 9;
        s.value = value;
        return s;
    }

    bool PumpUntil (const std::function<bool()>& done) { return PanelRig::PumpUntil (*dialog, done); }
    /** Lets every request sent so far come back. */
    void Settle()
    {
        // Both halves are needed: the emulator may have finished while its replies still wait in
        // the transport. The ProcessReplies() that follows takes in a reply that came just as the
        // condition turned true.
        PumpUntil ([this] { return panels.rig.emulator.WaitUntilIdle (5000) && panels.rig.transport.GetNumPendingTransactions() == 0; });
        dialog->ProcessReplies();
    }

    /** Opens on Amp 1 - Gain and lets the dialog learn the modifier block, if any. */
    void Open()
    {
        // The order is fixed: showing sets the target, UpdateFromDevice() sends the query, and
        // Settle() brings its answer in. After that a GetModifierBlock() of 0 means that the
        // parameter has no modifier, not that the answer is still due.
        dialog->ShowForParameter (0x10, kAmp, kGainParam, "Edit Modifier: Amp 1 - Gain");
        dialog->UpdateFromDevice(); // the first modifier query
        Settle();
    }

    PanelRig panels;
    BlockEditorParts parts { panels.effects, panels.config };
    std::unique_ptr<ModifierDialog> dialog;
};
} // namespace

TEST_F (ModifierEditing, PanelSizeComesFromTheSkinOrItsDefaults)
{
    juce::Rectangle<int> outer, inner;
    ModifierDialog::PanelBounds (0, 0, outer, inner);
    // Sizes of 0 select the defaults. The inner panel leaves one pixel at the left, right and
    // bottom and 27 at the top: 262 + 27 = 289, and 289 + 380 = 669 against an outer bottom of
    // 670.
    EXPECT_EQ (outer, juce::Rectangle<int> (260, 262, 760, 408));
    EXPECT_EQ (inner, juce::Rectangle<int> (261, 289, 758, 380));
    ModifierDialog::PanelBounds (751, 575, outer, inner);
    // The panel is centred on (640, 466). 751 / 2 is 375 and 575 / 2 is 287, so the corner is 640
    // - 375 = 265 and 466 - 287 = 179. A width of 750 gives the same left edge.
    EXPECT_EQ (outer, juce::Rectangle<int> (265, 179, 751, 575)) << "integer halves truncate";

    EXPECT_EQ (dialog->GetOuterBounds(), juce::Rectangle<int> (265, 179, 750, 575)) << "the built-in skin's 750 x 575";
    ASSERT_NE (dialog->GetCloseButton(), nullptr);
    // The button's position is relative to the panel's corner, 720 across and 6 down, but is given
    // in the dialog's coordinates, so the corner is added.
    EXPECT_EQ (dialog->GetCloseButton()->getPosition(), juce::Point<int> (265 + 720, 179 + 6));
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_EQ (dialog->GetState(), ModifierDialog::kBuilt);
}

TEST_F (ModifierEditing, ASourceWhereNoneExistsAttachesAModifierFirst)
{
    Open();
    EXPECT_EQ (dialog->GetState(), ModifierDialog::kShown);
    EXPECT_EQ (dialog->GetModifierBlock(), 0);
    // Messages from Open() are already in the emulator's record. The count taken here marks where
    // the traffic caused by the new source begins.
    const auto before = panels.rig.emulator.GetNumReceived();
    dialog->SetParamValue (Source (3.0f), true, nullptr);
    // The source can't be sent yet because its target block has no id. The dialog holds it as a
    // pending assignment until the reply to the attach request names the block.
    EXPECT_TRUE (dialog->HasPendingAssignment());
    ASSERT_TRUE (PumpUntil ([&] { return dialog->GetModifierBlock() != 0; }));
    const auto modifier = dialog->GetModifierBlock();
    EXPECT_GE (modifier, 3);
    EXPECT_LE (modifier, 34);
    // Knowing the block is not enough: the held source goes out after that, so the test waits for
    // the set itself to arrive before it settles.
    ASSERT_TRUE (PumpUntil ([&] { return ! panels.Received (9).empty(); }));
    Settle();

    std::vector<int> order;
    ParamMessageCodec codec;
    const auto received = panels.rig.emulator.GetReceived();
    // Keeps just the attach (58) and set (9) actions, in order of arrival. Queries that the dialog
    // sends in between are dropped, so they can't disturb the comparison of the first two entries.
    for (size_t i = (size_t) before; i < received.size(); ++i)
    {
        PARAM_MESSAGE m {};
        if (codec.ReadParamMessage (&received[i], &m) && (m.action == 58 || m.action == 9))
            order.push_back (m.action);
    }
    ASSERT_GE (order.size(), 2u);
    EXPECT_EQ (order[0], 58);
    EXPECT_EQ (order[1], 9);
    const auto sets = panels.Received (9);
    EXPECT_EQ (sets.back().effectId, modifier);
    EXPECT_EQ (sets.back().paramId, 0);
    EXPECT_FALSE (dialog->HasPendingAssignment());
}

TEST_F (ModifierEditing, NoneWithoutAModifierSendsNothing)
{
    Open();
    Settle();
    // Everything from Open() must have arrived before this count. The test demands an equal count
    // afterwards, so a late query would fail it just as a wrongly sent set would.
    const auto before = panels.rig.emulator.GetNumReceived();
    dialog->SetParamValue (Source (0.0f), true, nullptr);
    Settle();
    EXPECT_EQ (panels.rig.emulator.GetNumReceived(), before);
    EXPECT_FALSE (dialog->HasPendingAssignment());
}

TEST_F (ModifierEditing, RemovingTheSourceSendsZeroThenFreesTheBlock)
{
    Open();
    dialog->SetParamValue (Source (2.0f), true, nullptr);
    ASSERT_TRUE (PumpUntil ([&] { return dialog->GetModifierBlock() != 0; }));
    Settle();
    const auto modifier = dialog->GetModifierBlock();
    // The emulator files the modifier under the parameter it controls, not under its own block id.
    // This check proves there is something to remove, without which the count of 0 at the end
    // would mean nothing.
    ASSERT_EQ (panels.rig.emulator.GetState().blockData.modifiers.count ({ kAmp, kGainParam }), 1u);

    dialog->SetParamValue (Source (0.0f), true, nullptr);
    // Action 59 frees the block and is the last message of the removal. Once it has arrived, the
    // latest action 9 is the one that set the source to zero, so back() finds it.
    ASSERT_TRUE (PumpUntil ([&] { return ! panels.Received (59).empty(); }));
    Settle();
    const auto sets = panels.Received (9);
    EXPECT_EQ (sets.back().effectId, modifier);
    EXPECT_EQ (PanelRig::FloatOf (sets.back()), 0.0f);
    EXPECT_EQ (panels.Received (59).back().effectId, modifier);
    EXPECT_EQ (panels.rig.emulator.GetState().blockData.modifiers.count ({ kAmp, kGainParam }), 0u)
        << "the emulator freed the modifier block";
}

TEST_F (ModifierEditing, ControlsWaitForAModifierAndMinMaxTakeNoTyping)
{
    Open();
    ASSERT_NE (dialog->GetBuiltPage(), nullptr);
    // On failure the message prints how many controls the page offers and its layout kind, which
    // tells an empty layout from controls that were not built.
    ASSERT_FALSE (dialog->GetControls().empty()) << dialog->GetBuiltPage()->parameterControls.size() << " "
                                                 << dialog->GetBuiltPage()->pageControls.size() << " "
                                                 << dialog->GetBuiltPage()->layoutKind;
    // With no modifier block there is nothing for the other controls to change. Only the source,
    // parameter 0, is enabled, because choosing one is what creates the block.
    for (const auto& c : dialog->GetControls())
        EXPECT_EQ (GetControlComponent (c.get())->isEnabled(), c->GetParamId() == 0) << c->GetParamId();

    for (int p : { ModifierDialog::kMinParam, ModifierDialog::kMaxParam })
    {
        auto* knob = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (dialog->FindControl (p)));
        ASSERT_NE (knob, nullptr) << p;
        ASSERT_NE (knob->GetReadout(), nullptr);
        EXPECT_TRUE (knob->GetReadout()->getTooltip().startsWith ("Min and Max can not be edited through direct entry."));
        EXPECT_FALSE (knob->GetReadout()->IsEditable()) << "no typing into " << p;
    }

    dialog->SetParamValue (Source (1.0f), true, nullptr);
    ASSERT_TRUE (PumpUntil ([&] { return dialog->GetModifierBlock() != 0; }));
    Settle(); // the set reaches the new block and every reply is in
    // This rig has no parameter definitions, so the device's replies read the source as
    // position 0; the source as a device with them reports it:
    PARAM_VALUE source;
    source.effectId = dialog->GetModifierBlock();
    source.paramId = ModifierDialog::kSourceParam;
    source.intValue = 1;
    // The value is handed straight to the dialog as if it had arrived, and the UpdateFromDevice()
    // after it lets the controls follow. Each of them must then be enabled and aimed at the new
    // block instead of the id it was built with.
    dialog->OnParamValue (source);
    dialog->UpdateFromDevice();
    for (const auto& c : dialog->GetControls())
    {
        EXPECT_EQ (c->GetEffectId(), dialog->GetModifierBlock()) << "re-targeted";
        EXPECT_TRUE (GetControlComponent (c.get())->isEnabled()) << c->GetParamId();
    }
}

TEST_F (ModifierEditing, EscapeIsRefusedWhileAValueEditorIsOpen)
{
    if (! lfrender::HasDisplay())
        GTEST_SKIP() << "the value editor takes the keyboard focus, which needs a display";
    // Puts the dialog on screen before it is opened, since the value editor can take the keyboard
    // focus only in a visible window.
    gestures::OnScreen shown (*dialog);
    Open();
    auto* start = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (dialog->FindControl (3)));
    ASSERT_NE (start, nullptr);
    ASSERT_NE (start->GetReadout(), nullptr);
    start->GetReadout()->ShowEditor();
    ASSERT_TRUE (dialog->FindControl (3)->IsTextEditing());
    // True means that the key was consumed, not that the dialog closed. Escape is swallowed here
    // while the dialog stays shown, so the key doesn't travel on to a parent.
    EXPECT_TRUE (dialog->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_TRUE (dialog->isVisible());
    EXPECT_EQ (dialog->GetState(), ModifierDialog::kShown);

    // With the editor gone, the same key now closes the dialog. Closing also drops its controls,
    // so pointers from FindControl() must not be used past this point.
    dialog->FindControl (3)->CancelTextEdit();
    EXPECT_TRUE (dialog->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_EQ (dialog->GetState(), ModifierDialog::kClosed);
    EXPECT_TRUE (dialog->GetControls().empty());
    EXPECT_FALSE (dialog->keyPressed (juce::KeyPress ('a')));
}

TEST_F (ModifierEditing, TheCurveFollowsTheModifierOnTheEmulator)
{
    Open();
    dialog->SetParamValue (Source (1.0f), true, nullptr);
    ASSERT_TRUE (PumpUntil ([&] { return dialog->GetModifierBlock() != 0; }));
    ASSERT_NE (dialog->GetCurve(), nullptr);
    const auto modifier = dialog->GetModifierBlock();
    PARAM_SET max;
    max.effectId = modifier;
    max.paramId = ModifierDialog::kMaxParam;
    // Action 82 carries a proportion from 0 to 1, unlike action 9, which carries a plain number.
    // The maximum is therefore set to half of the range.
    max.action = 82;
    max.value = 0.5f;
    dialog->SetParamValue (max, false, nullptr);
    // The curve is read again over several rounds, so UpdateFromDevice() has to run inside the
    // condition. The last point is where the curve meets the maximum: it must come within 0.01 of
    // 0.5, while the first point stays at 0.
    ASSERT_TRUE (panels.rig.AdvanceUntil ([&] {
        dialog->UpdateFromDevice();
        const auto* line = dialog->GetCurve()->GetLine (0);
        return line != nullptr && ! line->values.empty() && std::abs (line->values.back() - 0.5f) < 0.01f;
    }));
    EXPECT_NEAR (dialog->GetCurve()->GetLine (0)->values.front(), 0.0f, 0.01f);
}

TEST (ModifierCurveRule, ReadsTheCurveAgainOnlyBelowFiftyPending)
{
    struct Case
    {
        bool changed;
        int pending;
        bool reread;
    };
    // The limit is exclusive: 49 pending requests still allow another read, 50 do not. Without a
    // change the curve is not read again, even with nothing pending.
    const Case cases[] = { { true, 0, true }, { true, 49, true }, { true, 50, false }, { true, 400, false }, { false, 0, false } };
    for (const auto& c : cases)
        EXPECT_EQ (ModifierDialog::ShouldRereadCurves (c.changed, c.pending), c.reread) << c.pending;
}

TEST_F (ModifierEditing, PaintsTheShadeAndPanels)
{
    Open();
    const auto image = lfrender::Render (*dialog);
    // The panel's corner is at (265, 179), so this pixel lies outside it and shows the
    // half-transparent black shade. The next two are 10 across and 11 down, in the title strip,
    // and 2 across and 31 down, where a rounded corner of the inner panel would let another colour
    // through.
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (50, 50), juce::Colour (0x7f000000)));
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (275, 190), juce::Colour (0xff444444))) << "title strip";
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (267, 210), juce::Colour (0xff2d2d2d))) << "square top of the inner panel";
    lfrender::KeepForALook (image, "modifier_dialog.png");
}

TEST (ModifierLayout, TwoModifierPagesSplitAtFirmware1401)
{
    Vort3EffectManager effects;
    TempFolder home;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    BlockEditorParts parts { effects, settings };
    auto* layout = parts.layouts.GetEffectLayout (ModifierDialog::kModifierType);
    ASSERT_NE (layout, nullptr);
    auto* variant = layout->FindVariant ({});
    ASSERT_NE (variant, nullptr);
    std::vector<EffectPage*> pages;
    variant->GetPagesWithNumber (0, pages);
    // Both pages carry number 0 and the same name, so only their firmware gates tell them apart.
    ASSERT_EQ (pages.size(), 2u);
    for (auto* page : pages)
        EXPECT_EQ (page->name, "Modifier");
    struct Case
    {
        uint32_t major, minor;
        bool older, newer;
    };
    // Exactly one page applies to each firmware. The change comes between 14.0 and 14.1, and a
    // version of 0.0 gets the older page.
    for (const auto& c : { Case { 0, 0, true, false }, Case { 14, 0, true, false }, Case { 14, 1, false, true }, Case { 24, 5, false, true } })
    {
        EXPECT_EQ (pages[0]->AppliesTo (c.major, c.minor), c.older) << c.major << "." << c.minor;
        EXPECT_EQ (pages[1]->AppliesTo (c.major, c.minor), c.newer) << c.major << "." << c.minor;
    }
    // The newer page places every control exactly; Damping only from 19.01.
    const EditorControl* scale1 = nullptr;
    const EditorControl* damping = nullptr;
    for (const auto& e : pages[1]->pageControls)
    {
        EXPECT_TRUE (e->positionExact) << e->name;
        if (e->name == "Scale 1")
            scale1 = e.get();
        if (e->name == "Damping")
            damping = e.get();
    }
    ASSERT_NE (scale1, nullptr);
    EXPECT_EQ (scale1->parameterId, 21);
    EXPECT_EQ (scale1->exactX, 138);
    EXPECT_EQ (scale1->exactY, 40);
    ASSERT_NE (damping, nullptr);
    // The gate includes its own version: 19.0 is still without the control and 19.1 has it.
    EXPECT_FALSE (damping->AppliesTo (19, 0));
    EXPECT_TRUE (damping->AppliesTo (19, 1));
}

namespace
{
/** The Modifier definitions and value names as a definitions read from the emulator
    leaves them in the catalogue. */
void LoadModifierDefinitions (EffectManager& effects)
{
    const auto modifier = (uint16_t) GetEffectIdOfType (ModifierDialog::kModifierType);
    for (int p = 0; p < GetVort3EmulatorParamCount (ModifierDialog::kModifierType); ++p)
    {
        VORT3_EMULATOR_PARAM param;
        // Parameter numbers may have gaps. A number that the emulator has no entry for is passed
        // over and gets no definition.
        if (! GetVort3EmulatorParam (ModifierDialog::kModifierType, p, param))
            continue;
        // A failing ASSERT leaves only this helper, which is why it returns void; the calling test
        // carries on.
        ASSERT_TRUE (effects.AddParamDefinition (modifier, (uint16_t) p,
                                                 BuildVort3EmulatorDefinition (ModifierDialog::kModifierType, p, param)));
        juce::String name;
        // Names are appended from index 0 until the emulator has no more, so a name's place in the
        // list matches its index. A parameter without deviceNames gets none.
        for (int i = 0; param.deviceNames && GetVort3EmulatorValueName (ModifierDialog::kModifierType, p, i, name); ++i)
            effects.AppendValueString (modifier, (uint16_t) p, name);
    }
}
} // namespace

// Issue 58: the dialog's lists were empty and did not open, so no source could be chosen.
TEST_F (ModifierEditing, EveryListOffersTheDevicesChoicesAndTheChoiceReachesTheDevice)
{
    // The lists take their entries from the catalogue, so it has to be filled before the dialog
    // opens.
    LoadModifierDefinitions (panels.effects);
    // The value lists ask a device manager (here one without a device).
    DEVICE_MANAGER_SERVICES deviceServices;
    deviceServices.effectManager = &panels.effects;
    deviceServices.config = &panels.config;
    Vort3DeviceManager device (deviceServices);
    const auto controls = parts.MakeControls (panels.effects, panels.config, &device);
    // The services are copied so that only this dialog gets the controls that know a device
    // manager; parts.services keeps its own.
    auto services = parts.services;
    services.controls = controls.get();
    dialog = std::make_unique<ModifierDialog> (services, panels.Services());
    Open();
    // Stands in for the user: Choose() sets the answer before a menu opens, and Count() and
    // LastItems() tell afterwards what was opened.
    ScriptedPopupMenus menus;
    // A choice reaches the dialog on the message loop, as a user's does.
    const auto dispatchUntil = [this] (const std::function<bool()>& done) {
        return DispatchUntil ([&] {
            dialog->ProcessReplies();
            return done();
        });
    };
    auto* source = dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (dialog->FindControl (0)));
    ASSERT_NE (source, nullptr);
    ASSERT_GT (source->GetItemCount(), 2);
    int lfo = 0;
    // The id of an item is what the device is expected to hold. It is read from the list because
    // it need not equal the item's index.
    ASSERT_TRUE (source->GetItemId (1, lfo));
    menus.Choose (2); // the second item: the menu's ids are one above the list's indices
    source->ShowPopup();
    ASSERT_EQ (menus.Count(), 1) << "the source list opens";
    EXPECT_EQ ((int) menus.LastItems().size(), source->GetItemCount());
    ASSERT_TRUE (dispatchUntil ([&] { return dialog->GetModifierBlock() != 0; }));
    Settle();
    const int modifier = dialog->GetModifierBlock();
    // Reads a parameter from the emulator's own state, so a choice counts only once it has arrived
    // there. A parameter the emulator has no entry for reads as -1. The state is a local copy,
    // which keeps the iterator valid up to the return.
    const auto held = [this] (int block, int param)
    {
        const auto state = panels.rig.emulator.GetState();
        const auto it = state.params.find ({ block, param });
        return it != state.params.end() ? it->second.value : -1.0f;
    };
    EXPECT_EQ (held (modifier, 0), (float) lfo) << "the device holds the source";
    dialog->UpdateFromDevice();

    // Every other list of the page: the device's names, and the last one chosen is held.
    const std::map<int, int> lists { { 20, 31 }, { 23, 7 }, { 11, 2 }, { 16, 3 }, { 10, 5 }, { 24, 3 } };
    int checked = 0;
    for (const auto& [param, count] : lists)
    {
        auto* control = dialog->FindControl (param);
        if (control == nullptr)
            continue; // a control the device's firmware does not show
        auto* list = dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (control));
        ASSERT_NE (list, nullptr) << param;
        EXPECT_EQ (list->GetItemCount(), count) << param;
        ASSERT_TRUE (list->isEnabled()) << param;
        int last = 0;
        ASSERT_TRUE (list->GetItemId (list->GetItemCount() - 1, last));
        // Menu ids start at 1, so the item count is the id of the last item: in a list of 7, id 7
        // picks index 6.
        menus.Choose (list->GetItemCount());
        const int shown = menus.Count();
        list->ShowPopup();
        ASSERT_EQ (menus.Count(), shown + 1) << "the list of " << param << " opens";
        EXPECT_EQ ((int) menus.LastItems().size(), count) << param;
        ASSERT_TRUE (dispatchUntil ([&] {
            return held (modifier, param) == (float) last;
        })) << "the device holds the choice of " << param;
        ++checked;
    }
    // Controls that aren't on the page are skipped above, so without this lower limit the loop
    // could pass with no list checked.
    EXPECT_GE (checked, 3) << "Auto Engage, PC Reset and Update Rate are on every firmware's page";
    auto* channel = dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (dialog->FindControl (ModifierDialog::kChannelParam)));
    ASSERT_NE (channel, nullptr);
    EXPECT_GE (channel->GetItemCount(), 2) << "All and the block's channels";
}

// Issue 58: the middle graph stayed a blank square.
TEST_F (ModifierEditing, TheGraphPaintsTheModifiersCurve)
{
    Open();
    dialog->SetParamValue (Source (1.0f), true, nullptr);
    ASSERT_TRUE (PumpUntil ([&] { return dialog->GetModifierBlock() != 0; }));
    ASSERT_TRUE (panels.rig.AdvanceUntil ([&] {
        dialog->UpdateFromDevice();
        const auto* line = dialog->GetCurve()->GetLine (0);
        // Waits until the line holds more than 8 points, since a line may exist before its values
        // are in.
        return line != nullptr && line->values.size() > 8;
    }));
    const auto image = lfrender::Render (*dialog);
    const auto area = dialog->GetCurve()->getBounds();
    // The emulator's default curve rises from corner to corner: each column of the graph
    // holds a pixel of the curve's colour.
    int columns = 0, lit = 0;
    // Samples every fourth column and leaves out a tenth of the width at either side. A graph 300
    // wide is looked at from 30 up to 270, which makes 60 columns.
    for (int x = area.getX() + area.getWidth() / 10; x < area.getRight() - area.getWidth() / 10; x += 4, ++columns)
        for (int y = area.getY(); y < area.getBottom(); ++y)
            if (const auto c = image.getPixelAt (x, y); c.getRed() > 200 && c.getGreen() > 140 && c.getBlue() < 80)
            {
                ++lit;
                break;
            }
    // Keeps the next check from passing on an empty graph, where 0 lit columns would equal 0
    // columns.
    EXPECT_GT (columns, 20);
    EXPECT_EQ (lit, columns) << "the curve crosses the whole graph";
    lfrender::KeepForALook (image, "modifier_dialog_curve.png");
}
