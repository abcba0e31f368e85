// The reply dispatcher on its own: a transport that answers nothing by itself, records
// of its own, and hooks that read the replies as the device manager's base readers do.
#include "device/manager/steps/ReplyDispatcher.h"

#include "device/link/DeviceMessages.h"
#include "device/link/DeviceProtocol.h"
#include "device/manager/DeviceManagerCodes.h"
#include "support/FakeDeviceReplies.h"
#include "support/ReplyRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace FR = FakeDeviceReplies;

namespace
{
class BaseReaders final : public ReplyHooks
{
public:
    ReplyDispatcher* dispatcher = nullptr;
    int definitions = 0;

    bool OnParameterReply (SysExTransaction* t) override { return dispatcher->ReadParameterReply (t); }
    bool OnFirmwareVersionReply (SysExTransaction* t) override { return dispatcher->ReadFirmwareVersion (t); }
    bool OnDeviceLimitsReply (SysExTransaction* t) override { return dispatcher->ReadDeviceLimits (t); }
    void SetParamDefinition (int, int, int, int, float, int, const juce::String&) override { ++definitions; }
};

class ReplyDispatch : public ::testing::Test, protected ReplyRecords
{
protected:
    ReplyDispatch()
    {
        readers.dispatcher = &dispatcher;
        lastStatusCopyMs = 500;
    }

    /** Sends the request, lets the device answer it with `reply`, and dispatches. */
    void Answer (const juce::MidiMessage& request, const juce::MidiMessage& reply)
    {
        transport.SetResponder ([reply] (const juce::MidiMessage&) { return juce::Array<juce::MidiMessage> { reply }; });
        ASSERT_NE (dispatcher.Send (request, 0, 3000), nullptr);
        transport.Pump();
        dispatcher.Dispatch();
        ASSERT_TRUE (queue.empty());
    }

    static juce::MidiMessage ParamRequest (int action)
    {
        ParamMessageCodec codec;
        juce::MidiMessage m;
        codec.BuildParamMessage (m, action, 0, 0, 0);
        return m;
    }

    BaseReaders readers;
    ReplyDispatcher dispatcher { readers, State() };
};
} // namespace

// An "Insert Block" loop reports its first refusal once it ends: a later block the
// device takes, or refuses otherwise, must not hide why the first one failed.
TEST_F (ReplyDispatch, InsertRepliesKeepTheFirstRefusalAndTellWhetherTheTypeHasRoom)
{
    struct REPLY
    {
        int action, value, result;
    };
    struct CASE
    {
        const char* name;
        std::vector<REPLY> replies;
        int32_t failure;
        bool typeAvailable;
        int32_t typeResult;
    };
    constexpr int insert = ACTION_INSERT_BLOCK, type = ACTION_INSERT_BLOCK_TYPE;
    const CASE cases[] = {
        { "every block taken", { { type, 3, 0 }, { insert, 0, 0 }, { type, 4, 0 }, { insert, 0, 0 } }, 0, true, 0 },
        { "the first refusal stays", { { insert, 0, 7 }, { insert, 0, 0 }, { insert, 0, 2 } }, 7, false, 0 },
        { "a later refusal counts", { { insert, 0, 0 }, { insert, 0, 2 } }, 2, false, 0 },
        { "no instance of the type free", { { type, 0, RESULT_NONE_FREE } }, 0, false, RESULT_NONE_FREE },
        { "a free type without an instance", { { type, -1, 0 } }, 0, false, 2 },
        { "the type refused for its CPU", { { type, 5, 7 } }, 0, false, 7 },
        { "room again after a refusal", { { type, 0, RESULT_NONE_FREE }, { type, 2, 0 } }, 0, true, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        inserts = {};
        for (const auto& r : c.replies)
            Answer (ParamRequest (r.action), FR::Param (r.action, 0, 0, r.value, r.result));
        EXPECT_EQ (inserts.failure, c.failure);
        EXPECT_EQ (inserts.typeAvailable, c.typeAvailable);
        EXPECT_EQ (inserts.typeResult, c.typeResult);
    }
    EXPECT_EQ (readers.definitions, 0);
}

// The model the identification steps try next comes from the query reply; a reply that
// names none must not leave a model behind, or the steps would ask as the wrong model.
TEST_F (ReplyDispatch, OnlyAReadableDeviceQueryReplyNamesTheModel)
{
    juce::MidiMessage query;
    ASSERT_TRUE (BuildDeviceQuery (query));

    Answer (query, FR::Status (0x00, 1, 0x12)); // the query refused
    EXPECT_FALSE (search.modelDetected);

    Answer (query, FR::Status (0x00, 0, 0x12));
    EXPECT_TRUE (search.modelDetected);
    EXPECT_EQ (search.detectedModel, 0x12);
}

// A step keeps its request until it has seen the outcome, so the dispatcher only marks
// it; the others are its own to free (the leak check sees one it forgot).
TEST_F (ReplyDispatch, AStepsRequestOutlivesItsDispatchAndIsMarkedDispatched)
{
    transport.SetResponder ([] (const juce::MidiMessage&) {
        return juce::Array<juce::MidiMessage> { FR::Param (ACTION_CHANGE_PRESET, 0, 0, 0) };
    });
    SysExTransaction* held = dispatcher.Send (ParamRequest (ACTION_CHANGE_PRESET), TRANSACTION_HELD_BY_STEP, 3000);
    dispatcher.Send (ParamRequest (ACTION_CHANGE_PRESET), 0, 3000);
    ASSERT_EQ (transport.Pump(), 2);
    dispatcher.Dispatch();
    dispatcher.Dispatch();

    EXPECT_TRUE (queue.empty());
    EXPECT_NE (held->m_ownerFlags & TRANSACTION_DISPATCHED, 0);
    EXPECT_EQ (held->GetStatus(), TRANSACTION_COMPLETE);
    // A preset change makes the next tick copy the polled state at once.
    EXPECT_EQ (lastStatusCopyMs, 0u);
    delete held;
}
