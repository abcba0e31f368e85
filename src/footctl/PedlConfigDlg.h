#pragma once

#include "footctl/PedlPageDlg.h"

/** The foot-controller settings dialog: the "Config" page of the FootController layout
    that suits the firmware read at each opening (hold function, master-layout combo,
    overrides, displays, rings, bank, control-switch exclusivity). Made hidden by the main
    content's adapter, which owns it; message thread only. */
class PedlConfigDlg final : public PedlPageDlg
{
public:
    explicit PedlConfigDlg (const SERVICES& services);

    /** Reads the firmware, shows the dialog and builds its controls anew. */
    void ShowDialog();

    const DEVICE_INFO& GetDeviceInfo() const { return m_deviceInfo; }

private:
    DEVICE_INFO m_deviceInfo;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlConfigDlg)
};
