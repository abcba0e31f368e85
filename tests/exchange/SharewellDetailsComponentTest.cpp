/*
 * Exercises the details pane of a search result: its text lines, the menu that picks a scratchpad
 * for auditions, its layout and its buttons. A test builds a Pane, calls the component directly
 * and reads the outcome back by widget name. Button clicks take a longer way: the pane records an
 * action and broadcasts a change, which arrives through the message loop, so those tests pump the
 * loop before looking. The audition target is a zero-based index kept within the scratchpad count.
 */
#include "exchange/SharewellDetailsComponent.h"

#include "exchange/flows/SharewellWire.h"
#include "skin/LookAndFeelSkins.h"
#include "support/DispatchUntil.h"
#include "support/ScriptedPopupMenus.h"
#include "widgets/RectTextButton.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

namespace
{
struct Pane
{
    Pane() : pane (&skin.store) {}
    juce::String Line (const char* name) const { return pane.GetLineText (name); }
    // Gives null both for an unknown name and for a widget of another class.
    VEXLPaintedButton* Button (const char* name) const { return dynamic_cast<VEXLPaintedButton*> (pane.FindWidget (name)); }

    // Must stay above `pane`, which is built with a pointer to the skin's store: members are built
    // in this order and destroyed in reverse.
    BuiltInLook skin;
    SharewellDetailsComponent pane;
};

// Counts the callbacks of a broadcaster for as long as it lives. JUCE delivers change messages
// asynchronously and may merge several into one, so the count tells that something arrived, not
// how many changes were made. The broadcaster must outlive this object, whose destructor
// unregisters from it.
struct Broadcasts final : juce::ChangeListener
{
    explicit Broadcasts (juce::ChangeBroadcaster& b) : source (b) { source.addChangeListener (this); }
    ~Broadcasts() override { source.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    juce::ChangeBroadcaster& source;
    int count = 0;
};

SHAREWELL_RESULT Record()
{
    SHAREWELL_RESULT r;
    r.name = "Big Rig";
    r.author = "Ann";
    r.artist = "The Band";
    r.song = "Tune";
    r.instrument = "Guitar";
    r.cabtype = "4x12";
    r.brillix = true;
    r.live = false;
    r.timbrex = true;
    r.description = "Loud.";
    return r;
}
} // namespace

TEST (SharewellDetails, ShowsThePresetAndCabLines)
{
    Pane p;
    ASSERT_TRUE (p.skin.Loaded());
    const auto record = Record();
    struct CASE
    {
        int kind;
        const char *artist, *song, *instrument;
    };
    // The same three labels serve both kinds: kind 1 shows cabinet data in them, kind 0 the
    // artist, song and instrument. The record has timbrex true and live false, and the third
    // cabinet line reads N, so timbrex alone does not make it Y.
    for (const auto& c : { CASE { 1, "Type: 4x12", "Brillix: Y", "Timbrex of a live amp/cab: N" },
                           CASE { 0, "Band/Artist/Player: The Band", "Song: Tune", "Instrument: Guitar" } })
    {
        p.pane.ShowDetails (&record, c.kind);
        EXPECT_EQ (p.Line ("labelName"), "Big Rig");
        EXPECT_EQ (p.Line ("labelAuthor"), "Author: Ann");
        EXPECT_EQ (p.Line ("labelArtist"), c.artist);
        EXPECT_EQ (p.Line ("labelSong"), c.song);
        EXPECT_EQ (p.Line ("labelInstrument"), c.instrument);
        EXPECT_EQ (p.Line ("descriptionText"), "Description: Loud.");
    }
    p.pane.SetItemIndexText ("3 of 9");
    // A null record is accepted, and kind 2 gets the same song line as kind 0.
    p.pane.ShowDetails (nullptr, 0);
    p.pane.ShowDetails (&record, 2);
    EXPECT_EQ (p.Line ("labelSong"), "Song: Tune");
    p.pane.ClearDetails();
    for (const char* name : { "labelName", "labelAuthor", "labelArtist", "labelSong", "labelInstrument", "descriptionText" })
        EXPECT_EQ (p.Line (name), "") << name;
    // The position in the result list is set on its own and outlives ClearDetails.
    EXPECT_EQ (p.Line ("labelSelectedItemIndex"), "3 of 9");
}

TEST (SharewellDetails, TheMenuListsTheDevicesScratchpads)
{
    Pane p;
    ScriptedPopupMenus menus;
    EXPECT_EQ (p.Line ("ddAuditionTo"), "Scratchpad 1");
    p.pane.SetScratchpadCount (8);
    // The scripted choice is a menu item counted from 1, the target an index from 0: item 8 is
    // target 7 and reads \"Scratchpad 8\".
    menus.Choose (8);
    p.pane.ShowAuditionTargetMenu();
    ASSERT_EQ (menus.Count(), 1);
    ASSERT_EQ (menus.LastItems().size(), 8u);
    EXPECT_EQ (menus.LastItems()[7].text, "Scratchpad 8");
    EXPECT_EQ (menus.Target (0), p.pane.FindWidget ("ddAuditionTo"));
    EXPECT_EQ (p.pane.GetAuditionTarget(), 7);
    EXPECT_EQ (p.Line ("ddAuditionTo"), "Scratchpad 8");

    // Closing the menu without a choice keeps the earlier target.
    menus.Dismiss();
    p.pane.ShowAuditionTargetMenu();
    EXPECT_EQ (p.pane.GetAuditionTarget(), 7);

    // With no scratchpads the menu is empty, so the scripted choice of 3 has nothing to pick and
    // the target is 0.
    p.pane.SetScratchpadCount (0);
    menus.Choose (3);
    p.pane.ShowAuditionTargetMenu();
    EXPECT_TRUE (menus.LastItems().empty());
    EXPECT_EQ (p.pane.GetAuditionTarget(), 0);
}

// Issue 71: a smaller scratchpad count must not leave the target beyond the menu.
TEST (SharewellDetails, ASmallerCountBringsTheTargetBackToTheFirstScratchpad)
{
    Pane p;
    ScriptedPopupMenus menus;
    p.pane.SetScratchpadCount (8);
    menus.Choose (6);
    p.pane.ShowAuditionTargetMenu();
    // Target 5 is the last valid one of six and stays. With four scratchpads it falls outside and
    // goes to 0, not to the nearest valid index 3.
    p.pane.SetScratchpadCount (6);
    EXPECT_EQ (p.pane.GetAuditionTarget(), 5);
    p.pane.SetScratchpadCount (4);
    EXPECT_EQ (p.pane.GetAuditionTarget(), 0);
    EXPECT_EQ (p.Line ("ddAuditionTo"), "Scratchpad 1");
}

TEST (SharewellDetails, TheDescriptionFollowsThePaneHeight)
{
    Pane p;
    auto* description = p.pane.FindWidget ("descriptionText");
    ASSERT_NE (description, nullptr);
    p.pane.SetPaneBounds (9, 400, 1007, 300);
    EXPECT_EQ (p.pane.getHeight(), 300);
    // The description starts at 43 and ends 6 above the pane's bottom: 300 - 43 - 6 = 251. At a
    // height of 40 the same sum is -9, and the height stops at 0 while the buttons keep their
    // place.
    EXPECT_EQ (description->getHeight(), 251);
    EXPECT_EQ (description->getY(), 43);
    p.pane.SetPaneBounds (9, 400, 1007, 40);
    EXPECT_EQ (description->getHeight(), 0);
    EXPECT_EQ (p.pane.FindWidget ("btnAudition")->getY(), 3);
}

TEST (SharewellDetails, ClicksRecordTheirActionAndOtherCodesNothing)
{
    Pane p;
    Broadcasts broadcasts (p.pane);
    auto* audition = p.Button ("btnAudition");
    ASSERT_NE (audition, nullptr);
    // A code the pane does not handle. The loop runs for 20 ms so that a broadcast, had one been
    // queued, would have arrived before the count is read.
    audition->SendParamChange ((PARAM_CHANGE_CODE) 9, false, 0);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (p.pane.GetAction(), DETAILS_NONE);
    EXPECT_EQ (broadcasts.count, 0);

    struct CASE
    {
        const char* name;
        int action;
    };
    for (const auto& c : { CASE { "btnPreviousPreset", DETAILS_PREVIOUS }, CASE { "btnNextPreset", DETAILS_NEXT },
                           CASE { "btnAudition", DETAILS_AUDITION }, CASE { "btnSaveToDisk", DETAILS_SAVE_TO_DISK },
                           CASE { "btnSaveToDevice", DETAILS_SAVE_TO_DEVICE } })
    {
        // The count runs on over the loop, so each click waits for it to pass its own starting
        // value.
        const int before = broadcasts.count;
        p.Button (c.name)->triggerClick();
        ASSERT_TRUE (DispatchUntil ([&] { return broadcasts.count > before; })) << c.name;
        EXPECT_EQ (p.pane.GetAction(), c.action) << c.name;
    }

    p.pane.setEnabled (false);
    // A disabled pane ignores the change: the action is still the one left by the loop's last
    // click, not DETAILS_NEXT.
    p.Button ("btnNextPreset")->SendParamChange (PCC_TOGGLE, false, 0);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (p.pane.GetAction(), DETAILS_SAVE_TO_DEVICE);
}

TEST (SharewellDetails, TheChooserHidesWithoutTheAuditionButton)
{
    Pane p;
    // Hides the chooser and its label; the audition button and the automatic audition box stay.
    p.pane.SetAuditionTargetVisible (false);
    EXPECT_FALSE (p.pane.FindWidget ("ddAuditionTo")->isVisible());
    EXPECT_FALSE (p.pane.FindWidget ("labelAuditionTo")->isVisible());
    EXPECT_TRUE (p.pane.FindWidget ("btnAudition")->isVisible());
    EXPECT_TRUE (p.pane.FindWidget ("autoAuditionCheckbox")->isVisible());
    EXPECT_FALSE (p.pane.IsAutoAudition());
    // Reaches the buttons but leaves the text labels enabled.
    p.pane.SetButtonsEnabled (false);
    EXPECT_FALSE (p.pane.FindWidget ("btnSaveToDisk")->isEnabled());
    EXPECT_TRUE (p.pane.FindWidget ("labelName")->isEnabled());
}
