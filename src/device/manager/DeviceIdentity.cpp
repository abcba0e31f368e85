/*
 * Keeps the connected device's records, name and flags behind one mutex, with values copied in or
 * out while it is held. A record and its validity flag are written together, so no reader meets a
 * new record with an old flag. Two separate calls take the lock twice and a writer may come
 * between them; Get gives both records and their flags as of one moment. The mutex is not
 * recursive, so a method here must not call another while holding it.
 */
#include "device/manager/DeviceIdentity.h"

IDENTITY_RECORDS DeviceIdentity::Get() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_records;
}

bool DeviceIdentity::GetVersion (DEVICE_INFO& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    out = m_records.info;
    return m_records.infoValid;
}

bool DeviceIdentity::GetLimits (DEVICE_CAPS& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    out = m_records.caps;
    return m_records.capsValid;
}

bool DeviceIdentity::IsVersionValid() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_records.infoValid;
}

bool DeviceIdentity::IsIdentified() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_records.infoValid && m_records.capsValid;
}

uint8_t DeviceIdentity::GetModel() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    // Does not look at infoValid: after Invalidate this is still the model byte of the last
    // version record stored.
    return m_records.info.model;
}

void DeviceIdentity::SetVersion (const DEVICE_INFO& info, bool valid)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_records.info = info;
    m_records.infoValid = valid;
}

void DeviceIdentity::SetLimits (const DEVICE_CAPS& caps, bool valid)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_records.caps = caps;
    m_records.capsValid = valid;
}

void DeviceIdentity::Invalidate()
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_records.infoValid = false;
    m_records.capsValid = false;
    // The version record is not reset with the limits, so GetVersion then returns false but still
    // copies out the old fields.
    m_records.caps = {};
    m_name = {};
}

juce::String DeviceIdentity::GetName() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_name;
}

void DeviceIdentity::SetName (const juce::String& name)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_name = name;
}

bool DeviceIdentity::IsRevision2Hardware() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_records.revision2Hardware;
}

void DeviceIdentity::SetRevision2Hardware (bool revision2)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_records.revision2Hardware = revision2;
}

bool DeviceIdentity::IsGlobalOptionSet() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_globalOption;
}

void DeviceIdentity::SetGlobalOption (bool on)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_globalOption = on;
}
