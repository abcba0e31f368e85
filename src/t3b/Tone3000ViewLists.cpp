// Tone3000View: the search with its paging, the Discover feeds, the creators, the user's
// own tone lists, the suggestions and the sort menu.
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

namespace
{
constexpr int kPageSize = 25;
constexpr int kSuggestionCount = 8;
// The next batch is asked for while the list ends this close below the visible area.
constexpr int kPagingDistance = 300;
} // namespace

juce::Array<t3k::Tone> Tone3000View::KeepNamTones (const juce::Array<t3k::Tone>& tones)
{
    juce::Array<t3k::Tone> kept;
    for (const auto& tone : tones)
        if (tone.format == "nam")
            kept.add (tone);
    return kept;
}

void Tone3000View::StartSearch()
{
    if (! m_connected)
        return;
    HideFlyout();
    m_searchScope.reset();
    m_nav->SetTab (0);
    m_searchQuery = m_nav->GetSearchField().GetText().trim();
    m_searchGearLabel = m_nav->GetGearLabel();

    m_search = {};
    m_search.page = 1;
    m_search.page_size = kPageSize;
    m_search.query = m_searchQuery;
    m_search.format = "nam";
    m_search.architecture = 2;
    const auto gear = m_nav->GetGearId();
    m_search.gears = gear.isNotEmpty() ? juce::StringArray (gear) : t3b::ListedGears();
    m_search.tags = t3b::Nav::SplitTerms (m_nav->GetMoreField (t3b::Nav::TAGS).GetText());
    m_search.makes = t3b::Nav::SplitTerms (m_nav->GetMoreField (t3b::Nav::MAKES).GetText());
    m_search.creators = t3b::Nav::SplitTerms (m_nav->GetMoreField (t3b::Nav::CREATORS).GetText());
    m_search.sort = m_nav->GetSortValue();

    m_searchStarted = true;
    m_searchTotal = 0;
    m_searchNextPage = 1;
    m_searchShown = 0;
    m_searchHasMore = false;
    m_searchInFlight = false;

    m_resultsPage->Clear();
    m_resultsPage->SetLoading (true);
    ShowPage (SEARCH_PAGE);
    ScrollTo (0);
    UpdateSearchSummary();
    RequestBatch();
}

void Tone3000View::RequestBatch()
{
    if (m_searchInFlight)
        return;
    m_searchInFlight = true;
    auto search = m_search;
    search.page = m_searchNextPage;
    m_client.searchTones (search, m_searchScope.wrap ([this] (t3k::Result<t3k::Page<t3k::Tone>> result) {
        if (! result.ok())
        {
            m_searchInFlight = false;
            m_resultsPage->SetLoading (false);
            m_resultsPage->SetError (t3k::describeError (result.error, "Search"));
            return;
        }
        const auto& page = *result.value;
        if (m_searchNextPage == 1)
            m_searchTotal = page.total;
        ++m_searchNextPage;
        m_searchShown += page.data.size();
        m_searchHasMore = ! page.data.isEmpty() && m_searchShown < m_searchTotal;
        m_resultsPage->SetLoading (false);
        m_resultsPage->AddTones (page.data);
        if (m_searchShown == 0)
        {
            juce::String notice = "No ";
            if (m_searchGearLabel.isNotEmpty())
                notice << m_searchGearLabel << " ";
            notice << "NAM captures";
            if (m_searchQuery.isNotEmpty())
                notice << " for " << juce::String::charToString (0x201c) << m_searchQuery
                       << juce::String::charToString (0x201d);
            notice << ".";
            if (m_searchGearLabel.isNotEmpty())
                notice << " Choose All to see every gear type.";
            m_resultsPage->SetNotice (notice);
        }
        else if (! m_searchHasMore)
            m_resultsPage->SetEnd (true);
        UpdateSearchSummary();
        m_searchInFlight = false;
        LoadMoreIfNeeded();
    }));
}

void Tone3000View::LoadMoreIfNeeded()
{
    const int bottom = m_scrollArea->getViewPositionY() + m_scrollArea->getViewHeight();
    if (m_page == SEARCH_PAGE)
    {
        if (m_searchHasMore && ! m_searchInFlight && ! m_resultsPage->IsLoading()
            && m_resultsPage->GetContentHeight() - bottom <= kPagingDistance)
        {
            m_resultsPage->SetLoading (true);
            RequestBatch();
        }
    }
    else if (m_page == YOUR_TONES_PAGE)
    {
        auto& list = m_yourTonesPage->GetResults();
        if (m_yourTonesHasMore && ! m_yourTonesInFlight && ! list.IsLoading()
            && m_yourTonesPage->GetContentHeight() - bottom <= kPagingDistance)
        {
            list.SetLoading (true);
            RequestYourTonesBatch();
        }
    }
}

void Tone3000View::UpdateSearchSummary()
{
    if (m_searchShown <= 0)
    {
        m_nav->SetSummary ({}, {}, {});
        return;
    }
    juce::String prefix;
    if (m_searchHasMore)
        prefix << "Showing " << t3b::FormatCount (m_searchShown) << " of ";
    prefix << t3b::FormatCount (m_searchTotal) << (m_searchTotal == 1 ? " NAM capture" : " NAM captures");
    if (m_searchQuery.isNotEmpty())
        prefix << " for ";
    const auto suffix = m_searchGearLabel.isNotEmpty() ? " in " + m_searchGearLabel : juce::String();
    m_nav->SetSummary (prefix, m_searchQuery, suffix);
}

void Tone3000View::RequestSuggestions (int field, const juce::String& term,
                                       std::function<void (const juce::Array<t3b::SUGGESTION>&)> reply)
{
    t3k::ListQuery query;
    query.page = 1;
    query.page_size = kSuggestionCount;
    query.sort = "tones";
    query.query = term;
    // Not scoped: the header waits for exactly one reply.
    if (field == t3b::Nav::CREATORS)
    {
        m_client.searchUsers (query, [reply] (t3k::Result<t3k::Page<t3k::PublicUser>> result) {
            juce::Array<t3b::SUGGESTION> list;
            if (result.ok())
                for (const auto& user : result.value->data)
                    list.add ({ user.username, user.display_name });
            reply (list);
        });
        return;
    }
    auto taxonomies = [reply] (t3k::Result<t3k::Page<t3k::Taxonomy>> result) {
        juce::Array<t3b::SUGGESTION> list;
        if (result.ok())
            for (const auto& item : result.value->data)
                list.add ({ item.name, t3k::pluralize (item.tones_count, "tone", "tones") });
        reply (list);
    };
    if (field == t3b::Nav::MAKES)
        m_client.listMakes (query, taxonomies);
    else
        m_client.listTags (query, taxonomies);
}

void Tone3000View::LoadTrending()
{
    if (! m_connected)
        return;
    HideFlyout();
    m_trendingScope.reset();
    const auto label = m_nav->GetGearLabel();
    m_discoverPage->SetScopeText (label);
    auto& feed = m_discoverPage->GetFeed (t3b::DiscoverPage::TRENDING);
    feed.Clear();
    feed.SetLoading (true);
    m_client.getTrendingTones (m_nav->GetGearId(), m_trendingScope.wrap ([this, label] (t3k::Result<juce::Array<t3k::Tone>> result) {
        auto& list = m_discoverPage->GetFeed (t3b::DiscoverPage::TRENDING);
        list.SetLoading (false);
        if (! result.ok())
            list.SetError (t3k::describeError (result.error, "Loading trending tones"));
        else if (const auto tones = KeepNamTones (*result.value); ! tones.isEmpty())
            list.AddTones (tones);
        else
            list.SetNotice (label.isNotEmpty() ? "No trending " + label + " tones." : juce::String ("No trending tones."));
        ScrollChanged();
    }));
}

void Tone3000View::LoadLatest()
{
    if (! m_connected)
        return;
    HideFlyout();
    m_latestScope.reset();
    auto& feed = m_discoverPage->GetFeed (t3b::DiscoverPage::LATEST);
    feed.Clear();
    feed.SetLoading (true);
    m_client.getLatestTones (m_latestScope.wrap ([this] (t3k::Result<juce::Array<t3k::Tone>> result) {
        auto& list = m_discoverPage->GetFeed (t3b::DiscoverPage::LATEST);
        list.SetLoading (false);
        if (! result.ok())
            list.SetError (t3k::describeError (result.error, "Loading latest tones"));
        else if (const auto tones = KeepNamTones (*result.value); ! tones.isEmpty())
            list.AddTones (tones);
        else
            list.SetNotice ("No new tones.");
        ScrollChanged();
    }));
}

void Tone3000View::LoadCreators()
{
    if (! m_connected)
        return;
    m_creatorsScope.reset();
    m_creatorsPage->SetLoading (true);
    t3k::ListQuery query;
    query.page = 1;
    query.page_size = kPageSize;
    query.sort = m_nav->GetCreatorSort();
    query.query = m_nav->GetSearchField().GetText().trim();
    m_client.searchUsers (query, m_creatorsScope.wrap ([this] (t3k::Result<t3k::Page<t3k::PublicUser>> result) {
        if (result.ok())
            m_creatorsPage->SetUsers (result.value->data);
        else
            m_creatorsPage->SetError (t3k::describeError (result.error, "Loading creators"));
        ScrollChanged();
    }));
}

void Tone3000View::ReloadYourTones()
{
    if (! m_connected)
        return;
    HideFlyout();
    m_yourTonesScope.reset();
    m_yourTonesLoaded = true;
    m_yourTonesTotal = 0;
    m_yourTonesNextPage = 1;
    m_yourTonesShown = 0;
    m_yourTonesHasMore = false;
    m_yourTonesInFlight = false;
    auto& list = m_yourTonesPage->GetResults();
    list.Clear();
    list.SetLoading (true);
    if (m_page == YOUR_TONES_PAGE)
        ScrollTo (0);
    else
        m_yourTonesScroll = 0;
    UpdateYourTonesSummary();
    RequestYourTonesBatch();
}

void Tone3000View::RequestYourTonesBatch()
{
    const int section = juce::jlimit (0, 2, m_yourTonesPage->GetSections().GetSelected());
    const auto text = m_nav->GetSearchField().GetText().trim();
    const auto label = m_nav->GetGearLabel();
    if (m_yourTonesInFlight)
        return;
    m_yourTonesInFlight = true;
    t3k::ListQuery query;
    query.page = m_yourTonesNextPage;
    query.page_size = kPageSize;
    query.sort = m_nav->GetGearId();
    query.query = text;
    auto answer = m_yourTonesScope.wrap ([this, section, text, label] (t3k::Result<t3k::Page<t3k::Tone>> result) {
        auto& list = m_yourTonesPage->GetResults();
        if (! result.ok())
        {
            m_yourTonesInFlight = false;
            list.SetLoading (false);
            list.SetError (t3k::describeError (result.error, "Loading your tones"));
            return;
        }
        const auto& page = *result.value;
        if (m_yourTonesNextPage == 1)
            m_yourTonesTotal = page.total;
        const auto kept = KeepNamTones (page.data);
        const int n = page.data.size();
        m_yourTonesTotal = juce::jmax (0, m_yourTonesTotal - (n - kept.size()));
        ++m_yourTonesNextPage;
        m_yourTonesShown += kept.size();
        m_yourTonesHasMore = n != 0 && m_yourTonesShown < m_yourTonesTotal;
        list.SetLoading (false);
        list.AddTones (kept);
        if (m_yourTonesShown != 0 && ! m_yourTonesHasMore)
            list.SetEnd (true);
        if (m_yourTonesShown == 0 && ! m_yourTonesHasMore)
        {
            const char* words[] = { "favorite", "created", "downloaded" };
            const juce::String word = words[section];
            list.SetNotice (text.isNotEmpty() || label.isNotEmpty() ? "No " + word + " tones match these filters."
                                                                    : "No " + word + " tones yet.");
        }
        UpdateYourTonesSummary();
        m_yourTonesInFlight = false;
        LoadMoreIfNeeded();
    });
    if (section == 1)
        m_client.listCreatedTones (query, answer);
    else if (section == 2)
        m_client.listDownloadedTones (query, answer);
    else
        m_client.listFavoritedTones (query, answer);
}

void Tone3000View::UpdateYourTonesSummary()
{
    juce::String text;
    if (m_yourTonesShown > 0)
    {
        if (m_yourTonesHasMore)
            text << "Showing " << t3b::FormatCount (m_yourTonesShown) << " of ";
        text << t3b::FormatCount (m_yourTonesTotal) << (m_yourTonesTotal == 1 ? " tone" : " tones");
        const auto label = m_nav->GetGearLabel();
        if (label.isNotEmpty())
            text << " in " << label;
    }
    m_yourTonesPage->SetSummary (text);
}

void Tone3000View::ShowSortMenu()
{
    if (m_sortMenuOpen)
        return;
    juce::PopupMenu menu;
    for (int i = 0; i < t3b::Nav::GetSortCount(); ++i)
        menu.addItem (i + 1, t3b::Nav::GetSortLabel (i), true, i == m_nav->GetSortIndex());
    menu.setLookAndFeel (m_lookAndFeel.get());
    auto& box = m_nav->GetSortBox();
    const auto local = getLocalArea (&box, box.getLocalBounds());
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
    m_searchScroll = 0;
    ShowSearchPage();
    StartSearch();
}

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
