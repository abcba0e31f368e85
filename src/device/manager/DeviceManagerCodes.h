#pragma once

#include <cstdint>

/** Change codes the device manager broadcasts: 1 a time-out was reported or
    operations were cancelled, 2 the device lock is held elsewhere, 3..118 the begin
    (odd) and end (even) codes of the named operations. */
enum DEVICE_NOTIFICATION : int32_t
{
    DEVICE_NOTIFICATION_NONE = 0,
    DEVICE_NOTIFICATION_TIMEOUT = 1,
    DEVICE_NOTIFICATION_DEVICE_IN_USE = 2,
    DEVICE_NOTIFICATION_QUERY_VERSION_BEGIN = 3,
    DEVICE_NOTIFICATION_QUERY_VERSION_END = 4,
    DEVICE_NOTIFICATION_QUERY_NAME_BEGIN = 5,
    DEVICE_NOTIFICATION_QUERY_NAME_END = 6,
    DEVICE_NOTIFICATION_INITIALIZATION_BEGIN = 7,
    DEVICE_NOTIFICATION_INITIALIZATION_END = 8
};

/** Flags word of a transaction the device manager sends. */
enum TRANSACTION_FLAGS : int32_t
{
    TRANSACTION_HELD_BY_STEP = 1,
    TRANSACTION_DISPATCHED = 2,
    TRANSACTION_ALERT_ON_TIMEOUT = 4
};
