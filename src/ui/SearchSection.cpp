/*
 * Turns the filter form into one search request and shows the answer in the grid and the pager.
 * Changes to the filters go back to page 1, the pager asks for another page, and all of them meet
 * in runSearch(), which reads the controls afresh. The pickers fetch their suggestions through
 * separate providers that don't touch the section. Layout depends on the pickers' height, so a
 * change in their values needs resized() as well as a search.
 */
#include "ui/SearchSection.h"

#include "t3k/Client.h"
#include "t3k/DisplayTexts.h"
#include "ui/Kit.h"

namespace ui
{
namespace
{
// Shared by the tag, make and creator lookups, which each ask for a single page of 8 entries.
t3k::ListQuery suggestionQuery (const juce::String& text)
{
    t3k::ListQuery query;
    query.page = 1;
    query.page_size = 8;
    query.sort = "tones";
    query.query = text;
    return query;
}
} // namespace

void paintCard (juce::Graphics& g, juce::Rectangle<int> area, float r)
{
    // The half-pixel inset keeps the border sharp: an area at 10, 20 of 100 by 50 gives a box at
    // 10.5, 20.5 of 99 by 49. jmax keeps an empty area from turning negative.
    const juce::Rectangle<float> box ((float) area.getX() + 0.5f, (float) area.getY() + 0.5f, (float) juce::jmax (area.getWidth() - 1, 0),
                                      (float) juce::jmax (area.getHeight() - 1, 0));
    g.setColour (palette().surface);
    g.fillRoundedRectangle (box, r);
    g.setColour (palette().border);
    g.drawRoundedRectangle (box, r, 1.0f);
}

// The provider functions are called while members are still being built, so they must not read
// any. They only return lambdas, and those don't capture the section.
FullApiDemoScreen::SearchSection::SearchSection (FullApiDemoScreen& screen)
    : Section (screen),
      gear (gearChoices ("All Gear")),
      tags ("Tags", "Type to find tags...", suggestTaxonomy (true)),
      makes ("Makes", "Type to find makes...", suggestTaxonomy (false)),
      creators ("Creators", "Type to find creators...", suggestCreators())
{
    const auto& p = palette();
    styleLabel (title, p.text, true, juce::Justification::centredLeft, 20.0f);
    styleEditor (query, "Search tones...");
    query.onReturnKey = [this] { restart(); };
    setStyle (searchButton, primary);
    searchButton.onClick = [this] { restart(); };
    fillCombo (gearBox, gear);
    fillCombo (formatBox, formats);
    fillCombo (sortBox, sorts);
    for (auto* box : { &gearBox, &formatBox, &sortBox })
        box->onChange = [this] { restart(); };
    for (auto* toggle : { &calibrated, &verified })
        toggle->onClick = [this] { restart(); };
    // Unlike the other filters, a picker can change its preferred height with its values, so the
    // card is laid out again before the search.
    for (auto* picker : { &tags, &makes, &creators })
        picker->onChange = [this] {
            page = 1;
            resized();
            runSearch();
        };
    note.setText ("Tags, makes and creators are looked up as you type (GET /tags, /makes, /users). Results are limited to architecture "
                      + juce::String (2) + " NAM models.",
                  juce::dontSendNotification);
    styleLabel (note, p.textFaint, false, juce::Justification::topLeft, 12.0f);
    card.onPaint = [this] (juce::Graphics& g) { paintCard (g, card.getLocalBounds(), 10.0f); };
    grid.emptyText = "No tones match these filters.";
    grid.onToneClicked = [this] (const t3k::Tone& tone) { owner.openTone (tone); };
    // Only the wanted page is stored here. The pager moves when the answer calls setPage().
    pager.onPageChange = [this] (int wanted) {
        page = wanted;
        runSearch();
    };

    for (juce::Component* child : std::initializer_list<juce::Component*> { &title, &query, &searchButton, &card, &grid, &pager })
        addAndMakeVisible (child);
    // These are children of the card, so resized() places them in the card's coordinates, not the
    // section's.
    for (juce::Component* child :
         std::initializer_list<juce::Component*> { &gearField, &formatField, &sortField, &calibrated, &verified, &tags, &makes, &creators, &note })
        card.addAndMakeVisible (child);
}

void FullApiDemoScreen::SearchSection::restart()
{
    // Other filters give other results, in which the page shown so far may not exist.
    page = 1;
    runSearch();
}

void FullApiDemoScreen::SearchSection::activate()
{
    // Searches on the first activation only, and returning later keeps the results. runSearch()
    // sets loaded, so a search preset through applySearch() isn't followed by a second one here.
    if (! loaded)
        runSearch();
}

void FullApiDemoScreen::SearchSection::runSearch()
{
    loaded = true;
    grid.setLoading (true);
    t3k::ToneSearch search;
    search.page = page;
    search.page_size = 12;
    search.query = query.getText().trim();
    search.sort = choiceValue (sorts, sortBox.getSelectedId());
    const auto gearId = choiceValue (gear, gearBox.getSelectedId());
    // A choice with an empty value means no gear filter, so nothing is added.
    if (gearId.isNotEmpty())
        search.gears.add (gearId);
    search.format = choiceValue (formats, formatBox.getSelectedId());
    search.tags = tags.values;
    search.makes = makes.values;
    search.creators = creators.values;
    // Fixed, with no control behind it. The note in the card tells the user the same number, so
    // the two have to change together.
    search.architecture = 2;
    search.calibrated = calibrated.getToggleState();
    search.verified = verified.getToggleState();

    auto* client = t3k::Client::instance();
    if (client == nullptr)
        return;
    // Every control searches at once, so answers overlap: only the newest one is shown.
    const int generation = ++m_generation;
    client->searchTones (search, scope.wrap ([this, generation] (t3k::Result<t3k::Page<t3k::Tone>> result) {
        // If search 5 is still out when search 6 starts, m_generation is 6 and the answer to 5 is
        // dropped, whether it is a result or an error.
        if (generation != m_generation)
            return;
        if (result.ok())
        {
            grid.setTones (result.value->data);
            // The pager shows the page and counts from the answer, not the page field, so it
            // matches the tones in the grid.
            pager.setPage (result.value->page, result.value->total_pages, result.value->total);
            return;
        }
        // A failure clears the tones of the previous search, so they can't pass for results of the
        // new filters. The pager isn't touched.
        grid.setTones ({});
        owner.showError (result.error, "Search");
    }));
}

// The text and the boxes are set without notifications, so that they don't each start a search
// before the form is complete. The one search comes at the end.
void FullApiDemoScreen::SearchSection::applySearch (const t3k::ToneSearch& search)
{
    query.setText (search.query, juce::dontSendNotification);
    // The box holds a single gear, so only the first of the record is used. Without one, the entry
    // with an empty value is looked for.
    const auto gearId = search.gears.isEmpty() ? juce::String() : search.gears[0];
    for (size_t i = 0; i < gear.size(); ++i)
        if (gear[i].second == gearId)
            gearBox.setSelectedId ((int) i + 1, juce::dontSendNotification);
    if (search.format.isNotEmpty())
        for (size_t i = 0; i < formats.size(); ++i)
            if (formats[i].second == search.format)
                formatBox.setSelectedId ((int) i + 1, juce::dontSendNotification);
    tags.setValues (search.tags);
    makes.setValues (search.makes);
    creators.setValues (search.creators);
    page = 1;
    resized();
    runSearch();
}

SuggestPicker::Provider FullApiDemoScreen::SearchSection::suggestTaxonomy (bool forTags)
{
    return [forTags] (const juce::String& text, SuggestPicker::Reply reply) {
        auto* client = t3k::Client::instance();
        if (client == nullptr)
            return;
        const auto q = suggestionQuery (text);
        // The reply carries the picker's own guard.
        auto done = [reply] (t3k::Result<t3k::Page<t3k::Taxonomy>> result) {
            juce::Array<Suggestion> list;
            if (result.ok())
                for (const auto& entry : result.value->data)
                    list.add ({ entry.name, t3k::pluralize (entry.tones_count, "tone", {}) });
            reply (list);
        };
        if (forTags)
            client->listTags (q, std::move (done));
        else
            client->listMakes (q, std::move (done));
    };
}

SuggestPicker::Provider FullApiDemoScreen::SearchSection::suggestCreators()
{
    return [] (const juce::String& text, SuggestPicker::Reply reply) {
        auto* client = t3k::Client::instance();
        if (client == nullptr)
            return;
        client->searchUsers (suggestionQuery (text), [reply] (t3k::Result<t3k::Page<t3k::PublicUser>> result) {
            juce::Array<Suggestion> list;
            // The username goes where the other lists put the entry's name, with the display name
            // beside it. Errors end as an empty list here too.
            if (result.ok())
                for (const auto& user : result.value->data)
                    list.add ({ user.username, user.display_name });
            reply (list);
        });
    };
}

void FullApiDemoScreen::SearchSection::resized()
{
    const int W = getWidth();
    auto r = getLocalBounds();
    // Takes a strip off the top, at most what is left, so a section that is too low gives its last
    // parts no height instead of a negative one.
    const auto take = [] (juce::Rectangle<int>& from, int h) { return from.removeFromTop (juce::jmin (h, from.getHeight())); };
    title.setBounds (take (r, 28));
    take (r, 16);
    auto row = take (r, 36);
    searchButton.setBounds (row.removeFromRight (juce::jmin (90, row.getWidth())));
    row.removeFromRight (juce::jmin (8, row.getWidth()));
    query.setBounds (row);
    take (r, 12);

    // The note wraps at the card's inner width, 16 pixels in on each side, so its height has to be
    // known before the card's.
    const int noteHeight = textHeight (note.getText(), note.getFont(), juce::jmax (0, W - 32));
    const int tallest = juce::jmax (tags.preferredHeight(), makes.preferredHeight(), creators.preferredHeight());
    // 154 is the fixed part of the card: 32 for the margins, 58 for the fields, 30 for the toggles
    // and gaps of 12, 12 and 10. A change to a strip below has to be made here too.
    card.setBounds (take (r, noteHeight + tallest + 154));

    auto inner = card.getLocalBounds().reduced (juce::jmin (16, card.getWidth() / 2), juce::jmin (16, card.getHeight() / 2));
    // 56 is the two margins of 16 and the two gaps of 12. At W 856 a column is 266, and the last
    // field takes the remaining 268, so the rounding loss doesn't show at the right edge.
    const int C = juce::jmax (0, (W - 56) / 3);
    auto first = take (inner, 58);
    const auto column = [] (juce::Rectangle<int>& from, int w) {
        auto slot = from.removeFromLeft (juce::jmin (w, from.getWidth()));
        from.removeFromLeft (juce::jmin (12, from.getWidth()));
        return slot;
    };
    gearField.setBounds (column (first, C));
    formatField.setBounds (column (first, C));
    sortField.setBounds (first);
    take (inner, 12);
    auto toggles = take (inner, 30);
    calibrated.setBounds (column (toggles, 120));
    verified.setBounds (toggles.removeFromLeft (juce::jmin (160, toggles.getWidth())));
    take (inner, 12);
    auto pickers = take (inner, tallest);
    // The pickers copy x and width from the fields above them, so the columns line up. The fields
    // must therefore be placed first.
    tags.setBounds (gearField.getX(), pickers.getY(), gearField.getWidth(), pickers.getHeight());
    makes.setBounds (formatField.getX(), pickers.getY(), formatField.getWidth(), pickers.getHeight());
    creators.setBounds (sortField.getX(), pickers.getY(), sortField.getWidth(), pickers.getHeight());
    take (inner, 10);
    note.setBounds (take (inner, noteHeight));

    take (r, 20);
    // The pager is cut from the bottom before the grid gets the rest, so in a low section the grid
    // shrinks first.
    pager.setBounds (r.removeFromBottom (juce::jmin (44, r.getHeight())));
    grid.setBounds (r);
}
} // namespace ui
