/*
 * Fills the catalogue screen's tone library, discovery and profile sections from asynchronous
 * client requests. Selecting a section runs its activate(), which sends the first requests and is
 * guarded by loaded, so that coming back sends none. Answers arrive in callbacks wrapped by the
 * section's scope; where a control can start overlapping requests, a generation number picks the
 * newest. A good answer goes into grids or labels, a failed one to the screen's banner through
 * showError(). Layouts that depend on received data are run again once it is stored.
 */
#include "ui/DemoSections.h"

#include "t3k/Client.h"
#include "ui/Kit.h"

namespace ui
{
namespace
{
// Only the text before the first colon decides, in lower case, so "HTTPS:page" passes and
// "mailto:name" does not. Without a colon upToFirstOccurrenceOf() returns the whole text, so a
// bare "http" would match the scheme; the containsChar() test rejects it.
bool isWebLink (const juce::String& link)
{
    const auto scheme = link.upToFirstOccurrenceOf (":", false, false).toLowerCase();
    return link.containsChar (':') && (scheme == "http" || scheme == "https");
}
} // namespace

// JUCE keeps combo id 0 for "nothing selected". Id 1 gives index 0, while id 0 gives index -1,
// which isPositiveAndBelow() refuses, so an empty box and a too large id both end as an empty
// string.
juce::String choiceValue (const GearChoices& choices, int comboId)
{
    return juce::isPositiveAndBelow (comboId - 1, (int) choices.size()) ? choices[(size_t) comboId - 1].second : juce::String();
}

// Your tones ------------------------------------------------------------------------------

FullApiDemoScreen::LibrarySection::LibrarySection (FullApiDemoScreen& screen) : Section (screen), gear (gearChoices ("All Gear"))
{
    const auto& p = palette();
    title.setText ("Your Tones", juce::dontSendNotification);
    styleLabel (title, p.text, true, juce::Justification::centredLeft, 20.0f);
    tabs.onChange = [this] (int) {
        // Another list has its own page count, so page 7 of the old one may not exist in it. The
        // gear box and the filter go back to page 1 for the same reason.
        page = 1;
        load();
    };
    styleEditor (filter, "Filter by title...");
    filter.onTextChange = [this] { startTimer (300); };
    fillCombo (gearBox, gear);
    gearBox.onChange = [this] {
        page = 1;
        load();
    };
    grid.emptyText = "Nothing here yet.";
    grid.onToneClicked = [this] (const t3k::Tone& tone) { owner.openTone (tone); };
    pager.onPageChange = [this] (int wanted) {
        page = wanted;
        load();
    };
    for (juce::Component* child : { (juce::Component*) &title, (juce::Component*) &tabs, (juce::Component*) &filter,
                                    (juce::Component*) &gearBox, (juce::Component*) &grid, (juce::Component*) &pager })
        addAndMakeVisible (child);
}

FullApiDemoScreen::LibrarySection::~LibrarySection()
{
    stopTimer();
}

void FullApiDemoScreen::LibrarySection::activate()
{
    // load() sets the flag when it sends, not when the answer arrives, so selecting the section
    // again during a slow request sends no second one.
    if (! loaded)
        load();
}

void FullApiDemoScreen::LibrarySection::timerCallback()
{
    // A JUCE timer repeats until stopped, so this makes it a single delayed load. Each keystroke
    // restarts the 300 ms countdown, and typing without longer pauses sends one request after the
    // last key.
    stopTimer();
    page = 1;
    load();
}

void FullApiDemoScreen::LibrarySection::load()
{
    loaded = true;
    grid.setLoading (true);
    t3k::ListQuery query;
    query.page = page;
    query.page_size = 12;
    query.sort = choiceValue (gear, gearBox.getSelectedId());
    query.query = filter.getText().trim();

    auto* client = t3k::Client::instance();
    if (client == nullptr)
        return;
    // Loads overlap (tab, filter, page): only the newest request's answer may fill the grid.
    const int generation = ++m_generation;
    auto done = scope.wrap ([this, generation] (t3k::Result<t3k::Page<t3k::Tone>> result) {
        // If request 4 is still running when a tab change makes m_generation 5, answer 4 leaves
        // here. The test comes before the result is looked at, so a late failure neither empties
        // the grid nor raises a banner for a list no longer wanted.
        if (generation != m_generation)
            return;
        if (result.ok())
        {
            grid.setTones (result.value->data);
            pager.setPage (result.value->page, result.value->total_pages, result.value->total);
        }
        else
        {
            grid.setTones ({});
            owner.showError (result.error, "Loading your tones");
        }
    });
    // The cases follow the order of the names given to tabs: 0 is Favorites, 1 Created, 2
    // Downloaded. Reordering the names means changing this switch too.
    switch (tabs.selected)
    {
        case 1: client->listCreatedTones (query, std::move (done)); break;
        case 2: client->listDownloadedTones (query, std::move (done)); break;
        default: client->listFavoritedTones (query, std::move (done)); break;
    }
}

void FullApiDemoScreen::LibrarySection::resized()
{
    auto r = getLocalBounds();
    // Slices never exceed the height left, so rows that do not fit get zero height. The rows and
    // gaps above the grid use 152 pixels and the pager 44: a section 600 high leaves 404 for the
    // grid.
    const auto take = [&r] (int h) { return r.removeFromTop (juce::jmin (h, r.getHeight())); };
    title.setBounds (take (28));
    take (16);
    tabs.setBounds (take (36));
    take (16);
    auto row = take (36);
    const int bw = juce::jmin (row.getWidth(), 180);
    gearBox.setBounds (row.removeFromRight (bw));
    filter.setBounds (row.withWidth (row.getWidth() - juce::jmin (row.getWidth(), 8)));
    take (20);
    pager.setBounds (r.removeFromBottom (juce::jmin (r.getHeight(), 44)));
    grid.setBounds (r);
}

// Discover --------------------------------------------------------------------------------

FullApiDemoScreen::DiscoverSection::DiscoverSection (FullApiDemoScreen& screen) : Section (screen), gear (gearChoices ("All Gear"))
{
    const auto& p = palette();
    viewport.setViewedComponent (&content, false);
    viewport.setScrollBarsShown (true, false);
    addAndMakeVisible (viewport);
    for (auto* label : { &trendingLabel, &latestLabel })
    {
        styleLabel (*label, p.text, true, juce::Justification::centredLeft, 20.0f);
        content.addAndMakeVisible (*label);
    }
    fillCombo (gearBox, gear);
    gearBox.onChange = [this] { loadTrending(); };
    content.addAndMakeVisible (gearBox);
    for (auto* grid : { &trending, &latest })
    {
        grid->onToneClicked = [this] (const t3k::Tone& tone) { owner.openTone (tone); };
        content.addAndMakeVisible (*grid);
    }
}

void FullApiDemoScreen::DiscoverSection::activate()
{
    if (loaded)
        return;
    loaded = true;
    loadTrending();
    // The latest list is requested only here, behind the loaded flag, so its answers cannot
    // overlap and need no generation check.
    latest.setLoading (true);
    if (auto* client = t3k::Client::instance())
        client->getLatestTones (scope.wrap ([this] (t3k::Result<juce::Array<t3k::Tone>> result) {
            answer (latest, std::move (result), "Loading latest tones");
        }));
}

void FullApiDemoScreen::DiscoverSection::loadTrending()
{
    trending.setLoading (true);
    auto* client = t3k::Client::instance();
    if (client == nullptr)
        return;
    const int generation = ++m_trendingGeneration;
    client->getTrendingTones (choiceValue (gear, gearBox.getSelectedId()),
                              scope.wrap ([this, generation] (t3k::Result<juce::Array<t3k::Tone>> result) {
                                  if (generation == m_trendingGeneration)
                                      answer (trending, std::move (result), "Loading trending tones");
                              }));
}

// Both lists end here. Their grids are as tall as their tones need, unlike the library's, so
// resized() runs after success and failure alike to move the lower list and resize the scrolled
// content.
void FullApiDemoScreen::DiscoverSection::answer (ToneGrid& grid, t3k::Result<juce::Array<t3k::Tone>> result, const juce::String& context)
{
    if (result.ok())
    {
        grid.setTones (*result.value);
        resized();
        return;
    }
    grid.setTones ({});
    resized();
    owner.showError (result.error, context);
}

void FullApiDemoScreen::DiscoverSection::resized()
{
    viewport.setBounds (getLocalBounds());
    // Room for the scroll bar is held back whether or not it shows, so the column width does not
    // depend on the content height that it determines.
    const int cw = juce::jmax (0, viewport.getWidth() - viewport.getScrollBarThickness() - 4);
    const int bw = juce::jmin (cw, 180);
    gearBox.setBounds (cw - bw, 0, bw, 36);
    trendingLabel.setBounds (0, 0, cw - bw, 36);
    // Everything below a grid moves with its height. With e = 300 and f = 200 the first grid ends
    // at 356, the second heading starts at 388, its grid at 444, and the content is 644 high.
    const int e = trending.preferredHeight (cw);
    trending.setBounds (0, 56, cw, e);
    latestLabel.setBounds (0, e + 88, cw, 36);
    const int f = latest.preferredHeight (cw);
    latest.setBounds (0, e + 144, cw, f);
    content.setSize (cw, e + f + 144);
}

// Profile ---------------------------------------------------------------------------------

FullApiDemoScreen::ProfileSection::ProfileSection (FullApiDemoScreen& screen) : Section (screen)
{
    const auto& p = palette();
    styleLabel (title, p.text, true, juce::Justification::centredLeft, 20.0f);
    addAndMakeVisible (title);
    avatar.circular = true;
    avatar.thumbnail = 1;
    addAndMakeVisible (avatar);
    styleLabel (name, p.text, true, juce::Justification::centredLeft, 20.0f);
    styleLabel (handle, p.textMuted, false, juce::Justification::centredLeft, 13.0f);
    styleLabel (bio, p.textMuted, false, juce::Justification::topLeft, 14.0f);
    styleLabel (memberSince, p.textFaint, false, juce::Justification::centredLeft, 12.0f);
    for (auto* label : { &name, &handle, &bio, &memberSince })
        addAndMakeVisible (*label);
    setStyle (web, secondary);
    web.onClick = [this] {
        if (profileUrl.isNotEmpty())
            openUrl (profileUrl);
    };
    addChildComponent (web);
}

void FullApiDemoScreen::ProfileSection::activate()
{
    if (loaded)
        return;
    loaded = true;
    name.setText ("Loading...", juce::dontSendNotification);
    if (auto* client = t3k::Client::instance())
        client->getUser (scope.wrap ([this] (t3k::Result<t3k::User> result) { showUser (std::move (result)); }));
}

void FullApiDemoScreen::ProfileSection::showUser (t3k::Result<t3k::User> result)
{
    if (! result.ok())
    {
        owner.showError (result.error, "Loading your profile");
        return;
    }
    const auto& user = *result.value;
    avatar.setUrl (user.avatar_url);
    name.setText (user.display_name.isNotEmpty() ? user.display_name : user.username, juce::dontSendNotification);
    handle.setText ("@" + user.username + (user.is_verified ? separator + "Verified" : juce::String()), juce::dontSendNotification);
    bio.setText (user.bio, juce::dontSendNotification);
    memberSince.setText ("Member since " + user.created_at.substring (0, 10), juce::dontSendNotification);

    // Deleting a JUCE component also takes it off its parent, so a repeated call replaces the
    // links instead of adding them twice.
    links.clear();
    for (const auto& link : user.links)
    {
        // The links are the account's own text: only web addresses become buttons.
        if (isWebLink (link))
        {
            // No URL of its own: openUrl goes through the web pages seam.
            auto button = std::make_unique<juce::HyperlinkButton> (link, juce::URL());
            button->setFont (makeFont (13.0f), false, juce::Justification::centredLeft);
            button->setColour (juce::HyperlinkButton::textColourId, palette().accent);
            // The link is captured by value because the user record is gone by the time the button
            // is clicked.
            button->onClick = [link] { openUrl (link); };
            links.push_back (std::move (button));
        }
        else
        {
            auto label = std::make_unique<juce::Label> (juce::String(), link);
            styleLabel (*label, palette().textMuted, false, juce::Justification::centredLeft, 13.0f);
            links.push_back (std::move (label));
        }
        addAndMakeVisible (*links.back());
    }
    profileUrl = user.url;
    web.setVisible (profileUrl.isNotEmpty());
    // The bio's height and the number of links may have changed, and setting a label's text does
    // not lay out its parent.
    resized();
}

void FullApiDemoScreen::ProfileSection::resized()
{
    auto r = getLocalBounds();
    const int b = juce::jmin (juce::jmax (r.getWidth(), 0), 480);
    const auto take = [&r] (int w, int h) {
        const auto slot = r.removeFromTop (juce::jmin (h, r.getHeight()));
        return slot.withWidth (w);
    };
    const auto gap = [&r] (int h) { r.removeFromTop (juce::jmin (h, r.getHeight())); };
    title.setBounds (take (b, 28));
    gap (20);
    avatar.setBounds (take (juce::jmin (b, 64), 64));
    gap (12);
    name.setBounds (take (b, 26));
    handle.setBounds (take (b, 20));
    gap (12);
    bio.setBounds (take (b, juce::jmax (0, textHeight (bio.getText(), bio.getFont(), b))));
    gap (12);
    for (auto& link : links)
        link->setBounds (take (b, 22));
    gap (4);
    memberSince.setBounds (take (b, 18));
    gap (16);
    web.setBounds (take (juce::jmin (b, 160), 36));
}
} // namespace ui
