#include "updater/device/firmletDevice.h"

#include "updater/device/SendPlan.h"

#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExMessageWalker.h"
#include "device/link/SysExUtils.h"

namespace
{
const char* const kStatusTexts[] = {
    "Success",
    "Bad checksum",
    "Wrong SysEx ID",
    "Wrong Model Number",
    "Bad Argument",
    "Message not recognized",
    "Invalid effect id",
    "Invalid parameter id",
    "Effect not in use",
    "No Modifiers left",
    "Wrong count",
    "Effect not routable",
    "Bad grid position",
    "DSP Overload",
    "Function failed",
    "Invalid patch number",
    "Illegal message",
    "Bad message length",
    "Image size incorrect",
    "Bad image checksum",
    "Not ready for firmware update",
    "Buffer overrun",
    "Invalid cab number",
    "Invalid modifier id",
    "Invalid bank number",
    "Firmware already current",
    "Command not supported",
    "Null data",
    "Flash write failed",
    "IR Capture busy",
    "This firmware is not compatible with your unit. It was not installed.",
};

const juce::String kParagraph ("\n\n");
const juce::String kHeading ("[[heading]]");
const juce::String kAction ("[[action]]");

/** What a cancelled preset send left on the unit, as a player counts it. */
juce::String DescribeStoredPresets (int stored, const juce::String& name)
{
    if (stored < 0)
        return "Some presets on your " + name + " have already been overwritten.";
    if (stored == 0)
        return "No preset on your " + name + " was overwritten.";
    return juce::String (stored) + (stored == 1 ? " preset on your " + name + " was" : " presets on your " + name + " were")
           + " overwritten before the transfer stopped. The others were not changed.";
}

bool IsKnownFileType (int32_t type) { return type >= 3 && type <= 19; }

/** An empty text is no text: the output keeps what it held. */
bool TakeText (const juce::String& text, juce::String& out)
{
    if (text.isEmpty())
        return false;
    out = text;
    return true;
}
} // namespace

void firmletDevice::CreatePanels (SkinManager&)
{
    // The backup dialog and the firmware panels come with the send and install flows.
}

bool firmletDevice::BuildTransferModeMessage (bool, juce::MidiMessage&) const { return false; }

bool firmletDevice::BuildPresetOffsetQuery (juce::MidiMessage&) const { return false; }

void firmletDevice::HandleReply (const SysExTransaction&) {}

void firmletDevice::UpdateDeviceInfo (uint8_t model, const DEVICE_INFO& info, const DEVICE_CAPS& caps)
{
    m_model = model;
    m_deviceInfo = info;
    m_deviceCaps = caps;
}

void firmletDevice::AddModelEntry (const MODEL_ENTRY& entry)
{
    if (! HasModel (entry.model))
        m_modelEntries.add (entry);
}

bool firmletDevice::HasModel (uint8_t model) const
{
    for (const auto& entry : m_modelEntries)
        if (entry.model == model)
            return true;
    return false;
}

void firmletDevice::CopyModelEntries (juce::Array<MODEL_ENTRY>& list) const { list.addArray (m_modelEntries); }

void firmletDevice::WatchFunction (uint8_t function)
{
    for (const auto& row : m_messageCounts)
        if (row.first == function)
            return;
    m_messageCounts.emplace_back (function, 0);
}

void firmletDevice::CountMessages (const juce::MemoryBlock& image)
{
    for (auto& row : m_messageCounts)
        row.second = 0;

    const auto* data = static_cast<const uint8_t*> (image.getData());
    const int size = (int) image.getSize();
    // Each piece runs from one maker header to the next; only its function byte counts.
    for (int at = data != nullptr ? FindBytePattern (data, size, kSysExMakerHeader, 4) : -1; at >= 0;)
    {
        const int rest = FindBytePattern (data + at + 4, size - at - 4, kSysExMakerHeader, 4);
        const int next = rest < 0 ? -1 : at + 4 + rest;
        const int pieceSize = (next < 0 ? size : next) - at;
        if (pieceSize >= kSysExHeaderSize)
            for (auto& row : m_messageCounts)
                if (row.first == data[at + 5])
                {
                    ++row.second;
                    break;
                }
        at = next;
    }
}

int32_t firmletDevice::GetMessageCount (uint8_t function) const
{
    for (const auto& row : m_messageCounts)
        if (row.first == function)
            return row.second;
    return -1;
}

juce::String firmletDevice::GetShortModelName (uint8_t model, const juce::String& tableName)
{
    switch (model)
    {
        case 3: case 6: case 7: return "Vortane II";
        case 2: case 4: return "Plektron";
        case 5: case 10: return "Vessa8";
        default: return tableName;
    }
}

void firmletDevice::MakeBackupTimestamp (juce::String& out)
{
    const auto now = juce::Time::getCurrentTime();
    out = now.formatted ("%y%m%d") + "-" + now.formatted ("%H%M%S");
}

juce::String firmletDevice::GetConnectedShortName() const
{
    return GetShortModelName (m_model, GetDeviceModelName (m_model));
}

juce::String firmletDevice::MakeSuccessBlock() const
{
    juce::String text ("{{The file was sent successfully}}");
    if (m_sentItemText.isNotEmpty())
        text << "\n" << m_sentItemText;
    return text;
}

juce::String firmletDevice::MakeTransferCompleteText (int32_t fileType) const
{
    const auto name = GetConnectedShortName();
    juce::String action;
    switch (fileType)
    {
        case 3: action = "Save the preset on your " + name + " if you want to keep it."; break;
        case 4: case 5: case 6: case 7: case 8: case 9: case 18: case 19: break;
        case 10: action = "Reboot your " + name + " to apply the restored settings."; break;
        case 12: case 15: case 16: action = "Reboot your " + name + " to apply the changes."; break;
        case 13: action = "Reboot the connected foot controller."; break;
        default: return {}; // firmware and Spherova files end with the follow-up text instead
    }
    auto text = kHeading + "TRANSFER COMPLETE" + kParagraph + MakeSuccessBlock();
    if (action.isNotEmpty())
        text << kParagraph << kAction << action;
    return text;
}

void firmletDevice::CountStoredPresets (const juce::MemoryBlock& data, uint8_t modelSelector, int messagesSent)
{
    SysExMessageWalker walker (data.getData(), (int) data.getSize(), modelSelector);
    const uint8_t* message = nullptr;
    int size = 0;
    m_storedPresets = 0;
    for (int i = 0; i < messagesSent && walker.Next (message, size); ++i)
        if (size > 5 && message[5] == FUNC_PRESET_END)
            ++m_storedPresets;
}

juce::String firmletDevice::MakeTransferCancelledText (int32_t fileType) const
{
    if (! IsKnownFileType (fileType))
        return {};
    const auto name = GetConnectedShortName();
    juce::String action;
    switch (fileType)
    {
        case 4: case 5: case 6: action = DescribeStoredPresets (m_storedPresets, name); break;
        case 8: case 9: action = "Some cabs on your " + name + " have already been overwritten."; break;
        case 10: action = "Reboot your " + name + " before restoring the system file again."; break;
        case 11: case 12: case 14: case 15: case 16: action = "Reboot your " + name + " before trying the update again."; break;
        case 13: action = "Reboot the connected foot controller before trying the update again."; break;
        case 19: action = "Some NAM models on your " + name + " have already been overwritten."; break;
        default: break;
    }
    auto text = kHeading + "TRANSFER CANCELLED";
    if (action.isNotEmpty())
        text << kParagraph << kAction << action;
    return text;
}

juce::String firmletDevice::MakeInstallNoticeText() const
{
    const auto name = GetConnectedShortName();
    return kHeading + "TRANSFER COMPLETE" + kParagraph + MakeSuccessBlock() + "\n\nYour " + name
           + " will continue the installation." + kParagraph + kAction + "When your " + name + " shows UPDATE COMPLETE,\n"
           + (m_model == 2 || m_model == 4 ? "reboot the device." : "follow the on-screen instructions.");
}

juce::String firmletDevice::MakeRebootNoticeText() const
{
    return kHeading + "TRANSFER COMPLETE" + kParagraph + MakeSuccessBlock() + kParagraph + kAction
           + juce::String::fromUTF8 ("When Programming\xe2\x80\xa6 disappears from its screen, reboot your ")
           + GetConnectedShortName() + ".";
}

juce::String firmletDevice::MakeProgrammingText (const juce::String& deviceName)
{
    return juce::String::fromUTF8 ("Please wait \xe2\x80\x94 the ") + deviceName
           + juce::String::fromUTF8 (" is programming the new firmware\xe2\x80\xa6");
}

bool firmletDevice::GetTransferCompleteText (juce::String& out) const { return TakeText (MakeTransferCompleteText (m_fileType), out); }

bool firmletDevice::GetTransferCancelledText (juce::String& out) const { return TakeText (MakeTransferCancelledText (m_fileType), out); }

void firmletDevice::GetFollowUpText (juce::String& out) const
{
    const bool install = m_fileType == 11 || m_fileType == 14 || m_fileType == 15 || m_fileType == 16;
    out = install ? MakeInstallNoticeText() : MakeRebootNoticeText();
}

juce::String firmletDevice::GetDeviceStatusText (int32_t code) const
{
    if (juce::isPositiveAndBelow (code, (int32_t) std::size (kStatusTexts)))
        return kStatusTexts[code];
    return "Unkown error " + juce::String (code);
}

bool firmletDevice::PlanSend (const juce::String&, const juce::MemoryBlock&, SEND_PLAN& plan, firmletSendSheets&)
{
    plan = {};
    return false;
}
