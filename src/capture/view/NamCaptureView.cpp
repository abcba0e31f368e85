/*
 * Builds the capture tool's view, connects its pages, uploader and flows, and switches, lays out
 * and paints what they show. A click or a page's event runs a callback set in WirePages, which in
 * many cases hands the decision to a flow; the flow answers through its own callbacks, such as a
 * tab to show, a refresh or a flash. The pages and flows share m_session, and m_steps tells which
 * tabs are locked or done, so a change in the data shows on the tab buttons only after RefreshTabs
 * or RefreshPages. The constructor makes what resized and ShowTab dereference before it calls
 * either, and the destructor takes down the dialogs and the Capture tab while the rest still
 * exists.
 */
#include "capture/view/NamCaptureView.h"

#include "capture/kit/FormattedText.h"
#include "capture/kit/KitDrawing.h"
#include "capture/kit/KitFields.h"
#include "capture/kit/Placeholders.h"
#include "capture/tabs/CapturePage.h"
#include "capture/tabs/SetupPage.h"
#include "capture/tabs/TonePackPage.h"
#include "capture/upload/SaveUploadPage.h"
#include "capture/upload/Uploader.h"
#include "capture/upload/YourCapturesPage.h"
#include "capture/view/Confetti.h"
#include "capture/view/ViewLookAndFeel.h"
#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3k/Client.h"
#include "t3k/Service.h"

namespace
{
// Indexed by tab number when the buttons are made, so the order follows the TAB enum and there
// must be a name for each value below TAB_COUNT.
const char* const kTabNames[] = { "Setup", "Capture", "Tone Pack", "Save / Upload", "Your Captures" };

juce::String SiteDomain()
{
    return juce::URL (t3k::Service::get().webSite).getDomain().fromFirstOccurrenceOf ("www.", false, false);
}
} // namespace

NamCaptureView::NamCaptureView()
{
    m_lookAndFeel = std::make_unique<ViewLookAndFeel>();
    setLookAndFeel (m_lookAndFeel.get());
    setOpaque (true);
    setWantsKeyboardFocus (true);
    m_tooltips = std::make_unique<ViewTooltipWindow> (*this);

    m_tone3000Link = std::make_unique<TextLinkButton> ("TONE3000");
    m_tone3000Link->painter = [] (juce::Graphics& g, juce::Rectangle<int> area, bool highlighted) {
        t3b::DrawAsset (g, "logo", area.toFloat(), juce::Colours::white, highlighted ? 1.0f : 0.95f);
    };
    // The framework's own tooltips never show here: every tip goes through the kit.
    ncu::SetTip (*m_tone3000Link, "Open " + SiteDomain());
    // The address is read from the service at the click, not when the view is built.
    m_tone3000Link->onClick = [] { t3b::OpenLink (t3k::Service::get().webSite); };
    addAndMakeVisible (*m_tone3000Link);

    m_signIn.fontSize = 17.0f;
    m_signIn.onClick = [this] { ToggleSignIn(); };
    m_signIn.SetIcon ([] (juce::Graphics& g, juce::Rectangle<float> area) { t3b::DrawDefaultAvatar (g, area); }, 28);
    ncu::SetTip (m_signIn, "Sign in to TONE3000");
    addAndMakeVisible (m_signIn);

    m_accountChip = std::make_unique<AccountChip>();
    ncu::SetTip (*m_accountChip, "Account");
    m_accountChip->onClick = [this] { ShowAccountMenu(); };
    // Added without being made visible, unlike the sign-in button, because both take the same
    // corner of the header.
    addChildComponent (*m_accountChip);

    // The order of construction matters from here on. The uploader comes before the steps and
    // flows that take it by reference, and m_packs before the account and training flows, which
    // are built from its draft. m_modelHost, m_settingsDevice and m_dialogStack are plain members
    // and exist already.
    m_setup = std::make_unique<ncu::SetupPage> (m_session);
    m_capture = std::make_unique<ncu::CapturePage> (m_session);
    m_tonePack = std::make_unique<ncu::TonePackPage> (m_session);
    m_uploader = std::make_unique<ncu::Uploader> (m_session);
    m_steps = std::make_unique<ncu::CaptureSteps> (m_session, [this] { return m_uploader->HasTrainingRows(); });
    m_tabsFlow = std::make_unique<ncu::CaptureTabsFlow> (*m_steps, m_dialogStack);
    m_packs = std::make_unique<ncu::CapturePackFlow> (m_session, *m_uploader, m_dialogStack);
    m_accountFlow = std::make_unique<ncu::CaptureAccountFlow> (m_session, m_packs->GetDraft(), *m_uploader, m_dialogStack);
    m_training = std::make_unique<ncu::CaptureTrainingFlow> (m_session, m_packs->GetDraft(), *m_uploader, m_dialogStack);
    m_delivery = std::make_unique<ncu::CaptureDeliveryFlow> (m_session, *m_uploader, m_modelHost, m_dialogStack);
    m_settings = std::make_unique<ncu::CaptureSettingsFlow> (m_session, m_settingsDevice, m_dialogStack);
    m_sessionFlow = std::make_unique<ncu::CaptureSessionFlow> (m_session, m_dialogStack);
    m_saveUpload = std::make_unique<ncu::SaveUploadPage> (m_session);
    m_yourCaptures = std::make_unique<ncu::YourCapturesPage>();
    for (juce::Component* page : { (juce::Component*) m_setup.get(), (juce::Component*) m_capture.get(),
                                   (juce::Component*) m_tonePack.get(), (juce::Component*) m_saveUpload.get(),
                                   (juce::Component*) m_yourCaptures.get() })
        addAndMakeVisible (page);
    // Must follow the pages and flows, since it dereferences them to set their callbacks.
    WirePages();

    for (int i = 0; i < TAB_COUNT; ++i)
    {
        auto* tab = m_tabs.add (new TabButton (kTabNames[i], i));
        // Set here because SetState returns early when nothing changes: a tab whose first state is
        // unselected, unlocked and not done equals the defaults and would never get its cursor
        // there.
        tab->setMouseCursor (juce::MouseCursor::PointingHandCursor);
        tab->onClick = [this, i] { GoToTab (i); };
        // Added after the pages, so a tab lies in front of them where the two overlap by two
        // pixels (see resized).
        addAndMakeVisible (tab);
    }

    m_helpLink = std::make_unique<TextLinkButton> ("Help");
    m_helpLink->painter = [] (juce::Graphics& g, juce::Rectangle<int> area, bool highlighted) {
        g.setColour (juce::Colour (highlighted ? 0xffffffff : 0xffdddddd));
        g.setFont (ncu::MakeFont (juce::Font::plain, 18.0f));
        g.drawText ("Help", area, juce::Justification::centred);
    };
    m_helpLink->onClick = [this] { ShowHelp(); };
    addAndMakeVisible (*m_helpLink);

    m_confetti = std::make_unique<Confetti>();
    addChildComponent (*m_confetti);

    // Without a client there is nothing to listen to. m_listening records that the view was
    // registered, so the destructor removes only what was added.
    if (auto* client = t3k::Client::instance())
    {
        client->addChangeListener (this);
        m_listening = true;
    }
    UpdateAccount();
    // setSize calls resized at once, and that dereferences the link, the chip, the pages and the
    // confetti, so they must all exist by now.
    setSize (kDesignWidth, kDesignHeight);
    ShowTab (SETUP);
}

// The order is deliberate: no more client changes first, then the dialogs go while the pages and
// flows behind their callbacks still live, then the Capture tab. unique_ptr::reset clears the
// pointer before it deletes the page, so a callback during that teardown finds m_capture null; the
// null tests in StopActivity, SetKnobText and IsCaptureBusy cover this.
NamCaptureView::~NamCaptureView()
{
    if (m_listening)
        if (auto* client = t3k::Client::instance())
            client->removeChangeListener (this);
    m_dialogStack.Clear();
    // The Capture tab stops its engine runs, which call back into the pages.
    m_capture.reset();
    m_tooltips.reset();
    // The component must let go of the look and feel before the member that owns it is destroyed.
    setLookAndFeel (nullptr);
    m_alive.reset();
}

// Sets the callbacks through which pages, uploader and flows reach the view. They capture only the
// view and look its members up when they run, so onFlashTab and onAllTrained may name m_tabs and
// m_confetti, which the constructor fills after this call.
void NamCaptureView::WirePages()
{
    auto& setup = *m_setup;
    setup.onChanged = [this] { OnSetupChanged(); };
    setup.onApply = [this] { ApplySettings(); };
    setup.canChange = [this] { return CanChangeCaptureType(); };
    setup.onReset = [this] { ResetSettings(); };
    setup.onShowRequiredSettings = [this] { ShowRequiredSettings(); };
    setup.onChooseTonePack = [this] { ChooseTonePack(); };
    setup.onRemoveTonePack = [this] { ChooseNewTonePack(); };
    setup.onNext = [this] { NextStep (SETUP); };
    setup.onStartNewSession = [this] { StartNewSession(); };
    setup.onAudioSettings = [this] (const juce::MouseEvent&) { ShowAudioSettings(); };

    auto& capture = *m_capture;
    capture.onTabsChanged = [this] { RefreshTabs(); };
    capture.onSuggest = [this] (const juce::String& query, std::function<void (const juce::StringArray&)> done) {
        SuggestModels (query, std::move (done));
    };
    capture.onCheckScene = [this] (std::function<void()> then) { CheckScene (std::move (then)); };
    capture.onShowSettingLevels = [this] { ShowSettingLevels(); };
    capture.onConfirm = [this] (const juce::String& title, const juce::String& body, const juce::String& label,
                                std::function<void()> ok, std::function<void()> cancel) {
        ShowConfirm (title, body, label, std::move (ok), std::move (cancel));
    };
    capture.onMessage = [this] (const juce::String& title, const juce::String& body) { ShowMessage (title, body); };
    // Back buttons go through RequestTab, while links and tab buttons use GoToTab and Next uses
    // NextStep. All three are decided by m_tabsFlow, which calls ShowTab through onShowTab.
    capture.onBack = [this] { RequestTab (SETUP); };
    capture.onNext = [this] { NextStep (CAPTURE); };
    capture.onLink = [this] (const juce::String&) { GoToTab (SAVE_UPLOAD); };

    auto& pack = *m_tonePack;
    pack.onNotice = [this] (const juce::String& title, const juce::String& text) { ShowMessage (title, text); };
    pack.onChanged = [this] { RefreshTabs(); };
    pack.onSuggest = [this] (ncu::TonePackPage::SUGGEST kind, const juce::String& query,
                             ncu::TonePackPage::Reply reply) { SuggestTonePack (kind, query, std::move (reply)); };
    pack.onFaq = [this] { ShowTonePackInfo(); };
    pack.onBack = [this] { RequestTab (CAPTURE); };
    pack.onNext = [this] { NextStep (TONE_PACK); };

    m_uploader->onChanged = [this] { OnUploaderChange(); };
    m_uploader->onMessage = [this] (const juce::String& markup) { OnUploadError (markup); };
    m_uploader->onSaved = [this] { OnChangesSaved(); };
    m_uploader->onTrainingFinished = [this] { OnTrainingFinished(); };

    auto& upload = *m_saveUpload;
    upload.onShowDialog = [this] (const juce::String& title, const juce::String& body, const juce::String& label,
                               std::function<void()> ok, std::function<void()> cancel) {
        ShowConfirm (title, body, label, std::move (ok), std::move (cancel));
    };
    upload.onChanged = [this] { RefreshTabs(); };
    upload.onUploadTrain = [this] { UploadTrain(); };
    upload.onShowLog = [this] (int row) { ShowTrainingLog (row); };
    upload.onDownload = [this] (int row) { DownloadRowModel (row); };
    upload.onDownloadExisting = [this] (int index) { DownloadExistingModel (index); };
    upload.onAudition = [this] (int index, bool existing) { AuditionModel (index, existing); };
    upload.onInstall = [this] (int index, bool existing) { InstallCapture (index, existing); };
    upload.onReviewLink = [this] (const juce::String&) { GoToTab (TONE_PACK); };
    upload.onGuidelinesLink = [] (const juce::String&) {
        t3b::OpenLink (t3k::Service::get().webSite + "/guides/tone-sharing-guidelines");
    };
    upload.onBack = [this] { RequestTab (TONE_PACK); };
    upload.onNext = [this] { NextStep (SAVE_UPLOAD); };

    auto& training = *m_training;
    training.isSignedIn = [this] { return IsSignedIn(); };
    training.onSignIn = [this] { StartSignIn(); };
    training.onRefresh = [this] { RefreshPages(); };
    training.onMarkStale = [this] { m_yourCaptures->MarkStale(); };
    training.onSaveUploadTab = [this] { return m_currentTab == SAVE_UPLOAD; };
    training.onAllTrained = [this] { m_confetti->Start(); };

    m_packs->onRefresh = [this] { RefreshPages(); };
    // The flow reports whether an apply is running, so the Apply button's state is the reverse of
    // the flag.
    m_settings->onApplying = [this] (bool running) { m_setup->SetApplyEnabled (! running); };
    m_settings->onStopActivity = [this] { m_capture->StopActivity(); };
    m_settings->onRefresh = [this] { RefreshPages(); };
    m_tabsFlow->currentTab = [this] { return m_currentTab; };
    m_tabsFlow->onShowTab = [this] (int tab) { ShowTab (tab); };
    m_tabsFlow->onFlashStep = [this] (int step) { FlashStep (step); };
    m_tabsFlow->onFlashTab = [this] (int tab) { ncu::Flash (*m_tabs[tab]); };
    m_tabsFlow->onChooseTonePack = [this] { ChooseTonePack(); };
    m_sessionFlow->isCaptureBusy = [this] { return IsCaptureBusy(); };
    // The pack is reset and the activity stopped before the pages redraw from the session.
    // RefreshPages is needed as well as ShowTab, because ShowTab refreshes no page for SETUP.
    m_sessionFlow->onReset = [this] {
        m_packs->ResetSession();
        StopActivity();
        RefreshPages();
        ShowTab (SETUP);
    };
    m_sessionFlow->onSetupChanged = [this] { OnSetupChanged(); };
    m_sessionFlow->onUndoSettings = [this] { UndoSettings(); };

    auto& account = *m_accountFlow;
    account.onChanged = [this] { UpdateAccount(); };
    account.onAccountShown = [this] { m_accountChip->ShowUser (GetAccount()); };
    account.onLeavePack = [this] { LeaveExistingPack(); };
    account.onRefresh = [this] { RefreshPages(); };
    account.onOwnerWork = [this] { CheckRunningTrainings(); };

    auto& yours = *m_yourCaptures;
    yours.onAudition = [this] (const t3k::Model& model) { AuditionModel (model); };
    yours.onInstall = [this] (const juce::Array<t3k::Model>& models) { InstallModels (models); };
    yours.onSignIn = [this] { ToggleSignIn(); };
}

void NamCaptureView::StopActivity()
{
    if (m_capture != nullptr)
        m_capture->StopActivity();
}

void NamCaptureView::SetKnobText (int knob, const juce::String& text)
{
    // The page takes a flag, not a number: 1 (gain) gives true, 0 (sensitivity) gives false, and
    // so would any other value.
    if (m_capture != nullptr)
        m_capture->SetKnobText (knob == kGainKnob, text);
}

// The pointer is kept for CaptureEngine as well as passed to the page, so both change together.
// Passing null clears both.
void NamCaptureView::SetCaptureDevice (ncu::CaptureTabDevice* device)
{
    m_captureDevice = device;
    if (m_capture != nullptr)
        m_capture->SetDevice (device);
}

// Null when there is no device and also when the device has no engine, so callers must test the
// result.
NamCaptureEngine* NamCaptureView::CaptureEngine() const
{
    return m_captureDevice != nullptr ? m_captureDevice->GetEngine() : nullptr;
}

void NamCaptureView::Shown()
{
    setVisible (true);
    // A component can take the keyboard focus only while it is on screen, which setVisible alone
    // does not ensure if a parent is hidden.
    if (isShowing())
        grabKeyboardFocus();
}

void NamCaptureView::CloseNow()
{
    // As Apply does: the device is not restored under a running test, take or playback.
    // The tab lets a test or playback run out on its own, so the engine is stopped too.
    StopActivity();
    // The engine is looked up when the callback runs, not when it is passed, so it is the current
    // device's, or null.
    m_settings->RestoreOnClose ([this] {
        if (auto* engine = CaptureEngine(); engine != nullptr && engine->IsRunning())
            engine->Stop();
    });
    CancelSignIn();
    setVisible (false);
    // m_listener is read after this call, so m_onClose must not delete the view. The host is told
    // last, once the view is hidden.
    if (m_onClose)
        m_onClose();
    if (m_listener != nullptr)
        m_listener->namCaptureClosed (*this);
}

// These getters are defined here because the header declares the button and tooltip classes only
// by name at that point, and turning them into their JUCE base needs the full type.
juce::Button& NamCaptureView::GetTone3000Link() { return *m_tone3000Link; }
juce::Button& NamCaptureView::GetHelpLink() { return *m_helpLink; }
juce::TooltipWindow& NamCaptureView::GetTooltipWindow() { return *m_tooltips; }
juce::Button& NamCaptureView::GetAccountChip() { return *m_accountChip; }

juce::Rectangle<int> NamCaptureView::ContentArea() const
{
    // At the design size this is y 118 to 932, 814 pixels high. The dialog stack asks for the same
    // area through its callback.
    return getLocalBounds().withTrimmedTop (kHeaderHeight);
}

// ---- tabs and gates ------------------------------------------------------------------

void NamCaptureView::ShowTab (int tab)
{
    // Switches without checking any lock; callers that need the gates go through RequestTab,
    // GoToTab or NextStep. The number is set first because RefreshTabs compares each button with
    // it to find the selected one.
    m_currentTab = tab;
    m_setup->setVisible (tab == SETUP);
    m_capture->setVisible (tab == CAPTURE);
    m_tonePack->setVisible (tab == TONE_PACK);
    m_saveUpload->setVisible (tab == SAVE_UPLOAD);
    m_yourCaptures->setVisible (tab == YOUR_CAPTURES);
    switch (tab)
    {
        case CAPTURE: m_capture->Refresh(); break;
        case TONE_PACK:
            // Set before the refreshes below, so the page and the tab buttons are both worked out
            // with the visit counted.
            m_session.tonePackVisited = true;
            m_tonePack->Refresh();
            break;
        case SAVE_UPLOAD: m_saveUpload->Refresh(); break;
        // Pairs with MarkStale, which OnUploaderChange and the training flow call; RefreshPages
        // leaves this page out.
        case YOUR_CAPTURES: m_yourCaptures->ReloadIfNeeded(); break;
        default: break;
    }
    RefreshTabs();
}

void NamCaptureView::FlashStep (int step)
{
    switch (step)
    {
        case SETUP: m_setup->FlashNeeded(); break;
        case CAPTURE: m_capture->FlashNeeded(); break;
        case TONE_PACK:
            // With no make and model in the session, the Capture tab's button flashes as well as
            // the Tone Pack page's own fields. The size test matters because OwnedArray gives null
            // for an index out of range, and that would be dereferenced here.
            if (! m_session.HasMakeModel() && m_tabs.size() >= 2)
                ncu::Flash (*m_tabs[CAPTURE]);
            m_tonePack->FlashNeeded();
            break;
        case SAVE_UPLOAD: m_saveUpload->FlashNeeded(); break;
        default: break;
    }
}

// Passes the state held by m_steps to the buttons. It is cheap to call often, since SetState
// repaints only on a change. It does more than redraw: the last call may let the account flow go
// on with uploads, so it is not a pure display refresh.
void NamCaptureView::RefreshTabs()
{
    for (auto* tab : m_tabs)
        tab->SetState (tab->index == m_currentTab, IsTabLocked (tab->index), IsStepDone (tab->index));
    m_saveUpload->SetNextEnabled (m_steps->IsStepPassed (SAVE_UPLOAD));
    // Only once the fetched account is the session's: another one must not get its work.
    m_accountFlow->UploadUnderOwner();
}

void NamCaptureView::RefreshPages()
{
    // Copied first, because the pages are built on the session and not on the uploader, and would
    // otherwise refresh with the old flag.
    m_session.uploaderBusy = m_uploader->busy;
    m_setup->Refresh();
    m_capture->Refresh();
    m_tonePack->Refresh();
    m_saveUpload->Refresh();
    RefreshTabs();
}

void NamCaptureView::OnUploaderChange()
{
    m_saveUpload->SetBusy (m_uploader->busy);
    RefreshPages();
    m_yourCaptures->MarkStale();
}

// ---- dialog stack --------------------------------------------------------------------

bool NamCaptureView::IsCaptureBusy() const
{
    // A missing page counts as idle, so this may be called while the view is being destroyed.
    return m_capture != nullptr && m_capture->GetState() != ncu::CapturePage::IDLE;
}

// ---- layout, paint, keys -------------------------------------------------------------

void NamCaptureView::resized()
{
    // Called by JUCE on a size change. A width below 1 is skipped, as the positions below are
    // measured from the right edge or the middle.
    const int w = getWidth();
    if (w < 1)
        return;
    // The 192 wide link sits in a centred 236 wide group with 22 on either side: at width 1280 it
    // starts at 522 + 22 = 544 and ends at 736, so its middle is 640.
    m_tone3000Link->setBounds ((w - 236) / 2 + 22, 28, 192, 29);
    const int d = m_signIn.GetIdealWidth();
    // The button keeps its ideal width d but is centred on a slot of at most 260 that ends 22 from
    // the right edge. At width 1280, d = 200 gives x = 1058, ending at 1258. With d = 300 the slot
    // is 998 to 1258 and the button runs from 978 to 1278, overhanging it by 20 on both sides.
    const int e = juce::jmin (d, juce::jmin (w - 44, 260));
    m_signIn.setBounds (w + (e - d) / 2 - e - 22, 18, d, 38);
    // Ends 10 pixels left of the button. paint draws the sign-in note here, so the area must be
    // worked out after the button is placed.
    m_signInNoteArea = { m_signIn.getX() - 290, m_signIn.getY(), 280, 38 };
    const int m = m_accountChip->GetIdealWidth();
    m_accountChip->setBounds (w - m - 22, m_signIn.getY(), m, 38);
    // A step of 226 leaves 10 between tabs; the fifth starts at 22 + 4 * 226 = 926 and ends at
    // 1142. Vertically 82 + 38 = 120 reaches 2 below the 118 high header, which lets the selected
    // tab run into the page.
    for (auto* tab : m_tabs)
        tab->setBounds (22 + 226 * tab->index, 82, 216, 38);
    m_helpLink->setBounds (w - 72, 82, 50, 36);
    const auto content = ContentArea();
    for (juce::Component* page : { (juce::Component*) m_setup.get(), (juce::Component*) m_capture.get(),
                                   (juce::Component*) m_tonePack.get(), (juce::Component*) m_saveUpload.get(),
                                   (juce::Component*) m_yourCaptures.get() })
        page->setBounds (content);
    // Dialogs that are open are placed again too, after the view's size has changed.
    m_dialogStack.LayOutAll();
    m_confetti->setBounds (getLocalBounds());
}

void NamCaptureView::paint (juce::Graphics& g)
{
    const int w = getWidth();
    const float cx = (float) w / 2.0f;
    g.fillAll (juce::Colour (0xff1b1b1d));
    g.setColour (juce::Colours::black);
    g.fillRect (0, 0, w, kHeaderHeight);
    {
        // Keeps the clip and the stretch to the glow; the logo and texts below are drawn without
        // them.
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (0, 0, w, kHeaderHeight);
        // A radial gradient centred on the middle of the top edge, fading out at a radius of 450.
        // The ellipse below has the same centre and radius, so the fill ends where the colour
        // does.
        juce::ColourGradient glow (juce::Colour (0xff26053a), cx, 0.0f, juce::Colours::transparentBlack, cx, 450.0f,
                                   true);
        glow.addColour (0.45, juce::Colour (0xff26053a).withAlpha (0.55f));
        // Stretches only downwards from the top edge, 450 to 490. The clip was set before this, in
        // the view's own pixels, so it still ends at the header's bottom.
        g.addTransform (juce::AffineTransform::scale (1.0f, 1.0888889f, cx, 0.0f));
        g.setGradientFill (glow);
        g.fillEllipse (cx - 450.0f, -450.0f, 900.0f, 900.0f);
    }
    ncu::DrawSvg (g, "logo", 22.0f, 24.178f, 218.508f, 33.644f, 1.0f);
    // The window's own name, where letters of no meaning ("ALX") used to be.
    g.setColour (juce::Colours::white);
    g.setFont (ncu::MakeFont (juce::Font::bold, 15.0f));
    // One line in an area centred on y 41, as the logo frame is. A text too wide is squeezed to 80
    // percent of its width at the least before it is cut short.
    g.drawFittedText (kLogoText, GetLogoTextArea(), juce::Justification::centredLeft, 1, 0.8f);
    // The note depends on the flow's state at paint time, so a sign-in that starts or ends shows
    // here only after a repaint.
    if (IsSigningIn())
    {
        g.setColour (juce::Colour (0xffaaaaaa));
        g.setFont (ncu::MakeFont (juce::Font::plain, 13.0f));
        g.drawText (ncu::ExpandPlaceholders ("Finish signing in in the web browser\u2026"), m_signInNoteArea,
                    juce::Justification::centredRight, true);
    }
    g.setColour (juce::Colour (0xff3a3a3a));
    // The same grey as a selected tab, so the two read as one surface.
    g.fillRect (ContentArea());
}

bool NamCaptureView::keyPressed (const juce::KeyPress& key)
{
    // Only a plain Escape is handled; other keys return false and go on to the parent. One press
    // does one thing: a visible top dialog takes it first, and only without one does it close the
    // asset open in Your Captures.
    if (key != juce::KeyPress::escapeKey)
        return false;
    if (auto* top = GetTopDialog(); top != nullptr && top->isVisible())
    {
        top->PressDefault();
        return true;
    }
    if (m_currentTab == YOUR_CAPTURES && m_yourCaptures->IsAssetOpen())
    {
        m_yourCaptures->CloseAsset();
        return true;
    }
    return false;
}

// ---- header and tab buttons ----------------------------------------------------------

NamCaptureView::TabButton::TabButton (const juce::String& name, int tabIndex) : juce::Button (name), index (tabIndex)
{
}

// A locked tab is not disabled: it only looks and points differently, and its click still reaches
// GoToTab, where the flow decides what happens.
void NamCaptureView::TabButton::SetState (bool isSelected, bool isLocked, bool isDone)
{
    if (isSelected == selected && isLocked == locked && isDone == done)
        return;
    selected = isSelected;
    locked = isLocked;
    done = isDone;
    setMouseCursor (locked ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor);
    repaint();
}

void NamCaptureView::TabButton::paintButton (juce::Graphics& g, bool, bool)
{
    const float w = (float) getWidth();
    const int h = getHeight();
    // The selected tab is drawn at its full height, 38 in this layout, and the others at 36, which
    // ends them exactly at the header's bottom edge (82 + 36 = 118).
    const int hb = (selected || h < 37) ? h : 36;
    juce::Path tab;
    tab.addRoundedRectangle (0.0f, 0.0f, w, (float) hb, 8.0f, 8.0f, true, true, false, false);
    g.setColour (juce::Colour (selected ? 0xff3a3a3a : 0xff262626));
    g.fillPath (tab);

    // Limited to 36 so the badge does not move when the tab is selected: (36 - 24) / 2 = 6 at
    // either height.
    const float badgeY = ((float) juce::jmin (hb, 36) - 24.0f) / 2.0f;
    // Selected is tested before locked, so a tab that is both gets the selected colours, here and
    // for the name.
    g.setColour (juce::Colour (selected ? 0xfff2b200 : locked ? 0xff3a3a3a : 0xff555555));
    g.fillEllipse (14.0f, badgeY, 24.0f, 24.0f);
    g.setColour (juce::Colour (0xff1b1b1d));
    g.setFont (ncu::MakeFont (juce::Font::bold, 14.0f));
    g.drawText (juce::String (index + 1), juce::Rectangle<float> (14.0f, badgeY, 24.0f, 24.0f),
                juce::Justification::centred);

    if (done)
        ncu::DrawCheck (g, juce::Colour (0xff7fd07f), w - 29.0f, ((float) hb - 12.0f) / 2.0f, 14.0f, 12.0f, 2.2f);

    g.setColour (juce::Colour (selected ? 0xfff2f2f2 : locked ? 0xff5e5e5e : 0xffbdbdbd));
    g.setFont (ncu::MakeFont (juce::Font::plain, 18.0f));
    // The name leaves 14 free on the right, and 16 more when there is a check mark. In a 216 wide
    // tab it then ends at 48 + 138 = 186, just before the mark at 187.
    g.drawText (getName(), 48, 0, getWidth() - 62 - (done ? 16 : 0), hb, juce::Justification::centredLeft);
}

void NamCaptureView::TextLinkButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    // Without a painter nothing is drawn. A pressed button counts as highlighted, so painters need
    // no third look.
    if (painter)
        painter (g, getLocalBounds(), highlighted || down);
}
