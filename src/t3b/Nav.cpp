/*
 * Lays out and paints the header of a view 1280 pixels wide: tabs, search field, filter chips,
 * optional extra fields, and an info row with either a result summary and sort box or a breadcrumb
 * and back button. User actions leave through callbacks, and the setters bring state in without
 * firing the action callbacks. The active tab and the More flag together decide the height, so
 * most positions below the tabs follow from IsMoreEffectivelyOpen. Typing in an extra field runs
 * through a quiet-time timer, a request, a popup menu and finally a search.
 */
#include "t3b/Nav.h"

#include "t3b/GearStyles.h"
#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3b/NavButtons.h"
#include "t3k/Service.h"
#include "widgets/PopupMenuSeam.h"

#include <cmath>

namespace t3b
{
namespace
{
// The info row starts at 248, or at 308 with the extra fields open, and takes the last 34 pixels.
// The 60 pixels between the two heights recur in RowTop, GetPanelBounds and paint and have to
// change together.
constexpr int kHeight = 282;
constexpr int kHeightWithMore = 342;
constexpr int kSuggestionDelayMs = 250;

struct TAB
{
    const char* label;
    const char* placeholder;
    const char* title;
};

// The order is fixed by use: SetTab, UpdateRowVisibility and paint test for index 1 (Discover) and
// 2 (Creators) directly.
const TAB kTabs[] {
    { "Search", "Search TONE3000", "Search" },
    { "Discover", "Search TONE3000", "Search" },
    { "Creators", "Search creators", "Search creators" },
    { "Your Tones", "Search your tones", "Search your tones" },
};

const std::pair<const char*, const char*> kSorts[] {
    { "Best Match", "best-match" }, { "Newest", "newest" }, { "Oldest", "oldest" }, { "Trending", "trending" },
    { "Most Downloads (All Time)", "downloads-all-time" },
};

// Listed in chip order, as GetCreatorSort uses the selected chip's index to look up the value
// here.
const std::pair<const char*, const char*> kCreatorSorts[] {
    { "Most tones", "tones" }, { "Most downloads", "downloads" }, { "Most favorites", "favorites" },
    { "Most models", "models" },
};

TextFieldStyle SearchStyle()
{
    TextFieldStyle style;
    style.fill = juce::Colour (0xff000000);
    style.border = juce::Colour (0xff111111);
    style.focusedBorder = juce::Colour (0xff4a5056);
    style.text = juce::Colour (0xffeeeeee);
    style.placeholder = juce::Colour (0xff8b9196);
    style.fontSize = 17.0f;
    // Half of the field's height of 36, which makes its ends round.
    style.cornerRadius = 18.0f;
    style.leftInset = 20;
    style.rightInset = 20;
    style.clearButton = false;
    return style;
}

TextFieldStyle MoreStyle()
{
    TextFieldStyle style;
    style.fill = juce::Colour (0xff121417);
    style.border = juce::Colour (0xff2a2e33);
    style.focusedBorder = juce::Colour (0xff4a5056);
    style.text = juce::Colour (0xffe6e6e6);
    style.placeholder = juce::Colour (0xff8b9196);
    style.fontSize = 15.0f;
    style.cornerRadius = 8.0f;
    style.leftInset = 14;
    style.rightInset = 8;
    style.clearButton = true;
    return style;
}

// Rounds the chosen top corners only; the bottom stays square so that the shape can join what lies
// beneath it.
juce::Path TopRounded (juce::Rectangle<float> r, float radius, bool left, bool right)
{
    juce::Path path;
    path.addRoundedRectangle (r.getX(), r.getY(), r.getWidth(), r.getHeight(), radius, radius, left, right, false, false);
    return path;
}
} // namespace

Nav::Nav (std::unique_ptr<juce::Drawable> logo, juce::Point<int> logoSize)
    : m_logo (std::move (logo)),
      m_logoSize (logoSize),
      m_accountButton (std::make_unique<AccountButton>()),
      m_helpButton ("Help", juce::Colour (0xffcfcfcf), juce::Colour (0xffffffff), 18.0f),
      m_searchField (SearchStyle(), kTabs[0].placeholder, kTabs[0].title),
      m_searchButton ("Search", PillButton::NEUTRAL, NONE),
      m_moreButton ("More", juce::Colour (0xffdddddd), juce::Colour (0xffffffff), 17.0f),
      m_tagsField (MoreStyle(), "Type to find tags...", "Tags"),
      m_makesField (MoreStyle(), "Type to find makes/models...", "Makes/models"),
      m_creatorsField (MoreStyle(), "Type to find creators...", "Creators"),
      m_backButton (std::make_unique<BackButton>()),
      m_sortBox (std::make_unique<SortBox>())
{
    announce = [] (const juce::String& text) {
        juce::AccessibilityHandler::postAnnouncement (text, juce::AccessibilityHandler::AnnouncementPriority::low);
    };

    addAndMakeVisible (*m_accountButton);
    m_accountButton->onClick = [this] {
        if (onAccount)
            onAccount();
    };

    for (int i = 0; i < 4; ++i)
    {
        auto tab = std::make_unique<TabButton> (kTabs[i].label);
        tab->setToggleState (i == m_activeTab, juce::dontSendNotification);
        tab->onClick = [this, i] {
            // The tab is switched before the callback, so a listener already sees the new state.
            // The callback also fires for a click on the tab that is active.
            SetTab (i);
            if (onTabChanged)
                onTabChanged (i);
        };
        addAndMakeVisible (*tab);
        m_tabButtons.push_back (std::move (tab));
    }

    m_helpButton.onClick = [this] {
        if (onHelp)
            onHelp();
    };
    addAndMakeVisible (m_helpButton);

    m_searchField.onReturn = [this] {
        if (onSearch)
            onSearch();
    };
    addAndMakeVisible (m_searchField);

    m_searchButton.fillAndBorder = std::pair { juce::Colour (0xff4a3335), juce::Colour (0xff8a6a6b) };
    m_searchButton.textColour = juce::Colour (0xfff3e6e6);
    m_searchButton.SetMetrics (FONT_BOLD, 20, 16, 18.0f, 4.0f);
    m_searchButton.onClick = [this] {
        if (onSearch)
            onSearch();
    };
    addAndMakeVisible (m_searchButton);

    // No callback: with "Impulse Responses" not available, the NAM captures stay chosen.
    m_captureTypeChips.AddChip (std::make_unique<Chip> ("NAM A2 Captures", nullptr, juce::Colour (0xffb8b8b8), true, true));
    m_captureTypeChips.AddChip (
        std::make_unique<Chip> ("Impulse Responses", nullptr, juce::Colour (0xffb8b8b8), true, false));
    addAndMakeVisible (m_captureTypeChips);

    // "All" takes chip 0, so gear style i sits at chip i + 1. GetGearId and GetGearLabel undo this
    // shift.
    m_gearChips.AddChip (std::make_unique<Chip> ("All", nullptr, juce::Colour(), false, true));
    for (const auto& row : GearStyles())
        m_gearChips.AddChip (std::make_unique<Chip> (row.label, row.asset.toRawUTF8(), row.accent, true, row.listed));
    m_gearChips.clickSelectedSelectsFirst = true;
    m_gearChips.onChange = [this] {
        if (onGearChanged)
            onGearChanged();
    };
    addAndMakeVisible (m_gearChips);

    m_moreButton.chevron = true;
    m_moreButton.setTitle ("More search options");
    m_moreButton.onClick = [this] { ChangeMore (! IsMoreEffectivelyOpen()); };
    addAndMakeVisible (m_moreButton);

    for (auto field : { TAGS, MAKES, CREATORS })
    {
        auto& f = GetMoreField (field);
        f.onReturn = [this] {
            if (onSearch)
                onSearch();
        };
        // Clearing a field starts a search straight away, just like Return.
        f.onClear = f.onReturn;
        f.onChange = [this, field] { OnMoreFieldChanged (field); };
        // Added hidden; UpdateRowVisibility shows the fields once More is open.
        addChildComponent (f);
    }

    for (const auto& [label, value] : kCreatorSorts)
        m_creatorSortChips.AddChip (std::make_unique<Chip> (label, nullptr, juce::Colour(), false, true));
    m_creatorSortChips.onChange = [this] {
        if (onCreatorSortChanged)
            onCreatorSortChanged();
    };
    addChildComponent (m_creatorSortChips);

    m_backButton->onClick = [this] {
        if (onBack)
            onBack();
    };
    addChildComponent (*m_backButton);
    m_sortBox->onClick = [this] {
        if (onSort)
            onSort();
    };
    addChildComponent (*m_sortBox);
    SetSort (0);

    // Comes last because it triggers resized, which uses the buttons created above.
    setSize (1280, kHeight);
}

Nav::~Nav()
{
    // A suggestion answer or menu result may still be on its way with a pointer to this object, so
    // the timer and the callback scope end before the members do.
    stopTimer();
    m_scope.reset();
}

bool Nav::IsMoreEffectivelyOpen() const
{
    // The flag survives a visit to the Creators tab, which has no extra fields, so they are open
    // again when the user returns.
    return m_moreOpen && m_activeTab != 2;
}

int Nav::GetWantedHeight() const
{
    return IsMoreEffectivelyOpen() ? kHeightWithMore : kHeight;
}

int Nav::RowTop() const
{
    return IsMoreEffectivelyOpen() ? 308 : 248;
}

juce::Rectangle<int> Nav::GetPanelBounds() const
{
    return { 21, 100, 1238, IsMoreEffectivelyOpen() ? 196 : 136 };
}

TextField& Nav::GetMoreField (MORE_FIELD field)
{
    switch (field)
    {
        case MAKES:
            return m_makesField;
        case CREATORS:
            return m_creatorsField;
        case TAGS:
        default:
            return m_tagsField;
    }
}

TextButton* Nav::GetBreadcrumb (int index) const
{
    return juce::isPositiveAndBelow (index, (int) m_breadcrumbButtons.size()) ? m_breadcrumbButtons[(size_t) index].get()
                                                                              : nullptr;
}

// Switches the tab without calling onTabChanged; an index outside 0 to 3 is ignored.
void Nav::SetTab (int tab)
{
    if (! juce::isPositiveAndBelow (tab, 4))
        return;
    const int oldTab = m_activeTab;
    // Read before the tab changes, for the comparison at the end. With More open, going to
    // Creators shrinks the header from 342 to 282.
    const bool wasOpen = IsMoreEffectivelyOpen();
    m_activeTab = tab;
    for (size_t i = 0; i < m_tabButtons.size(); ++i)
        m_tabButtons[i]->setToggleState ((int) i == tab, juce::dontSendNotification);
    if (oldTab != tab)
    {
        // Each tab keeps its own text: Discover lists Trending and Latest, never the Search
        // tab's query. What was typed on Discover is a search, and goes with the user there.
        const auto typed = m_searchField.GetText();
        // With "fuzz" typed on Discover, a move to Search stores it as the Search text, replacing
        // the earlier one. If only blanks were typed, the Search tab keeps what it had.
        if (oldTab == 1 && tab == 0 && typed.trim().isNotEmpty())
            m_savedSearchText[0] = typed;
        else
            m_savedSearchText[(size_t) oldTab] = typed;
        // Discover therefore opens with an empty field each time.
        if (oldTab == 1)
            m_savedSearchText[1].clear();
        // Has to follow the saving above, since it overwrites the field.
        m_searchField.SetText (m_savedSearchText[(size_t) tab]);
        m_searchField.SetPlaceholder (kTabs[tab].placeholder, kTabs[tab].title);
    }
    UpdateRowVisibility();
    resized();
    repaint();
    if (wasOpen != IsMoreEffectivelyOpen() && onHeightChanged)
        onHeightChanged();
}

void Nav::UpdateRowVisibility()
{
    const bool creators = m_activeTab == 2;
    // Creators are people, not captures: the capture-type switches do not apply to them.
    m_captureTypeChips.setVisible (! creators);
    m_gearChips.setVisible (! creators);
    m_moreButton.setVisible (! creators);
    for (auto field : { TAGS, MAKES, CREATORS })
        GetMoreField (field).setVisible (m_moreOpen && ! creators);
    m_creatorSortChips.setVisible (creators);
}

void Nav::SetMoreOpen (bool open)
{
    if (open == m_moreOpen)
        return;
    // Reached only when the flag really changes. On the Creators tab the flag is stored but the
    // height stays the same, so onHeightChanged is not called.
    ChangeMore (open);
}

void Nav::ChangeMore (bool open)
{
    const int before = GetWantedHeight();
    m_moreOpen = open;
    m_moreButton.chevronOpen = open;
    m_moreButton.repaint();
    UpdateRowVisibility();
    resized();
    repaint();
    if (before != GetWantedHeight() && onHeightChanged)
        onHeightChanged();
}

void Nav::ClearMoreFields()
{
    for (auto field : { TAGS, MAKES, CREATORS })
        GetMoreField (field).SetText ({});
}

// Mode 1 shows the summary and sort box, mode 2 the breadcrumb and back button; other values show
// neither.
void Nav::SetMode (int mode)
{
    m_mode = mode;
    LayoutInfoRow();
    repaint();
}

void Nav::SetBackRight (int x)
{
    if (x == m_backRight)
        return;
    m_backRight = x;
    LayoutInfoRow();
    repaint (GetInfoRowBounds());
}

void Nav::SetBreadcrumb (const juce::StringArray& path, int backRight)
{
    m_breadcrumbButtons.clear();
    for (const auto& entry : path)
    {
        auto button = std::make_unique<TextButton> (entry, juce::Colour (colours::bodyText),
                                                    juce::Colour (colours::strongText), 16.0f);
        // Each entry does the same as the back button, whatever its level in the path.
        button->onClick = [this] {
            if (onBack)
                onBack();
        };
        // Added hidden because LayoutInfoRow decides by the mode whether it shows.
        addChildComponent (*button);
        m_breadcrumbButtons.push_back (std::move (button));
    }
    m_backRight = backRight;
    LayoutInfoRow();
    repaint (GetInfoRowBounds());
}

// Sized for the widest label rather than the chosen one, so the box and the summary beside it do
// not shift when the sort changes. A widest label of 200 pixels gives 254; 230 is the least.
int Nav::SortBoxWidth()
{
    int c = 230;
    const auto font = MakeFont (16.0f);
    for (const auto& [label, value] : kSorts)
        c = juce::jmax (c, TextWidth (font, label) + 54);
    return c;
}

void Nav::SetSort (int index)
{
    // Ignoring a bad index here is what lets GetSortValue index the table without a check.
    if (! juce::isPositiveAndBelow (index, GetSortCount()))
        return;
    m_sortIndex = index;
    m_sortBox->setButtonText (kSorts[index].first);
    m_sortBox->setTitle ("Sort By: " + juce::String (kSorts[index].first));
    m_sortBox->repaint();
}

juce::String Nav::GetSortValue() const
{
    return kSorts[m_sortIndex].second;
}

juce::String Nav::GetSortLabel (int index)
{
    return juce::isPositiveAndBelow (index, GetSortCount()) ? juce::String (kSorts[index].first) : juce::String();
}

void Nav::SetSortMenuOpen (bool open)
{
    m_sortBox->open = open;
    m_sortBox->repaint();
}

juce::String Nav::GetGearId() const
{
    const int i = m_gearChips.GetSelected();
    // Chip 0 and no selection both give an empty string; chip 3 gives the third style.
    return i > 0 && i <= (int) GearStyles().size() ? GearStyles()[(size_t) i - 1].id : juce::String();
}

juce::String Nav::GetGearLabel() const
{
    const int i = m_gearChips.GetSelected();
    return i > 0 && i <= (int) GearStyles().size() ? GearStyles()[(size_t) i - 1].label : juce::String();
}

juce::String Nav::GetCreatorSort() const
{
    // The clamp turns a missing selection into the first entry, "tones".
    return kCreatorSorts[juce::jlimit (0, 3, m_creatorSortChips.GetSelected())].second;
}

void Nav::SetAccount (bool signedIn, const juce::String& name, const juce::String& avatarUrl)
{
    m_accountButton->SetAccount (signedIn, name, avatarUrl);
    // The name can change the button's width, and its right edge has to stay at 1260.
    resized();
}

void Nav::SetAccountMenuOpen (bool open)
{
    m_accountButton->menuOpen = open;
    m_accountButton->repaint();
}

// Splits at commas outside double quotes, strips blanks and quotes, and drops empty terms and
// repeats regardless of case. For example, clean, "low, warm", Clean gives the two terms clean and
// low, warm.
juce::StringArray Nav::SplitTerms (const juce::String& text)
{
    juce::StringArray tokens;
    tokens.addTokens (text, ",", "\"");
    juce::StringArray terms;
    for (const auto& token : tokens)
        terms.add (token.trim().unquoted().trim());
    terms.removeEmptyStrings (true);
    terms.removeDuplicates (true);
    return terms;
}

// The term being typed is what follows the last comma: "warm, cle" gives "cle", a text without a
// comma gives all of it, and a trailing comma gives an empty term.
juce::String Nav::CurrentTerm (const juce::String& text)
{
    return text.fromLastOccurrenceOf (",", false, false).trim().unquoted().trim();
}

// Each change restarts the wait. The three fields share one timer, so only the field changed last
// is looked up.
void Nav::OnMoreFieldChanged (MORE_FIELD field)
{
    m_pendingField = field;
    m_changedAtMs = juce::Time::getMillisecondCounterHiRes();
    startTimer (kSuggestionDelayMs);
}

void Nav::timerCallback()
{
    // The timer thread counts a restarted timer down from its own last tick, so on a busy
    // machine it fires some milliseconds early: wait out the rest of the quiet time.
    const auto leftMs = kSuggestionDelayMs - (juce::Time::getMillisecondCounterHiRes() - m_changedAtMs);
    if (leftMs > 0.0)
    {
        // Fired after 243.4 ms, 6.6 ms are left, and the timer is set to 7. Rounding up avoids
        // coming back early once more.
        startTimer (juce::jmax (1, (int) std::ceil (leftMs)));
        return;
    }
    // JUCE timers repeat, so without this the lookup would run every interval.
    stopTimer();
    const int pending = m_pendingField;
    m_pendingField = -1;
    if (! juce::isPositiveAndBelow (pending, 3) || ! requestSuggestions)
        return;
    const auto field = (MORE_FIELD) pending;
    auto& f = GetMoreField (field);
    if (! f.isShowing())
        return;
    const auto term = CurrentTerm (f.GetText());
    // Nothing is asked for an empty term, for the term asked last in this field, or while a
    // suggestion menu is open.
    if (term.isEmpty() || term == m_lastTerm[(size_t) field] || m_suggestionsOpen)
        return;
    m_lastTerm[(size_t) field] = term;
    // The answer may come much later. It is dropped if the user has typed on or the field has gone
    // from the screen, so a menu never offers matches for an old term.
    requestSuggestions (field, term, m_scope.wrap ([this, field, term] (const juce::Array<SUGGESTION>& list) {
                            auto& asked = GetMoreField (field);
                            if (CurrentTerm (asked.GetText()) != term || ! asked.isShowing())
                                return;
                            ShowSuggestions (field, list);
                        }));
}

void Nav::ShowSuggestions (MORE_FIELD field, const juce::Array<SUGGESTION>& list)
{
    if (list.isEmpty() || m_suggestionsOpen)
        return;
    auto& f = GetMoreField (field);
    const auto text = f.GetText();
    // Only the finished terms before the last comma count as entered. Their suggestions are listed
    // but cannot be chosen, which prevents adding a term twice.
    const auto entered = text.containsChar (',') ? SplitTerms (text.upToLastOccurrenceOf (",", false, false))
                                                 : juce::StringArray();
    juce::PopupMenu menu;
    menu.setLookAndFeel (&getLookAndFeel());
    for (int i = 0; i < list.size(); ++i)
    {
        const auto& s = list.getReference (i);
        const auto label = s.detail.isNotEmpty() ? s.text + "   " + s.detail : s.text;
        // Item ids start at 1 because a popup menu returns 0 when it is dismissed.
        menu.addItem (i + 1, label, ! entered.contains (s.text, false));
    }
    const auto screen = f.getScreenBounds();
    auto* parent = getParentComponent() != nullptr ? getParentComponent() : this;
    const auto options = juce::PopupMenu::Options()
                             .withParentComponent (parent)
                             .withTargetScreenArea ({ screen.getX(), screen.getBottom() + 4, screen.getWidth(), 1 })
                             .withMinimumWidth (screen.getWidth())
                             .withMaximumNumColumns (1);
    // Set before the menu is shown because the callback resets it, also when the menu is
    // dismissed. Left set, it would block all further suggestions.
    m_suggestionsOpen = true;
    PopupMenuSeam::ShowAsync (menu, options, m_scope.wrap ([this, field, list] (int result) {
                                  m_suggestionsOpen = false;
                                  if (result >= 1 && result <= list.size())
                                      ApplySuggestion (field, list[result - 1]);
                              }));
}

void Nav::ApplySuggestion (MORE_FIELD field, const SUGGESTION& suggestion)
{
    auto& f = GetMoreField (field);
    const auto text = f.GetText();
    // Replaces only the term being typed: "warm, cle" with the suggestion "clean" becomes "warm,
    // clean".
    const auto prefix = text.containsChar (',') ? text.upToLastOccurrenceOf (",", true, false) + " " : juce::String();
    // A suggestion that contains a comma is quoted so that SplitTerms keeps it as one term.
    const auto value = suggestion.text.containsChar (',') ? suggestion.text.quoted() : suggestion.text;
    f.SetText (prefix + value);
    // A plain suggestion is now the field's current term, and noting it as asked keeps the timer
    // from looking it up again.
    m_lastTerm[(size_t) field] = suggestion.text;
    // The menu may have outlived the window's showing; focus only goes to a field on screen.
    if (f.isShowing())
        f.grabKeyboardFocus();
    if (onSearch)
        onSearch();
}

void Nav::SetSummary (const juce::String& prefix, const juce::String& query, const juce::String& suffix)
{
    // Kept to compare with the final text, so that an unchanged summary is not announced to screen
    // readers again.
    const auto old = m_summaryText;
    m_summaryPrefix = prefix;
    m_summaryQuery = query;
    m_summarySuffix = suffix;
    m_summaryTruncated = false;
    const juce::String open = juce::String::charToString ((juce::juce_wchar) 0x201c);
    const juce::String close = juce::String::charToString ((juce::juce_wchar) 0x201d);
    m_summaryText = query.isEmpty() ? prefix + suffix : prefix + open + query + close + suffix;
    const auto font = MakeFont (16.0f);
    // Equals the width paint gives the summary, 1190 less two sort box widths. A sort box of 230
    // leaves 730 pixels.
    const int limit = 2 * (595 - SortBoxWidth());
    if (query.isNotEmpty() && TextWidth (font, m_summaryText) > limit)
    {
        // Tells mouseMove to offer the full query as a tooltip.
        m_summaryTruncated = true;
        const auto shortened = [&] (int n) {
            return prefix + open + query.substring (0, n).trimEnd() + Ellipsis() + close + suffix;
        };
        // Binary search for the longest start of the query that fits with the ellipsis; prefix and
        // suffix are never cut. If not even an empty start fits, the result is just the ellipsis
        // in quotes.
        int lo = 0, hi = query.length();
        while (lo < hi)
        {
            // Rounds up so that the range shrinks when only two values are left; rounding down
            // would give lo again and loop forever.
            const int n = (lo + hi + 1) / 2;
            if (TextWidth (font, shortened (n)) > limit)
                hi = n - 1;
            else
                lo = n;
        }
        m_summaryText = shortened (lo);
    }
    if (m_summaryText != old && m_summaryText.isNotEmpty() && announce)
        announce (m_summaryText);
    repaint (GetInfoRowBounds());
}

// Uses fixed coordinates for a width of 1280. Items on the right are placed from their right edge
// inwards, so the search row goes from chips to button to field, each depending on the one before.
void Nav::resized()
{
    for (int i = 0; i < (int) m_tabButtons.size(); ++i)
        m_tabButtons[(size_t) i]->setBounds (GetTabBounds (i));
    const int t = TextWidth (MakeFont (18.0f), m_helpButton.getButtonText());
    m_helpButton.setBounds (1257 - t, 64, t + 2, 36);
    const int w = m_accountButton->GetWantedWidth();
    m_accountButton->setBounds (1260 - w, 14, w, 36);

    // The chips get ample room first and are then cut to the width LayoutChips returns.
    m_captureTypeChips.setSize (400, 40);
    const int c = m_captureTypeChips.LayoutChips (11);
    m_captureTypeChips.setBounds (1240 - c, 113, c, 40);
    const int p = m_searchButton.GetIdealWidth();
    m_searchButton.setBounds (m_captureTypeChips.getX() - 24 - p, 117, p, 32);
    // Ends at least 18 pixels left of the search button and is never wider than 730.
    m_searchField.setBounds (40, 115, juce::jmin (m_searchButton.getX() - 58, 730), 36);

    const auto captionFont = MakeFont (21.0f, FONT_BOLD);
    m_gearChips.setSize (1000, 40);
    const int g = TextWidth (captionFont, "GEAR");
    // The caption starts at 39, and 18 pixels follow it before the first chip.
    m_gearChips.setBounds (g + 57, 181, m_gearChips.LayoutChips (11), 40);
    const int m = m_moreButton.GetPreferredWidth();
    m_moreButton.setBounds (1241 - m, 186, m, 30);
    m_creatorSortChips.setSize (1000, 40);
    const int s = TextWidth (captionFont, "SORT BY");
    m_creatorSortChips.setBounds (s + 57, 181, m_creatorSortChips.LayoutChips (8), 40);

    // The fields are placed even while hidden. Their row lies in the strip from 236 to 296 that
    // the panel gains when More is open.
    m_tagsField.setBounds (39, 247, 393, 38);
    m_makesField.setBounds (443, 247, 393, 38);
    m_creatorsField.setBounds (848, 247, 393, 38);
    LayoutInfoRow();
}

void Nav::LayoutInfoRow()
{
    const int rowTop = RowTop();
    const auto font = MakeFont (16.0f);
    // Room for the ">" between two entries. Paint computes the same gap and centres the sign in
    // it, so the two formulas must agree.
    const int gap = TextWidth (font, ">") + 14;
    int x = 21;
    for (auto& button : m_breadcrumbButtons)
    {
        const int b = button->GetPreferredWidth();
        button->setBounds (x, rowTop, b, 22);
        button->setVisible (m_mode == 2);
        x += b + gap;
    }
    const int k = TextWidth (BackButton::GetFont(), "BACK");
    m_backButton->setBounds (m_backRight - k - 23, rowTop, k + 23, 22);
    m_backButton->setVisible (m_mode == 2);
    const int c = SortBoxWidth();
    // At 34 pixels high and 6 above the row, the box shares its middle, rowTop + 11, with the 22
    // pixel text line.
    m_sortBox->setBounds (1259 - c, rowTop - 6, c, 34);
    m_sortBox->setVisible (m_mode == 1);
}

void Nav::paint (juce::Graphics& g)
{
    if (m_logo != nullptr)
        m_logo->drawWithin (g, juce::Rectangle<int> (20, (64 - m_logoSize.y) / 2, m_logoSize.x, m_logoSize.y).toFloat(),
                            juce::RectanglePlacement::xLeft | juce::RectanglePlacement::yMid, 1.0f);
    DrawAsset (g, "logo", GetLogoBounds(), juce::Colour (0xff000000), 1.0f);

    g.setColour (juce::Colour (0xff262626));
    for (int i = 0; i < 4; ++i)
        if (i != m_activeTab)
            g.fillPath (TopRounded (GetTabBounds (i).toFloat(), 8.0f, true, true));

    juce::Path active = TopRounded ({ 21.0f + 157.0f * (float) m_activeTab, 64.0f, 148.0f, 38.0f }, 8.0f, true, true);
    // The tab reaches to 102 and the panel starts at 100. Under the even-odd rule the shared two
    // pixels would be left as a hole.
    active.setUsingNonZeroWinding (true);
    // With the first tab active the panel's top left corner is square, since the tab's left edge
    // runs straight on into it.
    active.addPath (TopRounded ({ 21.0f, 100.0f, 1238.0f, 69.0f }, 8.0f, m_activeTab != 0, true));
    g.setColour (juce::Colour (0xff3a3a3a));
    g.fillPath (active);

    const bool more = IsMoreEffectivelyOpen();
    const float bottom = more ? 296.0f : 236.0f;
    juce::Path lower;
    // Starts at 167 and covers the last two pixels of the upper part, which keeps the background
    // from showing between them.
    lower.addRoundedRectangle (21.0f, 167.0f, 1238.0f, bottom - 167.0f, 8.0f, 8.0f, false, false, true, true);
    g.setColour (juce::Colour (0xff1f1f1f));
    g.fillPath (lower);
    if (more)
    {
        g.setColour (juce::Colour (colours::separator));
        g.fillRect (21, 236, 1238, 1);
    }

    const auto captionFont = MakeFont (21.0f, FONT_BOLD);
    if (m_activeTab != 2)
        DrawText (g, "GEAR", captionFont, juce::Colour (0xffaaaaaa), { 39, 167, 120, 69 }, juce::Justification::centredLeft);
    else
        DrawText (g, "SORT BY", captionFont, juce::Colour (0xffaaaaaa), { 39, 167, m_creatorSortChips.getX() - 39, 69 },
                  juce::Justification::centredLeft);

    const int rowTop = RowTop();
    const auto font = MakeFont (16.0f);
    if (m_mode == 1)
    {
        const int c = SortBoxWidth();
        // This area is centred on x = 640 whatever the sort box width, so the summary stays in the
        // middle of the header.
        DrawText (g, m_summaryText, font, juce::Colour (colours::bodyText), { c + 45, rowTop, 1190 - 2 * c, 22 },
                  juce::Justification::centred);
    }
    else if (m_mode == 2)
    {
        const int gap = TextWidth (font, ">") + 14;
        // Written as i + 1 < size so that an empty path does not underflow; no sign follows the
        // last entry.
        for (size_t i = 0; i + 1 < m_breadcrumbButtons.size(); ++i)
            DrawText (g, ">", font, juce::Colour (0xff666666), { m_breadcrumbButtons[i]->getRight(), rowTop, gap, 22 },
                      juce::Justification::centred);
    }
}

void Nav::mouseMove (const juce::MouseEvent& e)
{
    const auto p = e.getPosition();
    if (m_mode == 1 && m_summaryTruncated && p.x >= 0 && p.x < 1280 && p.y >= RowTop() && p.y < RowTop() + 22)
    {
        // A shortened summary offers the whole query here. Each branch sets both tooltip and
        // cursor, so nothing lingers from the place the pointer came from.
        setTooltip (m_summaryQuery);
        setMouseCursor (juce::MouseCursor::NormalCursor);
    }
    else if (GetLogoBounds().contains (e.position))
    {
        setTooltip (t3k::Service::get().webSite);
        setMouseCursor (juce::MouseCursor::PointingHandCursor);
    }
    else
    {
        setTooltip ({});
        setMouseCursor (juce::MouseCursor::NormalCursor);
    }
}

void Nav::mouseUp (const juce::MouseEvent& e)
{
    // A drag that ends on the logo does not count as a click.
    if (e.mouseWasClicked() && GetLogoBounds().contains (e.position))
        OpenLink (t3k::Service::get().webSite);
}
} // namespace t3b
