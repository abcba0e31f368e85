#pragma once

#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExTransaction.h"
#include "device/manager/DeviceIdentity.h"
#include "device/manager/PolledDeviceState.h"
#include "device/manager/steps/ReplyDispatcher.h"
#include "support/ScriptedTransport.h"

#include <deque>

/** The records a reply dispatcher sends through and feeds, owned by a test instead of
    the device manager: a scripted transport and the manager's records, empty. A fixture
    inherits them and builds its dispatcher over State(). Message thread. */
struct ReplyRecords
{
    ~ReplyRecords()
    {
        for (auto* t : queue)
            delete t;
    }

    REPLY_STATE State()
    {
        return { &transport, queue, identity, search, polledState, codec, results, inserts, lastStatusCopyMs };
    }

    ScriptedTransport transport;
    std::deque<SysExTransaction*> queue;
    DeviceIdentity identity;
    IDENTIFICATION_SEARCH search;
    PolledDeviceState polledState;
    ParamMessageCodec codec;
    READ_RESULTS results;
    INSERT_RECORD inserts;
    uint32_t lastStatusCopyMs = 0;
};
