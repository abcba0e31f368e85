/*
 * Lets the switch editor work on the real managers through the PedlEditorDevice interface. The
 * class keeps no device data of its own, only the two links given at construction, so an answer is
 * as current as the manager behind it.
 */
#pragma once

#include "footctl/PedlEditorDevice.h"

class Era3ControlManager;
class Era3DeviceManager;

/** The device manager and the control manager as the switch editor sees them. Owned by
    the editor's adapter; message thread. */
class PedlEditorDeviceOfManager final : public PedlEditorDevice
{
public:
    PedlEditorDeviceOfManager (Era3DeviceManager& manager, Era3ControlManager* controls)
        : m_manager (manager), m_controls (controls) {}

    bool GetDeviceVersion (DEVICE_INFO& out) const override;
    bool GetDeviceLimits (DEVICE_CAPS& out) const override;
    bool GetPresetStatus (PRESET_STATUS& out) const override;
    void GetPresetNames (juce::StringArray& out) const override;
    void RefreshPresetNames() override;
    void RequestBlockRefresh (uint16_t blockId) override;
    void EnableBlockStatePolling (bool on) override;
    bool GetPedlSwitchParams (uint16_t& modeBlock, uint16_t& modeParam, uint16_t& ezBlock, uint16_t& ezParam) override;
    const PEDL_CATEGORY* GetPedlCategory (int category) override;
    bool GetPedlValueName (int category, int function, int valueIndex, juce::String& text) override;
    int GetChannelCount (int blockId) override;
    bool GetDropDownItems (uint16_t blockId, uint16_t paramId, juce::StringArray& captions, juce::StringArray& texts,
                           juce::Array<int>& ids, juce::Array<int>& extras) override;
    void GetSwitchClipboard (juce::Array<PEDL_SWITCH>& out) const override;
    DeviceEvents* GetEvents() override;
    PedlOps* GetPedlOps() override;
    bool GetPedlViewParamBase (uint16_t& paramId) override;

private:
    /* Held by reference and not owned: the manager has to outlive this object, since nearly every
       override goes through it. */
    Era3DeviceManager& m_manager;
    /* Not owned, and may be null. Only GetDropDownItems needs it and answers false without it; the
       other overrides use m_manager alone. */
    Era3ControlManager* m_controls;

    JUCE_DECLARE_NON_COPYABLE (PedlEditorDeviceOfManager)
};
