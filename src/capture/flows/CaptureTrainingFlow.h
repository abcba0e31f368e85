#pragma once

#include "capture/flows/CaptureDialogs.h"
#include "capture/flows/NewPackDraft.h"
#include "capture/kit/Session.h"
#include "t3k/AsyncScope.h"
#include "t3k/Trainings.h"

#include <juce_core/juce_core.h>

#include <functional>

namespace ncu
{
class Uploader;

/** What Upload & Train means and what the trainings' ends mean: the question or notice the
    button gives for the session as it stands, the upload it starts, Retry and Train Anyway
    (found again by their training once confirmed), the running trainings of other sessions,
    and the trained rows taken into the pack. Owns no widget and no session: it holds the
    view's session, draft and uploader and asks its dialogs and callbacks for the rest.
    Owned by the capture view; message thread. */
class CaptureTrainingFlow
{
public:
    CaptureTrainingFlow (SESSION& session, NEW_PACK_DRAFT& draft, Uploader& uploader, CaptureDialogs& dialogs)
        : m_session (session), m_draft (draft), m_uploader (uploader), m_dialogs (dialogs)
    {
    }

    /** Whether TONE3000 is signed in; starts a sign-in. */
    std::function<bool()> isSignedIn;
    std::function<void()> onSignIn;
    /** The pages show the session anew. */
    std::function<void()> onRefresh;
    /** Your Captures is out of date. */
    std::function<void()> onMarkStale;
    /** Every capture trained: the confetti, `onSaveUploadTab` tells the notice where the list is. */
    std::function<void()> onAllTrained;
    std::function<bool()> onSaveUploadTab;

    /** The Upload & Train / Save button. */
    void UploadTrain();
    /** The confirmed Upload & Train or Save: unrecorded rows dropped, the uploader started. */
    void StartUpload();
    void DropUnrecordedRows();
    void OnUploadError (const juce::String& markup);
    void OnChangesSaved();
    void OnTrainingFinished();
    /** Once per view: a notice names the account's trainings that still run. */
    void CheckRunningTrainings();
    /** A Failed row; an "inconsistent" one is confirmed first and found again by its training. */
    void RetryTraining (int row);
    void RetryFromLog (int trainingId);
    /** Trained rows become captures of the pack; a new pack becomes the existing one. */
    void AdoptTrainedCaptures();
    /** " N captures that haven't been recorded will be removed." for the Not captured rows. */
    juce::String RemovalNotice() const;
    /** The log of the row's training fetched; `show` gets the row it is on by then, the
        training and the label of its Retry or Train Anyway (empty for none). A failure or
        a row gone meanwhile is said instead. */
    using ShowLog = std::function<void (int row, const t3k::Training& training, const juce::String& retryLabel)>;
    void FetchLog (int row, ShowLog show);
    /** The row of the training; -1 for none (or 0). */
    int RowOfTraining (int trainingId) const;

    static const char* const kGoneText;

private:
    void OnRetryResult (const juce::String& error);

    SESSION& m_session;
    NEW_PACK_DRAFT& m_draft;
    Uploader& m_uploader;
    CaptureDialogs& m_dialogs;
    bool m_checkedRunningTrainings = false;
    t3k::AsyncScope m_alive;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptureTrainingFlow)
};
} // namespace ncu
