#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace t3k
{
/** Why a web request failed. Empty when status is 0 and both texts are empty. */
struct Error
{
    /** The HTTP status; 401 also when no request went out for want of a token; 0 when no
        answer arrived or the failure is local. */
    int status = 0;
    juce::String message;
    /** The machine-readable code of a capture error body; empty elsewhere. */
    juce::String code;
    /** The seconds the answer's Retry-After asked to wait; -1 when it named none. */
    int retryAfterSeconds = -1;

    bool isEmpty() const { return status == 0 && message.isEmpty() && code.isEmpty(); }
};

/** The body of an answer that is not read. */
struct Nothing
{
};

/** The outcome of one asynchronous operation, delivered once on the message thread. Success
    exactly when `value` is present; callers test that alone. */
template <typename T>
struct Result
{
    std::optional<T> value;
    Error error;

    bool ok() const { return value.has_value(); }

    static Result success (T v)
    {
        Result result;
        result.value = std::move (v);
        return result;
    }
    static Result failure (Error e)
    {
        Result result;
        result.error = std::move (e);
        return result;
    }
};
} // namespace t3k
