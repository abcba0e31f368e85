/*
 * Runs the whole Perform View (PerformCtrlsPanel) with its twenty cells against the emulator, on a
 * clock the tests move by hand. The fixture opens the panel in its own window, with scripted
 * dialogs and menus and a library folder under the rig's home. Tick advances the clock and lets
 * the panel send requests and take the answers; TakeSlotReads and TakeStateRequests then count
 * what the emulator was asked. The tests of polling, of the hold after a clear, of the closed view
 * and of the block-paste notice rest on these counts, next to others for layout, clipboard and
 * library.
 */
#include "editor/block/PerformCtrlsPanel.h"

#include "device/link/DeviceProtocol.h"
#include "editor/block/BlockLibrarySaveDlg.h"
#include "model/library/BlockLibraryManager.h"
#include "support/OffscreenRendering.h"
#include "support/PerformRig.h"
#include "support/RecordingCommands.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPopupMenus.h"
#include "support/TestDeviceManager.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

namespace
{
using namespace PerformSlotLayout;

/** The Perform View on the emulator, shown in a window of its own so that it polls. */
class PerformPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping leaves SetUp with panel, dialog and r still null, and googletest runs TearDown
        // nonetheless, which is why panel is tested for null there.
        if (! lfrender::HasDisplay())
            GTEST_SKIP() << "the view polls only while it shows";
        r = std::make_unique<PerformRig>();
        // A state of 0 reads as "not known yet": the device's blocks have been edited.
        r->panels.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& st) {
            st.editing.blockCounters[kPerformBlock] = st.editing.blockCounters[kGlobalBlock] = 1;
        });
        r->panels.config.m_blocksDefsDir = (r->panels.home.Get().getChildFile ("Library")).getFullPathName() + "/";
        library.SetConfiguration (&r->panels.config);
        library.SetDeviceVersion (0x10, 31, 4);
        dialog = std::make_unique<BlockLibrarySaveDlg> (&r->parts.skin, &library);
        PerformCtrlsPanel::SERVICES s;
        s.editor = r->services;
        s.editor.library = &library;
        s.editor.commands = &commands;
        s.comm = r->panels.Services();
        s.saveDialog = dialog.get();
        // Counts how often the view asks, so that a test can prove it did not ask at all.
        s.isDialogVisible = [this] {
            ++dialogQuestions;
            return dialogShown;
        };
        panel = std::make_unique<PerformCtrlsPanel> (s);
        panel->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        panel->setTopLeftPosition (0, 0);
        panel->Show();
    }

    void TearDown() override
    {
        if (panel != nullptr)
            panel->removeFromDesktop();
        // The panel goes first because it was given pointers to the dialog and to objects of r;
        // the dialog in turn was given the skin in r.
        panel.reset();
        dialog.reset();
        r.reset();
    }

    /** One step of the tick after `ms` more milliseconds, the emulator's answers in. */
    void Tick (uint32_t ms)
    {
        r->panels.rig.clock->Advance (ms);
        // The first update sends what is due and the second, with the clock unmoved, takes the
        // replies. Between them the emulator answers and the message loop runs briefly.
        panel->UpdateFromDevice();
        r->WaitForTraffic();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
        panel->UpdateFromDevice();
    }

    /** Requests (action 27) the emulator took for each group since the last call. */
    std::pair<int, int> TakeSlotReads()
    {
        r->WaitForTraffic();
        int preset = 0, global = 0;
        // The added comparison is 1 or 0, so requests for other blocks leave both counts alone.
        for (const auto& m : r->panels.Received (ACTION_GET_PARAM_VALUE_EX))
            (m.effectId == kPerformBlock ? preset : global) += m.effectId == kPerformBlock || m.effectId == kGlobalBlock;
        // Clears the records of other actions too, not just the ones counted, so a test that needs
        // both kinds must look at the block-state requests before it calls this.
        r->panels.rig.emulator.ClearRecords();
        return { preset, global };
    }

    /** Block-state requests the emulator took since the last call. */
    int TakeStateRequests()
    {
        r->WaitForTraffic();
        const int n = (int) r->panels.Received (ACTION_GET_BLOCK_STATE).size();
        r->panels.rig.emulator.ClearRecords();
        return n;
    }

    void Press (juce::Button* b)
    {
        // triggerClick only posts the click; the message loop has to run for the handler to be
        // called.
        b->triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }

    void Press (const char* name)
    {
        auto* b = panel->GetButton (name);
        // A fatal assertion leaves this helper but not the test that called it; here it keeps a
        // null button from being pressed.
        ASSERT_NE (b, nullptr) << name;
        b->triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }

    void Bind (int slot, bool global, int paramId)
    {
        panel->GetCell (slot, global)->WriteAssignment (MakePerformSlot (1, kAmp, paramId, "Amp 1", "P" + juce::String (paramId)));
        // Waits for the slot's reply, from which the cell builds its control.
        ASSERT_TRUE (r->ReadSlot (*panel->GetCell (slot, global)));
        ASSERT_NE (panel->GetCell (slot, global)->GetBoundControl(), nullptr);
    }

    ScriptedDialogs dialogs;
    ScriptedPopupMenus menus;
    RecordingCommands commands;
    std::unique_ptr<PerformRig> r;
    BlockLibraryManager library;
    std::unique_ptr<BlockLibrarySaveDlg> dialog;
    std::unique_ptr<PerformCtrlsPanel> panel;
    bool dialogShown = false;
    int dialogQuestions = 0;
};
} // namespace

TEST_F (PerformPanel, BuildsTwentyCellsWhereTheSkinPlacesThem)
{
    // Five columns 92 apart in two rows; the global cells repeat them 600 to the right. Slot 7 is
    // in the third column of the lower row, at x 297 and y 236, and its global twin at x 897.
    const int xs[] = { 113, 205, 297, 389, 481 };
    for (int i = 0; i < 10; ++i)
    {
        const auto* preset = panel->GetCell (i, false);
        const auto* global = panel->GetCell (i, true);
        ASSERT_NE (preset, nullptr);
        ASSERT_NE (global, nullptr);
        EXPECT_EQ (preset->getBounds(), juce::Rectangle<int> (xs[i % 5], i < 5 ? 112 : 236, 85, 112)) << i;
        EXPECT_EQ (global->getX(), xs[i % 5] + 600) << i;
        EXPECT_EQ (global->GetSlot(), i);
        EXPECT_TRUE (global->IsGlobal());
    }
    for (const char* name : { "btnReset", "btnResetAll", "btnCopy", "btnPaste", "btnCopyToGlobal", "btnCopyToPP",
                              "btnClearPPs", "btnClearGlobals" })
        EXPECT_NE (panel->GetButton (name), nullptr) << name;
}

TEST_F (PerformPanel, TheTitleArrowSitsInTheBracketsOfItsLine)
{
    const auto* line = panel->GetLabel ("labelTitle2");
    const auto* arrow = panel->GetLabel ("labelTitleArrow");
    ASSERT_NE (line, nullptr);
    ASSERT_NE (arrow, nullptr);
    // Lay the line out as the label paints it and find its brackets.
    juce::GlyphArrangement glyphs;
    // The label's text area without its border, moved by the label's position so that glyphs and
    // arrow are measured in the same coordinates.
    const auto area = line->getBorderSize().subtractedFrom (line->getLocalBounds()).toFloat() + line->getPosition().toFloat();
    glyphs.addFittedText (line->getFont(), line->getText(), area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                          line->getJustificationType(), 1, line->getMinimumHorizontalScale());
    // Both stay at -1 if no bracket is found, which the two assertions after the loop catch.
    float open = -1.0f, close = -1.0f;
    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
    {
        const auto& glyph = glyphs.getGlyph (i);
        if (glyph.getCharacter() == '(')
            open = glyph.getRight();
        else if (glyph.getCharacter() == ')')
            close = glyph.getLeft();
    }
    ASSERT_GT (open, 0.0f);
    ASSERT_GT (close, open);
    const float centre = arrow->getBounds().toFloat().getCentreX();
    EXPECT_GT (centre, open);
    EXPECT_LT (centre, close);
    EXPECT_EQ (arrow->getY(), 36); // the skin's row is kept
}

TEST (PerformCtrlsPanelBlank, CentreOfTheBlankBetweenTheBrackets)
{
    const juce::Font font (16.0f);
    const juce::Rectangle<int> area (0, 0, 1000, 20);
    const juce::String line = "use the arrow (      ).";
    const auto centre = PerformCtrlsPanel::BlankCentreX (line, font, area);
    ASSERT_TRUE (centre.has_value());
    // The line is centred in the 1000 wide area, so its text starts after half of the width left
    // over. The result must fall between the opening bracket and the end of the six blanks.
    const float left = (1000.0f - font.getStringWidthFloat (line)) * 0.5f;
    EXPECT_GT (*centre, left + font.getStringWidthFloat ("use the arrow ("));
    EXPECT_LT (*centre, left + font.getStringWidthFloat ("use the arrow (      "));
    // There is no result for brackets that are absent, filled, without a blank between them,
    // unclosed or in reverse order.
    for (const char* none : { "no brackets", "filled (x)", "()", "open ( only", ") reversed (" })
        EXPECT_FALSE (PerformCtrlsPanel::BlankCentreX (none, font, area).has_value()) << none;
}

TEST_F (PerformPanel, CopyToGlobalWritesExactlyTheBoundSlots)
{
    // The gaps between the bound slots show that a slot keeps its number in the global row and
    // that unbound ones get no kind.
    for (const int slot : { 0, 4, 8 })
        Bind (slot, false, slot + 1);
    r->TakeWrites();
    Press ("btnCopyToGlobal");
    std::set<int> kindSlots;
    for (const auto& [block, param, value] : r->TakeWrites())
    {
        EXPECT_EQ (block, kGlobalBlock);
        // An assignment writes its kind as 0 first, so zeros are left out; 7148 to 7157 are the
        // kinds of the ten global slots.
        if (param >= 7148 && param < 7158 && value != 0)
            kindSlots.insert (param - 7148);
    }
    EXPECT_EQ (kindSlots, (std::set<int> { 0, 4, 8 }));
    EXPECT_TRUE (panel->IsHolding());
}

TEST_F (PerformPanel, AClearedGroupIsReadBackOnlyAfterTheTwoSecondHoldWithTheWaitCursor)
{
    Tick (200); // the first reads
    TakeSlotReads();
    dialogs.AnswerNext (false);
    Press ("btnClearPPs");
    EXPECT_FALSE (panel->IsHolding()) << "Cancel clears nothing";
    EXPECT_EQ (dialogs.LastText(), "Clear Per-Preset Performance Controls?");

    dialogs.AnswerNext (true);
    Press ("btnClearPPs");
    ASSERT_TRUE (panel->IsHolding());
    TakeSlotReads();
    // 1999 is still inside the hold, and the one millisecond of the later tick ends it at 2000.
    Tick (1999);
    EXPECT_TRUE (panel->IsHolding());
    EXPECT_TRUE (panel->IsWaitCursorShown());
    EXPECT_EQ (TakeSlotReads(), std::make_pair (0, 0));
    EXPECT_EQ (TakeStateRequests(), 0);
    Tick (1);
    EXPECT_FALSE (panel->IsHolding());
    EXPECT_FALSE (panel->IsWaitCursorShown());
    EXPECT_EQ (TakeSlotReads().first, 30) << "the ten per-preset cells read their three ids again";
}

TEST_F (PerformPanel, SlotPollsWaitForMoreThanTheirIntervalAndNoneWhenItIsZero)
{
    auto& config = r->panels.config;
    struct Case
    {
        int rate;
        uint32_t interval;
    };
    for (const auto& c : { Case { 1, 100 }, Case { 2, 200 }, Case { 3, 300 } })
    {
        config.m_globalRefreshRate = c.rate;
        config.UpdatePollIntervals();
        // Longer than any of the three intervals, so a poll is made now and the next interval
        // counts from here.
        Tick (1000);
        TakeStateRequests();
        // More than the interval has to pass: at rate 2, 200 brings no request and 201 brings two.
        Tick (c.interval);
        EXPECT_EQ (TakeStateRequests(), 0) << c.rate << ": not at the interval itself";
        Tick (1);
        EXPECT_EQ (TakeStateRequests(), 2) << c.rate << ": blocks 201 and 1";
    }
    // An interval of 0 turns the polling off, yet the reply to a slot requested by hand is still
    // taken by the update.
    config.m_pollIntervals.fill (0);
    panel->GetCell (0, false)->RequestSlot (true);
    Tick (5000);
    EXPECT_FALSE (panel->GetCell (0, false)->GetItem (kLabel2).pending) << "replies still come in";
    Tick (5000);
    EXPECT_EQ (TakeStateRequests(), 0);
}

TEST_F (PerformPanel, ANewStateOfBlock201RereadsOnlyThePerPresetCells)
{
    // Lets the first reads and block states come in, so that later reads stem from the changed
    // counter alone.
    Tick (200);
    Tick (200);
    TakeSlotReads();
    // Raising the counter changes the state the emulator reports for block 201, and that is what
    // makes the view read its slots again.
    r->panels.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { ++s.editing.blockCounters[kPerformBlock]; });
    Tick (101); // the block states come back
    Tick (101); // and the next poll reads the slots
    Tick (101);
    const auto reads = TakeSlotReads();
    EXPECT_EQ (reads.first, 30);
    EXPECT_EQ (reads.second, 0);
}

TEST_F (PerformPanel, NoPollingWhileADialogCoversTheView)
{
    dialogShown = true;
    Tick (500);
    Tick (500);
    EXPECT_EQ (TakeSlotReads(), std::make_pair (0, 0));
    dialogShown = false;
    // The reads held back while the dialog was up are made once it is gone: ten cells with three
    // ids each.
    Tick (500);
    EXPECT_EQ (TakeSlotReads().first, 30);
}

// Issue 45: the main window ticks the view while it is closed too; then it only takes the
// replies its cells still wait for, without polling or walking the main window's dialogs.
TEST_F (PerformPanel, AClosedViewTakesItsCellsRepliesWithoutPollingOrAskingAboutDialogs)
{
    Tick (500);
    TakeSlotReads();
    panel->Close();
    panel->GetCell (0, false)->RequestSlot (true);
    // The earlier tick may have asked already, so the count starts from here.
    dialogQuestions = 0;
    Tick (500);
    Tick (500);
    EXPECT_FALSE (panel->GetCell (0, false)->GetItem (kLabel2).pending) << "the reply was taken";
    EXPECT_EQ (dialogQuestions, 0);
    // Looks at the records without clearing them; TakeSlotReads below needs them and then clears
    // them.
    r->WaitForTraffic();
    EXPECT_EQ (r->panels.Received (ACTION_GET_BLOCK_STATE).size(), 0u) << "no block-state poll";
    EXPECT_EQ (TakeSlotReads(), std::make_pair (3, 0)) << "only the one cell's own read";

    panel->Show();
    Tick (500);
    EXPECT_GT (dialogQuestions, 0) << "shown again, it polls and asks";
}

TEST_F (PerformPanel, TheLibraryMenuOffersTheSetsByNameAndAnEmptySubmenu)
{
    menus.Dismiss();
    panel->ShowLibraryMenu();
    ASSERT_EQ (menus.Count(), 1);
    const auto& items = menus.LastItems();
    ASSERT_GE (items.size(), 2u);
    EXPECT_EQ (items[0].text, "Save to library...");
    EXPECT_EQ (items[1].text, "Load from library");
    EXPECT_TRUE (items[1].hasSubMenu);
    EXPECT_TRUE (items[1].isEnabled);

    // Created out of order, so the menu shows that it sorts by name.
    for (const char* name : { "beta", "Alpha" })
        library.CreateEntry (58)->SetName (name);
    const auto menu = panel->GetLibrary().BuildMenu();
    juce::PopupMenu::MenuItemIterator it (menu);
    ASSERT_TRUE (it.next() && it.next());
    const auto sets = ScriptedPopupMenus::ItemsOf (*it.getItem().subMenu);
    ASSERT_EQ (sets.size(), 2u);
    EXPECT_EQ (sets[0].text, "Alpha");
    EXPECT_EQ (sets[1].text, "beta");

    // Picking a set sends its library entry id as an insert; the two ids in the loop below go out
    // as plain commands.
    menus.Choose (sets[1].itemId);
    panel->ShowLibraryMenu();
    ASSERT_EQ (commands.libraryInserts.size(), 1u);
    EXPECT_EQ (commands.libraryInserts[0], library.FindEntryByName (58, "beta")->GetEntryId());
    for (const int command : { 1705, 1704 })
    {
        menus.Choose (command);
        panel->ShowLibraryMenu();
        EXPECT_EQ (commands.commands.back(), command);
    }
}

TEST_F (PerformPanel, SavingASetWritesOneTimestampedPerformanceEntryAndAClashAsks)
{
    Bind (2, false, 3);
    menus.Choose (1700);
    panel->ShowLibraryMenu();
    // The dialog need not be open when the menu call returns, so the test pumps until it shows.
    ASSERT_TRUE (PanelRig::PumpUntil (*panel, [&] { return dialog->isVisible(); }));
    EXPECT_EQ (dialog->GetName(), "Performance");
    ASSERT_NE (panel->GetLibrary().GetPendingEntry(), nullptr);
    dialog->GetNameBox()->setText ("Live set", juce::dontSendNotification);
    Press (dialog->GetSaveButton());
    EXPECT_FALSE (dialog->isVisible());
    auto* saved = library.FindEntryByName (58, "Live set");
    ASSERT_NE (saved, nullptr);
    juce::MemoryBlock data;
    ASSERT_TRUE (saved->GetBlockData (data));
    EXPECT_GT (data.getSize(), 350u);
    const auto files = r->panels.home.Get().getChildFile ("Library").findChildFiles (juce::File::findFiles, true, "*.blk");
    ASSERT_EQ (files.size(), 1);
    // The file name is the set's name followed by a timestamp of 8 and 6 characters.
    EXPECT_TRUE (files[0].getFileName().matchesWildcard ("Live set_????????_??????.blk", false));
    EXPECT_EQ (library.GetBlockRefEntry (201, -1), saved->GetEntryId());

    // The same name again: Cancel keeps the dialog with the whole name selected, OK overwrites.
    for (const bool ok : { false, true })
    {
        menus.Choose (1700);
        panel->ShowLibraryMenu();
        ASSERT_TRUE (PanelRig::PumpUntil (*panel, [&] { return dialog->isVisible(); }));
        dialog->GetNameBox()->setText ("Live set", juce::dontSendNotification);
        dialogs.AnswerNext (ok);
        Press (dialog->GetSaveButton());
        EXPECT_TRUE (dialogs.LastText().contains ("Do you want to overwrite")) << ok;
        EXPECT_EQ (dialog->isVisible(), ! ok);
        if (! ok)
        {
            EXPECT_EQ (dialog->GetNameBox()->getHighlightedRegion().getLength(), 8);
            EXPECT_NE (panel->GetLibrary().GetPendingEntry(), nullptr);
            dialog->Close();
        }
    }
    // The overwrite reused the one entry, and neither round added a second.
    EXPECT_EQ (library.GetNumEntries(), 1);
    EXPECT_EQ (panel->GetLibrary().GetPendingEntry(), nullptr);
}

TEST_F (PerformPanel, ABlockPasteEndRereadsEveryCell)
{
    TestDeviceManager dm (TestDeviceManager::Services (nullptr));
    // The panel listens to the device manager it was given; here one made for the test.
    PerformCtrlsPanel::SERVICES s;
    s.editor = r->services;
    s.editor.deviceManager = &dm;
    s.comm = r->panels.Services();
    PerformCtrlsPanel second (s);
    second.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    second.Show();
    EXPECT_FALSE (second.isVisible()) << "a device manager without the view keeps it closed";
    ASSERT_FALSE (dialogs.GetShown().empty());
    EXPECT_EQ (dialogs.LastText(), "Performance View is not supported by this firmware.");
    second.setVisible (true); // as if it had opened
    // Does the work of the fixture's Tick for the second panel; the first one is not updated
    // meanwhile, so it adds no polls of its own.
    const auto step = [&] {
        r->panels.rig.clock->Advance (200);
        second.UpdateFromDevice();
        r->WaitForTraffic();
        second.UpdateFromDevice();
    };
    for (int i = 0; i < 3; ++i)
        step(); // the first reads and the states they bring
    TakeSlotReads();
    step();
    EXPECT_EQ (TakeSlotReads(), std::make_pair (0, 0)) << "nothing changed";
    // The notice is only set here; the loop below hands it to the listeners synchronously, so the
    // panel knows of it before the next step.
    dm.SetNotification (PerformCtrlsPanel::kBlockPasteEnd, 0, 0);
    while (dm.TakeNotificationPending()) // as the window's tick does
        dm.sendSynchronousChangeMessage();
    step();
    EXPECT_EQ (TakeSlotReads(), std::make_pair (30, 30));
    second.removeFromDesktop();
}

TEST_F (PerformPanel, CopyAndPasteGoThroughTheSelectedCellAndAnEmptyCellEmptiesTheClipboard)
{
    Bind (1, false, 4);
    r->TakeWrites();
    Press ("btnPaste");
    EXPECT_TRUE (r->TakeWrites().empty()) << "nothing selected, nothing in the clipboard";

    // The synchronous notification lets the panel learn of the selection before Copy is pressed.
    panel->GetCell (1, false)->setToggleState (true, juce::sendNotificationSync);
    Press ("btnCopy");
    EXPECT_TRUE (panel->HasClipboard());
    panel->GetCell (3, true)->setToggleState (true, juce::sendNotificationSync);
    EXPECT_FALSE (panel->GetCell (1, false)->getToggleState()) << "one selected cell at a time";
    Press ("btnPaste");
    const auto writes = r->TakeWrites();
    ASSERT_FALSE (writes.empty());
    // The content of preset slot 1 lands at the offsets of global slot 3: 7151 for the kind, 7161
    // for the block id and 7171 for the parameter id.
    EXPECT_EQ (writes.back(), PerformRig::Write (kGlobalBlock, 7148 + 3, 1)) << "the kind goes last, into global slot 3";
    EXPECT_NE (std::find (writes.begin(), writes.end(), PerformRig::Write (kGlobalBlock, 7158 + 3, kAmp)), writes.end());
    EXPECT_NE (std::find (writes.begin(), writes.end(), PerformRig::Write (kGlobalBlock, 7168 + 3, 4)), writes.end());

    // Slot 7 was never bound, so copying it replaces the earlier content with nothing.
    panel->GetCell (7, false)->setToggleState (true, juce::sendNotificationSync);
    Press ("btnCopy");
    EXPECT_FALSE (panel->HasClipboard()) << "a cell without a control empties the clipboard";
}
