#pragma once

#include "updater/device/BackupSelection.h"
#include "updater/device/FirmletAlerts.h"
#include "updater/device/firmletDevice.h"

#include <juce_events/juce_events.h>

#include <memory>

class FirmletSettings;
class MidiProcessing;

/** The Receive tab's backup: walks the device's backup plan one request at a time on the
    transport, retries a failed step three times and writes each finished file into the backup
    folder. Holds no window part: it reaches the window through Host and tells a failed write
    through the alerts it is given. Owned by the updater window; message thread only. */
class FirmletBackupFlow
{
public:
    struct Host
    {
        virtual ~Host() = default;
        /** The device the plan belongs to; null once it went. */
        virtual firmletDevice* GetBackupDevice() const = 0;
        /** True while the device is connected and the Receive tab shows. */
        virtual bool MayPollBackup() const = 0;
        /** Called after every poll with whether a step is still running. */
        virtual void OnBackupPolled (bool running) = 0;
        virtual void PostBackupAlert (const juce::String& text) = 0;
    };

    /** The alerts are the window's and outlive the flow. */
    FirmletBackupFlow (Host& host, MidiProcessing* transport, FirmletSettings& settings, FirmletAlerts& alerts);
    ~FirmletBackupFlow();

    /** Plans the selection and queues its first step; false when nothing started. */
    bool Start (const BACKUP_SELECTION& selection, uint8_t model, const DEVICE_INFO& info, const DEVICE_CAPS& caps);
    /** One turn of the flow, from the window's tick; keeps the 2 ms poll running while needed. */
    void Tick();
    /** Stops the poll and takes the running step back from the transport. */
    void Stop();
    void RequestCancel() { m_cancelRequested = true; }

    bool IsRunning() const { return m_job != nullptr; }
    bool IsCancelRequested() const { return m_cancelRequested; }
    /** The progress line's text and the bar's value while a backup runs. */
    void DescribeProgress (juce::String& text, double& progress) const;

    void WriteBackupFile (bool partial);
    /** A file in the RCV_DIR folder named after the data's preset, cab or NAM model. */
    juce::String MakeBackupFilePath (const juce::MemoryBlock& data, const juce::String& prefix) const;

private:
    void Poll();
    void PollTick();
    void QueueNextJob();
    void End (const juce::String& text);
    /** Takes the step away from the transport, waiting as the request layer does. */
    void DropJob();

    Host& m_host;
    MidiProcessing* const m_transport;
    FirmletSettings& m_settings;
    FirmletAlerts& m_alerts;
    std::unique_ptr<SysExTransaction> m_job;
    juce::MemoryBlock m_data;
    juce::String m_fileName, m_namePrefix, m_itemText;
    double m_progress = -1.0;
    bool m_writeFile = false;
    bool m_cancelRequested = false;
    bool m_retryPending = false;
    int m_retryCount = 0;
    uint32_t m_retryTime = 0;

    /** The backup's 2 ms poll, beside the window's 100 ms tick. */
    struct PollTimer final : juce::Timer
    {
        explicit PollTimer (FirmletBackupFlow& owner) : m_owner (owner) {}
        void timerCallback() override { m_owner.PollTick(); }
        FirmletBackupFlow& m_owner;
    } m_pollTimer { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirmletBackupFlow)
};
