// Tone3000View: the search with its paging, the Discover feeds, the creators, the user's
// own tone lists (their decisions in YourTonesFlow), the suggestions and the sort menu.
#include "t3b/Tone3000View.h"

#include "t3b/BrowserLookAndFeel.h"
#include "t3b/CreatorsPage.h"
#include "t3b/DiscoverPage.h"
#include "t3b/GearStyles.h"
#include "t3b/KitText.h"
#include "t3b/Nav.h"
#include "t3b/NavButtons.h"
#include "t3b/ResultsPage.h"
#include "t3b/ScrollArea.h"
#include "t3b/YourTonesPage.h"
#include "t3k/DisplayTexts.h"
#include "widgets/PopupMenuSeam.h"

// Both enums must give CREATORS and MAKES the same numbers; renumbering one alone stops the build
// here.
static_assert ((int) t3b::Nav::CREATORS == t3b::Suggestions::CREATORS && (int) t3b::Nav::MAKES == t3b::Suggestions::MAKES);

// Takes the whole query from the header, so callers fill its fields first. Restart comes before
// UpdateSearchSummary so that the summary describes the new search, and the request goes out last,
// once the page is up and scrolled to the top.
void Tone3000View::StartSearch()
{
    if (! m_connected)
        return;
    HideFlyout();
    m_nav->SetTab (0);
    const auto gear = m_nav->GetGearId();
    m_search->Restart ({ m_nav->GetSearchField().GetText().trim(), m_nav->GetGearLabel(),
                         gear.isNotEmpty() ? juce::StringArray (gear) : t3b::ListedGears(),
                         t3b::Nav::SplitTerms (m_nav->GetMoreField (t3b::Nav::TAGS).GetText()),
                         t3b::Nav::SplitTerms (m_nav->GetMoreField (t3b::Nav::MAKES).GetText()),
                         t3b::Nav::SplitTerms (m_nav->GetMoreField (t3b::Nav::CREATORS).GetText()), m_nav->GetSortValue() });
    ShowPage (SEARCH_PAGE);
    ScrollTo (0);
    UpdateSearchSummary();
    m_search->Request();
}

void Tone3000View::LoadMoreIfNeeded()
{
    // The content y of the viewport's lower edge. Scrolled to 1200 in a view 700 high it is 1900,
    // so content 2500 high passes 600 pixels left to LoadMoreIfNear.
    const int bottom = m_scrollArea->getViewPositionY() + m_scrollArea->getViewHeight();
    if (m_page == SEARCH_PAGE)
        m_search->GetList().LoadMoreIfNear (m_resultsPage->GetContentHeight() - bottom);
    else if (m_page == YOUR_TONES_PAGE)
        m_yourTones->GetList().LoadMoreIfNear (m_yourTonesPage->GetContentHeight() - bottom);
}

void Tone3000View::UpdateSearchSummary()
{
    const auto summary = m_search->GetSummary();
    m_nav->SetSummary (summary.prefix, summary.query, summary.suffix);
}

void Tone3000View::LoadTrending()
{
    if (! m_connected)
        return;
    HideFlyout();
    const auto label = m_nav->GetGearLabel();
    m_discoverPage->SetScopeText (label);
    // The gear id is copied into the lambda, so the request uses the gear chosen when the load
    // began.
    m_trending->Load ([this, gear = m_nav->GetGearId()] (auto reply) { m_client.getTrendingTones (gear, std::move (reply)); },
                      label.isNotEmpty() ? "No trending " + label + " tones." : juce::String ("No trending tones."));
}

void Tone3000View::LoadLatest()
{
    if (! m_connected)
        return;
    HideFlyout();
    m_latest->Load ([this] (auto reply) { m_client.getLatestTones (std::move (reply)); }, "No new tones.");
}

void Tone3000View::LoadCreators()
{
    if (m_connected)
        m_creators->Load (m_nav->GetCreatorSort(), m_nav->GetSearchField().GetText().trim());
}

void Tone3000View::ReloadYourTones()
{
    if (! m_connected)
        return;
    HideFlyout();
    m_yourTones->Restart();
    // On show, the page itself scrolls to the top. Otherwise the viewport belongs to another page,
    // and only the remembered offset is reset.
    if (m_page == YOUR_TONES_PAGE)
        ScrollTo (0);
    else
        m_yourTonesScroll = 0;
    m_yourTones->RequestFirst();
}

void Tone3000View::ShowSortMenu()
{
    if (m_sortMenuOpen)
        return;
    juce::PopupMenu menu;
    // Item ids are the sort index plus one, because JUCE reports 0 when a menu is dismissed.
    // Picking index 2 returns 3, and SetSort gets 2.
    for (int i = 0; i < t3b::Nav::GetSortCount(); ++i)
        menu.addItem (i + 1, t3b::Nav::GetSortLabel (i), true, i == m_nav->GetSortIndex());
    menu.setLookAndFeel (m_lookAndFeel.get());
    auto& box = m_nav->GetSortBox();
    const auto local = getLocalArea (&box, box.getLocalBounds());
    // A strip one pixel high, 4 pixels under the sort box and as wide: a box ending at y 96 puts
    // the target at 100.
    const auto target = localAreaToGlobal (juce::Rectangle<int> (local.getX(), local.getBottom() + 4, local.getWidth(), 1));
    const auto options = juce::PopupMenu::Options()
                             .withTargetScreenArea (target)
                             .withMinimumWidth (local.getWidth())
                             .withMaximumNumColumns (1)
                             .withParentComponent (this);
    m_sortMenuOpen = true;
    m_nav->SetSortMenuOpen (true);
    PopupMenuSeam::ShowAsync (menu, options, m_lifeScope.wrap ([this] (int result) {
        m_sortMenuOpen = false;
        m_nav->SetSortMenuOpen (false);
        // A dismissed menu and the sort already in use both leave the current results alone.
        if (result >= 1 && result != m_nav->GetSortIndex() + 1)
        {
            m_nav->SetSort (result - 1);
            StartSearch();
        }
    }));
}

void Tone3000View::SearchFor (const juce::String& text)
{
    m_nav->SetTab (0);
    m_nav->GetSearchField().SetText (text);
    // Reset before ShowSearchPage, which would otherwise bring back the scroll of the previous
    // search.
    m_searchScroll = 0;
    ShowSearchPage();
    StartSearch();
}

// Searches by creator alone: the text and the extra fields are emptied before the name goes in,
// since clearing afterwards would wipe it. The extra fields are then opened so that the user sees
// the filter at work.
void Tone3000View::SearchCreator (const juce::String& username)
{
    m_nav->SetTab (0);
    m_nav->GetSearchField().SetText ({});
    m_nav->ClearMoreFields();
    m_nav->GetMoreField (t3b::Nav::CREATORS).SetText (username);
    m_nav->SetMoreOpen (true);
    m_searchScroll = 0;
    ShowSearchPage();
    StartSearch();
}
