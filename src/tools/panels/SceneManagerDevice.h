#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_core/juce_core.h>

#include <cstdint>

class DeviceEvents;
class Era3DeviceManager;

/** What the scene manager and the quick-build panel ask of the device manager. Their
    slots give the real manager (SceneManagerDeviceOfManager); tests give a fake.
    Message thread. */
class SceneManagerDevice
{
public:
    static constexpr int kGridCells = 84;

    virtual ~SceneManagerDevice() = default;

    virtual bool SupportsSceneManager (juce::String& reason) = 0;
    virtual bool SupportsSceneSwap (juce::String& reason) = 0;
    virtual bool GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const = 0;
    virtual bool GetPresetStatus (PRESET_STATUS& out) const = 0;
    virtual bool GetBlockState (int blockId, BLOCK_STATE& out) const = 0;
    /** The 84 grid words; all 0 without a status. */
    virtual void GetGridBlocks (uint32_t (&cells)[kGridCells]) const = 0;
    virtual bool IsBlockAvailable (uint16_t blockId) const = 0;
    virtual bool CanPlaceBlock (uint16_t blockId, const uint32_t (&cells)[kGridCells]) = 0;
    /** False when an earlier rename is still queued and this one is refused. */
    virtual bool SetSceneName (int scene, const juce::String& name) = 0;
    virtual bool CopyScene (int source, int targets) = 0;
    virtual bool SwapScenes (int first, int second) = 0;
    /** The manager's events (copy and swap begin and end); null without one. */
    virtual DeviceEvents* GetEvents() = 0;
};

/** The device manager in the role. */
class SceneManagerDeviceOfManager final : public SceneManagerDevice
{
public:
    explicit SceneManagerDeviceOfManager (Era3DeviceManager& manager) : m_manager (manager) {}

    bool SupportsSceneManager (juce::String& reason) override;
    bool SupportsSceneSwap (juce::String& reason) override;
    bool GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const override;
    bool GetPresetStatus (PRESET_STATUS& out) const override;
    bool GetBlockState (int blockId, BLOCK_STATE& out) const override;
    void GetGridBlocks (uint32_t (&cells)[kGridCells]) const override;
    bool IsBlockAvailable (uint16_t blockId) const override;
    bool CanPlaceBlock (uint16_t blockId, const uint32_t (&cells)[kGridCells]) override;
    bool SetSceneName (int scene, const juce::String& name) override;
    bool CopyScene (int source, int targets) override;
    bool SwapScenes (int first, int second) override;
    DeviceEvents* GetEvents() override;

private:
    Era3DeviceManager& m_manager;
};
