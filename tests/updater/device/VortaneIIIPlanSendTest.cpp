#include "updater/device/VortaneIIIDevice.h"

#include "content/CabData.h"
#include "content/CabDump.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "support/FirmwareImages.h"
#include "updater/device/SendPlan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
/** Sheets answered from the test: Send or Cancel, and the cab choice to leave. */
struct ScriptedSheets final : firmletSendSheets
{
    int32_t DisplayDialogBank (uint8_t, int32_t, const juce::String&, const juce::String& message, const juce::StringArray& banks,
                               int32_t& chosen, const juce::String&) override
    {
        asked << "bank:" << banks.size() << ";";
        lastMessage = message;
        if (send)
            chosen = bank;
        return send ? 1 : 0;
    }
    int32_t DisplayDialogCabFile (uint8_t, int32_t, const juce::String&, int32_t scratch, const juce::StringArray& banks,
                                  int32_t slots, firmletDevice::DLG_CAB_DATA& choice, const juce::String& kind) override
    {
        asked << "cab:" << scratch << "/" << banks.size() << "/" << slots << "/" << kind << ";";
        if (send)
            choice = cab;
        return send ? 1 : 0;
    }
    int32_t DisplayDialogSystemFile (uint8_t, const juce::String&) override
    {
        asked << "system;";
        return send ? 1 : 0;
    }

    bool send = true;
    int32_t bank = 0;
    firmletDevice::DLG_CAB_DATA cab;
    juce::String asked, lastMessage;
};

DEVICE_INFO Info()
{
    DEVICE_INFO info;
    info.model = 0x10;
    info.major = 33;
    return info;
}

DEVICE_CAPS Caps (uint16_t presets)
{
    DEVICE_CAPS caps;
    caps.words[4] = presets;
    return caps;
}

juce::MemoryBlock Cab (uint8_t type, int words)
{
    std::vector<double> samples ((size_t) words - 8);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::exp (-(double) i / 50.0) * (i % 2 == 0 ? 0.5 : -0.4);
    juce::MemoryBlock cabData, dump;
    EXPECT_TRUE (SamplesToCabData (samples.data(), (int) samples.size(), type, "Room", words, cabData));
    if (type == kCabTypePlenix)
        EXPECT_TRUE (EncodeCabDump (cabData, 0x10, 0, 0, dump));
    else
        EXPECT_TRUE (EncodeCabDumpWithSlotValue (cabData, 0x10, 0, dump));
    return dump;
}

struct Planner
{
    explicit Planner (uint16_t presets = 1024) { device.UpdateDeviceInfo (0x10, Info(), Caps (presets)); }
    bool Plan (const juce::MemoryBlock& image)
    {
        juce::String message;
        type = device.ClassifyFile (image, message);
        return device.PlanSend ("item.syx", image, plan, sheets);
    }
    VortaneIIIDevice device;
    ScriptedSheets sheets;
    SEND_PLAN plan;
    int type = 0;
};
} // namespace

TEST (VortaneIIIPlanSend, UpdateImagesNeedNoSheetButTheirTimeOuts)
{
    juce::MemoryBlock data, foot;
    AppendMessage (data, 0x6D, { 1 }, 0x10);
    AppendMessage (data, 0x6F, { 2 }, 0x10);
    AppendMessage (foot, 0x04, { 3 }, 0x10);
    struct CASE
    {
        juce::MemoryBlock image;
        int type;
        std::vector<std::pair<uint8_t, int32_t>> timeouts;
        bool start;
    } cases[] = {
        { MakeFirmwareImage(), firmletDevice::FT_FIRMWARE, { { 0x7F, 60000 } }, false },
        { data, firmletDevice::FT_DATA_IMAGE, { { 0x6F, 60000 } }, false },
        { foot, firmletDevice::FT_FOOT_CONTROLLER_FIRMWARE, {}, true },
    };
    for (const auto& c : cases)
    {
        Planner p;
        ASSERT_TRUE (p.Plan (c.image));
        EXPECT_EQ (p.type, c.type);
        EXPECT_TRUE (p.sheets.asked.isEmpty());
        EXPECT_TRUE (p.plan.data == c.image);
        EXPECT_EQ (p.plan.functionTimeouts, c.timeouts);
        EXPECT_EQ (p.plan.hasStartMessage, c.start);
        if (c.start)
        {
            const auto* m = p.plan.startMessage.getRawData();
            ASSERT_EQ (p.plan.startMessage.getRawDataSize(), 12);
            EXPECT_EQ (m[5], 0x04);
            EXPECT_EQ (std::vector<uint8_t> (m + 6, m + 10), (std::vector<uint8_t> { 4, 4, 0, 0 }));
            EXPECT_FALSE (p.plan.startExpectsReply);
            EXPECT_EQ (p.plan.startWaitMs, 3000);
        }
    }
}

TEST (VortaneIIIPlanSend, CabsAreReEncodedForTheChosenSlot)
{
    const auto standard = Cab (kCabTypeStandard, 2048);
    const auto plenix = Cab (kCabTypePlenix, 65536);
    struct CASE
    {
        const char* what;
        const juce::MemoryBlock* image;
        firmletDevice::DLG_CAB_DATA choice;
        int kind, number;
        const char* asked;
    } cases[] = {
        { "user bank 2, slot 5", &standard, { 1, 5, true }, 3, 3076, "cab:16/2/1024/;" },
        { "scratchpad slot 1", &standard, { 0, 0, false }, 1, 0, "cab:16/2/1024/;" },
        { "Plenix slot 1", &plenix, { 0, 1, true }, 3, 6144, "cab:16/1/64/Plenix(tm) Cab File;" },
        { "Plenix scratchpad slot 3", &plenix, { 0, 2, false }, 3, 5122, "cab:16/1/64/Plenix(tm) Cab File;" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Planner p;
        p.sheets.cab = c.choice;
        ASSERT_TRUE (p.Plan (*c.image));
        EXPECT_EQ (p.type, firmletDevice::FT_CAB);
        EXPECT_EQ (p.sheets.asked, c.asked);
        juce::MemoryBlock expected;
        ASSERT_TRUE (RetargetCabDump (*c.image, c.kind, c.number, Info(), Caps (1024), expected));
        EXPECT_TRUE (p.plan.data == expected);
    }
}

TEST (VortaneIIIPlanSend, CancelSendsNothingAndASystemFileAsksItsSheet)
{
    Planner cancelled;
    cancelled.sheets.send = false;
    EXPECT_FALSE (cancelled.Plan (Cab (kCabTypeStandard, 2048)));

    juce::MemoryBlock system;
    AppendMessage (system, FUNC_TRANSFER_COUNT, { 1, 0, 0 }, 0x10);
    Planner sys;
    ASSERT_TRUE (sys.Plan (system));
    EXPECT_EQ (sys.sheets.asked, "system;");
    EXPECT_TRUE (sys.plan.data == system);
}
