#pragma once

#include "app/LanguageTextTables.h"
#include "editor/CommandInvoker.h"
#include "model/settings/LanguageManager.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "support/BuiltInLookAsDefault.h"
#include "support/TempFolder.h"
#include "support/TellDeviceEvent.h"
#include "tools/preferences/PreferencesDialog.h"
#include "tools/preferences/PreferencesRules.h"

#include <memory>
#include <vector>

/** The device manager as the preferences see it: a code told to the listeners at once,
    and the refreshes asked for. */
struct FakePrefsDevice final : PreferencesDevice
{
    DeviceEvents& GetEvents() override { return events; }
    void RefreshPresetNames() override { calls.push_back ("RefreshPresetNames"); }
    void RefreshCabinetNames (bool scratchpadOnly) override
    {
        calls.push_back (scratchpadOnly ? "RefreshCabinetNames(true)" : "RefreshCabinetNames(false)");
    }
    void QueryAllParamDefinitions() override { calls.push_back ("QueryAllParamDefinitions"); }
    void LibraryLoad() override { calls.push_back ("LibraryLoad"); }

    /** As the main window's tick tells a delivered event. */
    void Tell (int code) { TellDeviceCode (events, code); }

    DeviceEvents events;
    std::vector<juce::String> calls;
};

/** Port lists and open flags, which the commands below open and close. */
struct FakePrefsPorts final : PreferencesPorts
{
    juce::StringArray GetInputPortNames() const override { return inputs; }
    juce::StringArray GetOutputPortNames() const override { return outputs; }
    bool IsInputOpen() const override { return inOpen; }
    bool IsOutputOpen() const override { return outOpen; }

    juce::StringArray inputs, outputs;
    bool inOpen = false, outOpen = false;
};

/** The command target's part: 1406 and 1407 close the port and open the one the settings
    name when it is listed, as the main window does; every command is recorded. */
struct PrefsCommands final : CommandInvoker
{
    PrefsCommands (Era3GlobalConfiguration& s, FakePrefsPorts& p) : settings (s), ports (p) {}

    bool InvokeCommand (int id) override
    {
        commands.push_back (id);
        auto opens = [] (const juce::String& name, const juce::StringArray& list)
        { return name.isNotEmpty() && name != PreferencesRules::kNoPort && list.contains (name); };
        if (id == 1406)
        {
            ports.inOpen = false;
            ports.inOpen = opens (settings.m_midiIn, ports.inputs);
        }
        else if (id == 1407)
        {
            ports.outOpen = false;
            ports.outOpen = opens (settings.m_midiOut, ports.outputs);
        }
        return true;
    }
    void InvokeInsertBlock (uint16_t) override {}
    void InvokeLibraryInsert (uint16_t) override {}
    bool InvokeMoveBlock (int, int, int) override { return true; }
    void InvokeSelectEffect (int) override {}
    void InvokeLoadSnapshot (int) override {}
    bool OpenFile (const juce::File&, bool) override { return false; }
    juce::String GetCommandTooltip (int) override { return {}; }

    Era3GlobalConfiguration& settings;
    FakePrefsPorts& ports;
    std::vector<int> commands;
};

/** The dialog on the built-in skin with settings under a temporary home, the built-in
    texts, and the fakes above; the dialog listens to the fake device as the main content
    has it listen to the device manager. `editSkin` may change the skin's XML first. */
struct PreferencesRig
{
    explicit PreferencesRig (std::function<void (juce::XmlElement&)> editSkin = {})
        : settings (GlobalConfiguration::Folders::UnderHome (temp.Get())),
          language (temp / "language"),
          commands (settings, ports)
    {
        settings.Load();
        language.SetTextTables (kLanguageKeys, kLanguageTexts);
        if (editSkin && look.store.GetSkinXml() != nullptr)
            editSkin (*look.store.GetSkinXml());
        services.skin = &look.store;
        services.settings = &settings;
        services.language = &language;
        services.commands = &commands;
        services.ports = &ports;
        services.device = &device;
        services.revealFolder = [this] (const juce::File& f) { revealed.push_back (f); };
        MakeDialog();
    }

    ~PreferencesRig() { DropDialog(); }

    void MakeDialog()
    {
        dialog = std::make_unique<PreferencesDialog> (services);
    }

    void DropDialog()
    {
        dialog.reset();
    }

    template <typename Page>
    Page& PageAt (int tableIndex)
    {
        auto* page = dynamic_cast<Page*> (dialog->GetPage (tableIndex));
        if (page == nullptr)
            throw std::runtime_error ("no such page");
        return *page;
    }

    TempFolder temp;
    DefaultBuiltInLook look;
    Vort3GlobalConfiguration settings;
    LanguageManager language;
    FakePrefsDevice device;
    FakePrefsPorts ports;
    PrefsCommands commands;
    PREFERENCES_SERVICES services;
    std::vector<juce::File> revealed;
    std::unique_ptr<PreferencesDialog> dialog;
};
