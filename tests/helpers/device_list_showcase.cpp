// The main window on a real display over two emulated units: opens the device list and
// grabs the screen once its scan has listed them (the output path), dismisses it, pauses
// communication and grabs the window under its overlay (output with "-paused"), then
// clicks the overlay with the X server's pointer and waits for the window to resume.
// Exits 0 only when each step came about.
#include "app/LanguageTextTables.h"
#include "app/MainAppWindow.h"
#include "widgets/Era3DeviceEnumerator.h"
#include "widgets/PausedCommContent.h"
#include "app/Vort3SingletonContainer.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/link/CombinedPortBackend.h"
#include "device/link/MidiProcessing.h"
#include "device/manager/Era3DeviceManager.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "skin/BuiltInSkin.h"
#include "skin/VexlLookAndFeel.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "../support/EmulatedUnits.h"
#include "../support/ShowcaseLoop.h"
#include "../support/TempFolder.h"
#include "../support/XServerPointer.h"

#include <iostream>

namespace
{
constexpr const char* kProgram = "device_list_showcase";

int Fail (int code, const char* what)
{
    std::cerr << kProgram << ": " << what << std::endl;
    return code;
}

int Run (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 3;

    TempFolder home;
    Vort3SingletonContainer::Options options;
    options.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
    // The second unit has no name.
    options.makePortBackend = [] { return MakeEmulatedUnits ({ { "Vortane III Emulator", "Stage Left" }, { "Vortane III Spare", "" } }); };
    options.deviceManagerLocksDevice = false;
    std::unique_ptr<juce::ZipFile> archive; // outlives the skin store, which reads from it
    Vort3SingletonContainer services (std::move (options));
    archive = showcase::LoadBuiltInSkin (*services.m_skinManager, kProgram);
    if (archive == nullptr)
        return 5;
    VexlLookAndFeel look;
    UseSkinLookAsDefault (look, services.m_skinManager);
    // The overlay's texts, as the application's start-up loads them.
    services.m_languageManager->SetTextTables (kLanguageKeys, kLanguageTexts);
    services.m_languageManager->SetLanguage (1);
    auto* settings = dynamic_cast<Era3GlobalConfiguration*> (services.m_globalConfiguration);
    settings->m_midiIn = settings->m_midiOut = "Vortane III Emulator";

    int result = 0;
    {
        // What the running application gives the window: its command manager.
        juce::ApplicationCommandManager commands;
        MainAppWindow window (services, &commands);
        window.setTopLeftPosition (0, 0);
        auto* content = window.GetContent();
        auto* list = content->GetDeviceList();
        auto* overlay = content->GetPauseOverlay();
        overlay->SetCommandManager (&commands);
        // Two units on the ports open the list at start; the scan below opens it again.
        if (list->isVisible())
            list->Dismiss (true);
        auto& transport = *services.m_midiProcessing;

        if (! showcase::PumpUntil ([&] { return window.GetTick().IsCommunicating(); }, 300, 20000))
            result = Fail (6, "the window did not connect");
        if (result == 0)
        {
            list->Open ("Vortane III", "Vortane III");
            if (! showcase::PumpUntil ([&] { return ! list->IsProbing() && list->GetRows().size() == 2; }, 800, 20000))
                result = Fail (7, "the scan did not list both units");
            else if (output.isNotEmpty() && ! showcase::GrabScreen (output, kProgram))
                result = 4;
        }
        if (result == 0)
        {
            list->Dismiss (true);
            if (! showcase::PumpUntil ([&] { return window.GetTick().IsCommunicating(); }, 100, 20000))
                result = Fail (8, "the window did not reconnect after the list");
        }
        if (result == 0)
        {
            window.RunTitleBarCommand (MainAppWindow::kCommandPause);
            if (! showcase::PumpUntil ([&] { return transport.IsCommunicationPaused() && overlay->isShowing(); }, 800))
                result = Fail (9, "pausing did not show the overlay");
            else if (output.isNotEmpty()
                     && ! showcase::GrabScreen (juce::File (output).getSiblingFile (juce::File (output).getFileNameWithoutExtension() + "-paused.png").getFullPathName(), kProgram))
                result = 4;
        }
        if (result == 0)
        {
            XServerPointer pointer;
            if (! pointer.IsAvailable())
                result = Fail (10, "no X pointer");
            else
            {
                pointer.MoveTo (*overlay, { 60, 60 });
                pointer.Press();
                pointer.Release();
                if (! showcase::PumpUntil ([&] { return ! transport.IsCommunicationPaused() && ! overlay->isVisible(); }, 100))
                    result = Fail (11, "a click on the overlay did not resume");
            }
        }
        commands.setFirstCommandTarget (nullptr);
        window.PrepareQuit();
    }
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return result;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
