#pragma once

#include "app/Era3CommandTarget.h"
#include "app/MainAppWindow.h"
#include "app/RigwrightApplication.h"
#include "app/Vort3SingletonContainer.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/manager/Era3DeviceManager.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"
#include "skin/VexlLookAndFeel.h"
#include "widgets/SkinWidgetFactory.h"

#include "support/DispatchUntil.h"
#include "support/OffscreenRendering.h"
#include "support/OpenMenus.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <functional>
#include <memory>

// Last: X11's macros would rename what the headers above declare.
#include "support/XServerPointer.h"

/** The application as it starts, on the emulated device: its services with the built-in
    skin as the look, settings under a temporary home, and (after ShowWindow) the main
    window on the display, driven by the real X pointer. The emulated unit runs a firmware
    the editor accepts and stays with; `prepare` may set up more of its state. A fixture
    derives from it beside ::testing::Test, so its members read as the fixture's own. */
struct AppOnEmulator
{
    explicit AppOnEmulator (std::function<void (VORT3_EMULATOR_STATE&)> prepare = {})
    {
        Vort3SingletonContainer::AllowNewServicesForTests();
        Vort3SingletonContainer::Options o;
        o.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
        o.deviceManagerLocksDevice = false;
        o.makePortBackend = [this, prepare] {
            auto backend = std::make_unique<Vort3EmulatorPortBackend>();
            emulator = &backend->GetEmulator();
            emulator->WithState ([&prepare] (VORT3_EMULATOR_STATE& state) {
                // Below this the first exchange forgets the ports.
                state.firmwareMajor = 33;
                state.firmwareMinor = 4;
                if (prepare)
                    prepare (state);
            });
            return backend;
        };
        services = std::make_unique<Vort3SingletonContainer> (std::move (o));
        archive = OpenBuiltInSkinArchive();
        started = archive != nullptr && RigwrightApplication::InitialiseServices (*services, *archive, nullptr, false);
        UseSkinLookAsDefault (look, services->m_skinManager);
        services->m_globalConfiguration->m_midiIn = services->m_globalConfiguration->m_midiOut = "Vortane III Emulator";
    }

    virtual ~AppOnEmulator()
    {
        if (window != nullptr)
            window->PrepareQuit();
        window.reset();
        // As the application's shut-down: threads and ports stop before the services go.
        RigwrightApplication::ShutdownServices (*services, false);
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    /** Whether the display and the pointer are there for the window. */
    bool CanShowWindow() const { return lfrender::HasDisplay() && pointer.IsAvailable(); }

    /** Opens the main window near the display's corner, in front; true once it shows. */
    bool ShowWindow()
    {
        if (! started)
            return false;
        window = std::make_unique<MainAppWindow> (*services, &commands);
        window->setTopLeftPosition (20, 20);
        window->toFront (true);
        return DispatchUntil ([&] { return window->isShowing() && window->getPeer() != nullptr; });
    }

    /** The editor's start-up read is over: connected, idle, and every preset name read.
        The read is several operations with idle moments between them; a menu command
        taken in one of those moments is dropped when the next operation begins before
        the command is delivered, since the command manager asks again then. */
    bool IsStartUpReadOver() const
    {
        juce::StringArray names;
        services->m_deviceManager->GetPresetNames (names, true);
        return window != nullptr && window->GetTick().IsCommunicating() && services->m_commandTarget->IsDeviceIdle()
               && names.size() == 512;
    }

    /** Each press comes a double-click time after the last: a user's steps are single clicks. */
    static void WaitOutDoubleClick()
    {
        const auto source = juce::Desktop::getInstance().getMainMouseSource();
        DispatchUntil ([&] {
            return (juce::Time::getCurrentTime() - source.getLastMouseDownTime()).inMilliseconds()
                   > juce::MouseEvent::getDoubleClickTimeout() + 50;
        });
    }

    /** A single click, as a person makes it: on the control once it takes clicks (a panel
        is disabled while the device is busy), checked last, since an operation the
        previous step queued may begin during the double-click wait. */
    void ClickOnce (juce::Component& c, juce::Point<int> at)
    {
        pointer.MoveTo (c, at);
        WaitOutDoubleClick();
        DispatchUntil ([&] { return c.isEnabled() && c.isShowing(); });
        pointer.Press();
        pointer.Release();
    }
    void ClickOnce (juce::Component& c) { ClickOnce (c, c.getLocalBounds().getCentre()); }

    /** Two clicks on the component's centre within the double-click time, as a person
        opens a name for editing or a slot. */
    void DoubleClick (juce::Component& c)
    {
        pointer.MoveTo (c, c.getLocalBounds().getCentre());
        WaitOutDoubleClick();
        pointer.Press();
        pointer.Release();
        pointer.Press();
        pointer.Release();
    }

    /** Presses on the component's centre and drags straight up (negative: down) in six
        steps, as a knob is turned. */
    void DragUp (juce::Component& c, int pixelsUp)
    {
        const auto centre = c.getLocalBounds().getCentre();
        pointer.MoveTo (c, centre);
        WaitOutDoubleClick();
        pointer.Press();
        const int steps = 6;
        for (int step = 1; step <= steps; ++step)
            pointer.MoveTo (c, centre - juce::Point<int> (0, pixelsUp * step / steps), 3);
        pointer.Release();
    }

    /** Presses on one component once both take the pointer, drags in small steps onto
        the other and lets go there. */
    void DragOnto (juce::Component& from, juce::Component& onto)
    {
        pointer.MoveTo (from, from.getLocalBounds().getCentre());
        WaitOutDoubleClick();
        DispatchUntil ([&] { return from.isEnabled() && onto.isEnabled(); });
        pointer.Press();
        pointer.MoveTo (from, from.getLocalBounds().getCentre() + juce::Point<int> (12, 6));
        pointer.MoveTo (onto, onto.getLocalBounds().getCentre(), 16);
        pointer.MoveTo (onto, onto.getLocalBounds().getCentre() + juce::Point<int> (1, 1), 1);
        pointer.Release();
    }

    /** No device operation runs: the command target would take a command now. */
    bool DeviceIdle() const { return services->m_commandTarget->IsDeviceIdle(); }

    /** The main window's menu `menu` clicked open and its item `item` taken, as a screen
        reader takes it: under Xvfb the framework's menus light no item for the test's
        pointer. The menu is made when it opens, with its commands enabled as they are then:
        an operation the device runs meanwhile greys them, so a person would open it again,
        once `ready` holds. */
    bool ChooseFromMenu (const juce::String& menu, const juce::String& item, const std::function<bool()>& ready = {})
    {
        auto* opener = openmenus::FindMenuBarItem (*window, menu);
        if (opener == nullptr)
            return false;
        for (int attempt = 0; attempt < 10; ++attempt)
        {
            if (ready && ! DispatchUntil (ready))
                return false;
            // A person brings the main window up first when another window lies over its menus.
            if (! pointer.IsUncoveredAt (*opener, opener->getLocalBounds().getCentre()))
            {
                window->toFront (true);
                DispatchUntil ([&] { return pointer.IsUncoveredAt (*opener, opener->getLocalBounds().getCentre()); }, 5000);
            }
            ClickOnce (*opener);
            if (! DispatchUntil ([&] {
                    auto* open = juce::Component::getCurrentlyModalComponent();
                    return open != nullptr && open->isShowing();
                }))
                return false;
            // A greyed item takes no press: the menu closes, to be opened again.
            if (auto* open = juce::Component::getCurrentlyModalComponent())
                for (auto* child : open->getChildren())
                    if (auto* handler = child->getAccessibilityHandler())
                        if (handler->getTitle() == item && child->isShowing()
                            && handler->getActions().invoke (juce::AccessibilityActionType::press))
                            return true;
            juce::PopupMenu::dismissAllActiveMenus();
            DispatchUntil ([&] { return juce::Component::getCurrentlyModalComponent() == nullptr; });
        }
        return false;
    }

    /** The menu `menu` opened as ChooseFromMenu opens it, then each submenu of the path and
        its last item, as a screen reader takes them. */
    bool ChooseFromPath (const juce::String& menu, const juce::StringArray& path, juce::String& failure)
    {
        if (! ChooseFromMenu (menu, path[0], [&] { return DeviceIdle(); }))
        {
            failure = "the " + menu + " menu offers no " + path[0];
            return false;
        }
        for (int i = 1; i < path.size(); ++i)
        {
            juce::Component* item = nullptr;
            if (! DispatchUntil ([&] { return (item = openmenus::FindItemAnywhere (path[i])) != nullptr; }))
            {
                juce::PopupMenu::dismissAllActiveMenus();
                failure = "no menu offers " + path[i];
                return false;
            }
            if (! item->getAccessibilityHandler()->getActions().invoke (juce::AccessibilityActionType::press))
            {
                failure = path[i] + " takes no press";
                return false;
            }
        }
        return true;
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
