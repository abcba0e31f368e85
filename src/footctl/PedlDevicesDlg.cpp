/*
 * Opens the page that suits the device's firmware and turns the units' state words into readable
 * text. ShowDialog sets the codec's model before anything is requested. Version parameters are
 * asked for as integers, and AdjustReply then replaces the reply's text with VersionText's
 * wording.
 */
#include "footctl/PedlDevicesDlg.h"

#include "device/manager/roles/DeviceStatus.h"
#include "model/catalogue/VEXLEffectParam.h"

namespace
{
// A skin section without a size still gives a panel.
const juce::Point<int> kDefaultSize { 573, 240 };
} // namespace

PedlDevicesDlg::PedlDevicesDlg (const SERVICES& services)
    : PedlPageDlg (services, "PedlDevicesDlg", "Devices", false, kDefaultSize)
{
}

void PedlDevicesDlg::ShowDialog (uint8_t model)
{
    GetCodec().SetModel (model);
    DEVICE_INFO info;
    if (auto* status = m_services.editor.Status())
        status->GetDeviceVersion (info, true);
    OpenPage (info.major, info.minor);
}

juce::String PedlDevicesDlg::VersionText (int state)
{
    if (state == 0)
        return "(not connected)";
    // The low byte is the minor version, the six bits above it the major one, and 0x4000 marks a
    // beta: 0x4203 gives "Version 2.03 beta".
    auto text = juce::String::formatted ("Version %d.%0.2d", (state >> 8) & 0x3F, state & 0xFF);
    if ((state & 0x4000) != 0)
        text << " beta";
    return text;
}

bool PedlDevicesDlg::IsVersion (int effectId, int paramId)
{
    return effectId == kFootControllerBlock && paramId >= kFirstVersionParam && paramId <= kLastVersionParam;
}

void PedlDevicesDlg::RequestControl (VEXLEffectParam& control)
{
    // The state word comes only with the integer reply.
    if (IsVersion (control.GetEffectId(), control.GetParamId()))
        RequestParamValueEx (control.GetEffectId(), control.GetParamId());
    else
        RequestParamValue (control.GetEffectId(), control.GetParamId());
}

void PedlDevicesDlg::AdjustReply (PARAM_VALUE& value)
{
    if (IsVersion (value.effectId, value.paramId))
        value.text = VersionText (value.intValue);
}
