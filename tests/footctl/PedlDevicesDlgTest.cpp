#include "footctl/PedlDevicesDlg.h"

#include "editor/controls/Vort3ReadoutCtrl.h"
#include "widgets/VortaneReadout.h"
#include "widgets/VEXLDrawableButton.h"

#include "support/PedlDialogRig.h"

#include <gtest/gtest.h>

namespace
{
using DevicesRig = PedlDialogRig<PedlDevicesDlg>;
constexpr int kValueExQuery = 27;

juce::String Shown (Vort3ReadoutCtrl* readout)
{
    return readout != nullptr && readout->GetReadout() != nullptr ? readout->GetReadout()->GetText() : juce::String();
}
} // namespace

TEST (PedlDevicesDlg, VersionWordsReadAsTheUnitsFirmware)
{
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
        r.SetFirmware (c.major, c.minor);
        r.dialog->ShowDialog (0x10);
        const auto built = r.BuiltParams();
        ASSERT_EQ (built.size(), c.unit1.size() * 4) << c.major << "." << c.minor;
        EXPECT_EQ (std::vector<int> (built.begin(), built.begin() + (long) c.unit1.size()), c.unit1);
        EXPECT_EQ (built.back(), 5597);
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
    other.effectId = 1;
    other.paramId = 5595;
    other.intValue = 0x0105;
    other.text = "as sent";
    r.dialog->OnParamValueEx (other);
    EXPECT_EQ (Shown (second), "as sent");
}
