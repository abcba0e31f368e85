#include "capture/flows/CaptureAccountFlow.h"

#include "capture/kit/Placeholders.h"
#include "capture/upload/Uploader.h"
#include "t3k/Client.h"

namespace ncu
{
namespace
{
const char* const kOtherAccountText = "You signed in to a different TONE3000 account. The Tone Pack chosen and its "
                                      "Linked Tones belonged to the other account and were cleared.";
constexpr int kFirstAccountRetryMs = 2000;
constexpr int kLastAccountRetryMs = 60000;
} // namespace

void CaptureAccountFlow::Changed()
{
    if (onChanged)
        onChanged();
}

void CaptureAccountFlow::CancelSignIn()
{
    if (m_signInFlow != nullptr)
        m_signInFlow->cancel();
}

void CaptureAccountFlow::ToggleSignIn()
{
    if (m_signInFlow != nullptr)
        CancelSignIn();
    else
        StartSignIn();
}

void CaptureAccountFlow::SignOut()
{
    if (auto* client = t3k::Client::instance())
        client->signOut();
}

void CaptureAccountFlow::StartSignIn()
{
    // A notice's "Sign in" pressed while the browser waits must not end that sign-in.
    if (m_signInFlow != nullptr)
        return;
    m_signInFlow = t3k::createAuthFlow();
    Changed();
    t3k::FlowRequest request;
    request.kind = t3k::FlowRequest::SignIn;
    request.filters.architecture = 2;
    request.menubar = true;
    // The flow may report from inside start (a browser that does not open).
    m_signInFlow->start (request, m_alive.wrap ([this] (t3k::FlowResult result) { OnSignInFinished (result); }));
}

void CaptureAccountFlow::OnSignInFinished (const t3k::FlowResult& result)
{
    // The flow is still on the stack that reports: it is destroyed on a later turn.
    std::shared_ptr<t3k::AuthFlow> finished (m_signInFlow.release());
    juce::MessageManager::callAsync ([finished] {});
    Changed();
    if (result.outcome == t3k::FlowResult::Failed)
        m_dialogs.ShowMessage ("SIGN IN", "Sign-in failed: " + EscapeMarkup (result.error), 500);
}

bool CaptureAccountFlow::Update()
{
    auto* client = t3k::Client::instance();
    const bool before = m_signedIn;
    m_signedIn = client != nullptr && client->isConnected();
    if (m_signedIn && ! before)
    {
        // Until getUser says whose tokens these are, nothing of the session goes out.
        m_ownerSignedIn = false;
        FetchAccount (++m_accountFetch, kFirstAccountRetryMs);
    }
    else if (! m_signedIn)
    {
        ++m_accountFetch;
        m_ownerSignedIn = false;
        m_account = {};
        if (onAccountShown)
            onAccountShown();
    }
    return m_signedIn && ! before;
}

void CaptureAccountFlow::RunBackgroundWork()
{
    // Until the account is known to be the session's, its trainings are not polled either:
    // another account's answers would turn them "gone".
    m_uploader.SetForeignAccount (m_signedIn && ! m_ownerSignedIn);
    if (UploadUnderOwner() && onOwnerWork)
        onOwnerWork();
}

bool CaptureAccountFlow::UploadUnderOwner()
{
    if (! m_signedIn || ! m_ownerSignedIn)
        return false;
    m_uploader.UploadInBackground();
    m_uploader.DeleteDiscardedModels();
    return true;
}

void CaptureAccountFlow::FetchAccount (int fetch, int retryMs)
{
    auto* client = t3k::Client::instance();
    if (client == nullptr)
        return;
    client->getUser (m_alive.wrap ([this, fetch, retryMs] (t3k::Result<t3k::User> fetched) {
        if (! m_signedIn || fetch != m_accountFetch)
            return;
        if (fetched.ok())
        {
            OnAccountFetched (*fetched.value);
            return;
        }
        // The session's work waits for this answer: one lost answer must not hold its uploads
        // for the rest of the sign-in.
        juce::Timer::callAfterDelay (retryMs, m_alive.wrap ([this, fetch, retryMs] {
            if (m_signedIn && fetch == m_accountFetch)
                FetchAccount (fetch, juce::jmin (retryMs * 2, kLastAccountRetryMs));
        }));
    }));
}

bool CaptureAccountFlow::HoldsTone3000Data() const
{
    const auto& s = m_session;
    return s.existingToneId != 0 || s.createdToneId != 0 || ! s.tonesToLink.empty() || ! m_draft.tonesToLink.empty();
}

void CaptureAccountFlow::ClearOtherAccountsPack()
{
    m_draft.tonesToLink.clear();
    m_session.tonesToLink.clear();
    if (m_session.existingToneId != 0 || m_draft.valid)
    {
        if (onLeavePack)
            onLeavePack();
        return;
    }
    // A new pack that only created its tone keeps what the user typed for it.
    m_session.createdToneId = 0;
    m_session.createdTonePageUrl.clear();
    m_session.uploadedPhotoFile = juce::File();
    m_session.linkedToneIdsSent.clear();
    if (onRefresh)
        onRefresh();
}

void CaptureAccountFlow::OnAccountFetched (const t3k::User& user)
{
    const int newId = user.id;
    const bool otherAccount = m_accountId != 0 && m_accountId != newId;
    const bool working = m_session.trainingsStarted || m_session.uploaderBusy || m_uploader.busy;
    m_account = user;
    if (otherAccount && working)
    {
        // The pack still trains or uploads under its owner: nothing is cleared, and only the
        // owner's return lets the background work go on.
        m_ownerSignedIn = false;
    }
    else
    {
        if (otherAccount)
        {
            // Uploads and models queued for deletion belong to the other account.
            for (auto& capture : m_session.captures)
            {
                capture.uploadId.clear();
                capture.uploadedRecording.reset();
            }
            m_session.modelsToDelete.clear();
            if (HoldsTone3000Data())
            {
                ClearOtherAccountsPack();
                m_dialogs.ShowMessage ("TONE PACK", kOtherAccountText, 500);
            }
        }
        m_accountId = newId;
        m_ownerSignedIn = true;
    }
    if (onAccountShown)
        onAccountShown();
    Changed();
}
} // namespace ncu
