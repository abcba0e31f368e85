/*
 * Drives the bundle import dialog from opening to the device's report that the import has ended.
 * The fixture's bundle gives three rows: the preset, one cab and one NAM model. Tests open it,
 * choose destinations through the dialog's model and call StartImport, while the fake device logs
 * each request and keeps the map it was given. Questions count as cancelled unless an answer was
 * queued beforehand, and the end of an import comes only when a test sends its event.
 */
#include "contentui/PresetCabBundleImport.h"

#include "device/emulator/Vort3EmulatorPresetBank.h"
#include "librarian/BrowserTestRig.h"
#include "support/BundleFixtures.h"
#include "support/FakeBundleDialogDevice.h"
#include "support/ManualClock.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

using namespace bundlefix;

namespace
{
constexpr int kCab1 = 62, kNam1 = 206;
// The event code on which the dialog closes, refreshes the lists and reports the result.
constexpr int kImportEnded = 46;

class BundleImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The interval in milliseconds between the dialog's paced updates; zero stops them.
        s.config.m_pollIntervals[2] = 100;
        Preset (bundle);
        AddCab (bundle, kCab1, 0, 0, 2, 0, "Tight", "cabs/Tight.syx");
        AddNam (bundle, kNam1, 0, 0, "Lead", "nam/Lead.syx");
        // Built before the tests change the device, so settings such as namSupported have to take
        // effect when a bundle is opened.
        dialog = std::make_unique<PresetCabBundleImport> (
            PresetCabBundleImport::SERVICES { &s.skin.store, &device, &s.config, nullptr });
    }

    juce::String Text (VEXLLabelComponent* label) const { return label != nullptr ? label->getText() : "<none>"; }

    // Time for the paced updates is moved by hand, so no test has to wait for a real interval.
    ManualClock clock;
    browserrig::Services s;
    FakeBundleDialogDevice device;
    BUNDLE_MAP bundle;
    std::unique_ptr<PresetCabBundleImport> dialog;
};
} // namespace

TEST_F (BundleImport, OpensCentredWithItsTableAndCountsChosenRowsAsTheyAreChosen)
{
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_EQ (dialog->GetDialogBounds(), juce::Rectangle<int> (70, 116, 1140, 700));
    ASSERT_NE (dialog->GetTable(), nullptr);
    EXPECT_EQ (dialog->GetTable()->getHeader().getNumColumns (true), 5);
    // JUCE takes a column id here, not an index, and ids start at 1, so 5 is the last column.
    EXPECT_EQ (dialog->GetTable()->getHeader().getColumnName (5), "CURRENT CONTENTS (Will be Overwritten)");

    dialog->OpenBundle (&bundle);
    EXPECT_TRUE (dialog->isVisible());
    // The preset, Tight and Lead make one row each.
    EXPECT_EQ (Text (dialog->GetItemCount()), "ITEMS: 3");
    EXPECT_TRUE (Text (dialog->GetDescription()).contains ("or NAM models it requires"));
    ASSERT_NE (dialog->GetPresetNote(), nullptr);
    EXPECT_FALSE (dialog->GetPresetNote()->isVisible());
    ASSERT_NE (dialog->GetImportButton(), nullptr);
    EXPECT_EQ (Text (dialog->GetItemsSelected()), "LOCATIONS SELECTED: 0");
    EXPECT_FALSE (dialog->GetImportButton()->isEnabled()); // at once, not only from the first tick

    // The count and the Import button follow each choice, not the next paced update.
    dialog->GetModel().SetDestination (1, 2048 + 5);
    // Read without a PeriodicUpdate in between, so only a direct reaction to the model's change
    // can have set it.
    EXPECT_EQ (Text (dialog->GetItemsSelected()), "LOCATIONS SELECTED: 1");
    EXPECT_TRUE (dialog->GetImportButton()->isEnabled());

    // Also while polling is stopped, when no paced update comes.
    s.config.m_pollIntervals[2] = 0;
    dialog->GetModel().SetAllChosen (true);
    EXPECT_EQ (Text (dialog->GetItemsSelected()), "LOCATIONS SELECTED: 3");
    // Far more than the earlier interval passes, yet with polling stopped the update must leave
    // the count as it was.
    clock.Advance (1000);
    dialog->PeriodicUpdate();
    EXPECT_EQ (Text (dialog->GetItemsSelected()), "LOCATIONS SELECTED: 3");

    dialog->GetModel().SetAllChosen (false);
    EXPECT_EQ (Text (dialog->GetItemsSelected()), "LOCATIONS SELECTED: 0");
    EXPECT_FALSE (dialog->GetImportButton()->isEnabled());

    s.config.m_pollIntervals[2] = 100; // the paced update still agrees
    dialog->GetModel().AutoPick();
    // What AutoPick finds depends on the places the fake device offers, so the expected number
    // comes from the model.
    const auto picked = dialog->GetModel().CountChosen();
    // One millisecond past the interval of 100, so the next update is due.
    clock.Advance (101);
    dialog->PeriodicUpdate();
    EXPECT_EQ (Text (dialog->GetItemsSelected()), juce::String::formatted ("LOCATIONS SELECTED: %d", picked));
}

TEST_F (BundleImport, APresetOfAnotherFamilyIsNamedInTheNoteAndLeftOut)
{
    bundle.deviceId = 3;
    device.namSupported = false;
    dialog->OpenBundle (&bundle);
    ASSERT_NE (dialog->GetPresetNote(), nullptr);
    EXPECT_TRUE (dialog->GetPresetNote()->isVisible());
    EXPECT_EQ (Text (dialog->GetPresetNote()),
               "This bundle was exported from Vortane II Original/MK II: its preset can't be imported to the Vortane III, "
               "but its IRs and NAM models can.");
    // Two of the three rows drop out: the preset because of its family and the model because the
    // device lacks NAM support. Tight remains.
    EXPECT_EQ (Text (dialog->GetItemCount()), "ITEMS: 1");
    EXPECT_FALSE (Text (dialog->GetDescription()).contains ("NAM"));

    dialog->OpenBundle (nullptr); // opened again: starts over
    EXPECT_EQ (Text (dialog->GetItemCount()), "ITEMS: 0");
}

TEST_F (BundleImport, AnIncompleteChoiceAsksFirstAndTheEndClosesAndRefreshesWhatWasWritten)
{
    dialog->OpenBundle (&bundle);
    // Row 0 is the preset and row 1 the cab. Row 2, the model, gets no destination, which makes
    // the choice incomplete and brings up the question.
    dialog->GetModel().SetDestination (0, 40);
    dialog->GetModel().SetDestination (1, 2048 + 3);

    dialog->StartImport(); // the question is answered Cancel
    ASSERT_EQ (s.dialogs.GetShown().size(), 1u);
    EXPECT_TRUE (s.dialogs.LastText().startsWith ("WARNING: You have not selected all required items"));
    EXPECT_TRUE (device.log.isEmpty());
    EXPECT_TRUE (dialog->isVisible());

    // Queued before the call, because the question is asked and answered inside StartImport.
    s.dialogs.AnswerNext (true);
    dialog->StartImport();
    EXPECT_EQ (device.log, juce::StringArray ("import"));
    EXPECT_TRUE (device.imported.importPreset);
    EXPECT_EQ (device.imported.presetLocation, 40);
    EXPECT_TRUE (device.imported.cabs[0]->importEntry);
    // The cab's destination of 2048 + 3 reaches the device as number 3, with the base taken off.
    EXPECT_EQ (device.imported.cabs[0]->number, 3);
    EXPECT_FALSE (device.imported.nams[0]->importEntry);
    // StartImport only hands the work over. The dialog stays open until the device reports the
    // end.
    EXPECT_TRUE (dialog->isVisible());

    device.Notify (kImportEnded);
    EXPECT_FALSE (dialog->isVisible());
    // Only lists that were written to are read again; no model was chosen, so there is no NAM
    // refresh.
    EXPECT_EQ (device.log, juce::StringArray ({ "import", "refresh presets", "refresh cabs" }));
    // Issue 114: the import ended without a word.
    ASSERT_EQ (s.dialogs.GetShown().back().kind, "message");
    EXPECT_EQ (s.dialogs.GetShown().back().title, "Import Preset Bundle");
    EXPECT_TRUE (s.dialogs.LastText().startsWith ("The preset \"")) << s.dialogs.LastText();
    EXPECT_TRUE (s.dialogs.LastText().endsWith ("\" was imported with 1 IR and 0 NAM models.")) << s.dialogs.LastText();

    // A dialog still listening would refresh again and make the log longer than three.
    device.Notify (kImportEnded); // closed: no longer listening
    EXPECT_EQ (device.log.size(), 3);
}

// A bundle of one IR on four channels said "imported with 4 IRs".
TEST_F (BundleImport, TheEndCountsTheFilesWrittenNotTheChannelsUsingThem)
{
    // Together with the cab from SetUp this puts Tight on channels 0 to 3, with the same bank,
    // number and path each time.
    for (int channel = 1; channel < 4; ++channel)
        AddCab (bundle, kCab1, channel, 0, 2, 0, "Tight", "cabs/Tight.syx");
    AddCab (bundle, kCab1 + 1, 0, 0, 2, 1, "Room", "cabs/Room.syx");
    AddNam (bundle, kNam1, 1, 0, "Lead", "nam/Lead.syx");
    dialog->OpenBundle (&bundle);
    dialog->GetModel().SetAllChosen (true);
    dialog->GetModel().SetAllChosen (false);
    // The preset, Tight (four channels) and Lead (two); Room is left out.
    dialog->GetModel().SetDestination (0, 40);
    // Starts at 1 because row 0 is the preset. IsNam is tested first, so cabIndex is used only for
    // cab rows. Every use of one file gets the same destination, which suits a single write.
    for (int row = 1; row < dialog->GetModel().GetRows().size(); ++row)
        if (const auto& r = dialog->GetModel().GetRows()[row]; r.IsNam() || bundle.cabs[r.cabIndex]->name == "Tight")
            dialog->GetModel().SetDestination (row, r.IsNam() ? 3 : 2048 + 3);
    // Room has no destination, so the import asks before it starts.
    s.dialogs.AnswerNext (true);
    dialog->StartImport();
    ASSERT_EQ (device.log, juce::StringArray ("import"));
    device.Notify (kImportEnded);
    EXPECT_TRUE (s.dialogs.LastText().endsWith ("\" was imported with 1 IR and 1 NAM model.")) << s.dialogs.LastText();
}

TEST_F (BundleImport, ARefusedImportIsSaidAndTheDialogStays)
{
    // issue 64: an import the manager would not queue left the dialog waiting for its end
    device.acceptImport = false;
    dialog->OpenBundle (&bundle);
    // With every row chosen there is no question about missing items, and the refusal is the only
    // message.
    dialog->GetModel().SetAllChosen (true);
    dialog->StartImport();
    // The device was asked and said no, so the request is logged although nothing was started.
    EXPECT_EQ (device.log, juce::StringArray ("import"));
    ASSERT_EQ (s.dialogs.GetShown().size(), 1u);
    EXPECT_EQ (s.dialogs.GetShown()[0].title, "Rigwright III");
    EXPECT_TRUE (s.dialogs.LastText().contains ("another bundle import"));
    EXPECT_TRUE (dialog->isVisible());
}

TEST_F (BundleImport, TheImportsEndIsTakenWhenAnotherEventFollowsBeforeItIsTold)
{
    dialog->OpenBundle (&bundle);
    dialog->GetModel().SetAllChosen (true);
    dialog->StartImport();
    ASSERT_EQ (device.log, juce::StringArray ("import"));
    ASSERT_TRUE (dialog->isVisible());
    // Post only queues an event and DeliverNext tells one. With both queued first, the dialog must
    // go by the event it is being told, as the latest one posted is already the other.
    device.events.Post (DeviceEventOfCode (kImportEnded));
    device.events.Post (DeviceEventOfCode (24)); // a NAM refresh's end, posted before the import's is told
    ASSERT_TRUE (device.events.DeliverNext());
    EXPECT_FALSE (dialog->isVisible()) << "the import's end closes the dialog";
    EXPECT_TRUE (device.events.DeliverNext());
    // Both events have been told, so the queue is empty.
    EXPECT_FALSE (device.events.DeliverNext());
}

TEST_F (BundleImport, UseCurrentAsksAndAutoPickChooses)
{
    dialog->OpenBundle (&bundle);
    dialog->ConfirmUseCurrent();
    EXPECT_EQ (s.dialogs.LastText(), "Are you sure you want to overwrite the selected locations?");
    // The cancelled question must leave the rows unchosen; the same call with a yes then chooses
    // all three.
    EXPECT_EQ (dialog->GetModel().CountChosen(), 0);
    s.dialogs.AnswerNext (true);
    dialog->ConfirmUseCurrent();
    EXPECT_EQ (dialog->GetModel().CountChosen(), 3);

    // Index 6 is marked as empty and AutoPick takes it for the NAM row, where it reads "007"
    // because places are shown counting from one.
    device.namNames.set (6, "<EMPTY>");
    dialog->OpenBundle (&bundle);
    dialog->AutoPick();
    EXPECT_EQ (dialog->GetModel().GetCellText (2, BundleModel::kSaveTo), "007");
    EXPECT_TRUE (dialog->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (dialog->isVisible());
}

// Issue 156: a bundle's preset of another model went to the unit with values at indexes
// its blocks' layouts do not share.
TEST_F (BundleImport, APresetOfAnotherModelNamesTheBlocksItCannotCarryBeforeTheImport)
{
    bundle.presetData.reset();
    // The dump and the deviceId set below both say 17, so the bundle agrees with itself and
    // differs only from the unit. Unlike id 3 above, this preset can still be imported.
    ASSERT_TRUE (EncodeVort3EmulatorPresetDump (GenerateVort3EmulatorPreset (17, 4), 17, 0, 4, bundle.presetData));
    bundle.deviceId = 17;
    dialog->OpenBundle (&bundle);
    // Choosing every row rules out the question about missing items, so the one shown must be
    // about the blocks.
    dialog->GetModel().SetAllChosen (true);
    dialog->StartImport(); // answered Cancel
    ASSERT_EQ (s.dialogs.GetShown().size(), 1u);
    EXPECT_TRUE (s.dialogs.LastText().startsWith ("The settings of these blocks cannot be carried to the ")) << s.dialogs.LastText();
    EXPECT_TRUE (s.dialogs.LastText().contains ("Amp 1")) << s.dialogs.LastText();
    EXPECT_TRUE (device.log.isEmpty());

    // The loss of settings is a warning, not a refusal: after a yes the import goes to the device.
    s.dialogs.AnswerNext (true);
    dialog->StartImport();
    EXPECT_EQ (device.log, juce::StringArray ("import"));
}
