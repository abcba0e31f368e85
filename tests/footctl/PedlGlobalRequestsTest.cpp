/*
 * Checks how the replies and queries for the global settings of block 1, the bank size and the
 * default colours, are tracked. Take stores a reply, Poll visits each tracker with its block and
 * parameter, and ListsBuilt records the bank size the lists were made from, so that a later reply
 * can be compared with it.
 */
#include "footctl/PedlGlobalRequests.h"

#include <gtest/gtest.h>

#include <vector>

TEST (PedlGlobalRequests, EachDefaultColourParameterColoursItsCategory)
{
    PEDL_GLOBAL_REQUESTS global;
    // Colour i + 20 into the i-th default colour parameter, so each category shows which it read.
    for (size_t i = 0; i < PEDL_GLOBAL_REQUESTS::kDefaultColourParams.size(); ++i)
        EXPECT_TRUE (global.Take (PEDL_GLOBAL_REQUESTS::kDefaultColourParams[i], (int) i + 20)) << i;
    struct CASE { int category, colour; };
    // Categories 1 to 7 read entries 0 to 6 and 10 to 13 read entries 7 to 10, so 10 gives 20 + 7
    // = 27. The others, negative and too large ones included, fall back to 12.
    const CASE cases[] = {
        { -1, 12 }, { 0, 12 }, { 1, 20 }, { 3, 22 }, { 7, 26 }, { 8, 12 },
        { 9, 12 },  { 10, 27 }, { 13, 30 }, { 14, 12 }, { 99, 12 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (global.DefaultColourOfCategory (c.category), c.colour) << c.category;
}

TEST (PedlGlobalRequests, BankSizeIsNewOnlyAgainstTheListsBuiltFromIt)
{
    PEDL_GLOBAL_REQUESTS global;
    EXPECT_FALSE (global.BankSizeChangedSinceLists()) << "no reply yet";
    // Take returns false here although the value is stored: true is kept for the colours. A new
    // bank size is noticed through BankSizeChangedSinceLists.
    EXPECT_FALSE (global.Take (PEDL_GLOBAL_REQUESTS::kBankSizeParam, 5));
    EXPECT_EQ (global.bankSize.value, 5);
    EXPECT_TRUE (global.BankSizeChangedSinceLists());
    global.ListsBuilt();
    EXPECT_FALSE (global.BankSizeChangedSinceLists());
    global.Take (PEDL_GLOBAL_REQUESTS::kBankSizeParam, 5);
    EXPECT_FALSE (global.BankSizeChangedSinceLists());
    global.Take (PEDL_GLOBAL_REQUESTS::kBankSizeParam, 7);
    EXPECT_TRUE (global.BankSizeChangedSinceLists());
}

TEST (PedlGlobalRequests, OtherParametersOfBlockOneAreNotTaken)
{
    PEDL_GLOBAL_REQUESTS global;
    EXPECT_FALSE (global.Take (68, 3));
    // The reply counts are checked too, because false alone would also fit a bank size that was
    // taken.
    EXPECT_EQ (global.bankSize.replyCount, 0);
    for (const auto& colour : global.defaultColours)
        EXPECT_EQ (colour.replyCount, 0);
}

TEST (PedlGlobalRequests, PollAsksTheBankSizeThenEveryDefaultColourOfBlockOne)
{
    PEDL_GLOBAL_REQUESTS global;
    std::vector<int> params;
    global.Poll ([&] (REQUEST_TRACKER& r, int block, int param) {
        EXPECT_EQ (block, 1);
        // The bank size is pushed first, so at the first colour params holds one entry and size()
        // - 1 is 0. The check has to come before push_back.
        EXPECT_EQ (&r, param == 67 ? &global.bankSize : &global.defaultColours[params.size() - 1]);
        params.push_back (param);
    });
    const std::vector<int> expected { 67, 6105, 6106, 6107, 6108, 6109, 6110, 6111, 7502, 14645, 14646, 14647 };
    EXPECT_EQ (params, expected);
}
