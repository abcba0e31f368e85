#pragma once

#include "app/LanguageTextTables.h"
#include "librarian/BrowserChooserDlg.h"
#include "librarian/BrowserListComponent.h"
#include "model/settings/LanguageManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "support/DispatchUntil.h"
#include "support/ScriptedDialogs.h"
#include "support/ScrollableListRig.h"
#include "support/TempFolder.h"

// The browser pane and its folder-scan dialog on the built-in skin, the English texts,
// settings under a temporary home and scripted dialogs.
namespace browserrig
{
struct Skin
{
    Skin()
    {
        archive = OpenBuiltInSkinArchive();
        if (archive != nullptr)
            LoadSkinFromArchive (store, *archive);
    }
    std::unique_ptr<juce::ZipFile> archive;
    Vort3SkinManager store;
};

struct Services
{
    Services() { language.SetTextTables (kLanguageKeys, kLanguageTexts); }

    TempFolder tmp;
    Skin skin;
    LanguageManager language { tmp.Get() };
    Vort3GlobalConfiguration config { GlobalConfiguration::Folders::UnderHome (tmp / "home") };
    ScriptedDialogs dialogs;
};

inline juce::String TextOf (juce::Label* label)
{
    return label != nullptr ? label->getText() : juce::String ("<no label>");
}

/** Runs the dialog's timer and the message loop until its scan has ended and been taken. */
inline bool FinishScan (BrowserChooserDlg& dialog)
{
    return DispatchUntil ([&] { return ! dialog.IsScanning() && ! dialog.isTimerRunning(); });
}
} // namespace browserrig
