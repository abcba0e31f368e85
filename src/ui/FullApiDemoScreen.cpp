/*
 * Switches one screen between a welcome panel and a sidebar of catalogue sections as the client's
 * sign-in state changes. connect() and disconnect() only start a change: the client's broadcast
 * reaches changeListenerCallback(), and refreshConnectionState() then creates or deletes the
 * sections and sets what is visible. selectSection() shows one section and activates it, and the
 * sections call back into the screen to report errors and open tones. The section names, the
 * sidebar, the creation order and showSearch() must all agree on the same indexes.
 */
#include "ui/FullApiDemoScreen.h"

#include "t3k/Client.h"
#include "t3k/DisplayTexts.h"
#include "t3k/Service.h"
#include "t3k/audio/PreviewPlayer.h"
#include "ui/DemoSections.h"
#include "ui/BrowseSections.h"
#include "ui/SearchSection.h"
#include "ui/Kit.h"

namespace ui
{
namespace
{
const char* const kGearIds[] = { "amp", "amp-cab", "pedal", "outboard", "cab", "space", "experimental" };

juce::String webSiteHost()
{
    return juce::URL (t3k::Service::get().webSite).getDomain();
}
} // namespace

std::vector<std::pair<juce::String, juce::String>> gearChoices (const juce::String& allLabel)
{
    // The empty id comes first and the rest keep the order of kGearIds: combo id 3 is index 2 in
    // choiceValue(), which gives "amp-cab".
    std::vector<std::pair<juce::String, juce::String>> choices { { allLabel, {} } };
    for (const char* id : kGearIds)
        choices.emplace_back (t3k::gearLabel (id), id);
    return choices;
}

const char* const FullApiDemoScreen::kSectionNames[kSections] = { "Your Tones", "Discover", "Search", "Makes & Tags", "Creators", "Profile" };

void FullApiDemoScreen::SidebarItem::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    const auto& p = palette();
    const bool selected = getToggleState();
    if (highlighted || selected)
    {
        g.setColour (selected ? p.accent.withAlpha (0.08f) : p.raised);
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 8.0f);
    }
    g.setColour (selected ? p.accent : p.textMuted);
    g.setFont (makeFont (14.0f, selected ? bold : plain));
    g.drawFittedText (getButtonText(), juce::Rectangle<int> (12, 0, juce::jmax (0, getWidth() - 24), getHeight()),
                      juce::Justification::centredLeft, 1, 1.0f);
}

// The base class is built before the brand member, so title and subtitle are read before
// brandToUse is moved from.
FullApiDemoScreen::FullApiDemoScreen (Navigator& nav, ToneDetailScreen::Brand brandToUse)
    : Screen (nav, brandToUse.title, brandToUse.subtitle, {}), brand (std::move (brandToUse))
{
    backButton.setVisible (false);
    resized();
    repaint();

    showWelcome();
    welcome.action.setButtonText ("Continue with TONE3000");
    welcome.action.setVisible (true);
    welcome.action.onClick = [this] { connect(); };
    addAndMakeVisible (welcome);

    setStyle (cancel, ghost);
    cancel.onClick = [this] {
        if (m_authFlow != nullptr)
            m_authFlow->cancel();
    };
    addChildComponent (cancel);

    setStyle (browse, secondary);
    browse.onClick = [] { openUrl (t3k::Service::get().webSite + "/tones"); };
    setStyle (disconnectButton, ghost);
    disconnectButton.onClick = [this] { disconnect(); };

    const std::pair<juce::Component*, int> actions[] = { { &disconnectButton, 100 }, { &browse, 150 }, { &accountBadge, 160 } };
    for (const auto& [component, width] : actions)
    {
        addAndMakeVisible (*component);
        headerActions.emplace_back (component, width);
        resized();
    }

    for (int i = 0; i < kSections; ++i)
    {
        auto item = std::make_unique<SidebarItem> (kSectionNames[i]);
        item->onClick = [this, i] { selectSection (i); };
        addChildComponent (*item);
        sidebarItems.push_back (std::move (item));
    }

    // Listening starts before the first refresh. The refresh is then called directly, because an
    // account that is already signed in may cause no broadcast.
    if (auto* client = t3k::Client::instance())
        client->addChangeListener (this);
    refreshConnectionState();
}

// Broadcasts are cut off first so that none reaches a half-destroyed screen. The sections hold a
// reference to this screen and m_search points at one of them, so the pointer is cleared and the
// sections deleted while the screen's other members still exist.
FullApiDemoScreen::~FullApiDemoScreen()
{
    if (auto* client = t3k::Client::instance())
        client->removeChangeListener (this);
    m_search = nullptr;
    m_sections.clear();
    sidebarItems.clear();
    dropAuthFlow();
}

void FullApiDemoScreen::dropAuthFlow()
{
    // A flow destroyed while it runs leaves its redirect listener and browser page behind;
    // its Canceled report belongs to nobody any more.
    m_flowScope.reset();
    // The scope has to be reset before this call. Otherwise the cancel could run the handler set
    // in connect(), which releases m_authFlow and rewrites the welcome panel in the middle of this
    // method.
    if (m_authFlow != nullptr)
        m_authFlow->cancel();
    m_authFlow.reset();
}

FullApiDemoScreen::Section* FullApiDemoScreen::getSection (int index) const
{
    return juce::isPositiveAndBelow (index, (int) m_sections.size()) ? m_sections[(size_t) index].get() : nullptr;
}

void FullApiDemoScreen::showWelcome()
{
    const auto& name = brand.title;
    welcome.title.setText (name + juce::String::fromUTF8 (" \xc3\x97 TONE3000"), juce::dontSendNotification);
    welcome.message.setText ("Browse TONE3000, a library of Neural Amp Modeler (NAM) captures and IRs of real gear created by a global "
                             "community of musicians, and download models for "
                                 + name + ". Sign-in opens " + webSiteHost() + " in your browser; " + name
                                 + " receives the sign-in automatically.",
                             juce::dontSendNotification);
    welcome.resized();
}

void FullApiDemoScreen::refreshConnectionState()
{
    auto* client = t3k::Client::instance();
    m_connected = client != nullptr && client->isConnected();

    welcome.setVisible (! m_connected);
    cancel.setVisible (! m_connected && m_authFlow != nullptr);
    disconnectButton.setVisible (m_connected);
    browse.setVisible (m_connected);
    accountBadge.setVisible (m_connected);
    for (auto& item : sidebarItems)
        item->setVisible (m_connected);

    customBannerLayout = true;
    if (m_connected)
    {
        maxContentWidth = 0;
        contentInset = 0;
        // Later broadcasts while signed in find the sections present and keep them, with their
        // data and the selection. They are added in the order of kSectionNames: sidebar item i
        // opens m_sections[i], and showSearch() counts on the search being at index 2.
        if (m_sections.empty())
        {
            m_sections.push_back (std::make_unique<LibrarySection> (*this));
            m_sections.push_back (std::make_unique<DiscoverSection> (*this));
            auto search = std::make_unique<SearchSection> (*this);
            m_search = search.get();
            m_sections.push_back (std::move (search));
            m_sections.push_back (std::make_unique<TaxonomySection> (*this));
            m_sections.push_back (std::make_unique<CreatorsSection> (*this));
            m_sections.push_back (std::make_unique<ProfileSection> (*this));
            for (auto& section : m_sections)
                if (section != nullptr)
                    addChildComponent (*section);
            selectSection (0);
            // This answer fills only the header badge. A failure raises no banner here, and the
            // profile section asks for the user on its own.
            client->getUser (scope.wrap ([this] (t3k::Result<t3k::User> result) {
                if (result.ok())
                    accountBadge.setUser (*result.value, false);
            }));
        }
    }
    else
    {
        maxContentWidth = 860;
        contentInset = 24;
        // The raw pointer is cleared before the section it points at is deleted. The loaded flags
        // go with the sections, so the next sign-in starts with fresh requests.
        m_search = nullptr;
        m_sections.clear();
    }
    resized();
}

void FullApiDemoScreen::selectSection (int index)
{
    m_currentSection = index;
    for (int j = 0; j < (int) m_sections.size(); ++j)
        if (auto* section = m_sections[(size_t) j].get())
            section->setVisible (j == index);
    // A notified toggle counts as a click in JUCE, and the item's onClick would call
    // selectSection() again; dontSendNotification prevents that.
    for (int j = 0; j < (int) sidebarItems.size(); ++j)
        sidebarItems[(size_t) j]->setToggleState (j == index, juce::dontSendNotification);
    if (auto* section = getSection (index))
        section->activate();
    resized();
}

void FullApiDemoScreen::connect()
{
    banner.setMessage ({}, true);
    resized();

    t3k::FlowRequest request;
    request.kind = t3k::FlowRequest::SignIn;
    request.filters.architecture = 2;
    request.menubar = true;

    // This also resets m_flowScope, so it has to come before the scope wraps the new flow's report
    // below.
    dropAuthFlow();
    m_authFlow = t3k::createAuthFlow();

    welcome.action.setEnabled (false);
    welcome.title.setText ("Waiting for TONE3000...", juce::dontSendNotification);
    welcome.message.setText ("Finish signing in in your browser. You'll be brought back here automatically.", juce::dontSendNotification);
    welcome.resized();
    cancel.setVisible (true);
    resized();

    m_authFlow->start (request, m_flowScope.wrap ([this] (t3k::FlowResult result) {
        // The flow is still on the stack of its own callback: let it go after it returns.
        std::shared_ptr<t3k::AuthFlow> finished (m_authFlow.release());
        // The queued empty lambda keeps the flow alive after this callback returns, so it is
        // deleted on a later turn of the message loop. A shared_ptr is used because callAsync()
        // takes a std::function, which needs a copyable lambda. m_authFlow is already null, so
        // isSignInRunning() answers false from here on.
        juce::MessageManager::callAsync ([finished] {});
        welcome.action.setEnabled (true);
        showWelcome();
        cancel.setVisible (false);
        // Any other outcome leaves the banner empty; a sign-in that worked changes the screen
        // through the client's broadcast.
        if (result.outcome == t3k::FlowResult::Failed)
            banner.setMessage ("Sign-in failed: " + result.error, true);
        resized();
    }));
}

void FullApiDemoScreen::disconnect()
{
    if (auto* player = t3k::audio::PreviewPlayer::instance())
        player->stop();
    if (auto* client = t3k::Client::instance())
        client->signOut();
}

void FullApiDemoScreen::openTone (const t3k::Tone& tone)
{
    ToneDetailOptions options;
    options.showFavorite = true;
    options.showDownload = true;
    navigator.push (std::make_unique<ToneDetailScreen> (navigator, brand, tone.id, options));
}

void FullApiDemoScreen::showError (const t3k::Error& error, const juce::String& context)
{
    banner.setMessage (t3k::describeError (error, context), true);
    resized();
}

void FullApiDemoScreen::showSearch (const t3k::ToneSearch& search)
{
    if (m_search == nullptr)
        return;
    selectSection (2);
    m_search->applySearch (search);
}

void FullApiDemoScreen::changeListenerCallback (juce::ChangeBroadcaster*)
{
    auto* client = t3k::Client::instance();
    // m_connected still holds the state of the last refresh, so true with a disconnected client
    // means the session has just ended. Refreshing first would overwrite it and no message would
    // appear. Only an end recorded as signedOut gets the neutral text; a missing client counts as
    // an ended session.
    if (m_connected && (client == nullptr || ! client->isConnected()))
    {
        if (client != nullptr && client->lastSessionEnd() == t3k::Client::SessionEnd::signedOut)
            banner.setMessage ("Signed out.", false);
        else
            banner.setMessage ("Your TONE3000 session has ended. Connect again.", true);
        resized();
    }
    refreshConnectionState();
}

void FullApiDemoScreen::layoutBanner (juce::Rectangle<int>& area)
{
    if (banner.getText().isEmpty())
        return;
    // The caller's area shrinks by the banner and a gap: 500 high with a banner of 40 leaves 448.
    const int bh = juce::jmin (area.getHeight(), banner.heightForWidth (area.getWidth()));
    banner.setBounds (area.removeFromTop (bh));
    area.removeFromTop (juce::jmin (12, area.getHeight()));
}

void FullApiDemoScreen::layoutContent (juce::Rectangle<int> r)
{
    if (! m_connected)
    {
        m_sidebarBounds = {};
        layoutBanner (r);
        const auto panel = r.withSizeKeepingCentre (juce::jmin (r.getWidth(), 480), juce::jmin (r.getHeight(), 320));
        welcome.setBounds (panel);
        // Cancel covers the bottom 30 pixels of the panel: content of 860 by 600 at the origin
        // puts the panel at (190, 140) and the button at (385, 430). When the content is no taller
        // than the button, it is centred on the content instead.
        if (r.getHeight() <= 30)
            cancel.setBounds (juce::Rectangle<int> (90, 30).withCentre (r.getCentre()).withX (panel.getCentreX() - 45));
        else
            cancel.setBounds (panel.getCentreX() - 45, panel.getBottom() - 30, 90, 30);
        return;
    }

    const int sidebarWidth = juce::jmin (r.getWidth(), 200);
    m_sidebarBounds = { r.getX(), r.getY(), sidebarWidth, r.getHeight() };
    int y = r.getY() + 16;
    // This counts down the height left, so items shrink to nothing instead of running off the
    // bottom. A height of 200 starts it at 168: three items get 40, the fourth 36 and the last two
    // 0.
    int avail = juce::jmax (0, r.getHeight() - 32);
    for (auto& item : sidebarItems)
    {
        const int h = juce::jmin (avail, 40);
        item->setBounds (r.getX() + 16, y, juce::jmax (0, sidebarWidth - 32), h);
        avail -= h;
        y += h;
        const int gap = juce::jmin (4, avail);
        avail -= gap;
        y += gap;
    }
    // The content keeps 24 pixels free on each side: a width of 1000 leaves 752, from 224 to 976.
    juce::Rectangle<int> area (r.getX() + sidebarWidth + 24, r.getY() + 24, juce::jmax (0, r.getWidth() - sidebarWidth - 48),
                               juce::jmax (0, r.getHeight() - 48));
    layoutBanner (area);
    for (auto& section : m_sections)
        if (section != nullptr)
            section->setBounds (area);
}

void FullApiDemoScreen::paint (juce::Graphics& g)
{
    Screen::paint (g);
    if (m_connected && m_sidebarBounds.getWidth() >= 1 && m_sidebarBounds.getHeight() >= 1)
    {
        const auto& p = palette();
        g.setColour (p.surface);
        g.fillRect (m_sidebarBounds);
        g.setColour (p.border);
        // The border is the sidebar's own last pixel column, so it takes no room from the content.
        g.fillRect (m_sidebarBounds.getRight() - 1, m_sidebarBounds.getY(), 1, m_sidebarBounds.getHeight());
    }
}
} // namespace ui
