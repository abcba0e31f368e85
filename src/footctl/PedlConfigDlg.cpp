#include "footctl/PedlConfigDlg.h"

#include "device/manager/roles/DeviceStatus.h"

PedlConfigDlg::PedlConfigDlg (const SERVICES& services) : PedlPageDlg (services, "PedlConfigDlg", "Config", true) {}

void PedlConfigDlg::ShowDialog()
{
    // The firmware as the device manager holds it, valid or not; without one it stays.
    if (auto* status = m_services.editor.Status())
        status->GetDeviceVersion (m_deviceInfo, true);
    GetCodec().SetModel (m_deviceInfo.model);
    OpenPage (m_deviceInfo.major, m_deviceInfo.minor);
}
