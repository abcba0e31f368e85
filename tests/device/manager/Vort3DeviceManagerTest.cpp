/*
 * Checks how the device manager's answers, outgoing messages and cab data change with firmware
 * version and preset limit. The tests write an identity straight into the manager through Identify
 * instead of reading it from a device, then ask it questions or look at what reached the scripted
 * transport. The fixture owns the transport and catalogue, and the manager is built on the first
 * call of Dm(), so a test that skips Identify sees an unidentified device. Catalogue lists and
 * sent messages outlive a manager that is reset in mid-test, so loops clear them by hand.
 */
#include "device/manager/Vort3DeviceManager.h"

#include "content/CabDump.h"

#include "device/link/ParamMessageCodec.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "support/ScriptedTransport.h"
#include "support/Vort3GateCases.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vort3_gates;

namespace
{
/** The model's device manager with its identity set by the test. */
struct TestVort3 final : Vort3DeviceManager
{
    explicit TestVort3 (const DEVICE_MANAGER_SERVICES& services) : Vort3DeviceManager (services) {}

    // Sets version, limits and hardware revision together, so a later call leaves nothing of an
    // earlier identity in these three. Only exactly 1024 presets counts as the second hardware
    // revision.
    void Identify (uint32_t major, uint32_t minor, uint16_t presets = 512, bool beta = false)
    {
        DEVICE_INFO info;
        info.model = 0x10;
        // The beta mark shares the major number's field: 17 beta becomes 0x11 | 0x40 = 0x51. Gates
        // have to mask it out before comparing.
        info.major = major | (beta ? 0x40u : 0u);
        info.minor = minor;
        DEVICE_CAPS caps;
        caps.words[4] = presets;
        m_identity.SetVersion (info, true);
        m_identity.SetLimits (caps, true);
        m_identity.SetRevision2Hardware (presets == 1024);
    }

    /** The limits as they were, marked as not read. */
    void ForgetLimits()
    {
        // The current limits are fetched and put back unchanged, so the read flag is the only
        // thing that differs afterwards.
        DEVICE_CAPS caps;
        m_identity.GetLimits (caps);
        m_identity.SetLimits (caps, false);
    }

    using Era3DeviceManager::m_cabNames;
    using Era3DeviceManager::m_opExportUserCab;
};

struct Vort3Manager : ::testing::Test
{
    Vort3Manager()
    {
        services.transport = &transport;
        services.effectManager = &catalogue;
    }
    // The manager goes first, while the transport and catalogue that its services point to are
    // still alive.
    ~Vort3Manager() override { dm.reset(); }

    // Builds the manager on first use, or again after dm.reset(). References from earlier calls
    // dangle after a reset, so fetch a new one.
    TestVort3& Dm()
    {
        if (dm == nullptr)
            dm = std::make_unique<TestVort3> (services);
        return *dm;
    }

    /** The parameter messages sent so far. */
    std::vector<PARAM_MESSAGE> Sent() const
    {
        // Decodes the whole send history again on each call and drops whatever the codec does not
        // read as a parameter message. Counts therefore run from the last ClearSent.
        std::vector<PARAM_MESSAGE> out;
        ParamMessageCodec codec;
        for (const auto& m : transport.GetSent())
        {
            PARAM_MESSAGE r {};
            if (codec.ReadParamMessage (&m, &r))
                out.push_back (r);
        }
        return out;
    }

    // Members are destroyed in reverse order, so the manager has to stay declared after the
    // objects it points to.
    ScriptedTransport transport;
    Vort3EffectManager catalogue;
    DEVICE_MANAGER_SERVICES services;
    std::unique_ptr<TestVort3> dm;
};

} // namespace

TEST_F (Vort3Manager, EveryGateOpensExactlyAtItsVersionWhateverTheBetaBit)
{
    for (const auto& gate : kGates)
        for (const bool beta : { false, true })
        {
            // The nearest version below must be refused and the gate's own version accepted, which
            // pins the limit from both sides.
            const auto [belowMajor, belowMinor] = Below (gate.major, gate.minor);
            Dm().Identify (belowMajor, belowMinor, 1024, beta);
            EXPECT_FALSE (gate.query (Dm())) << gate.name << " below, beta " << beta;
            Dm().Identify (gate.major, gate.minor, 1024, beta);
            EXPECT_TRUE (gate.query (Dm())) << gate.name << " at, beta " << beta;
        }
}

TEST_F (Vort3Manager, AClosedGateSaysWhichFirmwareItNeeds)
{
    // 8.00 lies below all four limits in the table, the lowest of which is 12.03.
    Dm().Identify (8, 0);
    juce::String text;
    const struct { std::function<bool (juce::String&)> gate; const char* message; } cases[] = {
        { [this] (juce::String& t) { return Dm().SupportsLayoutLinkView (t); },
          "Please install Vortane III firmware 12.06 or greater for Layout Link View support." },
        { [this] (juce::String& t) { return Dm().SupportsSceneManager (t); },
          "Please install Vortane III firmware 12.03 or greater for Scene Manager support." },
        { [this] (juce::String& t) { return Dm().SupportsPresetBundles (t); },
          "Please install Vortane III firmware 17.00 or greater for Preset Bundle support." },
        { [this] (juce::String& t) { return Dm().SupportsSetLists (t); },
          "Please install Vortane III firmware 19.06 or greater for Setlists/Songs support." },
    };
    for (const auto& c : cases)
    {
        // Emptied before each query, so a message left by the previous case cannot pass for this
        // one's.
        text = {};
        EXPECT_FALSE (c.gate (text));
        EXPECT_EQ (text, c.message);
    }
    // Scene Swap opens at 8.00 itself, so its refusal needs a version under that.
    Dm().Identify (7, 99);
    EXPECT_FALSE (Dm().SupportsSceneSwap (text));
    EXPECT_EQ (text, "Please install Vortane III firmware 8.00 or greater for Scene Swap support.");
}

TEST_F (Vort3Manager, WithoutADeviceNothingIsSupportedButTheAlwaysAnswers)
{
    // Identify is deliberately not called before the first block of checks.
    auto& d = Dm();
    for (const auto& gate : kGates)
        EXPECT_FALSE (gate.query (d)) << gate.name;
    EXPECT_EQ (d.GetNamSlotCount(), 0);
    EXPECT_EQ (d.ConvertCabCode (0), 255);
    // A preset text shows whether a call writes to it: a granted query leaves it alone, a refused
    // one replaces or clears it.
    juce::String text ("untouched");
    EXPECT_TRUE (d.SupportsPerformanceView (text));
    EXPECT_EQ (text, "untouched");
    int major = 0, minor = 0;
    EXPECT_TRUE (d.GetMinUsbFirmwareForNamCapture (major, minor));
    EXPECT_EQ (major, 1);
    EXPECT_EQ (minor, 20);
    EXPECT_FALSE (d.GetCabBankName (3, false, text));
    EXPECT_TRUE (d.GetCabBankName (6, true, text));
    EXPECT_EQ (text, "U3PX");
    EXPECT_EQ (d.GetPedlCategory (1), nullptr);
    // The text still holds the bank name from above, so finding it empty proves that the failed
    // lookup cleared it.
    EXPECT_FALSE (d.GetPedlValueName (1, 2, 4, text));
    EXPECT_TRUE (text.isEmpty());
    // The scene manager's refusal names no firmware before the device is identified.
    text = "untouched";
    EXPECT_FALSE (d.SupportsSceneManager (text));
    EXPECT_TRUE (text.isEmpty()) << text;

    // With 1024 presets in the limits there are two user banks. Once the same limits are marked as
    // not read, the answer falls back to one.
    d.Identify (33, 0, 1024);
    EXPECT_TRUE (d.HasTwoUserCabBanks());
    d.ForgetLimits(); // above 32 the limits decide
    EXPECT_FALSE (d.HasTwoUserCabBanks());
}

TEST_F (Vort3Manager, TheFootControllerTablesFollowTheFirmwareGeneration)
{
    juce::String text;
    // 12.03 and 12.04 sit on either side of the change: category 10 appears with the later one,
    // while 14 is still absent there.
    Dm().Identify (12, 3);
    EXPECT_EQ (Dm().GetPedlCategory (10), nullptr);
    Dm().Identify (12, 4);
    ASSERT_NE (Dm().GetPedlCategory (10), nullptr);
    EXPECT_EQ (Dm().GetPedlCategory (14), nullptr);
    EXPECT_TRUE (Dm().GetPedlValueName (1, 2, 4, text));
    EXPECT_EQ (text, "Preset Load");
    EXPECT_FALSE (Dm().GetPedlValueName (1, 6, 0, text));
}

TEST_F (Vort3Manager, BlockRefreshUsesTheFirmwaresCommand)
{
    // Block 106 is refreshed by action 0 at 11.01 and by action 86 at 19.05 and 19.06, where the
    // parameter id changes from 10001 to 16301. Block 1 gets a message at 11.01 and none from
    // 11.02.
    const struct { uint32_t major, minor; int block; int paramId, action; bool sent; } cases[] = {
        { 19, 5, 106, 10001, 86, true }, { 19, 6, 106, 16301, 86, true }, { 11, 1, 106, 10001, 0, true },
        { 11, 1, 1, 10001, 0, true },    { 19, 6, 1, 0, 0, false },       { 11, 2, 1, 0, 0, false },
    };
    for (const auto& c : cases)
    {
        transport.ClearSent();
        Dm().Identify (c.major, c.minor);
        Dm().RequestBlockRefresh ((uint16_t) c.block);
        const auto sent = Sent();
        // Has to be an ASSERT, because the first element is read right after it.
        ASSERT_EQ (sent.size(), c.sent ? 1u : 0u) << c.major << "." << c.minor << " block " << c.block;
        if (c.sent)
        {
            EXPECT_EQ (sent[0].effectId, c.block);
            EXPECT_EQ (sent[0].paramId, c.paramId);
            EXPECT_EQ (sent[0].action, c.action);
        }
    }
    transport.ClearSent();
    Dm().Identify (28, 5);
    Dm().SoftResetAmpChannel (58);
    EXPECT_TRUE (Sent().empty());
    Dm().Identify (28, 6);
    Dm().SoftResetAmpChannel (58);
    // No clearing is needed between the two calls, since the one at 28.05 sent nothing.
    ASSERT_EQ (Sent().size(), 1u);
    EXPECT_EQ (Sent()[0].action, 135);
}

TEST_F (Vort3Manager, CabCodesAreReadInTheFormatOfTheFirmware)
{
    // Firmware 16 keeps the format in the upper four bits, where 0x10, 0x20 and 0x30 all give code
    // 1. Firmware 17 uses the plain number 0 to 2. Values outside the format in force give 255, so
    // 0x10 is valid in one and unknown in the other.
    const struct { uint32_t major; int raw, code; } cases[] = {
        { 16, 0, 0 }, { 16, 0x10, 1 }, { 16, 0x20, 1 }, { 16, 0x30, 1 }, { 16, 2, 255 },
        { 17, 0, 0 }, { 17, 1, 1 }, { 17, 2, 2 }, { 17, 0x10, 255 }, { 17, -1, 255 },
    };
    for (const auto& c : cases)
    {
        Dm().Identify (c.major, 0);
        EXPECT_EQ (Dm().ConvertCabCode (c.raw), c.code) << c.major << " " << c.raw;
    }
}

TEST_F (Vort3Manager, CabNamesComeFromTheBanksLists)
{
    auto& d = Dm();
    d.Identify (33, 0, 512); // one user bank
    juce::String name;
    int32_t code = 0;
    // Bank 3 does not exist with 512 presets. The failure still resets both outputs, to an empty
    // name and 255.
    EXPECT_FALSE (d.GetCabName (3, 0, name, code));
    EXPECT_TRUE (name.isEmpty());
    EXPECT_EQ (code, 255);
    EXPECT_TRUE (d.GetCabName (2, 0, name, code)); // no list yet
    EXPECT_EQ (name, "<EMPTY>");
    EXPECT_EQ (code, 255);
    EXPECT_FALSE (d.HasUserCabNameLists());

    // Names and numbers are two parallel lists joined by index, so they are appended in pairs.
    // These four pairs fill slots 0 to 3 of bank 2.
    catalogue.AppendValueString (62, 0xFFF3, "  Brit 4x12 ");
    catalogue.AppendValueNumber (62, 0xFFF3, 2);
    catalogue.AppendValueString (62, 0xFFF3, " ");
    catalogue.AppendValueNumber (62, 0xFFF3, 255);
    catalogue.AppendValueString (62, 0xFFF3, "empty");
    catalogue.AppendValueNumber (62, 0xFFF3, 0);
    catalogue.AppendValueString (62, 0xFFF3, "EMPTY");
    catalogue.AppendValueNumber (62, 0xFFF3, 0);
    EXPECT_TRUE (d.HasUserCabNameLists());
    EXPECT_TRUE (d.GetCabName (2, 0, name, code));
    EXPECT_EQ (name, "Brit 4x12");
    EXPECT_EQ (code, 2);
    // Slot 1 counts as empty because its name is blank. From slot 2 the search passes over the
    // lower-case "empty" and stops at "EMPTY" in slot 3, so case matters. A start past the end
    // gives -1.
    EXPECT_EQ (d.FindEmptyCabSlot (2, 0), 1);
    EXPECT_EQ (d.FindEmptyCabSlot (2, 2), 3);
    EXPECT_EQ (d.FindEmptyCabSlot (2, 4), -1);
    EXPECT_EQ (d.FindEmptyCabSlot (4, 0), -1);

    d.SetCabName (2, 1, "Renamed", 1);
    EXPECT_TRUE (d.GetCabName (2, 1, name, code));
    EXPECT_EQ (name, "Renamed");
    EXPECT_EQ (code, 1);

    // Bank 5 is served from the manager's own list and not from the catalogue, so it is filled
    // directly.
    d.m_cabNames.clearQuick();
    d.m_cabNames.add ({ "A", 0 });
    d.m_cabNames.add ({ "", 1 });
    d.m_cabNames.add ({ "C", 2 });
    juce::StringArray names;
    juce::Array<int32_t> codes;
    juce::Array<int16_t> slots;
    EXPECT_EQ (d.GetCabBankNames (5, names, codes, slots), 3);
    EXPECT_EQ (names, juce::StringArray ("A", "<EMPTY>", "C"));
    EXPECT_EQ (codes, (juce::Array<int32_t> { 0, 1, 2 }));
    // A slot id is bank * 1024 + index, so bank 5 starts at 5 * 1024 = 5120.
    EXPECT_EQ (slots, (juce::Array<int16_t> { 5120, 5121, 5122 }));
    EXPECT_EQ (d.FindEmptyCabSlot (5, 0), 1);
    // The arrays are appended to, not cleared: bank 5 left three entries, so index 3 is the first
    // slot of bank 2, 2 * 1024 = 2048. The return value counts the added entries only.
    EXPECT_EQ (d.GetCabBankNames (2, names, codes, slots), 4);
    EXPECT_EQ (slots[3], 2048);
    EXPECT_EQ (d.GetCabBankNames (3, names, codes, slots), 0);
}

TEST_F (Vort3Manager, BanksThatCanBeWrittenDependOnTheUserBanks)
{
    auto& d = Dm();
    d.Identify (33, 0, 512);
    juce::Array<int32_t> banks;
    d.GetWritableCabBanks (true, true, true, banks);
    // The order is part of the result: user banks first, then 6, then 5. Bank 3 is missing because
    // 512 presets give one user bank.
    EXPECT_EQ (banks, (juce::Array<int32_t> { 2, 6, 5 }));
    EXPECT_FALSE (d.IsWritableCabBank (3));
    EXPECT_FALSE (d.IsUserCabBank (3));
    d.Identify (33, 0, 1024);
    // Emptied so that the comparison below sees the second call's banks alone.
    banks.clearQuick();
    d.GetWritableCabBanks (true, false, true, banks);
    EXPECT_EQ (banks, (juce::Array<int32_t> { 2, 3, 5 }));
    EXPECT_TRUE (d.IsWritableCabBank (3));
    EXPECT_TRUE (d.IsScratchpadBank (5));
    EXPECT_TRUE (d.IsPlenixBank (6));
    EXPECT_FALSE (d.IsWritableCabBank (0));
}

TEST_F (Vort3Manager, ExportUserCabQueuesTheCabNumberOnce)
{
    auto& d = Dm();
    d.Identify (20, 0);
    EXPECT_FALSE (d.ExportUserCab (6, 0));
    EXPECT_TRUE (d.ExportUserCab (5, 3));
    // The queued number for bank 5, slot 3 is 4096 + 3, unlike the slot id 5123 that the name
    // lists use.
    EXPECT_EQ (d.m_opExportUserCab.m_value, 4099);
    // The first export is still waiting, so this one is turned away and the queue stays at one.
    EXPECT_FALSE (d.ExportUserCab (2, 0));
    EXPECT_EQ (d.GetNumQueuedOperations(), 1);
}

TEST_F (Vort3Manager, ConvertCabIrRefusesShortDataAndReadOnlyBanks)
{
    auto& d = Dm();
    d.Identify (33, 0);
    juce::MemoryBlock sysex;
    // Bank 2 can be written, so the length alone causes this refusal. The next call has enough
    // data but a bank that is read-only.
    EXPECT_FALSE (d.ConvertCabIr (2, 0, juce::MemoryBlock (2047, true), true, sysex));
    EXPECT_FALSE (d.ConvertCabIr (0, 0, juce::MemoryBlock (4096, true), true, sysex));
    EXPECT_TRUE (sysex.isEmpty());
}

TEST_F (Vort3Manager, ConvertCabIrEncodesForTheFirmwareAndBankAndNamesTheSlot)
{
    // The type goes into the block, function and slotValue are expected in the encoded message,
    // and code is expected in the name list afterwards.
    struct CASE
    {
        uint32_t major;
        uint16_t presets;
        int bank, slot;
        uint8_t type, function;
        uint16_t slotValue;
        int32_t code;
    };
    // The slot value is bank * 1024 + slot, except for bank 5 on firmware 20 with 512 presets,
    // where the bare slot 3 is sent. Type 0x40 has no known code and is listed as 255.
    const CASE cases[] = {
        { 20, 1024, 2, 5, kCabTypeBrillix, 0x7A, 2048 + 5, 1 },
        { 20, 1024, 3, 5, kCabTypeStandard, 0x7A, 3072 + 5, 0 },
        { 20, 512, 5, 3, kCabTypeStandard, 0x7A, 3, 0 }, // no user cab slots in these limits
        { 22, 512, 2, 5, kCabTypeStandard, 0x5A, 2 * 1024 + 5, 0 },
        { 22, 512, 5, 3, 0x40, 0x5A, 5 * 1024 + 3, 255 },
        // Bank 6 holds Plenix cabs whatever the block says.
        { 20, 1024, 6, 4, kCabTypeStandard, 0x5A, 6 * 1024 + 4, 2 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "firmware " << c.major << " bank " << c.bank);
        // A new manager for each case keeps state from the previous firmware out. The catalogue
        // belongs to the fixture and survives, hence the clearing below.
        dm.reset();
        auto& d = Dm();
        d.Identify (c.major, 0, c.presets);
        d.m_cabNames.clearQuick();
        // Four entries are enough for slot 3, the highest slot used in bank 5.
        for (int i = 0; i < 4; ++i)
            d.m_cabNames.add ({ "<EMPTY>", 255 });
        for (const uint16_t list : { 0xFFF3, 0xFFF4, 0xFFF5 })
        {
            // On the first pass the list may not exist yet; the appends below create it.
            if (auto values = catalogue.GetValueList (62, list))
            {
                values->ClearStrings();
                values->ClearNumbers();
            }
            for (int i = 0; i < 8; ++i)
            {
                catalogue.AppendValueString (62, list, "<EMPTY>");
                catalogue.AppendValueNumber (62, list, 255);
            }
        }

        juce::MemoryBlock block (2048 * 4, true);
        PackCabName (block, "Imported Cab");
        // Byte 31 of the block carries the cab's type.
        static_cast<uint8_t*> (block.getData())[31] = c.type;
        juce::MemoryBlock sysex;
        ASSERT_TRUE (d.ConvertCabIr (c.bank, c.slot, block, true, sysex));
        ASSERT_GT (sysex.getSize(), 6u);
        EXPECT_EQ (static_cast<const uint8_t*> (sysex.getData())[5], c.function);
        juce::MemoryBlock back;
        uint16_t slot = 0;
        // Decoding the message again proves that the name, type and data survive the encoding
        // unchanged.
        ASSERT_TRUE (DecodeCabDump (sysex, back, &slot));
        EXPECT_EQ (slot, c.slotValue);
        EXPECT_EQ (back, block);

        juce::String name;
        int32_t code = -1;
        // The conversion itself enters the name and code in the slot, which held "<EMPTY>" and 255
        // before.
        ASSERT_TRUE (d.GetCabName (c.bank, c.slot, name, code));
        EXPECT_EQ (name, "Imported Cab");
        EXPECT_EQ (code, c.code);
    }
}

TEST_F (Vort3Manager, ConvertCabIrSendsNothingWithoutAnIdentifiedDevice)
{
    // The length is the one accepted in the test above, so the missing identity is what refuses
    // it.
    juce::MemoryBlock block (2048 * 4, true), sysex;
    EXPECT_FALSE (Dm().ConvertCabIr (2, 5, block, true, sysex));
    EXPECT_TRUE (sysex.isEmpty());
}

TEST_F (Vort3Manager, IrPlayersBecomeAvailableAfterFirmware114)
{
    auto& d = Dm();
    d.Identify (1, 14);
    // Availability is worked out by this call, so it is repeated after the version changes.
    d.UpdateBlockAvailability();
    EXPECT_FALSE (d.IsBlockAvailable (195));
    d.Identify (1, 15);
    d.UpdateBlockAvailability();
    EXPECT_TRUE (d.IsBlockAvailable (195));
    EXPECT_TRUE (d.IsBlockAvailable (196));
}
