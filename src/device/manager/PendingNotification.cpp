/*
 * Holds one change code between the thread that posts it and the one that takes it, with flag,
 * code and status bytes guarded together.
 */
#include "device/manager/PendingNotification.h"

void PendingNotification::Post (int32_t code, uint8_t status1, uint8_t status2)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_code = code;
    m_status[0] = status1;
    m_status[1] = status2;
    m_pending = true;
}

bool PendingNotification::TakePending()
{
    const std::lock_guard<std::mutex> lock (m_lock);
    // Read and clear share one lock, so a Post can't slip in between and lose its flag.
    const bool pending = m_pending;
    m_pending = false;
    return pending;
}

bool PendingNotification::IsPending() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_pending;
}

int32_t PendingNotification::Get (uint8_t* status1, uint8_t* status2) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    if (status1 != nullptr)
        *status1 = m_status[0];
    if (status2 != nullptr)
        *status2 = m_status[1];
    return m_code;
}
