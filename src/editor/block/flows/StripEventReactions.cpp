/*
 * Maps each device event to calls on the strip's view and status. A begin event can lock the
 * controls, and later codes unlock them, most after refreshing or before showing something.
 */
#include "editor/block/flows/StripEventReactions.h"

#include "device/manager/ops/DeviceOps.h"
#include "editor/block/flows/StripStatus.h"

void StripEventReactions::OnDeviceEvent (const DeviceEvent& event)
{
    // Tested before the code, so a begin event that disables the strip cannot also enable it
    // through the switch.
    if (event.op.has_value() && event.phase == DevicePhase::Begin && TraitsOf (*event.op).disablesStrip)
    {
        m_view.SetControlsEnabled (false);
        return;
    }
    switch (event.code)
    {
        case 4:
            m_view.RefreshDeviceInfo();
            m_view.SetControlsEnabled (true);
            return;
        case 6:
            m_view.ShowDeviceText();
            return;
        case 8:
            m_view.RefreshAmpPopup();
            // Updates the cached flag; AreAmpsShown then reports a difference if it changed.
            m_status.ReadAmp2Availability();
            m_view.ReleaseMenus();
            m_view.SetControlsEnabled (true);
            return;
        case 16:
            m_view.RefreshAmpPopup();
            m_view.SetControlsEnabled (true);
            return;
        case 34:
            m_view.SetControlsEnabled (true);
            m_view.ShowSavedBubble();
            return;
        case 44:
        case 56:
            // Drops the stored generation, so the status is read again even if the polled
            // generation has not moved.
            m_status.Forget();
            m_view.SetControlsEnabled (true);
            return;
        case 48:
            m_view.SetControlsEnabled (true);
            m_view.ShowBundleExport();
            return;
        // The reads of 36, 38 and 42 hand their dumps to the strip's preset file writer.
        case 10: case 20: case 22: case 36: case 38: case 40: case 42: case 46: case 50: case 66: case 116:
            m_view.SetControlsEnabled (true);
            return;
        default:
            return;
    }
}
