/*
 * Maps a header action and the current tab to calls on ListActions, showing a page before
 * reloading it.
 */
#include "t3b/flows/NavFlow.h"

namespace t3b::NavFlow
{
void Search (ListActions& lists, int tab)
{
    if (tab == CREATORS_TAB)
        lists.LoadCreators();
    else if (tab == YOUR_TONES_TAB)
    {
        lists.ShowYourTonesPage();
        lists.ReloadYourTones();
    }
    else
        lists.StartSearch();
}

void GearChanged (ListActions& lists, int tab)
{
    // Creators has no branch here, so a gear chosen there starts a tone search, as on the search
    // tab.
    if (tab == DISCOVER_TAB)
    {
        lists.ShowDiscoverPage();
        lists.LoadTrending();
    }
    else if (tab == YOUR_TONES_TAB)
    {
        lists.ShowYourTonesPage();
        lists.ReloadYourTones();
    }
    else
        lists.StartSearch();
}

void TabChanged (ListActions& lists, int tab, bool connected)
{
    // Tested before the tab, so while signed out every tab leads to UpdateConnection.
    if (! connected)
        lists.UpdateConnection();
    else if (tab == SEARCH_TAB)
        lists.ShowSearchPage();
    else if (tab == DISCOVER_TAB)
        lists.ShowDiscoverPage();
    else if (tab == CREATORS_TAB)
        lists.ShowCreatorsPage();
    else
        lists.ShowYourTonesPage();
}
} // namespace t3b::NavFlow
