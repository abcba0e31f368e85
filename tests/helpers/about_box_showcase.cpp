// The main window on a real display over the emulator with the about box up: waits for
// the connection and the device's version, grabs the home screen (output with "-home"),
// shows the box and grabs the screen (the output path), then closes it with Escape. Exits 0 only when each step came about.
#include "app/LanguageTextTables.h"
#include "app/MainAppWindow.h"
#include "app/Vort3SingletonContainer.h"
#include "device/emulator/Vort3EmulatorPortBackend.h"
#include "device/manager/Era3DeviceManager.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "skin/VexlLookAndFeel.h"
#include "widgets/AboutBoxOverlay.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "../support/ShowcaseLoop.h"
#include "../support/TempFolder.h"

#include <iostream>

namespace
{
constexpr const char* kProgram = "about_box_showcase";

// Returns the code it was given, so a caller can report a failure and set its result in one
// statement.
int Fail (int code, const char* what)
{
    std::cerr << kProgram << ": " << what << std::endl;
    return code;
}

// Returns 3 without a display, 4 when a grab fails, 5 without the skin and 6 to 9 for the steps in
// the window. The first failure is kept, as later steps run only while the result is 0.
int Run (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 3;

    // Declared before the services so that the folder holding their settings is removed after they
    // are gone.
    TempFolder home;
    Vort3SingletonContainer::Options options;
    options.settingsFolders = GlobalConfiguration::Folders::UnderHome (home.Get());
    options.makePortBackend = []
    {
        auto unit = std::make_unique<Vort3EmulatorPortBackend>();
        // A firmware the editor supports, so the connection stays.
        unit->GetEmulator().WithState ([] (VORT3_EMULATOR_STATE& s) {
            s.firmwareMajor = 33;
            s.firmwareMinor = 4;
        });
        return unit;
    };
    options.deviceManagerLocksDevice = false;
    std::unique_ptr<juce::ZipFile> archive; // outlives the skin store, which reads from it
    Vort3SingletonContainer services (std::move (options));
    // Loading needs the container's skin manager, so the archive is filled only here although it
    // is declared above the container.
    archive = showcase::LoadBuiltInSkin (*services.m_skinManager, kProgram);
    if (archive == nullptr)
        return 5;
    VexlLookAndFeel look;
    UseSkinLookAsDefault (look, services.m_skinManager);
    services.m_languageManager->SetTextTables (kLanguageKeys, kLanguageTexts);
    services.m_languageManager->SetLanguage (1);
    auto* settings = dynamic_cast<Era3GlobalConfiguration*> (services.m_globalConfiguration);
    settings->m_midiIn = settings->m_midiOut = "Vortane III Emulator";

    int result = 0;
    {
        MainAppWindow window (services);
        window.setTopLeftPosition (0, 0);
        auto* box = window.GetContent()->GetAboutBox();
        DEVICE_INFO info;
        // The version is asked for only once communication is up, and both must hold before the
        // home screen is worth grabbing.
        if (! showcase::PumpUntil ([&] { return window.GetTick().IsCommunicating()
                                                && services.m_deviceManager->GetDeviceVersion (info, false); },
                                   300, 20000))
            result = Fail (6, "the window did not connect");
        if (result == 0 && output.isNotEmpty())
        {
            showcase::Pump (500);
            const juce::File shot (output);
            // The name is built beside the output path: about.png gives about-home.png.
            if (! showcase::GrabScreen (shot.getSiblingFile (shot.getFileNameWithoutExtension() + "-home.png").getFullPathName(),
                                        kProgram))
                result = 4;
        }
        if (result == 0)
        {
            window.ShowAboutBox();
            // Passing false makes JUCE count only the box's own focus, not that of a child.
            if (! showcase::PumpUntil ([&] { return box->isShowing() && box->hasKeyboardFocus (false); }, 500))
                result = Fail (7, "the about box did not come up with the focus");
            else if (box->GetLines().isEmpty() || box->GetLines()[0].value != "Vortane III")
                result = Fail (8, "the box does not name the device");
            else if (output.isNotEmpty() && ! showcase::GrabScreen (output, kProgram))
                result = 4;
        }
        if (result == 0)
        {
            // The key goes straight to the box's handler, not through the window system. No
            // messages are pumped before the check, so the box must hide itself within this call.
            box->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
            if (box->isVisible())
                result = Fail (9, "Escape did not close the box");
        }
        // Reached after a failed step too, so the window is always prepared before it is
        // destroyed.
        window.PrepareQuit();
    }
    // The default look must be let go before the local look is destroyed on return, and after the
    // window that draws with it.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return result;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
