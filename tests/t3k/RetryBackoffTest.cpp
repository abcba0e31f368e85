/*
 * Checks the waiting time between failed attempts, using plain millisecond values in place of a
 * clock, and the reading of a Retry-After header that can lengthen it.
 */
#include "t3k/RetryBackoff.h"

#include <gtest/gtest.h>

TEST (RetryBackoff, WaitsDoubleUpToTheCapAndASuccessStartsOver)
{
    t3k::RetryBackoff backoff (5000, 60000);
    EXPECT_TRUE (backoff.MayTry (0));
    juce::int64 now = 1000;
    // The wait doubles from 5000 to 40000; the next doubling would be 80000 and is held at 60000.
    for (const juce::int64 wait : { 5000, 10000, 20000, 40000, 60000, 60000 })
    {
        backoff.Failed (now);
        EXPECT_FALSE (backoff.MayTry (now + wait - 1)) << wait;
        EXPECT_TRUE (backoff.MayTry (now + wait)) << wait;
        // The next failure comes at the moment the wait ends.
        now += wait;
    }
    EXPECT_EQ (backoff.Failures(), 6);
    backoff.Succeeded();
    EXPECT_TRUE (backoff.MayTry (now));
    backoff.Failed (now);
    EXPECT_EQ (backoff.NextTryMs(), now + 5000);
}

TEST (RetryBackoff, RetryAfterLengthensTheWaitButNeverShortensIt)
{
    struct CASE
    {
        int failuresBefore;
        int retryAfterSeconds;
        juce::int64 wait;
    };
    // After three failures the fourth wait is 40000, longer than the 10 seconds asked for, so it
    // stands. The 3600 seconds exceed the 600000 cap and are still honoured.
    for (const auto& k : { CASE { 0, 120, 120000 }, CASE { 0, 0, 5000 }, CASE { 0, 2, 5000 }, CASE { 3, 10, 40000 },
                           CASE { 0, 3600, 3600000 } })
    {
        t3k::RetryBackoff backoff (5000, 600000);
        for (int i = 0; i < k.failuresBefore; ++i)
            backoff.Failed (0);
        backoff.Failed (0, k.retryAfterSeconds);
        EXPECT_EQ (backoff.NextTryMs(), k.wait) << k.failuresBefore << " " << k.retryAfterSeconds;
    }
}

TEST (RetryBackoff, ReadsRetryAfterAsSecondsOrAnHttpDate)
{
    // Months count from zero, so 9 is October, and the final false selects UTC.
    const juce::int64 now = juce::Time (2015, 9, 21, 7, 28, 0, 0, false).toMilliseconds(); // 21 Oct 2015 07:28:00 GMT
    struct CASE
    {
        const char* value;
        int seconds;
    };
    // A past date gives 0 and unreadable text gives -1. Long waits are cut to a day, but
    // "99999999999" is refused outright.
    for (const auto& k : { CASE { "120", 120 }, CASE { " 7 ", 7 }, CASE { "0", 0 }, CASE { "99999999", 86400 },
                           CASE { "Wed, 21 Oct 2015 07:30:00 GMT", 120 }, CASE { "Wed, 21 Oct 2015 07:00:00 GMT", 0 },
                           CASE { "Thu, 22 Oct 2015 07:28:00 GMT", 86400 }, CASE { "", -1 }, CASE { "-5", -1 }, CASE { "1.5", -1 },
                           CASE { "soon", -1 }, CASE { "Wed, 21 Foo 2015 07:30:00 GMT", -1 }, CASE { "Wed, 21 Oct 2015 25:30:00 GMT", -1 },
                           CASE { "Wed, 21 Oct 2015 07:30:00 PST", -1 }, CASE { "99999999999", -1 } })
        EXPECT_EQ (t3k::ParseRetryAfter (k.value, now), k.seconds) << k.value;
}
