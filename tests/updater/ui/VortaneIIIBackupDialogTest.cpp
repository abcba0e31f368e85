/*
 * Checks which items a backup dialog offers for a given firmware and preset count, where it places
 * them and what selection it hands back. BackupDialogRig feeds a made-up device to the dialog, and
 * the tests then tick items or press OK by calling the dialog's click handler directly. Refusals
 * go to an alert recorder that the tests read back, so a wrong choice can be checked by its
 * message as well as by the listener staying uncalled.
 */
#include "updater/ui/VortaneIIIBackupDialog.h"

#include "support/DeviceInfos.h"
#include "support/FirmletSheetRig.h"
#include "support/OffscreenRendering.h"
#include "updater/ui/VEXLSpinControl.h"

#include <gtest/gtest.h>

namespace
{
using namespace lfrender;
using D = VortaneIIIBackupDialog;

// The preset count is read from word 4 and the other words stay zero, so the tests tell devices
// apart by presets and firmware alone.
DEVICE_CAPS Caps (uint16_t presets)
{
    DEVICE_CAPS caps {};
    caps.words[4] = presets;
    return caps;
}

/** The dialog on the updater skin for a device of that firmware and preset count. */
struct BackupDialogRig
{
    BackupDialogRig (uint32_t major, uint16_t presets, int offset = 0)
    {
        // The offset is set before the device info here, and no test changes it afterwards, so
        // this order is the one covered.
        dialog.SetPresetNumberOffset (offset);
        dialog.SetDeviceInfo (MakeDeviceInfo (0x10, major, 2), Caps (presets));
    }
    void Choose (int option)
    {
        auto* toggle = dialog.GetToggle (option);
        // The state is set silently and the handler called by hand, so the dialog reacts exactly
        // once and before this method returns.
        toggle->setToggleState (true, juce::dontSendNotification);
        dialog.buttonClicked (toggle);
    }
    FirmletTestSkin skin;
    D dialog { &skin.store };
};

juce::String Dash (const char* text)
{
    // Puts an en dash, U+2013, for each hyphen, so that the expected labels can be written in
    // plain ASCII.
    return juce::String (text).replace ("-", juce::String::charToString ((juce::juce_wchar) 0x2013));
}

// Pairs each text with its id, as in "USER 1=2", since the dialog works with the ids and these are
// not consecutive.
juce::StringArray ComboItems (const juce::ComboBox& combo)
{
    juce::StringArray items;
    for (int i = 0; i < combo.getNumItems(); ++i)
        items.add (combo.getItemText (i) + "=" + juce::String (combo.getItemId (i)));
    return items;
}
} // namespace

TEST (VortaneIIIBackupDialog, EachDeviceGetsItsSectionBanksAndRanges)
{
    struct CASE
    {
        uint32_t major;
        uint16_t presets;
        const char* section;
        bool upperBanks, px, cab2;
        juce::StringArray banks;
        int namMax;
    } cases[] = {
        { 20, 512, "VortaneIIIBackupSkin", false, false, true, { "USER 1=2", "USER 2=3" }, -1 },
        { 33, 512, "VortaneIIIBackupSkin-markI-NAM", false, false, false, { "USER 1=2" }, 128 },
        { 33, 1024, "VortaneIIIBackupSkin-markII-NAM", true, true, true, { "USER 1=2", "USER 2=3", "USER 3 (PX)=6" }, 256 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.section);
        BackupDialogRig rig (c.major, c.presets);
        auto& d = rig.dialog;
        ASSERT_TRUE (rig.skin.loaded);
        EXPECT_EQ (d.GetSectionName(), c.section);
        for (int bank = 4; bank < 8; ++bank)
        {
            auto* t = d.GetToggle (D::kBankA + bank);
            // The toggles of absent banks still exist and are merely hidden, so the pointer must
            // be valid for each device.
            ASSERT_NE (t, nullptr);
            EXPECT_EQ (t->isVisible(), c.upperBanks);
            EXPECT_EQ (d.IsItemChecked (D::kBankA + bank), c.upperBanks);
        }
        EXPECT_EQ (d.IsItemChecked (D::kCabBankPX), c.px);
        EXPECT_EQ (d.IsItemChecked (D::kCabBank2), c.cab2);
        ASSERT_NE (d.GetBankCombo(), nullptr);
        EXPECT_EQ (ComboItems (*d.GetBankCombo()), c.banks);
        if (c.namMax > 0)
        {
            ASSERT_NE (d.GetNamField(), nullptr);
            EXPECT_EQ (d.GetNamField()->GetMaximum(), c.namMax);
        }
        else
            EXPECT_EQ (d.GetNamField(), nullptr);

        // Select All and Invert never tick what the device does not have.
        d.SelectItems (0);
        // Inverting a cleared dialog would tick everything, so a hidden bank H that stays off
        // shows that absent items are skipped.
        d.SelectItems (-1);
        EXPECT_EQ (d.IsItemChecked (D::kBankA + 7), c.upperBanks);
        d.SelectItems (1);
        EXPECT_EQ (d.IsItemChecked (D::kCabBankPX), c.px);
    }
}

TEST (VortaneIIIBackupDialog, TheWorkedLayout)
{
    BackupDialogRig rig (33, 1024);
    auto& d = rig.dialog;
    // Rows are 28 pixels apart: bank A sits at 96 and bank H at 96 + 7 * 28 = 292.
    for (int bank = 0; bank < 8; ++bank)
        EXPECT_EQ (d.GetToggle (D::kBankA + bank)->getPosition(), juce::Point<int> (47, 96 + 28 * bank));
    EXPECT_EQ (d.GetToggle (D::kCabBank1)->getY(), 96);
    EXPECT_EQ (d.GetToggle (D::kNamBank)->getY(), 180);
    EXPECT_EQ (d.GetToggle (D::kSystem)->getPosition(), juce::Point<int> (309, 208));
    EXPECT_EQ (d.GetSystemDescription()->getBounds(), juce::Rectangle<int> (331, 232, 254, 32));
    EXPECT_EQ (d.GetDividerY(), 330);
    EXPECT_EQ (d.GetToggle (D::kSinglePreset)->getPosition(), juce::Point<int> (25, 346));
    EXPECT_EQ (d.GetToggle (D::kSingleCab)->getY(), 374);
    EXPECT_EQ (d.GetToggle (D::kSingleNam)->getY(), 402);
    // The number fields are 26 high and start two pixels above their toggles: 344 against 346, 372
    // against 374, 400 against 402.
    EXPECT_EQ (d.GetPresetField()->getBounds(), juce::Rectangle<int> (309, 344, 92, 26));
    EXPECT_EQ (d.GetSlotField()->getBounds(), juce::Rectangle<int> (441, 372, 92, 26));
    EXPECT_EQ (d.GetNamField()->getBounds(), juce::Rectangle<int> (309, 400, 92, 26));

    const auto image = Render (d);
    KeepForALook (image, "VortaneIIIBackupDialog.png");
    // More than 500 of the 560 pixels in a strip one pixel high must match, which proves a line
    // across the width and leaves room for blended ends.
    EXPECT_GT (CountNear (image, { 25, 330, 560, 1 }, juce::Colour (0xff2d2d2d)), 500);
    EXPECT_GT (CountNear (image, { 25, 440, 560, 1 }, juce::Colour (0xff2d2d2d)), 500);
}

TEST (VortaneIIIBackupDialog, TheNumberingOffsetMovesTheBankRanges)
{
    for (const auto& [offset, first, last, presetMin] :
         { std::tuple { 0, "Preset Bank A (000-127)", "Preset Bank H (896-1023)", 0 },
           std::tuple { 1, "Preset Bank A (001-128)", "Preset Bank H (897-1024)", 1 } })
    {
        BackupDialogRig rig (33, 1024, offset);
        EXPECT_EQ (rig.dialog.GetToggle (D::kBankA)->getButtonText(), Dash (first));
        EXPECT_EQ (rig.dialog.GetToggle (D::kBankA + 7)->getButtonText(), Dash (last));
        EXPECT_EQ (rig.dialog.GetPresetField()->GetMinimum(), presetMin);
        EXPECT_EQ (rig.dialog.GetPresetField()->GetMaximum(), presetMin + 1023);
    }
}

TEST (VortaneIIIBackupDialog, OneUserCabByBankAndSlot)
{
    RecordingAlertFallback alerts;
    BackupDialogRig rig (33, 1024);
    auto& d = rig.dialog;
    rig.Choose (D::kSingleCab);
    EXPECT_TRUE (d.GetBankCombo()->isVisible());
    // The synchronous notification makes the dialog take in the new bank before the slot is set.
    d.GetBankCombo()->setSelectedId (3, juce::sendNotificationSync);
    d.GetSlotField()->SetValue (5);
    BACKUP_SELECTION s;
    d.GetSelection (s);
    EXPECT_TRUE (s.singleUserCab);
    // The bank id and the slot share one number: 3 * 1024 + 5 = 3077.
    EXPECT_EQ (s.userCab, 3077);
    EXPECT_TRUE (d.CanClose());

    d.GetSlotField()->SetValue (100);
    d.GetBankCombo()->setSelectedId (6, juce::sendNotificationSync);
    // Slot 100 does not fit the bank just chosen, which ends at 64. It is reset to 0, not clamped
    // to 64, so the user must enter a slot again before the dialog can close.
    EXPECT_EQ (d.GetSlotField()->GetText(), "00");
    EXPECT_FALSE (d.CanClose());
    ASSERT_EQ (alerts.GetShown().size(), 1u);
    EXPECT_EQ (alerts.GetShown()[0].message, "Please enter a valid user cab number between 1 and 64");
    EXPECT_EQ (alerts.GetShown()[0].title, "Rigwright III");
}

TEST (VortaneIIIBackupDialog, NothingTickedIsRefused)
{
    RecordingAlertFallback alerts;
    BackupDialogRig rig (33, 1024);
    struct Listener final : firmletPanel::Listener
    {
        void panelOkay() override { ++okays; }
        void panelCancel() override {}
        void panelShowSendPage() override {}
        int okays = 0;
    } listener;
    rig.dialog.SetListener (&listener);
    rig.dialog.SelectItems (0);
    rig.dialog.buttonClicked (rig.dialog.GetOkButton());
    // With nothing ticked, OK must stop at the alert and never reach the listener. The same press
    // gets through once items are ticked.
    EXPECT_EQ (listener.okays, 0);
    ASSERT_EQ (alerts.GetShown().size(), 1u);
    EXPECT_EQ (alerts.GetShown()[0].message, "Select at least one item to back up.");
    rig.dialog.SelectItems (1);
    rig.dialog.buttonClicked (rig.dialog.GetOkButton());
    EXPECT_EQ (listener.okays, 1);
}
