/*
 * Checks the verdict, title and message that FirmwareCompatibility::Check gives for a model and
 * version. Each test builds a DEVICE_INFO through Info and passes its address, or passes null for
 * a device whose version is not known.
 */
#include "app/FirmwareCompatibility.h"

#include <gtest/gtest.h>

namespace
{
DEVICE_INFO Info (uint8_t model, uint32_t major, uint32_t minor)
{
    DEVICE_INFO info;
    info.model = model;
    info.major = major;
    info.minor = minor;
    return info;
}
} // namespace

TEST (FirmwareCompatibility, FirmwareBelow302IsRefusedBetasIncluded)
{
    struct Case
    {
        uint32_t major, minor;
        bool ok;
    };
    // Major decides before minor: 2.99 fails although 99 is above 2, and 4.0 passes although 0 is
    // below it. 0x40 | 3 is 67, so comparing the raw number would wrongly accept beta 3.01; the
    // flag must come off first.
    const Case cases[] = {
        { 3, 2, true }, { 3, 1, false }, { 2, 99, false }, { 4, 0, true }, { 33, 0, true },
        // a beta is held to the same minimum: 0x40 | 3 is beta 3.xx
        { 0x40 | 3, 1, false }, { 0x40 | 3, 2, true }, { 0x40 | 1, 0, false },
    };
    for (const auto& c : cases)
    {
        const auto info = Info (0x10, c.major, c.minor);
        EXPECT_EQ (FirmwareCompatibility::Check (&info).compatible, c.ok) << c.major << "." << c.minor;
    }
}

TEST (FirmwareCompatibility, TooOldNamesTheMinimum)
{
    const auto info = Info (0x10, 3, 1);
    const auto v = FirmwareCompatibility::Check (&info);
    EXPECT_EQ (v.title, "Incompatible Firmware Version");
    EXPECT_EQ (v.message, "Rigwright III version 1.15.07 requires Vortane III firmware version 3.02 or later.\n"
                          "Please update the connected device.");
}

TEST (FirmwareCompatibility, BetaBelowMinimumNamesReleaseMinimum)
{
    // Beta 2.10: the refusal still names the plain release 3.02.
    const auto info = Info (0x10, 0x40 | 2, 10);
    const auto v = FirmwareCompatibility::Check (&info);
    EXPECT_FALSE (v.compatible);
    EXPECT_TRUE (v.message.contains ("firmware version 3.02 or later")) << v.message;
}

TEST (FirmwareCompatibility, AnotherModelOrNoVersionGivesItsOwnMessage)
{
    // Version 20.0 is well above 3.02, so only the model can cause this refusal, and its message
    // names no minimum.
    const auto other = Info (0x11, 20, 0);
    const auto v = FirmwareCompatibility::Check (&other);
    EXPECT_EQ (v.title, "Incompatible Firmware Version");
    EXPECT_EQ (v.message, "The connected device is not compatible with Rigwright III version 1.15.07");

    const auto none = FirmwareCompatibility::Check (nullptr);
    EXPECT_EQ (none.title, "Unknown device");
    EXPECT_EQ (none.message, "The version information could not be queried.");
}
