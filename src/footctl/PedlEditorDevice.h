#pragma once

#include "device/family/DeviceRecords.h"
#include "device/family/PedlRecords.h"
#include "device/family/PedlSwitchFunctions.h"
#include "device/manager/DeviceEvents.h"
#include "device/manager/Vort3ComponentComm.h"

#include <juce_events/juce_events.h>

#include <cstdint>

class EditorPicker;
class PedlOps;

/** What the switch editor asks of the device manager and the control manager; the app's
    adapter forwards to them and tests put a fake in its place. Message thread. */
class PedlEditorDevice
{
public:
    virtual ~PedlEditorDevice() = default;

    /** The identified device's model, firmware (beta bit cleared) and limits; asks the
        manager to read the preset names again when it holds another count than the
        device has. False (nothing changed) before the device is identified. */
    bool ReadIdentity (DEVICE_INFO& info, DEVICE_CAPS& caps);

    /** The firmware with its beta bit cleared; false while not known. */
    virtual bool GetDeviceVersion (DEVICE_INFO& out) const = 0;
    virtual bool GetDeviceLimits (DEVICE_CAPS& out) const = 0;
    virtual bool GetPresetStatus (PRESET_STATUS& out) const = 0;
    /** The preset names with the live name of the current preset. */
    virtual void GetPresetNames (juce::StringArray& out) const = 0;
    virtual void RefreshPresetNames() = 0;
    /** Has the device manager ask the block's state again, so its watchers re-read it. */
    virtual void RequestBlockRefresh (uint16_t blockId) = 0;
    virtual void EnableBlockStatePolling (bool on) = 0;
    /** The Pedl-6 mode parameter and the EZ switch parameter that goes with it; false
        when the firmware has no Pedl-6 mode. */
    virtual bool GetPedlSwitchParams (uint16_t& modeBlock, uint16_t& modeParam, uint16_t& ezBlock, uint16_t& ezParam) = 0;
    /** The connected firmware's function table of a category; null when it has none. */
    virtual const PEDL_CATEGORY* GetPedlCategory (int category) = 0;
    virtual bool GetPedlValueName (int category, int function, int valueIndex, juce::String& text) = 0;
    /** Channels of the block's effect type (0 when unknown). */
    virtual int GetChannelCount (int blockId) = 0;
    /** The device's value list of a parameter, as its drop-downs show it. */
    virtual bool GetDropDownItems (uint16_t blockId, uint16_t paramId, juce::StringArray& captions,
                                   juce::StringArray& texts, juce::Array<int>& ids, juce::Array<int>& extras) = 0;
    /** The device manager's switch clipboard (filled by Copy Switch). */
    virtual void GetSwitchClipboard (juce::Array<PEDL_SWITCH>& out) const = 0;
    /** The device manager's events, each told in order; null without a device. */
    virtual DeviceEvents* GetEvents() = 0;
    /** The device manager's queued layout and switch operations; null without one. */
    virtual PedlOps* GetPedlOps() = 0;
    /** The first of the four view parameters the units follow; false on firmware without. */
    virtual bool GetPedlViewParamBase (uint16_t& paramId) = 0;
};

/** What the editor reaches of the main content that holds it. */
class PedlSwitchEditorOwner
{
public:
    virtual ~PedlSwitchEditorOwner() = default;
    /** A dialog panel over the content: the editor does not poll meanwhile. */
    virtual bool IsDialogOpen() const = 0;
    /** The preset picker the preset lists open in; null when there is none. */
    virtual EditorPicker* GetPicker() = 0;

    // The dialogs and the per-preset editor beside the editor; an owner without one
    // ignores the call.
    virtual void OpenConfigDialog() {}
    virtual void OpenDevicesDialog (uint8_t /*model*/) {}
    virtual void OpenCsMidiDialog (uint8_t /*model*/) {}
    /** False when the owner has no links dialog. */
    virtual bool OpenLayoutLinks (uint8_t /*model*/, int /*layout*/, int /*switchIndex*/) { return false; }
    /** Shows per-preset switch n (0-23) on the per-preset editor's definitions page and
        opens that editor (command 2513); false when the owner has none. */
    virtual bool EditPresetSwitch (int /*presetSwitch*/) { return false; }
    /** A language text by id; false when the tables have none. */
    virtual bool LookUpText (int /*id*/, juce::String& /*text*/) const { return false; }
};

class SkinManager;

/** What a switch editor is built with: the skin, its device, its owner and the comm
    services of its Vort3ComponentComm part. */
struct PEDL_EDITOR_SERVICES
{
    const SkinManager* skin = nullptr;
    PedlEditorDevice* device = nullptr;
    PedlSwitchEditorOwner* owner = nullptr;
    VORT3_COMM_SERVICES comm;
};
