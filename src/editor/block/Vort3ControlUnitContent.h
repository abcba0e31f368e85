#pragma once

#include "editor/block/ControlUnitContent.h"

/** The control strip of the Vortane III: the periodic update (the status read and the
    polls of the tempo, amp names and Global numbering, through StripStatus and
    StripPolling), the CPU warning, the second hardware revision's four-digit readouts and
    the menu bar. The main content creates it; message thread only. */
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
    bool m_secondRevision = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3ControlUnitContent)
};
