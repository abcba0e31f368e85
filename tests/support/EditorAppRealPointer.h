#pragma once

#include "app/Era3CommandTarget.h"
#include "app/MainAppWindow.h"
#include "app/RigwrightApplication.h"
#include "app/Vort3SingletonContainer.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "skin/BuiltInSkin.h"
#include "skin/VexlLookAndFeel.h"
#include "widgets/SkinWidgetFactory.h"

#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

// Last: X11's macros would rename what the headers above declare.
#include "support/XServerPointer.h"

/** The application on the emulated device with the main window on the display, as the
    application starts, and a real pointer: the base of the tests that walk a tool window
    as a user would. `setUpUnit` fills the emulated unit before the editor talks to it. */
struct EditorAppRealPointer : ::testing::Test
{
    explicit EditorAppRealPointer (std::function<void (VORT3_EMULATOR_STATE&)> setUpUnit = {})
    {
        Vort3SingletonContainer::AllowNewServicesForTests();
        Vort3SingletonContainer::Options o;
        o.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
        o.deviceManagerLocksDevice = false;
        o.makePortBackend = [this, setUpUnit] {
            auto backend = std::make_unique<Vort3EmulatorPortBackend>();
            emulator = &backend->GetEmulator();
            // A firmware the editor accepts, or the first exchange forgets the ports.
            backend->GetEmulator().WithState ([setUpUnit] (VORT3_EMULATOR_STATE& state) {
                state.firmwareMajor = 33;
                state.firmwareMinor = 4;
                if (setUpUnit)
                    setUpUnit (state);
            });
            return backend;
        };
        services = std::make_unique<Vort3SingletonContainer> (std::move (o));
        archive = OpenBuiltInSkinArchive();
        started = archive != nullptr && RigwrightApplication::InitialiseServices (*services, *archive, nullptr, false);
        UseSkinLookAsDefault (look, services->m_skinManager);
        services->m_globalConfiguration->m_midiIn = services->m_globalConfiguration->m_midiOut = "Vortane III Emulator";
    }

    ~EditorAppRealPointer() override
    {
        if (window != nullptr)
            window->PrepareQuit();
        window.reset();
        RigwrightApplication::ShutdownServices (*services, false);
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    /** Skips without a display; otherwise the main window, shown. */
    void SetUp() override
    {
        if (! lfrender::HasDisplay() || ! pointer.IsAvailable())
            GTEST_SKIP() << "a real pointer needs a display (scripts/test runs under Xvfb)";
        ASSERT_TRUE (started);
        window = std::make_unique<MainAppWindow> (*services, &commands);
        window->setTopLeftPosition (20, 20);
        window->toFront (true);
        ASSERT_TRUE (DispatchUntil ([&] { return window->isShowing() && window->getPeer() != nullptr; }));
    }

    static bool Until (const std::function<bool()>& condition, int ms = 30000) { return DispatchUntil (condition, ms); }

    static void WaitOutDoubleClick()
    {
        const auto source = juce::Desktop::getInstance().getMainMouseSource();
        Until ([&] {
            return (juce::Time::getCurrentTime() - source.getLastMouseDownTime()).inMilliseconds()
                   > juce::MouseEvent::getDoubleClickTimeout() + 50;
        });
    }

    void Click (juce::Component& c, juce::Point<int> at)
    {
        pointer.MoveTo (c, at);
        WaitOutDoubleClick();
        Until ([&] { return c.isEnabled() && c.isShowing(); });
        pointer.Press();
        pointer.Release();
    }
    void Click (juce::Component& c) { Click (c, c.getLocalBounds().getCentre()); }

    /** The window as it looks now, kept beside the test helpers for a look. */
    void Keep (const juce::String& fileName)
    {
        lfrender::KeepForALook (window->createComponentSnapshot (window->getLocalBounds()), fileName);
    }

    ScriptedDialogs dialogs;
    TempFolder home;
    Vort3Emulator* emulator = nullptr;
    std::unique_ptr<Vort3SingletonContainer> services;
    std::unique_ptr<juce::ZipFile> archive; // the skin store reads from it while it lives
    VexlLookAndFeel look;
    bool started = false;
    juce::ApplicationCommandManager commands;
    XServerPointer pointer;
    std::unique_ptr<MainAppWindow> window;
};
