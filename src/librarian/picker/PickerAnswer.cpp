/*
 * Keeps the code and ids under one lock, so a reader gets a matching pair.
 */
#include "librarian/picker/PickerAnswer.h"

void PickerAnswer::Set (int code, const juce::Array<int32_t>& ids)
{
    {
        const std::lock_guard<std::mutex> lock (m_lock);
        m_code = code;
        m_ids = ids;
    }
    // Triggered after the lock is released; results set before delivery share one message.
    if (code != PICKER_NONE)
        triggerAsyncUpdate();
}

int PickerAnswer::Get (int& firstItem) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    firstItem = m_ids.isEmpty() ? 0 : m_ids[0];
    return m_code;
}

int PickerAnswer::GetItems (juce::Array<int32_t>& items) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    items = m_ids;
    return m_code;
}

void PickerAnswer::Clear()
{
    // Storing PICKER_NONE triggers nothing, so the cancel leaves no message pending.
    Set (PICKER_NONE, {});
    cancelPendingUpdate();
}
