/*
 * Checks a level meter that uncovers a lit image over an unlit one as the level rises. The tests
 * call timerCallback themselves, so a tick happens when they say. In one tick the meter takes over
 * a louder source at once, but falls by a tenth towards a quieter one and stops at the source's
 * level.
 */
#include "widgets/VortaneMeter.h"

#include "support/OffscreenRendering.h"

#include <gtest/gtest.h>

namespace
{
const auto kLit = juce::Colours::red;
const auto kUnlit = juce::Colours::blue;

// Refers to the test's own variable, so the test can change the level after the meter has taken
// ownership of the source. That variable must outlive the meter.
struct ScriptedSource final : VortaneMeter::LevelSource
{
    explicit ScriptedSource (double& level) : m_level (level) {}
    double GetLevel() override { return m_level; }
    double& m_level;
};
} // namespace

TEST (VortaneMeter, RevealsTheLitImageInProportionToTheLevel)
{
    VortaneMeter meter (3, 4, "Meter", "kept", lfrender::Solid (kLit, 40, 10), lfrender::Solid (kUnlit, 40, 10));
    EXPECT_EQ (meter.getBounds(), juce::Rectangle<int> (3, 4, 40, 10));
    EXPECT_EQ (meter.getName(), "Meter");

    struct Case { double level; int litColumns; };
    // The shown part is ten times the level, at most 1: 0.05 lights 20 of 40 columns, while 0.2
    // and 7.0 light the full width.
    for (auto c : { Case { 0.0, 0 }, Case { 0.05, 20 }, Case { 0.2, 40 }, Case { 7.0, 40 } })
    {
        VortaneMeter m (0, 0, "M", "", lfrender::Solid (kLit, 40, 10), lfrender::Solid (kUnlit, 40, 10));
        m.SetLevel (c.level);
        const auto image = lfrender::Render (m);
        const int rows = 10;
        EXPECT_EQ (lfrender::CountNear (image, { 0, 0, 40, 10 }, kLit), c.litColumns * rows) << c.level;
        EXPECT_EQ (lfrender::CountNear (image, { 0, 0, 40, 10 }, kUnlit), (40 - c.litColumns) * rows) << c.level;
    }
}

TEST (VortaneMeter, FallsByItsDecayFromASilentSourceToZero)
{
    double source = 0.05;
    VortaneMeter meter (0, 0, "M", "", lfrender::Solid (kLit, 40, 10), lfrender::Solid (kUnlit, 40, 10));
    meter.SetLevelSource (std::make_unique<ScriptedSource> (source));
    meter.timerCallback();
    EXPECT_DOUBLE_EQ (meter.GetLevel(), 0.05);
    EXPECT_DOUBLE_EQ (meter.GetShown(), 0.5);

    source = 0.0;
    meter.timerCallback();
    EXPECT_DOUBLE_EQ (meter.GetLevel(), 0.045);
    meter.timerCallback();
    EXPECT_DOUBLE_EQ (meter.GetLevel(), 0.0405);

    int ticks = 0;
    // From 0.0405, losing a tenth per tick gets below 0.001 in 36 ticks. The limit of 100 ends the
    // loop if the level stops falling.
    while (meter.GetLevel() > 0.001 && ticks < 100)
    {
        meter.timerCallback();
        ++ticks;
    }
    ASSERT_LT (ticks, 100);
    EXPECT_GT (meter.GetLevel(), 0.0) << "at 0.001 or less it drops on the next tick";
    meter.timerCallback();
    EXPECT_EQ (meter.GetLevel(), 0.0);
    meter.Stop();
}

// Issue 19: a steady source made the level flip between the source and 90 % of it.
TEST (VortaneMeter, HoldsASteadySource)
{
    double source = 0.07;
    VortaneMeter meter (0, 0, "M", "", lfrender::Solid (kLit, 40, 10), lfrender::Solid (kUnlit, 40, 10));
    meter.SetLevelSource (std::make_unique<ScriptedSource> (source));
    for (int tick = 0; tick < 4; ++tick)
    {
        meter.timerCallback();
        EXPECT_DOUBLE_EQ (meter.GetLevel(), 0.07) << "tick " << tick;
    }
    source = 0.06; // falling towards a lower source stops at the source
    meter.timerCallback();
    EXPECT_DOUBLE_EQ (meter.GetLevel(), 0.063);
    meter.timerCallback();
    // Another tenth off 0.063 would give 0.0567, below the source, so the source's 0.06 is taken.
    EXPECT_DOUBLE_EQ (meter.GetLevel(), 0.06);
    meter.Stop();
}

TEST (VortaneMeter, UpdateLevelLeavesTheDisplayAsItIs)
{
    VortaneMeter meter (0, 0, "M", "", lfrender::Solid (kLit, 40, 10), lfrender::Solid (kUnlit, 40, 10));
    meter.SetLevel (0.05);
    meter.UpdateLevel (0.2);
    EXPECT_DOUBLE_EQ (meter.GetLevel(), 0.2);
    EXPECT_DOUBLE_EQ (meter.GetShown(), 0.5);
    // Still the 20 columns by 10 rows that 0.05 lit.
    EXPECT_EQ (lfrender::CountNear (lfrender::Render (meter), { 0, 0, 40, 10 }, kLit), 200);
}
