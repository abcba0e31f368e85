/*
 * Carries out the commands of the library, snapshot, export, capture and manager tools. Dispatch
 * maps a command number to an action on the device, the panels or one of the helper objects, and
 * reports whether the number was one of its own. Numbers with a single meaning go through the
 * switch; contiguous ranges, whose offset carries an argument, are tested after it. The device,
 * the settings and the snapshots may be missing from the context, in which case the command is
 * still taken but does nothing or falls back to a default.
 */
#include "app/commands/ToolsCommands.h"

#include "app/commands/UsbFirmwareCheck.h"
#include "core/Dialogs.h"
#include "core/OpenOrTell.h"
#include "core/WebPages.h"
#include "model/settings/GlobalConfiguration.h"
#include "model/settings/SnapshotList.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
constexpr const char* kTitle = "Rigwright III";

// Both ends are included.
bool In (int c, int first, int last) { return c >= first && c <= last; }
} // namespace

// True means the number belongs here, not that the action succeeded: a library load without a
// device also returns true. False leaves the number to the caller.
bool ToolsCommands::Dispatch (int id)
{
    auto* device = m_context.device;
    auto* panels = m_context.panels;
    switch (id)
    {
        case 1705:
            if (device != nullptr)
                device->LibraryLoad();
            return true;
        case 1700:
        case 1701: panels->SaveToLibrary (id == 1701); return true;
        case 1702: panels->RenameLibraryEntry(); return true;
        case 1703: panels->DeleteLibraryEntry(); return true;
        case 1704: panels->ShowLibraryFolder(); return true;
        case 1901:
            if (m_context.snapshots != nullptr)
                m_context.snapshots->Clear();
            return true;
        case 1900:
        {
            if (m_context.settings == nullptr)
                return true;
            const juce::File folder (m_context.settings->m_snapshotsDir);
            // The folder is created on demand. It is tested again afterwards, so a failed creation
            // shows its own message and does not go on to open the folder.
            if (! folder.isDirectory())
                if (const auto made = folder.createDirectory(); made.failed())
                    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Show Snapshots",
                                                "Unable to open Snapshots directory: " + made.getErrorMessage());
            if (folder.isDirectory())
                OpenOrTell (folder, "The Snapshots folder", "Show Snapshots");
            return true;
        }
        case 1304:
        case 1305:
        case 1306:
        case 1314:
        case 2557:
            // The comma runs the export, drops its result and returns true; the same form is used
            // below for SelectEffect and TogglePanel.
            return ExportList (id), true;
        case 1310: m_openSharewell(); return true;
        case 1316: m_opener.ShowSysexFileInfo(); return true;
        case 2551:
        case 2552:
            panels->PostCommandMessage (id);
            return true;
        case 2556: OpenNamCapture(); return true;
        case 2558: m_updateAll.Run(); return true;
        case 1300:
            panels->OpenUpdater();
            return true;
        case 1301:
            if (panels->IsDialogVisible())
                panels->CloseDialogs();
            // Without a device the tuner still opens, with model 0.
            panels->ShowTuner (device != nullptr ? device->GetModel() : 0);
            return true;
        case 1302:
        {
            PRESET_STATUS status;
            // The order matters: edited is read only once GetPresetStatus has filled the status.
            if (device != nullptr && device->GetPresetStatus (status) && status.edited != 0)
            {
                // Opening the manager costs the user any unsaved edits, so it waits for consent.
                // The work is done in the callback; Cancel leaves the preset and the open dialogs
                // alone.
                Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, "Manage Presets",
                                         "Warning: if you launch Manage Presets your unsaved changes will be "
                                         "discarded.\n\nDo you wish to continue?",
                                         "OK", "Cancel", [this, device] (bool ok) {
                                             if (! ok)
                                                 return;
                                             // Reverted before the dialogs close, so the edits are
                                             // gone even if a dialog then refuses to close and the
                                             // manager does not open.
                                             device->RevertPreset();
                                             if (m_context.panels->CloseDialogs())
                                                 m_context.panels->ShowManager (0);
                                         });
                return true;
            }
            // If a dialog stays open, the manager is not shown.
            if (panels->CloseDialogs())
                panels->ShowManager (0);
            return true;
        }
        case 1303:
        case 2537:
        case 1315:
            if (panels->CloseDialogs())
                panels->ShowManager (id == 1303 ? 1 : id == 2537 ? 2 : 3);
            // The argument picks the manager's variant: 1303 gives 1, 2537 gives 2 and 1315 gives
            // 3, while Manage Presets above uses 0.
            return true;
        case 1312:
            // The device list starts from the default ports in the settings, so without settings
            // it does not open.
            if (m_context.settings != nullptr)
            {
                juce::String input, output;
                m_context.settings->GetDefaultMidiPorts (input, output);
                panels->OpenDeviceList (input, output);
            }
            return true;
        case 2536:
            panels->CloseDialogs();
            panels->ShowIrCapture (device != nullptr ? device->GetModel() : 0);
            return true;
        case 2547:
        {
            juce::String reason;
            if (device == nullptr)
                return true;
            // Checked before any dialog is closed, so a device without set lists costs the user
            // only a message.
            if (! device->SupportsSetLists (reason))
            {
                Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kTitle, reason);
                return true;
            }
            if (panels->IsDialogVisible())
                panels->CloseDialogs();
            panels->ShowSongs (device->GetModel());
            return true;
        }
        default:
            break;
    }
    // The offset turns 2403 into 1 and 2404 into 2.
    if (id == 2403 || id == 2404) // Setup and Controllers: their blocks in the editor
        return m_blocks.SelectEffect (id - 2402), true;
    if (In (id, 2405, 2407) || id == 2513 || id == 2514)
        return panels->TogglePanel (id), true;
    if (id == 2515)
    {
        DEVICE_INFO info;
        // The panel needs the device's version data; without it the command does nothing.
        if (device != nullptr && device->GetDeviceVersion (info))
            panels->ToggleLeveling (info);
        return true;
    }
    if (In (id, 2516, 2535))
    {
        // Twenty numbers form two groups of ten: 2516 to 2525 add controls 0 to 9 as not global,
        // 2526 to 2535 the same ten as global. For example, 2528 gives control 2, global.
        const bool global = id >= 2526;
        panels->AddPerformControl ((id - 2516) % 10, global);
        return true;
    }
    return false;
}

// Called only with the five numbers grouped in Dispatch. A new export needs a case in both places,
// or it is either not routed here or silently ignored.
void ToolsCommands::ExportList (int commandId)
{
    switch (commandId)
    {
        case 1304: m_exports.ExportPresetList(); break;
        case 1314: m_exports.ExportPresetSceneNames(); break;
        case 1305: m_exports.ExportCabList (false); break;
        case 1306: m_exports.ExportCabList (true); break;
        case 2557: m_exports.ExportNamList(); break;
        default: break;
    }
}

void ToolsCommands::OpenNamCapture()
{
    // The maker's page on updating the USB firmware; a setting of ours, not the device's.
    static constexpr const char* kUsbFirmwarePage = "https://support.korrin-audio.example/usb-firmware-update";
    static constexpr int kOpenCapture = 2556;

    // A safe pointer, because the warning may be answered after the content component has been
    // deleted; it then reads as null and nothing is posted.
    juce::Component::SafePointer<juce::Component> content (m_context.panels->GetContentComponent());
    if (content == nullptr)
        return;
    auto open = [content]
    {
        // Posted, not called, so the content component handles it later from the message loop,
        // after this command has returned.
        if (content != nullptr)
            content->postCommandMessage (kOpenCapture);
    };

    // The check never keeps the tool closed: without a known requirement it just opens.
    DEVICE_INFO info;
    USB_FIRMWARE_VERSION required;
    auto* device = m_context.device;
    // The conditions run from left to right, so the comparison sees only values that were filled
    // in. A missing device, version or requirement yields an empty warning.
    const auto warning = device != nullptr && device->GetDeviceVersion (info)
                                 && device->GetRequiredUsbFirmware (required.major, required.minor)
                             ? DescribeOutdatedUsbFirmware (info, required)
                             : juce::String();
    if (warning.isEmpty())
    {
        open();
        return;
    }
    // The capture tool is opened from the button's callback, after the web page, and not directly
    // from here.
    Dialogs::Get().ShowMessageWithButton (Dialogs::Icon::Warning, "USB Firmware Update Required", warning,
                                          "How to Update", [open]
    {
        WebPages::Get().Open (juce::URL (kUsbFirmwarePage));
        open();
    });
}
