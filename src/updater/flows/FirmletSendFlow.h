#pragma once

#include "updater/device/FirmletAlerts.h"
#include "updater/device/SendPlan.h"
#include "updater/device/firmletDevice.h"

#include <juce_audio_basics/juce_audio_basics.h>

class FirmletConnection;
class MidiProcessing;
class SysExTransaction;

/** The Send tab's flow: holds the file to send (read, converted and checked for the connected
    device), plans its send through the confirmation sheets, streams it through the transport's
    multi-message sender and tells how it ended. Holds no window part: it reaches the window
    through Host, and says and asks through the alerts and the sheets it is given. Owned by
    the updater window; message thread only. */
class FirmletSendFlow
{
public:
    /** What the window knows of the device when the flow asks. */
    struct SEND_CONTEXT
    {
        firmletDevice* device = nullptr;
        firmletDevice::MODEL_ENTRY entry;
        DEVICE_INFO info;
        DEVICE_CAPS caps;
        bool firmwareKnown = false, firmwareReplyOk = false, connected = false, sendMode = true;
        juce::String offerVersionText;
        int bufferDelay = 1;
    };

    /** What a whole send may have changed on the device. */
    struct SENT_CHANGES
    {
        bool presets = false, cabs = false, models = false, firmware = false, system = false;
        /** The device programs itself after this send (its follow-up waits). */
        bool programming = false;
    };

    struct Host
    {
        virtual ~Host() = default;
        virtual SEND_CONTEXT GetSendContext() const = 0;
        virtual bool IsTransferring() const = 0;
        virtual void SetTransferring (bool transferring) = 0;
        virtual SysExTransaction* SendToDevice (const juce::MidiMessage& message) = 0;
        virtual void PostSendAlert (const juce::String& text) = 0;
        /** The send stopped before its end (cancelled, or no way out to the device). */
        virtual void OnSendCancelled() = 0;
        virtual void OnSendComplete (const SENT_CHANGES& changes) = 0;
        /** A firmware send broke off when the device went. */
        virtual void OnFirmwareSendLost() = 0;
        virtual void OnFileChosen() = 0;
    };

    /** The alerts and sheets are the window's and outlive the flow. */
    FirmletSendFlow (Host& host, MidiProcessing* transport, FirmletAlerts& alerts, firmletSendSheets& sheets);

    static SENT_CHANGES ChangesOfFileType (int32_t fileType);
    /** What the connection knows of the device; the window adds its own part. */
    static SEND_CONTEXT ContextOf (const FirmletConnection& connection);

    /** A .syx, .zip or .nam file; one handed over before the firmware version is known is kept
        until LoadPendingFile finds it known. */
    void LoadFileToSend (const juce::File& file);
    void LoadZipFileToSend (const juce::File& file);
    void ValidateFileToSend (const juce::MemoryBlock& bytes, const juce::String& path, bool downloadedFirmware);
    void ClearFileToSend (bool keepType = false);
    void LoadPendingFile();
    /** Drops the file and the programming wait when the device went. */
    void ResetForNewDevice();

    /** Plans and starts the send of the file. */
    void Begin();
    /** One turn of the window's tick on the Send tab. */
    void CheckState();
    /** The first unconnected tick of a running send: cancelled, and said so. */
    void EndOnDisconnect();
    /** The same, unless the device went after the last message of the Send tab's file was
        out: then it took the whole file, and the send ends as its last reply says. */
    void EndOnLostDevice (bool sendMode);
    /** What the window says once the unit is back on its new firmware. */
    static juce::String MakeUnitBackText (const juce::String& deviceName, const juce::String& firmwareVersion);
    /** The window goes: a running send is cancelled and the transfer mode switched off. */
    void CancelRunning (uint32_t offWaitMs);
    /** Asks before a running send is cancelled; false when the user keeps it. */
    bool ConfirmClose();

    /** Other sheets for the sends from now on; null gives back those of the construction. */
    void SetSendSheets (firmletSendSheets* sheets) { m_sendSheets = sheets != nullptr ? sheets : &m_givenSendSheets; }
    const juce::MemoryBlock& GetFileData() const { return m_fileData; }
    const juce::String& GetFileName() const { return m_fileName; }
    const juce::String& GetFilePath() const { return m_filePath; }
    int32_t GetFileType() const { return m_fileType; }
    bool IsDownloadedFirmware() const { return m_fileIsDownloadedFirmware; }
    bool IsProgramming() const { return m_programming; }
    bool GetPreSendMessageSent() const { return m_preSendMessageSent; }
    void SetPreSendMessageSent (bool sent) { m_preSendMessageSent = sent; }

private:
    void End (const juce::String& text);
    /** The cancelled text of the running send, with what the device stored of it. */
    juce::String MakeCancelledText (firmletDevice& device) const;
    void SendTransferModeOff();

    Host& m_host;
    MidiProcessing* const m_transport;
    juce::MemoryBlock m_fileData;
    juce::String m_fileName, m_filePath;
    int32_t m_fileType = 0;
    bool m_fileIsDownloadedFirmware = false;
    juce::File m_pendingFile;
    bool m_programming = false;
    uint32_t m_programmingStart = 0;
    bool m_preSendMessageSent = false;
    // What the running send streams, to tell what a cancel left on the device.
    juce::MemoryBlock m_sentData;
    uint8_t m_sentSelector = 0;
    bool m_sentHasStart = false;
    FirmletAlerts& m_alerts;
    firmletSendSheets& m_givenSendSheets;
    firmletSendSheets* m_sendSheets = &m_givenSendSheets;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirmletSendFlow)
};
