#pragma once

#include "footctl/PedlPageDlg.h"

/** The foot-controller units dialog: one row for each of the four units (layouts, views,
    mirror and the unit's firmware or "(not connected)"), from the "Devices" page of the
    FootController layout that suits the firmware. Made hidden by the main content's
    adapter, which owns it; message thread only. */
class PedlDevicesDlg final : public PedlPageDlg
{
public:
    static constexpr uint16_t kFirstVersionParam = 5594, kLastVersionParam = 5597;

    explicit PedlDevicesDlg (const SERVICES& services);

    /** Shows the dialog for the device's model byte with the page for its firmware. */
    void ShowDialog (uint8_t model);

    /** A unit's state word as the status column shows it. */
    static juce::String VersionText (int state);

    void OnParamValueEx (const PARAM_VALUE& value) override { OnParamValue (value); }

private:
    static bool IsVersion (int effectId, int paramId);
    void RequestControl (VEXLEffectParam& control) override;
    void AdjustReply (PARAM_VALUE& value) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlDevicesDlg)
};
