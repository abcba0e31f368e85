/*
 * Drives the song and set list dialog against an emulated device and compares both the requests
 * that reach the device and what the widgets show. A test usually puts values into the emulator,
 * lets the dialog poll with Tick, and calls Settle so that the replies are in before it compares
 * anything. Clear empties the record of requests, so a later check sees just what followed it.
 * Menus, questions and file choices are scripted: the answer has to be given before the call that
 * asks for it. Exports, imports, copies and clears run as a job of the dialog, which Settle also
 * brings to its end.
 */
#include "tools/setlists/SongSetListDlg.h"

#include "librarian/picker/PickerWindow.h"

#include "support/DispatchUntil.h"
#include "support/RecordingWebPages.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPopupMenus.h"
#include "support/SongDialogRig.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"
#include "tools/setlists/flows/SongSetListFiles.h"
#include "tools/setlists/SongSetListMenus.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
// Action numbers of the read requests: names are read as text and the other values as integers,
// while the block-state query goes out with parameter 0.
constexpr int kText = 26, kInt = 27, kBlockState = 132;

// Lists count parameter numbers from first on. Range (8470, 128, 5) gives 8470, 8475 and so on up
// to 9105, the first parameters of the 128 song names.
std::vector<int> Range (int first, int count, int step = 1)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back (first + i * step);
    return out;
}

// Action 9 writes a value. A write has three fields and a read two, so "9 14637 2" cannot be
// mistaken for a read when lists of requests are compared.
std::string Write (int param, int value) { return "9 " + std::to_string (param) + " " + std::to_string (value); }
std::string ReadOf (int action, int param) { return std::to_string (action) + " " + std::to_string (param); }

/** The requests of a poll without the block-state query that ends it. */
std::vector<std::string> WithoutStateQuery (std::vector<std::string> sent)
{
    // Every such query goes, wherever it stands in the list. The list was taken by value, so the
    // caller's copy keeps them.
    sent.erase (std::remove (sent.begin(), sent.end(), ReadOf (kBlockState, 0)), sent.end());
    return sent;
}

struct SongDialog : ::testing::Test
{
    // The dialog is already shown when a test body starts, though nothing has been polled. Tests
    // that must set up the rig before the dialog opens use TEST with a rig of their own.
    SongDialog()
    {
        r.dialog->ShowDialog (0x10);
    }

    /** One poll, its replies taken. */
    void PollAndSettle()
    {
        r.Tick();
        // A failed assertion here leaves this helper but not the test that called it: the test is
        // marked as failed and runs on.
        ASSERT_TRUE (r.Settle());
    }

    SongDialogRig r;
};

TEST_F (SongDialog, TheFirstPollReadsEverythingInOrder)
{
    r.Clear();
    r.Tick();
    std::vector<std::string> expected { ReadOf (kInt, 105) };
    // A name takes five parameters of two characters each and is asked for by its first one, hence
    // the step of 5.
    for (int p : Range (8470, 128, 5))
        expected.push_back (ReadOf (kText, p));
    expected.push_back (ReadOf (kInt, 14637));
    for (int p : Range (14617, 4, 5))
        expected.push_back (ReadOf (kText, p));
    // The 32 slots of the first set list, which is the current one while the device holds 0 for
    // it.
    for (int p : Range (14488, 32))
        expected.push_back (ReadOf (kInt, p));
    // The sections of the first song go out section by section, each as name, preset and scene,
    // not grouped by kind.
    for (int k = 0; k < 6; ++k)
        for (const auto& s : { ReadOf (kText, 9110 + 5 * k), ReadOf (kInt, 12950 + k), ReadOf (kInt, 13719 + k) })
            expected.push_back (s);
    expected.push_back (ReadOf (kBlockState, 0));
    ASSERT_TRUE (r.Settle());
    const auto sent = r.Sent();
    // Runs to the end of the longer list and stops at the first difference. One missing request
    // would shift all that follow it, and a failure for each would hide the place where it began.
    for (size_t i = 0; i < std::max (sent.size(), expected.size()); ++i)
        if (i >= sent.size() || i >= expected.size() || sent[i] != expected[i])
        {
            ADD_FAILURE() << i << ": " << (i < sent.size() ? sent[i] : "-") << " / " << (i < expected.size() ? expected[i] : "-");
            break;
        }
    // 185 requests in all: 1 + 128 + 1 + 4 + 32 + 18 + 1.
    EXPECT_EQ (sent.size(), expected.size());
}

TEST_F (SongDialog, APollWithoutAChangeReadsNothingAndANewSetListReadsItsSlots)
{
    // The first poll, the one after the device's first state report, and the one that
    // reads the slots of the set list that report's full read answered.
    for (int i = 0; i < 3; ++i)
        PollAndSettle();
    r.Clear();
    PollAndSettle();
    EXPECT_TRUE (WithoutStateQuery (r.Sent()).empty());
    // The device changes its set list: the full read sees the old one's slots, and once
    // the set list has answered 2 the next poll reads its slots only.
    r.panels.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        // Set lists count from 0, so 2 is the third one. Its slots begin at 14488 + 2 * 32 =
        // 14552, the range expected below.
        s.songs.values[14637] = 2;
        // A poll without a change asks for nothing but the block state, so the new value is
        // noticed through this counter and not by itself.
        ++s.editing.blockCounters[1];
    });
    // The poll that hears the new state, then the full read.
    PollAndSettle();
    PollAndSettle();
    r.Clear();
    PollAndSettle();
    EXPECT_EQ (WithoutStateQuery (r.Sent()), [] {
        std::vector<std::string> e;
        for (int p : Range (14552, 32))
            e.push_back (ReadOf (kInt, p));
        return e;
    }());
    // The slots were read once for the new set list; a further poll must not ask for them again.
    r.Clear();
    PollAndSettle();
    EXPECT_TRUE (WithoutStateQuery (r.Sent()).empty());
}

TEST_F (SongDialog, SelectingASongReadsItsEighteenValuesOnly)
{
    // Three polls finish the dialog's first round of reading, so none of its requests mix with
    // those of the selection.
    for (int i = 0; i < 3; ++i)
        PollAndSettle();
    r.Clear();
    // Without a search, row and song number are the same, so this is song 9. Its six sections have
    // three values each, which makes the eighteen.
    r.dialog->GetSongsTable().selectRow (9);
    PollAndSettle();
    std::vector<std::string> expected;
    for (int k = 0; k < 6; ++k)
        for (const auto& s : { ReadOf (kText, SectionNameOf (9, k)), ReadOf (kInt, SectionPresetOf (9, k)),
                               ReadOf (kInt, SectionSceneOf (9, k)) })
            expected.push_back (s);
    EXPECT_EQ (WithoutStateQuery (r.Sent()), expected);
}

TEST_F (SongDialog, TheWidgetsReachTheirActionsThroughTheirChangeMessages)
{
    // The section needs a preset, or its test button would send nothing: 0 stands for no preset.
    r.SetValue (SectionPresetOf (0, 0), 5);
    PollAndSettle();
    r.Clear();
    // The third set-list button, clicked as the framework would.
    r.W().activeSetList[2]->triggerClick();
    // triggerClick only posts a message, so the message loop has to run until a request arrives.
    // Settling straight away could come before there is anything to wait for.
    ASSERT_TRUE (DispatchUntil ([&] { return r.panels.rig.emulator.GetNumReceived() > 0; }, 5000));
    ASSERT_TRUE (r.Settle());
    // The value is read back after the write, so the dialog ends up with what the device holds
    // rather than with what it sent.
    EXPECT_EQ (r.Sent(), (std::vector<std::string> { Write (14637, 2), ReadOf (kInt, 14637) }));
    // A section's test button changes to its preset.
    r.Clear();
    r.W().rows[0].test->triggerClick();
    // Action 39 is the preset change. It is awaited by its own number, since other requests may be
    // on their way too.
    ASSERT_TRUE (DispatchUntil ([&] { return ! r.Read (39).empty(); }, 5000));
    ASSERT_TRUE (r.Settle());
    // The rename itself is walked with the real pointer (SongSetListRealPointerTest).
    r.dialog->RenameSection (1);
    ASSERT_TRUE (r.Settle());
    // A single name read is expected, that of the renamed section; the other names are not read
    // again.
    EXPECT_EQ (r.Read (kText), std::vector<int> { SectionNameOf (0, 1) });
}

// A name typed with blanks around it reaches the device trimmed, as a job writes names.
TEST_F (SongDialog, ARenamedSongIsTrimmedBeforeItReachesTheDevice)
{
    PollAndSettle();
    r.dialog->GetSongsTable().selectRow (3);
    ASSERT_TRUE (r.Settle());
    r.Clear();
    // Set without a notification, so the rename below comes from the explicit call and not from
    // the field.
    r.W().songName->setText ("  Verse  ", juce::dontSendNotification);
    r.dialog->RenameSelectedSong();
    ASSERT_TRUE (r.Settle());
    const int first = SongNameOf (3);
    const auto sent = r.Sent();
    // The first character of a pair sits in the low byte: 'V' is 86 and 'e' is 101, so the first
    // value is 86 + 256 * 101 = 25942. The parameters past the end of the name are written as 0,
    // or letters of a longer old name would remain behind the new one.
    const std::vector<std::string> expected = { Write (first, 'V' + 256 * 'e'), Write (first + 1, 'r' + 256 * 's'),
                                                Write (first + 2, 'e'), Write (first + 3, 0), Write (first + 4, 0),
                                                ReadOf (kText, first) };
    EXPECT_EQ (sent, expected);
    EXPECT_EQ (r.Name (first), "Verse");
}

// The unit keeps its names in Latin-1: an accented song, section and set-list name read,
// show and go back with their letters (they were spaces, and a rename wrote the spaces).
TEST_F (SongDialog, AccentedNamesReadShowAndGoBackWhole)
{
    // The literal is split before the last e because a hex escape takes every hex digit that
    // follows: without the split, the e would become part of \xa9. The section name below is split
    // for the same reason.
    const juce::String song (juce::CharPointer_UTF8 ("Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9" "e"));
    const juce::String section (juce::CharPointer_UTF8 ("Entr\xc3\xa9" "e \xc3\x80"));
    const juce::String setList (juce::CharPointer_UTF8 ("F\xc3\xaate"));
    // The song name has twelve characters, so the unit keeps "Crème Brûl"; the section and set
    // list names are short enough to stay whole.
    const auto onUnit = song.substring (0, kNameParamChars); // the unit keeps ten characters
    r.SetName (SongNameOf (3), song);
    r.SetName (SectionNameOf (3, 0), section);
    r.SetName (SetListNameOf (0), setList);
    // Parameter 1 holds the third and fourth characters: è is 0xE8 in the low byte and m is 0x6D
    // in the high byte.
    ASSERT_EQ (r.Value (SongNameOf (3) + 1), 0x6DE8) << "the unit holds the Latin-1 bytes";
    PollAndSettle();
    r.dialog->GetSongsTable().selectRow (3);
    ASSERT_TRUE (r.Settle());
    // The selection changed which sections are shown, so another poll is needed to read those of
    // song 3.
    r.Tick();
    ASSERT_TRUE (r.Settle());
    r.Tick(); // the fields show what the replies brought
    ASSERT_TRUE (r.Settle());
    // Blanks at the end are left out of the comparison, so padding behind a name does not matter.
    EXPECT_EQ (r.dialog->GetSongsModel().GetSongName (3).trimEnd(), onUnit);
    EXPECT_EQ (r.dialog->GetSectionName (0).trimEnd(), section);
    EXPECT_EQ (r.dialog->GetSetListName (0).trimEnd(), setList);
    EXPECT_EQ (r.W().songName->getText().trimEnd(), onUnit) << "shown as the unit holds it";
    EXPECT_EQ (r.W().setListName->getText().trimEnd(), setList);
    EXPECT_EQ (r.W().rows[0].name->getText().trimEnd(), section);

    // Each written back as shown: the unit holds the same bytes, the dialog the same name.
    const int before = r.Value (SongNameOf (3) + 1);
    // The fields still hold the text that the replies brought, so these three calls write back
    // exactly what was shown. Letters lost on the way in would now be lost on the unit as well.
    r.dialog->RenameSelectedSong();
    r.dialog->RenameSection (0);
    r.dialog->RenameActiveSetList();
    ASSERT_TRUE (r.Settle());
    EXPECT_EQ (r.Value (SongNameOf (3) + 1), before);
    EXPECT_EQ (r.Name (SongNameOf (3)), onUnit);
    EXPECT_EQ (r.Name (SectionNameOf (3, 0)), section);
    EXPECT_EQ (r.Name (SetListNameOf (0)), setList);
    EXPECT_EQ (r.dialog->GetSongsModel().GetSongName (3).trimEnd(), onUnit);

    // A character Latin-1 cannot hold reaches the unit as '?', not as another letter.
    r.W().songName->setText (juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 \xe2\x82\xac")), juce::dontSendNotification);
    r.dialog->RenameSelectedSong();
    ASSERT_TRUE (r.Settle());
    EXPECT_EQ (r.Name (SongNameOf (3)), juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 ?")));
}

TEST_F (SongDialog, TheHelpLinkOpensTheManualPageAndClearEmptiesTheSearch)
{
    // Has to exist before the click, so that the page is recorded here.
    RecordingWebPages pages;
    ASSERT_NE (r.W().helpLink, nullptr);
    r.dialog->buttonClicked (r.W().helpLink.get());
    ASSERT_EQ (pages.opened.size(), 1);
    EXPECT_TRUE (pages.opened[0].contains (".example/"));
    // The false suppresses the change message, so the search has to be applied by hand. No song
    // has a name yet, and therefore "x" matches none.
    r.W().search->setText ("x", false);
    r.dialog->ApplySongSearch();
    EXPECT_EQ (r.dialog->GetSongsModel().getNumRows(), 0);
    r.dialog->buttonClicked (r.W().searchClear.get());
    EXPECT_EQ (r.W().search->getText(), "");
    EXPECT_EQ (r.dialog->GetSongsModel().getNumRows(), 128);
    // With no rows there was no selected song. Once the search is cleared, the first song is
    // selected again rather than none.
    EXPECT_EQ (r.dialog->GetSelectedSong(), 0);
}

TEST_F (SongDialog, WithoutASelectedSongNoSectionOrSongMenuStartsAnything)
{
    PollAndSettle();
    r.W().search->setText ("no such song", false);
    r.dialog->ApplySongSearch();
    EXPECT_EQ (r.dialog->GetSongsModel().getNumRows(), 0);
    // A search without matches leaves -1 as the selected song, and this value is handed to
    // ShowSongMenu below.
    EXPECT_EQ (r.dialog->GetSelectedSong(), -1);
    ScriptedPopupMenus menus;
    // A choice is waiting, so a menu that did open would be answered with it and could start a
    // job.
    menus.Choose (5000);
    r.dialog->ShowSectionMenu (0);
    r.dialog->ShowSongMenu (r.dialog->GetSelectedSong(), *r.W().headerArrow);
    EXPECT_EQ (r.dialog->GetJob(), nullptr);
}

TEST (SongDialogPresets, ThePresetListsFillOnceTheNamesAreIn)
{
    SongDialogRig r;
    // The device reports four presets while two names are there, which makes the name list
    // incomplete when the dialog opens.
    r.device.queries.caps.words[4] = 4;
    r.device.names = { "Clean", "Crunch" };
    r.dialog->ShowDialog (0x10);
    // Two names of four: a refresh is asked for, and the lists fill when it ends.
    EXPECT_EQ (r.device.refreshes, 1);
    auto& dd = *r.W().rows[0].preset;
    EXPECT_EQ (dd.GetItemCount(), 0);
    r.device.names = { "Clean", "Crunch", "Lead", "Ambient" };
    ASSERT_TRUE (r.device.refreshDone);
    // Plays the end of the refresh by hand; until this call the lists stay empty, even though the
    // names are complete.
    r.device.refreshDone();
    // Four names and "None" in front of them, so a preset sits one place after its number: "Lead"
    // is number 2 and item 3, and its caption shows the 2.
    ASSERT_EQ (dd.GetItemCount(), 5);
    EXPECT_EQ (dd.GetItem (0)->text, "None");
    EXPECT_EQ (dd.GetItem (3)->text, "Lead");
    EXPECT_EQ (dd.GetItem (3)->caption, "2  ");
}

TEST (SongDialogPicker, ItsOwnPickerIsBuiltFromTheSkinAndShowsTheSlotsSong)
{
    // With true the dialog builds its own picker from the skin; the other tests look at the rig's
    // picker, which records what it is given.
    SongDialogRig r (true);
    r.dialog->ShowDialog (0x10);
    // A slot holds the song number plus one, because 0 means an empty slot. The 12 here is song
    // 11, the value expected from the picker below.
    r.SetValue (SlotParamOf (0, 1), 12);
    r.Tick();
    ASSERT_TRUE (r.Settle());
    // The cast gives null for any other kind of picker, so the assertion also proves which class
    // was built.
    auto* picker = dynamic_cast<PickerWindow*> (r.dialog->GetSongPicker());
    ASSERT_NE (picker, nullptr);
    EXPECT_FALSE (picker->isVisible());
    r.dialog->GetSetListTable().selectRow (1);
    r.dialog->ShowSongPicker();
    EXPECT_TRUE (picker->isVisible());
    EXPECT_EQ (picker->GetCurrentValue(), 11);
    ASSERT_NE (picker->GetTitleLabel(), nullptr);
    EXPECT_EQ (picker->GetTitleLabel()->getText(), "Select a song to add to the set list:");
    // The picker is a window of its own, so closing the dialog has to hide it too.
    r.dialog->CloseDialog();
    EXPECT_FALSE (picker->isVisible());
}

TEST (SongDialogInterval, APollWaitsForMoreThanTheRefreshRateTimesHalfASecond)
{
    for (int rate : { 1, 3 })
    {
        SCOPED_TRACE (rate);
        SongDialogRig r;
        r.panels.config.m_globalRefreshRate = rate;
        // The intervals are derived from the refresh rate, so changing the rate alone would leave
        // the old ones in force.
        r.panels.config.UpdatePollIntervals();
        const auto interval = (uint32_t) (rate * 500);
        // One update after the clock moved, its requests answered without moving it again;
        // what the unit received meanwhile.
        const auto update = [&] (uint32_t ms) {
            r.Clear();
            r.panels.rig.Advance (ms);
            r.dialog->PeriodicUpdate();
            // Handles the replies without moving the clock. Time passing here would count towards
            // the next interval and spoil the exact limits tested below.
            EXPECT_TRUE (PanelRig::PumpUntil (*r.dialog, [&] { return r.dialog->GetNumPending() == 0; }));
            EXPECT_TRUE (r.panels.rig.emulator.WaitUntilIdle (5000));
            return r.panels.rig.emulator.GetNumReceived();
        };
        r.dialog->ShowDialog (0x10);
        EXPECT_GT (update (interval + 1), 0);
        // Exactly the interval is not enough, one millisecond more is. At rate 1 the poll comes
        // after 501 ms, not after 500; the waits add up, since the update in between polled
        // nothing.
        EXPECT_EQ (update (interval), 0);
        EXPECT_GT (update (1), 0);
        // Stopped polling (an interval of 0) reads nothing however long it waits.
        r.panels.config.m_pollIntervals[SongSetListDlg::kPollInterval] = 0;
        EXPECT_EQ (update (100000), 0);
    }
}

TEST (SongDialogPending, TwentyPendingTransactionsHoldThePollNineteenDoNot)
{
    for (int pending : { 20, 19 })
    {
        SCOPED_TRACE (pending);
        SongDialogRig r;
        r.dialog->ShowDialog (0x10);
        // The device stays silent, so the queued transactions cannot finish and the number that
        // waits holds still.
        r.panels.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, -1);
        // One goes out at once; the others wait in the transport.
        std::vector<std::unique_ptr<SysExTransaction>> held;
        // One more than pending is queued, because the one being sent is not counted: 21 queued
        // leave 20 waiting.
        for (int i = 0; i <= pending; ++i)
            held.push_back (r.panels.rig.Queue (DeviceRequest (0x08)));
        ASSERT_TRUE (WaitFor ([&] { return r.panels.rig.transport.GetNumPendingTransactions() == pending; }));
        r.Tick();
        // At 20 the dialog adds nothing of its own. At 19 it queues its whole first round of
        // reading, well over a hundred requests.
        if (pending == 20)
            EXPECT_EQ (r.dialog->GetNumPending(), 0);
        else
            EXPECT_GT (r.dialog->GetNumPending(), 100);
        // Takes the dialog's own requests out again, so that only the held ones are left to end.
        r.dialog->CancelPendingRequests();
        // The held ones end by timing out before they go: the transport may be sending one.
        r.panels.rig.emulator.ClearFaults();
        // A status of 0 means not yet ended. The clock moves on until every held transaction has
        // another status, because they belong to this loop and are destroyed with it.
        ASSERT_TRUE (r.panels.rig.AdvanceUntil ([&] {
            return std::all_of (held.begin(), held.end(), [] (const auto& t) { return t->GetStatus() != 0; });
        }, 500));
    }
}

TEST_F (SongDialog, NoReadsWhileAJobThreadExists)
{
    PollAndSettle();
    r.dialog->GetSetListTable().selectRow (0);
    ScriptedPopupMenus menus;
    r.dialog->DeleteSelectedSlot();
    // The job exists as soon as the call returns, so the next Tick meets it.
    ASSERT_NE (r.dialog->GetJob(), nullptr);
    // The job's own requests go out; the dialog reads nothing of its own meanwhile.
    const int before = (int) r.Read (kText).size();
    r.Tick();
    // Name reads are counted, not all requests, since those of the job land in the same record.
    EXPECT_EQ ((int) r.Read (kText).size(), before);
    // Lets the job end before the rig goes.
    ASSERT_TRUE (r.Settle());
}

TEST_F (SongDialog, SectionsShowNoneDefaultAndTheSceneNameOnceItsPresetInfoArrives)
{
    // Presets and scenes are stored one higher than their index, as 0 means none or default.
    // Preset 7 is therefore stored[6] below, and scene 3 is sceneNames[2].
    r.SetValue (SectionPresetOf (0, 1), 7);
    r.SetValue (SectionSceneOf (0, 1), 3);
    r.panels.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.stored[6].sceneNames[2] = "Chorus"; });
    r.Tick();
    auto& row0 = r.W().rows[0];
    auto& row1 = r.W().rows[1];
    ASSERT_TRUE (r.Settle());
    // The replies are in after Settle; one more update puts the preset's scene name into the row.
    r.dialog->PeriodicUpdate();
    EXPECT_EQ (row0.preset->GetValueLabel()->getText(), "None");
    EXPECT_EQ (row0.scene->GetValueLabel()->getText(), "Default");
    EXPECT_EQ (row0.sceneName->getText(), "(Default Scene)");
    EXPECT_EQ (row1.scene->GetValueLabel()->getText(), "S3");
    EXPECT_EQ (row1.sceneName->getText(), "Chorus");
    // One info request in all, because the other five sections have no preset to ask about.
    EXPECT_EQ (r.Read (104), std::vector<int> { 0 });
    ASSERT_TRUE (r.dialog->GetPresetInfo().IsValid (6));
}

TEST_F (SongDialog, ASecondPresetValueWithinTheTimeOutAsksNothing)
{
    // Two sections share preset 7, so one answer serves both and a second request would be a
    // waste.
    r.SetValue (SectionPresetOf (0, 0), 7);
    r.SetValue (SectionPresetOf (0, 3), 7);
    r.panels.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1, -1);
    r.panels.rig.emulator.ClearFaults();
    PollAndSettle();
    int asked = 0;
    ParamMessageCodec codec;
    for (const auto& m : r.panels.rig.emulator.GetReceived())
    {
        PARAM_MESSAGE p {};
        // The preset asked for travels in the value field, so the message has to be decoded.
        // Messages that are not parameter messages are skipped.
        if (codec.ReadParamMessage (&m, &p) && p.action == 104)
        {
            ++asked;
            EXPECT_EQ (p.value, 6);
        }
    }
    EXPECT_EQ (asked, 1);
}

TEST_F (SongDialog, AnEmptySlotShowsEmptyAndAnUnknownValueLeavesTheRow)
{
    r.SetName (SongNameOf (4), "Intro");
    // Slot 0 names song 4 by the value 5, slot 1 keeps 0, and slot 2 gets 200, which is beyond the
    // 128 songs. That row keeps the empty text it had.
    r.SetValue (SlotParamOf (0, 0), 5);
    r.SetValue (SlotParamOf (0, 2), 200);
    PollAndSettle();
    auto& model = r.dialog->GetSetListTable().GetModel();
    EXPECT_EQ (model.GetSlotText (0), "Intro");
    EXPECT_EQ (model.GetSlotText (1), "");
    EXPECT_EQ (model.GetSlotText (2), "");
}

// issue 74: late replies for another set list or song must not land in the shown mirrors.
TEST_F (SongDialog, LateRepliesForAnotherSetListOrSongAreDropped)
{
    r.SetValue (SlotParamOf (1, 0), 9);
    r.SetValue (SectionPresetOf (5, 0), 12);
    PollAndSettle();
    // The replies are handed straight to the dialog, as if they came in after the user had moved
    // on. Set list 0 and song 0 are shown, while these belong to set list 1 and song 5.
    PARAM_VALUE slot;
    slot.effectId = 1;
    slot.paramId = (uint16_t) SlotParamOf (1, 0);
    slot.intValue = 9;
    r.dialog->OnParamValueEx (slot);
    // Looking just at the place within the set list would put the 9 into slot 0 of the shown one.
    EXPECT_EQ (r.dialog->GetActiveSlots()[0], 0);
    PARAM_VALUE preset = slot;
    preset.paramId = (uint16_t) SectionPresetOf (5, 0);
    preset.intValue = 12;
    r.dialog->OnParamValueEx (preset);
    EXPECT_EQ (r.dialog->GetSectionPreset (0), 0);
    PARAM_VALUE name = slot;
    name.paramId = (uint16_t) SectionNameOf (5, 0);
    name.text = "Late";
    // Text replies are delivered through OnParamValue, numbers through OnParamValueEx.
    r.dialog->OnParamValue (name);
    EXPECT_EQ (r.dialog->GetSectionName (0), "");
}

TEST_F (SongDialog, TheThirdSetListButtonWritesTwoAndReadsItBack)
{
    PollAndSettle();
    r.Clear();
    r.dialog->SelectActiveSetList (2);
    ASSERT_TRUE (r.Settle());
    EXPECT_EQ (r.Sent(), (std::vector<std::string> { Write (14637, 2), ReadOf (kInt, 14637) }));
    EXPECT_EQ (r.dialog->GetActiveSetList(), 2);
    r.Clear();
    r.W().number->setText ("", juce::dontSendNotification);
    // With -1 and nothing in the number field there is no set list to go to, so nothing may be
    // written.
    r.dialog->SelectActiveSetList (-1);
    ASSERT_TRUE (r.Settle());
    EXPECT_TRUE (r.Sent().empty());
}

TEST_F (SongDialog, TheSongNumberFieldSelectsThatSongsRowClearingASearchThatHidesIt)
{
    r.SetName (SongNameOf (3), "Ballad");
    PollAndSettle();
    struct Case { const char* typed; int song; };
    // Numbers are typed from 1 and kept within the songs: 12 is song 11, 0 becomes the first song
    // and 200 the last.
    for (const auto& c : { Case { "200", 127 }, Case { "0", 0 }, Case { "12", 11 } })
    {
        r.W().songNumber->setText (c.typed, juce::dontSendNotification);
        r.dialog->GoToSongNumber();
        EXPECT_EQ (r.dialog->GetSelectedSong(), c.song) << c.typed;
    }
    r.W().search->setText ("ballad", false);
    r.dialog->ApplySongSearch();
    // Row 0 of the search is song 3. GetSelectedSong returns the song and not the row.
    EXPECT_EQ (r.dialog->GetSelectedSong(), 3);
    // Number 4 is song 3, which the search shows, so the search text stays. Number 9 below is song
    // 8, which it hides, so it has to be cleared for the row to exist.
    r.W().songNumber->setText ("4", juce::dontSendNotification);
    r.dialog->GoToSongNumber();
    EXPECT_EQ (r.dialog->GetSelectedSong(), 3);
    EXPECT_EQ (r.W().search->getText(), "ballad");
    r.W().songNumber->setText ("9", juce::dontSendNotification);
    r.dialog->GoToSongNumber();
    EXPECT_EQ (r.dialog->GetSelectedSong(), 8);
    EXPECT_EQ (r.W().search->getText(), "");
}

TEST (SongDialogSections, TestingASectionChangesPresetThenScene)
{
    struct Case { int preset, scene, defaultScene; bool cached; std::vector<int> sent; };
    // The expected values are the preset and then the scene, each one lower than stored. The
    // section's own scene wins (3 sends 2); if it is 0, the default scene counts (4 sends 3); if
    // that is 0 too, the scene stored in the preset is sent (6), or 0 while the preset's info is
    // not there. Without a preset nothing is sent.
    const Case cases[] = {
        { 0, 0, 0, false, {} },
        { 5, 3, 4, true, { 4, 2 } },
        { 5, 0, 4, true, { 4, 3 } },
        { 5, 0, 0, true, { 4, 6 } },
        { 5, 0, 0, false, { 4, 0 } },
    };
    for (const auto& c : cases)
    {
        // A new rig for each case, so that no preset info or default scene is left over from the
        // one before.
        SongDialogRig rig;
        rig.dialog->ShowDialog (0x10);
        rig.SetValue (SectionPresetOf (0, 0), c.preset);
        rig.SetValue (SectionSceneOf (0, 0), c.scene);
        {
            // The default scene lives in the Setup block's store, not with the songs.
            ParamMessageCodec codec;
            juce::MidiMessage m;
            ASSERT_TRUE (codec.BuildParamAction (m, 1, 105, 9, (float) c.defaultScene));
            rig.panels.rig.FirstReply (m);
        }
        rig.panels.rig.emulator.WithState ([&] (VORT3_EMULATOR_STATE& s) { s.edit.stored[4].scene = 6; });
        // Without a handler for action 104 the preset info does not arrive, which is what the last
        // case needs.
        if (! c.cached)
            rig.panels.rig.emulator.SetParamHandler (104, {});
        rig.Tick();
        ASSERT_TRUE (rig.Settle());
        rig.Clear();
        rig.dialog->TestSection (0);
        ASSERT_TRUE (rig.Settle());
        std::vector<int> sent;
        ParamMessageCodec codec;
        for (const auto& m : rig.panels.rig.emulator.GetReceived())
        {
            PARAM_MESSAGE p {};
            // Actions 39 and 36 are the preset and the scene change. Taking both into one list
            // also checks their order: a scene sent first would belong to the old preset.
            if (codec.ReadParamMessage (&m, &p) && (p.action == 39 || p.action == 36))
                sent.push_back (p.value);
        }
        EXPECT_EQ (sent, c.sent) << c.preset << " " << c.scene << " " << c.defaultScene << " " << c.cached;
    }
}

TEST_F (SongDialog, TheSceneListOffersNumbersUntilTheNamesArrive)
{
    r.SetValue (SectionPresetOf (0, 2), 5);
    r.SetValue (SectionSceneOf (0, 2), 3);
    auto& dd = *r.W().rows[2].scene;
    // Reads the items anew on each call, since ListAboutToShow changes them.
    const auto texts = [&dd] {
        juce::StringArray out;
        for (int i = 0; i < dd.GetItemCount(); ++i)
            out.add (dd.GetItem (i)->text);
        return out;
    };
    r.dialog->ListAboutToShow (dd);
    EXPECT_EQ (texts(), juce::StringArray ({ "S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "Default" }));
    // Nothing has been polled yet, so the dialog still takes the scene as 0, and that is
    // "Default", the last item and not the first.
    EXPECT_EQ (dd.GetSelectedIndex(), 8);
    r.panels.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.stored[4].sceneNames[2] = "Chorus"; });
    PollAndSettle();
    r.dialog->ListAboutToShow (dd);
    EXPECT_EQ (texts()[2], "S3: Chorus");
    // Once the names are in, a scene without one keeps its number and colon. Scene 3 is now known
    // as well and selects item 2.
    EXPECT_EQ (texts()[0], "S1:");
    EXPECT_EQ (dd.GetSelectedIndex(), 2);
}

TEST_F (SongDialog, TheSectionMenuDisablesItsOwnSectionAndStartsTheJob)
{
    PollAndSettle();
    ScriptedPopupMenus menus;
    // 5006 starts a copy of the section, as the job's kind shows below.
    menus.Choose (5006);
    r.dialog->ShowSectionMenu (2);
    std::map<juce::String, bool> enabled;
    ASSERT_EQ (menus.Count(), 1);
    ASSERT_NE (r.dialog->GetJob(), nullptr);
    EXPECT_EQ (r.dialog->GetJob()->GetJob(), SONG_JOB_COPY_SECTION);
    ASSERT_TRUE (r.Settle());
    // The menu is built again by the function that makes it, so the state of its items can be read
    // after the shown one is gone. The iterator's true makes it enter submenus.
    const auto menu = SongSetListMenus::SectionMenu (2);
    for (juce::PopupMenu::MenuItemIterator items (*menu, true); items.next();)
        enabled[items.getItem().text] = items.getItem().isEnabled;
    // Sections count from 0 in the code and from 1 in the texts, so the menu of section 2 disables
    // "Section 3".
    EXPECT_FALSE (enabled["Copy to Section 3"]);
    EXPECT_FALSE (enabled["Swap with Section 3"]);
    EXPECT_TRUE (enabled["Copy to Section 2"]);
    EXPECT_TRUE (enabled["Swap with Section 4"]);
}

TEST_F (SongDialog, TheSongMenuOffersPasteOnlyOnceCopySongHasEnded)
{
    r.SetName (SongNameOf (1), "Verse");
    PollAndSettle();
    ScriptedPopupMenus menus;
    ScriptedDialogs dialogs;
    menus.Choose (5015);
    r.dialog->ShowSongMenu (1, r.dialog->GetSongsTable());
    // These are the items as they were when the menu opened, before the chosen Copy Song (5015)
    // had put anything on the clipboard.
    const auto first = menus.LastItems();
    EXPECT_EQ (first.back().text, "[Clipboard empty]");
    const auto paste = std::find_if (first.begin(), first.end(), [] (const auto& i) { return i.itemId == 5016; });
    ASSERT_NE (paste, first.end());
    EXPECT_FALSE (paste->isEnabled);
    // The copy reads the song through a job, and the clipboard is filled when that ends. A menu
    // opened earlier would still show it as empty.
    ASSERT_TRUE (r.Settle());
    // Ends the scripted choice, so the next menu can be looked at without starting another copy.
    menus.Dismiss();
    r.dialog->ShowSongMenu (1, r.dialog->GetSongsTable());
    EXPECT_EQ (menus.LastItems().back().text, "[Clipboard: Verse]");
    // Cancel on Clear Song starts nothing.
    menus.Choose (5014);
    dialogs.AnswerNext (false);
    r.dialog->ShowSongMenu (1, r.dialog->GetSongsTable());
    EXPECT_EQ (dialogs.LastText(), "Are you sure you want to clear the current song?");
    EXPECT_EQ (r.dialog->GetJob(), nullptr);
}

TEST_F (SongDialog, ThePickerShowsTheSlotsSongAndWritesTheChosenOne)
{
    r.SetValue (SlotParamOf (0, 3), 12);
    PollAndSettle();
    r.dialog->GetSetListTable().selectRow (3);
    r.dialog->ShowSongPicker();
    // Slot value 12 is song 11. On the way back, choosing item 30 writes 31, so the shift is
    // tested in both directions.
    EXPECT_EQ (r.picker.currentValue, 11);
    ASSERT_EQ (r.picker.items.size(), 128u);
    EXPECT_EQ (r.picker.items[11].number, "012  ");
    EXPECT_EQ (r.picker.pickerTitle, "Select a song to add to the set list:");
    EXPECT_EQ (r.picker.searchMode, 1);
    r.Clear();
    // Plays the user's choice. The picker closes first, and the slot is then written and read
    // back.
    r.picker.Announce (EditorPicker::RESULT_CHOSEN, 30);
    EXPECT_FALSE (r.picker.visible);
    ASSERT_TRUE (r.Settle());
    EXPECT_EQ (r.Sent(), (std::vector<std::string> { Write (SlotParamOf (0, 3), 31), ReadOf (kInt, SlotParamOf (0, 3)) }));
}

TEST_F (SongDialog, CopyOfASetListShowsItInTheMenuAndPasteWritesEachSlotBack)
{
    r.SetValue (14637, 1);
    // Each slot gets a different value, so a slot that is skipped or pasted in the wrong place
    // shows up.
    for (int i = 0; i < 32; ++i)
        r.SetValue (SlotParamOf (1, i), i + 1);
    // Two polls: the first learns that the second set list is current, the next reads its slots.
    PollAndSettle();
    PollAndSettle();
    ScriptedPopupMenus menus;
    menus.Choose (5021);
    r.dialog->ShowSetListMenu();
    const auto first = menus.LastItems();
    EXPECT_EQ (first.back().text, "[Clipboard empty]");
    menus.Dismiss();
    r.dialog->ShowSetListMenu();
    EXPECT_EQ (menus.LastItems().back().text, "[Clipboard: Setlist 2]");
    // Moves to another set list before pasting, so the writes must go to the slots of the current
    // one and not to those copied from.
    r.dialog->SelectActiveSetList (3);
    ASSERT_TRUE (r.Settle());
    PollAndSettle();
    r.Clear();
    menus.Choose (5022);
    r.dialog->ShowSetListMenu();
    ASSERT_TRUE (r.Settle());
    std::vector<std::string> expected;
    // Each slot is written and read back before the next one, so writes and reads alternate in the
    // expected list.
    for (int i = 0; i < 32; ++i)
    {
        expected.push_back (Write (SlotParamOf (3, i), i + 1));
        expected.push_back (ReadOf (kInt, SlotParamOf (3, i)));
    }
    EXPECT_EQ (WithoutStateQuery (r.Sent()), expected);
    EXPECT_EQ (r.Value (SlotParamOf (3, 31)), 32);
}

TEST_F (SongDialog, ExportAllSongsChoosesTheFileOnlyAfterTheJobHasEnded)
{
    PollAndSettle();
    TempFolder folder;
    r.panels.config.m_mruDirectory = folder.Get().getFullPathName();
    ScriptedDialogs dialogs;
    ScriptedPopupMenus menus;
    menus.Choose (5018);
    // Chosen without an extension; the file is written as mine.vexl-songs.
    const auto chosen = folder.Get().getChildFile ("mine");
    dialogs.ChooseNext (chosen);
    r.dialog->ShowSongsMenu();
    ASSERT_NE (r.dialog->GetJob(), nullptr);
    // An export changes nothing on the device, so the controls stay usable while it runs, unlike
    // during Clear All Songs.
    EXPECT_TRUE (r.dialog->AreControlsEnabled());
    EXPECT_TRUE (dialogs.GetShown().empty());
    // Another job is refused meanwhile.
    menus.Choose (5017);
    dialogs.AnswerNext (true);
    r.dialog->ShowSongsMenu();
    // The second command was confirmed, yet the job is still the export: a running job is not
    // replaced.
    EXPECT_EQ (r.dialog->GetJob()->GetJob(), SONG_JOB_EXPORT_SONGS);
    ASSERT_TRUE (r.Settle());
    // The file is asked for by the update after the job's end, so Settle alone is not relied on
    // here.
    r.dialog->PeriodicUpdate();
    // The first belongs to the refused command, the second is the file choice, the third the
    // message about the saved file.
    ASSERT_EQ (dialogs.GetShown().size(), 3u);
    const auto& shown = dialogs.GetShown()[1];
    EXPECT_EQ (shown.title, "Export Songs");
    EXPECT_TRUE (shown.start.getFileName().startsWith ("all-songs_"));
    EXPECT_TRUE (shown.start.getFileName().endsWith (".vexl-songs"));
    // It says where it saved them.
    EXPECT_EQ (dialogs.GetShown()[2].kind, "message");
    EXPECT_EQ (dialogs.GetShown()[2].text, "Saved 128 songs to\n" + folder.Get().getChildFile ("mine.vexl-songs").getFullPathName());
    std::vector<SONG> songs;
    SONG_FILE_DEVICE device;
    // Reads the file back, as a file that merely exists could still be empty or cut short.
    ASSERT_TRUE (ReadSongsFile (folder.Get().getChildFile ("mine.vexl-songs"), songs, device).wasOk());
    EXPECT_EQ (songs.size(), 128u);
}

TEST_F (SongDialog, SetListExportsProposeTheirNamesAndKeepAnExtensionInCapitals)
{
    PollAndSettle();
    TempFolder folder;
    r.panels.config.m_mruDirectory = folder.Get().getFullPathName();
    ScriptedDialogs dialogs;
    ScriptedPopupMenus menus;
    struct Case { int command; const char* base; const char* chosen; const char* written; };
    // An unknown extension is kept and the right one added behind it, whereas the right one in
    // capitals counts as present and is not added twice.
    for (const auto& c : { Case { 5023, "setlist_", "one.txt", "one.txt.vexl-setlist" },
                           Case { 5024, "setlist-all_", "ALL.VEXL-SETLIST", "ALL.VEXL-SETLIST" } })
    {
        menus.Choose (c.command);
        dialogs.ChooseNext (folder.Get().getChildFile (c.chosen));
        r.dialog->ShowSetListMenu();
        ASSERT_TRUE (r.Settle());
        r.dialog->PeriodicUpdate();
        const auto& shown = dialogs.GetShown();
        ASSERT_GE (shown.size(), 2u);
        // The list of dialogs grows over both cases, so it is read from the end: the message is
        // last and the file choice stands before it.
        EXPECT_TRUE (shown[shown.size() - 2].start.getFileName().startsWith (c.base)) << c.base;
        EXPECT_TRUE (folder.Get().getChildFile (c.written).existsAsFile()) << c.written;
        EXPECT_TRUE (shown.back().text.endsWith ("\n" + folder.Get().getChildFile (c.written).getFullPathName())) << shown.back().text;
    }
}

TEST_F (SongDialog, ImportingOneSetListWritesTheCurrentOneAndSixWriteTheFirstFour)
{
    r.SetValue (14637, 2);
    PollAndSettle();
    TempFolder folder;
    ScriptedDialogs dialogs;
    std::vector<SETLIST> lists (6);
    for (int i = 0; i < 6; ++i)
    {
        lists[(size_t) i].id = i;
        lists[(size_t) i].name = "L" + juce::String (i);
        // The first slot marks each list: list 3 carries 13, for instance.
        lists[(size_t) i].songs[0] = 10 + i;
    }
    const auto one = folder.Get().getChildFile ("one.vexl-setlist"), six = folder.Get().getChildFile ("six.vexl-setlist");
    // The single list has id 0, yet it must go to the current set list, which is 2. The check that
    // slot 0 of set list 0 is still 0 proves that the id does not choose the target.
    ASSERT_TRUE (WriteSetlistsFile ({}, { lists[0] }, one).wasOk());
    ASSERT_TRUE (WriteSetlistsFile ({}, lists, six).wasOk());

    dialogs.ChooseNext (one);
    dialogs.AnswerNext (true);
    r.dialog->ImportSetlists();
    EXPECT_EQ (dialogs.LastText(), "You are about to overwrite the current setlist.\nDo you want to continue?");
    ASSERT_TRUE (r.Settle());
    EXPECT_EQ (r.Value (SlotParamOf (2, 0)), 10);
    EXPECT_EQ (r.Value (SlotParamOf (0, 0)), 0);

    dialogs.ChooseNext (six);
    dialogs.AnswerNext (true);
    r.dialog->ImportSetlists();
    // The unit holds four: the question says that the last two are left out.
    EXPECT_EQ (dialogs.LastText(), "You are about to overwrite 4 setlists.\n\nOn the way to the unit:\n"
                                   "- 2 set lists are left out: the unit holds 4.\n\nDo you want to continue?");
    ASSERT_TRUE (r.Settle());
    // With several lists each goes to its own place, so the third one now holds 12 instead of the
    // 10 from the first import.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (r.Value (SlotParamOf (i, 0)), 10 + i);
}

// issue 74: an unreadable file asked to overwrite nothing.
TEST_F (SongDialog, AnUnreadableImportWarnsAndStartsNothing)
{
    TempFolder folder;
    const auto bad = folder.Get().getChildFile ("bad.vexl-songs");
    ASSERT_TRUE (bad.replaceWithText ("not xml"));
    ScriptedDialogs dialogs;
    // Both kinds of import get the same file and have to refuse it with the same words.
    for (int songs = 0; songs < 2; ++songs)
    {
        dialogs.ChooseNext (bad);
        if (songs == 1)
            r.dialog->ImportSongs();
        else
            r.dialog->ImportSetlists();
        // Asserted rather than expected, because back() on an empty list is undefined.
        ASSERT_FALSE (dialogs.GetShown().empty());
        EXPECT_EQ (dialogs.GetShown().back().kind, "message");
        EXPECT_EQ (dialogs.GetShown().back().title, "Rigwright III");
        EXPECT_EQ (dialogs.GetShown().back().text, "Bad file. It is not a well-formed XML document.");
        EXPECT_EQ (r.dialog->GetJob(), nullptr);
    }
}

TEST_F (SongDialog, ClearAllSongsDisablesTheControlsWhileItRuns)
{
    PollAndSettle();
    ScriptedDialogs dialogs;
    ScriptedPopupMenus menus;
    // The job's first request goes unanswered, so it is still running at the next update.
    r.panels.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1);
    menus.Choose (5017);
    dialogs.AnswerNext (true);
    r.dialog->ShowSongsMenu();
    EXPECT_EQ (dialogs.LastText(), "Are you sure you want to clear all songs?");
    ASSERT_NE (r.dialog->GetJob(), nullptr);
    // The controls are disabled by an update that finds the job running, not by the menu choice
    // itself.
    r.dialog->PeriodicUpdate();
    ASSERT_NE (r.dialog->GetJob(), nullptr);
    EXPECT_FALSE (r.dialog->AreControlsEnabled());
    EXPECT_FALSE (r.W().search->isEnabled());
    EXPECT_FALSE (r.W().rows[0].preset->isEnabled());
    ASSERT_TRUE (r.Settle());
    // Checked after the job has ended: the controls must come back, or the dialog would stay
    // unusable.
    EXPECT_TRUE (r.dialog->AreControlsEnabled());
    EXPECT_TRUE (r.W().search->isEnabled());
}

TEST_F (SongDialog, EscapeClosesTheDialogAndOtherKeysPassOn)
{
    // False tells the framework that the key was not used, so it can go on to other components.
    EXPECT_FALSE (r.dialog->keyPressed (juce::KeyPress ('a')));
    EXPECT_TRUE (r.dialog->isVisible());
    EXPECT_TRUE (r.dialog->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (r.dialog->isVisible());
    // Opening the dialog stopped the device's own polling and closing it started it again. One
    // entry for each shows that neither happened twice.
    EXPECT_EQ (r.device.polling, (std::vector<bool> { false, true }));
}

TEST (SongDialogUnits, SongsAndSetListsExportedFromOneUnitImportIntoAnother)
{
    TempFolder folder;
    ScriptedDialogs dialogs;
    ScriptedPopupMenus menus;
    const auto songsFile = folder.Get().getChildFile ("all.vexl-songs"), listsFile = folder.Get().getChildFile ("all.vexl-setlist");
    // Lives outside the block, because the values have to outlast the first unit.
    std::map<int, int> exported;
    {
        // One unit at a time: each has the process's manual clock while it lives.
        SongDialogRig from;
        // The data is spread over the six sections so that a mix-up shows. Song 7 has "Part 7" and
        // preset 8 in section 1, and scene 8 in section 2.
        for (int s = 0; s < 128; ++s)
        {
            from.SetName (SongNameOf (s), ("Song " + juce::String (s)).toRawUTF8());
            from.SetName (SectionNameOf (s, s % 6), ("Part " + juce::String (s % 10)).toRawUTF8());
            from.SetValue (SectionPresetOf (s, s % 6), s + 1);
            from.SetValue (SectionSceneOf (s, (s + 1) % 6), 1 + s % 8);
        }
        for (int l = 0; l < 4; ++l)
        {
            from.SetName (SetListNameOf (l), ("List " + juce::String (l)).toRawUTF8());
            // Four lists of 32 slots name each of the 128 songs once: the last slot of list 3 gets
            // 1 + 127 = 128.
            for (int i = 0; i < 32; ++i)
                from.SetValue (SlotParamOf (l, i), 1 + (l * 32 + i) % 128);
        }
        from.dialog->ShowDialog (0x10);
        menus.Choose (5018);
        dialogs.ChooseNext (songsFile);
        from.dialog->ShowSongsMenu();
        ASSERT_TRUE (from.Settle());
        // This update asks for the file and writes it; without it the export would have no file
        // before the next menu is opened.
        from.dialog->PeriodicUpdate();
        menus.Choose (5024);
        dialogs.ChooseNext (listsFile);
        from.dialog->ShowSetListMenu();
        ASSERT_TRUE (from.Settle());
        from.dialog->PeriodicUpdate();
        exported = from.panels.rig.emulator.GetState().songs.values;
    }
    ASSERT_TRUE (songsFile.existsAsFile());
    ASSERT_TRUE (listsFile.existsAsFile());

    SongDialogRig to;
    to.dialog->ShowDialog (0x10);
    dialogs.ChooseNext (songsFile);
    dialogs.AnswerNext (true);
    to.dialog->ImportSongs();
    // The songs have to be imported completely before the set lists are started, as one job at a
    // time is accepted.
    ASSERT_TRUE (to.Settle());
    dialogs.ChooseNext (listsFile);
    dialogs.AnswerNext (true);
    to.dialog->ImportSetlists();
    ASSERT_TRUE (to.Settle());

    const auto imported = to.panels.rig.emulator.GetState().songs.values;
    // A parameter that the emulator has no entry for counts as 0, so one that was not set equals
    // one that the import wrote as 0.
    const auto valueIn = [] (const std::map<int, int>& values, int param) {
        const auto it = values.find (param);
        return it != values.end() ? it->second : 0;
    };
    // Every song and set-list parameter, names included, as the first unit had it (the
    // current set list is not part of the files).
    uint16_t block = 0, current = 0;
    CurrentSetListParam (block, current);
    for (int p = SongNameOf (0); p <= SlotParamOf (3, 31) + 20; ++p)
        if (p != current)
            ASSERT_EQ (valueIn (imported, p), valueIn (exported, p)) << p;
}
} // namespace

// issue 115: closing the dialog stopped its job with a one-second limit and then killed it,
// though a request the job sent to a silent device waits up to three seconds. The dialog
// now joins the job; the device's silence ends by its time-out on the test clock, which
// another thread moves on until the dialog is gone.
TEST_F (SongDialog, ClosingDuringAJobOnASilentDeviceJoinsTheJobWithoutKillingIt)
{
    PollAndSettle();
    TempFolder folder;
    r.panels.config.m_mruDirectory = folder.Get().getFullPathName();
    ScriptedDialogs dialogs;
    ScriptedPopupMenus menus;
    // A count large enough to keep the device silent until the faults are cleared.
    r.panels.rig.emulator.InjectFault (EMULATOR_FAULT_SILENCE, 1000000);
    const int before = r.panels.rig.emulator.GetNumReceived();
    menus.Choose (5018); // Export All Songs
    r.dialog->ShowSongsMenu();
    ASSERT_NE (r.dialog->GetJob(), nullptr);
    // Waits until a request has reached the device, so that the dialog closes while the job is
    // waiting for a reply and not before it has begun.
    ASSERT_TRUE (WaitFor ([&] { return r.panels.rig.emulator.GetNumReceived() > before; }));
    const auto* job = r.dialog->GetJob();
    ASSERT_TRUE (job->isThreadRunning());

    // Atomic because this thread writes it while the clock thread reads it.
    std::atomic<bool> closed { false };
    // Time in the rig moves only when it is told to, and this thread will be blocked in reset(),
    // so another has to move it. No assertion that can leave the test may stand between here and
    // the join: destroying a thread that is still joinable ends the process.
    std::thread clock ([&] {
        while (! closed)
        {
            r.panels.rig.Advance (50);
            std::this_thread::yield();
        }
    });
    r.dialog.reset(); // a killed thread would trip the framework's assertion here
    // Set before the join, or the clock thread would run on and the join would not return. The
    // join in turn has to come before the rig and the flag, which the thread uses by reference, go
    // away.
    closed = true;
    clock.join();
    r.panels.rig.emulator.ClearFaults();
}
