#pragma once

#include "device/manager/PolledDeviceState.h"
#include "model/settings/MostRecentPresetList.h"

#include <cstdint>
#include <optional>

class DeviceManagerThread;

/** Copies what the polling thread published into the manager's polled state and its list
    of recent presets. Copying the same publication again over the state it made changes
    nothing, and most copies at idle are such: those are skipped. A change of the state here
    since lets the copy put it back as before. The manager owns it; message thread. */
class PollingResultsCopy final
{
public:
    PollingResultsCopy (PolledDeviceState& state, MostRecentPresetList& recentPresets)
        : m_state (state), m_recentPresets (recentPresets)
    {
    }

    void CopyFrom (DeviceManagerThread& thread);
    /** The next copy is a whole one: for a new thread, which counts its publications
        afresh, and after the recent presets changed other than by a copy. */
    void Forget() { m_last.reset(); }

private:
    struct LastCopy
    {
        uint32_t publication = 0, generation = 0;
    };

    PolledDeviceState& m_state;
    MostRecentPresetList& m_recentPresets;
    std::optional<LastCopy> m_last;
};
