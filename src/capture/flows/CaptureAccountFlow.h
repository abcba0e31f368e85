#pragma once

#include "capture/flows/CaptureDialogs.h"
#include "capture/flows/NewPackDraft.h"
#include "capture/kit/Session.h"
#include "t3k/AsyncScope.h"
#include "t3k/AuthFlow.h"
#include "t3k/Records.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

namespace ncu
{
class Uploader;

/** Who is signed in to TONE3000 and whether the session's data is theirs: the browser
    sign-in, the account fetched (again, doubling the wait, after a lost answer), and what
    another account's sign-in does to the session's uploads and Tone Pack. Until the owner is
    known no background work goes out. Owns the sign-in flow and the account; reaches
    TONE3000 through the process's `t3k::Client`, signed out without one. Owned by the capture
    view; message thread. */
class CaptureAccountFlow
{
public:
    CaptureAccountFlow (SESSION& session, NEW_PACK_DRAFT& draft, Uploader& uploader, CaptureDialogs& dialogs)
        : m_session (session), m_draft (draft), m_uploader (uploader), m_dialogs (dialogs)
    {
    }

    /** The signed-in state or the account changed: the view shows it (and calls Update). */
    std::function<void()> onChanged;
    /** The fetched account is the one to show (empty once signed out). */
    std::function<void()> onAccountShown;
    /** The other account's pack is left: the view goes back to a new one. */
    std::function<void()> onLeavePack;
    std::function<void()> onRefresh;
    /** The owner is signed in: uploads, deletions and the running-trainings check may go. */
    std::function<void()> onOwnerWork;

    /** Starts a browser sign-in; one that runs already goes on. */
    void StartSignIn();
    void CancelSignIn();
    /** Cancels a running sign-in, else starts one. */
    void ToggleSignIn();
    void SignOut();
    /** Reads the client's state: a new sign-in fetches the account, a sign-out forgets it.
        True for a sign-in new since the last call. */
    bool Update();
    /** Tells the uploader whether the account is foreign; under the owner, starts the
        uploads, deletions and `onOwnerWork`. */
    void RunBackgroundWork();
    /** Under the session's owner only: the uploads and deletions waiting go; true when they could. */
    bool UploadUnderOwner();
    /** getUser's answer: whose tokens these are. */
    void OnAccountFetched (const t3k::User& user);

    bool IsSignedIn() const { return m_signedIn; }
    bool IsSigningIn() const { return m_signInFlow != nullptr; }
    const t3k::User& GetAccount() const { return m_account; }
    int GetAccountId() const { return m_accountId; }
    bool IsOwnerSignedIn() const { return m_ownerSignedIn; }

private:
    void OnSignInFinished (const t3k::FlowResult& result);
    /** Asks whose tokens these are; a failed answer asks again after `retryMs`, doubling. */
    void FetchAccount (int fetch, int retryMs);
    bool HoldsTone3000Data() const;
    void ClearOtherAccountsPack();
    void Changed();

    SESSION& m_session;
    NEW_PACK_DRAFT& m_draft;
    Uploader& m_uploader;
    CaptureDialogs& m_dialogs;
    std::unique_ptr<t3k::AuthFlow> m_signInFlow;
    t3k::User m_account;
    bool m_signedIn = false;
    int m_accountId = 0;
    /** Counts account fetches: only the newest answer is the signed-in account. */
    int m_accountFetch = 0;
    bool m_ownerSignedIn = false;
    t3k::AsyncScope m_alive;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CaptureAccountFlow)
};
} // namespace ncu
