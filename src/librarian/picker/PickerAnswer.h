#pragma once

#include "device/manager/ParamBatchServices.h"

#include <juce_events/juce_events.h>

#include <functional>
#include <mutex>

/** The picker's answer to its caller: the result code and the chosen ids, which the caller
    may read from any thread (under the lock), and the change message that tells of a result,
    delivered later and taken back when the picker is shown again or closed: a result set just
    before a close must not reach the next caller as its own choice (issue 59). Owned by the
    picker window; set and told on the message thread. */
class PickerAnswer final : private juce::AsyncUpdater
{
public:
    /** tell sends the picker's change message. */
    explicit PickerAnswer (std::function<void()> tell) : m_tell (std::move (tell)) {}
    ~PickerAnswer() override { cancelPendingUpdate(); }

    /** Any code but PICKER_NONE is told. */
    void Set (int code, const juce::Array<int32_t>& ids);
    /** The code, with the first id (0 without one). */
    int Get (int& firstItem) const;
    int GetItems (juce::Array<int32_t>& items) const;
    /** No result, and none still on its way to the caller. */
    void Clear();

private:
    void handleAsyncUpdate() override { m_tell(); }

    std::function<void()> m_tell;
    mutable std::mutex m_lock;
    int m_code = PICKER_NONE;
    juce::Array<int32_t> m_ids;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PickerAnswer)
};
