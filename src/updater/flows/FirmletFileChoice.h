#pragma once

#include "updater/device/FirmletAlerts.h"

#include <juce_core/juce_core.h>

class FirmletSendFlow;
class FirmletSettings;

/** What the updater window's Browse and Show File buttons and a dropped file do: on the Send
    tab they choose the file to send (a .zip as a set of several), on the Receive tab the
    folder backups go to; each tab's last folder is kept in the settings, also when the
    chooser was cancelled. It reaches the desktop through the Dialogs and ProgramLauncher
    seams. Owned by the window; message thread. */
class FirmletFileChoice
{
public:
    /** All three are the window's and outlive the flow. */
    FirmletFileChoice (FirmletSettings& settings, FirmletSendFlow& send, FirmletAlerts& alerts);

    /** btnBrowse: a file to send, or the folder backups go to. */
    void Browse (bool sendMode);
    /** btnShowFile: the folder of the file to send, or the backup folder, on the desktop. */
    void ShowFile (bool sendMode);
    /** A file dropped on the window: sent from the Send tab, a folder taken on the Receive tab. */
    void Drop (const juce::File& file, bool sendMode);
    /** A .zip as a set, any other file as one to send. */
    void Load (const juce::File& file);

private:
    FirmletSettings& m_settings;
    FirmletSendFlow& m_send;
    FirmletAlerts& m_alerts;

    JUCE_DECLARE_WEAK_REFERENCEABLE (FirmletFileChoice)
    JUCE_DECLARE_NON_COPYABLE (FirmletFileChoice)
};
