#pragma once

#include "device/emulator/Vort3EmulatorDemoPresets.h"
#include "device/manager/MidiProcessingTransport.h"
#include "device/manager/Vort3DeviceManager.h"
#include "editor/CommandInvoker.h"
#include "editor/EditorServices.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/LookAndFeelSkins.h"
#include "skin/Vort3ImageDepot.h"

#include "support/EmulatorRig.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <memory>
#include <vector>

/** The command target as the grid reaches it: row and column moves go to the device
    manager as the shell's command 2001 sends them; everything is recorded. */
struct MovingCommands final : CommandInvoker
{
    bool InvokeCommand (int id) override { commands.push_back (id); return true; }
    void InvokeInsertBlock (uint16_t) override {}
    void InvokeLibraryInsert (uint16_t) override {}
    bool InvokeMoveBlock (int cell, int kind, int distance) override
    {
        moves.push_back ({ cell, kind, distance });
        return device != nullptr && device->MoveBlock (cell, kind, distance);
    }
    void InvokeSelectEffect (int) override {}
    void InvokeLoadSnapshot (int) override {}
    bool OpenFile (const juce::File&, bool) override { return false; }
    juce::String GetCommandTooltip (int) override { return {}; }

    Era3DeviceManager* device = nullptr;
    std::vector<int> commands;
    std::vector<std::tuple<int, int, int>> moves;
};

/** The model's device manager on the emulated device (demo presets, firmware 20), polled
    at the settings' intervals on the test clock, with the editor services a grid takes. */
struct GridOnEmulatorRig : EmulatorRig
{
    GridOnEmulatorRig()
    {
        settings.UpdatePollIntervals();
        StartTransport();
        dmServices.transport = &link;
        dmServices.effectManager = &catalogue;
        dmServices.config = &settings;
        dm = std::make_unique<Vort3DeviceManager> (dmServices, &transport);
        dm->AddDeviceDescriptor ({ 16, 3, 2, 0 });
        emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 20;
            s.caps[4] = 512;
            PlaceVort3EmulatorDemoPresets (s);
        });
        commands.device = dm.get();
        editor.deviceManager = dm.get();
        editor.images = &images;
        editor.skin = &skin.store;
        editor.commands = &commands;
        EditorServices::SetCurrent (editor);
    }

    ~GridOnEmulatorRig()
    {
        EditorServices::ClearCurrent();
        dm.reset();
        transport.Stop();
    }

    /** The main window's tick: the manager's broadcast and step, then `refresh` (the
        panels' handlers). */
    bool TickUntil (const std::function<bool()>& done, const std::function<void()>& refresh)
    {
        const auto end = juce::Time::getMillisecondCounter() + 60000;
        while (! done())
        {
            if ((juce::int32) (juce::Time::getMillisecondCounter() - end) >= 0)
                return false;
            while (dm->TakeNotificationPending())
                dm->sendSynchronousChangeMessage();
            dm->ProcessOperations (false);
            refresh();
            if (transport.IsIdle())
                clock->Advance (33);
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        }
        return true;
    }

    /** Identifies the device and starts polling, as the window's first operations do. */
    bool Connect (const std::function<void()>& refresh)
    {
        dm->Resync();
        if (! TickUntil ([&] { return dm->GetNumQueuedOperations() == 0 && ! dm->IsNotificationPending(); }, refresh))
            return false;
        if (! dm->StartPollingThread())
            return false;
        dm->SetCommunicationEnabled (true);
        return true;
    }

    ScriptedDialogs dialogs;
    TempFolder home;
    Vort3GlobalConfiguration settings { GlobalConfiguration::Folders::UnderHome (home.Get()) };
    MidiProcessingTransport link { transport };
    Vort3EffectManager catalogue;
    DEVICE_MANAGER_SERVICES dmServices;
    std::unique_ptr<Vort3DeviceManager> dm;
    BuiltInLook skin;
    Vort3ImageDepot images;
    MovingCommands commands;
    EditorServices editor;
};
