// The step actions on records of their own, with hooks that answer as a model without
// jobs would and a silent transport: what the identification step asks, call by call.
#include "device/manager/steps/StepActions.h"

#include "device/link/SysExUtils.h"
#include "device/manager/DeviceManagerThread.h"
#include "device/manager/PresetStateMachine.h"
#include "support/ManualClock.h"
#include "support/ReplyRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
class QuietModel final : public StepActionHooks, public ReplyHooks
{
public:
    std::unique_ptr<DeviceManagerThread> CreatePollingThread (const DEVICE_INFO&, const juce::String&) override { return {}; }
    void GiveJobInputs (int, PresetStateMachine&, DeviceManagerThread&) override {}
    void TakeJobResults (int, PresetStateMachine&, DeviceManagerThread&) override {}
    void TakeCabNamesFromJob() override {}
    void TakeNamSlotsFromJob() override {}
    void ClearNamSlots() override {}
    bool TranslatePresetForDevice (juce::MemoryBlock&) override { return true; }
    bool SetPresetDumpDestination (int, int, juce::MemoryBlock&) override { return true; }
    void PostOperationEvent (const PresetStateMachine&, DevicePhase, int32_t, uint8_t, uint8_t) override {}
    bool AcquireDeviceLock (int, const juce::String&, const juce::String&) override { return true; }
    void SetNotification (int32_t, uint8_t, uint8_t) override {}
    bool SupportsDeviceName() override { return false; }
    bool SupportsNamPlayer() override { return false; }
    void UpdateBlockAvailability() override {}
    bool IsInsertFailedBlock (int) override { return false; }
    bool GetEditorRefreshParam (uint16_t&, uint16_t&) override { return false; }

    bool OnParameterReply (SysExTransaction*) override { return false; }
    bool OnFirmwareVersionReply (SysExTransaction*) override { return false; }
    bool OnDeviceLimitsReply (SysExTransaction*) override { return false; }
    void SetParamDefinition (int, int, int, int, float, int, const juce::String&) override {}
};

class StepAction : public ::testing::Test, protected ReplyRecords
{
protected:
    ~StepAction() override { delete stepTransaction; }

    /** Runs the version query step once; the model its request is framed for, or none
        when it sent nothing. An unanswered request then times out as the executor sees
        it: dispatched, freed, and counted as a retry of the step. */
    std::optional<uint8_t> QueryVersionOnce()
    {
        actions.RunStepAction (op, 6);
        if (stepTransaction == nullptr)
            return std::nullopt;
        uint8_t model = 0;
        EXPECT_TRUE (ParseSysExHeaderModel (stepTransaction->GetRequest(), model));
        transport.Pump(); // sent: its time runs from here
        clock.Advance (3001);
        transport.Pump();
        replies.Dispatch();
        EXPECT_EQ (stepTransaction->GetStatus(), TRANSACTION_TIMED_OUT);
        delete std::exchange (stepTransaction, nullptr);
        op.IncrementRetries();
        return model;
    }

    ManualClock clock;
    QuietModel model;
    std::unique_ptr<DeviceManagerThread> jobThread;
    SysExTransaction* stepTransaction = nullptr;
    bool cancelUpdateAll = false;
    BUNDLE_TRANSFER bundle;
    BlockAvailability blockAvailable {};
    ReplyDispatcher replies { model, State() };
    StepActions actions { model,
                          replies,
                          { { jobThread, stepTransaction, cancelUpdateAll }, bundle, results, search, inserts, codec,
                            &transport, identity, polledState, blockAvailable, nullptr } };
    PresetStateMachine op;
};
} // namespace

// A unit that does not answer the model query is asked for its version as each model it
// may be, three times each in the order they were described, before identification
// gives up; one that named its model is asked as that model only.
TEST_F (StepAction, TheVersionQueryTriesEachDescribedModelInTurnThenFails)
{
    struct CASE
    {
        const char* name;
        std::vector<uint8_t> described;
        std::optional<uint8_t> detected;
        std::vector<uint8_t> asked;
        bool fails;
    };
    const CASE cases[] = {
        { "two described models", { 0x10, 0x12 }, std::nullopt, { 0x10, 0x10, 0x10, 0x12, 0x12, 0x12 }, true },
        { "one described model", { 0x10 }, std::nullopt, { 0x10, 0x10, 0x10 }, true },
        { "none described", {}, std::nullopt, {}, true },
        { "the model the unit named", { 0x10, 0x12 }, 0x14, { 0x14, 0x14, 0x14 }, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        search = {};
        for (const auto m : c.described)
            search.descriptors.add (new DEVICE_DESCRIPTOR { m, 3, 2, 0 });
        search.modelDetected = c.detected.has_value();
        search.detectedModel = c.detected.value_or (0);
        op.Start();

        std::vector<uint8_t> asked;
        for (size_t i = 0; i < c.asked.size(); ++i)
            if (const auto m = QueryVersionOnce())
                asked.push_back (*m);
        EXPECT_EQ (asked, c.asked);
        if (c.fails)
        {
            EXPECT_EQ (QueryVersionOnce(), std::nullopt);
            EXPECT_FALSE (op.IsActive());
            EXPECT_EQ (op.GetResult(), OPERATION_FAILED);
        }
        else
        {
            EXPECT_TRUE (op.IsActive());
        }
        op.Finish (OPERATION_COMPLETED);
    }
}
