#include "capture/view/NamCaptureView.h"

#include "capture/kit/FormattedText.h"
#include "capture/kit/KitDrawing.h"
#include "capture/kit/Placeholders.h"
#include "capture/tabs/CapturePage.h"
#include "capture/upload/Uploader.h"
#include "capture/upload/YourCapturesPage.h"
#include "capture/view/ViewLookAndFeel.h"
#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3k/Client.h"
#include "widgets/PopupMenuSeam.h"

namespace
{
const char* const kOtherAccountText = "You signed in to a different TONE3000 account. The Tone Pack chosen and its "
                                      "Linked Tones belonged to the other account and were cleared.";
constexpr int kSignOutItem = 1;
constexpr int kMenuWidth = 150;
constexpr int kFirstAccountRetryMs = 2000;
constexpr int kLastAccountRetryMs = 60000;

} // namespace

void NamCaptureView::CancelSignIn()
{
    if (m_signInFlow != nullptr)
        m_signInFlow->cancel();
}

void NamCaptureView::ToggleSignIn()
{
    if (m_signInFlow != nullptr)
        CancelSignIn();
    else
        StartSignIn();
}

void NamCaptureView::StartSignIn()
{
    // A notice's "Sign in" pressed while the browser waits must not end that sign-in.
    if (m_signInFlow != nullptr)
        return;
    m_signInFlow = t3k::createAuthFlow();
    UpdateAccount();
    t3k::FlowRequest request;
    request.kind = t3k::FlowRequest::SignIn;
    request.filters.architecture = 2;
    request.menubar = true;
    // The flow may report from inside start (a browser that does not open).
    m_signInFlow->start (request, m_alive.wrap ([this] (t3k::FlowResult result) { OnSignInFinished (result); }));
}

void NamCaptureView::OnSignInFinished (const t3k::FlowResult& result)
{
    // The flow is still on the stack that reports: it is destroyed on a later turn.
    std::shared_ptr<t3k::AuthFlow> finished (m_signInFlow.release());
    juce::MessageManager::callAsync ([finished] {});
    UpdateAccount();
    if (result.outcome == t3k::FlowResult::Failed)
        ShowMessage ("SIGN IN", "Sign-in failed: " + ncu::EscapeMarkup (result.error), 500);
}

void NamCaptureView::UpdateAccount()
{
    auto* client = t3k::Client::instance();
    const bool before = m_signedIn;
    m_signedIn = client != nullptr && client->isConnected();
    const bool running = m_signInFlow != nullptr;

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
        m_accountChip->accountName = {};
        m_accountChip->GetAvatar().SetUrl ({});
        m_accountChip->repaint();
    }
    m_tonePack->SetSignedIn (m_signedIn);
    m_capture->SetSignedIn (m_signedIn);
    m_yourCaptures->SetSignedIn (m_signedIn, running);
    if (m_signedIn && ! before && m_currentTab == YOUR_CAPTURES)
        m_yourCaptures->ReloadIfNeeded();

    m_accountChip->setVisible (m_signedIn);
    m_signIn.setVisible (! m_signedIn);
    const juce::String label (running ? "Cancel" : "Sign in");
    if (m_signIn.getButtonText() != label)
        m_signIn.setButtonText (label);

    // Until the account is known to be the session's, its trainings are not polled either:
    // another account's answers would turn them "gone".
    m_uploader->SetForeignAccount (m_signedIn && ! m_ownerSignedIn);
    RunBackgroundWork();
    resized();
    repaint();
}

void NamCaptureView::FetchAccount (int fetch, int retryMs)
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

void NamCaptureView::RunBackgroundWork()
{
    if (! m_signedIn || ! m_ownerSignedIn || m_uploader == nullptr)
        return;
    m_uploader->UploadInBackground();
    m_uploader->DeleteDiscardedModels();
    CheckRunningTrainings();
}

bool NamCaptureView::HoldsTone3000Data() const
{
    const auto& s = m_session;
    return s.existingToneId != 0 || s.createdToneId != 0 || ! s.tonesToLink.empty()
        || ! m_newPackDraft.tonesToLink.empty();
}

void NamCaptureView::ClearOtherAccountsPack()
{
    m_newPackDraft.tonesToLink.clear();
    m_session.tonesToLink.clear();
    if (m_session.existingToneId != 0 || m_newPackDraft.valid)
    {
        LeaveExistingPack();
        return;
    }
    // A new pack that only created its tone keeps what the user typed for it.
    m_session.createdToneId = 0;
    m_session.createdTonePageUrl.clear();
    m_session.uploadedPhotoFile = juce::File();
    m_session.linkedToneIdsSent.clear();
    RefreshPages();
}

void NamCaptureView::OnAccountFetched (const t3k::User& user)
{
    const int newId = user.id;
    const bool otherAccount = m_accountId != 0 && m_accountId != newId;
    const bool working = m_session.trainingsStarted || m_session.uploaderBusy || m_uploader->busy;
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
                ShowMessage ("TONE PACK", kOtherAccountText, 500);
            }
        }
        m_accountId = newId;
        m_ownerSignedIn = true;
    }

    m_accountChip->accountName = user.username.isNotEmpty() ? user.username : user.display_name;
    m_accountChip->GetAvatar().SetUrl (user.avatar_url);
    m_accountChip->repaint();
    UpdateAccount();
}

void NamCaptureView::ShowAccountMenu()
{
    if (m_accountMenuOpen)
        return;
    juce::PopupMenu menu;
    menu.addItem (kSignOutItem, "Sign Out");
    menu.setLookAndFeel (m_lookAndFeel.get());
    m_accountMenuOpen = true;
    m_accountChip->SetMenuOpen (true);

    const auto chip = m_accountChip->getBounds();
    const auto target = localAreaToGlobal (juce::Rectangle<int> (chip.getRight() - kMenuWidth, chip.getBottom() + 6,
                                                                 kMenuWidth, 1));
    const auto options = juce::PopupMenu::Options()
                             .withTargetScreenArea (target)
                             .withMinimumWidth (kMenuWidth)
                             .withParentComponent (this);
    juce::Component::SafePointer<NamCaptureView> self (this);
    PopupMenuSeam::ShowAsync (menu, options, m_alive.wrap ([this] (int chosen) {
                                  m_accountMenuOpen = false;
                                  m_accountChip->SetMenuOpen (false);
                                  if (chosen == kSignOutItem)
                                      if (auto* client = t3k::Client::instance())
                                          client->signOut();
                              }));
    // A presenter may answer, or the view go, before ShowAsync returns.
    if (self == nullptr || ! m_accountMenuOpen)
        return;
    m_accountChip->repaint();
}

void NamCaptureView::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == t3k::Client::instance())
        UpdateAccount();
}

// ---- account chip ------------------------------------------------------------------

NamCaptureView::AccountChip::AccountChip() : juce::Button ("Account")
{
    m_avatar.circular = true;
    addAndMakeVisible (m_avatar);
}

NamCaptureView::AccountChip::~AccountChip()
{
    // An open menu would outlive the view's look-and-feel, which goes after the chip.
    if (m_menuOpen)
        juce::PopupMenu::dismissAllActiveMenus();
}

void NamCaptureView::AccountChip::SetMenuOpen (bool open)
{
    if (m_menuOpen == open)
        return;
    m_menuOpen = open;
    repaint();
}

int NamCaptureView::AccountChip::GetIdealWidth() const
{
    const auto font = ncu::MakeFont (juce::Font::plain, 17.0f);
    return juce::jmin ((int) std::ceil (font.getStringWidthFloat (accountName)) + 78, 260);
}

void NamCaptureView::AccountChip::resized()
{
    const int side = juce::jmin (34, juce::jmax (0, getWidth() - 4));
    const int x = 4 + (34 - side) / 2;
    m_avatar.setBounds (x, (getHeight() - 34) / 2, side, 34);
}

void NamCaptureView::AccountChip::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const int w = getWidth();
    const int h = getHeight();
    const bool hot = highlighted || down;
    if (hot)
    {
        g.setColour (juce::Colour (0xff1c1c1c));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 8.0f);
        g.setColour (juce::Colour (0xff333333));
        g.drawRoundedRectangle (0.5f, 0.5f, (float) juce::jmax (0, w - 1), (float) juce::jmax (0, h - 1), 8.0f, 1.0f);
    }

    const float caretX = (float) (w - 8 - 12);
    const juce::Rectangle<float> caret (caretX, ((float) h - 12.0f) / 2.0f, 12.0f, 12.0f);
    const auto caretColour = juce::Colour (hot ? 0xffffffff : 0xffcfcfcf);
    if (m_menuOpen)
    {
        juce::Graphics::ScopedSaveState state (g);
        g.addTransform (juce::AffineTransform::verticalFlip ((float) h));
        t3b::DrawIcon (g, 12, caretColour, caret, false);
    }
    else
    {
        t3b::DrawIcon (g, 12, caretColour, caret, false);
    }

    const int nameRight = w - 8 - 12 - 10;
    if (nameRight > 48)
        t3b::DrawText (g, accountName, ncu::MakeFont (juce::Font::plain, 17.0f), juce::Colour (0xffeeeeee),
                       { 48, 0, nameRight - 48, h }, juce::Justification::centredLeft);
}
