#pragma once

#include "device/family/DeviceRecords.h"
#include "updater/device/BackupSelection.h"
#include "updater/ui/firmletPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class MidiProcessing;
class SkinManager;
class VortaneIIIBackupDialog;
class firmletDevice;
class firmletMultiFirmwarePanel;
struct FIRMWARE_INFO;

/** The panels the updater window lays over its main controls, which hide while one shows:
    the backup selection and the install set (their owners keep them), the firmware offer and
    the release notes (kept here) and an overlay such as a sheet. The window's panel callbacks
    hear the panels; the window takes them all off through RemoveAll before its members go.
    Owned by the window; message thread. */
class FirmletPanelHost
{
public:
    /** `widget` finds one of the window's controls by its skin name. */
    FirmletPanelHost (juce::Component& window, firmletPanel::Listener& listener,
                      std::function<juce::Component* (const char*)> widget);
    ~FirmletPanelHost();

    bool IsPanelOpen() const;
    void SetMainControlsVisible (bool show);
    void ShowOverlay (juce::Component* component, bool show);
    void ShowBackupPanel (firmletPanel* panel);
    void ShowInstallPanel (firmletPanel* panel);
    void ShowFirmwarePanel (std::unique_ptr<firmletPanel> panel);
    /** The backup and offer panels; the install panel stays. */
    void ClosePanels();
    void CloseInstallPanel();
    /** The Receive tab's question of what to back up, made once, as the panel shown. */
    void ShowBackupQuestion (SkinManager* skin, int presetNumberOffset, const DEVICE_INFO& info, const DEVICE_CAPS& caps);
    /** The question's selection while it is the backup panel shown; false otherwise. */
    bool ReadBackupSelection (BACKUP_SELECTION& selection) const;
    VortaneIIIBackupDialog* GetBackupQuestion() const { return m_backupQuestion.get(); }
    /** The install panel of a firmware set, made once for the device, in front and focused. */
    void ShowInstallSet (const firmletDevice* device, SkinManager* skin, MidiProcessing* transport, const DEVICE_INFO& info,
                         const DEVICE_CAPS& caps, const juce::MemoryBlock& archive, const FIRMWARE_INFO& offer);
    /** The set's panel once made. */
    firmletMultiFirmwarePanel* GetInstallSet() const { return m_installSet.get(); }
    /** The set's panel while it is the install panel shown; null otherwise. */
    firmletMultiFirmwarePanel* GetShownInstallSet() const;
    void ShowReleaseNotes (const juce::String& versionLine, const juce::String& notes);
    void CloseReleaseNotes();
    /** The window closes: every panel and the overlay off it, the controls left as they are. */
    void RemoveAll();

    firmletPanel* GetBackupPanel() const { return m_backupPanel; }
    firmletPanel* GetFirmwarePanel() const { return m_firmwarePanel.get(); }
    firmletPanel* GetInstallPanel() const { return m_installPanel; }
    firmletPanel* GetReleaseNotesPanel() const { return m_releaseNotesPanel.get(); }

private:
    void RemovePanel (firmletPanel* panel);
    void LayOverControls (firmletPanel& panel);

    juce::Component& m_window;
    firmletPanel::Listener& m_listener;
    std::function<juce::Component* (const char*)> m_widget;
    firmletPanel* m_backupPanel = nullptr;
    firmletPanel* m_installPanel = nullptr;
    std::unique_ptr<firmletPanel> m_firmwarePanel;
    juce::Component* m_overlay = nullptr;
    std::unique_ptr<firmletPanel> m_releaseNotesPanel;
    std::unique_ptr<VortaneIIIBackupDialog> m_backupQuestion;
    std::unique_ptr<firmletMultiFirmwarePanel> m_installSet;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirmletPanelHost)
};
