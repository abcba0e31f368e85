/*
 * Turns recorded captures into running TONE3000 trainings and follows them to their end. A job
 * runs as a chain of callbacks: Start lists the work in m_pending, RequestTickets and PutNext send
 * the bytes, CreateTone sets up the Tone Pack, and StartTrainings sends one request per gain. Fail
 * ends a job early. ApplyStartedTrainings writes the result on the rows and starts the timer,
 * whose Poll calls then move rows to trained or failed. UploadInBackground sends recordings ahead
 * of a job, so Start can reuse them. While another account is signed in, the steps that pass
 * through HoldWhilePaused wait in m_held.
 */
#include "capture/upload/Uploader.h"

#include "capture/kit/OwnText.h"
#include "capture/upload/UploadHelpers.h"
#include "content/NamFileReader.h"
#include "t3k/DisplayTexts.h"
#include "t3k/NamDownloadSave.h"
#include "t3k/WallClock.h"

namespace ncu
{
namespace
{
// The texts with byte escapes are UTF-8 and have to go through Utf8Literal where they are shown;
// the plain ASCII ones convert to juce::String directly.
const char* const kUnreadable = "A recording or the photo couldn\xe2\x80\x99t be read.";
const char* const kNothingToUpload = "There are no recorded captures to upload.";
const char* const kTicketMismatch = "TONE3000 didn't answer with an upload for each recording. Press Upload & Train again.";
const char* const kPhotoTooLarge = "The photo must be 5 MB or smaller.";
const char* const kPollNote = "\n\nThe captures stay in Training until TONE3000 can be asked again. If you signed out, "
                              "sign in to TONE3000 again.";

// 64 bits wide, to match the millisecond times these are added to and subtracted from. kDayMs
// comes to 86,400,000.
constexpr juce::int64 kMinuteMs = 60 * 1000;
constexpr juce::int64 kDayMs = 24 * 60 * kMinuteMs;
// With kMaxListedPages this bounds a listing: 20 pages of 25 are at most 500 trainings, and later
// ones are not looked at.
constexpr int kPageSize = 25;
constexpr int kMaxListedPages = 20;
// Counts listings, not waits: attempts 1 to 4 schedule another one after recoveryDelayMs, and the
// fifth gives up.
constexpr int kMaxRecoveryAttempts = 5;

juce::Time Now() { return juce::Time (t3k::WallClock::get().nowMs()); }

// A server error with one of these texts counts as a definite refusal. OnTrainingsStarted then
// fails at once instead of searching for trainings that might have started.
bool IsStorageFailure (const t3k::Error& error)
{
    return error.message.contains ("Failed to store the uploaded file") || error.message.contains ("Failed to store uploaded audio");
}

// The conflict flag picks the reason given for the rest: true for used or expired uploads, which
// have to be sent again, false for a reply that didn't cover them.
juce::String StartedCountText (size_t started, size_t requested, bool conflict)
{
    return juce::String ((int) started) + " of " + juce::String ((int) requested) + " captures started training. "
         + Utf8Literal (conflict ? "The others\xe2\x80\x99 uploads to TONE3000 expired or were already used: Upload & Train again to upload them again."
                          : "TONE3000 didn\xe2\x80\x99t answer for the others: Upload & Train again to send them.");
}
} // namespace

Uploader::Uploader (SESSION& session) : m_session (session)
{
    // m_client stays null when there is no client. Start reports that as a 401, and the other
    // entry points test for it before they send.
    if (auto* client = t3k::Client::instance())
        m_client = std::make_unique<t3k::CaptureClient> (*client);
}

Uploader::~Uploader()
{
    // The timer goes first, so that no Poll can run while the client is being taken down.
    stopTimer();
    // Waits for the pool; what it still posts finds the scopes gone.
    m_client.reset();
}

bool Uploader::HasTrainingRows() const
{
    return std::any_of (m_session.captures.begin(), m_session.captures.end(),
                        [] (const SESSION::CAPTURE& c) { return c.status == kTraining; });
}

void Uploader::SetForeignAccount (bool foreign)
{
    // A repeated call with the same value does nothing, so the held steps run once per return to
    // the session's own account.
    if (m_paused == foreign)
        return;
    m_paused = foreign;
    if (m_paused)
        return;
    // The steps are moved out before they run, because a step may pause again and push onto
    // m_held, which would upset a loop over that same vector.
    auto held = std::move (m_held);
    m_held.clear();
    for (auto& step : held)
        step();
    // Poll does nothing while paused, so the rows are brought up to date now instead of at the
    // next timer tick.
    if (HasTrainingRows())
        Poll();
}

// True means the step was stored and the caller must return at once; false means it should carry
// on. A held step calls its method again from the top, so that method's own checks run a second
// time on the state of that moment.
bool Uploader::HoldWhilePaused (std::function<void()> step)
{
    if (! m_paused)
        return false;
    m_held.push_back (m_scope.wrap (std::move (step)));
    return true;
}

// Activity 1 trains into an existing tone; any other value uses the one created for this session.
int Uploader::ToneId() const { return m_session.activity == 1 ? m_session.existingToneId : m_session.createdToneId; }

void Uploader::timerCallback() { Poll(); }

//==============================================================================
void Uploader::Start (bool test)
{
    // One job at a time: m_pending and m_putCursor belong to the running job, and a second Start
    // would wipe them under its callbacks.
    if (busy)
        return;
    m_testRun = test;
    DeleteDiscardedModels();
    // m_backgroundRecording marks a background upload in flight. Left set, it would make
    // UploadInBackground return at once after this job too.
    m_backgroundScope.reset();
    m_backgroundRecording.reset();
    m_pending.clear();
    m_putCursor = 0;
    m_photoUploadId.clear();

    if (m_client == nullptr)
        return Fail (DescribeFailure ({ 401, {}, {} }, "Uploading to TONE3000", 1));

    // Requests carry no row number, so their order must follow that of the entries in m_pending
    // that still need an upload; OnTickets pairs the two by position. Example: row 0 has a live
    // upload, row 1 a new recording, and there is a photo. That makes three entries but two
    // requests, for row 1 and the photo.
    juce::Array<t3k::UploadRequest> requests;
    for (int row = 0; row < (int) m_session.captures.size(); ++row)
    {
        const auto& capture = m_session.captures[(size_t) row];
        if (capture.status != kNotTrained)
            continue;
        PENDING_UPLOAD entry;
        entry.row = row;
        // A recording that was already sent keeps its upload id. The entry goes in as uploaded,
        // with no body and no request, and PutNext steps over it.
        if (capture.HasLiveUpload())
        {
            entry.uploaded = true;
            entry.ticket.uploadId = capture.uploadId;
        }
        else if (capture.recording != nullptr)
        {
            if (! EncodeRecordingWav (*capture.recording, entry.body))
                return Fail (Utf8Literal (kUnreadable));
            requests.add ({ "audio", "capture" + juce::String (row + 1) + ".wav", (juce::int64) entry.body.getSize() });
        }
        else
        {
            // A row with neither a live upload nor a recording has nothing to train and stays out
            // of the job.
            continue;
        }
        m_pending.push_back (std::move (entry));
    }

    const auto& photo = m_session.photoFile;
    // The photo is skipped when this same file already went to the tone created in this session.
    // With an existing tone, or before a tone was created, it is sent.
    const bool photoSent = m_session.createdToneId != 0 && m_session.activity != 1 && m_session.uploadedPhotoFile == photo;
    if (photo.existsAsFile() && ! photoSent)
    {
        // The file may have grown since it was chosen: the limit is checked on what is sent.
        if (photo.getSize() > kMaxPhotoBytes)
            return Fail (kPhotoTooLarge);
        // The row keeps its default here; PutNext takes an entry with a negative row for the
        // photo.
        PENDING_UPLOAD entry;
        if (! photo.loadFileAsData (entry.body) || entry.body.isEmpty())
            return Fail (Utf8Literal (kUnreadable));
        // Checked again on the bytes read, since the file can change between the size query and
        // the read. The limit itself passes: 5,242,880 bytes are accepted, one more is refused.
        if ((juce::int64) entry.body.getSize() > kMaxPhotoBytes)
            return Fail (kPhotoTooLarge);
        requests.add ({ "image", photo.getFileName(), (juce::int64) entry.body.getSize() });
        m_pending.push_back (std::move (entry));
    }

    // A job without uploads still goes ahead when the Tone Pack has changes to save;
    // StartTrainings then finds no rows and reports it as saved.
    if (m_pending.empty() && m_session.ChangeSummary().isEmpty())
        return Fail (kNothingToUpload);

    // Set after the last local check, so from here on the job ends through Fail, StartTrainings or
    // ApplyStartedTrainings, which clear it again.
    busy = true;
    if (onChanged)
        onChanged();
    if (requests.isEmpty())
        return CreateTone();
    RequestTickets (requests);
}

void Uploader::RequestTickets (const juce::Array<t3k::UploadRequest>& requests)
{
    if (HoldWhilePaused ([this, requests] { RequestTickets (requests); }))
        return;
    m_client->requestUploads (requests, m_scope.wrap ([this] (t3k::Result<juce::Array<t3k::UploadTicket>> result) {
        OnTickets (std::move (result));
    }));
}

void Uploader::Fail (const juce::String& text)
{
    // The job's state is cleared before the callbacks run, so a handler sees an idle uploader and
    // may call Start again.
    m_pending.clear();
    busy = false;
    if (onChanged)
        onChanged();
    if (onMessage)
        onMessage (text);
    // While a job is busy, Poll and OnPollReply hold back onTrainingFinished. If the earlier
    // trainings ended during this job, this call delivers it.
    if (m_session.trainingsStarted && ! HasTrainingRows())
        Poll();
}

void Uploader::OnTickets (t3k::Result<juce::Array<t3k::UploadTicket>> result)
{
    // The client refuses an answer of another count itself, as a 2xx failure.
    const bool answered = result.error.status >= 200 && result.error.status <= 299;
    if (! result.ok())
        return Fail (answered ? juce::String (kTicketMismatch) : DescribeFailure (result.error, "Uploading to TONE3000", 1));
    // Entries that reuse an upload asked for no ticket, so the answer is compared with the others
    // alone. A mismatch would put a ticket on the wrong recording.
    const auto waiting = std::count_if (m_pending.begin(), m_pending.end(), [] (const PENDING_UPLOAD& e) { return ! e.uploaded; });
    if (result.value->size() != (int) waiting)
        return Fail (kTicketMismatch);
    int next = 0;
    const auto issued = Now();
    for (auto& entry : m_pending)
    {
        if (! entry.uploaded)
        {
            // The index moves on for waiting entries only. With entries A (already uploaded), B
            // and C, ticket 0 goes to B and ticket 1 to C.
            entry.ticket = (*result.value)[next++];
            entry.issued = issued;
        }
    }
    PutNext();
}

void Uploader::PutNext()
{
    // Uploads run one after another: the callback advances the cursor and calls PutNext again.
    // Being a member, the cursor survives between callbacks, and entries that came in as uploaded
    // are passed over here.
    while (m_putCursor < m_pending.size() && m_pending[m_putCursor].uploaded)
        ++m_putCursor;
    if (m_putCursor >= m_pending.size())
        return CreateTone();
    const auto& entry = m_pending[m_putCursor];
    m_client->putUpload (entry.ticket, entry.body, m_scope.wrap ([this] (t3k::Result<t3k::Nothing> result) {
        if (! result.ok())
            return Fail (DescribeFailure (result.error, "Uploading to TONE3000", 1));
        auto& done = m_pending[m_putCursor];
        // The photo has no capture to keep its upload id on, so it waits in m_photoUploadId for
        // CreateTone.
        if (done.row < 0)
            m_photoUploadId = done.ticket.uploadId;
        else
            SetRowUpload (done.row, done.ticket, done.issued);
        // Frees the encoded WAV as soon as it is sent. At 48000 samples of 3 bytes, a minute of
        // recording takes about 8.6 MB, and the job can hold one body per capture.
        done.body.reset();
        done.uploaded = true;
        ++m_putCursor;
        PutNext();
    }));
}

void Uploader::SetRowUpload (int row, const t3k::UploadTicket& ticket, juce::Time issued)
{
    if (row < 0 || row >= (int) m_session.captures.size())
        return;
    auto& capture = m_session.captures[(size_t) row];
    // Stored next to the id, so it stays known which recording the upload was made from if the row
    // is recorded again.
    capture.uploadedRecording = capture.recording;
    capture.uploadId = ticket.uploadId;
    // A ticket without an expiry time is taken to last one day from now. RecoverTrainings counts
    // back from this value by the same day.
    capture.uploadExpiry = ticket.expiresAt.isNotEmpty() ? juce::Time::fromISO8601 (ticket.expiresAt)
                                                         : juce::Time (Now().toMilliseconds() + kDayMs);
    capture.uploadIssued = issued;
}

void Uploader::ClearRowUpload (int row)
{
    // The rows come from callbacks that may arrive after the list of captures has become shorter.
    if (row < 0 || row >= (int) m_session.captures.size())
        return;
    auto& capture = m_session.captures[(size_t) row];
    capture.uploadId.clear();
    capture.uploadedRecording.reset();
}

//==============================================================================
void Uploader::StartTrainings()
{
    // Runs once per gain: ApplyStartedTrainings calls it again while rows of another gain remain
    // in m_pending.
    if (HoldWhilePaused ([this] { StartTrainings(); }))
        return;
    const auto inRange = [this] (int row) { return row >= 0 && row < (int) m_session.captures.size(); };
    float reference = 0.0f;
    for (const auto& entry : m_pending)
    {
        if (inRange (entry.row))
        {
            // The first row still pending sets the gain of this request. With gains 0, 0 and 6 dB,
            // the first request takes rows 0 and 1 and sets heldBack; the second takes row 2 with
            // 6 as its reference.
            reference = m_session.captures[(size_t) entry.row].gainDb;
            break;
        }
    }

    t3k::TrainingRequest request;
    std::vector<int> rows;
    bool heldBack = false;
    for (const auto& entry : m_pending)
    {
        if (! inRange (entry.row))
            continue;
        // One output level per request: captures recorded at another gain go in a later one.
        if (m_session.captures[(size_t) entry.row].gainDb != reference)
        {
            heldBack = true;
            continue;
        }
        // TONE3000 gives the name back as model_name, and RecoverTrainings relies on it to find
        // the training when the reply is lost.
        request.outputs.add ({ m_session.CaptureName (entry.row), {}, entry.ticket.uploadId, TrainingMetadata (m_session, entry.row) });
        rows.push_back (entry.row);
    }

    // No row to train means the job was about the photo or the Tone Pack's changes, which
    // CreateTone has finished by now. It ends as saved, not as a failure.
    if (rows.empty())
    {
        m_pending.clear();
        busy = false;
        if (onChanged)
            onChanged();
        if (onSaved)
            onSaved();
        return;
    }

    request.tone_id = ToneId();
    request.type = "sweep-v3";
    // A negative setting is sent as 0.
    request.max_epochs = std::max (0, m_session.maxEpochs);
    request.input_level = kInputLevel;
    // The recording gain is taken off the input level, so one request can describe captures of one
    // gain only. A gain of 6 dB gives an output level 6 below kInputLevel.
    request.output_level = kInputLevel - (double) reference;
    request.test = m_testRun;
    // Taken before the request leaves, so that a training created by it can't look older than the
    // request when RecoverTrainings compares times.
    const auto sentAt = Now();
    m_client->startTrainings (request, m_scope.wrap ([this, rows, sentAt, heldBack] (t3k::Result<t3k::StartedTrainings> result) {
        OnTrainingsStarted (rows, sentAt, heldBack, std::move (result));
    }));
}

void Uploader::OnTrainingsStarted (const std::vector<int>& rows, juce::Time sentAt, bool heldBack,
                                   t3k::Result<t3k::StartedTrainings> result)
{
    if (result.ok())
    {
        // Replies are matched to rows by position. With 3 rows and 2 trainings, the first two rows
        // start and the loop stops at the shorter list.
        const auto& trainings = result.value->trainings;
        std::vector<STARTED> started;
        for (size_t i = 0; i < rows.size() && (int) i < trainings.size(); ++i)
            started.emplace_back (rows[i], trainings[(int) i]);
        // The others leave the job with this reply; sending them again would repeat it.
        if (started.size() < rows.size() && onMessage)
            onMessage (StartedCountText (started.size(), rows.size(), false));
        // All requested rows are passed on, not just the started ones, so that those without a
        // training leave m_pending as well.
        return ApplyStartedTrainings (rows, started, heldBack);
    }
    const auto& error = result.error;
    // A conflict means an upload was used or has expired, perhaps by an earlier request whose
    // reply got lost. The tone's trainings tell which rows are in fact running.
    if (error.status == 409)
        return RecoverTrainings (rows, sentAt, error, true, 1, heldBack);
    // With no answer or a server error it is unknown whether the trainings began. Sending again
    // could start them twice, so they are looked up first.
    if (error.status == 0 || (error.status >= 500 && ! IsStorageFailure (error)))
        return RecoverTrainings (rows, sentAt, error, false, 1, heldBack);
    Fail (DescribeFailure (error, "Starting the training", 2));
}

void Uploader::ApplyStartedTrainings (const std::vector<int>& requested, const std::vector<STARTED>& started, bool heldBack)
{
    for (const auto& [row, training] : started)
    {
        // A row that has gone since the request is skipped; the others still get their trainings.
        if (row < 0 || row >= (int) m_session.captures.size())
            continue;
        auto& capture = m_session.captures[(size_t) row];
        capture.status = kTraining;
        capture.trainingId = training.id;
        capture.modelId = training.model_id;
        // Shown until the first poll brings TONE3000's own status text.
        capture.statusText = "Task queued";
        capture.epoch = 0;
        capture.epochs = 0;
        capture.errorCode.clear();
        // -1 stands for no ESR yet; any value from 0 up counts as measured.
        capture.esr = -1.0;
        // TONE3000 consumes an upload when its training starts.
        ClearRowUpload (row);
    }
    if (! started.empty())
    {
        m_session.trainingsStarted = true;
        // A running timer is left alone, since starting it again would push back the next poll of
        // rows already in training.
        if (! isTimerRunning())
            startTimer (pollIntervalMs);
    }

    if (! heldBack)
    {
        m_pending.clear();
        busy = false;
        if (onChanged)
            onChanged();
        return;
    }
    // Drops the photo and the rows just requested, started or not. The row that set the gain is
    // among them, so the list shrinks with each round and the calls back to StartTrainings come to
    // an end.
    m_pending.erase (std::remove_if (m_pending.begin(), m_pending.end(),
                                     [&] (const PENDING_UPLOAD& e) {
                                         return e.row < 0 || std::find (requested.begin(), requested.end(), e.row) != requested.end();
                                     }),
                     m_pending.end());
    if (onChanged)
        onChanged();
    StartTrainings();
}

bool Uploader::IsKnownTraining (const t3k::Training& training) const
{
    // An id of 0 means unset and must not match, or rows that were never sent would claim any
    // training without an id.
    for (const auto& capture : m_session.captures)
        if ((training.id != 0 && capture.trainingId == training.id) || (training.model_id != 0 && capture.modelId == training.model_id))
            return true;
    for (const auto& entry : m_session.existing)
        if (training.model_id != 0 && entry.modelId == training.model_id)
            return true;
    // Trainings the user discarded still appear in TONE3000's list; without this check a new row
    // of the same name could be given one of them.
    const auto& discarded = m_session.discardedTrainings;
    return std::find (discarded.begin(), discarded.end(), training.id) != discarded.end();
}

void Uploader::RecoverTrainings (std::vector<int> rows, juce::Time sentAt, t3k::Error error, bool conflict, int attempt, bool heldBack)
{
    if (HoldWhilePaused ([this, rows, sentAt, error, conflict, attempt, heldBack] { RecoverTrainings (rows, sentAt, error, conflict, attempt, heldBack); }))
        return;
    ListToneTrainings (ToneId(), 1, std::make_shared<juce::Array<t3k::Training>>(),
                       [this, rows, sentAt, error, conflict, attempt, heldBack] (bool ok, const juce::Array<t3k::Training>& list) {
        std::vector<STARTED> matched;
        // Marks trainings already given to a row, so two captures with the same name get two
        // different trainings.
        std::vector<bool> taken ((size_t) list.size(), false);
        if (ok)
        {
            for (const int row : rows)
            {
                const auto name = m_session.CaptureName (row);
                if (name.isEmpty())
                    continue;
                const auto& capture = m_session.captures[(size_t) row];
                // The oldest creation time accepted. After a lost reply that is 15 minutes before
                // sending: sent at 10:00, accepted from 09:45, so a server clock slightly behind
                // still matches. After a conflict the training may stem from an earlier request
                // with the same upload, so it counts from the upload's start: an expiry on Tuesday
                // 12:00 accepts from Monday 11:45.
                const auto earliest = conflict ? juce::Time (capture.uploadExpiry.toMilliseconds() - kDayMs - 15 * kMinuteMs)
                                               : juce::Time (sentAt.toMilliseconds() - 15 * kMinuteMs);
                for (int i = 0; i < list.size(); ++i)
                {
                    const auto& training = list.getReference (i);
                    if (taken[(size_t) i] || IsKnownTraining (training) || training.model_name != name
                        || juce::Time::fromISO8601 (training.created_at) < earliest)
                        continue;
                    taken[(size_t) i] = true;
                    matched.emplace_back (row, t3k::StartedTraining { training.id, training.model_id, training.model_name,
                                                                      training.status, training.created_at });
                    break;
                }
            }
            // A conflicting row without a training has an upload that is of no more use. Clearing
            // it makes the next Start encode and send the recording again.
            if (conflict)
                for (const int row : rows)
                    if (std::none_of (matched.begin(), matched.end(), [row] (const STARTED& s) { return s.first == row; }))
                        ClearRowUpload (row);
        }

        // A failed listing, or an empty result after a lost reply, may look different a little
        // later, so it is tried again. After a conflict, a readable list without matches is final.
        if (! ok || (matched.empty() && ! conflict))
        {
            if (attempt < kMaxRecoveryAttempts)
            {
                juce::Timer::callAfterDelay (recoveryDelayMs, m_scope.wrap ([this, rows, sentAt, error, conflict, attempt, heldBack] {
                    RecoverTrainings (rows, sentAt, error, conflict, attempt + 1, heldBack);
                }));
                return;
            }
            return Fail (DescribeFailure (error, "Starting the training", 2));
        }
        if (matched.empty())
            return Fail (DescribeFailure (error, "Starting the training", 2));

        const size_t found = matched.size();
        // Each match goes on the row that matched it, not on the i-th requested one.
        ApplyStartedTrainings (rows, matched, heldBack);
        // Rows not found have left the job through ApplyStartedTrainings, so the user is told to
        // send them again.
        if (found < rows.size() && onMessage)
            onMessage (StartedCountText (found, rows.size(), conflict));
    });
}

void Uploader::ListToneTrainings (int toneId, int page, std::shared_ptr<juce::Array<t3k::Training>> list,
                                  std::function<void (bool, const juce::Array<t3k::Training>&)> done)
{
    // The pages are fetched one after another into the shared list, and done runs once at the end.
    // On a failure it gets false with the pages read so far, which RecoverTrainings ignores.
    // Stopping at the page limit still counts as success.
    t3k::TrainingQuery query;
    query.page = page;
    query.page_size = kPageSize;
    query.tone_id = toneId;
    m_client->listTrainings (query, m_scope.wrap ([this, toneId, page, list, done] (t3k::Result<t3k::Page<t3k::Training>> result) {
        if (! result.ok())
            return done (false, *list);
        list->addArray (result.value->data);
        if (page < result.value->total_pages && page < kMaxListedPages)
            return ListToneTrainings (toneId, page + 1, list, done);
        done (true, *list);
    }));
}

void Uploader::CreateTone()
{
    if (HoldWhilePaused ([this] { CreateTone(); }))
        return;
    // An empty failure text means the Tone Pack is ready. The trainings must come after it,
    // because their request needs the tone id that ToneId returns.
    m_tonePack.Run (*m_client, m_photoUploadId, [this] (const juce::String& failure) {
        if (failure.isNotEmpty())
            return Fail (failure);
        StartTrainings();
    });
}

//==============================================================================
void Uploader::Poll()
{
    // Another account would answer 404 for the session's trainings and turn them "gone".
    if (m_pollsInFlight != 0 || m_client == nullptr || m_paused)
        return;
    // One request per training row, all in flight together. m_pollsInFlight counts them and keeps
    // the next timer tick from starting a second cycle before the last reply is in.
    for (int row = 0; row < (int) m_session.captures.size(); ++row)
    {
        const auto& capture = m_session.captures[(size_t) row];
        if (capture.status != kTraining || capture.trainingId == 0)
            continue;
        ++m_pollsInFlight;
        const int id = capture.trainingId;
        m_client->getTraining (id, m_scope.wrap ([this, row, id] (t3k::Result<t3k::Training> result) {
            OnPollReply (row, id, std::move (result));
        }));
    }
    // Reached with a count of 0 when there was nothing to ask. A busy job keeps the timer and the
    // finished notice back, as it may be about to add trainings.
    if (m_pollsInFlight != 0 || busy)
        return;
    stopTimer();
    if (m_session.trainingsStarted && ! HasTrainingRows() && onTrainingFinished)
        onTrainingFinished();
}

void Uploader::OnPollReply (int row, int trainingId, t3k::Result<t3k::Training> result)
{
    // Counted down before anything else, also for replies to rows that have changed; a reply left
    // out would block polling for good.
    --m_pollsInFlight;
    // The user may have cleared or recorded the row again meanwhile.
    const bool sameRow = row < (int) m_session.captures.size() && m_session.captures[(size_t) row].trainingId == trainingId;
    if (! result.ok())
    {
        // A 404 is final and fails the row as "gone". Other errors leave the row in training and
        // mark the cycle, so the next poll asks again.
        if (result.error.status == 404)
        {
            if (sameRow)
            {
                m_session.captures[(size_t) row].status = kFailed;
                m_session.captures[(size_t) row].errorCode = "gone";
            }
        }
        else
        {
            m_pollFailed = true;
            m_lastPollError = DescribeFailure (result.error, "Checking the training", 0);
        }
    }
    else if (sameRow && result.value->id == trainingId)
    {
        const auto& training = *result.value;
        auto& capture = m_session.captures[(size_t) row];
        capture.statusText = training.status_text;
        // Leaves the row's last epoch numbers in place when the reply has none.
        ReadEpochs (training, capture.epoch, capture.epochs);
        const double esr = training.finalEsr();
        // A reply without an ESR must not erase one that an earlier reply brought.
        if (esr >= 0.0)
            capture.esr = esr;
        if (training.status == "succeeded")
        {
            capture.status = kTrained;
            capture.modelUrl = training.model_url;
            // The model file carries its own ESR, so it is downloaded when the finished training
            // doesn't report one.
            if (esr < 0.0)
                ReadEsr (training);
        }
        else if (training.status == "failed")
        {
            capture.status = kFailed;
            capture.errorCode = training.error;
        }
    }

    // What follows belongs to the whole cycle and runs with its last reply. With four rows in
    // training, three replies stop here.
    if (m_pollsInFlight != 0)
        return;
    if (m_pollFailed)
    {
        // Once, on the third failing cycle in a row: a poll every 30 s must not nag.
        if (++m_failedPollCycles == 3 && onMessage)
            onMessage (m_lastPollError + kPollNote);
    }
    else
    {
        // A cycle without errors starts the count anew, so a later outage is reported again after
        // three cycles.
        m_failedPollCycles = 0;
    }
    // One failed reply marks the whole cycle, so the mark is cleared before the next one begins.
    m_pollFailed = false;
    if (onChanged)
        onChanged();
    if (! HasTrainingRows() && ! busy)
    {
        stopTimer();
        if (onTrainingFinished)
            onTrainingFinished();
    }
}

void Uploader::ReadEsr (const t3k::Training& training)
{
    auto* client = t3k::Client::instance();
    if (client == nullptr)
        return;
    client->downloadModelData (t3k::modelOfTraining (training),
                               m_scope.wrap ([this, id = training.id, modelId = training.model_id] (t3k::Result<juce::MemoryBlock> result) {
        if (! result.ok())
            return;
        const double esr = EsrOfModelFile (*result.value);
        if (esr < 0.0)
            return;
        // The row that trained it, else the pack's capture of that model.
        double* target = nullptr;
        // Found by training id and not by row number, since rows can move or change during the
        // download. If neither list holds the model any more, the value is dropped.
        for (auto& capture : m_session.captures)
            if (target == nullptr && capture.trainingId == id)
                target = &capture.esr;
        for (auto& entry : m_session.existing)
            if (target == nullptr && modelId != 0 && entry.modelId == modelId)
                target = &entry.esr;
        if (target == nullptr)
            return;
        *target = esr;
        if (onChanged)
            onChanged();
    }));
}

void Uploader::GetTraining (int row, std::function<void (const t3k::Training&, const juce::String&)> callback)
{
    // The callback gets either a training with an empty text, or an empty training with the
    // reason.
    if (row < 0 || row >= (int) m_session.captures.size() || m_session.captures[(size_t) row].trainingId == 0 || m_client == nullptr)
        return callback ({}, Utf8Literal ("This capture hasn\xe2\x80\x99t been sent for training."));
    m_client->getTraining (m_session.captures[(size_t) row].trainingId, m_scope.wrap ([callback] (t3k::Result<t3k::Training> result) {
        if (result.ok())
            callback (*result.value, {});
        else
            callback ({}, DescribeFailure (result.error, "Getting the training log", 0));
    }));
}

void Uploader::RetryTraining (int row, std::function<void (const juce::String&)> callback)
{
    // Also runs when a held retry resumes, so a row that was recorded again during the pause is
    // refused here.
    if (row < 0 || row >= (int) m_session.captures.size() || ! m_session.captures[(size_t) row].CanTrainAnyway() || m_client == nullptr)
        return callback (Utf8Literal ("This capture can\xe2\x80\x99t be retried. Record it again on the Capture tab."));
    if (HoldWhilePaused ([this, row, callback] { RetryTraining (row, callback); }))
        return;
    const auto& capture = m_session.captures[(size_t) row];
    const int id = capture.trainingId;
    // The second argument is true just for the error code "inconsistent"; retries after other
    // errors pass false.
    m_client->retryTraining (id, capture.errorCode == "inconsistent", m_scope.wrap ([this, row, id, callback] (t3k::Result<t3k::RetriedTraining> result) {
        if (! result.ok())
            return callback (DescribeFailure (result.error, "Retrying the training", 0));
        // The row is updated only if it still holds the training that was retried; otherwise the
        // reply would overwrite a newer recording's state.
        if (row < (int) m_session.captures.size() && m_session.captures[(size_t) row].trainingId == id)
        {
            auto& c = m_session.captures[(size_t) row];
            // The training and model ids stay, as the same training runs again; the rest goes back
            // to the state of a fresh start, and polling resumes.
            c.status = kTraining;
            c.statusText = "Task queued";
            c.errorCode.clear();
            c.epoch = 0;
            c.epochs = 0;
            c.esr = -1.0;
            m_session.trainingsStarted = true;
            if (! isTimerRunning())
                startTimer (pollIntervalMs);
            if (onChanged)
                onChanged();
        }
        // Empty text means TONE3000 accepted the retry, even if the row has changed since.
        callback ({});
    }));
}

void Uploader::Download (const t3k::Model& model, const juce::File& target, std::function<void (bool, const juce::String&)> callback)
{
    auto* client = t3k::Client::instance();
    if (model.model_url.isEmpty() || client == nullptr)
        return callback (false, "This capture has no file to download yet.");
    client->downloadModelData (model, m_scope.wrap ([target, callback] (t3k::Result<juce::MemoryBlock> result) {
        if (! result.ok())
            return callback (false, DescribeFailure (result.error, "Downloading the capture", 0));
        // Bytes that are no model, or a failed write, leave the old file as it was.
        auto written = juce::Result::ok();
        // Only notWritten leaves the switch, to report the file system's own message below.
        switch (t3k::SaveNamDownload (target, *result.value, &written))
        {
            case t3k::NamSave::written: return callback (true, {});
            case t3k::NamSave::notNam: return callback (false, "The capture was downloaded, but it is not a NAM model.");
            case t3k::NamSave::notWritten: break;
        }
        callback (false, Utf8Literal ("The file couldn\xe2\x80\x99t be written: ") + written.getErrorMessage() + ".");
    }));
}

void Uploader::FindOtherRunningTrainings (std::function<void (const juce::StringArray&)> callback)
{
    if (m_client == nullptr)
        return callback ({});
    // Reads one page, so at most 25 running trainings are considered, minus those that belong to
    // this session. A failed request gives an empty list, the same as none running.
    t3k::TrainingQuery query;
    query.page = 1;
    query.page_size = kPageSize;
    query.status = "running";
    m_client->listTrainings (query, m_scope.wrap ([this, callback] (t3k::Result<t3k::Page<t3k::Training>> result) {
        juce::StringArray names;
        if (result.ok())
            for (const auto& training : result.value->data)
                if (std::none_of (m_session.captures.begin(), m_session.captures.end(),
                                  [&] (const SESSION::CAPTURE& c) { return c.trainingId == training.id; }))
                    names.add (training.model_name);
        callback (names);
    }));
}

void Uploader::LoadExistingEsrs (int toneId)
{
    auto* client = t3k::Client::instance();
    if (toneId != 0 && client != nullptr && client->isConnected() && m_client != nullptr)
        LoadExistingEsrPage (toneId, 1);
}

void Uploader::LoadExistingEsrPage (int toneId, int page)
{
    t3k::TrainingQuery query;
    query.page = page;
    query.page_size = kPageSize;
    query.tone_id = toneId;
    query.status = "succeeded";
    m_client->listTrainings (query, m_scope.wrap ([this, toneId, page] (t3k::Result<t3k::Page<t3k::Training>> result) {
        // The user may have picked another tone during the request. Its entries are not touched,
        // and the remaining pages are not asked for.
        if (! result.ok() || m_session.existingToneId != toneId)
            return;
        bool stored = false;
        for (const auto& training : result.value->data)
        {
            const double esr = training.finalEsr();
            for (auto& entry : m_session.existing)
            {
                // Fills gaps only: an ESR already known stays, and of several trainings for one
                // model the first listed with an ESR wins.
                if (entry.modelId == training.model_id && entry.esr < 0.0 && esr >= 0.0)
                {
                    entry.esr = esr;
                    stored = true;
                }
            }
        }
        if (stored && onChanged)
            onChanged();
        if (page < result.value->total_pages && page < kMaxListedPages)
            LoadExistingEsrPage (toneId, page + 1);
    }));
}

void Uploader::DeleteDiscardedModels()
{
    auto* client = t3k::Client::instance();
    if (client == nullptr || ! client->isConnected() || m_client == nullptr || m_paused)
        return;
    const auto now = t3k::WallClock::get().nowMs();
    for (const int id : m_session.modelsToDelete)
    {
        // A model whose deletion failed is left alone until its wait is over; the other ids go
        // ahead.
        if (const auto waiting = m_deleteBackoff.find (id); waiting != m_deleteBackoff.end() && ! waiting->second.MayTry (now))
            continue;
        // insert reports false when a deletion of this id is still in flight, which keeps a second
        // call from sending it twice.
        if (! m_deleting.insert (id).second)
            continue;
        m_client->deleteModel (id, m_scope.wrap ([this, id] (t3k::Result<t3k::Nothing> result) {
            m_deleting.erase (id);
            // Kept for a later call unless TONE3000 no longer has it.
            if (result.ok() || result.error.status == 404)
            {
                auto& ids = m_session.modelsToDelete;
                ids.erase (std::remove (ids.begin(), ids.end(), id), ids.end());
                m_deleteBackoff.erase (id);
                return;
            }
            // The first failure creates the entry. Later ones lengthen its record, together with
            // the wait TONE3000 asked for, if any.
            m_deleteBackoff[id].Failed (t3k::WallClock::get().nowMs(), result.error.retryAfterSeconds);
        }));
    }
}

//==============================================================================
void Uploader::UploadInBackground()
{
    // The recordings are held weakly here, so entries of deleted or replaced recordings expire and
    // are cleared out first.
    m_backgroundFailures.erase (std::remove_if (m_backgroundFailures.begin(), m_backgroundFailures.end(),
                                                [] (const auto& failure) { return failure.first.expired(); }),
                                m_backgroundFailures.end());
    // One background upload at a time, and none beside a job, which sends the same recordings
    // itself.
    if (busy || m_backgroundRecording != nullptr || m_client == nullptr || m_paused)
        return;
    const auto now = t3k::WallClock::get().nowMs();
    const auto waiting = [this, now] (const std::shared_ptr<juce::AudioBuffer<float>>& recording) {
        return std::any_of (m_backgroundFailures.begin(), m_backgroundFailures.end(), [&] (const auto& failure) {
            return failure.first.lock() == recording && ! failure.second.MayTry (now);
        });
    };
    for (const auto& capture : m_session.captures)
    {
        // Sent once, even when its ticket has run out since: Start renews it if it is needed.
        if (capture.status != kNotTrained || capture.recording == nullptr || capture.HoldsUpload() || waiting (capture.recording))
            continue;
        juce::MemoryBlock body;
        if (! EncodeRecordingWav (*capture.recording, body))
            return BackgroundFailed (capture.recording);
        // Takes the first row that qualifies and returns; the upload's callback calls
        // UploadInBackground again for the next.
        return UploadNextInBackground (capture.recording, std::move (body));
    }
}

void Uploader::UploadNextInBackground (std::shared_ptr<juce::AudioBuffer<float>> recording, juce::MemoryBlock body)
{
    m_backgroundRecording = recording;
    const auto size = (juce::int64) body.getSize();
    // Shared, so the bytes outlive this method and are still there when the ticket arrives.
    auto shared = std::make_shared<juce::MemoryBlock> (std::move (body));
    m_client->requestUploads ({ { "audio", "capture.wav", size } },
                              m_backgroundScope.wrap ([this, shared] (t3k::Result<juce::Array<t3k::UploadTicket>> tickets) {
        if (! tickets.ok() || tickets.value->size() != 1)
        {
            // Moving the pointer out empties the in-flight mark. This has to come before
            // UploadInBackground, which returns at once while the mark is set.
            auto recording = std::move (m_backgroundRecording);
            BackgroundFailed (recording, tickets.error);
            return UploadInBackground();
        }
        const auto ticket = tickets.value->getFirst();
        const auto issued = Now();
        m_client->putUpload (ticket, *shared, m_backgroundScope.wrap ([this, ticket, issued] (t3k::Result<t3k::Nothing> put) {
            auto recording = std::move (m_backgroundRecording);
            if (put.ok())
            {
                m_backgroundFailures.erase (std::remove_if (m_backgroundFailures.begin(), m_backgroundFailures.end(),
                                                            [&] (const auto& failure) { return failure.first.lock() == recording; }),
                                            m_backgroundFailures.end());
                // Rows are found by recording, since they may have changed during the upload. If
                // the recording was replaced meanwhile, no row matches and the upload is not
                // stored.
                for (int row = 0; row < (int) m_session.captures.size(); ++row)
                    if (m_session.captures[(size_t) row].recording == recording)
                        SetRowUpload (row, ticket, issued);
                if (onChanged)
                    onChanged();
            }
            else
            {
                BackgroundFailed (recording, put.error);
            }
            UploadInBackground();
        }));
    }));
}

void Uploader::BackgroundFailed (const std::shared_ptr<juce::AudioBuffer<float>>& recording, const t3k::Error& error)
{
    // Start uploads it as part of the job; the background tries it again only after its wait.
    if (recording == nullptr)
        return;
    const auto now = t3k::WallClock::get().nowMs();
    // Repeated failures of one recording add to the same entry, so its backoff builds on the
    // earlier ones.
    for (auto& failure : m_backgroundFailures)
        if (failure.first.lock() == recording)
            return failure.second.Failed (now, error.retryAfterSeconds);
    m_backgroundFailures.emplace_back (recording, t3k::RetryBackoff {});
    m_backgroundFailures.back().second.Failed (now, error.retryAfterSeconds);
}
} // namespace ncu
