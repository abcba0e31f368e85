/*
 * Passes each question and command of the scene manager and the quick-build panel on to the device
 * manager. Scene renames, copies and swaps go to its Scenes() part, the rest to the manager
 * itself. The one state held is a reference, so the manager must outlive this object.
 */
#include "tools/panels/SceneManagerDevice.h"

#include "device/manager/Era3DeviceManager.h"

#include <algorithm>

bool SceneManagerDeviceOfManager::SupportsSceneManager (juce::String& reason) { return m_manager.SupportsSceneManager (reason); }
bool SceneManagerDeviceOfManager::SupportsSceneSwap (juce::String& reason) { return m_manager.SupportsSceneSwap (reason); }

bool SceneManagerDeviceOfManager::GetDeviceVersion (DEVICE_INFO& out, bool clearBeta) const
{
    return m_manager.GetDeviceVersion (out, clearBeta);
}

bool SceneManagerDeviceOfManager::GetPresetStatus (PRESET_STATUS& out) const { return m_manager.GetPresetStatus (out); }

bool SceneManagerDeviceOfManager::GetBlockState (int blockId, BLOCK_STATE& out) const
{
    return m_manager.GetBlockState (blockId, out);
}

void SceneManagerDeviceOfManager::GetGridBlocks (uint32_t (&cells)[kGridCells]) const
{
    // Zeroed first because the manager may return fewer than 84 words: with none the whole grid
    // reads 0, and with more the surplus is cut off by the loop's limit.
    std::fill (std::begin (cells), std::end (cells), 0u);
    juce::Array<int32_t> words;
    m_manager.GetGridBlocks (words);
    for (int i = 0; i < std::min (kGridCells, words.size()); ++i)
        cells[i] = (uint32_t) words[i];
}

bool SceneManagerDeviceOfManager::IsBlockAvailable (uint16_t blockId) const { return m_manager.IsBlockAvailable (blockId); }

bool SceneManagerDeviceOfManager::CanPlaceBlock (uint16_t blockId, const uint32_t (&cells)[kGridCells])
{
    return m_manager.CanPlaceBlock (blockId, cells, -1);
}

bool SceneManagerDeviceOfManager::SetSceneName (int scene, const juce::String& name) { return m_manager.Scenes().SetSceneName (scene, name); }
bool SceneManagerDeviceOfManager::CopyScene (int source, int targets) { return m_manager.Scenes().CopyScene (source, targets); }
bool SceneManagerDeviceOfManager::SwapScenes (int first, int second) { return m_manager.Scenes().SwapScenes (first, second); }
// The address of a reference, so not null here; callers still test for null because the interface
// allows it.
DeviceEvents* SceneManagerDeviceOfManager::GetEvents() { return &m_manager.GetEvents(); }
