/*
 * Drives the songs and set lists dialog with a real pointer and keyboard against an emulated unit,
 * then compares what the dialog shows with what the emulator holds. The fixture seeds a few names
 * into the emulator's state and looks up the panel that holds the dialog. Each test waits until
 * the app is connected, idle and reports set list support, then opens the dialog with command 2547
 * and works on it. Effects arrive some time after the input that causes them, so most steps poll
 * with Until before the next one relies on their result.
 */
#include "app/panels/SongSetListInSlot.h"
#include "device/manager/Era3DeviceManager.h"
#include "tools/setlists/SongSetListWidgets.h"
#include "widgets/VEXLLabelComponent.h"

#include "support/EmulatorSongStore.h"
#include "support/RecordingWebPages.h"
#include "support/ScriptedPopupMenus.h"
#include "support/TempFolder.h"

// Last: it brings X11's macros.
#include "support/EditorAppRealPointer.h"

namespace
{
// Writes straight into the emulator's song values, bypassing the app: the encoded words of the
// name go into consecutive parameters starting at first.
void Name (VORT3_EMULATOR_STATE& s, int first, const char* name)
{
    const auto words = EncodeTextParams (name, kNameParamChars);
    for (int k = 0; k < (int) words.size(); ++k)
        s.songs.values[first + k] = words[(size_t) k];
}

/** A user opens the songs and set lists from the Tools menu's command. */
struct SongSetListRealPointer : EditorAppRealPointer
{
    // Song and section indices are zero-based here. The tests count on them: song 3 is the ballad
    // that gets searched for, dragged, renamed and tested, and song 7 is the other one.
    SongSetListRealPointer()
        : EditorAppRealPointer ([] (VORT3_EMULATOR_STATE& state) {
              Name (state, SongNameOf (0), "Opener");
              Name (state, SongNameOf (3), "Ballad");
              Name (state, SongNameOf (7), "Encore");
              Name (state, SectionNameOf (0, 0), "Intro");
          })
    {
    }

    void SetUp() override
    {
        EditorAppRealPointer::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before window is dereferenced.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The cast gives null when the panel is of another type; the assertion then fails SetUp
        // and googletest does not run the test body, so Dialog() never dereferences a null slot.
        slot = dynamic_cast<SongSetListInSlot*> (window->GetContent()->GetPanels().songs.get());
        ASSERT_NE (slot, nullptr);
    }

    SongSetListDlg& Dialog() { return slot->GetDialog(); }
    int Value (int param) const { return GetVort3EmulatorSongValue (emulator->GetState(), param); }
    juce::String NameOnDevice (int first) const { return GetVort3EmulatorSongName (emulator->GetState(), first); }
    // Hides the base method of the same name to give the pictures a common prefix: "0_open"
    // becomes songs_walk_0_open.png.
    void Keep (const char* step) { EditorAppRealPointer::Keep (juce::String ("songs_walk_") + step + ".png"); }

    // Borrowed from the window's panels, which own it; usable only after SetUp has succeeded and
    // while the window lives.
    SongSetListInSlot* slot = nullptr;
};
} // namespace

TEST_F (SongSetListRealPointer, SearchDragASongIntoTheSetListAndRenameASection)
{
    ASSERT_TRUE (Until ([&] { return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle(); }));
    ASSERT_NE (emulator, nullptr);
    juce::String reason;
    ASSERT_TRUE (Until ([&] { return services->m_deviceManager->SupportsSetLists (reason); })) << reason;

    // 1. Tools > Songs / Setlists.
    services->m_commandTarget->perform (juce::ApplicationCommandTarget::InvocationInfo (2547));
    ASSERT_TRUE (Until ([&] { return Dialog().isShowing(); })) << dialogs.LastText();
    auto& w = Dialog().GetWidgets();
    // Both seeded names must have reached the dialog before the search. The model picks its
    // matching rows when the search text is set, so a name that came later would not appear among
    // them.
    ASSERT_TRUE (Until ([&] {
        return Dialog().GetSongsModel().GetSongName (3).trim() == "Ballad" && Dialog().GetSectionName (0).trim() == "Intro";
    }));
    Keep ("0_open");

    // 2. A search: only the ballad is left.
    ASSERT_NE (w.search, nullptr);
    Click (*w.search);
    // Typed keys go to whichever component has the focus, so typing has to wait for the search
    // field to get it.
    ASSERT_TRUE (Until ([&] { return w.search->hasKeyboardFocus (true); }));
    pointer.Type ("bal");
    // Case is ignored, so "bal" finds "Ballad". The single row left is row 0, yet it stands for
    // song 3, and that song becomes the selected one without a click on it.
    ASSERT_TRUE (Until ([&] { return Dialog().GetSongsModel().getNumRows() == 1 && Dialog().GetSelectedSong() == 3; }));
    Keep ("1_search");

    // 3. The song dragged onto the third slot of the active set list.
    auto& songs = Dialog().GetSongsTable();
    auto& setList = Dialog().GetSetListTable();
    // Table rows, not songs: row 0 is the ballad because of the search, and row 2 of the set list
    // is its third slot.
    auto* songRow = songs.getComponentForRowNumber (0);
    auto* targetRow = setList.getComponentForRowNumber (2);
    ASSERT_NE (songRow, nullptr);
    ASSERT_NE (targetRow, nullptr);
    pointer.MoveTo (*songRow, { 100, songRow->getHeight() / 2 });
    // Lets the double-click time pass, so that the press below counts as a new single press and
    // not as the second half of a double click.
    WaitOutDoubleClick();
    pointer.Press();
    // Moving 30 pixels with the button held turns the press into a drag. The pointer goes on to
    // the target only once the drag is active.
    pointer.MoveTo (*songRow, { 130, songRow->getHeight() / 2 });
    ASSERT_TRUE (Until ([&] { return Dialog().isDragAndDropActive(); }, 5000));
    pointer.MoveTo (*targetRow, { 100, targetRow->getHeight() / 2 }); // the middle third: onto
    // The indicator must say "onto" before the button is released, because a drop before or after
    // a row inserts the song and shifts others instead of replacing one slot.
    EXPECT_TRUE (Until ([&] { return setList.GetModel().GetIndicatorPosition() == DROP_ONTO; }, 5000));
    pointer.Release();
    // A slot stores the song's index plus one, so song 3 is stored as 4.
    EXPECT_TRUE (Until ([&] { return Value (SlotParamOf (0, 2)) == 4; })) << "on the device";
    EXPECT_TRUE (Until ([&] { return setList.GetModel().GetSlotText (2) == "Ballad"; })) << "read back";
    // Lets running component animations finish, so that the picture does not catch one halfway.
    EXPECT_TRUE (Until ([] { return ! juce::Desktop::getInstance().getAnimator().isAnimating(); }, 5000));
    Keep ("2_dropped");

    // 4. Section 1 of the ballad renamed: click, type, Return; the device's name comes back.
    auto* name = w.rows[0].name.get();
    ASSERT_NE (name, nullptr);
    Click (*name);
    // The label takes text only while its editor is open, so the keys wait for it.
    ASSERT_TRUE (Until ([&] { return name->isBeingEdited(); }, 5000));
    // Backspace goes first because the name is compared as a whole below: nothing of the former
    // text may remain around "Chorus".
    pointer.TapKey (XK_BackSpace);
    pointer.Type ("Chorus");
    pointer.TapKey (XK_Return);
    EXPECT_TRUE (Until ([&] { return NameOnDevice (SectionNameOf (3, 0)) == "Chorus"; })) << "on the device";
    EXPECT_TRUE (Until ([&] { return Dialog().GetSectionName (0).trim() == "Chorus" && name->getText().trim() == "Chorus"; }));
    Keep ("3_renamed");

    // 5. Escape closes it.
    Dialog().grabKeyboardFocus();
    // The key goes to the focused component, hence the dialog takes the focus back after the name
    // was edited.
    pointer.TapKey (XK_Escape);
    EXPECT_TRUE (Until ([&] { return ! Dialog().isVisible(); }, 5000));
}

// An imported songs file turned out-of-range numbers into None and Default and cut its
// names, without a word; a broken one said only "Bad file.".
TEST_F (SongSetListRealPointer, ImportAllSongsSaysWhatTheUnitCannotTakeBeforeItWrites)
{
    ASSERT_TRUE (Until ([&] { return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle(); }));
    ASSERT_NE (emulator, nullptr);
    juce::String reason;
    ASSERT_TRUE (Until ([&] { return services->m_deviceManager->SupportsSetLists (reason); })) << reason;
    EmulatorSongStore store { *emulator };
    // Values other than 0 are put in first. The import is expected to leave 0 in both places, and
    // without these a 0 could just as well mean that nothing had been written.
    store.SetValue (SectionPresetOf (5, 0), 7);
    store.SetValue (SectionSceneOf (5, 0), 4);

    TempFolder folder;
    const auto broken = folder / "broken.vexl-songs";
    // Neither element is closed, which makes the text malformed XML.
    ASSERT_TRUE (broken.replaceWithText ("<All-Songs><Song id=\"5\">"));
    const auto file = folder / "dessert.vexl-songs";
    // The first section has a preset and a scene out of range, the second has valid ones, and the
    // name is 12 characters long. The last letter is written as \x65 because a plain e after \xa9
    // is a hex digit and would be read as part of that escape.
    ASSERT_TRUE (file.replaceWithText (juce::String::fromUTF8 (
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<All-Songs version=\"1\" deviceId=\"16\">"
        "<Song id=\"5\" name=\"Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9\x65\">"
        "<Section name=\"Intro\" preset=\"99999\" scene=\"12\"/><Section name=\"Verse\" preset=\"3\" scene=\"2\"/>"
        "</Song></All-Songs>\n")));

    services->m_commandTarget->perform (juce::ApplicationCommandTarget::InvocationInfo (2547));
    ASSERT_TRUE (Until ([&] { return Dialog().isShowing(); })) << dialogs.LastText();
    auto* arrow = Dialog().GetWidgets().songsArrow.get();
    ASSERT_NE (arrow, nullptr);
    ScriptedPopupMenus menus;

    // 1. A broken file says what is wrong with it and asks nothing.
    menus.Choose (5019); // Import All Songs...
    // The menu choice and the file are queued before the click, since the click sets off the whole
    // run that uses them.
    dialogs.ChooseNext (broken);
    const auto before = dialogs.GetShown().size();
    Click (*arrow);
    // Two more dialogs, the message being the last. A question on the way would make it three.
    ASSERT_TRUE (Until ([&] { return dialogs.GetShown().size() == before + 2; })) << dialogs.LastText();
    EXPECT_EQ (dialogs.GetShown().back().kind, "message");
    EXPECT_EQ (dialogs.LastText(), "Bad file. It is not a well-formed XML document.");
    // No job exists, so the import stopped before any writing began.
    EXPECT_EQ (Dialog().GetJob(), nullptr);

    // 2. The file's changes are in the question; OK writes what the unit can hold.
    menus.Choose (5019);
    dialogs.ChooseNext (file);
    // Queues the OK for the question, which this time does come up.
    dialogs.AnswerNext (true);
    WaitOutDoubleClick();
    Click (*arrow);
    // The last dialog is still the message from the first step, so its kind shows when the
    // question has arrived.
    ASSERT_TRUE (Until ([&] { return dialogs.GetShown().back().kind == "question"; })) << dialogs.LastText();
    EXPECT_EQ (dialogs.LastText(),
               juce::String::fromUTF8 ("You are about to overwrite 1 songs.\n\nOn the way to the unit:\n"
                                       "- 1 section's preset becomes None: the unit has no such preset.\n"
                                       "- 1 section's scene becomes Default: scenes are 1 to 8.\n"
                                       "- 1 name changes to what the unit can hold (ten characters): "
                                       "\"Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9\x65\" becomes \"Cr\xc3\xa8me Br\xc3\xbbl\".\n\n"
                                       "Do you want to continue?"));
    // The job pointer is null before the import starts as well as after it ends, so the wait also
    // asks for a value from the file's last section.
    EXPECT_TRUE (Until ([&] { return Dialog().GetJob() == nullptr && Value (SectionSceneOf (5, 1)) == 2; })) << "the import ran";
    // Accented letters count as one character each, not as their two UTF-8 bytes: the first ten of
    // the 12 characters end at the "l".
    EXPECT_EQ (NameOnDevice (SongNameOf (5)), juce::String::fromUTF8 ("Cr\xc3\xa8me Br\xc3\xbbl"));
    EXPECT_EQ (Value (SectionPresetOf (5, 0)), 0) << "None";
    EXPECT_EQ (Value (SectionSceneOf (5, 0)), 0) << "Default";
    EXPECT_EQ (Value (SectionPresetOf (5, 1)), 3);
    Keep ("4_imported");
}

// A section's test button stayed lit on every song shown after it; the (i) button did
// nothing when no browser took its page.
TEST_F (SongSetListRealPointer, OnlyTheTestedSectionOfTheSongShownIsLitAndTheInfoButtonSaysWhenNoPageOpens)
{
    ASSERT_TRUE (Until ([&] { return window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle(); }));
    ASSERT_NE (emulator, nullptr);
    juce::String reason;
    ASSERT_TRUE (Until ([&] { return services->m_deviceManager->SupportsSetLists (reason); })) << reason;
    EmulatorSongStore store { *emulator };
    // Gives the ballad's second section a preset to test; its index is 1 because sections count
    // from 0.
    store.SetValue (SectionPresetOf (3, 1), 5);

    services->m_commandTarget->perform (juce::ApplicationCommandTarget::InvocationInfo (2547));
    ASSERT_TRUE (Until ([&] { return Dialog().isShowing(); })) << dialogs.LastText();
    auto& w = Dialog().GetWidgets();
    auto& songs = Dialog().GetSongsTable();
    // Uses the song index as the row number, which holds only while no search narrows the table.
    const auto showSong = [&] (int song) {
        auto* row = songs.getComponentForRowNumber (song);
        ASSERT_NE (row, nullptr);
        WaitOutDoubleClick();
        Click (*row, { 60, row->getHeight() / 2 });
        // The selection and the mirrors' current song are separate states. Waiting for both makes
        // sure that the sections looked at next belong to this song.
        ASSERT_TRUE (Until ([&] { return Dialog().GetSelectedSong() == song && Dialog().GetMirrors().GetCurrentSong() == song; }));
    };
    auto* two = w.rows[1].test.get();
    auto* one = w.rows[0].test.get();
    ASSERT_TRUE (two != nullptr && one != nullptr);

    // 1. Section 2 of the ballad tested: the unit goes to its preset; "2" is lit.
    showSong (3);
    // The button acts on the section's preset, so the dialog must have received it before the
    // click.
    ASSERT_TRUE (Until ([&] { return Dialog().GetSectionPreset (1) == 5; }));
    WaitOutDoubleClick();
    Click (*two);
    // Section presets are stored from 1, with 0 for None, while the unit's current preset counts
    // from 0: stored 5 is preset 4.
    EXPECT_TRUE (Until ([&] { return emulator->GetState().presets.current == 4; })) << "the section's preset";
    EXPECT_TRUE (Until ([&] { return two->getToggleState(); }));
    Keep ("5_tested");

    // 2. Another song, never tested: nothing lit; a section of no preset tests nothing and stays dark.
    showSong (7);
    EXPECT_TRUE (Until ([&] { return ! two->getToggleState(); }));
    WaitOutDoubleClick();
    Click (*one);
    EXPECT_TRUE (Until ([&] { return ! one->getToggleState() && ! two->getToggleState(); }));
    Keep ("6_other_song");

    // 3. Back on the ballad, its tested section is lit again.
    showSong (3);
    // The same button is dark for song 7 and lit for song 3, so the lit state follows the song and
    // section tested, not the button.
    EXPECT_TRUE (Until ([&] { return two->getToggleState() && ! one->getToggleState(); }));

    // 4. The (i) button on a desktop without a browser says so, with the address.
    RecordingWebPages pages;
    // Makes the recorder report that no browser took the page, which leads to the message.
    pages.handedOn = false;
    ASSERT_NE (w.helpLink, nullptr);
    const auto shown = dialogs.GetShown().size();
    WaitOutDoubleClick();
    Click (*w.helpLink);
    ASSERT_TRUE (Until ([&] { return dialogs.GetShown().size() == shown + 1; }));
    // The page was tried exactly once before the dialog gave up and showed the address.
    EXPECT_EQ (pages.opened.size(), 1);
    EXPECT_EQ (dialogs.GetShown().back().kind, "message");
    EXPECT_EQ (dialogs.LastText(), juce::String ("The manual page could not be handed to a web browser. Its address:\n")
                                       + SongSetListDlg::kManualPage);
}
