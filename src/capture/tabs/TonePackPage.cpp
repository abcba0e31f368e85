/*
 * Edits the details of a tone pack directly in the session, which is the one store for them; the
 * widgets are views of it. A typical edit writes to m_session, calls Refresh to load the widgets
 * from it again, then NotifyChanged to update the Next button and tell the owner. Typing in a chip
 * field or the tone search goes through StartSuggest, a timer, onSuggest and Suggest to the list,
 * and a pick comes back through ChooseSuggestion. resized computes the rectangles that paint later
 * fills, so Refresh ends with both.
 */
#include "capture/tabs/TonePackPage.h"

#include "capture/kit/KitDrawing.h"
#include "capture/kit/KitFields.h"
#include "capture/kit/Placeholders.h"
#include "capture/tabs/TabDrawing.h"
#include "t3b/KitText.h"
#include "t3k/Service.h"

#include <regex>

namespace ncu
{
namespace
{
constexpr int kSuggestDelayMs = 250;
constexpr int kMaxSuggestions = 8;
// 5,242,880 bytes; a file of exactly this size is still accepted.
constexpr juce::int64 kMaxPhotoBytes = 5 * 1024 * 1024;
constexpr int kLinksScrollBar = 14;

/** The multi-line description. The framework's own Down steps by the font height alone and
    with a line spacing of 1.45 falls short of the next line: this one steps a spaced line. */
class DescriptionEditor final : public juce::TextEditor
{
public:
    DescriptionEditor() : juce::TextEditor ("Description") {}

    bool keyPressed (const juce::KeyPress& key) override
    {
        // Just Down, with or without Shift, is handled here; with Ctrl or Alt, or in a single-line
        // editor, the framework's own behaviour stays.
        const auto mods = key.getModifiers();
        if (! isMultiLine() || key.getKeyCode() != juce::KeyPress::downKey || mods.isCtrlDown() || mods.isAltDown())
            return juce::TextEditor::keyPressed (key);
        const auto caret = getCaretRectangle();
        // The extra pixel puts the probe point inside the next line and not on its border. A 16 px
        // font gives 23.2, rounded to 23, so the step is 24.
        const int step = juce::roundToInt (getFont().getHeight() * getLineSpacing()) + 1;
        const int target = getTextIndexAt (caret.getX(), caret.getY() + step);
        // Ends the current undo step, so text typed before and after the move is undone
        // separately.
        newTransaction();
        if (mods.isShiftDown())
        {
            const auto selection = getHighlightedRegion();
            const int position = getCaretPosition();
            // The anchor is the end of the selection away from the caret. With 5 to 9 selected and
            // the caret at 5 it is 9, so moving down shrinks the selection from its start; with
            // nothing selected it is the caret itself.
            const int anchor = selection.isEmpty() ? position
                               : position == selection.getStart() ? selection.getEnd()
                                                                  : selection.getStart();
            setHighlightedRegion (juce::Range<int>::between (anchor, target));
        }
        else
        {
            setCaretPosition (target);
        }
        return true;
    }
};

bool ContainsIgnoringCase (const juce::StringArray& list, const juce::String& text)
{
    return list.contains (text, true);
}

// Sizes worked out by subtraction go negative on a narrow page; here they become 0, which leaves
// the widget empty.
void Place (juce::Component& c, juce::Rectangle<int> r)
{
    c.setBounds (r.withWidth (juce::jmax (0, r.getWidth())).withHeight (juce::jmax (0, r.getHeight())));
}

FormattedText::STYLE TextStyle (float spacing, juce::uint32 text, int justification)
{
    FormattedText::STYLE style;
    style.fontSize = 14.0f;
    style.lineSpacing = spacing;
    style.textColour = juce::Colour (text);
    style.boldColour = juce::Colour (0xffe6e6e6);
    style.mutedColour = juce::Colour (0xff8a8a8a);
    style.paragraphGap = 4;
    style.indent = 18;
    style.justification = justification;
    return style;
}
} // namespace

TonePackPage::TonePackPage (SESSION& session, ui::ImageLoader* loader)
    : m_session (session),
      m_photo (loader),
      m_webLinksTip ("Add links to YouTube videos, your web site, etc."),
      m_webLink ("Web Link"),
      m_addLink ("Add", 0),
      m_webLinks (juce::Colour (0xff7fb0ff)),
      m_linkedTip ("OPTIONAL. Select other packs of yours on TONE3000 to display with this one."),
      m_toneSearch ("Linked Tones"),
      m_linkedTones (juce::Colour (0xffe6e6e6)),
      m_faq (TextStyle (1.3f, 0xffa0a0a0, juce::Justification::topRight)),
      m_titleTip ("This will be the main entry name for this Tone Pack on TONE3000."),
      m_title ("Tone Title"),
      m_makesTip ("This lists the gear in this Tone Pack on TONE3000. Each entry contains both a make and a model. A "
                  "single Tone Pack can list all gear used including amps, cabs, pedals, interfaces, and more."),
      m_tagsTip ("Tag genres, artists, songs, decades, and tonal characteristics to make your captures easy to search "
                 "and sort."),
      m_descriptionTip (ExpandPlaceholders (
          "Describe your capture in detail, including the sound, gear, signal path, recording techniques, mic "
          "placement, and anything else that\xe2\x80\x99s worth documenting. There\xe2\x80\x99s room to tell the full "
          "story: share gear history, notable artists, tips for using the capture, and more.")),
      m_description (std::make_unique<DescriptionEditor>()),
      m_banner (TextStyle (1.35f, 0xffdbe8f7, juce::Justification::topLeft)),
      m_back (ExpandPlaceholders ("\xe2\x80\xb9 Capture"), 0),
      m_next (ExpandPlaceholders ("Next: Save / Upload \xe2\x80\xba"), 8)
{
    // The title's Return key moves the focus to the page itself, which needs the page to accept
    // it.
    setWantsKeyboardFocus (true);
    CreateLeft();
    CreateRight();
    m_suggestList.onPick = [this] (int row) { ChooseSuggestion (row); };
    m_back.onClick = [this] { if (onBack) onBack(); };
    m_next.onClick = [this] { if (onNext) onNext(); };
    addAndMakeVisible (m_back);
    addAndMakeVisible (m_next);
    // Comes last because it fills widgets that the two Create methods have set up. The page has no
    // width yet, so the layout part returns at once.
    Refresh();
}

// The view does not own its content, which is a member of this page, so it is detached before the
// members are destroyed.
TonePackPage::~TonePackPage()
{
    stopTimer();
    m_linksView.setViewedComponent (nullptr, false);
}

juce::TextEditor& TonePackPage::GetDescription()
{
    return *m_description;
}

void TonePackPage::CreateLeft()
{
    m_photo.onFile = [this] (const juce::File& file) { SetPhoto (file); };
    m_photo.onRemove = [this] { RemovePhoto(); };
    addAndMakeVisible (m_photo);

    // The vertical bar appears when needed; there is no horizontal one, as LayoutLinks makes the
    // content fit the width.
    m_linksView.setScrollBarsShown (true, false, true, false);
    m_linksView.setScrollBarThickness (kLinksScrollBar);
    m_linksView.setViewedComponent (&m_links, false);
    addAndMakeVisible (m_linksView);

    StyleEditor (m_webLink, false, ExpandPlaceholders ("https://\xe2\x80\xa6"), 16.0f);
    // Return, leaving the field and the button all lead to the same method. An accepted link
    // empties the field, so a second trigger for the same text finds nothing to add.
    m_webLink.onReturnKey = [this] { AddWebLink(); };
    m_webLink.onFocusLost = [this] { AddWebLink(); };
    m_addLink.onClick = [this] { AddWebLink(); };
    m_webLinks.onRemove = [this] (int index) {
        // An index out of range is ignored by the string array. The vector of linked tones below
        // has no such check, hence the test before its erase.
        m_session.links.remove (index);
        Refresh();
        NotifyChanged();
    };
    StyleEditor (m_toneSearch, false, ExpandPlaceholders ("Search your tones\xe2\x80\xa6"), 16.0f);
    m_toneSearch.onTextChange = [this] { StartSuggest (TONES); };
    m_toneSearch.onReturnKey = [this] { StartSuggest (TONES); };
    // The text here is just a search query. A tone gets linked by picking it from the list, so
    // what remains typed is dropped.
    m_toneSearch.onFocusLost = [this] { m_toneSearch.clear(); };
    m_linkedTones.onRemove = [this] (int index) {
        if (index >= 0 && index < (int) m_session.tonesToLink.size())
            m_session.tonesToLink.erase (m_session.tonesToLink.begin() + index);
        Refresh();
        NotifyChanged();
    };
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &m_webLinksTip, &m_webLink, &m_addLink, &m_webLinks, &m_linkedTip, &m_toneSearch, &m_linkedTones })
        m_links.addAndMakeVisible (c);
}

void TonePackPage::CreateRight()
{
    m_faq.SetText ("[FAQ: What is a Tone Pack?](faq)");
    m_faq.onLinkClicked = [this] (const juce::String&) { if (onFaq) onFaq(); };
    addAndMakeVisible (m_faq);
    m_banner.SetText ("These details are on TONE3000 now. [Edit them there](tone3000)");
    m_banner.onLinkClicked = [this] (const juce::String&) {
        // Opens the pack's own page once its address is known, otherwise the service's web site.
        t3b::OpenLink (m_session.createdTonePageUrl.isNotEmpty() ? m_session.createdTonePageUrl
                                                                 : t3k::Service::get().webSite);
    };
    // Added hidden; Refresh shows it while the page is locked.
    addChildComponent (m_banner);

    StyleEditor (m_title, false, {}, 16.0f);
    m_title.setInputRestrictions (200);
    // TitleEdited stores the text without a Refresh, since the user is still typing. Leaving the
    // field runs one, which then shows what PackTitle() gives.
    m_title.onTextChange = [this] { TitleEdited(); };
    m_title.onReturnKey = [this] { grabKeyboardFocus(); };
    m_title.onFocusLost = [this] { Refresh(); };

    // Both chip fields get the same wiring, and kind tells the shared methods which list to
    // change.
    for (int kind : { MAKES, TAGS })
    {
        auto& box = kind == MAKES ? m_makes : m_tags;
        auto& input = box.GetInput();
        StyleEditor (input, false, ExpandPlaceholders ("Type to add\xe2\x80\xa6"), 15.0f);
        input.setIndents (2, 0);
        // The chip box draws the frame; the view's look leaves a bare editor unframed, and so
        // does any other look with these colours.
        input.getProperties().set ("ncuBare", true);
        input.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
        input.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
        input.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
        // Captured by value as a pointer; it stays valid because the editor is a member of a chip
        // box that is a member of this page.
        auto* field = &input;
        input.onTextChange = [this, kind] { StartSuggest (kind); };
        input.onReturnKey = [this, kind, field] { AddChip (kind, field->getText()); };
        // Text left in the field becomes a chip, so an entry is not lost when the user clicks
        // elsewhere. After Return or Tab the field is already empty and AddChip does nothing.
        input.onFocusLost = [this, kind, field] { AddChip (kind, field->getText()); };
        input.onCommit = [this, kind, field] { AddChip (kind, field->getText()); };
        box.onRemove = [this, kind] (int index) { RemoveChip (kind, index); };
    }

    auto& description = *m_description;
    StyleEditor (description, false, ExpandPlaceholders ("Mic and position, load box, mods, settings notes\xe2\x80\xa6"),
                 16.0f);
    description.setMultiLine (true, true);
    description.setReturnKeyStartsNewLine (true);
    description.setScrollbarsShown (true);
    description.setJustification (juce::Justification::topLeft);
    description.setIndents (10, 8);
    // DescriptionEditor reads this spacing back to find the next line, so its Down key follows a
    // change made here.
    description.setLineSpacing (1.45f);
    description.setInputRestrictions (9999);
    description.onTextChange = [this] {
        m_session.description = m_description->getText();
        NotifyChanged();
    };

    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &m_titleTip, &m_title, &m_makesTip, &m_makes, &m_tagsTip, &m_tags, &m_descriptionTip, m_description.get() })
        addAndMakeVisible (c);
}

// A kind other than MAKES or TAGS gives the tone search field.
juce::TextEditor& TonePackPage::EditorFor (int kind)
{
    if (kind == MAKES)
        return m_makes.GetInput();
    if (kind == TAGS)
        return m_tags.GetInput();
    return m_toneSearch;
}

// Suggestions ---------------------------------------------------------------------------

void TonePackPage::StartSuggest (int kind)
{
    if (EditorFor (kind).getText().trim().isEmpty())
    {
        m_suggestList.Dismiss();
        // The framework reports a change a turn later, so the clearing of a chip field left
        // for another would otherwise take that field's pending request away.
        if (m_pendingKind >= 0 && m_pendingKind != kind)
            return;
    }
    // One timer serves all three fields, and starting it again restarts the wait. Keys at 0, 100
    // and 200 ms cause a single request at 450 ms, for the field typed in last.
    m_pendingKind = kind;
    startTimer (kSuggestDelayMs);
}

void TonePackPage::timerCallback()
{
    // The kind is copied before it is reset, and the timer is stopped because it would otherwise
    // repeat. With nothing pending the kind is -1 and the range test ends the call.
    const int kind = m_pendingKind;
    stopTimer();
    m_pendingKind = -1;
    if (kind < MAKES || kind > TONES || ! m_signedIn || ! onSuggest)
        return;
    // The text is read now and not when the timer started, so the request carries what the field
    // holds after the pause.
    const auto query = EditorFor (kind).getText().trim();
    if (query.isEmpty())
        return;
    // The answer may come after the page is gone, so the callback holds a weak reference and
    // copies of the kind and the query. It touches components, so it has to be called on the
    // message thread.
    juce::WeakReference<TonePackPage> weak (this);
    onSuggest ((SUGGEST) kind, query, [weak, kind, query] (const juce::Array<SUGGESTION>& suggestions) {
        auto* page = weak.get();
        if (page == nullptr)
            return;
        auto& editor = page->EditorFor (kind);
        // A late answer for text since changed, or for a field left, is of no use.
        if (editor.getText().trim() != query || ! editor.hasKeyboardFocus (true))
            return;
        page->Suggest (kind, query, suggestions);
    });
}

// Filters the answer, decides whether to offer the typed text as a new entry, and remembers what
// is shown so that a picked row can be traced back to it.
void TonePackPage::Suggest (int kind, const juce::String& query, const juce::Array<SUGGESTION>& suggestions)
{
    const auto avoid = kind == MAKES ? m_session.MakesModels() : kind == TAGS ? m_session.tags : juce::StringArray();
    juce::Array<SUGGESTION> listed;
    bool exact = false;
    for (const auto& suggestion : suggestions)
    {
        if (listed.size() >= kMaxSuggestions)
            break;
        // Tested before the filters below: a match that is already a chip is not listed, yet it
        // still keeps the text from being offered as new.
        exact = exact || suggestion.text.equalsIgnoreCase (query);
        if (kind == TONES)
        {
            // Tones are compared by id, as two may share a title. The pack being edited is left
            // out too, so it cannot be linked to itself.
            const bool picked = std::any_of (m_session.tonesToLink.begin(), m_session.tonesToLink.end(),
                                             [&] (const SESSION::TONE_LINK& link) { return link.toneId == suggestion.id; });
            if (suggestion.id != m_session.existingToneId && ! picked)
                listed.add (suggestion);
        }
        else if (! ContainsIgnoringCase (avoid, suggestion.text) && ! suggestion.text.equalsIgnoreCase (query))
        {
            listed.add (suggestion);
        }
    }
    // New makes and tags may be made up by the user; a tone has to exist already, so the search
    // for tones gets no such row.
    juce::String extra;
    if (kind != TONES && ! exact)
        extra = ExpandPlaceholders ("Add \xe2\x80\x9c") + query
                + ExpandPlaceholders (kind == MAKES ? "\xe2\x80\x9d as a new make/model" : "\xe2\x80\x9d as a new tag");
    // ChooseSuggestion gets just a row number, so the list, its kind and its query are kept
    // together from the same answer.
    m_shownKind = kind;
    m_shown = listed;
    m_shownQuery = query;
    juce::StringArray items;
    for (const auto& suggestion : listed)
        items.add (suggestion.text);
    m_suggestList.Show (EditorFor (kind), *this, query, items, extra);
}

void TonePackPage::ChooseSuggestion (int row)
{
    // Rows past the suggestions stand for the typed text: with three listed, rows 0 to 2 are
    // suggestions and row 3 gives the query with id 0. It is a copy, so later changes to m_shown
    // do not affect it.
    const SUGGESTION pick = row >= 0 && row < m_shown.size() ? m_shown[row] : SUGGESTION { m_shownQuery, 0 };
    if (m_shownKind == TONES)
    {
        m_session.tonesToLink.push_back ({ pick.id, pick.text });
        // Clears the query, since the pick now appears as a chip below the field.
        m_toneSearch.clear();
        Refresh();
        NotifyChanged();
        return;
    }
    if (m_shownKind == MAKES || m_shownKind == TAGS)
        AddChip (m_shownKind, pick.text);
}

// Chips and title -----------------------------------------------------------------------

void TonePackPage::AddChip (int kind, const juce::String& text)
{
    const auto t = text.trim();
    if (t.isEmpty())
        return;
    if (kind == MAKES)
    {
        // The chips show MakesModels(), so that list is copied into makes before the edit.
        // Otherwise entries on display but not in makes would be missing from the edited list.
        m_session.makes = m_session.MakesModels();
        if (! ContainsIgnoringCase (m_session.makes, t))
        {
            m_session.makes.add (t);
            m_session.makesEdited = true;
        }
        m_makes.GetInput().clear();
    }
    else
    {
        if (! ContainsIgnoringCase (m_session.tags, t))
            m_session.tags.add (t);
        m_tags.GetInput().clear();
    }
    // Drops a suggestion request still waiting for the text that has just become a chip.
    stopTimer();
    m_pendingKind = -1;
    Refresh();
    NotifyChanged();
}

void TonePackPage::RemoveChip (int kind, int index)
{
    if (kind == MAKES)
    {
        // The index counts in the list on display, so makes has to hold that same list before the
        // removal.
        m_session.makes = m_session.MakesModels();
        m_session.makes.remove (index);
        m_session.makesEdited = true;
    }
    else
    {
        m_session.tags.remove (index);
    }
    Refresh();
    NotifyChanged();
}

void TonePackPage::TitleEdited()
{
    const auto text = m_title.getText();
    m_session.title = text;
    // A blank title counts as set while an existing pack is edited, but not for a new one. The
    // title itself is stored untrimmed, so spaces typed between words survive.
    m_session.titleSet = text.trim().isNotEmpty() || m_session.IsEditingPack();
    if (m_session.PackTitle().trim().isNotEmpty())
        SetNeeded (m_title, false);
    NotifyChanged();
}

// Called after the session has changed, as both the lock on Next and the owner's reaction depend
// on its new state.
void TonePackPage::NotifyChanged()
{
    m_next.SetUnlocked (m_session.PackDetailsReady());
    if (onChanged)
        onChanged();
}

// Points the user to the missing title; it does nothing when the pack has one. The mark stays
// until TitleEdited finds a title that is not blank.
void TonePackPage::FlashNeeded()
{
    if (m_session.PackTitle().trim().isNotEmpty())
        return;
    SetNeeded (m_title, true);
    Flash (m_title);
}

// Web links and photo -------------------------------------------------------------------

void TonePackPage::AddWebLink()
{
    const auto t = m_webLink.getText().trim();
    if (t.isEmpty())
        return;
    // Static, so the two patterns are compiled once and not on each call.
    static const std::regex scheme ("^[a-z][a-z0-9+.-]*://", std::regex::ECMAScript | std::regex::icase);
    // The address must use https and have a dot inside the host name, with text on both sides of
    // it. A bare word without a dot is refused.
    static const std::regex link ("^https://[^\\s/]+\\.[^\\s]+", std::regex::ECMAScript | std::regex::icase);
    juce::String url;
    if (std::regex_search (t.toStdString(), scheme))
        url = t.startsWithIgnoreCase ("http://") ? "https://" + t.substring (7) : t;
    else
        url = "https://" + t.trimCharactersAtStart ("/");
    if (std::regex_search (url.toStdString(), link))
    {
        m_session.links.add (url);
        m_webLink.clear();
        Refresh();
        NotifyChanged();
        return;
    }
    // The refused text stays in the field so that it can be corrected.
    if (onNotice)
        onNotice ("INVALID WEB LINK", "Enter a full URL starting with http:// or https://.");
}

void TonePackPage::SetPhoto (const juce::File& file)
{
    juce::String title, message;
    // The extension decides the type; the contents are not read here. A refused file leaves the
    // session's current photo as it was.
    if (! file.hasFileExtension ("jpg;jpeg;png;webp"))
    {
        title = "UNSUPPORTED PHOTO";
        message = "Choose a JPEG, PNG or WebP photo.";
    }
    else if (file.getSize() > kMaxPhotoBytes)
    {
        title = "PHOTO TOO LARGE";
        message = "The photo must be 5 MB or smaller.";
    }
    if (title.isNotEmpty())
    {
        if (onNotice)
            onNotice (title, message);
        return;
    }
    m_session.photoFile = file;
    // A new photo also cancels an earlier removal of the one on the server.
    m_session.photoRemoved = false;
    Refresh();
    NotifyChanged();
}

// Removes one layer at a time. With a local file chosen over a photo on the server, the first call
// drops the file and the server's photo shows again; the second marks that one as removed.
void TonePackPage::RemovePhoto()
{
    if (m_session.photoFile.existsAsFile())
        m_session.photoFile = juce::File();
    else if (m_session.hasRemotePhoto)
        m_session.photoRemoved = true;
    Refresh();
    NotifyChanged();
}

// Refresh and layout --------------------------------------------------------------------

void TonePackPage::Refresh()
{
    const bool locked = IsLocked();
    // A field with the focus is left alone, as replacing its text would disturb typing. The false
    // argument suppresses the change notice, so loading the session does not count as an edit.
    if (! m_title.hasKeyboardFocus (true))
        m_title.setText (m_session.PackTitle(), false);
    if (! m_description->hasKeyboardFocus (true))
        m_description->setText (m_session.description, false);

    m_makes.SetItems (m_session.MakesModels());
    m_tags.SetItems (m_session.tags);
    m_webLinks.SetItems (m_session.links);
    // Titles are added in the order of tonesToLink, so a chip's index is also the index of its
    // link when it is removed.
    juce::StringArray titles;
    for (const auto& link : m_session.tonesToLink)
        titles.add (link.title);
    m_linkedTones.SetItems (titles);

    m_photo.SetState (m_session.photoFile, m_session.hasRemotePhoto && ! m_session.photoRemoved,
                      m_session.remotePhotoUrl);
    m_next.SetUnlocked (m_session.PackDetailsReady());
    if (locked)
        m_suggestList.Dismiss();

    for (auto* editor : { &m_title, m_description.get(), &m_webLink, &m_toneSearch })
        SetEditorEnabled (*editor, ! locked);
    m_addLink.setEnabled (! locked);
    m_makes.setEnabled (! locked);
    SetEditorEnabled (m_makes.GetInput(), ! locked);
    SetEditorEnabled (m_tags.GetInput(), ! locked);
    for (juce::Component* c : std::initializer_list<juce::Component*> { &m_webLinks, &m_linkedTones, &m_photo, &m_tags })
    {
        c->setEnabled (! locked);
        c->setAlpha (locked ? 0.4f : 1.0f);
    }
    // Set before resized(), which reserves room for the banner just when it is visible.
    m_banner.setVisible (locked);
    // Called directly because the number of chips or the banner may have changed while the page's
    // size did not.
    resized();
    repaint();
}

// Stacks the links area from top to bottom and sizes the scrolled content to fit, so the view
// knows how far to scroll.
void TonePackPage::LayoutLinks (int width)
{
    width = juce::jmax (0, width);
    const auto font = MakeFont (0, 14.0f);
    m_links.webLinksHeading = { 0, 14, width, 17 };
    m_webLinksTip.setBounds (t3b::TextWidth (font, "Web Links") + 4, 14, 16, 16);
    const int b = juce::jmax (64, m_addLink.GetIdealWidth());
    Place (m_webLink, { 0, 36, width - b - 8, 36 });
    Place (m_addLink, { width - b, 36, b, 36 });
    // Layout comes before setBounds because the height of the list depends on how its chips wrap
    // at this width.
    const int h1 = m_webLinks.Layout (width);
    m_webLinks.setBounds (0, 78, width, h1);
    // An empty list has no height, which gives 78 + 14 = 92. One row of chips is 21 px high and
    // moves the next heading to 113.
    const int t = m_session.links.isEmpty() ? 92 : 78 + h1 + 14;
    m_links.linkedTonesHeading = { 0, t, width, 17 };
    m_linkedTip.setBounds (t3b::TextWidth (font, "Linked Tones") + 4, t, 16, 16);
    Place (m_toneSearch, { 0, t + 22, width, 36 });
    const int h2 = m_linkedTones.Layout (width);
    m_linkedTones.setBounds (0, t + 64, width, h2);
    // The tones start 64 px below their heading, past the 36 px search field at 22. With one row
    // in each list the content is 113 + 64 + 21 = 198 px high.
    m_links.setSize (width, t + 64 + h2);
    // The headings may have moved without a change in size, which alone would not repaint them.
    m_links.repaint();
}

void TonePackPage::resized()
{
    if (getWidth() <= 0)
        return;
    auto outer = getLocalBounds().reduced (22, 20);
    auto bar = outer.removeFromBottom (juce::jmin (36, outer.getHeight()));
    Place (m_back, bar.removeFromLeft (juce::jmin (160, bar.getWidth())));
    Place (m_next, bar.removeFromRight (juce::jmin (220, bar.getWidth())));
    outer.removeFromBottom (juce::jmin (16, outer.getHeight()));
    m_panel = outer;

    auto content = m_panel;
    content.removeFromLeft (juce::jmin (22, content.getWidth()));
    content.removeFromRight (juce::jmin (22, content.getWidth()));
    content.removeFromTop (juce::jmin (26, content.getHeight()));
    content.removeFromBottom (juce::jmin (22, content.getHeight()));

    auto left = content.removeFromLeft (juce::jmin (300, content.getWidth()));
    content.removeFromLeft (juce::jmin (44, content.getWidth()));
    auto right = content;

    Place (m_photo, left.removeFromTop (juce::jmin (300, left.getHeight())));
    Place (m_linksView, left);
    // Room for the scroll bar is kept even when it is hidden, so the links do not wrap anew when
    // it appears. A 300 px column leaves 300 - 14 - 4 = 282 px.
    LayoutLinks (left.getWidth() - m_linksView.getScrollBarThickness() - 4);

    const int cw = right.getWidth();
    // Cuts the next strip off the right column, never more than is left: with 10 px remaining, a
    // 36 px row gets 10 and the rows after it get none. The calls below must therefore stay in
    // visual order.
    auto take = [&right] (int h) { return right.removeFromTop (juce::jlimit (0, juce::jmax (0, right.getHeight()), h)); };
    // Emptied first so that paint draws no banner frame once the page is unlocked.
    m_bannerBox = {};
    if (m_banner.isVisible())
    {
        // The 24 and 16 px are the padding on both sides, which reduced (12, 8) takes off again;
        // the text gets the width it was measured for.
        m_bannerBox = take (m_banner.HeightForWidth (juce::jmax (0, cw - 24)) + 16);
        Place (m_banner, m_bannerBox.reduced (12, 8));
        take (14);
    }
    m_headingRow = take (20);
    // Measures the words shown by the link set in CreateRight; the two texts have to be changed
    // together. The 4 px are slack, and the link sits at the right end of the heading row.
    const int faqW = juce::jmin (cw, t3b::TextWidth (MakeFont (0, 14.0f), "FAQ: What is a Tone Pack?") + 4);
    Place (m_faq, { m_headingRow.getRight() - faqW, m_headingRow.getY() + 2, faqW, m_headingRow.getHeight() - 2 });

    const int labelW = juce::jmin (116, cw);
    const int valueX = right.getX() + labelW + 12;
    const int valueW = juce::jmax (0, right.getRight() - valueX);
    // Splits a row into its label and its value. The label is at most 36 px high, so beside a tall
    // chip box or the description it stays level with the first line.
    auto rowParts = [&] (juce::Rectangle<int> row, juce::Rectangle<int>& label) {
        label = row.withWidth (labelW).withHeight (juce::jmin (36, row.getHeight()));
        return juce::Rectangle<int> (valueX, row.getY(), valueW, row.getHeight());
    };

    take (20);
    m_gearValue = rowParts (take (36), m_gearLabel);
    take (14);
    Place (m_title, rowParts (take (36), m_titleLabel));
    take (14);
    // 128 is the 116 px label plus the 12 px gap, so the chips are measured at the width the box
    // then gets: 472 px in a 600 px column. The row grows with the chips from 72 px up.
    Place (m_makes, rowParts (take (juce::jmax (72, m_makes.Layout (cw - 128))), m_makesLabel));
    take (14);
    Place (m_tags, rowParts (take (juce::jmax (72, m_tags.Layout (cw - 128))), m_tagsLabel));
    take (14);
    // The description keeps at least 90 px, even past the panel.
    auto descriptionRow = right.withHeight (juce::jmax (90, right.getHeight()));
    Place (*m_description, rowParts (descriptionRow, m_descriptionLabel));

    const auto font = MakeFont (0, 14.0f);
    // Puts a 16 px help mark 4 px after the label's text, centred on the label's height. The
    // strings passed below must match the labels drawn in paint, including the star after the
    // title.
    auto placeTip = [&font] (HelpTip& tip, juce::Rectangle<int> label, const char* text) {
        tip.setBounds (label.getX() + t3b::TextWidth (font, text) + 4, label.getY() + label.getHeight() / 2 - 8, 16, 16);
    };
    placeTip (m_titleTip, m_titleLabel, "Tone Title*");
    placeTip (m_makesTip, m_makesLabel, "Makes/Models");
    placeTip (m_tagsTip, m_tagsLabel, "Tags");
    placeTip (m_descriptionTip, m_descriptionLabel, "Description");
}

void TonePackPage::paint (juce::Graphics& g)
{
    DrawPanel (g, m_panel.getX(), m_panel.getY(), m_panel.getWidth(), m_panel.getHeight(), juce::Colour (0xff1f1f1f),
               juce::Colour (0xff000000));
    // The box is empty while the banner is hidden, and there is nothing to draw then.
    if (m_bannerBox.getWidth() >= 1 && m_bannerBox.getHeight() >= 1)
    {
        g.setColour (juce::Colour (0xff0d1b2e));
        g.fillRoundedRectangle (m_bannerBox.toFloat(), 6.0f);
        g.setColour (juce::Colour (0xff24426a));
        g.drawRoundedRectangle (OutlineRect (m_bannerBox), 6.0f, 1.0f);
    }
    DrawHeading (g, m_session.activity == 1 ? "EDIT TONE PACK DETAILS" : "ENTER TONE PACK DETAILS",
                 m_headingRow.getX(), m_headingRow.getY(), m_headingRow.getWidth(), m_headingRow.getHeight(),
                 juce::Colour (0xffcccccc), 16.0f);

    const auto f14 = MakeFont (0, 14.0f), f16 = MakeFont (0, 16.0f);
    const juce::Colour label (0xffb4b4b4);
    const auto left = juce::Justification::centredLeft;
    t3b::DrawText (g, "Gear Type", f14, label, m_gearLabel, left);
    const auto type = m_session.TypeLabel();
    t3b::DrawText (g, type, f16, juce::Colour (0xffe2e2e2), m_gearValue, left);
    // The hint follows the gear type by 8 px, so a 70 px type puts it at 78. The limit keeps the
    // trim within the row, leaving no room for the hint when the type fills it.
    const int s = juce::jmin (m_gearValue.getWidth(), t3b::TextWidth (f16, type) + 8);
    t3b::DrawText (g, "(Set during Setup)", MakeFont (0, 13.0f), juce::Colour (0xff888888),
                   m_gearValue.withTrimmedLeft (s), left);
    t3b::DrawText (g, "Tone Title", f14, label, m_titleLabel, left);
    // The star marks the title as required and is drawn apart from the label because it has a
    // dimmer colour; it starts where the label's text ends.
    t3b::DrawText (g, "*", f14, juce::Colour (0xff8a8a8a),
                   m_titleLabel.withTrimmedLeft (juce::jmin (m_titleLabel.getWidth(), t3b::TextWidth (f14, "Tone Title"))),
                   left);
    t3b::DrawText (g, "Makes/Models", f14, label, m_makesLabel, left);
    t3b::DrawText (g, "Tags", f14, label, m_tagsLabel, left);
    t3b::DrawText (g, "Description", f14, label, m_descriptionLabel, left);
}
} // namespace ncu
