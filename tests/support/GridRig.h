#pragma once

#include "device/emulator/Vort3Emulator.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/emulator/Vort3EmulatorEditAnswers.h"
#include "device/family/BlockIds.h"
#include "core/PackShorts.h"
#include "editor/CommandInvoker.h"
#include "support/RecordingCommands.h"
#include "editor/EditorServices.h"
#include "editor/grid/GridUnitContent.h"
#include "editor/grid/GridUnitHost.h"
#include "skin/LookAndFeelSkins.h"
#include "skin/Vort3ImageDepot.h"
#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"

#include <memory>
#include <vector>

/** The main window as the grid sees it: records which block the editor was told to show. */
struct FakeGridHost final : GridUnitHost
{
    bool IsDialogOpen() override { return dialogOpen; }
    void SetEditedBlock (juce::uint16 id, bool) override { edited.push_back (id); }

    bool dialogOpen = false;
    std::vector<juce::uint16> edited;
};

/** Whether every tile of the grid is enabled (or every one disabled). */
inline bool AllTilesEnabled (const GridUnitContent& grid, bool enabled)
{
    for (int r = 0; r < GridUnitContent::kRows; ++r)
        for (int c = 0; c < GridUnitContent::kColumns; ++c)
            if (grid.GetTile (r, c)->isEnabled() != enabled)
                return false;
    return true;
}

/** The built-in skin, a device manager whose polled records the test writes, and the
    services a grid takes, made current while the rig lives. */
struct GridServicesRig
{
    GridServicesRig()
    {
        services.deviceManager = &dm;
        services.images = &images;
        services.skin = &skin.store;
        services.commands = &commands;
        EditorServices::SetCurrent (services);
        dm.SetCommunicationEnabled (true);
    }
    ~GridServicesRig() { EditorServices::ClearCurrent(); }

    /** The emulator's status and block states as polling would bring them. */
    void Poll (const VORT3_EMULATOR_STATE& device)
    {
        const auto status = BuildVort3EmulatorPresetStatus (device);
        dm.EditStatus ([&] (PRESET_STATUS& s) { s = status; });
        for (int cell = 0; cell < kGridCells; ++cell)
        {
            const int id = (int) (status.cells[cell] & 0xFFFF);
            const auto it = device.blocks.find (id);
            if (id == 0 || it == device.blocks.end())
                continue;
            const auto record = BuildVort3EmulatorBlockState (id, it->second, false, &device);
            BLOCK_STATE state;
            std::memcpy (&state, record.getData(), sizeof (state));
            dm.m_polledState.StoreBlockState (state);
        }
    }

    BuiltInLook skin;
    Vort3ImageDepot images;
    ScriptedTransport transport;
    TestDeviceManager dm { &transport };
    RecordingCommands commands;
    EditorServices services;
};

