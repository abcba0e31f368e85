/*
 * Runs the header's labels and arrows against a whole editor from EditorToolsRig.
 * EditorHeaderLabels hands its labels to the editor's overview when it is built and takes them
 * back when it is destroyed, so the editor's updates reach widgets that the header provides.
 * Visibility follows from Update, which is given the connection and goes by the block selected in
 * the editor; tests therefore select first and update afterwards. Other tests cover menu clicks,
 * the perform view and the disabling of controls during device operations.
 */
#include "editor/block/EditorHeaderLabels.h"

#include "device/family/BlockIds.h"
#include "editor/controls/Era3ControlManager.h"
#include "support/EditorToolsRig.h"
#include "support/ScriptedPopupMenus.h"

#include <gtest/gtest.h>

namespace
{
// Gathers the widgets that must appear and vanish as one group: the instructions, the preset name
// and eight scene rows of two, 18 in all. Entries may be null, so the first test that uses the
// list asserts each before reading it.
std::vector<juce::Component*> OverviewWidgets (const EditorHeaderLabels& h)
{
    std::vector<juce::Component*> out { h.GetInstructions(), h.GetPresetName() };
    for (int i = 0; i < 8; ++i)
    {
        out.push_back (h.GetSceneNumber (i));
        out.push_back (h.GetSceneName (i));
    }
    return out;
}
} // namespace

TEST (EditorHeaderLabels, TheSkinsLabelsReachTheOverviewAndThePerformView)
{
    EditorToolsRig r;
    EditorHeaderLabels header (*r.editor, r.services);
    const auto& labels = r.editor->GetOverview().GetLabels();
    ASSERT_NE (labels.presetNumber, nullptr);
    EXPECT_EQ (labels.presetName, header.GetPresetName());
    for (int i = 0; i < 8; ++i)
    {
        // The very same component is expected, not an equal one: the overview writes its texts
        // into the header's own labels.
        ASSERT_EQ (labels.sceneNames[(size_t) i], header.GetSceneName (i));
        ASSERT_NE (labels.sceneNumbers[(size_t) i], nullptr);
        // One label height apart, from the skin's first row at y 140.
        EXPECT_EQ (labels.sceneNumbers[(size_t) i]->getY(), 140 + 24 * i) << i;
    }
    for (auto which : { EffectEditorContent::MENU_CHANNEL, EffectEditorContent::MENU_BLOCK_LIST,
                        EffectEditorContent::MENU_LIBRARY })
        ASSERT_NE (header.GetArrow (which), nullptr) << which;
    EXPECT_EQ (header.GetArrow (EffectEditorContent::MENU_BLOCK_LIST)->getPosition(), juce::Point<int> (3, 50));
    EXPECT_EQ (header.GetArrow (EffectEditorContent::MENU_LIBRARY)->getName(), "Block Library context menu");
    ASSERT_NE (header.GetPerformWarning(), nullptr);
    EXPECT_TRUE (header.GetPerformWarning()->getText().startsWith ("Please note: while Perform is shown"));

    // The names are edited by double-click only, black on white.
    auto* name = header.GetSceneName (2);
    EXPECT_FALSE (name->isEditableOnSingleClick());
    EXPECT_TRUE (name->isEditableOnDoubleClick());
    EXPECT_FALSE (name->doesLossOfFocusDiscardChanges());
    EXPECT_EQ (name->findColour (juce::Label::backgroundWhenEditingColourId), juce::Colours::white);

    // The perform view: the arrow turns to its perform colour, the warning shows over a block.
    r.editor->SelectBlock (kAmp, false);
    r.shell.performVisible = true;
    // Each change of the shell's flag is followed by this call, which brings the arrow's colours
    // and the warning into line with it.
    r.editor->UpdatePerformState();
    EXPECT_TRUE (header.GetPerformWarning()->isVisible());
    // GetStateColours fills six colours; the perform view is recognised here by the first of them.
    juce::Colour c[6];
    ASSERT_TRUE (header.GetArrow (EffectEditorContent::MENU_BLOCK_LIST)->GetStateColours (c[0], c[1], c[2], c[3], c[4], c[5]));
    EXPECT_EQ (c[0], juce::Colour (0xff00ffff));
    r.shell.performVisible = false;
    r.editor->UpdatePerformState();
    EXPECT_FALSE (header.GetPerformWarning()->isVisible());
    header.GetArrow (EffectEditorContent::MENU_BLOCK_LIST)->GetStateColours (c[0], c[1], c[2], c[3], c[4], c[5]);
    EXPECT_EQ (c[0], juce::Colour (0xff888888));
}

TEST (EditorHeaderLabels, TheOverviewShowsOnlyWithoutABlockWhileConnected)
{
    EditorToolsRig r;
    r.Poll();
    EditorHeaderLabels header (*r.editor, r.services);
    struct Case
    {
        bool connected;
        uint16_t block;
        bool overview, blockArrow, channelArrow, libraryArrow;
    };
    // The overview needs a connection and block 0 together. The block-list arrow needs the
    // connection alone, since a block must be choosable when none is open, while the channel and
    // library arrows depend on what the selected block offers.
    const Case cases[] = { { false, 0, false, false, false, false },
                           { true, 0, true, true, false, false },
                           { true, kAmp, false, true, true, true },
                           { true, 1, false, true, false, false },     // Global: no library
                           { true, 1024, false, true, false, false } }; // a shunt has neither
    for (const auto& c : cases)
    {
        // The block is not an argument of Update, so the selection has to be in place before it.
        r.editor->SelectBlock (c.block, false);
        header.Update (c.connected);
        for (auto* widget : OverviewWidgets (header))
        {
            ASSERT_NE (widget, nullptr);
            EXPECT_EQ (widget->isVisible(), c.overview) << c.connected << " " << c.block;
        }
        EXPECT_EQ (header.GetArrow (EffectEditorContent::MENU_BLOCK_LIST)->isVisible(), c.blockArrow) << c.block;
        EXPECT_EQ (header.GetArrow (EffectEditorContent::MENU_CHANNEL)->isVisible(), c.channelArrow) << c.block;
        EXPECT_EQ (header.GetArrow (EffectEditorContent::MENU_LIBRARY)->isVisible(), c.libraryArrow) << c.block;
    }
}

TEST (EditorHeaderLabels, RepeatedUpdatesFollowEveryChangeBackAndForth)
{
    // Issue 45: an unchanged header touches no label; every change must still show.
    EditorToolsRig r;
    r.Poll();
    EditorHeaderLabels header (*r.editor, r.services);
    struct Step
    {
        bool connected;
        uint16_t block;
        bool overview, channelArrow;
    };
    // The steps run on one header, so each starts from the state the last one left. The final step
    // separates two rules: with kAmp selected but no connection the channel arrow stays, while the
    // block-list arrow goes.
    const Step steps[] = { { true, kAmp, false, true }, { true, 0, true, false },  { false, 0, false, false },
                           { true, 0, true, false },    { true, kAmp, false, true }, { true, 1, false, false },
                           { false, kAmp, false, true } };
    for (const auto& s : steps)
    {
        r.editor->SelectBlock (s.block, false);
        // The first call meets the change; the second and third meet an unchanged header and must
        // leave the result standing.
        for (int i = 0; i < 3; ++i)
            header.Update (s.connected);
        for (auto* widget : OverviewWidgets (header))
            EXPECT_EQ (widget->isVisible(), s.overview) << s.connected << " " << s.block;
        EXPECT_EQ (header.GetArrow (EffectEditorContent::MENU_BLOCK_LIST)->isVisible(), s.connected) << s.block;
        EXPECT_EQ (header.GetArrow (EffectEditorContent::MENU_CHANNEL)->isVisible(), s.channelArrow) << s.block;
        // The expectation comes from the editor itself, so the arrow cannot disagree with whether
        // the library is shown.
        EXPECT_EQ (header.GetArrow (EffectEditorContent::MENU_LIBRARY)->isVisible(), r.editor->ShowsBlockLibrary()) << s.block;
    }
}

TEST (EditorHeaderLabels, ArrowClicksOpenTheirMenusAndSceneNumbersSelectTheirScene)
{
    EditorToolsRig r;
    r.Poll();
    r.editor->SelectBlock (kAmp, false);
    EditorHeaderLabels header (*r.editor, r.services);

    ScriptedPopupMenus menus;
    // The answer is set before the click, so it is ready when the menu opens.
    menus.Choose (2509); // "Channel Copy"
    auto* arrow = header.GetArrow (EffectEditorContent::MENU_CHANNEL);
    arrow->SendParamChange (PCC_CLICK, true, 0);
    // The chosen command is waited for rather than read at once; the wait fails the test if it
    // does not arrive.
    ASSERT_TRUE (r.Pump ([&] { return ! r.commands.commands.empty(); }));
    EXPECT_EQ (menus.Target (0), arrow) << "shown below its arrow";
    EXPECT_EQ (r.commands.commands, std::vector<int> ({ 2509 }));

    // These two value changes must cause nothing. They are sent before the real click, so a
    // command from either would show up in the list compared below.
    arrow->SendParamChange (PCC_VALUE, true, 0);
    header.GetSceneNumber (2)->SendParamChange (PCC_VALUE, true, 0);
    header.GetSceneNumber (2)->SendParamChange (PCC_CLICK, true, 0);
    ASSERT_TRUE (r.Pump ([&] { return r.commands.commands.size() > 1; }));
    EXPECT_EQ (r.commands.commands, std::vector<int> ({ 2509, 1111 })) << "scene 3; other codes do nothing";
}

TEST (EditorHeaderLabels, GoingAwayTakesItsLabelsBackFromTheEditor)
{
    EditorToolsRig r;
    {
        // The inner scope destroys the header while the editor lives on, which is the order under
        // test.
        EditorHeaderLabels header (*r.editor, r.services);
        // Makes the null check after the scope meaningful: the labels really had been handed over.
        ASSERT_NE (r.editor->GetOverview().GetLabels().presetName, nullptr);
    }
    EXPECT_EQ (r.editor->GetOverview().GetLabels().presetName, nullptr);
    // Turning the perform view on and selecting a block makes the update take the path that
    // recolours the arrow and shows the warning. No expectation follows; a pointer left behind
    // would surface as a crash or a memory checker's report.
    r.shell.performVisible = true;
    r.editor->SelectBlock (kAmp, false);
    r.editor->UpdatePerformState(); // would touch the deleted arrow and warning
    r.editor->UpdatePresetLabels();
}

TEST (EditorHeaderLabels, ADeviceOperationDisablesTheHeaderLabelsTabsAndEditableControls)
{
    EditorToolsRig r;
    r.Poll();
    EditorHeaderLabels header (*r.editor, r.services);
    r.editor->SelectBlock (kAmp, false);
    const auto& labels = r.editor->GetOverview().GetLabels();
    // Collected once and used for all cases, as the header and its labels stay the same throughout
    // the test.
    std::vector<juce::Component*> headerLabels { labels.presetNumber, labels.presetName };
    for (size_t i = 0; i < 8; ++i)
    {
        headerLabels.push_back (labels.sceneNumbers[i]);
        headerLabels.push_back (labels.sceneNames[i]);
    }
    std::vector<juce::Component*> tabs, hiddenTabs;
    // Slots may have no tab, and hidden tabs follow another rule than visible ones, so the two
    // kinds are kept apart.
    for (int slot = 0; slot < PageTabSet::kTabs; ++slot)
        if (auto* tab = r.editor->GetPageTab (slot))
            (tab->isVisible() ? tabs : hiddenTabs).push_back (tab);
    ASSERT_FALSE (tabs.empty());
    std::vector<juce::Component*> editable, readouts;
    // The control's dynamic type decides its list: label components only display a value and stay
    // enabled, and the rest must follow the device.
    for (const auto& control : r.editor->GetControls())
        (dynamic_cast<VEXLLabelComponent*> (control.get()) != nullptr ? readouts : editable)
            .push_back (GetControlComponent (control.get()));
    // As with the tabs, an empty list would let the loops below pass without checking a single
    // widget.
    ASSERT_FALSE (editable.empty());

    struct Case
    {
        int code; // a device notification; -1 pauses communication, -2 resumes it
        bool enabled;
    };
    // Begin and end codes of named device operations, the cancelling kind too, and a pause.
    const Case cases[] = { { 3, false }, { 4, true }, { 25, false }, { 4, true }, { 11, false }, { 12, true },
                           { -1, false }, { -2, true } };
    for (const auto& c : cases)
    {
        // Negative values are the test's own markers and never reach OnDeviceNotification: -1
        // passes true to the pause call and -2 passes false.
        if (c.code < 0)
            r.editor->SetCommunicationPaused (c.code == -1);
        else
            r.editor->OnDeviceNotification (c.code);
        for (auto* w : headerLabels)
        {
            ASSERT_NE (w, nullptr);
            EXPECT_EQ (w->isEnabled(), c.enabled) << c.code << " " << w->getName();
        }
        for (auto* w : tabs)
            EXPECT_EQ (w->isEnabled(), c.enabled) << c.code;
        // Enabling must not be applied blindly to all tabs: these stay disabled even after the
        // codes that enable the rest.
        for (auto* w : hiddenTabs)
            EXPECT_FALSE (w->isEnabled()) << "a tab without a page, code " << c.code;
        for (auto* w : editable)
            EXPECT_EQ (w->isEnabled(), c.enabled) << c.code;
        for (auto* w : readouts)
            EXPECT_TRUE (w->isEnabled()) << "a readout stays readable, code " << c.code;
    }
}
