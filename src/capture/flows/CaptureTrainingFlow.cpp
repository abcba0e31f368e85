/*
 * Decides what the upload button does for the current session and follows the captures through
 * training until they belong to the pack. UploadTrain checks the session and asks for
 * confirmation, StartUpload drops unrecorded rows and starts the uploader, and OnTrainingFinished
 * reports failures and moves trained rows into the pack's existing captures. Rows of the shared
 * session can move or vanish while a request or dialog is open, so delayed steps keep a training
 * id and look the row up again with RowOfTraining. Text that came from the user or the server is
 * escaped before it enters a dialog, as dialogs read markup.
 */
#include "capture/flows/CaptureTrainingFlow.h"

#include "capture/kit/OwnText.h"
#include "capture/kit/Placeholders.h"
#include "capture/upload/UploadHelpers.h"
#include "capture/upload/Uploader.h"

namespace ncu
{
namespace
{
const char* const kOpenQuote = "\xe2\x80\x9c";
const char* const kCloseQuote = "\xe2\x80\x9d";
const char* const kLockedIn = " Once training starts, these recordings can\xe2\x80\x99t be replaced. Their names can still be "
                              "changed and are sent with the next Upload & Train / Save.";
const char* const kTrainAnywayText = "TONE3000 found that the sweep\xe2\x80\x99s repeats in this recording differ too much. "
                                     "It can train it anyway, but the model may be poor quality. Compare it with your "
                                     "gear before keeping it.";

// Both word forms bring their own leading blank: 1 with " capture" and " captures" gives "1
// capture", and 0 or 3 takes the plural.
juce::String Counted (int n, const juce::String& one, const juce::String& many)
{
    return juce::String (n) + (n == 1 ? one : many);
}

/** "a", "a and b", "a, b and c". */
juce::String JoinPhrases (const juce::StringArray& phrases)
{
    // No phrase gives an empty string and a single one is returned as it is, so the code below can
    // rely on a last phrase with at least one before it.
    if (phrases.size() <= 1)
        return phrases.joinIntoString ({});
    juce::StringArray head (phrases);
    head.remove (head.size() - 1);
    return head.joinIntoString (", ") + " and " + phrases[phrases.size() - 1];
}

juce::String Quoted (const juce::String& title) { return Utf8Literal (kOpenQuote) + title + Utf8Literal (kCloseQuote); }

int CountStatus (const SESSION& session, int status)
{
    return (int) std::count_if (session.captures.begin(), session.captures.end(),
                                [status] (const SESSION::CAPTURE& c) { return c.status == status; });
}

void ClampSelectedRow (SESSION& session)
{
    // The inner jmax keeps the upper limit at 0 for an empty list, where size - 1 would be -1; the
    // selected row is then 0 although no such row exists, so readers must still check the size.
    session.selectedRow = juce::jlimit (0, juce::jmax (0, (int) session.captures.size() - 1), session.selectedRow);
}
} // namespace

const char* const CaptureTrainingFlow::kGoneText = "This capture is no longer in the list.";

int CaptureTrainingFlow::RowOfTraining (int trainingId) const
{
    // Zero stands for no training. Without this test a search for 0 would find the first row that
    // was never sent to training.
    if (trainingId == 0)
        return -1;
    for (size_t i = 0; i < m_session.captures.size(); ++i)
        if (m_session.captures[i].trainingId == trainingId)
            return (int) i;
    return -1;
}

juce::String CaptureTrainingFlow::RemovalNotice() const
{
    // The sentence starts with a blank because it is appended to other text, and it is empty when
    // no row would be dropped, so callers can add it without a test.
    const int m = CountStatus (m_session, kNotCaptured);
    if (m == 0)
        return {};
    return " " + Counted (m, Utf8Literal (" capture that hasn\xe2\x80\x99t"), Utf8Literal (" captures that haven\xe2\x80\x99t"))
         + " been recorded will be removed.";
}

// The checks run from what blocks any upload to what there is to do: sign-in, a chosen pack,
// distinct names, then recorded but untrained rows, then rows still to record, then changed
// details. The first that applies shows its dialog and returns, so each later branch can assume
// the earlier ones did not hold.
void CaptureTrainingFlow::UploadTrain()
{
    const auto& s = m_session;
    const auto title = EscapeMarkup (s.PackTitle().trim());
    const bool packExists = s.IsEditingPack();
    const bool created = s.createdToneId != 0;
    const int n = CountStatus (s, kNotTrained);
    const int m = CountStatus (s, kNotCaptured);
    const auto phrases = s.ChangeSummary();
    const auto changes = JoinPhrases (phrases);
    const int c = phrases.size();
    // Set only when an existing pack goes from private to public; a pack that was public already
    // gets no notice, and a new one has its own sentence below.
    const juce::String publicNotice = packExists && s.isPublic && ! s.savedIsPublic
                                          ? " The Tone Pack becomes Public, and your followers are notified."
                                          : "";

    // A missing isSignedIn callback counts as signed out.
    if (! (isSignedIn && isSignedIn()))
    {
        m_dialogs.ShowConfirm ("SIGN IN", "You must be signed in to TONE3000 to Upload & Train.", "Sign in", [this] {
            if (onSignIn)
                onSignIn();
        });
        return;
    }
    // Activity 1 is work on an existing pack, and id 0 means none has been picked, so there would
    // be nothing to add the captures to.
    if (s.activity == 1 && s.existingToneId == 0)
    {
        m_dialogs.ShowMessage ("UPLOAD & TRAIN",
                               "Choose the existing Tone Pack to add captures to on the Setup tab, or select New Tone Pack.");
        return;
    }
    if (s.HasDuplicateNames())
    {
        m_dialogs.ShowMessage ("UPLOAD & TRAIN", "Two captures have the same name. Give each capture a different name first.");
        return;
    }
    // Shared by the confirmations below, so training and a plain save both go through StartUpload;
    // the uploader finds out from the session what there is to send.
    const auto start = [this] { StartUpload(); };
    if (n > 0)
    {
        const auto count = Counted (n, " capture", " captures");
        const auto epochs = juce::String (s.maxEpochs);
        juce::String text;
        // A pack created earlier in this session is already on TONE3000, so further rows are added
        // to it and the text must not announce a new one.
        if (packExists || created)
        {
            // Two captures at 100 epochs read "This adds 2 captures to the Tone Pack", then the
            // quoted title, then "on TONE3000 and starts training them at 100 epochs."
            text << "This adds " << count << " to the Tone Pack " << Quoted (title) << " on TONE3000 and starts training "
                 << (n == 1 ? "it" : "them") << " at " << epochs << " epochs.";
            if (c > 0)
                text << " It also " << changes << ".";
            text << publicNotice << Utf8Literal (kLockedIn);
        }
        else
        {
            text << "This creates the Tone Pack " << Quoted (title) << " on TONE3000 as "
                 << (s.isPublic ? "Public" : "Private") << " and starts training " << count << " at " << epochs
                 << " epochs." << Utf8Literal (kLockedIn)
                 << Utf8Literal (" The Tone Pack\xe2\x80\x99s details can still be edited on TONE3000 later.");
            if (s.isPublic)
                text << Utf8Literal (" Your followers are notified when it\xe2\x80\x99s published.");
        }
        text << RemovalNotice();
        // The title and button mention saving only when changed details go along with the
        // recordings.
        if (c > 0)
            m_dialogs.ShowConfirm ("UPLOAD & TRAIN / SAVE CHANGES", text, "Upload & Train / Save Changes", start);
        else
            m_dialogs.ShowConfirm ("UPLOAD & TRAIN", text, "Upload & Train", start);
        return;
    }
    // Reached only with no recorded row waiting. For a pack not yet on TONE3000 and without
    // changes, the unrecorded rows are all there is, so the user is told to record them.
    if (m > 0 && c == 0 && ! packExists)
    {
        m_dialogs.ShowMessage ("UPLOAD & TRAIN", Counted (m, " capture still needs", " captures still need")
                                                     + " recording before Upload & Train.");
        return;
    }
    // Only details have changed here, so nothing is trained, yet unrecorded rows are still dropped
    // on confirmation; hence the removal notice in the question.
    if (c > 0)
    {
        m_dialogs.ShowConfirm ("SAVE CHANGES",
                               "In the Tone Pack " + Quoted (title) + " on TONE3000, this " + changes + "." + publicNotice
                                   + RemovalNotice(),
                               "Save Changes", start);
        return;
    }
    m_dialogs.ShowMessage ("UPLOAD & TRAIN", "Nothing to upload or save.");
}

void CaptureTrainingFlow::DropUnrecordedRows()
{
    auto& rows = m_session.captures;
    rows.erase (std::remove_if (rows.begin(), rows.end(),
                                [] (const SESSION::CAPTURE& c) { return c.status == kNotCaptured; }),
                rows.end());
    // Erasing can leave the selection past the end of the shorter list. The rows that stay keep
    // their order, but the selected index may now point at a different capture.
    ClampSelectedRow (m_session);
}

void CaptureTrainingFlow::StartUpload()
{
    // Rows go first, so the pages are redrawn and the uploader starts on the same shortened list.
    DropUnrecordedRows();
    if (onRefresh)
        onRefresh();
    m_uploader.Start (false);
}

void CaptureTrainingFlow::OnUploadError (const juce::String& markup)
{
    // Escaping is idempotent, so text the uploader escaped already reads the same.
    m_dialogs.ShowMessage ("UPLOAD & TRAIN", EscapeMarkup (markup));
}

void CaptureTrainingFlow::OnChangesSaved()
{
    // Refreshed before the dialog opens, so the pages behind it already show the saved state.
    if (onRefresh)
        onRefresh();
    if (onMarkStale)
        onMarkStale();
    m_dialogs.ShowMessage ("CHANGES SAVED",
                           "The changes to Tone Pack **" + EscapeMarkup (m_session.loadedTitle) + "** were saved on TONE3000.",
                           420);
}

void CaptureTrainingFlow::CheckRunningTrainings()
{
    if (m_checkedRunningTrainings)
        return;
    // Set before the request is sent, so a second call while the answer is pending does not ask
    // again. It is not reset, whatever the answer.
    m_checkedRunningTrainings = true;
    m_uploader.FindOtherRunningTrainings (m_alive.wrap ([this] (const juce::StringArray& names) {
        const int k = names.size();
        if (k == 0)
            return;
        // Names are escaped one by one before joining, which leaves the line breaks between them
        // as the only layout.
        juce::StringArray escaped;
        for (const auto& name : names)
            escaped.add (EscapeMarkup (name));
        m_dialogs.ShowMessage ("TRAINING ON TONE3000",
                               (k == 1 ? juce::String ("A capture is") : juce::String (k) + " captures are")
                                   + " still training on TONE3000:\n\n" + escaped.joinIntoString ("\n")
                                   + "\n\nWhen training finishes, " + (k == 1 ? "it" : "they")
                                   + " will be in Your Captures, ready to install.");
    }));
}

void CaptureTrainingFlow::FetchLog (int row, ShowLog show)
{
    m_uploader.GetTraining (row, m_alive.wrap ([this, show] (const t3k::Training& training, const juce::String& error) {
        // The rows may have changed while the log was fetched: the training names its row.
        const int i = RowOfTraining (training.id);
        // The error is tested first because it says more than the missing row, and i must be known
        // to be valid before it indexes the captures below.
        if (error.isNotEmpty() || i < 0)
        {
            m_dialogs.ShowMessage ("TRAINING LOG", error.isNotEmpty() ? EscapeMarkup (error) : juce::String (kGoneText));
            return;
        }
        const auto& capture = m_session.captures[(size_t) i];
        const bool retriable = training.status == "failed" && capture.CanTrainAnyway();
        // A failed training that CanTrainAnyway accepts gets "Train Anyway" for the code
        // "inconsistent" and "Retry" for other codes; in any other case the label is empty.
        show (i, training, ! retriable ? "" : capture.errorCode == "inconsistent" ? "Train Anyway" : "Retry");
    }));
}

void CaptureTrainingFlow::RetryFromLog (int trainingId)
{
    // The log may have been open for a while, so the row is looked up when the user presses the
    // button.
    const int row = RowOfTraining (trainingId);
    if (row < 0)
    {
        m_dialogs.ShowMessage ("RETRY TRAINING", kGoneText);
        return;
    }
    RetryTraining (row);
}

void CaptureTrainingFlow::RetryTraining (int row)
{
    // Takes the index as an argument instead of capturing it, so the confirmed path can pass the
    // row found at that later moment.
    const auto retry = [this] (int index) {
        m_uploader.RetryTraining (index, m_alive.wrap ([this] (const juce::String& error) { OnRetryResult (error); }));
    };
    // Tested before any access by index; the condition below relies on the same short-circuit
    // order, with an unknown row ending it before errorCode is read.
    const bool known = juce::isPositiveAndBelow (row, (int) m_session.captures.size());
    const int trainingId = known ? m_session.captures[(size_t) row].trainingId : 0;
    // Only an "inconsistent" capture with a training needs the warning about model quality;
    // everything else goes to the uploader without a question.
    if (! known || trainingId == 0 || m_session.captures[(size_t) row].errorCode != "inconsistent")
    {
        retry (row);
        return;
    }
    // Polls and the adoption of trained rows go on under the confirmation and move the rows:
    // the training, not the index, says which capture to send.
    m_dialogs.ShowConfirm ("TRAIN ANYWAY", Utf8Literal (kTrainAnywayText), "Train Anyway",
                           m_alive.wrap ([this, retry, trainingId] {
                               const int now = RowOfTraining (trainingId);
                               if (now < 0)
                                   m_dialogs.ShowMessage ("RETRY TRAINING", kGoneText);
                               else
                                   retry (now);
                           }));
}

void CaptureTrainingFlow::OnRetryResult (const juce::String& error)
{
    // Runs for success and failure alike, as the retry may have changed the row in either case.
    if (onRefresh)
        onRefresh();
    if (error.isNotEmpty())
        m_dialogs.ShowMessage ("RETRY TRAINING", EscapeMarkup (error));
}

// Failures are collected before the trained rows are adopted, because adoption erases rows and
// shifts the indexes that CaptureName needs. Failed rows stay in the session, so they can be
// recorded again or retried.
void CaptureTrainingFlow::OnTrainingFinished()
{
    m_session.trainingsStarted = false;
    int failed = 0, retriable = 0;
    juce::String failures;
    for (int i = 0; i < (int) m_session.captures.size(); ++i)
    {
        const auto& capture = m_session.captures[(size_t) i];
        if (capture.status != kFailed)
            continue;
        ++failed;
        // Counted apart from the failures, since the hint about the training log is added only if
        // at least one row offers a retry there.
        if (capture.CanTrainAnyway())
            ++retriable;
        failures << "\n\n**" << EscapeMarkup (m_session.CaptureName (i)) << ":** " << TrainingErrorText (capture.errorCode);
    }
    // Comes before the refresh so that the pages show trained rows as captures of the pack, even
    // when other rows failed.
    AdoptTrainedCaptures();
    if (onRefresh)
        onRefresh();
    if (onMarkStale)
        onMarkStale();
    if (failed > 0)
    {
        auto text = (failed == 1 ? juce::String ("This capture failed:") : juce::String ("These captures failed:"))
                  + failures + "\n\nRecord " + (failed == 1 ? "it" : "them") + " again on the Capture tab, then Upload & Train.";
        if (retriable > 0)
            text << Utf8Literal (" Train Anyway and Retry are in a capture\xe2\x80\x99s training log on the Save / Upload tab.");
        m_dialogs.ShowMessage ("TRAINING FINISHED", text, 520);
        // Leaving here keeps the completion notice and onAllTrained for a run in which no row
        // failed.
        return;
    }
    const bool onSaveUpload = onSaveUploadTab && onSaveUploadTab();
    m_dialogs.ShowMessage ("TRAINING COMPLETE!",
                           onSaveUpload ? "Every capture trained. Download them from the list below."
                                        : "Every capture trained. Download them on the Save / Upload tab.",
                           420);
    if (onAllTrained)
        onAllTrained();
}

// Works in three steps: a new pack is turned into the existing pack being edited, trained rows are
// copied to its captures, and those rows are erased. With no trained row nothing changes, so a run
// that failed entirely leaves a new pack as it was.
void CaptureTrainingFlow::AdoptTrainedCaptures()
{
    auto& s = m_session;
    if (CountStatus (s, kTrained) == 0)
        return;
    s.trainedMovedToPack = true;
    if (s.activity == 0)
    {
        // The pack this session created is the one it edits from now on.
        s.SetSavedDetails (s.GetPackDetails());
        s.activity = 1;
        // From here createdToneId serves as the id of the existing pack, which is what the pack
        // check in UploadTrain looks at.
        s.existingToneId = s.createdToneId;
        s.loadedTitle = s.PackTitle().trim();
        s.loadedGear = s.PackGear();
        s.EditSavedDetails();
        s.tonesToLink.clear();
        // The picture now counts as the pack's remote one, and clearing the local file keeps it
        // from being taken for a newly chosen photo.
        if (s.photoFile.existsAsFile())
        {
            s.hasRemotePhoto = true;
            s.photoFile = juce::File();
        }
        // The list is emptied before the loop below fills it, so a pack made in this session
        // starts with just the rows trained here.
        s.existing.clear();
        // The typed details now belong to a real pack; a draft left valid would bring them back as
        // those of another new pack.
        m_draft.valid = false;
    }
    for (int i = 0; i < (int) s.captures.size(); ++i)
    {
        const auto& capture = s.captures[(size_t) i];
        if (capture.status == kTrained)
            s.existing.push_back ({ capture.modelId, s.CaptureName (i), capture.modelUrl, capture.esr, {}, false });
    }
    // Erased only after the loop, which reads the rows by index. Rows with another status remain,
    // in their order.
    s.captures.erase (std::remove_if (s.captures.begin(), s.captures.end(),
                                      [] (const SESSION::CAPTURE& c) { return c.status == kTrained; }),
                      s.captures.end());
    ClampSelectedRow (s);
}
} // namespace ncu
