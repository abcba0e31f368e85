#pragma once

#include "editor/block/ControlUnitContent.h"

class Era3GlobalConfiguration;

/** The control strip of the Vortane III: the periodic update and polling of the preset
    status, tempo, amp names and Global numbering, the CPU warning, the second hardware
    revision's four-digit readouts and the menu bar. The main content creates it;
    message thread only. */
class Vort3ControlUnitContent final : public ControlUnitContent
{
public:
    explicit Vort3ControlUnitContent (const SERVICES& services);
    ~Vort3ControlUnitContent() override;

    void UpdateFromDevice() override;
    bool IsCpuWarning (float fraction) override { return IsStripCpuWarning (fraction); }
    void RefreshDeviceInfo() override;
    void ShowCpuInfo() override;

    bool IsSecondRevision() const { return m_secondRevision; }
    /** Rebuilds the preset and scene frames and readouts from the set the revision uses. */
    void ReloadNameReadouts();

protected:
    void UpdatePresetNumberText() override;

private:
    bool ShowsFourDigits() const;
    /** Takes the polled status and the amps' cells and channels, as of `generation`. */
    void ReadStatus (uint32_t generation);
    bool IsPollDue (uint32_t now) const;
    void Poll (uint32_t now);

    Era3GlobalConfiguration* const m_config; // the settings when they carry the intervals
    bool m_secondRevision = false;
    uint32_t m_lastPoll = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3ControlUnitContent)
};
