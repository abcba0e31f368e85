#pragma once

#include "device/emulator/Vort3Emulator.h"
#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/emulator/Vort3EmulatorEditAnswers.h"
#include "device/family/BlockIds.h"
#include "core/PackShorts.h"
#include "editor/CommandInvoker.h"
#include "editor/EditorServices.h"
#include "editor/grid/GridUnitContent.h"
#include "editor/grid/GridUnitHost.h"
#include "skin/LookAndFeelSkins.h"
#include "skin/Vort3ImageDepot.h"
#include "support/ScriptedTransport.h"
#include "support/TestDeviceManager.h"

#include <memory>
#include <vector>

/** A command target that records what the panels ask of it. */
struct RecordingCommands final : CommandInvoker
{
    bool InvokeCommand (int id) override { commands.push_back (id); return true; }
    void InvokeInsertBlock (uint16_t id) override { inserts.push_back (id); }
    void InvokeLibraryInsert (uint16_t id) override { libraryInserts.push_back (id); }
    bool InvokeMoveBlock (int, int, int) override { return true; }
    void InvokeSelectEffect (int) override {}
    void InvokeLoadSnapshot (int) override {}
    bool OpenFile (const juce::File&, bool) override { return true; }
    juce::String GetCommandTooltip (int) override { return {}; }
    /** The shell's block menus: one library entry and one insert item. */
    std::unique_ptr<juce::PopupMenu> CreateInsertBlockMenu() override
    {
        auto menu = std::make_unique<juce::PopupMenu>();
        menu->addItem (PackShorts (2000, 58), "Amp");
        return menu;
    }
    std::unique_ptr<juce::PopupMenu> CreateBlockLibraryMenu() override
    {
        if (! withLibrary)
            return nullptr;
        auto menu = std::make_unique<juce::PopupMenu>();
        menu->addItem (PackShorts (2002, 7), "Library entry 7");
        return menu;
    }
    bool withLibrary = true;

    std::vector<int> commands;
    std::vector<uint16_t> inserts, libraryInserts;
};

/** The main window as the grid sees it: records which block the editor was told to show. */
struct FakeGridHost final : GridUnitHost
{
    bool IsDialogOpen() override { return false; }
    int GetWindowNotification() override { return notification; }
    juce::ChangeBroadcaster* GetWindowBroadcaster() override { return &window; }
    void SetEditedBlock (juce::uint16 id, bool) override { edited.push_back (id); }

    juce::ChangeBroadcaster window;
    int notification = 0;
    std::vector<juce::uint16> edited;
};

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

