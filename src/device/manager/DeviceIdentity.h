#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

#include <mutex>

/** The version and limits records with their validity, as one consistent copy. */
struct IDENTITY_RECORDS
{
    DEVICE_INFO info;
    bool infoValid = false;
    DEVICE_CAPS caps;
    bool capsValid = false;
    bool revision2Hardware = false;
};

/** What the connected device told of itself: its firmware version, its limits, its
    name, whether it is second-revision hardware and its global option. The device
    manager owns it and the message thread writes it; the job threads and the
    librarian's worker read it while the message thread may identify the device
    again, so every call copies in or out under the identity's own lock. */
class DeviceIdentity
{
public:
    DeviceIdentity() = default;

    IDENTITY_RECORDS Get() const;
    /** Copies the version record, valid or not; its validity. */
    bool GetVersion (DEVICE_INFO& out) const;
    /** Copies the limits record, valid or not; its validity. */
    bool GetLimits (DEVICE_CAPS& out) const;
    bool IsVersionValid() const;
    /** Version and limits both valid. */
    bool IsIdentified() const;
    /** The model byte of the version record (0 before any reply). */
    uint8_t GetModel() const;

    void SetVersion (const DEVICE_INFO& info, bool valid);
    void SetLimits (const DEVICE_CAPS& caps, bool valid);
    /** A new identification starts: version and limits invalid, the limits and the
        name cleared. The version's fields, the revision and the option stay. */
    void Invalidate();

    juce::String GetName() const;
    void SetName (const juce::String& name);
    bool IsRevision2Hardware() const;
    void SetRevision2Hardware (bool revision2);
    bool IsGlobalOptionSet() const;
    void SetGlobalOption (bool on);

private:
    mutable std::mutex m_lock;
    IDENTITY_RECORDS m_records;
    juce::String m_name;
    bool m_globalOption = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceIdentity)
};
