/*
 * Tracks which device model is selected, which ports it talks through and what it has answered so
 * far. Selecting a model copies its row, finds its description and opens ports, and the
 * description decides which directions count. ReadPorts takes the snapshot that Watch judges;
 * while disconnected, OnDisconnectedTick clears the answers and retries the ports, and while
 * connected, SendDueQueries asks for what is still unknown. Replies come back through the Take
 * methods, and a known firmware version opens the way to the setup request and the feed check.
 * ResetDeviceState drops all of these answers together, so replies from one connection do not pass
 * for another's.
 */
#include "updater/device/FirmletConnection.h"

#include "core/Clock.h"
#include "device/link/DeviceModelTables.h"
#include "updater/device/FirmletPorts.h"

#include <cstring>

const char* const FirmletConnection::kNoPort = "<< none >>";

namespace
{
// Compares raw bytes, so it suits flat records only; one that held a string or a pointer would be
// compared by address, not by content.
bool SameRecord (const void* a, const void* b, size_t size)
{
    return std::memcmp (a, b, size) == 0;
}
} // namespace

// The ports may be null. Selections and names are then still recorded, but nothing is opened.
FirmletConnection::FirmletConnection (Host& host, FirmletPorts* ports) : m_host (host), m_ports (ports)
{
    m_modelEntry.model = kNoModel;
}

// An empty name and the placeholder mean the same, in any letter case.
bool FirmletConnection::IsNoPort (const juce::String& name)
{
    return name.isEmpty() || name.equalsIgnoreCase (kNoPort);
}

// Devices and their rows ---------------------------------------------------------------

void FirmletConnection::AddDevice (firmletDevice* device)
{
    if (device == nullptr)
        return;
    m_devices.add (device);
    device->CopyModelEntries (m_modelEntries);
}

int FirmletConnection::FindModelEntry (uint8_t model) const
{
    for (int i = 0; i < m_modelEntries.size(); ++i)
        if (m_modelEntries.getReference (i).model == model)
            return i;
    return -1;
}

// The first device added that has the model wins, so the order of AddDevice calls matters when two
// share one.
firmletDevice* FirmletConnection::FindDeviceForModel (uint8_t model) const
{
    for (auto* d : m_devices)
        if (d->HasModel (model))
            return d;
    return nullptr;
}

// Shared by both ways of selecting. An unknown model closes everything, forgets the old device and
// returns false. With portsDecideThemselves the ports are left alone up to openPorts, which then
// has to judge whether they can stay.
bool FirmletConnection::SelectRow (uint8_t model, bool portsDecideThemselves, const std::function<void()>& openPorts)
{
    const int row = FindModelEntry (model);
    if (row < 0 || ! portsDecideThemselves)
        ClosePorts (true);
    if (row < 0)
        return false;
    m_modelEntry = m_modelEntries.getReference (row);
    // The description first: which ports it uses decides what opens.
    m_device = FindDeviceForModel (model);
    openPorts();
    if (m_ports != nullptr && m_device != nullptr)
    {
        if (m_device->UsesSerialPort())
            m_ports->SetSerialBaudRate (m_device->GetSerialBaudRate());
        m_ports->SetPortRefreshMode (m_device->UsesSerialPort());
    }
    return true;
}

// Opens the ports named in the model's row, after SelectRow has closed the earlier ones.
bool FirmletConnection::SelectModelEntry (uint8_t model)
{
    return SelectRow (model, false, [this] {
        ChangePort (true, m_modelEntry.inputPortName, false);
        ChangePort (false, m_modelEntry.outputPortName, false);
    });
}

bool FirmletConnection::SelectDevice (uint8_t model, const juce::String& inputId, const juce::String& outputId)
{
    // The identifiers decide: ports already running on them stay open.
    return SelectRow (model, true, [&] { SelectPortsById (inputId, outputId); });
}

// Ports --------------------------------------------------------------------------------

FirmletConnection::PORT_STATE FirmletConnection::ReadPorts() const
{
    if (m_ports == nullptr)
        return {};
    return { m_ports->IsOpen (true), m_ports->IsOpen (false), m_ports->IsRunning() };
}

// With no device known, both directions count as used, so ports can be opened before a model is
// chosen.
bool FirmletConnection::UsesPort (bool input) const
{
    return m_device == nullptr || (input ? m_device->UsesMidiInput() : m_device->UsesMidiOutput());
}

void FirmletConnection::StopAndClose (bool input, bool output)
{
    if (m_ports == nullptr)
        return;
    // Stopping affects both directions even when only one is closed, so the caller has to start
    // the ports again.
    if (m_ports->IsRunning())
        m_ports->Stop();
    if (input)
        m_ports->Close (true);
    if (output)
        m_ports->Close (false);
}

// The choice is recorded before anything is opened and stays when opening fails, so ReopenPorts
// can try the same port later. Only names are tested for the placeholder; an identifier is passed
// on as it is.
void FirmletConnection::ChangePort (bool input, const juce::String& nameOrId, bool isId)
{
    const bool useIn = UsesPort (true), useOut = UsesPort (false);
    ResetDeviceState();
    (input ? m_inputPortName : m_outputPortName) = nameOrId;
    (input ? m_inputPortIsId : m_outputPortIsId) = isId;
    StopAndClose (input, ! input);
    if (m_ports == nullptr || (! isId && IsNoPort (nameOrId)))
        return;
    const bool opened = isId ? m_ports->OpenByIdentifier (input, nameOrId) : m_ports->OpenByName (input, nameOrId);
    if (opened)
        m_ports->Start (useIn, useOut);
}

void FirmletConnection::SelectPortsById (const juce::String& inputId, const juce::String& outputId)
{
    const bool useIn = UsesPort (true), useOut = UsesPort (false);
    // Done even when the ports turn out to be kept: the answers belong to the earlier selection
    // and have to be asked for again.
    ResetDeviceState();
    m_inputPortName = inputId;
    m_inputPortIsId = true;
    m_outputPortName = outputId;
    m_outputPortIsId = true;
    if (m_ports == nullptr)
        return;
    // The editor's ports, already open and running, are kept: closing them for a moment
    // would read to the editor as the device gone, and it closes the updater then.
    juce::String openIn, openOut;
    if (useIn && useOut && m_ports->IsRunning() && m_ports->IsOpen (true) && m_ports->IsOpen (false)
        && m_ports->GetOpenIdentifier (true, openIn) && m_ports->GetOpenIdentifier (false, openOut)
        && openIn == inputId && openOut == outputId)
        return;
    StopAndClose (true, true);
    bool opened = true;
    if (useIn)
        opened = m_ports->OpenByIdentifier (true, inputId);
    // The open call stands first in the expression so that the output is tried even when the input
    // failed. The ports start only if each direction used was opened.
    if (useOut)
        opened = m_ports->OpenByIdentifier (false, outputId) && opened;
    if (opened)
        m_ports->Start (useIn, useOut);
}

// Each ChangePort also resets the state, so the host hears OnDeviceStateReset three times in one
// call and has to bear repeats.
void FirmletConnection::ClosePorts (bool forgetDevice)
{
    ChangePort (true, kNoPort, false);
    ChangePort (false, kNoPort, false);
    ResetDeviceState();
    if (forgetDevice)
    {
        m_device = nullptr;
        m_modelEntry = {};
        m_modelEntry.model = kNoModel;
    }
    // ChangePort left the placeholder in both names. Cleared, they still count as no port, so a
    // later ReopenPorts opens nothing.
    m_inputPortName.clear();
    m_outputPortName.clear();
    m_inputPortIsId = m_outputPortIsId = false;
}

void FirmletConnection::ReopenPorts()
{
    if (m_ports == nullptr)
        return;
    auto reopen = [this] (bool input) -> bool
    {
        const auto& name = input ? m_inputPortName : m_outputPortName;
        const bool isId = input ? m_inputPortIsId : m_outputPortIsId;
        return isId ? m_ports->OpenByIdentifier (input, name) : m_ports->OpenByName (input, name);
    };
    bool inputReady = false;
    if (! IsNoPort (m_inputPortName))
        inputReady = m_ports->IsOpen (true) || reopen (true);
    if (! IsNoPort (m_outputPortName))
    {
        // One direction is enough to start here. A port already open is not opened again, and if
        // the output fails, a ready input still gets the ports started.
        if (m_ports->IsOpen (false) || reopen (false) || inputReady)
            m_ports->Start (true, true);
    }
    else if (inputReady)
        m_ports->Start (true, true);
    // Stamped after the attempts, so time spent on slow opening does not count towards the wait
    // before the next try.
    m_lastPortAttempt = Clock::Get().Now();
}

// The tick -----------------------------------------------------------------------------

bool FirmletConnection::Watch (const PORT_STATE& ports)
{
    // Only the directions the device uses have to be open: an output-only device is connected with
    // its input closed. With no device, running ports are enough.
    m_connected = ports.running
                  && (m_device == nullptr
                      || ((! m_device->UsesMidiInput() || ports.inputOpen) && (! m_device->UsesMidiOutput() || ports.outputOpen)));
    return m_connected;
}

void FirmletConnection::OnDisconnectedTick (uint32_t now)
{
    if (! IsModelSelected())
        return;
    // Happens on each disconnected tick, not just the first, so the host is told each time.
    ResetDeviceState();
    // With the last attempt at 5000, a tick at 6000 still waits and one at 6001 tries again. Ports
    // that are not managed here are left alone.
    if (m_managePorts && now - m_lastPortAttempt > 1000)
        ReopenPorts();
}

void FirmletConnection::SendDueQueries (uint32_t now)
{
    if (m_device == nullptr)
        return;
    // Asked again whenever due until a good reply has come; a later failed reply starts the asking
    // again. The limits below are asked for independently and do not wait for the version.
    if (m_device->QueriesFirmwareVersion() && ! m_firmwareReplyOk && m_firmwareRequest.IsDue (now))
    {
        // Marked before the host is called, so a reply handled within that call finds the request
        // already on record.
        m_firmwareRequest.MarkSent (now);
        m_host.AskFirmwareVersion (m_modelEntry.model);
    }
    if (m_device->QueriesDeviceLimits() && ! m_capsReplyOk && m_capsRequest.IsDue (now))
    {
        m_capsRequest.MarkSent (now);
        m_host.AskDeviceCaps (m_modelEntry.model);
    }
}

void FirmletConnection::SendSetupRequestIfDue()
{
    if (m_device == nullptr || ! m_firmwareKnown || m_setupRequestSent)
        return;
    // Set before the query is built, so a device that has none is not tried again on each tick.
    // ResetDeviceState clears it for the next connection.
    m_setupRequestSent = true;
    juce::MidiMessage query;
    if (m_device->BuildPresetOffsetQuery (query))
        m_host.SendRequest (query);
}

// Waits for the firmware version to be known. After that a check is due at once if none is
// pending, otherwise when the pending one's time has come.
bool FirmletConnection::IsFeedCheckDue (uint32_t now) const
{
    return m_device != nullptr && m_device->OffersFeedFirmware() && m_firmwareKnown
           && (! m_checkRequest.pending || m_checkRequest.IsDue (now));
}

void FirmletConnection::ResetDeviceState()
{
    m_firmwareKnown = false;
    m_setupRequestSent = false;
    m_firmwareReplyOk = false;
    m_deviceInfo = {};
    m_capsReplyOk = false;
    m_deviceCaps = {};
    m_firmwareRequest.pending = m_capsRequest.pending = m_checkRequest.pending = false;
    // Called last, so the host finds the state already cleared if it reads it. The version text is
    // not cleared; m_firmwareKnown guards its use.
    m_host.OnDeviceStateReset();
}

// Replies ------------------------------------------------------------------------------

void FirmletConnection::TakeFirmwareVersion (const DEVICE_INFO& info, bool ok)
{
    // Has to be worked out before the new values overwrite the old ones.
    const bool changed = ok != m_firmwareReplyOk || ! SameRecord (&info, &m_deviceInfo, sizeof (DEVICE_INFO));
    m_deviceInfo = info;
    m_firmwareReplyOk = ok;
    m_firmwareRequest.pending = false;
    // Only a good reply from the selected model makes the version known. A failed reply later on
    // does not take that back; only a reset does.
    if (ok && info.model == m_modelEntry.model)
    {
        m_firmwareKnown = true;
        juce::String deviceName;
        FormatFirmwareVersion (m_deviceInfo, deviceName, m_firmwareVersionText);
    }
    if (changed && m_device != nullptr)
        m_device->UpdateDeviceInfo (m_modelEntry.model, m_deviceInfo, m_deviceCaps);
}

// Returns true only if something changed. A failed reply with empty limits right after a reset
// equals the cleared state, so it returns false and the device is not updated.
bool FirmletConnection::TakeDeviceCaps (const DEVICE_CAPS& caps, bool ok)
{
    m_capsRequest.pending = false;
    if (ok == m_capsReplyOk && SameRecord (&caps, &m_deviceCaps, sizeof (DEVICE_CAPS)))
        return false;
    m_deviceCaps = caps;
    m_capsReplyOk = ok;
    if (m_device != nullptr)
        m_device->UpdateDeviceInfo (m_modelEntry.model, m_deviceInfo, m_deviceCaps);
    return true;
}

void FirmletConnection::TakeOtherReply (const SysExTransaction& finished)
{
    if (m_device != nullptr)
        m_device->HandleReply (finished);
}

// What the window shows ------------------------------------------------------------------

FirmletConnection::STATUS_LINE FirmletConnection::DescribeStatus (bool inputOpen, bool outputOpen) const
{
    if (m_device == nullptr)
        return {};
    STATUS_LINE line;
    line.shown = true;
    // A direction the device does not use cannot make it unusable, whatever its port's state.
    const bool usable = (inputOpen || ! m_device->UsesMidiInput()) && (outputOpen || ! m_device->UsesMidiOutput());
    if (m_device->QueriesFirmwareVersion())
    {
        // A device that can be asked for its version shows as connected only after it has
        // answered; open ports alone still give the alert. One that cannot be asked is ready as
        // soon as its ports are.
        if (m_firmwareKnown && usable)
            line.text = juce::String (juce::CharPointer_UTF8 ("Connected \xe2\x80\x94 Firmware ")) + m_firmwareVersionText;
        else
            line.alert = true;
    }
    else if (usable)
        line.text = "Ready";
    else
        line.alert = true;
    if (line.alert)
        line.text = "Check ports.";
    return line;
}

FirmletConnection::PORT_CHOICE FirmletConnection::DescribePort (bool input, bool open, bool transferring) const
{
    PORT_CHOICE line;
    line.text = input ? "Select an Input Port" : "Select an Output Port";
    if (m_device != nullptr && (input ? m_device->UsesMidiInput() : m_device->UsesMidiOutput()))
    {
        // No choice is offered during a transfer, as ChangePort would stop the running ports.
        line.enabled = m_managePorts && IsModelSelected() && ! transferring;
        juce::String name;
        // The prompt stays unless the port is open and its name can be read.
        if (open && m_ports != nullptr && m_ports->GetOpenName (input, name))
            line.text = name;
    }
    else if (m_device != nullptr)
        line.text = "Port is not needed";
    return line;
}
