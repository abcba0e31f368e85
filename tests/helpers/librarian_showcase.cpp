// Shows the librarian window on the built-in skin over a 1280 x 932 window on a real
// display, fed from a table-driven device: the presets tab with the browser pane, then
// (clicked with the X server's pointer) the NAM tab with its metadata pane, then a tab
// switch with a marked slot and its warning. Grabs the screen after each step when given
// an output path (<out>-presets.png, <out>-nam.png, <out>-warning.png). Exits 0 only
// when each step showed what it should.
#include "app/JuceDialogs.h"
#include "app/LanguageTextTables.h"
#include "editor/controls/NamMetadataInfo.h"
#include "librarian/RackholdDialog.h"
#include "librarian/Vort3BrowserList.h"
#include "model/settings/LanguageManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/Vort3SkinManager.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "../support/FakeRackholdDialogDevice.h"
#include "../support/ShowcaseLoop.h"
#include "../support/XServerPointer.h"

#include <cstring>
#include <iostream>

namespace
{
// Run builds the librarian dialog over a fake device whose lists it fills itself, then drives it
// with the X pointer and with direct calls, pumping the message loop until the expected state
// appears or the wait runs out. Fail prints a reason and hands back the exit code, and Shot names
// the picture of each step. A failed step that later ones can do without overwrites the result and
// the run goes on, so the exit code is that of the last failure; a missing display, skin, window
// or NAM tab ends the run at once.
constexpr const char* kProgram = "librarian_showcase";

int Fail (int code, const char* why)
{
    std::cerr << kProgram << ": " << why << std::endl;
    return code;
}

juce::String Shot (const juce::String& output, const char* suffix)
{
    // Only the last extension is replaced and the folder is kept: /tmp/shot.png with "-nam"
    // becomes /tmp/shot-nam.png. An output without an extension gains .png as well.
    const juce::File file (output);
    return file.getSiblingFile (file.getFileNameWithoutExtension() + suffix + ".png").getFullPathName();
}

struct Content : juce::Component
{
    Content (RACKHOLD_DIALOG_SERVICES services) : dialog (services)
    {
        // The dialog is added hidden, so it appears only once Run calls ShowManager.
        setSize (1280, 932);
        addChildComponent (dialog);
    }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff3a3a3a)); }

    RackholdDialog dialog;
};

int Run (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 3;
    Vort3SkinManager store;
    const auto archive = showcase::LoadBuiltInSkin (store, kProgram);
    if (archive == nullptr)
        return 4;
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("librarian_showcase_" + juce::Uuid().toDashedString());
    LanguageManager language (home);
    language.SetTextTables (kLanguageKeys, kLanguageTexts);
    Vort3GlobalConfiguration config (GlobalConfiguration::Folders::UnderHome (home));
    config.m_promptManagerLoad = false;
    JuceDialogs dialogs;
    Dialogs::Install (&dialogs);

    // The services below hold plain pointers to the device, store, config and language, so these
    // are declared outside the window's scope and outlive it. Every seventh preset from index 3
    // (3, 10, 17 and so on) is empty, which puts gaps among the named ones.
    FakeRackholdDialogDevice device;
    for (int i = 0; i < 512; ++i)
        device.presets.add (i % 7 == 3 ? juce::String ("<EMPTY>") : "Showcase Preset " + juce::String (i));
    device.currentPreset = 5;
    // The first 40 slots are named and the other 24 are empty. The text at byte 96 of the metadata
    // cycles with the index, in empty slots too: index 2 gives "NAM Model 3" with "pedal", index 3
    // gives "NAM Model 4" with "amp".
    for (int i = 0; i < 64; ++i)
    {
        NAM_SLOT_INFO slot;
        const auto name = i < 40 ? "NAM Model " + juce::String (i + 1) : juce::String ("<EMPTY>");
        std::strncpy (slot.name, name.toRawUTF8(), 31);
        std::strncpy ((char*) slot.metadata + 96, i % 3 == 0 ? "amp" : i % 3 == 1 ? "amp_cab" : "pedal", 31);
        device.nam.add (slot);
    }

    RACKHOLD_DIALOG_SERVICES services;
    services.device = &device;
    services.skin = &store;
    services.settings = &config;
    services.language = &language;

    int result = 0;
    {
        showcase::Window<Content> window ("Rigwright III", juce::Colours::black, services);
        auto& dialog = window.content.dialog;
        dialog.ShowManager (nullptr, 0);
        if (! showcase::PumpUntil ([&] { return window.isShowing() && dialog.isShowing(); }, 400))
            return Fail (9, "the window did not come up");
        window.toFront (true);
        if (dialog.GetBrowser() == nullptr || dialog.GetBrowser()->getWidth() <= 0)
            result = Fail (10, "no browser pane");
        if (output.isNotEmpty() && ! showcase::GrabScreen (Shot (output, "-presets"), kProgram))
            result = 5;

        // The tab is switched by a real press and release at the button's centre, so the click
        // travels through the X server and JUCE's event handling, which a call to SwitchTab would
        // bypass.
        auto* namTab = dialog.GetTabButton (3);
        XServerPointer pointer;
        if (namTab == nullptr || ! pointer.IsAvailable())
            return Fail (11, "no NAM tab or no X pointer");
        pointer.MoveTo (*namTab, namTab->getLocalBounds().getCentre());
        pointer.Press();
        pointer.Release();
        if (! showcase::PumpUntil ([&] { return dialog.GetCurrentTab() == 3; }, 400))
            result = Fail (12, "a click on the NAM tab did not switch");
        if (auto* list = dialog.GetSlotList())
            list->SetCellSelected (2, true, true, true);
        showcase::Pump (200);
        dialog.RefreshAll();
        if (dialog.GetNamMetadataPane() == nullptr || ! dialog.GetNamMetadataPane()->isVisible())
            result = Fail (13, "no NAM metadata pane");
        showcase::Pump (200);
        if (output.isNotEmpty() && ! showcase::GrabScreen (Shot (output, "-nam"), kProgram))
            result = 6;

        // Clearing the slot leaves a change pending, so the switch to tab 0 has to ask first. The
        // wait needs both the dialog's own flag and a modal component, since the answer below is
        // given through that component.
        dialog.ClearSelectedSlots();
        dialog.SwitchTab (0);
        if (! showcase::PumpUntil ([&] { return dialog.IsQuestionOpen() && juce::Component::getCurrentlyModalComponent() != nullptr; }, 500))
            result = Fail (14, "the tab switch did not warn");
        if (output.isNotEmpty() && ! showcase::GrabScreen (Shot (output, "-warning"), kProgram))
            result = 7;
        // Leaving the modal state with 0 answers No: the question must close and tab 3 must stay
        // current.
        if (auto* modal = juce::Component::getCurrentlyModalComponent())
            modal->exitModalState (0);
        showcase::Pump (200);
        if (dialog.GetCurrentTab() != 3 || dialog.IsQuestionOpen())
            result = Fail (15, "No did not keep the NAM tab");
        // Closing may raise a question too; if one is up, 1 accepts it.
        dialog.CloseManager();
        if (auto* modal = juce::Component::getCurrentlyModalComponent())
            modal->exitModalState (1);
        showcase::Pump (200);
    }
    // The window is gone by now, and the installed pointer is taken back before the local dialogs
    // object is destroyed.
    Dialogs::Install (nullptr);
    home.deleteRecursively();
    return result;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
