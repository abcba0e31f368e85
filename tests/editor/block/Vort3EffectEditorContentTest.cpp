/*
 * Exercises the block editor on the built-in skin and layouts: its tabs, controls, channel
 * buttons, pickers, and the messages it sends to the emulator. EditorRig wires the services and
 * builds the editor last. Tests select a block, which builds the tabs and the page, then call
 * UpdateFromDevice as a timer tick would. Polled block records are written straight into the
 * device manager, and parameter replies are either passed to OnParamValue or awaited with
 * PumpUntil, because the emulator answers later.
 */
#include "editor/block/Vort3EffectEditorContent.h"

#include "editor/block/ModifierDialog.h"
#include "editor/controls/Vort3ControlManager.h"
#include "model/layout/LayoutFileLoader.h"
#include "model/layout/Vort3EffectLayoutManager.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3ImageDepot.h"
#include "skin/Vort3SkinManager.h"
#include "device/family/ParamIds.h"
#include "support/OffscreenRendering.h"
#include "widgets/VEXLRotaryKnob.h"
#include "support/DispatchUntil.h"
#include "support/PanelRig.h"
#include "support/RecordingCommands.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A block whose first page holds a switch the control factory makes today (the knobs
// of most pages come with their own controls).
const uint16_t kSwitchingBlock = 78;

/** The editor on the built-in skin and layouts, its requests going to the emulator. */
struct EditorRig
{
    /** With a device manager whose polled records the test writes, and a command target. */
    explicit EditorRig (bool withManager = false)
    {
        // The skin and the layouts are both read from this archive, so it has to be open before
        // either of them.
        archive = OpenBuiltInSkinArchive();
        LoadSkinFromArchive (skin, *archive);
        ReadLayoutFiles (layouts, *archive);
        CONTROL_MANAGER_SERVICES c;
        c.skin = &skin;
        c.effects = &panels.effects;
        c.layouts = &layouts;
        c.settings = &panels.config;
        controls = std::make_unique<Vort3ControlManager> (c);
        // The styles come from the skin, so this is possible only after the skin was loaded, and
        // it must be done before the editor makes its first controls.
        controls->LoadControlStyles (&skin);
        services.skin = &skin;
        services.effects = &panels.effects;
        services.layouts = &layouts;
        services.settings = &panels.config;
        services.controls = controls.get();
        services.images = &images;
        panels.config.UpdatePollIntervals();
        // Without a manager the editor has no polled block state, so tests of channels, links or
        // commands have to ask for one.
        if (withManager)
        {
            services.deviceManager = &dm;
            services.commands = &commands;
            dm.SetCommunicationEnabled (true);
        }
        // The editor is built from the finished services; a pointer filled in after this line
        // might not reach it.
        editor = std::make_unique<Vort3EffectEditorContent> (services, panels.Services());
    }
    // Ends the editor while the skin, controls, panels and device manager it points to still
    // exist.
    ~EditorRig() { editor.reset(); }

    // Counts visible tabs only, because a tab component may exist without having a page to show.
    int ShownTabs() const
    {
        int n = 0;
        for (int i = 0; i < PageTabSet::kTabs; ++i)
            n += editor->GetPageTab (i) != nullptr && editor->GetPageTab (i)->isVisible() ? 1 : 0;
        return n;
    }

    // The first control on the page that stands for a real parameter. Labels and controls with the
    // id 0xFFFF are passed over, since a test needs one whose change produces a message.
    VEXLEffectParam* FirstSendingControl() const
    {
        for (const auto& c : editor->GetControls())
            if (c->GetParamId() != 0xFFFF && dynamic_cast<VEXLLabelComponent*> (c.get()) == nullptr)
                return c.get();
        return nullptr;
    }

    /** The preset holds `block` in cell 0 on `channel` of `channels`. */
    void PollBlock (uint16_t block, uint32_t channel, uint32_t channels)
    {
        // The status says where the block is, and the state record below gives its current channel
        // and channel count. Both are written so that the two agree.
        dm.EditStatus ([&] (PRESET_STATUS& s) { s.cells[0] = block; });
        BLOCK_STATE state;
        state.words[0] = block;
        state.words[4] = channel;
        state.words[6] = channels;
        dm.m_polledState.StoreBlockState (state);
    }

    ScriptedDialogs dialogs;
    // Declared before `dm`, which takes its address on construction. Members are built in the
    // order they are declared.
    ScriptedTransport transport;
    TestDeviceManager dm { &transport };
    RecordingCommands commands;
    PanelRig panels;
    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager skin;
    Vort3EffectLayoutManager layouts;
    std::unique_ptr<Vort3ControlManager> controls;
    Vort3ImageDepot images;
    EditorServices services;
    std::unique_ptr<Vort3EffectEditorContent> editor;
};
} // namespace

TEST (Vort3EffectEditor, SelectingABlockShowsItsNameTabsAndPage)
{
    EditorRig r;
    r.editor->SelectBlock (kAmp, false);
    EXPECT_EQ (r.editor->GetEditedBlock(), kAmp);
    EXPECT_GT (r.ShownTabs(), 1);
    EXPECT_EQ (r.editor->GetPageTabs().GetSelectedSlot(), 0);
    r.editor->SelectBlock (kSwitchingBlock, false);
    EXPECT_FALSE (r.editor->GetControls().empty()) << "the page's controls the factory makes";

    // Block 0 means that no block is selected: tabs and controls have to go away, not stay from
    // the last block.
    r.editor->SelectBlock (0, false);
    EXPECT_EQ (r.ShownTabs(), 0);
    EXPECT_TRUE (r.editor->GetControls().empty());
}

TEST (Vort3EffectEditor, ChangePageWrapsOverTheShownTabs)
{
    EditorRig r;
    r.editor->SelectBlock (kAmp, false);
    // The number depends on the block's layout, so the test counts the tabs instead of assuming a
    // number.
    const int tabs = r.ShownTabs();
    ASSERT_GT (tabs, 1);
    for (int i = 0; i < tabs; ++i)
        r.editor->ChangePage (true);
    EXPECT_EQ (r.editor->GetPageTabs().GetSelectedSlot(), 0) << "wrapped to the first";
    r.editor->ChangePage (false);
    // One step back from the first tab leads to the last, slot tabs - 1. The slot is remembered
    // under the effect type, which is 10 for the amplifier.
    EXPECT_EQ (r.editor->GetPageTabs().GetRemembered (10), tabs - 1);
}

TEST (Vort3EffectEditor, AUserChangeGoesToTheDeviceAndUndoPutsItBack)
{
    EditorRig r;
    r.editor->SelectBlock (kSwitchingBlock, false);
    auto* control = r.FirstSendingControl();
    ASSERT_NE (control, nullptr);
    const int param = control->GetParamId();
    // The page's first polling pass reads the value an undo goes back to.
    PARAM_VALUE known;
    r.editor->UpdateFromDevice();
    ASSERT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return r.panels.effects.FindParameter (kSwitchingBlock, (uint16_t) param, 0, known); }));
    // The polling above has already caused messages, so the test waits for the count to rise over
    // this mark.
    const int before = r.panels.rig.emulator.GetNumReceived();
    control->SendParamChange (PCC_VALUE, true, 0);
    ASSERT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return r.panels.rig.emulator.GetNumReceived() > before; }));
    EXPECT_TRUE (r.editor->GetUndoManager().canUndo());
    // A new mark, taken before the undo, keeps the message of the change itself from being counted
    // as that of the undo.
    const int sent = r.panels.rig.emulator.GetNumReceived();
    EXPECT_TRUE (r.editor->GetUndoManager().undo());
    ASSERT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return r.panels.rig.emulator.GetNumReceived() > sent; }));
}

TEST (Vort3EffectEditor, PaintsTheSkinFramesOnlyWithABlock)
{
    EditorRig r;
    auto empty = lfrender::Render (*r.editor);
    // With no block selected not one pixel of the frame colour may appear in this part of the
    // picture.
    EXPECT_EQ (lfrender::CountNear (empty, { 700, 150, 50, 50 }, juce::Colour (0xff191919)), 0);
    r.editor->SelectBlock (kAmp, false);
    auto image = lfrender::Render (*r.editor);
    EXPECT_TRUE (lfrender::Near (image.getPixelAt (173, 200), juce::Colour (0xff3d3d3d))) << "separator";
}

TEST (Vort3EffectEditor, DeviceOperationsDisableAndEnableTheControls)
{
    EditorRig r;
    r.editor->SelectBlock (kSwitchingBlock, false);
    auto* control = r.FirstSendingControl();
    ASSERT_NE (control, nullptr);
    auto* component = GetControlComponent (control);
    struct Step
    {
        int code;
        bool enabled;
    };
    // 25 (Change Preset begins) disables, its end enables; 44 (Paste Preset ends)
    // enables; 51-56 (scene name, copy, swap) leave the controls as they are.
    const Step steps[] = { { 25, false }, { 26, true }, { 43, false }, { 44, true }, { 65, false }, { 66, true },
                           { 31, false }, { 51, false }, { 52, false }, { 53, false }, { 56, false }, { 32, true },
                           { 55, true }, { 118, true } };
    // All codes go to the same editor in order, so a code that changes nothing is seen by the
    // state it keeps: 51, 52, 53 and 56 stay disabled after 31, while 55 and 118 stay enabled
    // after 32.
    for (const auto& s : steps)
    {
        r.editor->OnDeviceNotification (s.code);
        EXPECT_EQ (component->isEnabled(), s.enabled) << s.code;
    }
}

namespace
{
/** Pixels brighter than the channels field's black: a button's letter. */
int Lit (const juce::Image& image, juce::Rectangle<int> area)
{
    // Counts pixels above a brightness of 0.3. A result of 0 means that nothing but dark
    // background was drawn in the area.
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += image.getPixelAt (x, y).getBrightness() > 0.3f ? 1 : 0;
    return n;
}
} // namespace

TEST (Vort3EffectEditor, ChannelButtonsShowTheBlocksChannelsCentredInTheirField)
{
    struct Case
    {
        uint32_t channels, current;
        int firstX; // centred in the field at x 11, width 152; buttons 25 wide
    };
    // The field's centre is 11 + 152 / 2 = 87. Four buttons are 100 wide and start at 87 - 50 =
    // 37, two start at 62, and six at 12. A single channel shows no buttons, so its position is
    // not checked.
    const Case cases[] = { { 4, 2, 37 }, { 2, 0, 62 }, { 6, 5, 12 }, { 1, 0, -1 } };
    for (const auto& c : cases)
    {
        // Each case gets its own editor, so no button position or state is left over from the case
        // before.
        EditorRig r (true);
        r.PollBlock (kAmp, c.current, c.channels);
        r.editor->SelectBlock (kAmp, false);
        // Selecting the block does not place the buttons yet; the update reads the block's polled
        // state and does so.
        r.editor->UpdateFromDevice();
        const auto image = lfrender::Render (*r.editor);
        for (int i = 0; i < EditorChannelButtons::kButtons; ++i)
        {
            auto* button = r.editor->GetChannelButton (i);
            ASSERT_NE (button, nullptr);
            // A single channel leaves nothing to choose, so no button is shown. Button 0 still
            // counts as enabled in that case, which the next check but one covers.
            const bool shown = c.channels != 1 && i < (int) c.channels;
            EXPECT_EQ (button->isVisible(), shown) << c.channels << " channels, button " << i;
            EXPECT_EQ (button->isEnabled(), i < (int) c.channels) << c.channels << " channels, button " << i;
            EXPECT_EQ (button->getToggleState(), i == (int) c.current);
            if (shown)
            {
                EXPECT_EQ (button->getX(), c.firstX + 25 * i);
                // Leaving out 4 pixels on each side removes the button's border, so the bright
                // pixels found must belong to the letter.
                EXPECT_GT (Lit (image, button->getBounds().reduced (4)), 0) << "letter of " << i;
            }
        }
        if (c.channels == 4)
        {
            // The right edge of the fourth button, 37 + 100 = 137. A fifth button would be drawn
            // just past it.
            const int right = c.firstX + 4 * 25;
            EXPECT_EQ (Lit (image, { right + 2, 166, 40, 24 }), 0) << "no E or F";
            EXPECT_EQ (r.editor->GetChannelButton (0)->GetAccessibleName(), "Channel A");
        }
        if (c.channels == 1)
        {
            EXPECT_EQ (Lit (image, { 14, 166, 146, 24 }), 0) << "one channel shows no buttons";
        }
    }
}

TEST (Vort3EffectEditor, ChannelButtonsHideWithoutABlockState)
{
    EditorRig r (true);
    r.PollBlock (kAmp, 1, 4);
    r.editor->SelectBlock (kAmp, false);
    r.editor->UpdateFromDevice();
    ASSERT_TRUE (r.editor->GetChannelButton (1)->isVisible());
    // The record of the amplifier is still in the device manager, so the buttons must be hidden
    // because no block is selected, not because the data is gone.
    r.editor->SelectBlock (0, false);
    r.editor->UpdateFromDevice();
    for (int i = 0; i < EditorChannelButtons::kButtons; ++i)
    {
        EXPECT_FALSE (r.editor->GetChannelButton (i)->isVisible());
        EXPECT_FALSE (r.editor->GetChannelButton (i)->getToggleState());
    }
}

TEST (Vort3EffectEditor, ChannelButtonsFollowTheBlocksStateAfterUnchangedTicks)
{
    // Issue 45: the buttons are only touched when the state changed; nothing may go stale.
    EditorRig r (true);
    r.editor->SetConnected (true);
    r.PollBlock (kAmp, 1, 4);
    r.editor->SelectBlock (kAmp, false);
    // `channels` and `current` are what the buttons should show after the step. `enabled` is false
    // only for the paused step, where the buttons stay visible but cannot be used.
    struct Step
    {
        const char* what;
        std::function<void()> change;
        int channels, current; // what the buttons show afterwards
        bool enabled = true;
    };
    // The steps run on one editor and build on each other. Two of them change only a button's
    // toggle, as a click does, while the polled state stays the same; the editor has to notice
    // that the buttons no longer match it. After a reconnect the block must be selected again.
    const Step steps[] = {
        { "first", [] {}, 4, 1 },
        { "unchanged", [] {}, 4, 1 },
        { "another channel", [&] { r.PollBlock (kAmp, 3, 4); }, 4, 3 },
        // Issue 45: the ticks of a pause enabled the buttons again within 33 ms.
        { "paused", [&] { r.editor->SetCommunicationPaused (true); }, 4, 3, false },
        { "a pause ended", [&] { r.editor->SetCommunicationPaused (false); }, 4, 3 },
        { "more channels", [&] { r.PollBlock (kAmp, 3, 6); }, 6, 3 },
        { "a click turned the current one off", [&] { r.editor->GetChannelButton (3)->setToggleState (false, juce::dontSendNotification); }, 6, 3 },
        { "a click turned another one on", [&] { r.editor->GetChannelButton (0)->setToggleState (true, juce::dontSendNotification); }, 6, 3 },
        { "one channel", [&] { r.PollBlock (kAmp, 0, 1); }, 1, 0 },
        { "reconnected", [&] { r.editor->SetConnected (false); r.editor->SetConnected (true); r.PollBlock (kAmp, 2, 4); r.editor->SelectBlock (kAmp, false); }, 4, 2 },
    };
    for (const auto& step : steps)
    {
        step.change();
        // The first tick may apply the change and the next two find nothing new, so a state that
        // does not last is caught as well.
        for (int tick = 0; tick < 3; ++tick)
            r.editor->UpdateFromDevice();
        for (int i = 0; i < EditorChannelButtons::kButtons; ++i)
        {
            auto* button = r.editor->GetChannelButton (i);
            EXPECT_EQ (button->isVisible(), step.channels != 1 && i < step.channels) << step.what << ", button " << i;
            EXPECT_EQ (button->isEnabled(), step.enabled && i < step.channels) << step.what << ", button " << i;
            EXPECT_EQ (button->getToggleState(), i == step.current) << step.what << ", button " << i;
        }
        if (step.channels > 1)
        {
            // The first button's x plus half the group's width must be the field's centre, 87: for
            // four channels 37 + 50, for six 12 + 75.
            EXPECT_EQ (r.editor->GetChannelButton (0)->getX() + 25 * step.channels / 2, 11 + 152 / 2) << step.what;
        }
    }
}

TEST (Vort3EffectEditor, AChannelButtonAsksForItsChannelOnlyWithAValidPreset)
{
    EditorRig r (true);
    r.PollBlock (kAmp, 0, 4);
    r.editor->SelectBlock (kAmp, false);
    r.editor->UpdateFromDevice();
    // Two kinds of change are sent but only one command is expected: the toggle asks for the
    // channel and the plain click does not. Without this distinction one press could send its
    // request twice.
    r.editor->GetChannelButton (2)->SendParamChange (PCC_TOGGLE, true, 1);
    r.editor->GetChannelButton (3)->SendParamChange (PCC_CLICK, true, 0);
    ASSERT_EQ (r.commands.commands.size(), 1u);
    EXPECT_EQ (r.commands.commands[0], 2410) << "Channel C";

    // With the status gone the strip of channels may still be on screen, but pressing a button
    // must not send a command.
    r.dm.m_polledState.InvalidateStatus();
    r.editor->GetChannelButton (1)->SendParamChange (PCC_TOGGLE, true, 1);
    EXPECT_EQ (r.commands.commands.size(), 1u);
}

TEST (Vort3EffectEditor, AVariantReplyRebuildsThePagesAndAnotherReplyDoesNot)
{
    EditorRig r;
    // A second amplifier variant, chosen by the type value 7.
    auto* layout = r.layouts.GetEffectLayout (10);
    ASSERT_NE (layout, nullptr);
    // The new variant has a single page with a name of its own, so the first tab tells which
    // variant is being shown.
    auto second = std::make_unique<EffectVariant>();
    second->SetName ("Second family");
    second->AddValue (7);
    auto page = std::make_unique<EffectPage>();
    page->name = "Other";
    page->layoutKind = 1;
    second->AddPage (std::move (page));
    ASSERT_TRUE (layout->AddVariant (std::move (second)));

    r.editor->SelectBlock (kAmp, false);
    const int variantParam = GetTypeParamId (kAmp);
    ASSERT_GE (variantParam, 0);
    // Kept as a pointer: if the tabs are left alone, the first one still refers to this very page
    // object.
    const auto* pageBefore = r.editor->GetPageTabs().GetTab (0).page;
    ASSERT_NE (pageBefore, nullptr);

    PARAM_VALUE unrelated;
    unrelated.effectId = kAmp;
    // The block and the value 7 are the same as in the deciding reply; only the parameter differs.
    // This shows that the editor looks at the parameter id and not just at the value.
    unrelated.paramId = (uint16_t) (variantParam + 1);
    unrelated.intValue = 7;
    r.editor->OnParamValue (unrelated);
    EXPECT_EQ (r.editor->GetPageTabs().GetTab (0).page, pageBefore);

    // A copy of the reply above with nothing but the id changed, so the id alone causes the
    // rebuild.
    PARAM_VALUE variant = unrelated;
    variant.paramId = (uint16_t) variantParam;
    r.editor->OnParamValue (variant);
    ASSERT_NE (r.editor->GetPageTabs().GetTab (0).page, nullptr);
    EXPECT_EQ (r.editor->GetPageTabs().GetTab (0).page->name, "Other");
    EXPECT_EQ (r.editor->GetPageTab (0)->getText(), "Other");
}

namespace
{
// Searches only the controls of the page now shown, so null can also mean that the control is on
// another tab.
VEXLEffectParam* ControlOf (const Vort3EffectEditorContent& editor, int paramId)
{
    for (const auto& c : editor.GetControls())
        if (c->GetParamId() == paramId)
            return c.get();
    return nullptr;
}

/** Selects the block and shows the tab holding the control of `paramId`. */
VEXLEffectParam* ShowControl (EditorRig& r, uint16_t block, int paramId)
{
    r.editor->SelectBlock (block, false);
    // ChangePage wraps around, so at most kTabs steps pass over all shown tabs. If none of them
    // holds the control, the result is null and the callers' assertions stop the test.
    for (int i = 0; i < PageTabSet::kTabs && ControlOf (*r.editor, paramId) == nullptr; ++i)
        r.editor->ChangePage (true);
    return ControlOf (*r.editor, paramId);
}
} // namespace

TEST (Vort3EffectEditor, TheLayoutsZeroButtonsResetEveryBandAndNeverReachTheDevice)
{
    struct Case
    {
        int type, button, firstBand, bands;
    };
    // Columns are the effect type, the button's id, the first band parameter and the number of
    // bands. For type 10 the resets must run from 55 to 55 + 8 - 1 = 62.
    const Case cases[] = { { 8, 0xFFF0, 0, 10 }, { 10, 0xFFF0, 55, 8 }, { 60, 0xFFF1, 18, 8 } };
    for (const auto& c : cases)
    {
        EditorRig r;
        const auto block = (uint16_t) GetEffectIdOfType (c.type);
        auto* button = ShowControl (r, block, c.button);
        ASSERT_NE (button, nullptr) << "type " << c.type << " has its zero button in the layout";
        button->SendParamChange (PCC_TOGGLE, true, 1);
        // Waits for at least the expected number of resets; the exact count is checked afterwards,
        // so a surplus one that has arrived is noticed.
        ASSERT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return (int) r.panels.Received (15).size() >= c.bands; }));
        const auto resets = r.panels.Received (15);
        ASSERT_EQ ((int) resets.size(), c.bands);
        EXPECT_EQ (resets.front().paramId, c.firstBand);
        EXPECT_EQ (resets.back().paramId, c.firstBand + c.bands - 1);
        for (const auto& m : r.panels.Received (26))
            EXPECT_LT (m.paramId, 0xFF00) << "a pseudo parameter was asked for";
    }
}

TEST (Vort3EffectEditor, TimbrexExportAsksFirstAndExportsOnlyOnYes)
{
    for (const bool yes : { false, true })
    {
        EditorRig r (true);
        const auto block = (uint16_t) GetEffectIdOfType (51);
        auto* button = ShowControl (r, block, 0xFFF2);
        ASSERT_NE (button, nullptr);
        TIMBREX_EXPORT_STATE state;
        state.bank = 2;
        state.slot = 4;
        // The question shows these texts and not the numbers: slot 4 appears as "5", which is how
        // the user sees it.
        state.bankText = "User 1";
        state.slotText = "5";
        r.editor->SetTimbrexExportState (state);
        // The answer has to be waiting before the button is pressed, because the question is asked
        // while the press is being handled.
        r.dialogs.AnswerNext (yes);
        button->SendParamChange (PCC_TOGGLE, true, 1);
        ASSERT_EQ (r.dialogs.GetShown().size(), 1u);
        EXPECT_EQ (r.dialogs.GetShown()[0].title, "Confirm Timbrex Export");
        EXPECT_TRUE (r.dialogs.GetShown()[0].text.startsWith ("Do you want to overwrite the following cab?\nUser 1: 5 : "));
        if (yes)
            EXPECT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return ! r.panels.Received (81).empty(); }));
        else
        {
            // After a No there is no message to wait for, so the replies are processed once and
            // the list must still be empty.
            r.editor->ProcessReplies();
            EXPECT_TRUE (r.panels.Received (81).empty());
        }
    }
}

// Issue 36: the export asked about bank 0, slot 1 whatever the block's bank and slot said.
TEST (Vort3EffectEditor, TheTimbrexExportNamesTheSlotTheBlockShows)
{
    EditorRig r (true);
    const auto block = (uint16_t) GetEffectIdOfType (51);
    // Shows the page with the bank control, parameter 18. The slot, parameter 19, has to be on the
    // same page, as the next check requires.
    ASSERT_NE (ShowControl (r, block, 18), nullptr);
    ASSERT_NE (r.editor->FindControl (block, 19), nullptr) << "bank and slot share the page";
    PARAM_VALUE bank;
    bank.effectId = block;
    bank.paramId = 18;
    bank.intValue = 1;
    bank.floatValue = 1.0f;
    bank.text = "User 2";
    r.editor->OnParamValue (bank);
    // Starts as a copy of the bank's reply, so the block id is the same and only the parameter and
    // its values are replaced.
    PARAM_VALUE slot = bank;
    slot.paramId = 19;
    slot.intValue = 6;
    slot.floatValue = 6.0f;
    slot.text = "7";
    r.editor->OnParamValue (slot);
    const auto& state = r.editor->GetTimbrexExportState();
    EXPECT_EQ (state.bank, 1);
    // The state keeps the zero-based slot 6 next to the text "7", so the message and the question
    // can each use its own form.
    EXPECT_EQ (state.slot, 6);
    EXPECT_EQ (state.bankText, "User 2");
    EXPECT_EQ (state.slotText, "7");
}

namespace
{
// Records each request to show a sequencer page instead of opening a dialog, so a test can see
// which block and page were handed over.
struct Hosts : EditorPageHosts
{
    void ShowSequencer (uint16_t blockId, const EffectPage& page, const PageLayout&) override
    {
        sequencerShown.push_back ({ blockId, page.name });
    }
    std::vector<std::pair<int, juce::String>> sequencerShown;
};

/** Adds a page of that name, as the next tab, to the type's first variant. */
void AddPage (EditorRig& r, int type, const char* name)
{
    auto* variant = r.layouts.FindVariantForEffect ((uint16_t) GetEffectIdOfType (type), 0, 0, 0);
    ASSERT_NE (variant, nullptr);
    int last = 0;
    // The highest page number in use is looked for, because the pages need not be stored in the
    // order of their numbers. The new page takes the next one.
    for (int i = 0; i < variant->GetPageCount(); ++i)
        last = juce::jmax (last, variant->GetPage (i)->pageNum);
    auto page = std::make_unique<EffectPage>();
    page->name = name;
    page->pageNum = last + 1;
    page->layoutKind = 1;
    variant->AddPage (std::move (page));
}

int SelectTabNamed (EditorRig& r, const juce::String& name)
{
    for (int i = 0; i < PageTabSet::kTabs; ++i)
    {
        // Steps before it looks, so the tab that is selected at the start is tried last. The
        // result is the number of steps taken before the match, not the tab's slot, and -1 when no
        // tab has the name.
        r.editor->ChangePage (true);
        const auto* page = r.editor->GetPageTabs().GetSelectedPage();
        if (page != nullptr && page->name == name)
            return i;
    }
    return -1;
}
} // namespace

TEST (Vort3EffectEditor, TheSequencerPageGoesToItsHostTheMidiRemotePageStaysInTheEditor)
{
    EditorRig r;
    Hosts hosts;
    r.editor->SetPageHosts (&hosts);
    // The pages are added before a block is selected, since the tabs are built from the layout at
    // that point.
    AddPage (r, 2, "Sequencer");
    AddPage (r, 1, "MIDI/Remote");

    r.editor->SelectBlock (2, false);
    ASSERT_GE (SelectTabNamed (r, "Sequencer"), 0);
    ASSERT_EQ (hosts.sequencerShown.size(), 1u);
    EXPECT_EQ (hosts.sequencerShown[0].first, 2);
    // The page went to the host, so the editor must not build a second set of controls for it.
    EXPECT_TRUE (r.editor->GetControls().empty()) << "the dialog shows the page";

    r.editor->SelectBlock (1, false);
    ASSERT_GE (SelectTabNamed (r, "MIDI/Remote"), 0);
    // Unlike the sequencer, this page is a panel owned by the editor and is placed within it at a
    // fixed position. It lives only while its page is shown.
    auto* panel = r.editor->GetRemotePanel();
    ASSERT_NE (panel, nullptr) << "the editor builds it even with a page host";
    EXPECT_EQ (hosts.sequencerShown.size(), 1u) << "the host is not asked for it";
    EXPECT_EQ (panel->getParentComponent(), r.editor.get());
    EXPECT_EQ (panel->getPosition(), juce::Point<int> (830, 30));
    EXPECT_TRUE (panel->isVisible());
    r.editor->SelectBlock (2, false);
    EXPECT_EQ (r.editor->GetRemotePanel(), nullptr) << "another page deletes it";
}

namespace
{
// Keeps what the editor tells it and offers a request the test has chosen, in place of the real
// control.
struct GlobalBlockControl : EditorGlobalBlockControl
{
    void SetBlockId (uint16_t id) override { blockId = id; }
    void SetLinkedNumber (int n) override { linked = n; }
    REQUEST GetRequest (int& index) const override
    {
        index = requestIndex;
        return request;
    }
    // The request is stored before the message goes out. The listener is called within
    // sendSynchronousChangeMessage and fetches the request through GetRequest, so it has to find
    // the new values.
    void Ask (REQUEST r, int index)
    {
        request = r;
        requestIndex = index;
        sendSynchronousChangeMessage();
    }
    uint16_t blockId = 0;
    // Starts at a number that the test does not expect, so finding 2 later proves that the editor
    // set it.
    int linked = -5;
    REQUEST request = GBR_NONE;
    int requestIndex = 0;
};
} // namespace

TEST (Vort3EffectEditor, TheGlobalBlockControlShowsTheLinkAndSendsTheRequest)
{
    EditorRig r (true);
    auto owned = std::make_unique<GlobalBlockControl>();
    // Ownership passes to the editor on the next line; this pointer stays usable only as long as
    // the editor keeps the control.
    auto* control = owned.get();
    r.editor->SetGlobalBlockControl (std::move (owned));
    EXPECT_EQ (control->getBounds(), juce::Rectangle<int> (10, 347, 154, 55)) << "the skin's place";
    r.PollBlock (kAmp, 0, 4);
    BLOCK_STATE state;
    // The record is read back, changed and stored again, so the id and channel words written by
    // PollBlock are preserved next to the link in word 18.
    ASSERT_TRUE (r.dm.GetBlockState (kAmp, state));
    state.words[18] = 2;
    r.dm.m_polledState.StoreBlockState (state);
    r.editor->SelectBlock (kAmp, false);
    EXPECT_EQ (control->blockId, kAmp);
    EXPECT_FALSE (control->isVisible()) << "until the refresh reads the state";
    r.editor->UpdateFromDevice();
    EXPECT_TRUE (control->isVisible());
    EXPECT_EQ (control->linked, 2);

    // Index 4 counts from zero and is sent as 4 + 1 = 5, which leaves 0 free to mean no global
    // block. The unlink below sends 0, whatever index it was asked with.
    control->Ask (EditorGlobalBlockControl::GBR_LINK_AND_LOAD, 4);
    control->Ask (EditorGlobalBlockControl::GBR_UNLINK, 4);
    ASSERT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return r.panels.Received (114).size() >= 2; }));
    const auto sent = r.panels.Received (114);
    // The message carries the global block as its value and the kind as its parameter.
    EXPECT_EQ (sent[0].effectId, kAmp);
    EXPECT_EQ (sent[0].value, 5);
    EXPECT_EQ (sent[0].paramId, 2);
    EXPECT_EQ (sent[1].value, 0);
    EXPECT_EQ (sent[1].paramId, 0);
}

// Issue 36: a turned knob sent the number its readout showed as the normalised position.
TEST (Vort3EffectEditor, ATurnedKnobSendsWhereItStandsNotItsReadout)
{
    EditorRig r;
    r.editor->SelectBlock (kAmp, false);
    auto* gain = r.editor->FindControl (kAmp, 1);
    ASSERT_NE (gain, nullptr);
    auto* knob = dynamic_cast<VEXLRotaryKnob*> (GetControlComponent (gain));
    ASSERT_NE (knob, nullptr);
    // The readout text and the position differ by a factor of ten, so the value that arrives tells
    // which of the two was sent.
    knob->SetValue ("6.00", 0.6f);
    gain->SendParamChange (PCC_VALUE, true, 0);
    ASSERT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return ! r.panels.Received (82).empty(); }));
    const auto set = r.panels.Received (82).front();
    EXPECT_EQ (set.paramId, 1);
    // The tolerance leaves room for the knob's steps and the conversion, yet is far too small to
    // accept 6.
    EXPECT_NEAR (PanelRig::FloatOf (set), 0.6f, 0.02f) << "not 6";
}

TEST (Vort3EffectEditor, APageConditionIsWatchedAndItsReplyShowsThePage)
{
    EditorRig r;
    // A tab 9 page of the amplifier that shows while parameter 120 holds 3.
    constexpr int kCondition = 120;
    auto* layout = r.layouts.GetEffectLayout (10);
    auto* variant = r.layouts.FindVariantForEffect (kAmp, 0, 0, 0);
    ASSERT_NE (layout, nullptr);
    ASSERT_NE (variant, nullptr);
    auto page = std::make_unique<EffectPage>();
    page->name = "Conditional";
    page->pageNum = 9;
    page->layoutKind = 1;
    // The page is shown only while this parameter holds one of the page's condition values, here
    // just 3.
    page->conditionParameterId = kCondition;
    page->AddConditionValue (3);
    variant->AddPage (std::move (page));
    // The parameter is also listed with the layout, next to the page's own condition, as part of
    // the setup for the editor to watch it.
    layout->pageParameters.push_back (kCondition);

    r.editor->SelectBlock (kAmp, false);
    EXPECT_FALSE (r.editor->GetPageTab (9)->isVisible());
    EXPECT_EQ (r.editor->GetNumWatcherBindings(), 1) << "no control shows the condition";
    // FindControl finds the watcher too, although it has no place on the page, so replies for the
    // parameter reach it like those of a visible control.
    EXPECT_NE (r.editor->FindControl (kAmp, kCondition), nullptr);
    r.editor->UpdateFromDevice();
    ASSERT_TRUE (PanelRig::PumpUntil (*r.editor, [&] {
        // Other controls on the page are polled at the same time, so the list is searched for the
        // condition's own request.
        for (const auto& m : r.panels.Received (26))
            if (m.paramId == kCondition)
                return true;
        return false;
    })) << "polled like a control";

    PARAM_VALUE v;
    v.effectId = kAmp;
    v.paramId = kCondition;
    // The reply is handed over directly with the value that the condition names; whatever the
    // emulator itself answers does not matter for this step.
    v.intValue = 3;
    r.editor->OnParamValue (v);
    EXPECT_TRUE (r.editor->GetPageTab (9)->isVisible()) << "the condition's reply rebuilt the tabs";
    EXPECT_EQ (r.editor->GetPageTab (9)->getText(), "Conditional");
}

namespace
{
// Records how the editor opens and closes the picker, and lets the test answer as a user would.
// The editor hears of an answer through the broadcaster and then asks for the result.
struct RecordingPicker final : EditorPicker
{
    void ShowPicker (juce::ChangeListener* l, const std::vector<SLC_ITEM>& items, const std::vector<PICKER_BANK>& b,
                     int current, bool, const juce::String& search) override
    {
        // Adding a listener that is already registered has no effect in a ChangeBroadcaster, so
        // opening the picker again does not make the editor hear each answer twice.
        if (l != nullptr)
            broadcaster.addChangeListener (l);
        ++shown;
        itemCount = (int) items.size();
        banks = b;
        currentValue = current;
        initialSearch = search;
    }
    int GetResult (int& first) override
    {
        first = chosen;
        return result;
    }
    void SelectItem (int) override {}
    void ClosePicker() override { ++closed; }
    juce::String GetSearchText() override { return search; }
    void SetSearchPlaceholder (const juce::String&) override {}
    void ShowManageButton (bool) override {}
    void SetColorAssignMode (bool, int) override {}
    void ShowColumnDividers (bool) override {}
    void ShowJumpButtons (bool) override {}
    void SetListTitle (const juce::String& t) override { title = t; }
    void SetPinned (bool p) override { pinned = p; }
    bool IsPinned() override { return pinned; }
    juce::ChangeBroadcaster& GetBroadcaster() override { return broadcaster; }

    // The result is set before the message, because the editor reads it with GetResult while the
    // message is being sent.
    void Answer (RESULT r, int number)
    {
        result = r;
        chosen = number;
        broadcaster.sendSynchronousChangeMessage();
    }

    juce::ChangeBroadcaster broadcaster;
    int shown = 0, closed = 0, itemCount = 0, currentValue = -1, chosen = 0;
    RESULT result = RESULT_NONE;
    std::vector<PICKER_BANK> banks;
    juce::String initialSearch, search, title;
    bool pinned = false;
};
} // namespace

TEST (Vort3EffectEditor, TheCabPickerSetsBankAndSlotAndReopensOnNewNames)
{
    EditorRig r (true);
    RecordingPicker picker;
    // The editor only gets a pointer; the picker stays a local of the test, which reads its
    // records directly.
    r.editor->SetPicker (&picker);
    const auto cab = (uint16_t) GetEffectIdOfType (11);
    auto* button = ShowControl (r, cab, 0xFF00); // the first cab's "Picker"
    ASSERT_NE (button, nullptr);
    button->SendParamChange (PCC_TOGGLE, true, 1);
    ASSERT_EQ (picker.shown, 1);
    EXPECT_EQ (r.editor->GetPickerParamId(), 0xFF00);
    EXPECT_EQ (picker.title, "Cabs");
    ASSERT_FALSE (picker.banks.empty());
    EXPECT_EQ (picker.banks[0].name, "Factory 1");

    // Pinned: a pick sets bank 2050 >> 10 and slot 2050 & 0x3FF and stays open.
    picker.pinned = true;
    // 2050 is 2 * 1024 + 2, so bank and slot are both 2. They go out as two messages, the bank to
    // parameter 0 first and then the slot to parameter 4.
    picker.Answer (EditorPicker::RESULT_CHOSEN, 2050);
    ASSERT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return r.panels.Received (9).size() >= 2; }));
    const auto sets = r.panels.Received (9);
    EXPECT_EQ (sets[0].paramId, 0);
    EXPECT_EQ (PanelRig::FloatOf (sets[0]), 2.0f);
    EXPECT_EQ (sets[1].paramId, 4);
    EXPECT_EQ (PanelRig::FloatOf (sets[1]), 2.0f);
    // The pin is what keeps the picker open; the unpinned pick at the end closes it.
    EXPECT_EQ (picker.closed, 0);

    // New names: the picker opens again with its pin and search kept.
    picker.search = "green";
    // Code 22 reports new names, and the list on screen would be out of date. The editor closes
    // the picker and shows it again, which explains one close and two shows.
    r.editor->OnDeviceNotification (22);
    EXPECT_EQ (picker.closed, 1);
    EXPECT_EQ (picker.shown, 2);
    EXPECT_EQ (picker.initialSearch, "green");
    EXPECT_TRUE (picker.pinned);
    EXPECT_EQ (r.editor->GetPickerParamId(), 0xFF00);

    // After an import the state is not kept; unpinned, a pick closes the picker.
    r.editor->OnDeviceNotification (82);
    EXPECT_EQ (picker.shown, 3);
    EXPECT_EQ (picker.initialSearch, "");
    EXPECT_FALSE (picker.pinned);
    picker.Answer (EditorPicker::RESULT_CHOSEN, 5121);
    // Two closes come from the reopenings after codes 22 and 82, the third from this unpinned
    // pick.
    EXPECT_EQ (picker.closed, 3);
    // 0xFFFF stands for no parameter: once closed, the picker no longer belongs to any button.
    EXPECT_EQ (r.editor->GetPickerParamId(), 0xFFFF);
}

TEST (Vort3EffectEditor, TheNamScratchSlotIsSelectedOnlyWhereTheBlockIsAndOnce)
{
    EditorRig r (true);
    // Set before the first attempt, so the refusal that follows can only be due to the block
    // missing from the preset.
    r.dm.m_canInstallNam = true;
    EXPECT_FALSE (r.editor->SelectNamScratchSlot()) << "no NAM Player in the preset";
    r.PollBlock (206, 0, 1);
    EXPECT_TRUE (r.editor->SelectNamScratchSlot());
    ASSERT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return ! r.panels.Received (9).empty(); }));
    const auto set = r.panels.Received (9).front();
    EXPECT_EQ (set.effectId, 206);
    EXPECT_EQ (set.paramId, 0);
    // The slot number is sent as the plain value converted to float, not as a position between 0
    // and 1.
    EXPECT_EQ (PanelRig::FloatOf (set), (float) r.dm.GetNamScratchSlot());

    PARAM_VALUE playing;
    playing.effectId = 206;
    playing.intValue = r.dm.GetNamScratchSlot();
    // Stores the scratch slot as the block's known value, which is how the editor can tell that it
    // is already selected.
    r.panels.effects.StoreParamValue (0, playing);
    const auto before = r.panels.Received (9).size();
    // Still reports success, since the slot is the one in use, but must not send the value a
    // second time.
    EXPECT_TRUE (r.editor->SelectNamScratchSlot());
    r.editor->ProcessReplies();
    EXPECT_EQ (r.panels.Received (9).size(), before) << "already playing it";
}

TEST (Vort3EffectEditor, TheChannelCaptionAndFieldShowOnlyForBlocksWithChannels)
{
    EditorRig r;
    // A mix of blocks with and without channels, and finally 0 for no block. The same editor shows
    // them in turn, so the caption and the field have to come and go.
    const uint16_t blocks[] = { kAmp, 1, 2, (uint16_t) GetEffectIdOfType (8), (uint16_t) GetEffectIdOfType (52), 0 };
    int withChannels = 0;
    for (const auto block : blocks)
    {
        r.editor->SelectBlock (block, false);
        // Block 0 is sorted out first, so the expectation asks about channels only for real
        // blocks.
        const bool channels = block != 0 && CanSetChannel (block, r.editor->GetCodec().GetModel());
        withChannels += channels ? 1 : 0;
        ASSERT_NE (r.editor->GetChannelCaption(), nullptr);
        EXPECT_EQ (r.editor->GetChannelCaption()->isVisible(), channels) << block;
        const auto image = lfrender::Render (*r.editor);
        // Inside the channels field, clear of its stroke and of any button.
        EXPECT_EQ (lfrender::CountNear (image, { 13, 161, 148, 2 }, juce::Colours::black) > 0, channels) << block;
    }
    // At least one of the five real blocks must have channels and at least one must not. Otherwise
    // the loop would have tested only one of the two answers.
    EXPECT_GT (withChannels, 0);
    EXPECT_LT (withChannels, 5);
}

TEST (Vort3EffectEditor, ADisconnectForgetsTheBlockAndItsPage)
{
    EditorRig r (true);
    r.PollBlock (kAmp, 1, 4);
    r.editor->SetConnected (true);
    r.editor->SelectBlock (kAmp, false);
    r.editor->UpdateFromDevice();
    ASSERT_FALSE (r.editor->GetControls().empty());
    ASSERT_TRUE (r.editor->GetChannelButton (1)->isVisible());
    // No update follows before the checks, so the disconnect itself has to clear the page, the
    // tabs, the channel buttons and the caption.
    r.editor->SetConnected (false);
    EXPECT_EQ (r.editor->GetEditedBlock(), 0);
    EXPECT_TRUE (r.editor->GetControls().empty());
    EXPECT_EQ (r.ShownTabs(), 0);
    EXPECT_FALSE (r.editor->GetChannelButton (1)->isVisible());
    EXPECT_FALSE (r.editor->GetChannelCaption()->isVisible());
    // Connecting again does not bring the old block back; the editor stays empty until a block is
    // selected.
    r.editor->SetConnected (true);
    EXPECT_EQ (r.editor->GetEditedBlock(), 0) << "the grid selects a block again";
}

TEST (Vort3EffectEditor, TheHeaderShowsTheBlocksPictureWithItsDrawing)
{
    EditorRig r;
    juce::DrawableRectangle overlay;
    overlay.setRectangle (juce::Parallelogram<float> ({ 0.0f, 0.0f, 10.0f, 10.0f }));
    overlay.setFill (juce::Colours::yellow);
    auto set = std::make_unique<Vort3BLOCK_IMAGES>();
    set->blockIds.add (kAmp);
    set->background = lfrender::Solid (juce::Colours::red, 110, 82);
    // The set holds a plain pointer to the drawing, which stays with the test. The icon therefore
    // shows a copy of its own.
    set->normalOverlay = &overlay;
    ASSERT_TRUE (r.images.AddBlockImages (std::move (set)));

    r.editor->SelectBlock (kAmp, false);
    auto* icon = r.editor->GetBlockIcon();
    ASSERT_NE (icon, nullptr);
    EXPECT_TRUE (icon->isVisible());
    EXPECT_EQ (icon->getBounds(), juce::Rectangle<int> (34, 20, 110, 82)) << "the skin's place";
    ASSERT_EQ (icon->getNumChildComponents(), 1) << "a copy of the drawing";
    const auto fitted = icon->getChildComponent (0)->getBoundsInParent();
    // The drawing is 10 by 10 and the picture 110 by 82. The height is the limit, so it is scaled
    // by 8.2 to fill the 82 pixels and then centred.
    EXPECT_EQ (fitted.getHeight(), 82) << "fitted to the picture";
    EXPECT_EQ (fitted.getCentre(), icon->getLocalBounds().getCentre());

    r.editor->SelectBlock ((uint16_t) GetEffectIdOfType (8), false);
    EXPECT_FALSE (icon->isVisible()) << "no picture for this block";
    // The copy must be removed along with the picture, or copies would pile up with each block
    // that is selected.
    EXPECT_EQ (icon->getNumChildComponents(), 0);
}

TEST (Vort3EffectEditor, FocusMovesThroughThePageControlsThenTheTabs)
{
    EditorRig r;
    r.editor->SelectBlock (kAmp, false);
    const auto& controls = r.editor->GetControls();
    ASSERT_GT (controls.size(), 1u);
    // The numbering starts at 1 because JUCE reads a focus order of 0 as none given. The tabs
    // continue with the number after the last control.
    int expected = 1;
    for (const auto& c : controls)
        EXPECT_EQ (GetControlComponent (c.get())->getExplicitFocusOrder(), expected++);
    EXPECT_EQ (r.editor->GetPageTab (0)->getExplicitFocusOrder(), expected);
}

TEST (Vort3EffectEditor, WhileTheModifierDialogCoversItTheEditorSendsNoPollingPasses)
{
    EditorRig r;
    ModifierDialog dialog (r.services, r.panels.Services());
    r.editor->GetCommands().Params().SetModifierDialog (&dialog);
    r.editor->SelectBlock (kSwitchingBlock, false);
    // Counts the requests for this block under three actions, so a page read is seen whichever of
    // them it uses. The dialog's messages for other blocks are left out.
    const auto blockRequests = [&] {
        int n = 0;
        for (const int action : { 25, 26, 27 })
            for (const auto& m : r.panels.Received (action))
                n += m.effectId == kSwitchingBlock ? 1 : 0;
        return n;
    };

    dialog.ShowForParameter (0x10, kSwitchingBlock, 1, "Edit Modifier");
    // The dialog opens through the message loop, so the ticks must wait until the editor considers
    // it open.
    ASSERT_TRUE (DispatchUntil ([&] { return r.editor->GetCommands().Params().IsModifierDialogOpen(); }));
    // Forgets the requests made before the dialog was open, so the count covers only the three
    // covered ticks.
    r.panels.rig.emulator.ClearRecords();
    for (int i = 0; i < 3; ++i)
        r.editor->UpdateFromDevice();
    // Lets messages still on their way arrive first; counting at once could give 0 merely because
    // they were late.
    ASSERT_TRUE (r.panels.rig.emulator.WaitUntilIdle (5000));
    EXPECT_EQ (blockRequests(), 0) << "covered: the page is not read";

    // Closing goes through the message loop as well, and only after that may a tick read the page
    // again.
    dialog.Close();
    ASSERT_TRUE (DispatchUntil ([&] { return ! r.editor->GetCommands().Params().IsModifierDialogOpen(); }));
    r.editor->UpdateFromDevice();
    EXPECT_TRUE (PanelRig::PumpUntil (*r.editor, [&] { return blockRequests() > 0; })) << "uncovered: the page is read again";
}
