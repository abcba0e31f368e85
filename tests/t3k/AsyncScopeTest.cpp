#include "t3k/AsyncScope.h"

#include "t3k/Result.h"

#include <gtest/gtest.h>

#include <functional>

TEST (T3kAsyncScope, AResetMakesEarlierCallablesAndTheirCopiesInert)
{
    t3k::AsyncScope scope;
    int calls = 0;
    auto before = scope.wrap ([&] (int n) { calls += n; });
    std::function<void (int)> copy = before;
    before (1);
    before (1);
    EXPECT_EQ (calls, 2);

    scope.reset();
    auto after = scope.wrap ([&] (int n) { calls += 10 * n; });
    before (1);
    copy (1);
    after (1);
    EXPECT_EQ (calls, 12);
}

TEST (T3kAsyncScope, DestroyingTheScopeMakesItsCallablesInert)
{
    int calls = 0;
    std::function<void (t3k::Result<int>)> wrapped;
    {
        t3k::AsyncScope scope;
        wrapped = scope.wrap ([&] (t3k::Result<int> r) { calls += *r.value; });
        wrapped (t3k::Result<int>::success (5));
    }
    wrapped (t3k::Result<int>::success (5));
    EXPECT_EQ (calls, 5);
}

TEST (T3kResult, AFailureHoldsNoValueAndASuccessNoError)
{
    const auto failed = t3k::Result<int>::failure ({ 404, "gone", {} });
    EXPECT_FALSE (failed.ok());
    EXPECT_FALSE (failed.error.isEmpty());
    const auto good = t3k::Result<t3k::Nothing>::success ({});
    EXPECT_TRUE (good.ok());
    EXPECT_TRUE (good.error.isEmpty());
}
