// Shows the browser pane and its folder-scan dialog over a 1280 x 932 main window on a
// real display, scans a folder of cab files made here, and grabs the screen once the
// dialog reads "Scan Complete." (with an output path). Exits 0 only when the scan found
// every cab, the dialog showed the count, and OK handed the entries to the pane.
#include "app/LanguageTextTables.h"
#include "content/CabData.h"
#include "content/CabDump.h"
#include "content/IrFile.h"
#include "librarian/BrowserListComponent.h"
#include "librarian/Vort3BrowserChooserDlg.h"
#include "model/settings/LanguageManager.h"
#include "skin/Vort3SkinManager.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"
#include "../support/ShowcaseLoop.h"

#include <iostream>
#include <typeinfo>

namespace
{
constexpr const char* kProgram = "browser_showcase";
constexpr int kCabs = 12;

void MakeCabs (const juce::File& folder)
{
    folder.createDirectory();
    for (int i = 0; i < kCabs; ++i)
    {
        juce::MemoryBlock block ((size_t) kCabStandardWords * 4, true);
        static_cast<uint8_t*> (block.getData())[31] = kCabTypeStandard;
        PackCabName (block, "Showcase Cab " + juce::String (i + 1));
        juce::MemoryBlock dump;
        EncodeCabDumpWithSlotValue (block, 0x10, i, dump);
        folder.getChildFile ("cab" + juce::String (i + 1) + ".syx").replaceWithData (dump.getData(), dump.getSize());
    }
}

struct Content : juce::Component
{
    Content (LanguageManager& language, const SkinManager& skin)
        : pane (&language, nullptr, &skin), dialog (&language, nullptr, &skin)
    {
        setSize (1280, 932);
        pane.setBounds (0, 0, 300, 632);
        pane.SetChooser (&dialog);
        pane.SetMode (BROWSE_CABS);
        addAndMakeVisible (pane);
        addChildComponent (dialog);
    }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF4A4A4A)); }

    BrowserListComponent pane;
    Vort3BrowserChooserDlg dialog;
};

int Run (const juce::String& output)
{
    if (! showcase::HasDisplay (kProgram))
        return 3;
    Vort3SkinManager store;
    const auto archive = showcase::LoadBuiltInSkin (store, kProgram);
    if (archive == nullptr)
        return 4;
    LanguageManager language (juce::File::getSpecialLocation (juce::File::tempDirectory));
    language.SetTextTables (kLanguageKeys, kLanguageTexts);
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                            .getChildFile ("browser_showcase_" + juce::Uuid().toDashedString());
    MakeCabs (folder);

    int result = 0;
    {
        showcase::Window<Content> window ("Rigwright III", juce::Colours::black, language, store);
        auto& content = window.content;
        DEVICE_INFO info;
        info.model = 0x10;
        content.pane.SetDeviceInfo (info);
        if (! showcase::PumpUntil ([&] { return window.isShowing(); }, 200))
        {
            std::cerr << kProgram << ": the window did not come up" << std::endl;
            return 9;
        }
        // The dialog hands the focus on inside the window, so the window must have it first.
        window.toFront (true);
        const bool focusedBeforeScan = showcase::PumpUntil (
            [&] { return window.getPeer() != nullptr && window.getPeer()->isFocused(); }, 200, 3000);
        content.pane.OpenFolders ({ folder.getFullPathName() }, false);
        auto& dialog = content.dialog;
        const bool done = showcase::PumpUntil ([&] { return ! dialog.IsScanning() && ! dialog.isTimerRunning(); },
                                               500, 20000);
        const auto count = dialog.GetProgressLabel() != nullptr ? dialog.GetProgressLabel()->getText() : juce::String();
        if (! done || dialog.GetProgressBar() == nullptr || dialog.GetProgressBar()->GetText() != "Scan Complete."
            || count != juce::String (kCabs) + " User Cabs Found")
        {
            std::cerr << kProgram << ": the scan did not end as expected: " << count << std::endl;
            result = 5;
        }
        // Tests share one display: another test's window may hold its focus, and then no
        // component here can take the keyboard (the unit test checks the focus on its own).
        // A window given the focus only after the scan ended cannot show where it went then.
        const bool windowFocused = focusedBeforeScan && window.getPeer() != nullptr && window.getPeer()->isFocused();
        if (auto* focused = juce::Component::getCurrentlyFocusedComponent(); windowFocused && focused != dialog.GetCloseButton())
        {
            // Told, not failed: on a loaded machine the window manager's focus events can
            // arrive after the dialog took the focus; ScanDialog's unit test owns that check.
            std::cerr << kProgram << ": note: OK does not have the focus but "
                      << (focused != nullptr ? focused->getName() + " " + typeid (*focused).name() : juce::String ("nothing"))
                      << std::endl;
        }
        if (output.isNotEmpty() && ! showcase::GrabScreen (output, kProgram))
            result = 6;

        dialog.Close (false);
        content.pane.TakeScanResults();
        showcase::Pump (300);
        if (content.pane.GetEntryCount (false) != kCabs || dialog.isVisible())
        {
            std::cerr << kProgram << ": the pane did not take the entries" << std::endl;
            result = 7;
        }
        if (output.isNotEmpty())
            showcase::GrabScreen (output.upToLastOccurrenceOf (".", false, false) + "_list.png", kProgram);
    }
    folder.deleteRecursively();
    return result;
}
} // namespace

int main (int argc, char** argv) { return showcase::Main (argc, argv, Run); }
