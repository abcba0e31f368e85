#pragma once

#include "device/manager/DeviceEvents.h"

class StripStatus;

/** What the control strip can be asked to do when the device manager reports. */
class StripEventView
{
public:
    virtual ~StripEventView() = default;
    /** The buttons, readouts and amp labels follow `enabled`. */
    virtual void SetControlsEnabled (bool enabled) = 0;
    /** The device's version and limits are read again and shown. */
    virtual void RefreshDeviceInfo() = 0;
    /** The device's name and firmware as last read. */
    virtual void ShowDeviceText() = 0;
    virtual void RefreshAmpPopup() = 0;
    /** The menu bar's submenus are made anew. */
    virtual void ReleaseMenus() = 0;
    /** The bubble at the save button saying the preset was saved. */
    virtual void ShowSavedBubble() = 0;
    virtual void ShowBundleExport() = 0;
};

/** What the control strip does on each device-manager event, in order: the begins of
    the operations DeviceOps.inc marks DISABLES_STRIP disable its controls, and the codes
    it follows enable them again, read the device or the status anew or show what the
    operation ended with. Owned by the strip; message thread, one event at a time. */
class StripEventReactions
{
public:
    StripEventReactions (StripEventView& view, StripStatus& status) : m_view (view), m_status (status) {}

    void OnDeviceEvent (const DeviceEvent& event);

private:
    StripEventView& m_view;
    StripStatus& m_status;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StripEventReactions)
};
