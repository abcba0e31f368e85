/*
 * Turns a browsed or dropped path into a load or a remembered folder. With the send flag set,
 * Browse and Drop hand the file to Load, which picks the send flow's zip or single-file road by
 * extension, and then store the place in the settings; with it clear they store a folder only.
 * ShowFile reads the same setting back when the send flow has no path.
 */
#include "updater/flows/FirmletFileChoice.h"

#include "core/Dialogs.h"
#include "core/ProgramLauncher.h"
#include "updater/flows/FirmletSendFlow.h"
#include "updater/window/FirmletSettings.h"

FirmletFileChoice::FirmletFileChoice (FirmletSettings& settings, FirmletSendFlow& send, FirmletAlerts& alerts)
    : m_settings (settings), m_send (send), m_alerts (alerts)
{
}

void FirmletFileChoice::Load (const juce::File& file)
{
    if (file.getFileExtension().equalsIgnoreCase (".zip"))
        m_send.LoadZipFileToSend (file);
    else
        m_send.LoadFileToSend (file);
}

void FirmletFileChoice::Browse (bool send)
{
    const juce::File start (m_settings.LoadLastFolder (send));
    auto chosen = [self = juce::WeakReference<FirmletFileChoice> (this), send, start] (juce::File file)
    {
        // The chooser may answer after this object is gone; the weak reference is then null and
        // nothing is loaded or saved.
        if (self == nullptr)
            return;
        juce::String folder = start.getFullPathName();
        if (file != juce::File())
        {
            folder = send ? file.getParentDirectory().getFullPathName() : file.getFullPathName();
            if (send)
                self->Load (file);
        }
        // Kept also when the chooser was cancelled, as the user left it.
        self->m_settings.SaveLastFolder (send, folder);
    };
    if (send)
        Dialogs::Get().ChooseFile (false, "Select a file", start, "*.syx;*.zip;*.nam", chosen);
    else
        Dialogs::Get().ChooseFolder ("Choose save location", start, chosen);
}

void FirmletFileChoice::ShowFile (bool sendMode)
{
    if (sendMode && m_send.IsDownloadedFirmware())
    {
        m_alerts.Tell (FirmletAlerts::Kind::Info, "Rigwright III",
                       "The downloaded firmware file is contained in Firmlet memory. It is not written to disk.");
        return;
    }
    const juce::File target (sendMode && m_send.GetFilePath().isNotEmpty() ? m_send.GetFilePath()
                                                                           : m_settings.LoadLastFolder (sendMode));
    // The remembered path may be a file, since Drop stores the dropped file's own path:
    // "sets/a.syx" opens "sets". A target that no longer exists opens nothing, even if its folder
    // does.
    const auto folder = target.isDirectory() ? target : target.getParentDirectory();
    if (target.exists() && folder.isDirectory())
        ProgramLauncher::Get().Open (folder);
}

void FirmletFileChoice::Drop (const juce::File& file, bool sendMode)
{
    if (sendMode)
    {
        if (! file.existsAsFile())
            return;
        Load (file);
        m_settings.SaveLastFolder (true, file.getFullPathName());
    }
    else if (file.isDirectory())
        m_settings.SaveLastFolder (false, file.getFullPathName());
}
