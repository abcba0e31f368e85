/*
 * Builds the two catalogue sections that turn a picked make, tag or creator into a tone search on
 * the owning screen. A filter edit restarts a 300 ms timer; when it fires, the list shows its
 * loading text and the client is asked for the first page. The reply fills the list, or empties it
 * and reports the error. Requests carry a generation number, so a slow reply to an older request
 * cannot overwrite a newer one. The lists own their item components and place them by hand inside
 * a viewport's content.
 */
#include "ui/BrowseSections.h"

#include "t3k/Client.h"
#include "t3k/DisplayTexts.h"
#include "ui/Kit.h"

namespace ui
{
ScrollList::ScrollList (juce::String emptyText) : m_emptyText (std::move (emptyText))
{
    // False leaves ownership here: the content is a member, and the viewport must not delete it.
    viewport.setViewedComponent (&content, false);
    // Both scroll bars stay hidden, while the third argument still allows vertical scrolling
    // without one.
    viewport.setScrollBarsShown (false, false, true, false);
    addAndMakeVisible (viewport);
}

// The old items go at once, so nothing stale can be picked during a request. The flag stays set
// until the subclass is given new items, even an empty set.
void ScrollList::setLoading()
{
    loading = true;
    dropItems();
    content.setSize (content.getWidth(), 0);
    repaint();
}

void ScrollList::paint (juce::Graphics& g)
{
    if (hasItems())
        return;
    g.setColour (palette().textFaint);
    g.setFont (makeFont (13.0f));
    g.drawText (loading ? "Loading..." : m_emptyText, juce::Rectangle<int> (0, 0, getWidth(), 40), juce::Justification::centredLeft, true);
}

int ScrollList::usableWidth() const
{
    // The bar's width is kept free although the bar is hidden: with an 8 px bar, 300 px leave 288.
    // A very narrow viewport gives 0, not a negative width.
    return juce::jmax (0, viewport.getWidth() - viewport.getScrollBarThickness() - 4);
}

// Chips -----------------------------------------------------------------------------------

void ChipList::dropItems()
{
    chips.clear();
    content.removeAllChildren();
}

// Names and counts are paired by index. A missing count reads as an empty string, as StringArray
// allows an index out of range.
void ChipList::setItems (const juce::StringArray& names, const juce::StringArray& counts)
{
    dropItems();
    for (int i = 0; i < names.size(); ++i)
    {
        auto chip = std::make_unique<juce::TextButton> (names[i] + "  " + counts[i]);
        setStyle (*chip, secondary);
        chip->setTooltip ("Search tones with this");
        // Reports the position, not the text, so the receiver must keep its own names in the same
        // order.
        chip->onClick = [this, i] {
            if (onPick)
                onPick (i);
        };
        content.addAndMakeVisible (*chip);
        chips.push_back (std::move (chip));
    }
    loading = false;
    // Called by hand: new items leave the list's bounds unchanged, so JUCE would not lay it out.
    resized();
    repaint();
}

void ChipList::resized()
{
    viewport.setBounds (getLocalBounds());
    const int a = usableWidth();
    const auto font = makeFont (13.0f);
    int x = 0;
    int y = 0;
    for (auto& chip : chips)
    {
        const int w = juce::jmin (a, iconTextWidth (font, chip->getButtonText()) + 24);
        // With 200 px and chips of 90, 80 and 60, the first two sit at x = 0 and 96; the third
        // would run from 182 to 242, so it opens the next row at y = 36. Testing x > 0 keeps a
        // chip as wide as the list from leaving an empty row above it.
        if (x > 0 && x + w > a)
        {
            y += 36;
            x = 0;
        }
        chip->setBounds (x, y, w, 30);
        x += w + 6;
    }
    // y is the top of the last row, so two rows give 36 + 30 = 66 px.
    content.setSize (a, chips.empty() ? 0 : y + 30);
}

// Creators --------------------------------------------------------------------------------

CreatorList::Row::Row (const t3k::PublicUser& user) : creator (user)
{
    badge.setUser (user, true);
    // Lets hover and clicks over the badge reach the row, which handles both.
    badge.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (badge);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

juce::String CreatorList::Row::countsText() const
{
    return t3k::pluralize (creator.tones_count, "tone", {}) + separator + t3k::pluralize (creator.models_count, "model", {}) + separator
           + t3k::pluralize (creator.downloads_count, "download", {});
}

void CreatorList::Row::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void CreatorList::Row::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void CreatorList::Row::mouseUp (const juce::MouseEvent& event)
{
    // A press dragged out of the row opens nothing.
    if (onClick && getLocalBounds().contains (event.getPosition()))
        onClick (creator);
}

void CreatorList::Row::paint (juce::Graphics& g)
{
    const auto& p = palette();
    const int w = getWidth();
    const int h = getHeight();
    const juce::Rectangle<float> box (0.5f, 0.5f, (float) juce::jmax (w - 1, 0), (float) juce::jmax (h - 1, 0));
    g.setColour (p.surface);
    g.fillRoundedRectangle (box, 8.0f);
    g.setColour (hovered ? p.accent.withAlpha (0.6f) : p.border);
    g.drawRoundedRectangle (box, 8.0f, 1.0f);
    g.setColour (p.textFaint);
    g.setFont (makeFont (12.0f));
    g.drawText (countsText(), juce::Rectangle<int> (14, 36, juce::jmax (w - 28, 0), 16), juce::Justification::centredLeft, true);
}

void CreatorList::Row::resized()
{
    badge.setBounds (14, 8, juce::jmax (0, getWidth() - 28), juce::jmin (getHeight(), 34));
}

void CreatorList::dropItems()
{
    rows.clear();
    content.removeAllChildren();
}

// Rows hold their own copy of the user, so the array may go after this call.
void CreatorList::setUsers (const juce::Array<t3k::PublicUser>& users)
{
    dropItems();
    for (const auto& user : users)
    {
        auto row = std::make_unique<Row> (user);
        row->onClick = [this] (const t3k::PublicUser& who) {
            if (onOpen)
                onOpen (who);
        };
        content.addAndMakeVisible (*row);
        rows.push_back (std::move (row));
    }
    loading = false;
    resized();
    repaint();
}

void CreatorList::resized()
{
    viewport.setBounds (getLocalBounds());
    const int a = usableWidth();
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k]->setBounds (0, 68 * (int) k, a, 60);
    // Rows are 60 px high with 8 px between them and none after the last: three give 68 * 2 + 60 =
    // 196.
    content.setSize (a, rows.empty() ? 0 : 68 * ((int) rows.size() - 1) + 60);
}

// Makes & Tags ----------------------------------------------------------------------------

FullApiDemoScreen::TaxonomySection::TaxonomySection (FullApiDemoScreen& screen) : Section (screen)
{
    const auto& p = palette();
    for (auto* label : { &makesTitle, &tagsTitle })
    {
        styleLabel (*label, p.text, true, juce::Justification::centredLeft, 20.0f);
        addAndMakeVisible (*label);
    }
    styleEditor (makesFilter, "Search makes...");
    styleEditor (tagsFilter, "Search tags...");
    for (auto* editor : { &makesFilter, &tagsFilter })
    {
        // Restarting on each edit means a request leaves only after 300 ms without typing. Both
        // filters share this one timer, which is why its callback reloads both lists.
        editor->onTextChange = [this] { startTimer (300); };
        addAndMakeVisible (*editor);
    }
    makesList.onPick = [this] (int i) {
        t3k::ToneSearch search;
        // The index is valid because makeNames is filled from the same reply, in the same order,
        // as the chips.
        search.makes.add (makeNames[i]);
        owner.showSearch (search);
    };
    tagsList.onPick = [this] (int i) {
        t3k::ToneSearch search;
        search.tags.add (tagNames[i]);
        owner.showSearch (search);
    };
    addAndMakeVisible (makesList);
    addAndMakeVisible (tagsList);
}

FullApiDemoScreen::TaxonomySection::~TaxonomySection()
{
    // Stopped while the section is still whole, so the callback cannot meet destroyed members.
    stopTimer();
}

void FullApiDemoScreen::TaxonomySection::activate()
{
    if (loaded)
        return;
    // Marks that loading has begun, not that it succeeded; coming back to the section keeps what
    // it holds.
    loaded = true;
    loadMakes();
    loadTags();
}

void FullApiDemoScreen::TaxonomySection::timerCallback()
{
    // JUCE timers repeat, so stopping here makes it fire once per pause in typing.
    stopTimer();
    loadMakes();
    loadTags();
}

void FullApiDemoScreen::TaxonomySection::loadMakes()
{
    load (false);
}

void FullApiDemoScreen::TaxonomySection::loadTags()
{
    load (true);
}

void FullApiDemoScreen::TaxonomySection::load (bool tags)
{
    auto& list = tags ? tagsList : makesList;
    list.setLoading();
    t3k::ListQuery query;
    query.page = 1;
    query.page_size = 40;
    query.sort = "tones";
    query.query = (tags ? tagsFilter : makesFilter).getText().trim();
    auto* client = t3k::Client::instance();
    if (client == nullptr)
        return;
    // Tags and makes count separately, so a new tag request does not void a pending one for makes.
    // If request 3 is answered after request 4 was sent, 3 no longer matches and its reply is
    // dropped.
    const int generation = ++m_generation[tags ? 1 : 0];
    auto done = scope.wrap ([this, tags, generation] (t3k::Result<t3k::Page<t3k::Taxonomy>> result) {
        if (generation != m_generation[tags ? 1 : 0])
            return;
        auto& names = tags ? tagNames : makeNames;
        auto& target = tags ? tagsList : makesList;
        // Cleared before the result is tested, so that after an error the names are as empty as
        // the chips.
        names.clear();
        if (! result.ok())
        {
            target.setItems ({}, {});
            owner.showError (result.error, tags ? "Loading tags" : "Loading makes");
            return;
        }
        juce::StringArray counts;
        // The value is read only past the ok() test above.
        for (const auto& entry : result.value->data)
        {
            names.add (entry.name);
            counts.add (juce::String (entry.tones_count));
        }
        target.setItems (names, counts);
    });
    if (tags)
        client->listTags (query, std::move (done));
    else
        client->listMakes (query, std::move (done));
}

void FullApiDemoScreen::TaxonomySection::resized()
{
    auto r = getLocalBounds();
    // Half the width less half of the 32 px gutter: 832 px give two columns of 400. Below 32 px
    // this turns negative, hence the limit on the next line.
    const int left = r.getWidth() / 2 - 16;
    auto leftColumn = r.removeFromLeft (juce::jlimit (0, r.getWidth(), left));
    r.removeFromLeft (juce::jmin (32, r.getWidth()));
    const auto place = [] (juce::Rectangle<int> column, juce::Label& title, juce::TextEditor& filter, ChipList& list) {
        // Cuts a strip off the column's top, at most what is left. Calls whose result is unused
        // make the gaps, so the list starts at 28 + 12 + 36 + 16 = 92 px.
        const auto take = [&column] (int h) { return column.removeFromTop (juce::jmin (h, column.getHeight())); };
        title.setBounds (take (28));
        take (12);
        filter.setBounds (take (36));
        take (16);
        list.setBounds (column);
    };
    place (leftColumn, makesTitle, makesFilter, makesList);
    place (r, tagsTitle, tagsFilter, tagsList);
}

// Creators section ------------------------------------------------------------------------

FullApiDemoScreen::CreatorsSection::CreatorsSection (FullApiDemoScreen& screen) : Section (screen)
{
    styleLabel (title, palette().text, true, juce::Justification::centredLeft, 20.0f);
    addAndMakeVisible (title);
    styleEditor (filter, "Search usernames...");
    filter.onTextChange = [this] { startTimer (300); };
    addAndMakeVisible (filter);
    fillCombo (sortBox, sorts);
    // A sort choice is a single event, so it loads at once without the typing delay.
    sortBox.onChange = [this] { loadCreators(); };
    addAndMakeVisible (sortBox);
    list.onOpen = [this] (const t3k::PublicUser& user) {
        t3k::ToneSearch search;
        search.creators.add (user.username);
        owner.showSearch (search);
    };
    addAndMakeVisible (list);
}

FullApiDemoScreen::CreatorsSection::~CreatorsSection()
{
    stopTimer();
}

void FullApiDemoScreen::CreatorsSection::activate()
{
    if (! loaded)
        loadCreators();
}

void FullApiDemoScreen::CreatorsSection::timerCallback()
{
    stopTimer();
    loadCreators();
}

void FullApiDemoScreen::CreatorsSection::loadCreators()
{
    // Set here and not in activate(), so a load started by the filter or the sort box counts as
    // the first one too.
    loaded = true;
    list.setLoading();
    t3k::ListQuery query;
    query.page = 1;
    query.page_size = 25;
    query.sort = choiceValue (sorts, sortBox.getSelectedId());
    query.query = filter.getText().trim();
    auto* client = t3k::Client::instance();
    if (client == nullptr)
        return;
    const int generation = ++m_generation;
    client->searchUsers (query, scope.wrap ([this, generation] (t3k::Result<t3k::Page<t3k::PublicUser>> result) {
        // Only the newest request may touch the list, whatever order the replies come in.
        if (generation != m_generation)
            return;
        if (result.ok())
        {
            list.setUsers (result.value->data);
            return;
        }
        // An empty set also ends the loading state, so the list shows its empty text beside the
        // reported error.
        list.setUsers ({});
        owner.showError (result.error, "Loading creators");
    }));
}

void FullApiDemoScreen::CreatorsSection::resized()
{
    auto r = getLocalBounds();
    const auto take = [&r] (int h) { return r.removeFromTop (juce::jmin (h, r.getHeight())); };
    title.setBounds (take (28));
    take (16);
    auto row = take (36);
    // The sort box and an 8 px gap come off the right first and the filter gets the rest: 412 px
    // of a 600 px row.
    sortBox.setBounds (row.removeFromRight (juce::jmin (180, row.getWidth())));
    row.removeFromRight (juce::jmin (8, row.getWidth()));
    filter.setBounds (row);
    take (20);
    list.setBounds (r);
}
} // namespace ui
