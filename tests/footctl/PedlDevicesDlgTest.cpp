/*
 * Checks the dialog that shows four pedl units side by side with the same set of controls each:
 * the version text, the panel geometry, the columns a firmware gets and the values shown. Most
 * tests show the dialog over an emulated device, run its periodic update until the answers are in,
 * and compare the controls with what the device holds. Changes from elsewhere are made through a
 * second panel on the same device, so the dialog can learn of them only by asking again. A unit's
 * parameter is the first unit's number plus its index, so unit 2 of 3606 is 3607.
 */
#include "footctl/PedlDevicesDlg.h"

#include "editor/controls/Vort3DropDownCtrl.h"
#include "editor/controls/Vort3ReadoutCtrl.h"
#include "widgets/VortaneReadout.h"
#include "widgets/VEXLDrawableButton.h"

#include "support/PedlDialogRig.h"

#include <gtest/gtest.h>

namespace
{
using DevicesRig = PedlDialogRig<PedlDevicesDlg>;
// The request kind that asks for a value as an integer; Asked without a kind counts the ordinary
// queries.
constexpr int kValueExQuery = 27;

// A missing control or readout gives an empty text, so the comparison fails with a message instead
// of crashing the test run.
juce::String Shown (Vort3ReadoutCtrl* readout)
{
    return readout != nullptr && readout->GetReadout() != nullptr ? readout->GetReadout()->GetText() : juce::String();
}

// Trimmed, as are the items below, so that padding around a text does not decide a comparison.
juce::String Shown (Vort3DropDownCtrl& dropDown)
{
    juce::String text;
    dropDown.GetSelectedItemText (text);
    return text.trim();
}

juce::StringArray Items (Vort3DropDownCtrl& dropDown)
{
    juce::StringArray out;
    for (int i = 0; i < dropDown.GetItemCount(); ++i)
        out.add (dropDown.GetItem (i)->text.trim());
    return out;
}
} // namespace

TEST (PedlDevicesDlg, VersionWordsReadAsTheUnitsFirmware)
{
    // The high byte is the major version and the low byte the minor, padded to at least two
    // digits: 0x1302 is 19 and 2, "19.02", while 0xFF prints as 255. Bit 0x40 of the high byte
    // marks a beta: 0x4203 leaves 2 and 3. Bit 0x80 is dropped, but 0x8000 is not zero, so it
    // still reads as a version and not as "(not connected)".
    const std::pair<int, const char*> cases[] = {
        { 0x0105, "Version 1.05" },      { 0x1302, "Version 19.02" }, { 0x4203, "Version 2.03 beta" },
        { 0x01FF, "Version 1.255" },     { 0x8000, "Version 0.00" },  { 0, "(not connected)" },
    };
    for (const auto& [word, text] : cases)
        EXPECT_EQ (PedlDevicesDlg::VersionText (word), juce::String (text)) << word;
}

TEST (PedlDevicesDlg, ShippedPanelAndCloseButton)
{
    DevicesRig r;
    EXPECT_EQ (r.dialog->GetPanel(), juce::Rectangle<int> (310, 346, 660, 240));
    // The content is the panel less a 1 pixel border and a 27 pixel top: 346 + 27 = 373 and 240 -
    // 27 - 1 = 212.
    EXPECT_EQ (r.dialog->GetContent(), juce::Rectangle<int> (311, 373, 658, 212));
    ASSERT_NE (r.dialog->GetCloseButton(), nullptr);
    EXPECT_EQ (r.dialog->GetCloseButton()->getPosition(), juce::Point<int> (940, 352));
}

TEST (PedlDevicesDlg, ColumnsFollowTheFirmware)
{
    struct Case
    {
        uint32_t major, minor;
        std::vector<int> unit1;   // the first unit's controls, in column order
    };
    // 5648 appears from 12.06 and 8465 from 19.02. The last case has the beta bit in its major
    // version: it must count as 12, since 0x40 | 12 is 76 and would pass for newer than 19.
    const Case cases[] = {
        { 12, 5, { 2237, 3602, 3606, 5594 } },
        { 12, 6, { 2237, 3602, 5648, 3606, 5594 } },
        { 19, 1, { 2237, 3602, 5648, 3606, 5594 } },
        { 19, 2, { 2237, 3602, 5648, 8465, 3606, 5594 } },
        { 0x40 | 12, 6, { 2237, 3602, 5648, 3606, 5594 } },
    };
    DevicesRig r;
    for (const auto& c : cases)
    {
        // One dialog serves all the cases, so each ShowDialog has to rebuild the columns for the
        // firmware just set.
        r.SetFirmware (c.major, c.minor);
        r.dialog->ShowDialog (0x10);
        const auto built = r.BuiltParams();
        // Built unit by unit: the first quarter of the list is unit 1 and the last entry is unit
        // 4's state, 5594 + 3 = 5597.
        ASSERT_EQ (built.size(), c.unit1.size() * 4) << c.major << "." << c.minor;
        EXPECT_EQ (std::vector<int> (built.begin(), built.begin() + (long) c.unit1.size()), c.unit1);
        EXPECT_EQ (built.back(), 5597);
        // The columns belong to different blocks: 3602 is asked of effect 1, 2237 of effect 199.
        EXPECT_EQ (r.dialog->FindControl (3602)->GetEffectId(), 1);
        EXPECT_EQ (r.dialog->FindControl (2237)->GetEffectId(), 199);
    }
}

TEST (PedlDevicesDlg, UnitStatesAreAskedAsIntegersAndShownAsVersions)
{
    DevicesRig r;
    // The emulated device has one unit, on 19.02.
    r.dialog->ShowDialog (0x10);
    r.dialog->PeriodicUpdate();
    ASSERT_TRUE (r.Pump ([&] { return r.dialog->GetNumPending() == 0; }));
    // The unit state goes out once as an integer query and not at all as an ordinary one; the
    // current layout is asked the ordinary way.
    EXPECT_EQ (r.Asked (199, 5594, 0, kValueExQuery), 1);
    EXPECT_EQ (r.Asked (199, 5594), 0);
    EXPECT_EQ (r.Asked (199, 2237), 1);
    auto* readout = dynamic_cast<Vort3ReadoutCtrl*> (GetControlComponent (r.dialog->FindControl (5594)));
    ASSERT_NE (readout, nullptr);
    EXPECT_EQ (Shown (readout), "Version 19.02");
    auto* second = dynamic_cast<Vort3ReadoutCtrl*> (GetControlComponent (r.dialog->FindControl (5595)));
    ASSERT_NE (second, nullptr);
    EXPECT_EQ (Shown (second), "(not connected)");

    // The same parameter of another effect is taken as it came.
    PARAM_VALUE other;
    // 5595 is a unit state only on effect 199. On effect 1 the text must stay as sent, though
    // 0x0105 would otherwise read "Version 1.05".
    other.effectId = 1;
    other.paramId = 5595;
    other.intValue = 0x0105;
    other.text = "as sent";
    r.dialog->OnParamValueEx (other);
    EXPECT_EQ (Shown (second), "as sent");
}

// A unit's setting changed on the device itself (its own screens, another window) shows in
// the open dialog: it watches its controls' blocks and asks again when one changes.
TEST (PedlDevicesDlg, SettingsChangedOnTheDeviceShowInTheOpenDialog)
{
    DevicesRig r;
    r.dialog->ShowDialog (0x10);
    // Each check of the condition first moves the emulated clock on by one refresh interval and
    // runs the update; without that no new query would fall due.
    const auto poll = [&] (const std::function<bool()>& condition) {
        return r.Pump ([&] {
            r.rig.rig.Advance (100);   // the refresh interval
            r.dialog->PeriodicUpdate();
            return condition();
        });
    };
    const std::pair<int, int> changed[] = { { 199, 2238 }, { 1, 3607 } };   // unit 2's current layout, mirror
    for (const auto& [block, param] : changed)
    {
        ASSERT_NE (r.dialog->FindControl (param), nullptr) << param;
        // The first answers must be in before the change is made. Otherwise the first query could
        // fetch the new value and the test would pass without any refresh.
        ASSERT_TRUE (poll ([&] { return r.Asked (block, param) > 0 && r.dialog->GetNumPending() == 0; })) << param;
    }
    // Reads the text from the device's own state, so the expected value is not written down twice.
    // A parameter the device does not hold gives an empty text, which the loop below refuses.
    const auto text = [&] (int block, int param) {
        const auto state = r.rig.rig.emulator.GetState();
        const auto it = state.params.find ({ block, param });
        return it != state.params.end() ? it->second.text : juce::String();
    };

    auto& elsewhere = r.rig.MakePanel();
    elsewhere.SetParamValue (Set (199, 2238, ACTION_SET_PARAM, 4.0f), false, nullptr);
    elsewhere.SetParamValue (Set (1, 3607, ACTION_SET_PARAM, 2.0f), false, nullptr);
    // Both sets have to be received and answered before the device's state is read as the expected
    // text.
    ASSERT_TRUE (PanelRig::PumpUntil (elsewhere, [&] { return r.rig.Received (9).size() == 2 && elsewhere.GetNumPending() == 0; }));
    for (const auto& [block, param] : changed)
    {
        const auto shown = text (block, param);
        ASSERT_TRUE (shown.isNotEmpty()) << param;
        EXPECT_TRUE (poll ([&] { return r.dialog->FindControl (param)->GetValueText() == shown; }))
            << param << " shows \"" << r.dialog->FindControl (param)->GetValueText() << "\", the device \"" << shown << "\"";
    }
}

// The units' start-up layouts and views read as their current ones do (layouts 1-9, views
// 1-2), and the mirror names the unit mirrored: as the device defines them, not a 0-10 knob.
TEST (PedlDevicesDlg, StartUpLayoutsViewsAndMirrorsReadAsTheDeviceDefinesThem)
{
    struct COLUMN
    {
        uint16_t first;        // unit 1's parameter of block 1
        const char* items;     // the drop-down's list
        const char* unsetText; // a unit the device holds no value for
        float set;             // unit 2's value, set on the device
        const char* setText;
    };
    const COLUMN columns[] = {
        { 3602, "1|2|3|4|5|6|7|8|9", "1", 7.0f, "7" },
        { 8465, "1|2", "1", 2.0f, "2" },
        { 3606, "Off|Pedl 1|Pedl 2|Pedl 3|Pedl 4", "Off", 1.0f, "Pedl 1" },
    };
    // Version 19.02 is needed for the 8465 column. The list names the parameters of units 1 and 2
    // in each column under test.
    PedlDialogRig<PedlDevicesDlg> r (19, 2, true,
                                     { { 1, 3602 }, { 1, 3603 }, { 1, 8465 }, { 1, 8466 }, { 1, 3606 }, { 1, 3607 } });
    auto& elsewhere = r.rig.MakePanel();
    // Sets unit 2 alone (first + 1). Unit 1 keeps no value and shows how an unset parameter reads.
    for (const auto& c : columns)
        elsewhere.SetParamValue (Set (1, (uint16_t) (c.first + 1), ACTION_SET_PARAM, c.set), false, nullptr);
    ASSERT_TRUE (PanelRig::PumpUntil (elsewhere, [&] { return r.rig.Received (9).size() == 3 && elsewhere.GetNumPending() == 0; }));

    r.dialog->ShowDialog (0x10);
    const auto dropDown = [&] (uint16_t param) {
        return dynamic_cast<Vort3DropDownCtrl*> (GetControlComponent (r.dialog->FindControl (param)));
    };
    for (const auto& c : columns)
    {
        auto* unit1 = dropDown (c.first);
        auto* unit2 = dropDown ((uint16_t) (c.first + 1));
        ASSERT_NE (unit1, nullptr) << c.first;
        ASSERT_NE (unit2, nullptr) << c.first;
        // The whole list is compared, so a generic 0-10 range fails even where the selected text
        // happens to match.
        EXPECT_EQ (Items (*unit1).joinIntoString ("|"), c.items) << c.first;
        const bool read = r.Pump ([&] {
            r.rig.rig.Advance (100);
            r.dialog->PeriodicUpdate();
            return Shown (*unit1) == c.unsetText && Shown (*unit2) == c.setText;
        });
        EXPECT_TRUE (read) << c.first << ": unit 1 shows \"" << Shown (*unit1) << "\", unit 2 \"" << Shown (*unit2) << "\"";
    }
}
