/*
 * Runs the tone browser: a shared scroll area holds one page at a time, or a message panel takes
 * its place, and m_page records which. Events from the nav bar, the rows and the pages start
 * flows, which fetch through m_client, fill the pages and call back here for scrolling and loading
 * more. UpdateConnection switches between the signed-in and signed-out states; on signing out it
 * stops the list flows and clears their loaded state, so a later visit loads afresh. Layout uses
 * fixed coordinates on a 1280 by 932 canvas.
 */
#include "t3b/Tone3000View.h"

#include "t3b/AssetPage.h"
#include "t3b/BrowserLookAndFeel.h"
#include "t3b/CreatorsPage.h"
#include "t3b/DiscoverPage.h"
#include "t3b/DownloadPanel.h"
#include "t3b/Flyout.h"
#include "t3b/GuidancePanel.h"
#include "t3b/KitText.h"
#include "t3b/MessagePanel.h"
#include "t3b/Nav.h"
#include "t3b/NavButtons.h"
#include "t3b/ResultRow.h"
#include "t3b/ResultsPage.h"
#include "t3b/ScrollArea.h"
#include "t3b/YourTonesPage.h"
#include "t3b/flows/ClientSeams.h"
#include "t3k/AuthFlow.h"
#include "t3k/Service.h"
#include "widgets/PopupMenuSeam.h"

// The order of construction matters. The flows take references to the pages, so the pages come
// before MakeFlows; setSize() runs resized(), which uses the nav, the scroll area and the four
// list pages without null checks; UpdateConnection comes last because it needs all of these.
Tone3000View::Tone3000View (const juce::String& title, SkinManager* skin) : m_title (title)
{
    m_lookAndFeel = std::make_unique<BrowserLookAndFeel>();
    setLookAndFeel (m_lookAndFeel.get());
    setWantsKeyboardFocus (true);
    setOpaque (true);

    std::unique_ptr<juce::Drawable> logo;
    juce::Point<int> logoSize;
    t3b::LoadAppLogo (skin, logo, logoSize);
    m_nav = std::make_unique<t3b::Nav> (std::move (logo), logoSize);
    m_nav->onSearch = [this] { t3b::NavFlow::Search (*this, m_nav->GetTab()); };
    m_nav->onGearChanged = [this] { t3b::NavFlow::GearChanged (*this, m_nav->GetTab()); };
    m_nav->onTabChanged = [this] (int tab) {
        HideFlyout();
        t3b::NavFlow::TabChanged (*this, tab, m_connected);
    };
    m_nav->onHeightChanged = [this] { resized(); };
    m_nav->onCreatorSortChanged = [this] { LoadCreators(); };
    m_nav->requestSuggestions = [this] (t3b::Nav::MORE_FIELD field, const juce::String& term,
                                        std::function<void (const juce::Array<t3b::SUGGESTION>&)> reply) {
        m_suggestions.Request ((int) field, term, std::move (reply));
    };
    m_nav->onBack = [this] { GoBack(); };
    m_nav->onHelp = [] { t3b::OpenLink (t3k::Service::get().webSite); };
    m_nav->onAccount = [this] { ShowAccountMenu(); };
    m_nav->onSort = [this] { ShowSortMenu(); };
    addAndMakeVisible (*m_nav);

    m_scrollArea = std::make_unique<ScrollArea>();
    m_scrollArea->onVisibleAreaChanged = [this] (juce::Rectangle<int>) { ScrollChanged(); };
    addChildComponent (*m_scrollArea);

    m_resultsPage = std::make_unique<t3b::ResultsPage>();
    m_discoverPage = std::make_unique<t3b::DiscoverPage>();
    m_creatorsPage = std::make_unique<t3b::CreatorsPage>();
    m_yourTonesPage = std::make_unique<t3b::YourTonesPage>();
    auto open = [this] (const t3k::Tone& tone) { OpenAsset (tone); };
    auto hover = [this] (t3b::ResultRow* row, bool entered) { RowHoverChanged (row, entered); };
    m_resultsPage->onOpen = open;
    m_resultsPage->onHover = hover;
    // m_search does not exist yet; the lambda reads the member when it is called, which is after
    // MakeFlows has set it.
    m_resultsPage->onRetry = [this] { m_search->GetList().Retry(); };
    m_discoverPage->onOpen = open;
    m_discoverPage->onHover = hover;
    m_discoverPage->onRetry = [this] (t3b::DiscoverPage::FEED feed) {
        if (feed == t3b::DiscoverPage::TRENDING)
            LoadTrending();
        else
            LoadLatest();
    };
    m_creatorsPage->onRetry = [this] { LoadCreators(); };
    m_creatorsPage->onOpen = [this] (const t3k::PublicUser& user) { SearchCreator (user.username); };
    m_yourTonesPage->onSectionChanged = [this] { ReloadYourTones(); };
    auto& yours = m_yourTonesPage->GetResults();
    yours.onOpen = open;
    yours.onHover = hover;
    yours.onRetry = [this] { m_yourTones->GetList().Retry(); };

    m_messagePanel = std::make_unique<MessagePanel>();
    addChildComponent (*m_messagePanel);
    m_flyout = std::make_unique<t3b::Flyout>();
    addChildComponent (*m_flyout);

    MakeFlows();
    m_client.addChangeListener (this);
    setSize (1280, 932);
    UpdateConnection();
}

void Tone3000View::MakeFlows()
{
    m_search = std::make_unique<t3b::ToneSearchFlow> (*m_resultsPage, t3b::SearchThrough (m_client));
    // A landed page need not move the view, so the check for more results is made here as well as
    // in ScrollChanged.
    m_search->onPageLanded = [this] {
        UpdateSearchSummary();
        LoadMoreIfNeeded();
    };
    // The flow gets a function instead of values, so it reads the section, search text and gear as
    // they stand at the moment it asks.
    auto filters = [this] {
        return t3b::YourTonesFlow::FILTERS { m_yourTonesPage->GetSections().GetSelected(), m_nav->GetSearchField().GetText(),
                                             m_nav->GetGearId(), m_nav->GetGearLabel() };
    };
    m_yourTones = std::make_unique<t3b::YourTonesFlow> (m_yourTonesPage->GetResults(), filters, t3b::ListsThrough (m_client));
    m_yourTones->onSummary = [this] (const juce::String& text) { m_yourTonesPage->SetSummary (text); };
    m_yourTones->onPageLanded = [this] { LoadMoreIfNeeded(); };
    m_signIn = std::make_unique<t3b::SignInFlow> ([] { return t3k::createAuthFlow(); });
    m_signIn->onWaiting = [this] {
        ShowMessage ("Finish signing in in your browser. You'll be brought back here automatically.", "Cancel", [this] { m_signIn->Cancel(); });
    };
    m_signIn->onFailed = [this] (const juce::String& why) { ShowMessage ("Sign-in failed: " + why, "Sign in", [this] { StartSignIn(); }); };
    // Canceling goes back through UpdateConnection, which replaces the waiting message with the
    // one for the signed-out state.
    m_signIn->onCanceled = [this] { UpdateConnection(); };
    m_trending = std::make_unique<t3b::ToneFeedFlow> (m_discoverPage->GetFeed (t3b::DiscoverPage::TRENDING), "Loading trending tones");
    m_latest = std::make_unique<t3b::ToneFeedFlow> (m_discoverPage->GetFeed (t3b::DiscoverPage::LATEST), "Loading latest tones");
    m_trending->onLanded = m_latest->onLanded = [this] { ScrollChanged(); };
    t3b::AskThrough (m_suggestions, m_client);
    m_creators = std::make_unique<t3b::CreatorListFlow> (*m_creatorsPage, t3b::UsersThrough (m_client));
    m_creators->onLanded = [this] { ScrollChanged(); };
    m_detail = std::make_unique<t3b::ToneDetailFlow> (t3b::ToneThrough (m_client));
    m_detail->onLanded = [this] {
        m_nav->SetBackRight (m_assetPage->GetContentRight());
        ScrollChanged();
    };
    m_guidance.onSettingChanged = [this] (int setting) {
        auditionGuidance = (AUDITION_GUIDANCE) setting;
        if (onAuditionGuidanceChanged)
            onAuditionGuidanceChanged (auditionGuidance);
    };
    m_downloads = std::make_unique<t3b::ModelDownloadFlow> (t3b::DownloadThrough (m_client));
    m_downloads->onProgress = [this] (const juce::String& status, double progress) { ShowDownloadProgress (status, progress); };
    m_downloads->onEnded = [this] { EndBusy(); };
    m_downloads->onAlert = [this] (const juce::String& text) { Alert (text); };
    m_downloads->onAudition = [this] (const juce::String& name, const juce::MemoryBlock& data) {
        if (listener != nullptr)
            listener->tone3000AuditionModel (*this, name, data);
    };
    m_downloads->onInstall = [this] (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& data) {
        // The listener has first say: the models are saved from here when there is no listener or
        // when it returns false.
        if (listener == nullptr || ! listener->tone3000InstallModels (*this, names, data))
            SaveModels (names, data);
    };
}

Tone3000View::~Tone3000View()
{
    // The timer and the client are cut off first, so neither can call into the view while its
    // pages are being destroyed.
    stopTimer();
    m_client.removeChangeListener (this);
    // A sign-in under way ends while every page lives; the flows go with the members.
    m_signIn->Cancel();
    // The scroll area only borrows its page, so it lets go before the pages are destroyed.
    m_scrollArea->setViewedComponent (nullptr, false);
    m_flyout.reset();
    m_guidancePanel.reset();
    m_downloadPanel.reset();
    m_messagePanel.reset();
    m_assetPage.reset();
    m_closedPages.clear();
    m_yourTonesPage.reset();
    m_creatorsPage.reset();
    m_discoverPage.reset();
    m_resultsPage.reset();
    m_scrollArea.reset();
    m_nav.reset();
    // The view must drop its pointer before the m_lookAndFeel member is destroyed.
    setLookAndFeel (nullptr);
}

void Tone3000View::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &m_client)
        UpdateConnection();
}

// Runs once at construction and then for each change the client broadcasts, so the connected
// branch has to stand repetition: the user is fetched only on the step from disconnected to
// connected, and the page changes only if the message panel is showing.
void Tone3000View::UpdateConnection()
{
    const bool wasConnected = m_connected;
    m_connected = m_client.isConnected();
    if (m_connected)
    {
        m_nav->SetAccount (true, m_user.username, m_user.avatar_url);
        if (! wasConnected)
        {
            // The reply is tied to m_accountScope, which the signed-out branch resets. A failed
            // reply leaves the account as it was.
            m_client.getUser (m_accountScope.wrap ([this] (t3k::Result<t3k::User> result) {
                if (! result.ok())
                    return;
                m_user = *result.value;
                // The username wins; the display name stands in only when the username is empty
                // and the display name is not.
                const auto name = m_user.username.isEmpty() && m_user.display_name.isNotEmpty() ? m_user.display_name
                                                                                                 : m_user.username;
                m_nav->SetAccount (true, name, m_user.avatar_url);
            }));
        }
        if (m_page == MESSAGE_PAGE)
        {
            m_nav->SetTab (0);
            ShowPage (SEARCH_PAGE);
            // A view that is not showing starts no search here; ViewShown does it when the view
            // appears.
            if (! m_search->IsStarted() && isShowing())
                StartSearch();
        }
        return;
    }

    m_user = {};
    m_accountScope.reset();
    m_nav->SetAccount (false, {}, {});
    m_search->Stop();
    m_detail->Stop();
    m_resultsPage->Clear();
    m_trending->Stop();
    m_latest->Stop();
    // Clearing this flag, like m_creatorsLoaded below, makes the next visit to the page load it
    // again.
    m_discoverLoaded = false;
    m_discoverPage->Clear();
    m_creators->Stop();
    m_creatorsLoaded = false;
    m_creatorsPage->Clear();
    m_yourTones->Stop();
    ShowPage (MESSAGE_PAGE);
    // These are zeroed after ShowPage because its RememberScroll call stores the position of the
    // page being left, which would otherwise survive the sign-out.
    m_discoverScroll = m_creatorsScroll = m_yourTonesScroll = 0;
    RetireAsset();
    // While a sign-in is under way its own message stays up instead of being replaced by the
    // signed-out text.
    if (! m_signIn->IsSigningIn())
        ShowMessage (t3b::SignInFlow::SignedOutText (wasConnected, m_client.lastSessionEnd() == t3k::Client::SessionEnd::signedOut),
                     "Sign in", [this] { StartSignIn(); });
}

void Tone3000View::StartSignIn()
{
    m_signIn->Start();
}

void Tone3000View::ShowAccountMenu()
{
    if (! m_connected)
    {
        StartSignIn();
        return;
    }
    // The menu is asynchronous, so a second click can arrive while it is open. The callback clears
    // the flag before it looks at the result, so dismissing the menu with no choice also allows it
    // to open again.
    if (m_accountMenuOpen)
        return;
    juce::PopupMenu menu;
    menu.addItem (1, "Profile", m_user.url.isNotEmpty());
    menu.addSeparator();
    menu.addColouredItem (2, "Log Out", juce::Colour (0xffff8a8a));
    menu.setLookAndFeel (m_lookAndFeel.get());
    const auto button = getLocalArea (&m_nav->GetAccountButton(), m_nav->GetAccountButton().getLocalBounds());
    // The target is a strip 180 wide and 1 high, right-aligned with the button and 6 below it. A
    // button ending at x 1200 and y 60 gives a strip from 1020 to 1200 at y 66, then converted to
    // screen coordinates.
    const auto target = localAreaToGlobal (juce::Rectangle<int> (button.getRight() - 180, button.getBottom() + 6, 180, 1));
    const auto options = juce::PopupMenu::Options().withTargetScreenArea (target).withMinimumWidth (180).withParentComponent (this);
    m_accountMenuOpen = true;
    m_nav->SetAccountMenuOpen (true);
    PopupMenuSeam::ShowAsync (menu, options, m_lifeScope.wrap ([this] (int result) {
        m_accountMenuOpen = false;
        m_nav->SetAccountMenuOpen (false);
        if (result == 1)
            t3b::OpenLink (m_user.url);
        else if (result == 2)
            m_client.signOut();
    }));
}

void Tone3000View::ShowMessage (const juce::String& text, const juce::String& buttonText, std::function<void()> action)
{
    m_messagePanel->message = text;
    m_messagePanel->onAction = std::move (action);
    m_messagePanel->button.setButtonText (buttonText);
    m_messagePanel->button.setTitle (buttonText);
    // An empty button text gives a message with no button.
    m_messagePanel->button.setVisible (buttonText.isNotEmpty());
    // The panel's bounds may be unchanged, in which case JUCE would not call resized() itself, so
    // the new text and button are laid out by hand.
    m_messagePanel->resized();
    m_messagePanel->repaint();
    ShowPage (MESSAGE_PAGE);
}

// Stores the view position in the slot of the current page. The asset and message pages have no
// slot, so leaving them changes nothing.
void Tone3000View::RememberScroll()
{
    const int y = m_scrollArea->getViewPositionY();
    if (m_page == SEARCH_PAGE)
        m_searchScroll = y;
    else if (m_page == DISCOVER_PAGE)
        m_discoverScroll = y;
    else if (m_page == CREATORS_PAGE)
        m_creatorsScroll = y;
    else if (m_page == YOUR_TONES_PAGE)
        m_yourTonesScroll = y;
}

void Tone3000View::ShowPage (int page)
{
    // This must come before m_page and the viewed component change, since RememberScroll picks the
    // slot by m_page and reads the position from the scroll area. Going from Discover at 300 to
    // Search stores 300 in m_discoverScroll.
    if (page != m_page)
        RememberScroll();
    m_page = page;
    HideFlyout();
    if (page == MESSAGE_PAGE)
    {
        m_scrollArea->setVisible (false);
        m_messagePanel->setVisible (true);
        m_nav->SetMode (0);
    }
    else
    {
        // The casts give the branches of the conditional a common type. Page values not tested
        // here fall through to the Your Tones page.
        juce::Component* content = page == SEARCH_PAGE     ? (juce::Component*) m_resultsPage.get()
                                   : page == DISCOVER_PAGE ? (juce::Component*) m_discoverPage.get()
                                   : page == CREATORS_PAGE ? (juce::Component*) m_creatorsPage.get()
                                   : page == ASSET_PAGE    ? (juce::Component*) m_assetPage.get()
                                                           : (juce::Component*) m_yourTonesPage.get();
        if (m_scrollArea->getViewedComponent() != content)
            m_scrollArea->setViewedComponent (content, false);
        m_scrollArea->setVisible (true);
        m_messagePanel->setVisible (false);
        m_nav->SetMode (page == SEARCH_PAGE ? (m_search->IsStarted() ? 1 : 0) : page == ASSET_PAGE ? 2 : 0);
    }
    // The scroll area may report no change after a swap, so the new page is told its position
    // directly.
    ScrollChanged();
}

void Tone3000View::ScrollTo (int y)
{
    m_scrollArea->setViewPosition (0, y);
}

// Returns true only if the page really changed, and the callers load data only then. The tab is
// set in every case, even while disconnected.
bool Tone3000View::SwitchToList (int tab, int page, int scroll)
{
    m_nav->SetTab (tab);
    if (! m_connected || m_page == page)
        return false;
    // The saved position is applied once the target page is in the scroll area, and the asset is
    // closed last, when it is no longer the page on view.
    ShowPage (page);
    ScrollTo (scroll);
    CloseAsset();
    return true;
}

void Tone3000View::ShowSearchPage()
{
    if (SwitchToList (0, SEARCH_PAGE, m_searchScroll) && ! m_search->IsStarted())
        StartSearch();
}

void Tone3000View::ShowDiscoverPage()
{
    if (SwitchToList (1, DISCOVER_PAGE, m_discoverScroll) && ! m_discoverLoaded)
    {
        // Set before the loads start, so coming back while they are still running does not start
        // them twice.
        m_discoverLoaded = true;
        LoadTrending();
        LoadLatest();
    }
}

void Tone3000View::ShowCreatorsPage()
{
    if (SwitchToList (2, CREATORS_PAGE, m_creatorsScroll) && ! m_creatorsLoaded)
    {
        m_creatorsLoaded = true;
        LoadCreators();
    }
}

void Tone3000View::ShowYourTonesPage()
{
    if (SwitchToList (3, YOUR_TONES_PAGE, m_yourTonesScroll) && ! m_yourTones->IsLoaded())
        ReloadYourTones();
}

void Tone3000View::RowHoverChanged (t3b::ResultRow* row, bool entered)
{
    if (entered)
        SetHoveredRow (row);
    else if (row != nullptr && m_hoveredRow.get() == row)
        HideFlyout();
}

void Tone3000View::SetHoveredRow (juce::Component* row)
{
    m_hoveredRow = row;
    // Starting the timer again restarts the 150 ms wait, so sweeping across several rows opens the
    // flyout just for the one the pointer rests on.
    startTimer (150);
}

void Tone3000View::timerCallback()
{
    // Stopping at once makes the timer fire a single time per hover.
    stopTimer();
    // The cast gives null for a cleared pointer as well as for a component of another type. The
    // row may also have gone off screen, or the page may have changed, during the wait.
    auto* row = dynamic_cast<t3b::ResultRow*> (m_hoveredRow.get());
    if (row == nullptr || ! (m_page == SEARCH_PAGE || m_page == DISCOVER_PAGE || m_page == YOUR_TONES_PAGE)
        || ! row->isShowing())
        return;
    const auto& images = row->GetTone().images;
    m_flyout->GetArt().SetUrl (images.isEmpty() ? juce::String() : images[0]);
    const auto anchor = getLocalArea (row, row->GetThumbnailBounds());
    auto area = m_scrollArea->getBounds();
    // Taking 14 off the scroll area's width of 1278 leaves 1264, the page width set in resized(),
    // so the flyout is placed against the page alone.
    area.setWidth (juce::jmax (0, area.getWidth() - 14));
    m_flyout->PlaceNear (anchor, area);
    m_flyout->setVisible (true);
    m_flyout->toFront (false);
}

void Tone3000View::HideFlyout()
{
    stopTimer();
    m_hoveredRow = nullptr;
    // The flyout is null until the constructor has made it, and again once the destructor has
    // reset it, which happens before the pages go.
    if (m_flyout != nullptr)
        m_flyout->setVisible (false);
}

// Passes the position on to the current page. The flyout is hidden because the row it was anchored
// to may have moved; Search and Your Tones also check here whether to load more.
void Tone3000View::ScrollChanged()
{
    const int y = m_scrollArea->getViewPositionY();
    HideFlyout();
    if (m_page == SEARCH_PAGE)
        m_resultsPage->SetScrollTop (y);
    else if (m_page == DISCOVER_PAGE)
        m_discoverPage->SetScrollTop (y);
    else if (m_page == CREATORS_PAGE)
        m_creatorsPage->SetScrollTop (y);
    else if (m_page == YOUR_TONES_PAGE)
        m_yourTonesPage->SetScrollTop (y);
    else if (m_page == ASSET_PAGE && m_assetPage != nullptr)
        m_assetPage->SetScrollTop (y);
    if (m_page == SEARCH_PAGE || m_page == YOUR_TONES_PAGE)
        LoadMoreIfNeeded();
}

void Tone3000View::resized()
{
    // The extra row of filters adds 60 to the header, so the content height falls from 618 to 558
    // and still ends at 900, where paint() draws the footer.
    const int header = m_nav->IsMoreEffectivelyOpen() ? 342 : 282;
    m_nav->setBounds (0, 0, 1280, header);
    const juce::Rectangle<int> content (0, header, 1278, 900 - header);
    m_scrollArea->setBounds (content);
    m_messagePanel->setBounds (content);
    for (juce::Component* page : { (juce::Component*) m_resultsPage.get(), (juce::Component*) m_discoverPage.get(),
                                   (juce::Component*) m_creatorsPage.get(), (juce::Component*) m_yourTonesPage.get(),
                                   (juce::Component*) m_assetPage.get() })
        if (page != nullptr)
            page->setSize (1264, juce::jmax (1, page->getHeight()));
    m_resultsPage->UpdateLayout();
    m_discoverPage->UpdateLayout();
    m_creatorsPage->UpdateLayout();
    m_yourTonesPage->UpdateLayout();
    if (m_assetPage != nullptr)
        m_assetPage->UpdateLayout();
    if (m_downloadPanel != nullptr)
        m_downloadPanel->setBounds (getLocalBounds());
    if (m_guidancePanel != nullptr)
        m_guidancePanel->setBounds (getLocalBounds());
    HideFlyout();
    ScrollChanged();
}

void Tone3000View::paint (juce::Graphics& g)
{
    // The view is declared opaque, so every pixel has to be filled here before anything else is
    // drawn.
    g.fillAll (juce::Colour (0xff000000));
    {
        juce::Graphics::ScopedSaveState state (g);
        // Scaling y about the top edge stretches the glow from 450 to 490 high while its width
        // stays 900. The saved state ends with this block, so the footer below is drawn unscaled.
        g.addTransform (juce::AffineTransform::scale (1.0f, 1.0888889f, 640.0f, 0.0f));
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff26053a), 640.0f, 0.0f, juce::Colours::black, 1090.0f,
                                                 0.0f, true));
        g.fillEllipse (190.0f, 0.0f, 900.0f, 450.0f);
    }
    g.setColour (juce::Colour (0xff2b2b2b));
    g.fillRect (0, 900, 1280, 32);
    g.setColour (juce::Colour (0xff1a1a1a));
    g.fillRect (0, 900, 1280, 1);
    g.setColour (juce::Colour (0xff6a6a6a));
    // Draws three nested diagonals in the bottom right corner: the first runs from (1272, 928) to
    // (1276, 924), the third from (1264, 928) to (1276, 916).
    for (int i = 1; i <= 3; ++i)
        g.drawLine ((float) (1276 - 4 * i), 928.0f, 1276.0f, (float) (928 - 4 * i), 1.0f);
}

bool Tone3000View::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    // Each Escape undoes one layer, the topmost first: guidance, then a running download, then the
    // asset page, and finally the view itself. Other keys return false so that they can be handled
    // elsewhere.
    if (m_guidancePanel != nullptr)
        CloseGuidance (false);
    else if (busy)
        CancelDownloads();
    else if (m_page == ASSET_PAGE)
        GoBack();
    else
        Close();
    return true;
}

void Tone3000View::Close()
{
    // Open guidance and running downloads are ended before the view is hidden, and the callbacks
    // come last. The listener gets tone3000CancelInstall on every close, even if nothing was being
    // downloaded.
    HideFlyout();
    if (m_guidancePanel != nullptr)
        CloseGuidance (false);
    if (busy)
        CancelDownloads();
    setVisible (false);
    if (onClose)
        onClose();
    if (listener != nullptr)
        listener->tone3000CancelInstall (*this);
}

void Tone3000View::ViewShown()
{
    setVisible (true);
    // Being visible is not enough to take the focus: a parent may still be hidden, so isShowing()
    // is checked.
    if (isShowing())
        grabKeyboardFocus();
    // Starts the first search that UpdateConnection left out if the connection came while the view
    // was hidden.
    if (m_connected && ! m_search->IsStarted())
        StartSearch();
}
