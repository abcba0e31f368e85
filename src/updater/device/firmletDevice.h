#pragma once

#include "device/family/DeviceRecords.h"
#include "device/link/SysExTransaction.h"
#include "updater/device/BackupSelection.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <memory>
#include <utility>
#include <vector>

class SkinManager;
struct SEND_PLAN;
class firmletSendSheets;

/** What the firmware updater asks of a device family: its ports and queries, what kind
    of .syx image a file holds, its backup plan and the texts that end a transfer. The
    updater's host owns one; the updater window borrows it. Message thread. */
class firmletDevice
{
public:
    /** What a .syx image holds; the send flow, the texts and the window switch on it. */
    enum FILE_TYPE : int32_t
    {
        FT_UNSUPPORTED = 0,
        FT_REFUSED = 1,
        FT_WRONG_MODEL = 2,
        FT_PRESET = 3,
        FT_PRESET_BANK = 4,
        FT_ALL_PRESET_BANKS = 5,
        FT_FACTORY_PRESET_BANKS = 6,
        FT_CAB = 7,
        FT_CAB_BANK = 8,
        FT_ALL_CAB_BANKS = 9,
        FT_SYSTEM = 10,
        FT_FIRMWARE = 11,
        FT_DATA_IMAGE = 12,
        FT_FOOT_CONTROLLER_FIRMWARE = 13,
        FT_SPHEROVA = 14,
        FT_NAM_MODEL = 18,
        FT_NAM_BANK = 19
    };

    /** The last cab or NAM model target chosen on the send sheet. */
    struct DLG_CAB_DATA
    {
        int32_t bank = 0;      // 0-based
        int32_t slot = 0;      // user slot 1-based, scratchpad slot 0-based
        bool userSlot = false;
    };

    /** One model the description stands for. */
    struct MODEL_ENTRY
    {
        uint8_t model = 0;
        juce::String displayName, inputPortName, outputPortName;
        bool showBufferDelay = false;
        int32_t bufferDelayMs = 0;
        bool legacy = false;
    };

    firmletDevice() = default;
    virtual ~firmletDevice() = default;

    /** Builds the description's panels from the updater's skin. */
    virtual void CreatePanels (SkinManager& skin);

    virtual bool UsesMidiInput() const { return m_usesInput; }
    virtual bool UsesMidiOutput() const { return m_usesOutput; }
    virtual bool QueriesFirmwareVersion() const { return m_queriesVersion; }
    virtual bool QueriesDeviceLimits() const { return m_queriesLimits; }
    virtual bool OffersFeedFirmware() const { return m_offersFeedFirmware; }
    virtual bool UsesSerialPort() const { return m_serialPort; }
    virtual int32_t GetSerialBaudRate() const { return m_baudRate; }
    virtual int32_t GetFollowUpDelay() const { return m_followUpDelayMs; }

    /** The message that switches the device's transfer mode; false when it has none. */
    virtual bool BuildTransferModeMessage (bool on, juce::MidiMessage& out) const;
    /** The query of the device's preset numbering offset; false when it has none. */
    virtual bool BuildPresetOffsetQuery (juce::MidiMessage& out) const;
    /** A finished request of the window's request layer that no other hook took. */
    virtual void HandleReply (const SysExTransaction& finished);
    /** The selected model and what the connected device said of itself. */
    virtual void UpdateDeviceInfo (uint8_t model, const DEVICE_INFO& info, const DEVICE_CAPS& caps);

    /** The kind of the image; refusals and wrong models fill `message`. Stored as the
        current file type. */
    virtual FILE_TYPE ClassifyFile (const juce::MemoryBlock& image, juce::String& message) = 0;

    /** What to send for the current file type, asking the user on `sheets` where needed;
        false sends nothing. A cab or NAM model that could not be re-encoded gives true
        with empty data. */
    virtual bool PlanSend (const juce::String& itemName, const juce::MemoryBlock& image, SEND_PLAN& plan,
                           firmletSendSheets& sheets);

    virtual bool GetTransferCompleteText (juce::String& out) const;
    virtual bool GetTransferCancelledText (juce::String& out) const;
    virtual void GetFollowUpText (juce::String& out) const;
    virtual juce::String GetDeviceStatusText (int32_t code) const;

    /** Replaces the backup plan by one for the selection. */
    virtual void BuildBackupPlan (BACKUP_SELECTION selection) = 0;
    /** The next request of the plan, which the caller owns and queues, with the file its
        reply goes to; null when the plan is done. */
    virtual std::unique_ptr<SysExTransaction> NextBackupTransaction (juce::String& namePrefix, juce::String& fileName,
                                                                     juce::String& progressText, double& progress,
                                                                     bool& fileComplete) = 0;

    // Model rows
    void AddModelEntry (const MODEL_ENTRY& entry);
    bool HasModel (uint8_t model) const;
    void CopyModelEntries (juce::Array<MODEL_ENTRY>& list) const;
    const juce::Array<MODEL_ENTRY>& GetModelEntries() const { return m_modelEntries; }

    // Message counting
    void WatchFunction (uint8_t function);
    /** Counts the watched function bytes among the image's messages. */
    void CountMessages (const juce::MemoryBlock& image);
    /** The last count of a watched function byte; -1 for one not watched. */
    int32_t GetMessageCount (uint8_t function) const;

    /** Of a send stopped after the first `messagesSent` messages of `data` (walked with the
        sender's model selector), counts the presets the device has stored: each is kept once
        its end message went out. The cancelled text of a preset bank says how many. */
    void CountStoredPresets (const juce::MemoryBlock& data, uint8_t modelSelector, int messagesSent);
    /** No count: the cancelled text says only that some presets may be overwritten. */
    void ForgetStoredPresets() { m_storedPresets = -1; }

    void SetSentItemText (const juce::String& text) { m_sentItemText = text; }
    void StorePresetOffset (int32_t offset) { m_presetNumberOffset = offset; }
    int32_t GetPresetNumberOffset() const { return m_presetNumberOffset; }
    FILE_TYPE GetFileType() const { return m_fileType; }
    void SetFileType (FILE_TYPE type) { m_fileType = type; }
    uint8_t GetModel() const { return m_model; }

    /** "Vortane II", "Plektron" and "Vessa8" for their generations, else the table name. */
    static juce::String GetShortModelName (uint8_t model, const juce::String& tableName);
    /** Local time as "%y%m%d-%H%M%S". */
    static void MakeBackupTimestamp (juce::String& out);

    // Outcome texts, in the sheet's markup.
    juce::String MakeTransferCompleteText (int32_t fileType) const;
    juce::String MakeTransferCancelledText (int32_t fileType) const;
    juce::String MakeInstallNoticeText() const;
    juce::String MakeRebootNoticeText() const;
    static juce::String MakeProgrammingText (const juce::String& deviceName);
    /** The short name of the connected model, as every outcome text names it. */
    juce::String GetConnectedShortName() const;

protected:

    bool m_usesInput = false;
    bool m_usesOutput = false;
    bool m_serialPort = false;
    int32_t m_baudRate = 9600;
    bool m_queriesVersion = false;
    bool m_queriesLimits = false;
    bool m_offersFeedFirmware = false;
    int32_t m_followUpDelayMs = 0;
    juce::Array<MODEL_ENTRY> m_modelEntries;
    uint8_t m_model = 0;
    DEVICE_INFO m_deviceInfo;
    DEVICE_CAPS m_deviceCaps;
    FILE_TYPE m_fileType = FT_UNSUPPORTED;
    std::vector<std::pair<uint8_t, int32_t>> m_messageCounts;
    juce::String m_sentItemText;
    int32_t m_presetNumberOffset = 0;
    int m_storedPresets = -1;

private:
    /** The success line and, under it, the sent item. */
    juce::String MakeSuccessBlock() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (firmletDevice)
};
