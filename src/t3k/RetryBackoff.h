#pragma once

#include <juce_core/juce_core.h>

namespace t3k
{
/** When a failed request may go again: the wait doubles from `firstMs` with each failure in
    a row, up to `capMs`, and is never shorter than what the server's Retry-After asked. A
    success starts it over. Value object on wall-clock milliseconds; the owner's thread. */
class RetryBackoff
{
public:
    static constexpr juce::int64 kFirstMs = 5 * 1000;
    static constexpr juce::int64 kCapMs = 10 * 60 * 1000;

    explicit RetryBackoff (juce::int64 firstMs = kFirstMs, juce::int64 capMs = kCapMs) : m_firstMs (firstMs), m_capMs (capMs) {}

    /** A failure at `nowMs`; `retryAfterSeconds` negative when the server named no time. */
    void Failed (juce::int64 nowMs, int retryAfterSeconds = -1);
    void Succeeded();
    bool MayTry (juce::int64 nowMs) const { return nowMs >= m_nextMs; }
    int Failures() const { return m_failures; }
    juce::int64 NextTryMs() const { return m_nextMs; }

private:
    juce::int64 m_firstMs;
    juce::int64 m_capMs;
    int m_failures = 0;
    juce::int64 m_nextMs = 0;
};

/** The seconds a Retry-After value asks for: delay-seconds or an IMF-fixdate ("Wed, 21 Oct
    2015 07:28:00 GMT", taken from `nowMs`); -1 for anything else. At most a day. */
int ParseRetryAfter (const juce::String& value, juce::int64 nowMs);
} // namespace t3k
