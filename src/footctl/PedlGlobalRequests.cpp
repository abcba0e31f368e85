/*
 * Routes each block 1 reply to the tracker that Poll asked for and answers colour lookups from
 * those trackers; Take returns true for a colour only, as a new bank size is noticed through
 * BankSizeChangedSinceLists.
 */
#include "footctl/PedlGlobalRequests.h"

namespace
{
constexpr int kRingOff = 12;
}

bool PEDL_GLOBAL_REQUESTS::Take (int paramId, int value)
{
    if (paramId == kBankSizeParam)
    {
        bankSize.Take (value);
        return false;
    }
    for (size_t i = 0; i < defaultColours.size(); ++i)
        if (paramId == kDefaultColourParams[i])
        {
            defaultColours[i].Take (value);
            return true;
        }
    return false;
}

int PEDL_GLOBAL_REQUESTS::DefaultColourOfCategory (int category) const
{
    if (category >= 1 && category <= 7)
        return defaultColours[(size_t) category - 1].value;
    // Categories 8 and 9 have no entry, so category 10 follows 7 directly: 10 - 3 is index 7,
    // parameter 7502.
    if (category >= 10 && category <= 13)
        return defaultColours[(size_t) category - 3].value;
    return kRingOff;
}
