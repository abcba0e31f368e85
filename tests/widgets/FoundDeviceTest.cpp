#include "device/family/DeviceRecords.h"
#include "widgets/FoundDevice.h"

#include <gtest/gtest.h>

TEST (FoundDevice, RowTextStartsAtTheNameOrElseAtTheModel)
{
    struct Case
    {
        uint8_t model;
        uint32_t major, minor;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        { 0x10, 33, 4, "Stage Left", "Stage Left - Vortane III (33.04) Ports[ In A, Out A ]" },
        { 0x11, 2, 1, "", "Kova3 (2.01) Ports[ In A, Out A ]" },
        { 0x10, 33 | kFirmwareBetaBit, 10, "", "Vortane III (33.10 - beta) Ports[ In A, Out A ]" },
        { 0x55, 1, 0, "X", "X - Device Id 85 (0.00) Ports[ In A, Out A ]" },
    };
    for (const auto& c : cases)
    {
        FOUND_DEVICE row;
        row.info.model = c.model;
        row.info.major = c.major;
        row.info.minor = c.minor;
        row.name = c.name;
        row.inputName = "In A";
        row.outputName = "Out A";
        juce::String text;
        FormatFoundDevice (row, text);
        EXPECT_EQ (text, juce::String (c.expected)) << c.expected;
    }
}
