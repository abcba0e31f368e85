#pragma once

#include "device/family/DeviceRecords.h"
#include "device/link/SysExTransaction.h"
#include "updater/device/firmletDevice.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <cstdint>
#include <functional>

class FirmletPorts;

/** The updater's hold on its device: the descriptions it was given and their model rows,
    the chosen row and its description, the ports it opened (by name or by identifier)
    and what the device said of itself (version and limits), with the pacing of the
    queries that ask for them. Pure logic over the port role and the clock: the window
    ticks it, sends what it asks for and draws what it reports. It owns the state, not
    the descriptions nor the ports. Message thread only. */
class FirmletConnection
{
public:
    static constexpr uint8_t kNoModel = 0xFE;
    /** The port menu's first entry, which closes the port. */
    static const char* const kNoPort;

    /** Paces one repeated request: sent again when unanswered for longer than intervalMs. */
    struct REQUEST_TIMER
    {
        bool pending = false;
        uint32_t sentAt = 0;
        int64_t intervalMs = 3000;

        bool IsDue (uint32_t now) const { return ! pending || (int64_t) (uint32_t) (now - sentAt) > intervalMs; }
        void MarkSent (uint32_t now)
        {
            pending = true;
            sentAt = now;
        }
    };

    /** What the connection asks of its window. */
    class Host
    {
    public:
        virtual ~Host() = default;
        virtual void AskFirmwareVersion (uint8_t model) = 0;
        virtual void AskDeviceCaps (uint8_t model) = 0;
        virtual void SendRequest (const juce::MidiMessage& message) = 0;
        /** What was known of the device is forgotten: the flows over it start over. */
        virtual void OnDeviceStateReset() = 0;
    };

    /** The port states of one tick, read once. */
    struct PORT_STATE
    {
        bool inputOpen = false, outputOpen = false, running = false;
    };

    /** A line as the window shows it. */
    struct STATUS_LINE
    {
        juce::String text;
        bool alert = false;
        bool shown = false;
    };

    /** A port drop-down's text and whether it may be chosen. */
    struct PORT_CHOICE
    {
        juce::String text;
        bool enabled = false;
    };

    /** The ports are not owned and may be null: then nothing opens. */
    FirmletConnection (Host& host, FirmletPorts* ports);

    // Devices and their rows
    void AddDevice (firmletDevice* device);
    int FindModelEntry (uint8_t model) const;
    firmletDevice* FindDeviceForModel (uint8_t model) const;
    const juce::Array<firmletDevice::MODEL_ENTRY>& GetModelEntries() const { return m_modelEntries; }
    firmletDevice* GetDevice() const { return m_device; }
    const firmletDevice::MODEL_ENTRY& GetModelEntry() const { return m_modelEntry; }
    bool IsModelSelected() const { return m_modelEntry.model != kNoModel; }
    /** The row and its description, with the ports the row names. */
    bool SelectModelEntry (uint8_t model);
    /** The row and its description, with the ports of those identifiers; ports already
        open and running on them are kept. */
    bool SelectDevice (uint8_t model, const juce::String& inputId, const juce::String& outputId);

    // Ports
    FirmletPorts* GetPorts() const { return m_ports; }
    PORT_STATE ReadPorts() const;
    void SetManagePorts (bool manage) { m_managePorts = manage; }
    bool ManagesPorts() const { return m_managePorts; }
    /** The device uses the port (true without a device). */
    bool UsesPort (bool input) const;
    /** Opens one port by name (kNoPort or empty closes it) or identifier, and runs the transport. */
    void ChangePort (bool input, const juce::String& nameOrId, bool isId);
    void SelectPortsById (const juce::String& inputId, const juce::String& outputId);
    void ClosePorts (bool forgetDevice);
    void ReopenPorts();
    /** The name or identifier last chosen for the port. */
    const juce::String& GetChosenPort (bool input) const { return input ? m_inputPortName : m_outputPortName; }

    // The tick
    /** True when the transport runs and every port the device uses is open (any port
        without a device). */
    bool Watch (const PORT_STATE& ports);
    /** A tick without the device: its state is forgotten, and managed ports are tried
        again once a second. */
    void OnDisconnectedTick (uint32_t now);
    /** A connected tick: the version and the limits are asked until answered. */
    void SendDueQueries (uint32_t now);
    /** Once the version is known, the device's preset numbering is asked once. */
    void SendSetupRequestIfDue();
    /** The firmware feed's check, which the window runs, is due: the version is known, and
        no check went out in the last ten seconds without settling. */
    bool IsFeedCheckDue (uint32_t now) const;
    void MarkFeedCheckSent (uint32_t now) { m_checkRequest.MarkSent (now); }
    void OnFeedCheckSettled() { m_checkRequest.pending = false; }
    void ResetDeviceState();

    // Replies
    void TakeFirmwareVersion (const DEVICE_INFO& info, bool ok);
    /** False when the reply repeats what was known. */
    bool TakeDeviceCaps (const DEVICE_CAPS& caps, bool ok);
    void TakeOtherReply (const SysExTransaction& finished);

    // What is known
    bool IsConnected() const { return m_connected; }
    bool IsFirmwareKnown() const { return m_firmwareKnown; }
    bool IsFirmwareReplyOk() const { return m_firmwareReplyOk; }
    bool IsCapsReplyOk() const { return m_capsReplyOk; }
    const DEVICE_INFO& GetDeviceInfo() const { return m_deviceInfo; }
    const DEVICE_CAPS& GetDeviceCaps() const { return m_deviceCaps; }
    const juce::String& GetFirmwareVersionText() const { return m_firmwareVersionText; }

    /** The status line: "Connected — Firmware x", "Ready" or the alert "Check ports.";
        nothing without a device. */
    STATUS_LINE DescribeStatus (bool inputOpen, bool outputOpen) const;
    PORT_CHOICE DescribePort (bool input, bool open, bool transferring) const;

    static bool IsNoPort (const juce::String& name);

private:
    /** The steps shared by both selections around opening the ports; false without that
        row. The ports are closed first unless `openPorts` decides what to close itself. */
    bool SelectRow (uint8_t model, bool portsDecideThemselves, const std::function<void()>& openPorts);
    void StopAndClose (bool input, bool output);

    Host& m_host;
    FirmletPorts* const m_ports;

    juce::Array<firmletDevice*> m_devices;
    juce::Array<firmletDevice::MODEL_ENTRY> m_modelEntries;
    firmletDevice* m_device = nullptr;
    firmletDevice::MODEL_ENTRY m_modelEntry;

    juce::String m_inputPortName, m_outputPortName;
    bool m_inputPortIsId = false, m_outputPortIsId = false;
    bool m_managePorts = true;
    uint32_t m_lastPortAttempt = 0;

    bool m_connected = false;
    bool m_firmwareKnown = false, m_setupRequestSent = false;
    REQUEST_TIMER m_firmwareRequest, m_capsRequest, m_checkRequest { false, 0, 10000 };
    bool m_firmwareReplyOk = false;
    DEVICE_INFO m_deviceInfo;
    juce::String m_firmwareVersionText;
    bool m_capsReplyOk = false;
    DEVICE_CAPS m_deviceCaps;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirmletConnection)
};
