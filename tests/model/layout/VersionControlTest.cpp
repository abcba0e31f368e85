/*
 * Checks when a VersionControl admits a version given as major and minor. SetLowerGate and
 * SetUpperGate each raise a flag, and AppliesTo tests the version only against gates whose flag is
 * raised.
 */
#include "model/layout/VersionControl.h"

#include <gtest/gtest.h>

TEST (VersionControl, GatesAdmitFromTheLowerUpToTheUpperVersion)
{
    // The lower limit is included and the upper one is not: 24.5 passes a lower gate at 24.5,
    // while 28.9 fails an upper gate at 28.9. Major outranks minor, so 23.99 is still below 24.5.
    struct Case { bool lower, upper; uint32_t major, minor; bool applies; };
    // Gates at 24.5 (lower) and 28.9 (upper) where set.
    const Case cases[] = {
        { false, false, 0, 0, true },     { false, false, 99, 99, true },
        { true, false, 24, 5, true },     { true, false, 24, 4, false },   { true, false, 23, 99, false },
        { true, false, 25, 0, true },     { false, true, 28, 8, true },    { false, true, 28, 9, false },
        { false, true, 29, 0, false },    { false, true, 27, 99, true },   { true, true, 24, 4, false },
        { true, true, 24, 5, true },      { true, true, 28, 8, true },     { true, true, 28, 9, false },
    };
    for (const auto& c : cases)
    {
        VersionControl gated;
        if (c.lower)
            gated.SetLowerGate (24, 5);
        if (c.upper)
            gated.SetUpperGate (28, 9);
        EXPECT_EQ (gated.AppliesTo (c.major, c.minor), c.applies)
            << c.lower << c.upper << " " << c.major << "." << c.minor;
    }
}

TEST (VersionControl, OneGateEitherSideOfTheSameVersion)
{
    VersionControl lower, upper;
    lower.SetLowerGate (24, 5);
    upper.SetUpperGate (24, 5);
    EXPECT_EQ (lower.flags, VersionControl::lowerGateFlag);
    EXPECT_EQ (upper.flags, VersionControl::upperGateFlag);

    EXPECT_TRUE (lower.AppliesTo (24, 5));
    EXPECT_FALSE (upper.AppliesTo (24, 5));
    EXPECT_FALSE (lower.AppliesTo (24, 4));
    EXPECT_TRUE (upper.AppliesTo (24, 4));
}

TEST (VersionControl, GateValuesWithoutTheirFlagDoNotLimit)
{
    VersionControl element;
    // The fields are written directly, so no flag is raised; with both flags raised, 10.0 would
    // fail either limit.
    element.gtetMajor = 50;
    element.ltMajor = 1;
    EXPECT_TRUE (element.AppliesTo (10, 0));
}
