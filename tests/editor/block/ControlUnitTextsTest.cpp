/*
 * Checks the texts and small decisions of the control strip, from the CPU meter and preset numbers
 * to the lit panel button, file names and tap tempo. Most tests hand fixed inputs to one function
 * and compare the result. The tap tempo is an object that remembers earlier taps, so there the
 * order and times of the calls matter.
 */
#include "editor/block/ControlUnitTexts.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

TEST (ControlUnitTexts, CpuWarningStartsAt85PercentAndTheMeterClamps)
{
    struct Case { float load; bool warning; float level; const char* text; };
    // The level is the load divided by 100 and stops at 1, so 120 fills the meter while the text
    // still gives the real figure.
    const Case cases[] = {
        { 0.0f, false, 0.0f, "CPU 0.0%" },     { 84.9f, false, 0.849f, "CPU 84.9%" },
        { 85.0f, true, 0.85f, "CPU 85.0%" },   { 120.0f, true, 1.0f, "CPU 120.0%" },
    };
    for (const auto& c : cases)
    {
        const auto d = MakeStripCpuDisplay (c.load);
        EXPECT_EQ (d.warning, c.warning) << c.load;
        EXPECT_NEAR (d.meterLevel, c.level, 1e-5) << c.load;
        EXPECT_EQ (d.text, c.text) << c.load;
    }
}

// The strip forms the CPU text without printf; it must still read as "%.1f" does, ties
// and negatives included.
TEST (ControlUnitTexts, CpuTextReadsAsPrintfDoes)
{
    // 0.25 and 2.25 are exact in binary and so real ties, while 0.05 and 0.35 only look like ties.
    // -0.04 must keep its sign and read -0.0.
    std::vector<float> values { 0.05f, 0.25f, 0.35f, 2.25f, 23.45f, 99.95f, -0.04f, -0.0f, -12.25f, 1.0e10f,
                                std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN() };
    // Sweeps from -50 to about 200 in steps of 0.0125, which crosses zero and passes many values
    // close to a rounding edge.
    for (int i = 0; i <= 20000; ++i)
        values.push_back ((float) i * 0.0125f - 50.0f);
    for (const float v : values)
        EXPECT_EQ (MakeStripCpuDisplay (v).text, juce::String::formatted ("CPU %.1f%%", (double) v)) << v;
}

TEST (ControlUnitTexts, PresetAndSceneNumbers)
{
    // The third argument is added to the number, and the last one asks for four digits instead of
    // three.
    EXPECT_EQ (FormatStripPresetNumber (true, 0, 0, false), "000");
    EXPECT_EQ (FormatStripPresetNumber (true, 0, 1, false), "001");
    EXPECT_EQ (FormatStripPresetNumber (true, 0, 1, true), "0001");
    EXPECT_EQ (FormatStripPresetNumber (true, 1023, 0, true), "1023");
    EXPECT_EQ (FormatStripPresetNumber (false, 5, 1, false), "");
    EXPECT_EQ (FormatStripSceneNumber (0), "S01");
    EXPECT_EQ (FormatStripSceneNumber (7), "S08");
    EXPECT_EQ (FormatStripSceneNumber (-1), "");
    // The minus sign counts towards the width, so -1 becomes -01; a number longer than the width
    // is not cut.
    EXPECT_EQ (FormatStripPresetNumber (true, -1, 0, false), "-01");
    EXPECT_EQ (FormatStripPresetNumber (true, 12345, 0, false), "12345");
}

TEST (ControlUnitTexts, AmpLabels)
{
    // The third argument is a channel counted from 0 and shown as a letter, so 3 reads D. A
    // negative second argument drops both channel and name.
    EXPECT_EQ (FormatStripAmpLabel (1, 12, 0, "Brit 800"), "Amp 1: (A) Brit 800");
    EXPECT_EQ (FormatStripAmpLabel (2, 30, 3, "Plexi"), "Amp 2: (D) Plexi");
    EXPECT_EQ (FormatStripAmpLabel (2, -1, 3, "Plexi"), "Amp 2: Not Used");
}

TEST (ControlUnitTexts, LitPanelButtonFollowsTheFirstMatchingCondition)
{
    struct Case { STRIP_PANEL_STATE state; int lit; };
    auto make = [] (auto change) { STRIP_PANEL_STATE s; change (s); return s; };
    // Rows with two conditions fix which one wins: quickBuild beats perform, and setlists beats an
    // edited block. 18 comes up twice, for perform and for editedBlock 201; -1 means no button is
    // lit.
    const Case cases[] = {
        { make ([] (auto&) {}), -1 },
        { make ([] (auto& s) { s.quickBuild = true; s.perform = true; }), 11 },
        { make ([] (auto& s) { s.perform = true; s.footControl = true; }), 18 },
        { make ([] (auto& s) { s.footControl = true; s.sceneManager = true; }), 15 },
        { make ([] (auto& s) { s.perPresetPedl = true; }), 16 },
        { make ([] (auto& s) { s.sceneManager = true; s.setlists = true; }), 19 },
        { make ([] (auto& s) { s.setlists = true; s.editedBlock = 2; }), 17 },
        { make ([] (auto& s) { s.editedBlock = 2; }), 10 },
        { make ([] (auto& s) { s.editedBlock = 1; }), 13 },
        { make ([] (auto& s) { s.editedBlock = 201; }), 18 },
        { make ([] (auto& s) { s.editedBlock = 58; }), -1 },
    };
    for (size_t i = 0; i < std::size (cases); ++i)
        EXPECT_EQ (ChooseStripPanelButton (cases[i].state), cases[i].lit) << i;
}

TEST (ControlUnitTexts, FileNamesOfSnapshotsAndExports)
{
    EXPECT_EQ (MakeStripFileBaseName (" My: Tone? ", true), "My Tone");
    EXPECT_EQ (MakeStripFileBaseName ("a\"#@,;<>*^|\\/b", true), "ab");
    EXPECT_EQ (MakeStripFileBaseName ("   ", true), "unnamed");
    EXPECT_EQ (MakeStripFileBaseName ("", false), "");

    // Only the end of the name counts, in upper or lower case, so a .syx in the middle does not
    // stop the extension from being added.
    EXPECT_EQ (WithSysExExtension ("/x/Lead"), "/x/Lead.syx");
    EXPECT_EQ (WithSysExExtension ("/x/Lead.syx"), "/x/Lead.syx");
    EXPECT_EQ (WithSysExExtension ("/x/Lead.SyX"), "/x/Lead.SyX");
    EXPECT_EQ (WithSysExExtension ("/x/Lead.syx.txt"), "/x/Lead.syx.txt.syx");
}

TEST (ControlUnitTexts, TapTempoSetsTheTempoOnEverySecondTapWithinTwoSeconds)
{
    // Taps 500 ms apart give 60000 / 500 = 120. The tap that completes a pair does not begin the
    // next one, so the tap at 2000 gives 0 although it also came after 500 ms.
    StripTapTempo taps;
    EXPECT_EQ (taps.Tap (1000.0), 0);
    EXPECT_EQ (taps.Tap (1500.0), 120);
    EXPECT_EQ (taps.Tap (2000.0), 0); // arms again
    EXPECT_EQ (taps.Tap (2500.0), 120);

    // A gap of exactly 2000 ms is already too long; otherwise every second tap would give 30.
    StripTapTempo slow;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ (slow.Tap (1000.0 + 2000.0 * i), 0) << i;
}
