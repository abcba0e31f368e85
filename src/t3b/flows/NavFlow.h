#pragma once

/*  What the header's controls do: which list a search, a gear change or a tab goes to.
    No state of its own; message thread, called from the header's callbacks. */

namespace t3b
{
/** The lists the browser can show and load; the browser view is the one. */
class ListActions
{
public:
    virtual ~ListActions() = default;
    virtual void StartSearch() = 0;
    virtual void LoadTrending() = 0;
    virtual void LoadCreators() = 0;
    virtual void ReloadYourTones() = 0;
    virtual void ShowSearchPage() = 0;
    virtual void ShowDiscoverPage() = 0;
    virtual void ShowCreatorsPage() = 0;
    virtual void ShowYourTonesPage() = 0;
    /** Signed out: the tab shows the sign-in again. */
    virtual void UpdateConnection() = 0;
};

namespace NavFlow
{
enum TAB
{
    SEARCH_TAB = 0,
    DISCOVER_TAB = 1,
    CREATORS_TAB = 2,
    YOUR_TONES_TAB = 3
};

/** Enter in the search field, or the search button, on `tab`. */
void Search (ListActions& lists, int tab);
/** A gear chip chosen on `tab`. */
void GearChanged (ListActions& lists, int tab);
/** `tab` chosen in the header. */
void TabChanged (ListActions& lists, int tab, bool connected);
} // namespace NavFlow
} // namespace t3b
