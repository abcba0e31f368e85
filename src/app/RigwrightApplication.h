#pragma once

#include "app/Era3Application.h"
#include "app/QuitProtocol.h"
#include "app/Vort3SingletonContainer.h"
#include "core/Dialogs.h"

class MainAppWindow;
class TerminationSignal;

/** The editor's application object: builds the services, loads the skin, texts,
    block library and layouts, opens the main window and carries the quit protocol and
    the shut-down. Made by the entry point's factory and owned by the framework;
    message thread. */
class RigwrightApplication final : public Era3Application
{
public:
    /** The shipped editor: the real dialogs, installed before the services are built
        (loading the settings may already warn), the user's folders, the application's
        instance name. */
    RigwrightApplication();
    /** Tests and tools put the services elsewhere. They run under an instance name of
        their own (a fresh one when none is given), never the shipped editor's. */
    explicit RigwrightApplication (Vort3SingletonContainer::Options options, juce::String instanceName = {});
    ~RigwrightApplication() override;

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void systemRequestedQuit() override;

    MainAppWindow* GetMainWindow() const { return m_mainWindow.get(); }

    /** Start-up's work on the services once the skin archive is open: look-and-feel
        sections aside, everything before the main window. On a first run (no settings
        file) the MIDI ports are chosen after the settings are read. False when the
        skin could not be loaded (the user has been told). */
    static bool InitialiseServices (SingletonContainer& services, juce::ZipFile& archive, Era3Application* app,
                                    bool firstRun);

    /** Shut-down's work on the services after the window is gone: the device
        manager's threads, the transport thread and the ports, then the settings
        (saved only when `saveSettings`). */
    static void ShutdownServices (SingletonContainer& services, bool saveSettings);

private:
    /** Dialogs the application installed and owns: they go with it, before the framework
        shuts down. */
    struct OwnDialogs
    {
        OwnDialogs() = default;
        explicit OwnDialogs (std::unique_ptr<Dialogs> d);
        ~OwnDialogs();
        std::unique_ptr<Dialogs> dialogs;
    };

    OwnDialogs m_dialogs; // first in, last out: everything below may show one
    std::unique_ptr<MainAppWindow> m_mainWindow;
    std::unique_ptr<TerminationSignal> m_terminationSignal;
    QuitProtocol m_quit;
    Vort3SingletonContainer m_services;
    bool m_initialised = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RigwrightApplication)
};
