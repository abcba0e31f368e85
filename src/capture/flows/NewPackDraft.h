#pragma once

#include "capture/kit/Session.h"

namespace ncu
{
/** The new-pack details kept aside while an existing Tone Pack is loaded: what the user typed
    for a new pack comes back when the existing one is left. A plain value. */
struct NEW_PACK_DRAFT : NEW_PACK_FIELDS
{
    bool valid = false;
};
} // namespace ncu
