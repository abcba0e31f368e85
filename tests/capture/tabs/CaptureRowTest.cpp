/*
 * Checks the rows of the capture page: saving a recording as WAV, deleting, adding, naming and the
 * metadata fields. Most tests fill the session by hand, using MarkRecorded in place of a real
 * capture, and call Refresh before they read the rows. Changes that would cost or relabel a
 * recording go through a question in the fake view's dialogs, and the tests press both answers to
 * see that Cancel changes nothing. File choosers and popup menus are scripted separately; their
 * answers have to be set before the action that opens them.
 */
#include "capture/kit/KitFields.h"
#include "capture/kit/Placeholders.h"
#include "support/CaptureTabRig.h"
#include "support/MouseEvents.h"
#include "support/ScriptedAsyncMenus.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

namespace
{
using Page = ncu::CapturePage;

/** A recording stand-in: what the rows need of a recorded capture. */
void MarkRecorded (ncu::SESSION::CAPTURE& capture, float peakDb = -12.0f)
{
    // The peak and the waveform are simply set and don't match the silent buffer. Tests that
    // compare samples need a real recording from Record instead.
    capture.status = ncu::kNotTrained;
    capture.peakDb = peakDb;
    // 480 samples are 10 ms at 48 kHz. The replace test expects the same length in the file it
    // reads back.
    capture.recording = std::make_shared<juce::AudioBuffer<float>> (1, 480);
    capture.recording->clear();
    capture.waveform.assign (600, 0.1f);
}

std::unique_ptr<juce::AudioFormatReader> ReadWav (const juce::File& file)
{
    juce::WavAudioFormat format;
    // The reader takes over the released stream. The true flag makes JUCE delete the stream when
    // no reader can be made, so it doesn't leak when the result is null.
    return std::unique_ptr<juce::AudioFormatReader> (format.createReaderFor (file.createInputStream().release(), true));
}

// ---------------------------------------------------------------------------------------------
// WAV export

/** A tab whose one row holds a short recording, HOME in a temporary folder, the chooser
    scripted. */
struct WavRig
{
    // The row is marked behind the page's back, so Refresh is needed before the page shows it as
    // recorded.
    WavRig()
    {
        MarkRecorded (tab.session.captures[0]);
        tab.page->Refresh();
    }
    juce::File Home (const char* name) const { return home.folder.Get().getChildFile (name); }

    // Members are built in this order and destroyed in reverse, so the temporary home and the
    // scripted chooser are in place for as long as the tab exists.
    TempHome home;
    ScriptedDialogs dialogs;
    CaptureTabRig tab;
};

TEST (CapturePageWav, ShiftClickSavesTheRecordingInDownloads)
{
    TempHome home;
    ScriptedDialogs dialogs;
    CaptureTabRig rig;
    // A name with characters that can't stay in a file name. The colon and the slash are dropped
    // and the spaces around them stay, which leaves two spaces before "high" in the suggested
    // name.
    rig.session.captures[0].name = "Clean: Fuzz / high";
    ASSERT_TRUE (rig.Record());
    const auto target = home.folder.Get().getChildFile ("take.wav");
    // Differs from the suggested name, so the test also shows that the file goes where the user
    // chose and not to the suggestion.
    dialogs.ChooseNext (target);
    rig.page->OnRowSaveWav (0);

    ASSERT_EQ (dialogs.GetShown().size(), 1u);
    const auto& shown = dialogs.GetShown()[0];
    EXPECT_EQ (shown.kind, "chooser");
    EXPECT_EQ (shown.title, "Save the recording");
    EXPECT_EQ (shown.patterns, "*.wav");
    EXPECT_EQ (shown.start, home.folder.Get().getChildFile ("Downloads").getChildFile ("Clean Fuzz  high.wav"));

    auto reader = ReadWav (target);
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->sampleRate, 48000.0);
    EXPECT_EQ (reader->bitsPerSample, 24u);
    EXPECT_EQ (reader->numChannels, 1u);
    const auto& recording = *rig.session.captures[0].recording;
    // The reader is compared with the recording in memory. A shorter file would otherwise show
    // only as wrong samples.
    ASSERT_EQ (reader->lengthInSamples, recording.getNumSamples());
    juce::AudioBuffer<float> back (1, recording.getNumSamples());
    ASSERT_TRUE (reader->read (&back, 0, recording.getNumSamples(), 0, true, false));
    // The tolerance of 1 / 2^23 is one step of a 24-bit sample, which allows for rounding and
    // nothing more.
    for (int i = 0; i < recording.getNumSamples(); ++i)
        ASSERT_NEAR (back.getSample (0, i), recording.getSample (0, i), 1.0 / (1 << 23)) << i;
    EXPECT_EQ (rig.view->dialogs.shown.size(), 0u) << "success shows nothing";
}

// issue 93: the chooser warned about the file it was given, not the one ".wav" makes of it.
TEST (CapturePageWav, AForcedExtensionAsksBeforeReplacingAnotherFile)
{
    WavRig w;
    auto& rig = w.tab;
    auto& dialogs = w.dialogs;
    const auto wav = w.Home ("take.wav");
    ASSERT_TRUE (wav.replaceWithText ("mine"));

    // The chooser returns take.aif, which doesn't exist, but the save goes to take.wav, which
    // does. The page therefore has to ask by itself, naming the file that would really be
    // replaced.
    dialogs.ChooseNext (w.Home ("take.aif"));
    rig.page->OnRowSaveWav (0);
    const auto* asked = rig.view->dialogs.Last ("SAVE RECORDING");
    ASSERT_NE (asked, nullptr);
    EXPECT_EQ (asked->body, juce::String (juce::CharPointer_UTF8 ("\xe2\x80\x9ctake.wav\xe2\x80\x9d already exists. Replace it?")));
    EXPECT_EQ (asked->buttons, (juce::StringArray { "Cancel", "Replace" }));
    ASSERT_TRUE (rig.view->dialogs.Press ("SAVE RECORDING", "Cancel"));
    // The old text is still there after Cancel, so the file wasn't opened for writing before the
    // question was answered.
    EXPECT_EQ (wav.loadFileAsString(), "mine");

    dialogs.ChooseNext (w.Home ("take.aif"));
    rig.page->OnRowSaveWav (0);
    ASSERT_TRUE (rig.view->dialogs.Press ("SAVE RECORDING", "Replace"));
    auto reader = ReadWav (wav);
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->lengthInSamples, 480);
    // Only the name with the forced extension is written; the chosen one must not be left behind
    // as an empty file.
    EXPECT_FALSE (w.Home ("take.aif").exists());
}

TEST (CapturePageWav, AFileThatCannotBeWrittenSaysSo)
{
    WavRig w;
    auto& rig = w.tab;
    // A folder that is a file: no folder can be made there, whoever runs the test.
    const auto notFolder = w.Home ("plain");
    ASSERT_TRUE (notFolder.replaceWithText ("x"));
    w.dialogs.ChooseNext (notFolder.getChildFile ("take.wav"));
    rig.page->OnRowSaveWav (0);
    const auto* shown = rig.view->dialogs.Last ("SAVE RECORDING");
    ASSERT_NE (shown, nullptr);
    EXPECT_EQ (shown->body, juce::String (juce::CharPointer_UTF8 ("The WAV file couldn\xe2\x80\x99t be written.")));

    // Nothing to save, or a cancelled chooser: no dialog at all.
    rig.page->OnRowSaveWav (5);
    rig.page->OnRowSaveWav (0); // no file scripted: cancelled
    // The one dialog is the failed write from above.
    EXPECT_EQ (rig.view->dialogs.shown.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Rows

TEST (CaptureRows, TheOnlyCaptureOfANewPackCannotBeDeleted)
{
    CaptureTabRig rig;
    auto& del = rig.page->GetRow (0)->GetDelete();
    EXPECT_FALSE (del.isEnabled());
    EXPECT_EQ (ncu::GetTip (del), "At least one capture is needed");

    // The same single row can be deleted once the captures go to an existing tone, since that pack
    // doesn't depend on this row.
    rig.session.activity = 1;
    rig.session.existingToneId = 7;
    rig.page->Refresh();
    EXPECT_TRUE (rig.page->GetRow (0)->GetDelete().isEnabled());
    EXPECT_EQ (ncu::GetTip (rig.page->GetRow (0)->GetDelete()), "Delete");
}

TEST (CaptureRows, TheToneTypeMenuNamesNoToneTypeNone)
{
    // Issue 116: the first entry was blank, and ticked for a row without a tone type.
    CaptureTabRig rig;
    auto& menu = rig.page->GetRow (0)->GetToneType();
    ASSERT_GE (menu.getNumItems(), 2);
    EXPECT_EQ (menu.getItemText (0), "None");
    for (int i = 0; i < menu.getNumItems(); ++i)
        EXPECT_TRUE (menu.getItemText (i).trim().isNotEmpty()) << i;
    EXPECT_EQ (menu.getText(), "None");
    // Takes the stored id "fuzz", while the menu shows the label "Fuzz". The row isn't recorded,
    // so the change needs no confirmation.
    rig.page->OnRowToneTypeChanged (0, "fuzz");
    rig.page->Refresh();
    EXPECT_EQ (rig.page->GetRow (0)->GetToneType().getText(), "Fuzz");
}

TEST (CaptureRows, DeletingKeepsTheSelectedCapture)
{
    CaptureTabRig rig;
    rig.session.captures.resize (3);
    for (int i = 0; i < 3; ++i)
        rig.session.captures[(size_t) i].name = "Row " + juce::String (i + 1);
    // Only the third row has a recording, so only its question warns that one will be lost.
    MarkRecorded (rig.session.captures[2]);
    rig.session.selectedRow = 2;
    rig.page->Refresh();
    ASSERT_EQ (rig.page->RowCount(), 3);

    // The selected row itself goes. Index 2 no longer exists in a list of two, so the selection
    // falls back to index 1.
    rig.page->OnRowDelete (2);
    const auto* asked = rig.view->dialogs.Last ("DELETE CAPTURE");
    ASSERT_NE (asked, nullptr);
    EXPECT_EQ (asked->body, "Delete Capture 3 (Row 3)? Its recording will be lost.");
    ASSERT_TRUE (rig.view->dialogs.Press ("DELETE CAPTURE", "Delete"));
    EXPECT_EQ (rig.session.captures.size(), 2u);
    EXPECT_EQ (rig.session.selectedRow, 1) << "the new last row";

    rig.page->OnRowDelete (0);
    ASSERT_TRUE (rig.view->dialogs.Press ("DELETE CAPTURE", "Cancel"));
    EXPECT_EQ (rig.session.captures.size(), 2u);
    // A row above the selected one goes. The selected "Row 2" moves from index 1 to 0 and the
    // selection has to move with it; left at 1 it would point past the end.
    rig.page->OnRowDelete (0);
    EXPECT_EQ (rig.view->dialogs.Last ("DELETE CAPTURE")->body, "Delete Capture 1 (Row 1)?");
    ASSERT_TRUE (rig.view->dialogs.Press ("DELETE CAPTURE", "Delete"));
    ASSERT_EQ (rig.session.captures.size(), 1u);
    EXPECT_EQ (rig.session.captures[(size_t) rig.session.selectedRow].name, "Row 2") << "the same capture stays selected";
    EXPECT_EQ (rig.page->RowCount(), 1);
}

TEST (CaptureRows, MetadataMenuAndAddCaptureCopyFromTheRowAbove)
{
    CaptureTabRig rig;
    ScriptedAsyncMenus menus;
    auto& first = rig.session.captures[0];
    first.toneType = "clean";
    first.channel = "Lead";
    first.knobs[0] = "7";
    first.input = 1;
    first.bright = 0;
    // Needed for AddCapture, which waits while a row is still uncaptured. It also shows that the
    // recorded status isn't copied along with the settings.
    MarkRecorded (first);
    rig.page->AddCapture();
    ASSERT_EQ (rig.session.captures.size(), 2u);
    EXPECT_EQ (rig.session.selectedRow, 1);
    // Taken only after AddCapture, because growing the list can move its elements. For the same
    // reason the reference to the first row isn't used from here on.
    auto& second = rig.session.captures[1];
    EXPECT_EQ (second.toneType, "clean") << "+ Add capture copies the tone type too";
    EXPECT_EQ (second.knobs[0], "7");
    EXPECT_EQ (second.status, ncu::kNotCaptured);

    // No choice is scripted for this menu; only its entries are looked at.
    rig.page->OnRowVexlMenu (0, nullptr);
    ASSERT_TRUE (DispatchUntil ([&] { return menus.Count() == 1; }));
    const auto items = menus.LastItems();
    ASSERT_EQ (items.size(), 2u);
    EXPECT_EQ (items[0].text, "Clear All");
    EXPECT_EQ (items[1].text, "Copy from Row Above");
    EXPECT_FALSE (items[1].isEnabled) << "nothing above the first row";

    // Set to something other than the first row's "clean", so that a copy that took the tone type
    // along would show.
    second.toneType = "fuzz";
    second.ClearMetadata();
    // The choice is set before the menu opens and is given by item id, counted from 1: 2 is "Copy
    // from Row Above" and 1, used further down, is "Clear All".
    menus.Choose (2);
    // The menu answers through the message loop, so a rise in this count is the sign that the copy
    // has been made.
    const int before = rig.view->tabsChanged;
    rig.page->OnRowVexlMenu (1, nullptr);
    ASSERT_TRUE (DispatchUntil ([&] { return rig.view->tabsChanged > before; }));
    EXPECT_EQ (second.channel, "Lead");
    EXPECT_EQ (second.knobs[0], "7");
    EXPECT_EQ (second.input, 1);
    EXPECT_EQ (second.bright, 0);
    EXPECT_EQ (second.toneType, "fuzz") << "the row keeps its own tone type";
    EXPECT_TRUE (menus.LastItems()[1].isEnabled);

    menus.Choose (1);
    rig.page->OnRowVexlMenu (1, nullptr);
    ASSERT_TRUE (DispatchUntil ([&] { return second.channel.isEmpty(); }));
    // -1 means that nothing is chosen; 0 and 1 are real choices, so clearing must not leave a 0.
    EXPECT_EQ (second.input, -1);
    EXPECT_EQ (second.toneType, "fuzz");
}

TEST (CaptureRows, MetadataFieldsStoreAtOnceAndTheSelectedInputClears)
{
    CaptureTabRig rig;
    auto& capture = rig.session.captures[0];
    capture.expanded = true;
    capture.input = 0;
    rig.page->Refresh();
    auto* row = rig.page->GetRow (0);
    ASSERT_EQ (row->getHeight(), Page::CaptureRow::kExpandedHeight);
    auto& input = row->GetInput();
    ASSERT_TRUE (input.isVisible());
    ASSERT_EQ (input.GetIndex(), 0);
    // Two pixels from the left edge lies the first choice, which is already selected, so the click
    // clears it to -1. The same distance from the right edge lies the second, index 1.
    input.mouseUp (mouse::At (input, 2.0f, 2.0f)); // the selected LO again
    EXPECT_EQ (capture.input, -1);
    input.mouseUp (mouse::At (input, (float) input.getWidth() - 2.0f, 2.0f));
    EXPECT_EQ (capture.input, 1);

    const auto before = rig.page->GetRow (0)->GetNameEditor().getText();
    row->GetKnob (0).setText ("8", juce::sendNotification);
    // The field is stored through the message loop, without Return or a change of focus in the
    // test. The name is read only afterwards, because it is built from the stored value.
    ASSERT_TRUE (DispatchUntil ([&] { return capture.knobs[0] == "8"; }));
    EXPECT_EQ (row->GetNameEditor().getText(), rig.session.AutoName (0));
    EXPECT_NE (row->GetNameEditor().getText(), before) << "the automatic name follows the knob";
}

TEST (CaptureRows, NamesCommitEscapeAndClashes)
{
    CaptureTabRig rig;
    rig.session.captures.resize (2);
    rig.page->Refresh();
    // Issue 139: the second row of the same settings was flagged at once; it takes "<name> 2".
    EXPECT_EQ (rig.page->GetDuplicates(), 0) << "two rows of the same settings";
    EXPECT_EQ (rig.session.CaptureName (1), rig.session.CaptureName (0) + " 2");
    // Gives the two rows different settings, so that their automatic names differ without the
    // added number.
    rig.session.captures[1].knobs[0] = "5";
    rig.session.activity = 1;
    rig.session.existingToneId = 9;
    rig.page->Refresh();
    EXPECT_EQ (rig.page->GetDuplicates(), 0);
    EXPECT_TRUE (rig.page->GetExistingLink().isVisible());

    auto& name0 = rig.page->GetRow (0)->GetNameEditor();
    // Changes only the text in the field, as typing does before it is committed.
    name0.setText ("typed", juce::dontSendNotification);
    name0.onEscapeKey();
    EXPECT_EQ (name0.getText(), rig.session.CaptureName (0)) << "Escape puts the shown name back";
    // Committing the name already shown must not store it. A stored name would no longer follow
    // the knobs and the other settings.
    rig.page->OnRowNameCommitted (0, name0.getText());
    EXPECT_TRUE (rig.session.captures[0].name.isEmpty()) << "an unchanged commit keeps the automatic name";

    // The name is stored without its outer spaces, and the comparison ignores case, so "Clean" and
    // "clean" clash. Both rows are marked, since renaming either one would settle it.
    rig.page->OnRowNameCommitted (0, "  Clean ");
    rig.page->OnRowNameCommitted (1, "clean");
    EXPECT_EQ (rig.session.captures[0].name, "Clean");
    EXPECT_EQ (rig.page->GetDuplicates(), 1);
    EXPECT_TRUE (ncu::IsNeeded (rig.page->GetRow (0)->GetNameEditor()));
    EXPECT_TRUE (ncu::IsNeeded (rig.page->GetRow (1)->GetNameEditor()));
    EXPECT_FALSE (rig.page->GetExistingLink().isVisible()) << "hidden while a clash shows";

    rig.session.existing.push_back ({ 1, "Crunch" });
    rig.page->OnRowNameCommitted (1, "crunch");
    // The value tells the kind of clash and isn't a count: 1 is between two rows here, 2 is with a
    // capture already in the pack. Only one row clashes at this point.
    EXPECT_EQ (rig.page->GetDuplicates(), 2);
    rig.page->OnRowNameCommitted (1, "Other");
    EXPECT_EQ (rig.page->GetDuplicates(), 0);
    EXPECT_FALSE (ncu::IsNeeded (rig.page->GetRow (0)->GetNameEditor()));
    EXPECT_TRUE (rig.page->GetExistingLink().isVisible());

    // A recorded row asks first.
    MarkRecorded (rig.session.captures[1]);
    rig.page->OnRowNameCommitted (1, "Brand *new*");
    const auto* asked = rig.view->dialogs.Last ("RENAME CAPTURE");
    ASSERT_NE (asked, nullptr);
    // The asterisks would count as markup in the dialog text, so the body holds the escaped name.
    // The session keeps the name as typed.
    EXPECT_TRUE (asked->body.contains (ncu::EscapeMarkup ("Brand *new*")));
    ASSERT_TRUE (rig.view->dialogs.Press ("RENAME CAPTURE", "Cancel"));
    EXPECT_EQ (rig.session.captures[1].name, "Other");
    rig.page->OnRowNameCommitted (1, "Brand *new*");
    ASSERT_TRUE (rig.view->dialogs.Press ("RENAME CAPTURE", "Rename"));
    EXPECT_EQ (rig.session.captures[1].name, "Brand *new*");

    // Row index 1 is the second new capture, and the pack already holds one, so the question calls
    // it 1 + 2 = 3.
    rig.page->OnRowToneTypeChanged (1, "fuzz");
    asked = rig.view->dialogs.Last ("CHANGE TONE TYPE");
    ASSERT_NE (asked, nullptr);
    // Numbered after the pack's one kept capture.
    EXPECT_EQ (asked->body, "Capture 3 was recorded with no Tone Type. Change its Tone Type to Fuzz? Make sure it matches "
                            "how the gear was set when it was recorded.");
    ASSERT_TRUE (rig.view->dialogs.Press ("CHANGE TONE TYPE", "Change"));
    EXPECT_EQ (rig.session.captures[1].toneType, "fuzz");
}

TEST (CaptureRows, AddCaptureWaitsForTheOpenRowAndStopsAtTen)
{
    CaptureTabRig rig;
    // The only row has no recording yet, and Add stays locked until it has one; the tip names that
    // row.
    EXPECT_FALSE (rig.page->GetAddButton().isEnabled());
    EXPECT_EQ (ncu::GetTip (rig.page->GetAddButton()), "Capture 1 first");
    EXPECT_EQ (rig.page->GetSummary(), juce::String (juce::CharPointer_UTF8 ("1 capture \xc2\xb7 0 ready")));

    rig.session.captures.resize (10);
    // With open rows left, the tip would ask for those first. Recording them makes the maximum the
    // only reason that is left.
    for (auto& capture : rig.session.captures)
        MarkRecorded (capture);
    rig.page->Refresh();
    EXPECT_EQ (rig.page->RowCount(), 10);
    EXPECT_FALSE (rig.page->GetAddButton().isEnabled());
    EXPECT_EQ (ncu::GetTip (rig.page->GetAddButton()), "10 captures maximum");
    EXPECT_EQ (rig.page->GetSummary(),
               juce::String (juce::CharPointer_UTF8 ("10 captures \xc2\xb7 10 ready \xc2\xb7 10 captures maximum")));
    // Called past the disabled button, so the limit has to hold in the handler too.
    rig.page->AddCapture();
    EXPECT_EQ (rig.session.captures.size(), 10u);
    EXPECT_EQ (rig.page->GetNextButton().GetKind(), 3) << "all recorded: Next unlocks";

    // Nine recorded rows leave room for one more: neither reason applies, so the button works and
    // has no tip.
    rig.session.captures.resize (9);
    rig.page->Refresh();
    EXPECT_TRUE (rig.page->GetAddButton().isEnabled());
    EXPECT_EQ (ncu::GetTip (rig.page->GetAddButton()), "");
}

TEST (CaptureRows, HandedOverTheRowsMoveToTheSaveUploadTab)
{
    CaptureTabRig rig;
    rig.session.trainingsStarted = true;
    rig.page->Refresh();
    EXPECT_EQ (rig.page->RowCount(), 0);
    // There are no rows, but the panel must keep some height, because the note that sends the user
    // on is shown in their place.
    EXPECT_EQ (rig.page->GetRowsPanel().getHeight() > 0, true);
    EXPECT_TRUE (rig.page->GetMovedNote().isVisible());
    EXPECT_EQ (rig.page->GetStatus(), "");
    EXPECT_EQ (rig.page->GetStartButton().GetKind(), 8);
    // Start is really disabled here, beyond its locked look, because no level test can unlock a
    // session that has been handed over.
    EXPECT_FALSE (rig.page->GetStartButton().isEnabled());
    rig.page->GetMovedNote().onLinkClicked ("upload");
    EXPECT_EQ (rig.view->links, juce::StringArray { "upload" });
}
} // namespace
