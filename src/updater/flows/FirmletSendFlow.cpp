#include "updater/flows/FirmletSendFlow.h"

#include "content/NamDumpCodec.h"
#include "content/NamFileReader.h"
#include "core/Clock.h"
#include "device/link/MidiProcessing.h"
#include "device/link/SysExMultiMsgTimer.h"
#include "device/link/SysExUtils.h"
#include "device/presets/PresetDumpCheck.h"
#include "updater/device/FirmletConnection.h"
#include "updater/device/UpdateImageCheck.h"
#include "updater/flows/FirmwareArchive.h"

FirmletSendFlow::FirmletSendFlow (Host& host, MidiProcessing* transport, FirmletAlerts& alerts, firmletSendSheets& sheets)
    : m_host (host), m_transport (transport), m_alerts (alerts), m_givenSendSheets (sheets)
{
}

FirmletSendFlow::SENT_CHANGES FirmletSendFlow::ChangesOfFileType (int32_t t)
{
    SENT_CHANGES changes;
    if (t >= 3 && t <= 6)
        changes.presets = true;
    else if (t >= 7 && t <= 9)
        changes.cabs = true;
    else if (t == 10)
        changes.system = true;
    else if (t == 13)
        changes.firmware = true;
    else if (t == 11 || t == 12 || (t >= 14 && t <= 16))
        changes.firmware = changes.programming = true;
    else if (t == 17)
        changes.presets = changes.cabs = true;
    else if (t == 18 || t == 19)
        changes.models = true;
    return changes;
}

void FirmletSendFlow::ClearFileToSend (bool keepType)
{
    m_fileData.reset();
    if (! keepType)
        m_fileType = 0;
    m_filePath.clear();
    m_fileName.clear();
    m_fileIsDownloadedFirmware = false;
}

void FirmletSendFlow::ResetForNewDevice()
{
    m_programming = false;
    ClearFileToSend();
}

void FirmletSendFlow::LoadFileToSend (const juce::File& file)
{
    if (! file.existsAsFile())
        return;
    const auto context = m_host.GetSendContext();
    // The editor hands a file over as the window opens: what the device takes is only
    // known once it has told its firmware.
    if (context.device == nullptr || ! context.firmwareKnown)
    {
        m_pendingFile = file;
        return;
    }
    m_pendingFile = juce::File();
    if (file.hasFileExtension ("zip"))
    {
        LoadZipFileToSend (file);
        return;
    }
    juce::MemoryBlock block;
    if (! file.loadFileAsData (block))
        return;
    if (file.getFileExtension().equalsIgnoreCase (".nam"))
    {
        block.reset();
        int status = 1;
        // The selected row's model: the device's own reads 0 until its version is known.
        ConvertNamFileToSysEx (file, 0, 0, context.entry.model, block, &status);
        if (status == 2)
        {
            m_alerts.Tell (FirmletAlerts::Kind::Info, "Rigwright III", FormatNotNamA2Message (file));
            ClearFileToSend();
            return;
        }
    }
    ValidateFileToSend (block, file.getFullPathName(), false);
}

void FirmletSendFlow::LoadPendingFile()
{
    if (m_pendingFile == juce::File())
        return;
    const auto context = m_host.GetSendContext();
    // A copy: loading clears the pending file the reference would point at.
    const auto pending = m_pendingFile;
    if (context.device != nullptr && context.firmwareKnown && context.sendMode)
        LoadFileToSend (pending);
}

void FirmletSendFlow::LoadZipFileToSend (const juce::File& file)
{
    juce::MemoryBlock dump;
    juce::String dumpName, refusal;
    if (! FirmwareArchive::ReadDump (file, dump, dumpName, refusal))
    {
        m_alerts.Tell (FirmletAlerts::Kind::Warning, "Rigwright III", refusal);
        ClearFileToSend();
        return;
    }
    ValidateFileToSend (dump, file.getParentDirectory().getChildFile (dumpName).getFullPathName(), false);
    if (m_filePath.isNotEmpty())
        m_filePath = file.getFullPathName();
}

void FirmletSendFlow::ValidateFileToSend (const juce::MemoryBlock& bytes, const juce::String& path, bool downloadedFirmware)
{
    const auto context = m_host.GetSendContext();
    auto* device = context.device;
    if (! context.sendMode || device == nullptr)
        return;
    device->UpdateDeviceInfo (context.entry.model, context.info, context.caps);
    juce::String message;
    const auto type = device->ClassifyFile (bytes, message);
    if (type == firmletDevice::FT_UNSUPPORTED)
    {
        m_alerts.Tell (FirmletAlerts::Kind::Info, "Rigwright III", "The selected file is not valid for the connected device.");
        ClearFileToSend();
        return;
    }
    if (type == firmletDevice::FT_REFUSED || type == firmletDevice::FT_WRONG_MODEL)
    {
        m_alerts.Tell (FirmletAlerts::Kind::Info, "Rigwright III", message);
        ClearFileToSend();
        m_fileType = type;
        return;
    }
    // An update image cut short or with one bad byte would be streamed into the device.
    if (IsUpdateImageType (type) && ! IsUpdateImageWhole (bytes, type))
    {
        m_alerts.Tell (FirmletAlerts::Kind::Warning, "Rigwright III",
                       "The firmware file is incomplete or damaged and was not sent.");
        ClearFileToSend();
        return;
    }
    if (! EndsWithWholeMessage (bytes))
    {
        m_alerts.Tell (FirmletAlerts::Kind::Warning, "Rigwright III",
                       "The selected file is cut short: its last message has no end. It was not sent.");
        ClearFileToSend();
        return;
    }
    // The editor's import refuses a preset whose sums disagree; the unit would only answer
    // "Wrong SysEx ID" after it had taken the file.
    if (type == firmletDevice::FT_PRESET)
    {
        uint8_t model = 0;
        if (! ParseSysExHeaderModel (bytes, model) || ! ArePresetDumpsWhole (bytes, model))
        {
            m_alerts.Tell (FirmletAlerts::Kind::Warning, "Rigwright III", juce::String (kDamagedPresetText) + " It was not sent.");
            ClearFileToSend();
            return;
        }
    }
    m_fileData = bytes;
    m_fileIsDownloadedFirmware = downloadedFirmware;
    m_fileType = type;
    if (downloadedFirmware)
    {
        m_fileName = context.entry.displayName + " firmware " + context.offerVersionText;
        m_filePath.clear();
    }
    else
    {
        m_filePath = path;
        m_fileName = juce::File (path).getFileName();
    }
    m_host.OnFileChosen();
}

void FirmletSendFlow::Begin()
{
    const auto context = m_host.GetSendContext();
    auto* device = context.device;
    if (device == nullptr || m_transport == nullptr)
        return;
    auto& sender = m_transport->GetMultiMsgTimer();
    // Refused before the plan: a second Begin would rewrite the running send's time-outs.
    const int state = sender.GetState();
    if (m_host.IsTransferring() || state == MULTI_MSG_RUNNING || state == MULTI_MSG_PAUSED)
        return;
    if (m_fileData.isEmpty())
        return;
    // Only what the connected device has told of itself decides what may go out.
    if (IsUpdateImageType (m_fileType) && (! context.firmwareKnown || ! IsUpdateImageWhole (m_fileData, m_fileType)))
        return;

    device->UpdateDeviceInfo (context.entry.model, context.info, context.caps);
    device->SetFileType ((firmletDevice::FILE_TYPE) m_fileType);
    device->SetSentItemText (m_fileName);
    SEND_PLAN plan;
    if (! device->PlanSend (m_fileName, m_fileData, plan, *m_sendSheets))
        return;
    const bool converted = m_fileType == firmletDevice::FT_CAB || m_fileType == firmletDevice::FT_CAB_BANK
                           || m_fileType == firmletDevice::FT_NAM_MODEL || m_fileType == firmletDevice::FT_NAM_BANK;
    if (plan.data.isEmpty())
    {
        if (converted)
            m_alerts.Tell (FirmletAlerts::Kind::Warning, "Rigwright III",
                           "The file could not be converted for the connected device.");
        return;
    }
    // The sheets ran a modal loop: the device may have gone meanwhile.
    if (sender.IsRunning() || ! m_host.GetSendContext().connected)
        return;

    if (plan.hasPreMessage)
    {
        m_host.SendToDevice (plan.preMessage);
        m_preSendMessageSent = true;
    }
    sender.SetStartMessage (plan.hasStartMessage ? &plan.startMessage : nullptr, plan.startExpectsReply, plan.startWaitMs);
    sender.ClearFunctionTimeouts();
    sender.SetReplyTimeout (3000);
    for (const auto& [function, ms] : plan.functionTimeouts)
    {
        if (function == 0)
            sender.SetReplyTimeout (ms);
        else
            sender.AddFunctionTimeout (function, ms);
    }
    sender.SetAllowZeroDelay (device->UsesMidiInput() ? ! plan.paced : true);
    const uint8_t model = context.firmwareReplyOk ? context.info.model : (uint8_t) 254;
    m_sentData = plan.data;
    m_sentSelector = model;
    m_sentHasStart = plan.hasStartMessage;
    if (sender.SetData (plan.data.getData(), (int) plan.data.getSize(), model) && sender.Start (context.bufferDelay))
        m_host.SetTransferring (true);
}

void FirmletSendFlow::SendTransferModeOff()
{
    juce::MidiMessage off;
    auto* device = m_host.GetSendContext().device;
    if (device != nullptr && m_preSendMessageSent)
    {
        if (device->BuildTransferModeMessage (false, off))
            m_host.SendToDevice (off);
        m_preSendMessageSent = false;
    }
}

void FirmletSendFlow::End (const juce::String& text)
{
    m_host.SetTransferring (false);
    SendTransferModeOff();
    if (text.isNotEmpty())
        m_host.PostSendAlert (text);
}

void FirmletSendFlow::EndOnDisconnect()
{
    if (m_transport == nullptr)
        return;
    m_transport->GetMultiMsgTimer().Cancel();
    m_transport->GetMultiMsgTimer().ResetState();
    m_host.SetTransferring (false);
    m_preSendMessageSent = false; // nothing reaches the device now
    m_host.OnSendCancelled();
    juce::String cancelled;
    if (auto* device = m_host.GetSendContext().device)
        cancelled = MakeCancelledText (*device);
    if (IsUpdateImageType (m_fileType))
        m_host.OnFirmwareSendLost();
    m_host.PostSendAlert ("The device was disconnected during the transfer."
                          + (cancelled.isNotEmpty() ? "\n\n" + cancelled : juce::String()));
}

FirmletSendFlow::SEND_CONTEXT FirmletSendFlow::ContextOf (const FirmletConnection& c)
{
    SEND_CONTEXT context;
    context.device = c.GetDevice();
    context.entry = c.GetModelEntry();
    context.info = c.GetDeviceInfo();
    context.caps = c.GetDeviceCaps();
    context.firmwareKnown = c.IsFirmwareKnown();
    context.firmwareReplyOk = c.IsFirmwareReplyOk();
    context.connected = c.IsConnected();
    return context;
}

void FirmletSendFlow::EndOnLostDevice (bool sendMode)
{
    if (m_transport == nullptr)
        return;
    // A device that restarts right after its firmware's last reply has taken the whole file,
    // also when the sender's thread or timer has not stepped past that reply yet: with the
    // last message out, a step sends nothing more and only ends the run as its reply says.
    auto& sender = m_transport->GetMultiMsgTimer();
    if (sendMode && sender.GetState() == MULTI_MSG_RUNNING && sender.GetProgress() >= 1.0)
        sender.SendNextMessage();
    if (sendMode && sender.GetState() == MULTI_MSG_ALL_SENT)
    {
        CheckState();
        return;
    }
    EndOnDisconnect();
}

juce::String FirmletSendFlow::MakeUnitBackText (const juce::String& deviceName, const juce::String& firmwareVersion)
{
    return "[[heading]]UPDATE COMPLETE\n\nYour " + deviceName + " has restarted and runs firmware " + firmwareVersion
           + ".\n\n[[action]]Click OK to close Firmlet.";
}

juce::String FirmletSendFlow::MakeCancelledText (firmletDevice& device) const
{
    // The message on its way when the send stopped still reaches the device.
    const int sent = m_transport->GetMultiMsgTimer().GetSentCount() - (m_sentHasStart ? 1 : 0);
    device.CountStoredPresets (m_sentData, m_sentSelector, sent);
    juce::String text;
    device.GetTransferCancelledText (text);
    device.ForgetStoredPresets();
    return text;
}

void FirmletSendFlow::CheckState()
{
    auto* device = m_host.GetSendContext().device;
    if (m_transport == nullptr || device == nullptr)
        return;
    auto& sender = m_transport->GetMultiMsgTimer();
    const int state = sender.GetState();
    bool postedText = false;
    if (state == MULTI_MSG_RUNNING || state == MULTI_MSG_PAUSED)
        m_host.SetTransferring (true);
    else if (state != MULTI_MSG_IDLE || m_host.IsTransferring())
    {
        juce::String text;
        switch (state)
        {
            case MULTI_MSG_CANCELLED:
            case MULTI_MSG_NO_OUTPUT:
                text = MakeCancelledText (*device);
                m_host.OnSendCancelled();
                break;
            case MULTI_MSG_ALL_SENT:
            {
                device->GetTransferCompleteText (text);
                const auto changes = ChangesOfFileType (m_fileType);
                m_host.OnSendComplete (changes);
                if (changes.programming)
                {
                    m_programming = true;
                    m_programmingStart = Clock::Get().Now();
                }
                break;
            }
            case MULTI_MSG_REFUSED:
                text = "The connected device returned the following error status:\n"
                       + device->GetDeviceStatusText (sender.GetErrorStatus());
                break;
            case MULTI_MSG_TIMED_OUT:
                sender.Cancel();
                m_host.PostSendAlert (
                    "No response received.\nPlease ensure the device is connected and powered on, then try again.");
                break;
            default:
                break;
        }
        sender.ResetState();
        postedText = text.isNotEmpty();
        End (text);
    }
    if (m_programming && (int64_t) (uint32_t) (Clock::Get().Now() - m_programmingStart) >= device->GetFollowUpDelay())
    {
        m_programming = false;
        juce::String followUp;
        device->GetFollowUpText (followUp);
        if (! postedText && followUp.isNotEmpty())
            m_host.PostSendAlert (followUp);
    }
}

void FirmletSendFlow::CancelRunning (uint32_t offWaitMs)
{
    // Left running, a send would go on streaming into the device with no one watching.
    if (m_transport == nullptr || m_transport->GetMultiMsgTimer().GetState() != MULTI_MSG_RUNNING)
        return;
    m_transport->GetMultiMsgTimer().Cancel();
    juce::MidiMessage off;
    const auto context = m_host.GetSendContext();
    if (context.device != nullptr && m_preSendMessageSent && context.connected
        && context.device->BuildTransferModeMessage (false, off))
        if (auto* t = m_host.SendToDevice (off))
        {
            // Briefly: the window is going, and the device answers this at once when it is there.
            const auto start = juce::Time::getMillisecondCounter();
            while (t->GetStatus() == TRANSACTION_PENDING && juce::Time::getMillisecondCounter() - start < offWaitMs)
                juce::Thread::sleep (1);
        }
    m_preSendMessageSent = false;
}

bool FirmletSendFlow::ConfirmClose()
{
    if (m_transport == nullptr || m_transport->GetMultiMsgTimer().GetState() != MULTI_MSG_RUNNING)
        return true;
    if (! m_alerts.Ask (FirmletAlerts::Kind::Warning, "Rigwright III",
                        "Closing the application will cancel the current transfer.\nDo you want to close?"))
        return false;
    if (! m_transport->GetMultiMsgTimer().Cancel()
        && ! m_alerts.Ask (FirmletAlerts::Kind::Warning, "Rigwright III",
                           "Transfer could not be canceled.\nPress 'OK' to force quit."))
        return false;
    SendTransferModeOff();
    return true;
}
