#include "widgets/GraphGeometry.h"

#include <gtest/gtest.h>

using namespace GraphGeometry;

TEST (GraphGeometry, PlacesValuesFromTheBottomOrAroundTheMiddle)
{
    struct Case { float v; bool bipolar, clamp; float y; };
    const Case cases[] = {
        { 0.0f, false, true, 100.0f }, { 0.5f, false, true, 50.0f }, { 1.0f, false, true, 0.0f },
        { 0.0f, true, true, 50.0f }, { 0.5f, true, true, 25.0f }, { 1.0f, true, true, 0.0f }, { -1.0f, true, true, 100.0f },
        { 1.5f, false, true, 0.0f }, { 1.5f, false, false, -50.0f }, { -0.2f, false, true, 100.0f },
    };
    for (auto& c : cases)
        EXPECT_FLOAT_EQ (ValueY (c.v, 100.0f, c.bipolar, c.clamp), c.y) << c.v << " bipolar " << c.bipolar;
}

// Issue 19: one point divided the width by zero and sat at NaN.
TEST (GraphGeometry, PointsSpreadAcrossTheWidthAndOnePointSitsAtZero)
{
    EXPECT_FLOAT_EQ (PointStep (200.0f, 3), 100.0f);
    EXPECT_FLOAT_EQ (PointStep (200.0f, 2), 200.0f);
    EXPECT_EQ (PointStep (200.0f, 1), 0.0f);
    EXPECT_EQ (PointStep (200.0f, 0), 0.0f);
}

// Issue 19: with a gap above 1 the bars ran past the right edge.
TEST (GraphGeometry, BarsFitTheWidthForEveryGap)
{
    const auto bars = BarLayout (100.0f, 4, 1);
    EXPECT_FLOAT_EQ (bars.width, 23.75f);
    const float starts[] = { 1.0f, 25.75f, 50.5f, 75.25f };
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ (BarX (bars, i), starts[i]);

    for (int gap : { 0, 1, 2, 5, 10 })
        for (int n : { 1, 2, 4, 16 })
        {
            const auto b = BarLayout (100.0f, n, gap);
            EXPECT_NEAR (BarX (b, n - 1) + b.width, 99.0f, 1e-3f) << "gap " << gap << " bars " << n;
        }
    EXPECT_EQ (BarLayout (100.0f, 0, 1).width, 0.0f);
    EXPECT_EQ (BarLayout (100.0f, -3, 1).width, 0.0f);
}

TEST (GraphGeometry, BarTopsClampButTheirHeightsDoNot)
{
    auto span = BarSpan (1.5f, 100.0f, false, true);
    EXPECT_FLOAT_EQ (span.top, 0.0f);
    EXPECT_FLOAT_EQ (span.height, 150.0f);
    span = BarSpan (0.5f, 100.0f, true, true);
    EXPECT_FLOAT_EQ (span.top, 25.0f);
    EXPECT_FLOAT_EQ (span.height, 50.0f);
    span = BarSpan (1.5f, 100.0f, false, false);
    EXPECT_FLOAT_EQ (span.top, -50.0f);
}

TEST (GraphGeometry, CursorTakesTheNearestPointAtMostTheLast)
{
    struct Case { float p; int count; int index; };
    const Case cases[] = { { 1.0f, 10, 9 }, { 0.04f, 10, 0 }, { 0.5f, 10, 5 }, { 2.0f, 10, 9 }, { -1.0f, 10, 0 },
                           { 0.5f, 0, -1 }, { std::nanf (""), 10, 0 } };
    for (auto& c : cases)
        EXPECT_EQ (CursorIndexFor (c.p, c.count), c.index) << c.p << " of " << c.count;
}

TEST (GraphGeometry, ReadoutFollowsALogarithmicAxis)
{
    struct Case { float low, high, x, width; bool read; int f; };
    const Case cases[] = {
        { 20.0f, 20000.0f, 300.0f, 600.0f, true, 632 },
        { 20.0f, 20000.0f, 0.0f, 600.0f, true, 20 },
        { 20.0f, 20000.0f, 600.0f, 600.0f, true, 20000 },
        { 0.0f, 20000.0f, 300.0f, 600.0f, false, 0 }, // issue 19: limits not above 0 have no number
        { 20.0f, -5.0f, 300.0f, 600.0f, false, 0 },
        { 20.0f, 20000.0f, 300.0f, 0.0f, false, 0 },
    };
    for (auto& c : cases)
    {
        int f = 0;
        EXPECT_EQ (ReadoutFrequency (c.low, c.high, c.x, c.width, f), c.read) << c.low << " " << c.high;
        if (c.read)
        {
            EXPECT_EQ (f, c.f);
        }
    }
}
