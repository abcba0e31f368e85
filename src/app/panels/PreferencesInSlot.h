/*
 * Builds the preferences dialog together with two adapters, through which its pages reach the
 * device manager and the MIDI transport. The slot owns all three, and ServicesOf gathers the
 * adapters and the editor's other services into the record the dialog is constructed from.
 */
#pragma once

#include "app/panels/PreferencesSlot.h"
#include "editor/EditorServices.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "tools/preferences/PreferencesAdapters.h"
#include "tools/preferences/PreferencesDialog.h"

#include <memory>

/** The preferences dialog in its slot, with the device manager and transport as its
    pages see them. Owned by the main content; message thread. */
class PreferencesInSlot final : public PreferencesSlot
{
public:
    // A null device manager or transport gives a null adapter, and the dialog then receives a null
    // device or ports pointer.
    explicit PreferencesInSlot (const EditorServices& services)
        : m_device (services.deviceManager != nullptr ? std::make_unique<PreferencesDeviceOfManager> (*services.deviceManager)
                                                      : nullptr),
          m_ports (services.midi != nullptr ? std::make_unique<PreferencesPortsOfTransport> (*services.midi) : nullptr),
          m_dialog (ServicesOf (services, m_device.get(), m_ports.get()))
    {
    }

    PreferencesDialog& GetDialog() { return m_dialog; }
    juce::Component* GetComponent() override { return &m_dialog; }
    void Close() override { m_dialog.CloseDialog(); }
    void ShowDialog() override { m_dialog.ShowDialog(); }
    void RefreshPages() override { m_dialog.RefreshPages(); }
    int GetResult() override { return m_dialog.GetResult(); }
    // The dialog listens to the device manager's events itself.
    juce::ChangeBroadcaster* GetChangeBroadcaster() override { return &m_dialog; }

private:
    // Static because it runs while members are still being initialised; it works only from its
    // arguments.
    static PREFERENCES_SERVICES ServicesOf (const EditorServices& s, PreferencesDevice* device, PreferencesPorts* ports)
    {
        PREFERENCES_SERVICES p;
        p.skin = s.skin;
        // Gives null when the settings are null or of another configuration type, so the dialog
        // can be handed no settings.
        p.settings = dynamic_cast<Era3GlobalConfiguration*> (s.settings);
        p.language = s.language;
        p.commands = s.commands;
        p.device = device;
        p.ports = ports;
        return p;
    }

    // The adapters must stay declared before m_dialog: members are built in this order and
    // destroyed in reverse, so the raw pointers the dialog gets are valid for its whole life.
    std::unique_ptr<PreferencesDeviceOfManager> m_device;
    std::unique_ptr<PreferencesPortsOfTransport> m_ports;
    PreferencesDialog m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreferencesInSlot)
};
