#pragma once

#include "tools/panels/ToolPanelDevice.h"

#include <vector>

/** The device manager as the tuner and the sequencer see it: a firmware version, the
    note-name parameter from 10.00 as the live family's manager names it, and a record of
    the polling switches. */
struct FakeToolPanelDevice final : public ToolPanelDevice
{
    FakeToolPanelDevice (uint32_t major = 18, uint32_t minor = 0)
    {
        info.major = major;
        info.minor = minor;
        info.model = 0x10;
    }

    bool GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const override
    {
        out = info;
        if (clearBeta)
            out.major &= ~kFirmwareBetaBit;
        return true;
    }
    bool GetTunerParam (uint16_t& effectId, uint16_t& paramId) override
    {
        if ((info.major & ~kFirmwareBetaBit) < 10)
            return false;
        effectId = 1;
        paramId = 7500;
        return true;
    }
    void EnableDevicePolling (bool on) override { polling.push_back (on); }
    int GetBlockChannel (int) const override { return channel; }

    DEVICE_INFO info;
    std::vector<bool> polling;
    int channel = 0;
};
