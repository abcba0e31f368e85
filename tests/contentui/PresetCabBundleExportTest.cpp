/*
 * Drives the preset bundle export dialog against a fake device and scripted file choosers,
 * checking what it shows and what ends up in the saved zip. The fixture fills a bundle with a
 * preset and one cab; tests then add entries or alter the device's grid and NAM flag before
 * calling ShowForPreset. That call decides the section and the ticks, so later changes go through
 * the boxes themselves. Saving tests queue the chooser's answer before SaveBundle and load the
 * written file again to compare its entries.
 */
#include "contentui/PresetCabBundleExport.h"

#include "librarian/BrowserTestRig.h"
#include "skin/Vort3ImageDepot.h"
#include "support/BundleFixtures.h"
#include "support/FakeBundleDialogDevice.h"
#include "widgets/VEXLPaintedButton.h"

#include <gtest/gtest.h>

using namespace bundlefix;

namespace
{
// The same ids serve in the device's grid, in the bundle's entries and in FindGroup, which is how
// a block on the grid meets its boxes.
constexpr int kCab1 = 62, kCab2 = 63, kIrPlayer1 = 195, kNam1 = 206, kNam2 = 207;

class BundleExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        device.namSupported = false;
        device.grid = { kCab1, kNam1 };
        Preset (bundle);
        // After the block id come channel and slot, then bank and number, both counted from zero:
        // 2 and 0 here are captioned "U1.0001".
        AddCab (bundle, kCab1, 0, 0, 2, 0, "Tight", "cabs/Tight.syx");
    }

    // Kept out of SetUp so that a test can change the device and the bundle first. The dialog gets
    // plain pointers to the fixture's members and owns none of them.
    void Make()
    {
        dialog = std::make_unique<PresetCabBundleExport> (
            PresetCabBundleExport::SERVICES { &s.skin.store, &device, &s.config, &images, &s.language });
    }

    // An ASSERT cannot be used in a function that returns a value, so a missing group is recorded
    // as a failure and an empty static group keeps the reference valid.
    const BUNDLE_BLOCK_GROUP& Group (int id) const
    {
        const auto* group = dialog->FindGroup (id);
        EXPECT_NE (group, nullptr);
        static BUNDLE_BLOCK_GROUP none;
        return group != nullptr ? *group : none;
    }
    // The row runs through all channels: channel times slots per channel, plus slot. In a cab
    // block with four slots, row 5 is channel 1, slot 1, captioned "B2".
    VEXLCheckBox& Box (int id, int row) const { return *Group (id).boxes[row]; }

    /** The boxes of a block that are ticked, "c.s" each. */
    juce::StringArray Ticked (int id) const
    {
        juce::StringArray out;
        const auto& g = Group (id);
        // Division gives the channel and the remainder the slot, so box 5 of a cab block would be
        // listed as "1.1".
        for (int i = 0; i < g.boxes.size(); ++i)
            if (g.boxes[i]->getToggleState())
                out.add (juce::String (i / g.SlotsPerChannel()) + "." + juce::String (i % g.SlotsPerChannel()));
        return out;
    }

    // The placeholder tells a section that has no such label from one whose label is empty.
    juce::String ExportInfo() const { return dialog->GetExportInfo() != nullptr ? dialog->GetExportInfo()->getText() : "<none>"; }

    // A failed load is reported with its error text, but the map is still returned, so callers
    // never get a null pointer.
    std::unique_ptr<BUNDLE_MAP> ReadBack (const juce::File& file) const
    {
        auto map = std::make_unique<BUNDLE_MAP>();
        juce::String error;
        EXPECT_TRUE (map->Load (file, error)) << error;
        return map;
    }

    browserrig::Services s;
    Vort3ImageDepot images;
    FakeBundleDialogDevice device;
    BUNDLE_MAP bundle;
    // Declared last, so it is destroyed first, while the services it points to still exist.
    std::unique_ptr<PresetCabBundleExport> dialog;
};
} // namespace

TEST_F (BundleExport, OneCabInCabOneSlotOneIsTheOnlyRowTicked)
{
    Make();
    dialog->ShowForPreset (&bundle);
    EXPECT_TRUE (dialog->isVisible());
    EXPECT_EQ (dialog->GetBuiltSection(), "PresetCabBundleExport");
    EXPECT_EQ (dialog->GetDialogBounds(), juce::Rectangle<int> (70, 79, 1140, 775));
    // The grid holds a NAM block, but without NAM support only four groups are built; the NAM
    // section has six.
    ASSERT_EQ (dialog->GetGroups().size(), 4);
    EXPECT_EQ (Ticked (kCab1), juce::StringArray ("0.0"));
    EXPECT_TRUE (Box (kCab1, 0).isEnabled());
    EXPECT_FALSE (Box (kCab1, 1).isEnabled());
    EXPECT_EQ (Box (kCab1, 0).getButtonText(), "A1: U1.0001: Tight");
    EXPECT_EQ (Box (kCab1, 5).getButtonText(), "B2: ");
    EXPECT_EQ (Group (kCab1).boxes.size(), 16);
    EXPECT_EQ (Group (kIrPlayer1).boxes.size(), 8);
    // A block missing from the grid still has its group and boxes, so FindGroup succeeds; the
    // boxes are just disabled and hidden.
    for (auto* box : Group (kCab2).boxes) // not in the grid
        EXPECT_FALSE (box->isEnabled());
    // Issue 114: rows the preset holds nothing in showed as rows of unlabelled squares.
    EXPECT_TRUE (Box (kCab1, 0).isVisible());
    EXPECT_FALSE (Box (kCab1, 5).isVisible());
    for (auto* box : Group (kCab2).boxes)
        EXPECT_FALSE (box->isVisible());
    // The plain section has no running export count. It states the number of cabs instead, and the
    // NAM section does the reverse.
    EXPECT_EQ (ExportInfo(), "<none>");
    ASSERT_NE (dialog->GetCabsInfo(), nullptr);
    EXPECT_EQ (dialog->GetCabsInfo()->getText(), "(This preset uses 1 Cabs, detailed below)");
    ASSERT_NE (dialog->GetPresetName(), nullptr);
    EXPECT_EQ (dialog->GetPresetName()->getText(), "0012 - Lead");
}

TEST_F (BundleExport, TheNamSectionCountsIrsAndModelsAndTicksRaiseTheCountAtOnce)
{
    device.namSupported = true;
    device.grid = { kCab1, kNam1, kNam2 };
    // This cab has data but also a thirdValue of 1; its box starts enabled and unticked, which
    // leaves it out of the first count.
    AddCab (bundle, kCab1, 0, 1, 2, 3, "Muted", "cabs/Muted.syx").thirdValue = 1;
    AddNam (bundle, kNam1, 0, 0, "Lead", "nam/Lead.syx");
    // The entry keeps its name but loses its data, so its box, row 1 for channel 1, cannot be
    // ticked and the model is not counted.
    AddNam (bundle, kNam2, 1, 4, "Empty data", "nam/E.syx").data.reset();
    Make();
    dialog->ShowForPreset (&bundle);
    EXPECT_EQ (dialog->GetBuiltSection(), "PresetCabBundleExportNAM");
    EXPECT_EQ (dialog->GetDialogBounds(), juce::Rectangle<int> (0, 0, 1280, 932));
    ASSERT_EQ (dialog->GetGroups().size(), 6);
    EXPECT_EQ (ExportInfo(), "To Export: Preset with 1 IR, 1 NAM model");
    // Captions here lack the "A1: " prefix of the plain section, since separate channel and slot
    // labels carry that.
    EXPECT_EQ (Box (kCab1, 0).getButtonText(), "U1.0001: Tight");
    EXPECT_EQ (Box (kNam1, 0).getButtonText(), "001: Lead");
    EXPECT_TRUE (Box (kNam1, 0).getToggleState());
    EXPECT_FALSE (Box (kNam2, 1).isEnabled());
    EXPECT_EQ (Group (kCab1).channelLabels.size(), 4);
    EXPECT_EQ (Group (kCab1).slotLabels.size(), 16);
    EXPECT_EQ (Group (kNam1).slotLabels.size(), 0);
    EXPECT_EQ (dialog->GetCabsInfo(), nullptr);

    auto& muted = Box (kCab1, 1);
    EXPECT_FALSE (muted.getToggleState());
    EXPECT_TRUE (muted.isEnabled());
    // The synchronous notification runs the listeners before the call returns, so the new count
    // can be read on the next line without running the message loop.
    muted.setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (ExportInfo(), "To Export: Preset with 2 IRs, 1 NAM model");
    Box (kNam1, 0).setToggleState (false, juce::sendNotificationSync);
    EXPECT_EQ (ExportInfo(), "To Export: Preset with 2 IRs, 0 NAM models");

    // The preset name runs on behind the heading's text.
    ASSERT_NE (dialog->GetHeading(), nullptr);
    EXPECT_GT (dialog->GetPresetName()->getX(), dialog->GetHeading()->getX() + 100);
    EXPECT_EQ (dialog->GetPresetName()->getRight(), 40 + 1200);
}

TEST_F (BundleExport, CabsWithoutDataAreLockedInTheNamSectionAndDisabledInThePlainOne)
{
    // With bank -1 the caption reads "Spherova" and leaves the number out, while bank 0 with
    // number 7 below gives "F1.0008".
    AddCab (bundle, kCab1, 1, 0, -1, 2, "Sphere", "").data.reset();
    AddCab (bundle, kCab1, 1, 1, 0, 7, "Factory", "").data.reset();
    Make();
    dialog->ShowForPreset (&bundle);
    EXPECT_EQ (Box (kCab1, 4).getButtonText(), "B1: Spherova: Sphere");
    EXPECT_EQ (Box (kCab1, 5).getButtonText(), "B2: F1.0008: Factory");
    for (int row : { 4, 5 })
    {
        EXPECT_TRUE (Box (kCab1, row).isVisible());
        EXPECT_FALSE (Box (kCab1, row).isEnabled());
        EXPECT_FALSE (Box (kCab1, row).getToggleState());
    }
    EXPECT_TRUE (Group (kCab1).locks.isEmpty());

    device.namSupported = true;
    dialog->ShowForPreset (&bundle); // the section changes with the device
    // Fetched only after the second show, because the groups of the NAM section differ from those
    // checked above: locks was empty and now holds one per box.
    const auto& g = Group (kCab1);
    ASSERT_EQ (g.locks.size(), 16);
    // Boxes, locks and locked labels share the row index. A row without data shows its lock and
    // label in place of the box; row 0, which has data, shows the box.
    EXPECT_FALSE (Box (kCab1, 4).isVisible());
    EXPECT_TRUE (g.locks[4]->isVisible());
    EXPECT_TRUE (g.lockedLabels[4]->isVisible());
    EXPECT_EQ (g.lockedLabels[4]->getText(), "Spherova: Sphere");
    EXPECT_EQ (g.lockedLabels[5]->getText(), "F1.0008: Factory");
    EXPECT_FALSE (g.locks[0]->isVisible());
    EXPECT_TRUE (Box (kCab1, 0).isVisible());
    EXPECT_EQ (ExportInfo(), "To Export: Preset with 1 IR, 0 NAM models");
}

TEST_F (BundleExport, SavingWritesOnlyTheTickedEntriesEachFileOnce)
{
    device.grid = { kCab1, kIrPlayer1 };
    // Bank, number, name and path match the cab in channel A, so the map must list both uses while
    // the zip stores the file once.
    AddCab (bundle, kCab1, 1, 0, 2, 0, "Tight", "cabs/Tight.syx"); // the same IR in channel B
    AddCab (bundle, kIrPlayer1, 0, 0, 3, 4, "Room", "cabs/Room.syx");
    Make();
    dialog->ShowForPreset (&bundle);
    Box (kIrPlayer1, 0).setToggleState (false, juce::sendNotificationSync);

    // The name has no extension and the test does not create the "out" folder, so the save has to
    // supply both.
    const auto chosen = s.tmp.Get().getChildFile ("out").getChildFile ("My Lead");
    s.dialogs.ChooseNext (chosen);
    dialog->SaveBundle();
    const auto written = chosen.withFileExtension (".vexlBundle");
    ASSERT_TRUE (written.existsAsFile());
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_EQ (s.config.m_mruDirectory, written.getParentDirectory().getFullPathName());
    ASSERT_FALSE (s.dialogs.GetShown().empty());
    EXPECT_EQ (s.dialogs.GetShown()[0].patterns, "*.vexlBundle");
    // The proposed name is the bare preset name, without the "0012 - " that the dialog shows
    // before it.
    EXPECT_EQ (s.dialogs.GetShown()[0].start.getFileName(), "Lead");
    // Issue 114: the chooser named a plain preset export, and nothing said it was done.
    EXPECT_EQ (s.dialogs.GetShown()[0].title, "Export Preset Bundle");
    ASSERT_EQ (s.dialogs.GetShown().size(), 2u);
    EXPECT_EQ (s.dialogs.GetShown()[1].kind, "message");
    EXPECT_EQ (s.dialogs.GetShown()[1].text, "The preset bundle was saved as \"My Lead.vexlBundle\".");

    const auto map = ReadBack (written);
    ASSERT_EQ (map->cabs.size(), 2);
    EXPECT_NE (map->FindCab (kCab1, 0, 0), nullptr);
    EXPECT_NE (map->FindCab (kCab1, 1, 0), nullptr);
    EXPECT_EQ (map->FindCab (kIrPlayer1, 0, 0), nullptr);
    EXPECT_EQ (map->presetName, "Lead");
    juce::ZipFile zip (written);
    EXPECT_EQ (zip.getNumEntries(), 3); // the map, the preset and Tight once
}

TEST_F (BundleExport, AFailedOrCancelledSaveKeepsEveryEntryForTheNextOne)
{
    // issue 64: the dialog's own map kept the removals of a save that did not happen
    Make();
    dialog->ShowForPreset (&bundle);
    // Unticking makes the coming saves drop this cab. If they dropped it from the bundle on show
    // instead of a copy, the last save could not bring it back.
    Box (kCab1, 0).setToggleState (false, juce::sendNotificationSync);
    // No answer has been queued for the chooser, which counts as Cancel.
    dialog->SaveBundle(); // cancelled
    EXPECT_TRUE (dialog->isVisible());

    // An ordinary file stands where the parent folder should be, so nothing can be created beneath
    // it and the write fails.
    const auto blocker = s.tmp / "blocker";
    ASSERT_TRUE (blocker.replaceWithText ("a file where the folder would be"));
    s.dialogs.ChooseNext (blocker.getChildFile ("x.vexlBundle"));
    dialog->SaveBundle();
    EXPECT_TRUE (dialog->isVisible());
    // The cancelled chooser, the answered chooser and then the error message.
    ASSERT_EQ (s.dialogs.GetShown().size(), 3u);
    EXPECT_EQ (s.dialogs.GetShown()[2].kind, "message");
    EXPECT_EQ (s.dialogs.GetShown()[2].title, "Rigwright III");
    EXPECT_TRUE (s.dialogs.GetShown()[2].text.isNotEmpty());

    Box (kCab1, 0).setToggleState (true, juce::sendNotificationSync);
    const auto file = s.tmp / "again.vexlBundle";
    s.dialogs.ChooseNext (file);
    dialog->SaveBundle();
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_NE (ReadBack (file)->FindCab (kCab1, 0, 0), nullptr);
}

TEST_F (BundleExport, EscapeAndCancelHideTheDialog)
{
    Make();
    // A null bundle still opens the dialog.
    dialog->ShowForPreset (nullptr);
    EXPECT_TRUE (dialog->isVisible());
    EXPECT_TRUE (dialog->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (dialog->isVisible());
    // Returning false leaves a key the dialog has no use for to other handlers.
    EXPECT_FALSE (dialog->keyPressed (juce::KeyPress ('a')));
    dialog->ShowForPreset (&bundle);
    ASSERT_NE (dialog->GetCancelButton(), nullptr);
    dialog->GetCancelButton()->triggerClick();
    // triggerClick only posts the click, so the message loop must run before the result can be
    // seen.
    slcrig::Settle();
    EXPECT_FALSE (dialog->isVisible());
}

// issue 138: one cab used on channels A-D counted as "4 IRs", though the bundle holds it once.
TEST_F (BundleExport, OneCabOnFourChannelsCountsAsOneIr)
{
    device.namSupported = true;
    device.grid = { kCab1 };
    for (int channel = 1; channel < 4; ++channel)
        AddCab (bundle, kCab1, channel, 0, 2, 0, "Tight", "cabs/Tight.syx");
    Make();
    dialog->ShowForPreset (&bundle);
    // With four slots per channel these rows are slot 0 of channels 0 to 3. All four are ticked,
    // yet the count goes by file and stays at one.
    for (int row : { 0, 4, 8, 12 })
        EXPECT_TRUE (Box (kCab1, row).getToggleState()) << row;
    EXPECT_EQ (ExportInfo(), "To Export: Preset with 1 IR, 0 NAM models");
}
