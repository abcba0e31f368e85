#pragma once

#include "device/family/BlockIds.h"
#include "device/manager/DeviceEvents.h"
#include "tools/panels/QuickBuildPanel.h"
#include "tools/panels/SceneManagerDevice.h"
#include "tools/panels/SceneManagerPanel.h"
#include "support/BlockEditorParts.h"
#include "support/GridRig.h"
#include "support/PanelRig.h"
#include "support/ScriptedDialogs.h"

#include <memory>
#include <vector>

/** The device manager as the scene manager sees it: the test manager's polled records
    (what GridServicesRig::Poll wrote from the emulator), a firmware gate the test sets,
    and a record of the named operations it was asked for. */
struct FakeSceneDevice final : public SceneManagerDevice
{
    explicit FakeSceneDevice (Era3DeviceManager& dm) : real (dm) { info.model = 0x10; info.major = 18; }

    bool SupportsSceneManager (juce::String& reason) override
    {
        reason = managerReason;
        return managerSupported;
    }
    bool SupportsSceneSwap (juce::String& reason) override
    {
        reason = "Please install firmware 8.00";
        return swapSupported;
    }
    bool GetDeviceVersion (DEVICE_INFO& out, bool) const override
    {
        out = info;
        return true;
    }
    bool GetPresetStatus (PRESET_STATUS& out) const override { return statusValid && real.GetPresetStatus (out); }
    bool GetBlockState (int blockId, BLOCK_STATE& out) const override { return real.GetBlockState (blockId, out); }
    void GetGridBlocks (uint32_t (&cells)[kGridCells]) const override { real.GetGridBlocks (cells); }
    bool IsBlockAvailable (uint16_t blockId) const override { return real.IsBlockAvailable (blockId); }
    bool CanPlaceBlock (uint16_t blockId, const uint32_t (&cells)[kGridCells]) override
    {
        return real.CanPlaceBlock (blockId, cells);
    }
    bool SetSceneName (int scene, const juce::String& name) override
    {
        renames.push_back ({ scene, name });
        return acceptRenames;
    }
    bool CopyScene (int source, int targets) override
    {
        calls.add ("CopyScene " + juce::String (source) + " " + juce::String (targets));
        return true;
    }
    bool SwapScenes (int first, int second) override
    {
        calls.add ("SwapScenes " + juce::String (first) + " " + juce::String (second));
        return true;
    }
    DeviceEvents* GetEvents() override { return &events; }

    SceneManagerDeviceOfManager real;
    DEVICE_INFO info;
    bool managerSupported = true, swapSupported = true, statusValid = true, acceptRenames = true;
    juce::String managerReason;
    std::vector<std::pair<int, juce::String>> renames;
    juce::StringArray calls;
    DeviceEvents events;
};

/** The scene manager and the quick-build panel on the built-in skin: their requests go to
    the emulator, the device manager's records come from the emulator's state. */
struct SceneManagerRig
{
    explicit SceneManagerRig (int refreshRate = 1)
    {
        SetRefreshRate (refreshRate);
        // A preset with the four column defaults, an input, an output and a shunt.
        panels.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 18;
            const int ids[] = { 37, 58, 62, 118, 70, 1024, 38 };
            for (int i = 0; i < 7; ++i)
            {
                s.edit.current.cells[i] = (uint32_t) ids[i];
                if (ids[i] < 1024)
                    s.blocks[ids[i]].effectType = GetEffectType ((uint16_t) ids[i]);
            }
            s.edit.currentScene = 0;
        });
        Poll();
    }

    void SetRefreshRate (int r)
    {
        panels.config.m_globalRefreshRate = r;
        panels.config.UpdatePollIntervals();
    }

    SCENE_MANAGER_SERVICES Services()
    {
        SCENE_MANAGER_SERVICES s;
        s.skin = &parts.skin;
        s.controls = parts.controls.get();
        s.layouts = &parts.layouts;
        s.commands = &grid.commands;
        s.images = &grid.images;
        s.device = &device;
        s.comm = panels.Services();
        s.selectedGridBlock = [this] { return selectedBlock; };
        return s;
    }

    SceneManagerPanel& MakePanel()
    {
        panel = std::make_unique<SceneManagerPanel> (Services());
        return *panel;
    }

    /** The emulator's status and block states, as the manager's polling brings them. */
    void Poll() { grid.Poll (panels.rig.emulator.GetState()); }

    void EditEmulator (const std::function<void (VORT3_EMULATOR_STATE&)>& edit)
    {
        panels.rig.emulator.WithState (edit);
        Poll();
    }

    /** One tick, then the replies of every row and the panel's own. */
    bool TickAndSettle()
    {
        panel->PeriodicUpdate();
        return WaitFor ([this] {
            panel->ProcessAllReplies();
            int pending = panel->GetNumPending();
            for (int i = 0; i < SceneManagerPanel::kRows; ++i)
                pending += panel->GetRow (i)->GetComm().GetNumPending();
            return pending == 0;
        }, 30000);
    }

    ScriptedDialogs dialogs;
    PanelRig panels;
    BlockEditorParts parts { panels.effects, panels.config };
    GridServicesRig grid;
    FakeSceneDevice device { grid.dm };
    int selectedBlock = 0;
    std::unique_ptr<SceneManagerPanel> panel;
};
