#pragma once

#include "app/MainAppWindow.h"
#include "app/Vort3SingletonContainer.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"

#include "support/DispatchUntil.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

/** The application's services over the emulator and its main window, hidden and
    communicating: the panels of the main content as the user reaches them, without the
    pointer. `prepare` may set up the emulated unit's state first. A fixture derives from it
    and calls Open from its SetUp (it skips without a display). */
struct AppWindowOnEmulator
{
    void Open (std::function<void (VORT3_EMULATOR_STATE&)> prepare = {})
    {
        if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
            GTEST_SKIP() << "windows need a display (scripts/test runs under Xvfb)";
        Vort3SingletonContainer::AllowNewServicesForTests();
        Vort3SingletonContainer::Options o;
        o.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
        o.makePortBackend = [this, prepare] {
            auto backend = std::make_unique<Vort3EmulatorPortBackend>();
            emulator = &backend->GetEmulator();
            if (prepare)
                emulator->WithState (prepare);
            return backend;
        };
        o.deviceManagerLocksDevice = false;
        services = std::make_unique<Vort3SingletonContainer> (std::move (o));
        auto& settings = *dynamic_cast<Era3GlobalConfiguration*> (services->m_globalConfiguration);
        settings.m_midiIn = settings.m_midiOut = "Vortane III Emulator";
        archive = OpenBuiltInSkinArchive();
        ASSERT_NE (archive, nullptr);
        LoadSkinFromArchive (*services->m_skinManager, *archive);

        window = std::make_unique<MainAppWindow> (*services);
        window->setVisible (false);
        ASSERT_TRUE (DispatchUntil ([this] { return window->GetTick().IsCommunicating(); }, 60000));
    }

    virtual ~AppWindowOnEmulator()
    {
        if (window != nullptr)
            window->PrepareQuit();
        window.reset();
    }

    ScriptedDialogs dialogs;
    TempFolder home;
    Vort3Emulator* emulator = nullptr;
    std::unique_ptr<Vort3SingletonContainer> services;
    std::unique_ptr<juce::ZipFile> archive;   // the skin reads from it while it lives
    std::unique_ptr<MainAppWindow> window;
};
