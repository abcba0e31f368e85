#pragma once

#include "capture/kit/Session.h"
#include "capture/upload/TonePackStep.h"
#include "t3k/AsyncScope.h"
#include "t3k/CaptureClient.h"
#include "t3k/RetryBackoff.h"

#include <juce_events/juce_events.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace ncu
{
/** Carries a capture session from Upload & Train to trained models: uploads the recordings
    and the photo to TONE3000, creates or saves the Tone Pack, starts one training per capture
    and polls them, finds trainings whose start reply was lost, retries, downloads, reads ESRs
    and deletes discarded models. Writes the session's rows and tells through its callbacks;
    never touches a window. The capture view owns one over its session; message thread. */
class Uploader final : private juce::Timer
{
public:
    explicit Uploader (SESSION& session);
    ~Uploader() override;

    std::function<void()> onSaved;   // a job ended with only Tone Pack changes saved
    std::function<void()> onChanged; // the uploader or the rows it writes changed
    std::function<void (const juce::String& markup)> onMessage;
    std::function<void()> onTrainingFinished; // no row is Training any more

    /** From Start accepting a job until it ends. */
    bool busy = false;

    /** Training polls this far apart, and lost start replies are looked for this far apart;
        tests shorten them. */
    int pollIntervalMs = 30000;
    int recoveryDelayMs = 15000;

    /** Upload & Train (or Save for an existing pack); ignored while busy. */
    void Start (bool test);
    /** Uploads finished recordings ahead of Upload & Train, one at a time, each recording
        once: one already sent is left to Start, which renews its ticket only when it has
        run out. A failed one waits its back-off before it goes again. */
    void UploadInBackground();
    /** Deletes the models of discarded Failed captures while signed in; an id leaves the
        list only once TONE3000 no longer has the model. A failed DELETE waits its back-off
        (and the answer's Retry-After) before it goes again, however often this is called. */
    void DeleteDiscardedModels();
    /** The ESRs of the captures of the existing pack being edited. */
    void LoadExistingEsrs (int toneId);
    /** Model names of the account's running trainings that are not this session's. */
    void FindOtherRunningTrainings (std::function<void (const juce::StringArray&)> callback);
    void GetTraining (int row, std::function<void (const t3k::Training&, const juce::String& error)> callback);
    /** Retry, or Train Anyway for an "inconsistent" training; the callback gets "" on success. */
    void RetryTraining (int row, std::function<void (const juce::String& error)> callback);
    /** The model file to target, replacing it only once the whole file is written. */
    void Download (const t3k::Model& model, const juce::File& target, std::function<void (bool ok, const juce::String& error)> callback);
    /** One poll cycle of the rows in Training. */
    void Poll();

    /** Set while an account other than the session's owner is signed in (or not yet known):
        polls, retries and the job's steps that talk to the account wait, and background
        uploads and deletions do nothing. Cleared, it goes on where it stopped. */
    void SetForeignAccount (bool foreign);
    bool IsPaused() const { return m_paused; }

    bool HasTrainingRows() const;
    /** A poll cycle waits for replies. */
    bool IsPolling() const { return m_pollsInFlight > 0; }
    /** A background upload or a DELETE of a discarded model waits for its reply. */
    bool IsUploadingInBackground() const { return m_backgroundRecording != nullptr; }
    bool IsDeletingModels() const { return ! m_deleting.empty(); }

    static constexpr double kInputLevel = 17.27;

private:
    struct PENDING_UPLOAD
    {
        int row = -1; // -1 the Tone Pack's photo
        juce::MemoryBlock body;
        t3k::UploadTicket ticket;
        juce::Time issued;
        bool uploaded = false;
    };

    /** A training that a start request made for a row. */
    using STARTED = std::pair<int, t3k::StartedTraining>;

    void timerCallback() override;

    // The job (Part of Upload & Train).
    void Fail (const juce::String& text);
    void RequestTickets (const juce::Array<t3k::UploadRequest>& requests);
    void OnTickets (t3k::Result<juce::Array<t3k::UploadTicket>> result);
    void PutNext();
    void SetRowUpload (int row, const t3k::UploadTicket& ticket, juce::Time issued);
    void ClearRowUpload (int row);
    int ToneId() const;
    void StartTrainings();
    void OnTrainingsStarted (const std::vector<int>& rows, juce::Time sentAt, bool heldBack,
                             t3k::Result<t3k::StartedTrainings> result);
    void ApplyStartedTrainings (const std::vector<int>& requested, const std::vector<STARTED>& started, bool heldBack);
    void RecoverTrainings (std::vector<int> rows, juce::Time sentAt, t3k::Error error, bool conflict, int attempt, bool heldBack);
    void ListToneTrainings (int toneId, int page, std::shared_ptr<juce::Array<t3k::Training>> list,
                            std::function<void (bool ok, const juce::Array<t3k::Training>&)> done);
    bool IsKnownTraining (const t3k::Training& training) const;

    /** The Tone Pack step, then the trainings. */
    void CreateTone();

    // Polling and its neighbours.
    void OnPollReply (int row, int trainingId, t3k::Result<t3k::Training> result);
    void ReadEsr (const t3k::Training& training);
    void LoadExistingEsrPage (int toneId, int page);

    /** Runs the step now, or once the owner is back. */
    bool HoldWhilePaused (std::function<void()> step);

    void UploadNextInBackground (std::shared_ptr<juce::AudioBuffer<float>> recording, juce::MemoryBlock body);
    void BackgroundFailed (const std::shared_ptr<juce::AudioBuffer<float>>& recording, const t3k::Error& error = {});

    SESSION& m_session;
    std::unique_ptr<t3k::CaptureClient> m_client;
    bool m_testRun = false;
    std::vector<PENDING_UPLOAD> m_pending;
    size_t m_putCursor = 0;
    juce::String m_photoUploadId;
    TonePackStep m_tonePack { m_session };
    int m_pollsInFlight = 0;
    bool m_pollFailed = false;
    juce::String m_lastPollError;
    int m_failedPollCycles = 0;
    std::shared_ptr<juce::AudioBuffer<float>> m_backgroundRecording;
    /** Recordings whose background upload failed, with when they may go again. */
    std::vector<std::pair<std::weak_ptr<juce::AudioBuffer<float>>, t3k::RetryBackoff>> m_backgroundFailures;
    /** Model ids whose DELETE is on its way: never two at once for one model. */
    std::set<int> m_deleting;
    std::map<int, t3k::RetryBackoff> m_deleteBackoff;
    bool m_paused = false;
    std::vector<std::function<void()>> m_held;
    t3k::AsyncScope m_backgroundScope;
    t3k::AsyncScope m_scope;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Uploader)
};
} // namespace ncu
