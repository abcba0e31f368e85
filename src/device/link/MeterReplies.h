#pragma once

#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExTransaction.h"

/** The meter id and linear level of a finished meter read (action 76): false when the
    transaction has no first reply, it answers another action or it does not decode.
    Any thread; the codec carries the model byte. */
bool ReadMeterReply (const SysExTransaction& transaction, ParamMessageCodec& codec, int& meterId, float& value);
