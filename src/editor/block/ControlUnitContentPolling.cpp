/*
 * Hands parameter replies to m_polling and carries out what the event flow asks the strip to show:
 * the device text, the amp popup, the saved bubble and the bundle export. Targets that are absent
 * are skipped.
 */
#include "editor/block/ControlUnitContent.h"

#include "editor/block/AmpInfoPopup.h"
#include "editor/block/ControlUnitHost.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VortaneReadout.h"

// Replies and events -------------------------------------------------------------------

void ControlUnitContent::OnParamValue (const PARAM_VALUE& v)
{
    // The polling call comes first in the condition so that it sees each reply even when the skin
    // has no tempo readout.
    if (m_polling.OnParamValue (v) == StripPolling::kTempo && m_editTempo != nullptr)
        m_editTempo->SetText (v.text.toUpperCase());
}

void ControlUnitContent::OnParamValueEx (const PARAM_VALUE& v) { m_polling.OnParamValueEx (v); }

void ControlUnitContent::ShowDeviceText()
{
    if (m_labelConnectedDevice != nullptr)
        SetDeviceText (m_status.DeviceText());
}

void ControlUnitContent::RefreshAmpPopup()
{
    if (m_ampPopup != nullptr)
        m_ampPopup->RefreshDeviceInfo();
}

void ControlUnitContent::ShowSavedBubble() { ShowBubble (m_saving.Text (42), m_buttons[kSave].get()); }

void ControlUnitContent::ShowBundleExport()
{
    if (m_host != nullptr)
        m_host->ShowBundleExport();
}
