/*
 * Decides how long to wait after failed requests and reads the wait a server asks for.
 * ParseRetryAfter turns the header's text into seconds, or -1, which is the same value Failed
 * takes as "no time named". Failed then sets the moment before which MayTry answers false, and
 * Succeeded clears it.
 */
#include "t3k/RetryBackoff.h"

namespace t3k
{
namespace
{
constexpr int kMaxRetryAfterSeconds = 24 * 60 * 60;

// Zero-based, January being 0, as juce::Time's constructor expects; case matters.
int MonthOf (const juce::String& name)
{
    static const char* const months[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    for (int i = 0; i < 12; ++i)
        if (name == months[i])
            return i;
    return -1;
}

bool AllDigits (const juce::String& text, int length)
{
    return text.length() == length && text.containsOnly ("0123456789");
}
} // namespace

void RetryBackoff::Failed (juce::int64 nowMs, int retryAfterSeconds)
{
    // With the default limits, failures in a row wait 5, 10, 20, 40, 80, 160, 320 and then 600
    // seconds. The loop ends once the cap is reached, so a long run of failures cannot overflow
    // the doubling.
    juce::int64 wait = m_firstMs;
    for (int i = 0; i < m_failures && wait < m_capMs; ++i)
        wait *= 2;
    wait = juce::jmin (wait, m_capMs);
    // The server knows when it will take the request again; the cap is only ours.
    if (retryAfterSeconds >= 0)
        wait = juce::jmax (wait, (juce::int64) retryAfterSeconds * 1000);
    // Counted after the wait is worked out, so that the first failure waits m_firstMs undoubled.
    ++m_failures;
    m_nextMs = nowMs + wait;
}

void RetryBackoff::Succeeded()
{
    m_failures = 0;
    m_nextMs = 0;
}

int ParseRetryAfter (const juce::String& value, juce::int64 nowMs)
{
    const auto text = value.trim();
    // Ten digits fit easily in 64 bits, and the limit is applied before narrowing to int:
    // "9999999999" gives 86400. Longer digit runs fall through and end as -1.
    if (text.isNotEmpty() && text.length() <= 10 && text.containsOnly ("0123456789"))
        return (int) juce::jmin ((juce::int64) kMaxRetryAfterSeconds, text.getLargeIntValue());

    // IMF-fixdate: "Sun, 06 Nov 1994 08:49:37 GMT".
    const auto parts = juce::StringArray::fromTokens (text, " ", {});
    if (parts.size() != 6 || ! parts[0].endsWithChar (',') || parts[5] != "GMT" || ! AllDigits (parts[1], 2) || ! AllDigits (parts[3], 4))
        return -1;
    const auto clock = juce::StringArray::fromTokens (parts[4], ":", {});
    const int month = MonthOf (parts[2]);
    if (month < 0 || clock.size() != 3 || ! AllDigits (clock[0], 2) || ! AllDigits (clock[1], 2) || ! AllDigits (clock[2], 2))
        return -1;
    const int day = parts[1].getIntValue();
    const int hours = clock[0].getIntValue();
    const int minutes = clock[1].getIntValue();
    const int seconds = clock[2].getIntValue();
    // A second of 60 is let through for leap seconds.
    if (day < 1 || day > 31 || hours > 23 || minutes > 59 || seconds > 60)
        return -1;
    // The last argument, false, makes the fields UTC and not local time.
    const juce::Time when (parts[3].getIntValue(), month, day, hours, minutes, seconds, 0, false);
    // Rounded up so that the wait never ends early: 1 ms left gives 1 second. A date in the past
    // gives 0, not -1.
    const auto left = (when.toMilliseconds() - nowMs + 999) / 1000;
    return (int) juce::jlimit ((juce::int64) 0, (juce::int64) kMaxRetryAfterSeconds, left);
}
} // namespace t3k
