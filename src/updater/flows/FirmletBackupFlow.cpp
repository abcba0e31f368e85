/*
 * Runs a backup as a chain of SysEx requests, with one request, m_job, on the transport at a time.
 * Start has the device build its plan, and QueueNextJob then fetches each step and hands it to the
 * transport. Poll, driven by a 2 ms timer and the window's tick, collects the replies into m_data,
 * writes a file whenever the plan marks one complete, and repeats failed steps. The transport
 * works on a raw pointer to m_job, so the job must go through DropJob before it is replaced or
 * given up.
 */
#include "updater/flows/FirmletBackupFlow.h"

#include "content/CabDump.h"
#include "content/NamDumpCodec.h"
#include "core/Clock.h"
#include "core/OutsideFileName.h"
#include "core/GeneralHelpers.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/MidiProcessing.h"
#include "device/link/SysExUtils.h"
#include "device/presets/PresetTranslator.h"
#include "updater/window/FirmletSettings.h"
#include "updater/window/RetiredTransactions.h"

namespace
{
// How long a step the transport holds is waited for before it is left to it.
constexpr uint32_t kReleaseWaitMs = 100;
// A failed step is asked again after this pause, three times at most.
constexpr uint32_t kRetryDelayMs = 1500;
// Counts repeats, not attempts: a step is sent once and then up to three times more before the
// backup ends.
constexpr int kMaxRetries = 3;
} // namespace

FirmletBackupFlow::FirmletBackupFlow (Host& host, MidiProcessing* transport, FirmletSettings& settings, FirmletAlerts& alerts)
    : m_host (host), m_transport (transport), m_settings (settings), m_alerts (alerts)
{
}

FirmletBackupFlow::~FirmletBackupFlow()
{
    // The transport may still hold a pointer to the job, so it must be taken back before the
    // members go.
    Stop();
}

void FirmletBackupFlow::Stop()
{
    m_pollTimer.stopTimer();
    DropJob();
}

bool FirmletBackupFlow::Start (const BACKUP_SELECTION& selection, uint8_t model, const DEVICE_INFO& info,
                               const DEVICE_CAPS& caps)
{
    // A job also exists during a retry pause, so a second start is refused then too.
    auto* device = m_host.GetBackupDevice();
    if (device == nullptr || m_transport == nullptr || m_job != nullptr)
        return false;
    m_data.reset();
    m_retryPending = false;
    m_retryCount = 0;
    m_cancelRequested = false;
    // The device learns the model and its limits first, so that the plan can be built from them.
    device->UpdateDeviceInfo (model, info, caps);
    device->BuildBackupPlan (selection);
    QueueNextJob();
    if (m_job == nullptr)
        return false;
    if (! m_pollTimer.isTimerRunning())
        m_pollTimer.startTimer (2);
    return true;
}

void FirmletBackupFlow::Tick()
{
    // Polls without asking MayPollBackup, unlike PollTick. The timer is started again below
    // because PollTick stops it whenever the host disallows polling, even with a step still
    // running.
    Poll();
    if (m_job != nullptr && ! m_pollTimer.isTimerRunning())
        m_pollTimer.startTimer (2);
}

void FirmletBackupFlow::DropJob()
{
    if (m_job == nullptr)
        return;
    // The transport may still hold the step: a queued one is taken back; one in flight
    // is left to it until it ends, never freed under its feet.
    if (m_job->IsActive() && m_transport != nullptr)
    {
        if (m_job->GetStatus() == TRANSACTION_PENDING)
        {
            m_transport->CancelTransactions ({ m_job.get() });
            m_transport->PurgeCancelledTransactions();
        }
        // The wait blocks the message thread, hence the 100 ms limit. The unsigned difference
        // stays right when the millisecond counter wraps.
        const auto start = juce::Time::getMillisecondCounter();
        while (m_job->IsActive() && ! m_transport->RemoveTransaction (m_job.get())
               && juce::Time::getMillisecondCounter() - start < kReleaseWaitMs)
            juce::Thread::sleep (1);
    }
    // Ownership is handed over rather than the job deleted, as it can still be active when the
    // wait runs out. m_job is null afterwards, which ends IsRunning.
    RetiredTransactions::Retire (std::move (m_job));
}

void FirmletBackupFlow::QueueNextJob()
{
    auto* device = m_host.GetBackupDevice();
    if (m_transport == nullptr || device == nullptr)
        return;
    // With m_retryPending set, the same job is sent again instead of the plan moving on. Replies
    // from the failed attempt are cleared first, so they don't count towards the expected number.
    if (m_retryPending)
    {
        if (m_job != nullptr)
        {
            m_job->ClearResponses();
            if (m_job->GetRequest().getRawDataSize() > 2)
                m_transport->AddTransaction (m_job.get());
        }
        return;
    }
    DropJob();
    m_job = device->NextBackupTransaction (m_namePrefix, m_fileName, m_itemText, m_progress, m_writeFile);
    m_retryPending = false;
    m_retryCount = 0;
    m_retryTime = 0;
    if (m_job != nullptr && m_job->GetRequest().getRawDataSize() > 2)
        m_transport->AddTransaction (m_job.get());
}

void FirmletBackupFlow::End (const juce::String& text)
{
    DropJob();
    m_retryPending = false;
    juce::String message = text;
    // Tested before writing, because WriteBackupFile empties m_data. Only whole steps get into
    // m_data, so the partial file holds no half-received step.
    if (! m_data.isEmpty())
    {
        message << "\nPartial backup file written to disk.";
        WriteBackupFile (true);
    }
    m_cancelRequested = false;
    m_host.PostBackupAlert (message);
}

void FirmletBackupFlow::Poll()
{
    const uint32_t now = Clock::Get().Now();
    if (m_retryPending)
    {
        // A cancel asked during the wait acts at once: nothing is in flight.
        if (m_cancelRequested)
            End ("Backup has been cancelled.");
        else if (now - m_retryTime > kRetryDelayMs)
        {
            // QueueNextJob reads the flag to tell a repeat from the next step, so it is cleared
            // only after the call.
            QueueNextJob();
            m_retryPending = false;
        }
    }
    else if (m_job != nullptr)
    {
        const int status = m_job->GetStatus();
        // A completed request with too few or too many replies isn't whole and takes the retry
        // path below.
        const bool whole = status == TRANSACTION_COMPLETE && m_job->GetNumResponses() == m_job->GetExpectedResponses();
        if (whole)
        {
            for (int i = 0; i < m_job->GetNumResponses(); ++i)
            {
                juce::MidiMessage reply;
                if (m_job->GetResponse (i, reply))
                    m_data.append (reply.getRawData(), (size_t) reply.getRawDataSize());
            }
            // Data keeps growing over several steps until the plan marks the file complete.
            // Writing comes before the cancel check, so a cancel on a file's last step still saves
            // it under its full name and leaves nothing partial.
            if (m_writeFile)
            {
                m_writeFile = false;
                WriteBackupFile (false);
            }
            if (m_cancelRequested)
                End ("Backup has been cancelled.");
            else
            {
                QueueNextJob();
                if (m_job == nullptr)
                    m_host.PostBackupAlert ("Backup complete.");
            }
        }
        // A step the transport cancelled is as failed as one that timed out.
        else if (status != TRANSACTION_PENDING)
        {
            if (m_retryCount < kMaxRetries)
            {
                ++m_retryCount;
                m_retryPending = true;
                m_retryTime = now;
            }
            else
                End ("Message timeout: " + m_itemText);
        }
    }
    // Comes last, so the host hears of the job as this poll left it: null after an end or a
    // finished plan.
    m_host.OnBackupPolled (m_job != nullptr);
}

void FirmletBackupFlow::PollTick()
{
    const bool mayPoll = m_host.MayPollBackup();
    if (mayPoll && m_job != nullptr)
        Poll();
    // The host is asked again because the poll may have ended the job or changed what the host
    // allows.
    if (! (m_host.MayPollBackup() && m_job != nullptr))
        m_pollTimer.stopTimer();
}

void FirmletBackupFlow::DescribeProgress (juce::String& text, double& progress) const
{
    text = "Now receiving " + m_itemText;
    progress = 0.0;
    if (m_job != nullptr)
    {
        const int received = m_job->GetNumResponses(), expected = m_job->GetExpectedResponses();
        // A plan value of zero or more wins; a negative one means progress is counted in replies.
        // With 3 of 12 received, the bar stands at 0.25 and the text gains "(3 of 12)".
        if (m_progress >= 0.0)
            progress = m_progress;
        else
        {
            progress = expected > 0 ? (double) received / expected : 0.0;
            if (expected != 0 && ::GetSysExFunction (m_job->GetRequest()) != FUNC_COUNTED_DUMP)
                text << " (" << received << " of " << expected << ")";
        }
    }
    if (m_cancelRequested)
        text << " (Cancel pending)";
}

void FirmletBackupFlow::WriteBackupFile (bool partial)
{
    auto path = m_fileName.isNotEmpty()
                    ? juce::File::addTrailingSeparator (m_settings.LoadLastFolder (false)) + m_fileName
                    : MakeBackupFilePath (m_data, m_namePrefix);
    // The ending is taken off first, so "Bank.syx" becomes "Bank-partial.syx".
    if (partial)
    {
        if (path.endsWithIgnoreCase (".syx"))
            path = path.dropLastCharacters (4);
        path << "-partial.syx";
    }
    const auto result = WriteBlockToFile (path, m_data);
    if (result.failed())
        m_alerts.TellLater (FirmletAlerts::Kind::Warning, "Rigwright III", result.getErrorMessage());
    // Emptied even when writing failed, so the next file doesn't start with this one's data.
    m_data.reset();
}

// Picks the name by the function byte in the data's first header. Data that can't be parsed, a
// nameless preset and an empty cab all become "Unnamed", whereas a nameless NAM model becomes
// "empty".
juce::String FirmletBackupFlow::MakeBackupFilePath (const juce::MemoryBlock& data, const juce::String& prefix) const
{
    juce::String name;
    uint8_t function = 0, model = 0;
    if (ParseSysExHeaderFunction (data, function) && ParseSysExHeaderModel (data, model))
    {
        if (function == FUNC_PRESET_HEADER)
        {
            PresetTranslator translator;
            if (translator.ParsePresetDump (data, model))
            {
                translator.GetPresetName (name);
                name = name.trim();
            }
        }
        else if (function == FUNC_NAM_HEADER)
        {
            if (! GetNamDumpName (data, name) || name.trim().isEmpty())
                name = "empty";
            name = name.trim();
        }
        else if (function == FUNC_HIGHRES_CAB_HEADER || function == FUNC_CAB_HEADER)
        {
            bool empty = false;
            juce::String cab;
            if (IsCabDumpEmpty (data, empty) && ! empty && GetCabDumpName (data, cab))
            {
                // Characters outside ASCII become spaces.
                for (auto c : cab)
                    name += juce::String::charToString (c >= 0x80 ? (juce::juce_wchar) ' ' : c);
            }
        }
    }
    if (name.isEmpty())
        name = "Unnamed";
    auto base = OutsideFileName (prefix + name, {}, 10);
    if (base.isEmpty())
        base = "Unnamed";
    const juce::File folder (m_settings.LoadLastFolder (false));
    auto file = folder.getChildFile (base + ".syx");
    // Numbering starts at 2: if "Lead.syx" exists, "Lead (2).syx" is tried, then "Lead (3).syx",
    // until a name is free.
    for (int n = 2; file.exists(); ++n)
        file = folder.getChildFile (base + " (" + juce::String (n) + ").syx");
    return file.getFullPathName();
}
