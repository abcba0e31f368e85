/*
 * Opens made-up bundles against a fake device and checks the import table built from them. Opening
 * merges entries that share a file into one row, drops what the device cannot take and proposes a
 * location for each row, but chooses nothing. Rows become chosen by setting a destination, by the
 * picker, by the automatic search for empty slots or all at once, and the choice is written back
 * to the entries of the map. The fake device supplies the current names and logs the refreshes
 * asked of it, so tests change its lists to steer the outcome.
 */
#include "contentui/BundleImportModel.h"

#include "librarian/BrowserTestRig.h"
#include "skin/Vort3ImageDepot.h"
#include "support/BundleFixtures.h"
#include "support/FakeBundleDialogDevice.h"

#include <gtest/gtest.h>

using namespace bundlefix;

namespace
{
constexpr int kCab1 = 62, kIrPlayer1 = 195, kNam1 = 206;

// Gives each test its own device, empty bundle and model, already connected. A test fills the
// bundle, adjusts the device and then calls Open, which builds the rows.
class BundleImportModel : public ::testing::Test
{
protected:
    void SetUp() override { model.SetServices (&device, &s.config, nullptr); }

    /** Preset 12, two IR files (the first used by two slots) and one NAM model. */
    void FillStandard()
    {
        Preset (bundle);
        AddCab (bundle, kCab1, 0, 0, 2, 0, "Tight", "cabs/Tight.syx");
        AddCab (bundle, kCab1, 1, 0, 2, 0, "Tight", "cabs/Tight.syx");
        AddCab (bundle, kIrPlayer1, 0, 0, 3, 4, "Room", "cabs/Room.syx");
        AddNam (bundle, kNam1, 0, 0, "Lead", "nam/Lead.syx");
    }

    // Reads one column from top to bottom, the preset's row included if there is one, so a whole
    // table can be compared in one line.
    juce::StringArray Column (int column) const
    {
        juce::StringArray out;
        for (int r = 0; r < model.GetRows().size(); ++r)
            out.add (model.GetCellText (r, column));
        return out;
    }

    browserrig::Services s;
    FakeBundleDialogDevice device;
    BUNDLE_MAP bundle;
    // Declared last and so destroyed first, while the config, device and bundle whose addresses it
    // was given still exist.
    BundleModel model;
};
} // namespace

TEST_F (BundleImportModel, RowsNumberThePresetEachFileAndEachModelWithTheirProposedLocations)
{
    FillStandard();
    device.namNames.set (0, "");
    const auto opened = model.Open (&bundle);
    EXPECT_TRUE (opened.presetImportable);
    EXPECT_TRUE (opened.namSupported);
    // Four rows from five items: both slots that use cabs/Tight.syx share row 2.
    EXPECT_EQ (Column (BundleModel::kItem), juce::StringArray ({ "  1 Preset", "  2 IR", "  3 IR", "  4 NAM" }));
    EXPECT_EQ (Column (BundleModel::kName), juce::StringArray ({ "Lead", "Tight", "Room", "Lead" }));
    // Bank 2 is shown as U1 and bank 3 as U2. IR and NAM numbers are shown one higher than stored,
    // so bank 3, number 4 reads U2.0005, while the preset keeps its stored number 12.
    EXPECT_EQ (Column (BundleModel::kSaveTo), juce::StringArray ({ "0012", "U1.0001", "U2.0005", "001" }));
    // The preset's cell is blank because the device's list does not reach index 12. The NAM slot's
    // empty name is shown as <EMPTY>.
    EXPECT_EQ (Column (BundleModel::kCurrent), juce::StringArray ({ "", "Cab 2.0", "Cab 3.4", "<EMPTY>" }));
    EXPECT_EQ (model.CountChosen(), 0);
    EXPECT_FALSE (model.GetMap().importPreset);

    // Lengthens the list until index 12 exists. The cell below then shows the new name without
    // another Open, so it is read from the device when asked for.
    while (device.presets.size() < 13)
        device.presets.add ("<EMPTY>");
    device.presets.set (12, "Old Lead");
    EXPECT_EQ (model.GetCellText (0, BundleModel::kCurrent), "Old Lead");
}

TEST_F (BundleImportModel, ALocationGoesToEveryEntryOfTheRowsFile)
{
    FillStandard();
    model.Open (&bundle);
    // A location is one number, bank * 1024 + number: 3 * 1024 + 7 = 3079 stands for bank 3,
    // number 7.
    model.SetDestination (1, 3 * 1024 + 7);
    const auto& map = model.GetMap();
    for (int i : { 0, 1 })
    {
        EXPECT_EQ (map.cabs[i]->bank, 3);
        EXPECT_EQ (map.cabs[i]->number, 7);
        EXPECT_TRUE (map.cabs[i]->importEntry);
    }
    EXPECT_FALSE (map.cabs[2]->importEntry);
    // Rows are counted, not entries: two entries were marked but they share one file.
    EXPECT_EQ (model.CountChosen(), 1);
    model.SetDestination (9, 0); // outside the table: nothing
    EXPECT_EQ (model.CountChosen(), 1);
}

TEST_F (BundleImportModel, OpeningFitsTheBundleToTheDevice)
{
    struct CASE
    {
        const char* what;
        int deviceId;
        int slotCount;
        bool nam;
        bool presetRow;
        juce::String exportingModel;
        juce::StringArray names; // the IR and NAM rows' names, in order
        juce::StringArray saveTo;
    };
    // Tight, Huge and the two empties enter each case alike. When the preset cannot go, Huge is no
    // longer proposed at its stored number 9 (U3PX.0010) but at the start of its bank, U3PX.0001.
    const CASE cases[] = {
        { "a compatible model keeps the preset and its empties", 0x12, 4, true, true, {},
          { "Tight", "<EMPTY>", "EMPTY", "Huge", "Lead" }, { "U1.0001", "U1.0003", "U1.0004", "U3PX.0010", "001" } },
        { "another family drops the preset and the empties", 3, 4, true, false, "Vortane II Original/MK II",
          { "Tight", "Huge", "Lead" }, { "U1.0001", "U3PX.0001", "001" } },
        { "an unknown model is another device", 0x55, 4, true, false, "another device",
          { "Tight", "Huge", "Lead" }, { "U1.0001", "U3PX.0001", "001" } },
        { "empties past the model's slots go", 16, 2, true, true, {}, { "Tight", "Huge", "Lead" },
          { "U1.0001", "U3PX.0010", "001" } },
        { "without NAM support no models", 16, 4, false, true, {}, { "Tight", "<EMPTY>", "EMPTY", "Huge" },
          { "U1.0001", "U1.0003", "U1.0004", "U3PX.0010" } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        BUNDLE_MAP b;
        Preset (b, c.deviceId);
        AddCab (b, kCab1, 0, 0, 2, 0, "Tight", "cabs/Tight.syx");
        AddCab (b, kCab1, 0, 2, 2, 2, "<EMPTY>", "cabs/E1.syx");
        AddCab (b, kCab1, 0, 3, 2, 3, "EMPTY", "cabs/E2.syx");
        AddCab (b, kIrPlayer1, 0, 0, 6, 9, "Huge", "cabs/Huge.syx", true);
        AddNam (b, kNam1, 0, 0, "Lead", "nam/Lead.syx");
        device.slotCount = c.slotCount;
        device.namSupported = c.nam;
        const auto opened = model.Open (&b);
        EXPECT_EQ (opened.presetImportable, c.presetRow);
        // Names the exporting model only when the preset is refused; for a compatible one it stays
        // empty.
        EXPECT_EQ (opened.exportingModel, c.exportingModel);
        auto names = Column (BundleModel::kName);
        auto saveTo = Column (BundleModel::kSaveTo);
        if (c.presetRow)
        {
            EXPECT_EQ (model.GetCellText (0, BundleModel::kItem), "  1 Preset");
            // Takes the preset's row off so that the rest lines up with the lists in the cases,
            // which name IR and NAM rows only.
            names.remove (0);
            saveTo.remove (0);
        }
        EXPECT_EQ (names, c.names);
        EXPECT_EQ (saveTo, c.saveTo);
        EXPECT_FALSE (model.GetMap().importPreset);
    }
}

TEST_F (BundleImportModel, ABankThatIsNoUserBankRenumbersEveryCabInTheFirstBankOfItsKind)
{
    Preset (bundle);
    AddCab (bundle, kCab1, 0, 0, 2, 5, "Tight", "cabs/Tight.syx");
    AddCab (bundle, kCab1, 0, 1, 0, 40, "Factory", "cabs/Factory.syx"); // bank 0 is no user bank
    AddCab (bundle, kCab1, 1, 0, 6, 9, "Huge", "cabs/Huge.syx", true);
    AddCab (bundle, kCab1, 1, 1, 3, 9, "Room", "cabs/Room.syx");
    device.hasPlenixBank = false; // bank 6 is no user bank either, and Plenix IRs keep theirs
    model.Open (&bundle);
    // One cab in bank 0 is enough to renumber its whole kind in bundle order: Tight loses number
    // 5, Factory comes second, and Room leaves bank 3 for U1.0003. Huge is not counted among them
    // and keeps number 9, shown as 0010.
    EXPECT_EQ (Column (BundleModel::kSaveTo), juce::StringArray ({ "0012", "U1.0001", "U1.0002", "U3PX.0010", "U1.0003" }));

    device.hasPlenixBank = true;
    model.Open (&bundle);
    // With the bank present, Huge is renumbered too, but counted on its own, so it starts at 0001.
    EXPECT_EQ (Column (BundleModel::kSaveTo), juce::StringArray ({ "0012", "U1.0001", "U1.0002", "U3PX.0001", "U1.0003" }));
}

TEST_F (BundleImportModel, AModelPastTheSlotCountIsProposedAtTheFirstSlotAndAShortListIsRefreshed)
{
    Preset (bundle);
    AddNam (bundle, kNam1, 0, 200, "Lead", "nam/Lead.syx");
    model.Open (&bundle);
    EXPECT_EQ (model.GetCellText (1, BundleModel::kSaveTo), "001");
    // The list already has the expected length, so opening asks for no refresh.
    EXPECT_TRUE (device.log.isEmpty());

    device.namListed = false; // the list is not read yet: its count differs
    model.Open (&bundle);
    EXPECT_EQ (device.log, juce::StringArray ("refresh nam"));
}

TEST_F (BundleImportModel, AutoPickTakesTheFirstEmptySlotsBankAfterBank)
{
    Preset (bundle);
    AddCab (bundle, kCab1, 0, 0, 2, 0, "A", "cabs/A.syx");
    AddCab (bundle, kCab1, 0, 1, 2, 1, "B", "cabs/B.syx");
    AddCab (bundle, kCab1, 0, 2, 2, 2, "C", "cabs/C.syx");
    AddCab (bundle, kCab1, 0, 3, 6, 0, "Huge", "cabs/Huge.syx", true);
    AddNam (bundle, kNam1, 0, 0, "N1", "nam/N1.syx");
    AddNam (bundle, kNam1, 1, 0, "N2", "nam/N2.syx");
    // User 1 gets one empty slot and User 2 three, so the search has to move on to the next bank
    // after the first cab. Both "" and <EMPTY> count as empty.
    device.cabNames[2].set (5, "<EMPTY>");
    device.cabNames[3].set (1, "");
    device.cabNames[3].set (2, "<EMPTY>");
    device.cabNames[3].set (6, "<EMPTY>");
    device.cabNames[6].set (3, "<EMPTY>");
    device.namNames.set (2, "");
    device.namNames.set (5, "<EMPTY>");
    device.presets.set (6, "<EMPTY>");
    device.presets.set (7, "<EMPTY>");
    model.Open (&bundle);
    model.AutoPick();
    // A takes index 5 of bank 2, shown as U1.0006. B and C take indices 1 and 2 of bank 3, and
    // index 6 is left over. Huge looks in bank 6 alone. The models take 2 and 5, and the preset
    // takes 6, the first of its two empties, shown without adding one. No slot is given out twice.
    EXPECT_EQ (Column (BundleModel::kSaveTo),
               juce::StringArray ({ "0006", "U1.0006", "U2.0002", "U2.0003", "U3PX.0004", "003", "006" }));
    EXPECT_EQ (model.CountChosen(), 7);
    EXPECT_TRUE (model.GetMap().importPreset);
}

TEST_F (BundleImportModel, AutoPickLeavesWhatFindsNoRoomUnchosen)
{
    Preset (bundle);
    AddCab (bundle, kCab1, 0, 0, 2, 0, "A", "cabs/A.syx");
    AddCab (bundle, kCab1, 0, 1, 2, 1, "B", "cabs/B.syx");
    AddNam (bundle, kNam1, 0, 0, "N1", "nam/N1.syx");
    device.cabNames[3].set (4, "<EMPTY>");
    model.Open (&bundle);
    model.AutoPick();
    const auto& rows = model.GetRows();
    EXPECT_FALSE (rows[0].chosen); // no empty preset
    EXPECT_TRUE (rows[1].chosen);
    EXPECT_FALSE (rows[2].chosen); // User 2 had one empty slot only
    EXPECT_FALSE (rows[3].chosen);
    // The cab was stored for User 1, but the search goes by empty slots and not by the stored
    // bank: index 4 of bank 3 reads U2.0005.
    EXPECT_EQ (Column (BundleModel::kSaveTo)[1], "U2.0005");
    EXPECT_FALSE (model.GetMap().importPreset);
}

TEST_F (BundleImportModel, UseCurrentChoosesEveryRowAndThePresetOnlyWhenItCanGo)
{
    FillStandard();
    model.Open (&bundle);
    model.SetAllChosen (true);
    EXPECT_EQ (model.CountChosen(), 4);
    EXPECT_TRUE (model.GetMap().importPreset);

    // Device 3 belongs to another family, so the reopened table has no preset row and choosing
    // everything leaves the preset out.
    bundle.deviceId = 3;
    model.Open (&bundle);
    model.SetAllChosen (true);
    EXPECT_EQ (model.CountChosen(), 3);
    EXPECT_FALSE (model.GetMap().importPreset);
}

TEST_F (BundleImportModel, EachRowsPickerOffersItsOwnKindOfLocation)
{
    Preset (bundle);
    AddCab (bundle, kCab1, 0, 0, 2, 1, "Tight", "cabs/Tight.syx");
    AddCab (bundle, kCab1, 0, 1, 6, 0, "Huge", "cabs/Huge.syx", true);
    AddNam (bundle, kNam1, 0, 3, "Lead", "nam/Lead.syx");
    device.presets.set (2, "<EMPTY>");
    device.cabNames[2].set (1, "<EMPTY>");
    device.cabNames[2].set (2, "<EMPTY>");
    device.namNames.set (3, "");
    device.namNames.set (4, "");
    model.Open (&bundle);

    std::vector<SLC_ITEM> items;
    std::vector<PICKER_BANK> banks;
    EXPECT_EQ (model.BuildPickerItems (0, items, banks), 0);
    ASSERT_EQ (items.size(), 8u);
    EXPECT_TRUE (banks.empty());
    // Presets are numbered from 0 in the picker, while the IR and NAM lists below start at 1.
    EXPECT_EQ (items[0].number, "0  ");
    EXPECT_EQ (items[2].name, "<EMPTY>");
    EXPECT_TRUE (items[2].hasNameColour);
    EXPECT_FALSE (items[1].hasNameColour);

    items.clear();
    EXPECT_EQ (model.BuildPickerItems (1, items, banks), 11);
    ASSERT_EQ (banks.size(), 2u);
    EXPECT_EQ (banks[0].name, "User 1");
    EXPECT_EQ (banks[1].name, "User 2");
    // Two banks of eight names each, in one list. An item's id is its location, so bank 2 starts
    // at 2 * 1024 = 2048 and bank 3, from item 8 on, at 3072.
    ASSERT_EQ (items.size(), 16u);
    EXPECT_EQ (items[0].id, 2048);
    EXPECT_EQ (items[0].number, "U1.1  ");
    EXPECT_EQ (items[8].id, 3072);
    EXPECT_FALSE (items[1].hasNameColour); // the row's own location is not greyed
    EXPECT_TRUE (items[2].hasNameColour);

    items.clear();
    banks.clear();
    model.BuildPickerItems (2, items, banks);
    // This row's IR is of the kind kept in bank 6, so that is the one bank offered, just as the
    // row above was not offered it.
    ASSERT_EQ (banks.size(), 1u);
    EXPECT_EQ (banks[0].name, "User 3 (PX)");
    EXPECT_EQ (items[0].id, 6 * 1024);

    items.clear();
    banks.clear();
    EXPECT_EQ (model.BuildPickerItems (3, items, banks), 60);
    ASSERT_EQ (items.size(), 8u);
    EXPECT_EQ (items[3].name, "<EMPTY>");
    // Index 3 is the row's own location and keeps its normal colour although it is empty; the
    // empty slot next to it is coloured.
    EXPECT_FALSE (items[3].hasNameColour);
    EXPECT_TRUE (items[4].hasNameColour);
    EXPECT_EQ (items[4].number, "5  ");
}

TEST_F (BundleImportModel, PickerChoicesRefreshesAndNotificationsReachTheRow)
{
    Vort3ImageDepot images;
    PickerWindow picker { 1280, 932, "PickerWindow", &s.skin.store, &s.config, &images };
    FillStandard();
    model.SetPicker (&picker);
    model.Open (&bundle);

    model.OpenPicker (2);
    EXPECT_TRUE (picker.isVisible());
    EXPECT_TRUE (model.IsPickerShown());
    // The picker starts at the proposed location: Room is stored in bank 3, number 4, which gives
    // 3076.
    EXPECT_EQ (picker.GetCurrentValue(), 3 * 1024 + 4);

    // A refresh asks the device for the list that fits the row and leaves the picker open, unlike
    // a choice.
    picker.SetResult (PICKER_REFRESH, {});
    slcrig::Settle();
    EXPECT_EQ (device.log, juce::StringArray ("refresh cabs"));
    EXPECT_TRUE (picker.isVisible());

    device.cabNames[3].set (0, "New");
    device.Notify (22); // the refresh ended: the list shows the new names
    EXPECT_TRUE (picker.isVisible());
    device.Notify (24);
    EXPECT_TRUE (picker.isVisible());

    picker.SetResult (PICKER_CHOSEN, { 6 * 1024 + 1 }); // a Plenix slot: not an item of this row's picker
    slcrig::Settle();
    // A value that is not on the list still closes the picker, but the row stays unchosen.
    EXPECT_FALSE (picker.isVisible());
    EXPECT_EQ (model.CountChosen(), 0);

    model.OpenPicker (2);
    picker.SetResult (PICKER_CHOSEN, { 3 * 1024 + 6 });
    slcrig::Settle();
    EXPECT_FALSE (picker.isVisible());
    EXPECT_FALSE (model.IsPickerShown());
    EXPECT_EQ (model.GetCellText (2, BundleModel::kSaveTo), "U2.0007");
    EXPECT_TRUE (model.GetRows()[2].chosen);

    device.Notify (22); // the user closed it: it stays closed
    EXPECT_FALSE (picker.isVisible());

    model.OpenPicker (0);
    picker.SetResult (PICKER_REFRESH, {});
    slcrig::Settle();
    // The picker is still open for row 0 here, since a refresh does not close it. Opening it for
    // row 3 moves it to that row, so the next refresh asks for the NAM list.
    model.OpenPicker (3);
    picker.SetResult (PICKER_REFRESH, {});
    slcrig::Settle();
    EXPECT_EQ (device.log, juce::StringArray ({ "refresh cabs", "refresh presets", "refresh nam" }));
    picker.SetResult (PICKER_CLOSED, {});
    slcrig::Settle();
    EXPECT_FALSE (picker.isVisible());
}

TEST_F (BundleImportModel, PickCellsShowWhetherTheRowIsChosenAndRowsAlternate)
{
    FillStandard();
    model.Open (&bundle);
    model.SetDestination (1, 2048);
    const auto& colours = model.GetColours();
    // Paints the background and then the cell on a transparent image, so a pixel that the cell
    // leaves alone shows the row's colour.
    auto paint = [&] (int row, int column) {
        juce::Image image (juce::Image::ARGB, 80, 20, true);
        juce::Graphics g (image);
        model.paintRowBackground (g, row, 80, 20, false);
        model.paintCell (g, row, column, 80, 20, false);
        return image;
    };
    // Row 0 was not chosen and shows the lock colour; row 1 was given a location above and shows
    // the unlock colour.
    EXPECT_EQ (paint (0, BundleModel::kPick).getPixelAt (4, 4).getARGB(), colours.lockBg);
    EXPECT_EQ (paint (1, BundleModel::kPick).getPixelAt (4, 4).getARGB(), colours.unlockBg);
    // The pixel lies near the right edge, past the short name. Colours follow the numbers shown,
    // which start at 1, so row index 0 is odd.
    EXPECT_EQ (paint (0, BundleModel::kName).getPixelAt (78, 2).getARGB(), colours.rowOdd);
    EXPECT_EQ (paint (1, BundleModel::kName).getPixelAt (78, 2).getARGB(), colours.rowEven);
    EXPECT_EQ (paint (2, BundleModel::kName).getPixelAt (78, 2).getARGB(), colours.rowOdd);
}

// Issue 120: 20,000 entries took 27 s to open, each file compared with every later one.
// The speed is measured in bench/; here the rows at that size.
TEST_F (BundleImportModel, TwentyThousandEntriesGiveOneRowPerFileInOrder)
{
    Preset (bundle);
    constexpr int kFiles = 10000;
    // File names repeat after 10,000 entries, so entries k and k + 10000 share a file and lie as
    // far apart as they can.
    for (int i = 0; i < 2 * kFiles; ++i)
        AddCab (bundle, kCab1, 0, 0, 2, 0, "EMPTY", juce::String (i % kFiles));
    model.Open (&bundle);
    const auto& rows = model.GetRows();
    ASSERT_EQ (rows.size(), 1 + kFiles);
    EXPECT_TRUE (rows[0].isPreset);
    for (int k = 0; k < kFiles; ++k)
    {
        ASSERT_EQ (rows[1 + k].cabIndex, k);
        // The row holds the first entry in cabIndex and lists just the later ones here: row 1 has
        // cabIndex 0 and the single shared index 10000.
        ASSERT_EQ (rows[1 + k].sharedIndices, juce::Array<int> (k + kFiles)) << k;
    }
}
