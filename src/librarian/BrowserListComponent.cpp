/*
 * Runs the browser pane: it keeps one entry list per browse mode, shows the current one as rows
 * and changes it on commands, drops, sorts and scans. Cells carry entry ids, and actions go from a
 * cell back to its entry through FindEntry; changes to the list's contents or order are made there
 * first and then shown by RebuildList. The child widgets report through change messages, which
 * changeListenerCallback tells apart by source and code. Scans run in the chooser dialog, and
 * TakeScanResults moves what it found into the current list.
 */
#include "librarian/BrowserListComponent.h"

#include "content/NamFileReader.h"
#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "core/ProgramLauncher.h"
#include "core/SaveFileChoice.h"
#include "core/SkinArchive.h"
#include "core/SkinValueParsers.h"
#include "librarian/BrowserBank.h"
#include "librarian/BrowserChooserDlg.h"
#include "librarian/BrowserEntrySort.h"
#include "model/settings/GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "skin/SkinAccessibility.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VortaneReadout.h"

#include <algorithm>

namespace
{
constexpr const char* kRefusedDragText = "Dragging from the memory locations to the Browser is not currently supported.";
constexpr int kTextImportTitle = 22, kTextSaveBankTitle = 114, kTextBankTooLarge = 115;

// The browser rows' commands with the keys the application gives them by default.
struct ROW_COMMAND
{
    // An id of 0 stands for a separator; ShowContextMenu builds the menu in the order of this
    // table.
    int id;
    const char* text;
    int key; // 0: none
};
const ROW_COMMAND kRowCommands[] = {
    { BrowserListComponent::kCommandMarkFavourites, "Mark Selected as Favorite(s)", 'F' },
    { BrowserListComponent::kCommandUnmarkFavourites, "Unmark Selected as Favorite(s)", 'U' },
    { BrowserListComponent::kCommandToggleFavourites, "Toggle Mark/Unmark Favorites", juce::KeyPress::spaceKey },
    { 0, nullptr, 0 },
    { BrowserListComponent::kCommandAudition, "Audition", 0 },
    { 0, nullptr, 0 },
    { BrowserListComponent::kCommandClearSelected, "Clear Selected Entries", 0 },
    { 0, nullptr, 0 },
    { BrowserListComponent::kCommandShowInFolder, "Show in Folder", 0 },
};

juce::Colour ColourOr (const juce::XmlElement& e, const char* name, juce::uint32 fallback)
{
    // The attribute is parsed only when it is there. Otherwise the ARGB fallback is used, such as
    // 0xff0000ff for opaque blue.
    return juce::Colour (e.hasAttribute (name) ? ParseSkinColour (e.getStringAttribute (name)) : fallback);
}

std::unique_ptr<juce::Drawable> MakeStar (juce::Colour colour)
{
    juce::Path star;
    // The centre at 5.5 and the outer radius of 5.5 make the star fit an 11 by 11 box, with its
    // top point at y = 0.
    star.addStar ({ 5.5f, 5.5f }, 5, 2.4f, 5.5f, 0.0f);
    auto drawable = std::make_unique<juce::DrawablePath>();
    drawable->setPath (star);
    drawable->setFill (colour);
    return drawable;
}
} // namespace

BrowserListComponent::BrowserListComponent (LanguageManager* language, GlobalConfiguration* config,
                                            const SkinManager* skin)
    : m_language (language), m_config (config)
{
    InitializeSkinComponents (skin);
}

BrowserListComponent::~BrowserListComponent()
{
    // Unregisters while both widgets still exist, so that neither keeps a pointer to a listener
    // that is being destroyed.
    if (m_list != nullptr)
        m_list->removeChangeListener (this);
    if (m_searchField != nullptr)
        m_searchField->removeChangeListener (this);
}

const juce::XmlElement* BrowserListComponent::FindSkinSection (const SkinManager* skin)
{
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    return root != nullptr ? root->getChildByName ("BrowserList") : nullptr;
}

// Can run again with another skin: a widget named in the section replaces the one before it, and
// one that the section leaves out stays as it was. Without a section nothing changes.
void BrowserListComponent::InitializeSkinComponents (const SkinManager* skin)
{
    const auto* section = FindSkinSection (skin);
    if (section == nullptr)
        return;
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "backgroundFill")
            m_backgroundColour = juce::Colour (ParseSkinColour (e->getStringAttribute ("color")));
        else if (name == "searchBackground")
        {
            m_searchColour = juce::Colour (ParseSkinColour (e->getStringAttribute ("color")));
            m_searchHeight = e->getIntAttribute ("height");
        }
        else if (name == "searchClear")
        {
            if (m_clearButton != nullptr)
                removeChildComponent (m_clearButton.get());
            m_clearButton = CreateDrawableButtonFromSkin (skin, e, name, this, false);
            if (m_clearButton != nullptr)
            {
                ApplyAccessibilityLabel (m_clearButton.get(), e, "Clear browser search");
                addAndMakeVisible (*m_clearButton);
            }
        }
        else if (name == "searchField")
        {
            if (m_searchField != nullptr)
            {
                // The old field has to be detached here, while it still exists, because the
                // assignment below deletes it.
                m_searchField->removeChangeListener (this);
                removeChildComponent (m_searchField.get());
            }
            m_searchField = CreateReadoutFromSkin (skin, e, name, this);
            if (m_searchField != nullptr)
            {
                // A search takes any text: it matches the names as shown, accents and all.
                m_searchField->SetEditorBounds (m_searchField->GetTextRect());
                VortaneReadout::ApplySkinEditorColours (m_searchField.get(), e);
                ApplyAccessibilityLabel (m_searchField.get(), e, "Search browser");
                addAndMakeVisible (*m_searchField);
            }
        }
        else if (name == "list")
            ReadListSkin (skin, *e);
    }
}

void BrowserListComponent::ReadListSkin (const SkinManager* skin, const juce::XmlElement& e)
{
    const auto font = [&] (const char* attribute, float height) {
        // withHeight comes last, so the size attribute from the skin wins over the height of the
        // font that was read.
        return ReadSkinFont (skin, e.getStringAttribute (attribute), juce::Font (height)).withHeight (height);
    };
    const float numbersSize = (float) e.getDoubleAttribute ("numbersFontSize");
    const float namesSize = (float) e.getDoubleAttribute ("namesFontSize");
    const auto numberFont = font ("fontNumber", numbersSize);
    const auto nameFont = font ("fontPresetName", namesSize), boldFont = font ("fontBold", namesSize),
               italicFont = font ("fontItalic", namesSize), boldItalicFont = font ("fontItalicBold", namesSize);
    const int cellHeight = e.getIntAttribute ("cellHeight"), cellWidth = e.getIntAttribute ("cellWidth");
    const int spacer = e.getIntAttribute ("columnWidthSpacer");
    const auto viewport = ParseSkinRectangle (e.getStringAttribute ("viewportRect"));
    const auto mouseOver = ColourOr (e, "mouseOverColor", 0xff0000ff), selection = ColourOr (e, "selectionColor", 0xff0000ff),
               overlapping = ColourOr (e, "overlappingColor", 0xff0000ff), names = ColourOr (e, "namesColor", 0xff000000),
               numbers = ColourOr (e, "numbersColor", 0xff808080);

    if (m_list != nullptr)
    {
        m_list->removeChangeListener (this);
        removeChildComponent (m_list.get());
    }
    // The new control starts without rows. The entries in m_lists are untouched, but they show
    // again only after a RebuildList.
    m_list = std::make_unique<VexlScrollableListCtrl> (viewport.getX(), viewport.getY(), viewport.getWidth(),
                                                       viewport.getHeight());
    m_list->setName ("BrowserListCtrl");
    m_list->SetLayoutMode (1, 1);
    m_list->SetCellSize (cellWidth, cellHeight);
    m_list->SetColumnSpacer (spacer);
    // The icon is replaced after the old list is gone, since that list was given a bare pointer to
    // the old icon. A likeColor draws the star in code; otherwise the skin's image is looked up by
    // the hash of its name.
    if (e.hasAttribute ("likeColor"))
        m_favouriteIcon = MakeStar (juce::Colour (ParseSkinColour (e.getStringAttribute ("likeColor"))));
    else if (skin != nullptr)
    {
        juce::DrawableImage image;
        image.setImage (skin->GetImage (SkinManager::HashName (e.getStringAttribute ("imageLike"))));
        m_favouriteIcon = image.createCopy();
    }
    // Passes a bare pointer while m_favouriteIcon stays the owner, so the icon has to live as long
    // as the list may draw it.
    m_list->SetCellIcon (m_favouriteIcon.get());
    m_list->SetFullWidthCells (e.getBoolAttribute ("fullWidthCells", false));
    m_list->SetNumberFont (&numberFont, numbers, numbers, numbersSize);
    m_list->SetDetailFont (&numberFont, numbers, numbers, numbersSize);
    m_list->SetCellFonts (&nameFont, &boldFont, &italicFont, &boldItalicFont, names, namesSize, names, names);
    m_list->SetCellBackgroundColours (mouseOver, selection, overlapping);
    m_list->SetDragAndDrop (true, "Rackhold Browser", false);
    m_list->AddAcceptedDragSource (true, "Rackhold Cell");
    m_list->SetMultiSelect (false);
    m_list->SetRenameEnabled (true);
    m_list->addChangeListener (this);
    addAndMakeVisible (*m_list);
}

void BrowserListComponent::SetEmptyListStyle (const juce::String& text, const juce::Font& font, juce::Colour colour,
                                              juce::Justification justification, juce::Rectangle<int> area)
{
    m_emptyText = text;
    m_emptyFont = font;
    m_emptyColour = colour;
    m_emptyJustification = justification;
    m_emptyArea = area;
    // The list is given the address of the member font, not of the parameter, which may be gone
    // once this call returns.
    if (m_list != nullptr)
        m_list->SetEmptyListText (text, &m_emptyFont, colour, justification, area);
}

void BrowserListComponent::SetEmptyListText (const juce::String& text)
{
    // Reuses the stored font, colour, justification and area, so a new text keeps the look set by
    // the last SetEmptyListStyle.
    SetEmptyListStyle (text, m_emptyFont, m_emptyColour, m_emptyJustification, m_emptyArea);
}

void BrowserListComponent::UpdateClearButton (bool hide)
{
    if (m_clearButton == nullptr)
        return;
    // Passing true hides the button whatever the text. Otherwise m_hideWhenEmpty decides: when
    // set, the button shows for a search like "amp" and goes away for an empty one; when not set,
    // it stays visible.
    m_clearButton->setVisible (! hide && (! m_hideWhenEmpty || GetSearchText().isNotEmpty()));
}

// Takes ownership of the new button; null is allowed and leaves the pane without one. The new
// button has to go into m_clearButton and get this listener, because buttonClicked answers to that
// button alone.
void BrowserListComponent::ReplaceClearButton (std::unique_ptr<VEXLDrawableButton> button)
{
    if (m_clearButton != nullptr)
    {
        m_clearButton->removeListener (this);
        removeChildComponent (m_clearButton.get());
    }
    m_clearButton = std::move (button);
    if (m_clearButton == nullptr)
        return;
    m_clearButton->addListener (this);
    addAndMakeVisible (*m_clearButton, -1);
}

juce::String BrowserListComponent::GetSearchText() const
{
    return m_searchField != nullptr ? m_searchField->GetText() : juce::String();
}

// Entries --------------------------------------------------------------------------------

BrowserEntries* BrowserListComponent::GetCurrentList()
{
    // A mode outside 0 to 3 gives null, which callers have to check before they use the list. The
    // test also keeps the index below within the array.
    return m_mode >= 0 && m_mode < kNumBrowseModes ? &m_lists[(size_t) m_mode] : nullptr;
}

// Searches the current mode's list from the front, so an id that exists only in another mode gives
// null. The pointer stays good when owners are moved or sorted, but not once the entry is erased.
BROWSER_DATA* BrowserListComponent::FindEntry (int id)
{
    if (auto* list = GetCurrentList())
        for (auto& entry : *list)
            if (entry->id == id)
                return entry.get();
    return nullptr;
}

// Deletes the entry but leaves its cell in place with an id that leads nowhere, so the caller has
// to rebuild the rows afterwards.
bool BrowserListComponent::RemoveEntry (int id)
{
    auto* list = GetCurrentList();
    if (list == nullptr)
        return false;
    const auto it = std::find_if (list->begin(), list->end(), [id] (const auto& e) { return e->id == id; });
    if (it == list->end())
        return false;
    list->erase (it);
    return true;
}

void BrowserListComponent::ClearCurrentList()
{
    if (auto* list = GetCurrentList())
        list->clear();
}

// Adds to `out` without emptying it first. A cell whose id has no entry in the current list is
// skipped.
void BrowserListComponent::GetSelectedEntries (juce::Array<BROWSER_DATA*>& out)
{
    if (m_list == nullptr)
        return;
    juce::Array<ScrollableListCell*> cells;
    m_list->GetSelectedCells (cells);
    for (auto* cell : cells)
        if (auto* entry = FindEntry (cell->GetItemId()))
            out.add (entry);
}

bool BrowserListComponent::GetFirstSelectedId (int& id) const
{
    auto* cell = m_list != nullptr ? m_list->GetFirstSelectedCell() : nullptr;
    if (cell == nullptr)
        return false;
    id = cell->GetItemId();
    return true;
}

// Counts cells of the list control rather than stored entries, so entries that the search or the
// favourites filter leaves out are not included.
int BrowserListComponent::GetEntryCount (bool selectedOnly) const
{
    if (m_list == nullptr)
        return 0;
    return selectedOnly ? m_list->GetSelectedCount() : m_list->GetCellCount();
}

juce::String BrowserListComponent::GetNamModelName (BROWSER_DATA& entry, bool* valid)
{
    return GetBrowserNamModelName (entry, valid);
}

// Rows -----------------------------------------------------------------------------------

void BrowserListComponent::RebuildList (const juce::String& search)
{
    // Makes the rows afresh from the entries and the current filters. It has to follow a change to
    // the list, or the cells go on showing entries that have moved or are gone.
    if (m_list == nullptr)
        return;
    auto* list = GetCurrentList();
    if (list == nullptr || list->empty())
    {
        m_list->SetItems ({});
        return;
    }
    BROWSER_ROW_OPTIONS options;
    options.mode = m_mode;
    options.firstPresetNumber = m_firstPresetNumber;
    options.search = search;
    options.onlyFavourites = m_showOnlyFavourites;
    // The rows carry the drop flags the cells keep; cells take them as they come into view.
    m_list->SetItems (BuildBrowserRows (*list, options, m_decorator), true);
}

void BrowserListComponent::SetShowOnlyFavorites (bool on)
{
    m_showOnlyFavourites = on;
    RebuildList (GetSearchText());
}

// `how` is 0 to unmark, 1 to mark and 2 to toggle. Toggling works on the entries one by one: with
// a favourite and a plain entry selected, the two swap states.
void BrowserListComponent::MarkFavorites (int how)
{
    if (m_list == nullptr || how < 0 || how > 2)
        return;
    juce::Array<ScrollableListCell*> cells;
    m_list->GetSelectedCells (cells);
    for (auto* cell : cells)
        if (auto* entry = FindEntry (cell->GetItemId()))
        {
            entry->favourite = how == 2 ? ! entry->favourite : how == 1;
            cell->SetShowIcon (entry->favourite);
        }
    // In the full view the changed stars are enough. In the favourites view an unmarked row has to
    // disappear, which takes a rebuild; the scroll position is saved and put back around it.
    if (m_showOnlyFavourites)
    {
        const auto view = m_list->GetViewPosition();
        RebuildList (GetSearchText());
        m_list->SetViewPosition (view);
    }
}

void BrowserListComponent::ClearFavorites()
{
    // Goes by the rows, not by the entries: it clears the mark of what is listed now, and entries
    // filtered out keep theirs.
    if (m_list != nullptr)
        for (int i = 0; i < m_list->GetCellCount(); ++i)
        {
            if (auto* entry = FindEntry (m_list->GetItemAt (i)->id))
                entry->favourite = false;
            m_list->SetIconShownAt (i, false);
        }
    if (m_showOnlyFavourites)
    {
        // The rows just unmarked would drop out of the favourites view, so that filter is switched
        // off before the rebuild.
        m_showOnlyFavourites = false;
        RebuildList (GetSearchText());
    }
}

// With `rebuild` false the field is emptied but the rows still follow the old search, so the
// caller has to rebuild them itself.
void BrowserListComponent::ClearSearch (bool rebuild)
{
    if (m_searchField != nullptr)
        m_searchField->SetText ({});
    if (m_clearButton != nullptr)
        m_clearButton->setVisible (! m_hideWhenEmpty);
    if (rebuild)
        RebuildList ({});
}

void BrowserListComponent::SetSearchEditing (bool open)
{
    if (m_searchField == nullptr)
        return;
    if (open)
    {
        // An editor opens only on screen, where it can take the keyboard.
        if (m_searchField->isShowing())
            m_searchField->ShowEditor();
        // Hidden while the field is being edited; OnSearchChange brings it back on the next change
        // that is not a click.
        UpdateClearButton (true);
    }
    else if (m_searchField->IsBeingEdited())
        m_searchField->HideEditor();
}

void BrowserListComponent::ClearDropHighlight()
{
    if (m_list != nullptr)
        m_list->SetDropHighlight (-1, false, true);
}

// Commands -------------------------------------------------------------------------------

void BrowserListComponent::ClearSelectedEntries()
{
    if (m_list == nullptr)
        return;
    // Saved before the removal, because the rebuild makes new rows and could lose the place the
    // user had scrolled to.
    const auto view = m_list->GetViewPosition();
    juce::Array<ScrollableListCell*> cells;
    m_list->GetSelectedCells (cells);
    // The cells serve for their ids alone. They stay usable during the loop because the rows are
    // rebuilt only after the last removal.
    for (int i = cells.size(); --i >= 0;)
        RemoveEntry (cells[i]->GetItemId());
    RebuildList (GetSearchText());
    m_list->SetViewPosition (view);
}

void BrowserListComponent::ClearAllEntries()
{
    // Empties the list of the current mode; the lists of the other modes keep their entries.
    ClearCurrentList();
    RebuildList (GetSearchText());
}

void BrowserListComponent::ShowInFolder()
{
    juce::Array<BROWSER_DATA*> entries;
    GetSelectedEntries (entries);
    for (auto* entry : entries)
        ProgramLauncher::Get().Reveal (juce::File (entry->path));
}

// Returns true only when the description was newly added: a removal gives false, and so does
// adding one that is there already. Letter case counts in both directions.
bool BrowserListComponent::SetDragSourceAccepted (bool accept, const juce::String& description)
{
    if (! accept)
    {
        m_acceptedSources.removeString (description, false);
        return false;
    }
    if (m_acceptedSources.contains (description, false))
        return false;
    m_acceptedSources.add (description);
    return true;
}

bool BrowserListComponent::IsRecursive() const
{
    // Without a configuration, subfolders are included.
    return m_config != nullptr ? m_config->m_browserRecurseDirectories : true;
}

bool BrowserListComponent::IsShiftHeld() const
{
    // A function set in m_shiftHeld answers in place of the real keyboard state.
    return m_shiftHeld ? m_shiftHeld() : juce::ModifierKeys::getCurrentModifiers().isShiftDown();
}

void BrowserListComponent::OpenFolders (const juce::StringArray& paths, bool append)
{
    // While a scan is running, Open refuses, and this call then leaves that scan as it is. The
    // current mode goes along, as it decides which files the scan takes.
    if (m_chooser != nullptr)
        m_chooser->Open (m_mode, m_deviceInfo, paths, IsRecursive(), append);
}

juce::String BrowserListComponent::LanguageText (int id) const
{
    juce::String text;
    if (m_language != nullptr)
        m_language->LookupText (id, text);
    return text;
}

void BrowserListComponent::OpenBankFile()
{
    juce::String start;
    if (m_config != nullptr)
        m_config->GetMruImportDirectory (start);
    // The dialog may answer after the pane has been deleted. The SafePointer turns null in that
    // case, which a captured `this` could not show.
    juce::Component::SafePointer<BrowserListComponent> self (this);
    Dialogs::Get().ChooseFile (false, LanguageText (kTextImportTitle), juce::File (start), "*.syx",
                               [self] (juce::File file) {
                                   // A choice that is not an existing file, such as an empty File,
                                   // ends here. Passing false for append means that the bank's
                                   // entries will replace the current list.
                                   if (self != nullptr && file.existsAsFile())
                                       self->OpenFolders (juce::StringArray (file.getFullPathName()), false);
                               });
}

void BrowserListComponent::TakeScanResults()
{
    if (m_chooser == nullptr)
        return;
    // The dialog's recursive setting is written back, so that the next OpenFolders starts with it.
    if (m_config != nullptr)
        m_config->m_browserRecurseDirectories = m_chooser->GetRecursive();
    if (auto* list = GetCurrentList())
    {
        // Clearing has to come before the taking, or it would delete the new entries too. They go
        // into the list of the mode set now, so the mode should still be the one the scan was
        // opened with.
        if (! m_chooser->GetAppend())
            list->clear();
        m_chooser->TakeEntries (*list);
    }
    // A search left from before could hide the new entries, so it is dropped and the rows are
    // rebuilt without it.
    ClearSearch (true);
}

void BrowserListComponent::SaveAsBank()
{
    auto* list = GetCurrentList();
    if (list == nullptr)
        return;
    // A list of exactly kBrowserBankLimit entries still passes; one more is refused with a warning
    // unless Shift is held.
    if ((int) list->size() > kBrowserBankLimit && ! IsShiftHeld())
    {
        ShowWarning (LanguageText (kTextBankTooLarge));
        return;
    }
    juce::String start;
    if (m_config != nullptr)
        m_config->GetMruDirectory (start);
    juce::Component::SafePointer<BrowserListComponent> self (this);
    ChooseFileToSave (LanguageText (kTextSaveBankTitle), juce::File (start), "*.syx",
                      [self] (juce::File chosen) {
                          if (self == nullptr || chosen == juce::File())
                              return;
                          // The list is looked up again here, because the mode or the entries may
                          // have changed while the dialog was open.
                          auto* entries = self->GetCurrentList();
                          if (entries == nullptr)
                              return;
                          // The extension is added, not swapped: "bank.txt" becomes
                          // "bank.txt.syx", while "bank.SYX" stays as it is.
                          if (! chosen.getFileExtension().equalsIgnoreCase (".syx"))
                              chosen = juce::File (chosen.getFullPathName() + ".syx");
                          // A model byte of 0 is replaced by 0x10, so the bank is never built with
                          // model 0.
                          const uint8_t model = self->m_deviceInfo.model != 0 ? self->m_deviceInfo.model : 0x10;
                          int failed = 0;
                          const auto bank = BuildBrowserBank (*entries, self->m_mode, model, failed);
                          // Entries that could not be used lead to a warning, but the bank is
                          // still written.
                          if (failed > 0)
                              self->ShowWarning (FormatUnusableNamText (failed));
                          const auto written = WriteBlockToFile (chosen.getFullPathName(), bank);
                          // A failed write shows its error and leaves the remembered folder alone;
                          // a successful one stores the parent folder for the next dialog.
                          if (written.failed())
                              self->ShowWarning (written.getErrorMessage());
                          else if (self->m_config != nullptr)
                              self->m_config->m_mruDirectory = chosen.getParentDirectory().getFullPathName();
                      });
}

void BrowserListComponent::SortEntries (int sort)
{
    // Reorders the entries themselves, not just the rows, so SaveAsBank receives them in the new
    // order too.
    if (auto* list = GetCurrentList())
        SortBrowserEntries (*list, sort, m_mode);
    RebuildList (GetSearchText());
}

void BrowserListComponent::ShowWarning (const juce::String& text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kBrowserAlertTitle, text);
}

// Auditioning and the menu -----------------------------------------------------------------

void BrowserListComponent::Audition()
{
    if (m_list == nullptr || m_list->GetSelectedCount() == 0)
        return;
    // In NAM mode an audition needs m_namAuditionAllowed; ShowContextMenu leaves the command out
    // under the same condition.
    if (m_mode == BROWSE_NAM_MODELS && ! m_namAuditionAllowed)
        return;
    int id = 0;
    if (! GetFirstSelectedId (id))
        return;
    auto* entry = FindEntry (id);
    // The file must still be on disk, even for an entry that already holds its data in memory.
    if (entry == nullptr || ! juce::File (entry->path).existsAsFile())
        return;
    // Comes before the listener is told: AuditionRequested carries no id, so the selection has to
    // show which entry is meant.
    m_list->SelectCellById (id, true, true);
    if (m_listener != nullptr)
        m_listener->AuditionRequested();
}

bool BrowserListComponent::ShowContextMenu()
{
    const int selected = m_list != nullptr ? m_list->GetSelectedCount() : 0;
    juce::PopupMenu menu;
    // A separator is held back until an item follows it, so none ends up at the top or bottom of
    // the menu. When Audition is left out in NAM mode, the two separators around it become one.
    bool pendingSeparator = false;
    for (const auto& row : kRowCommands)
    {
        if (row.id == 0)
        {
            pendingSeparator = menu.getNumItems() > 0;
            continue;
        }
        if (row.id == kCommandAudition && m_mode == BROWSE_NAM_MODELS && ! m_namAuditionAllowed)
            continue;
        // Audition and Show in Folder need exactly one selected row, the other commands at least
        // one: with three rows selected, these two are greyed out.
        const bool one = row.id == kCommandAudition || row.id == kCommandShowInFolder;
        if (pendingSeparator)
            menu.addSeparator();
        pendingSeparator = false;
        juce::PopupMenu::Item item (row.text);
        item.itemID = row.id;
        item.isEnabled = one ? selected == 1 : selected > 0;
        // The key is shown as a hint only; this class's keyPressed does not handle F, U or the
        // space bar.
        if (row.key != 0)
            item.shortcutKeyDescription = juce::KeyPress (row.key).getTextDescription().trim();
        menu.addItem (std::move (item));
    }
    if (m_popupLook != nullptr)
        menu.setLookAndFeel (m_popupLook);

    // The pane may be deleted while the menu is open, so members must not be touched after Show
    // until this pointer has been checked.
    juce::Component::SafePointer<BrowserListComponent> self (this);
    const int choice = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withMousePosition());
    if (self == nullptr)
        return true;
    switch (choice)
    {
        case kCommandMarkFavourites: MarkFavorites (1); break;
        case kCommandUnmarkFavourites: MarkFavorites (0); break;
        case kCommandToggleFavourites: MarkFavorites (2); break;
        case kCommandAudition: Audition(); break;
        case kCommandClearSelected: ClearSelectedEntries(); break;
        case kCommandShowInFolder: ShowInFolder(); break;
        default: break;
    }
    return true;
}

// Events ---------------------------------------------------------------------------------

void BrowserListComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A change message carries no data of its own, so the code is read from the widget when the
    // message arrives. A message from another source just returns the keyboard focus to the list.
    if (m_list != nullptr && source == m_list.get())
        OnListChange (m_list->GetChangeCode());
    else if (m_searchField != nullptr && source == m_searchField.get())
        OnSearchChange (m_searchField->GetChangeCode());
    else
        FocusList();
}

void BrowserListComponent::OnListChange (int code)
{
    // The actions below open menus and dialogs and call the listener, which may delete the pane;
    // the pointer is checked before the focus is moved.
    juce::Component::SafePointer<BrowserListComponent> self (this);
    switch (code)
    {
        case SLC_CLICK:
        case SLC_SELECTION_CHANGED:
            // A changed selection auditions only with m_autoAudition on, while SLC_ACTIVATE below
            // asks for an audition regardless of it.
            if (m_autoAudition)
                Audition();
            break;
        case SLC_ACTIVATE: Audition(); break;
        case SLC_DROP_OPERATION_2:
        case SLC_DROP_OPERATION_1:
        // All three drop codes go the same way, because a drag from outside has to be refused with
        // a warning whatever its operation; MoveDraggedEntries then drops the codes it does not
        // use.
        case SLC_DROP_OPERATION_3: MoveDraggedEntries (code); break;
        case SLC_FILES_ON_CELL:
        case SLC_FILES_ON_LIST:
            AddDroppedFiles();
            return; // the focus stays where it is
        case SLC_CONTEXT_MENU: ShowContextMenu(); break;
        case SLC_ICON_ACTION: MarkFavorites (2); break;
        default: break;
    }
    if (self != nullptr)
        FocusList();
}

void BrowserListComponent::OnSearchChange (int code)
{
    if (code == PCC_TEXT_ENTRY)
        RebuildList (GetSearchText());
    else if (code == PCC_CLICK)
    {
        UpdateClearButton (true);
        // Returns early because FocusList would take the keyboard away from the field that was
        // just clicked.
        return;
    }
    UpdateClearButton (false);
    FocusList();
}

void BrowserListComponent::FocusList()
{
    // A component can take the keyboard focus only while it is on screen, hence the isShowing
    // test.
    if (m_list != nullptr && m_list->isShowing())
        m_list->grabKeyboardFocus();
}

void BrowserListComponent::buttonClicked (juce::Button* button)
{
    // The null test is needed as well as the comparison: without a clear button, a null `button`
    // would match the null pointer.
    if (button == nullptr || button != m_clearButton.get())
        return;
    ClearSearch (true);
    FocusList();
}

bool BrowserListComponent::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::deleteKey || key == juce::KeyPress::backspaceKey)
    {
        // Returning false with nothing selected lets the key travel on to other handlers.
        if (m_list == nullptr || m_list->GetSelectedCount() == 0)
            return false;
        ClearSelectedEntries();
        return true;
    }
    if (key.getKeyCode() == juce::KeyPress::F3Key && key.getModifiers().isShiftDown())
    {
        SetSearchEditing (true);
        return true;
    }
    return false;
}

void BrowserListComponent::MoveDraggedEntries (int code)
{
    if (m_list == nullptr)
        return;
    if (! m_list->IsInternalDrag())
    {
        ShowWarning (kRefusedDragText);
        return;
    }
    const int position = m_list->GetDropPosition();
    // Only this operation moves entries, with position 1 for before the target and 2 for after it;
    // other combinations are ignored without a message.
    if (code != SLC_DROP_OPERATION_1 || (position != 1 && position != 2))
        return;
    juce::Array<int> indices;
    int target = -1;
    auto* list = GetCurrentList();
    if (list == nullptr || ! m_list->GetDraggedIndices (indices, target))
        return;
    auto* targetCell = m_list->GetCell (target);
    auto* targetEntry = targetCell != nullptr ? FindEntry (targetCell->GetItemId()) : nullptr;
    if (targetEntry == nullptr)
        return;
    std::vector<BROWSER_DATA*> dragged;
    // The indices count rows, which a filter can make differ from places in the list, so they are
    // turned into entries through the cell ids.
    for (int index : indices)
        if (auto* cell = m_list->GetCell (index))
            if (auto* entry = FindEntry (cell->GetItemId()))
            {
                // A target that is itself being dragged cancels the whole move. It has to stay in
                // `rest`, or the search below would return end() and ++at would step past it.
                if (entry == targetEntry)
                    return;
                dragged.push_back (entry);
            }
    if (dragged.empty())
        return;

    // Take the dragged owners out in list order, then put them back beside the target.
    BrowserEntries moving, rest;
    // The dragged entries keep their list order, not the order of selection. With A B C D,
    // dragging D and A to after C gives A D as moving and B C as rest, and the result is B C A D.
    // Until `rest` is assigned back, the list holds null owners, so FindEntry must not be called
    // in between.
    for (auto& owner : *list)
        (std::find (dragged.begin(), dragged.end(), owner.get()) != dragged.end() ? moving : rest).push_back (std::move (owner));
    auto at = std::find_if (rest.begin(), rest.end(), [targetEntry] (const auto& e) { return e.get() == targetEntry; });
    if (position == 2)
        ++at;
    rest.insert (at, std::make_move_iterator (moving.begin()), std::make_move_iterator (moving.end()));
    *list = std::move (rest);
    RebuildList (GetSearchText());
}

void BrowserListComponent::AddDroppedFiles()
{
    if (m_list == nullptr)
        return;
    // Shift held at the drop means append: the new entries join the list instead of replacing it.
    const bool shift = IsShiftHeld();
    juce::StringArray paths;
    // A drop on a cell leaves its paths with that cell, a drop elsewhere with the list itself; a
    // negative drop index means that no cell was hit.
    auto* cell = m_list->GetDropIndex() >= 0 ? m_list->GetCell (m_list->GetDropIndex()) : nullptr;
    if (cell != nullptr)
        cell->GetDroppedFiles (paths);
    else
        m_list->GetDroppedFiles (paths);

    // The scan skips a .nam file that fails to parse without a word, so a single dropped one is
    // parsed here first. Status 2 gives the user a reason and stops; other results, an unreadable
    // file with its status of 0 among them, go on to the scan.
    if (m_mode == BROWSE_NAM_MODELS && paths.size() == 1)
    {
        const juce::File file (paths[0]);
        if (file.existsAsFile() && file.getFileExtension() == ".nam")
        {
            auto record = std::make_unique<NAM_MODEL_RECORD>();
            SetDefaultNamRecord (*record);
            int status = 0;
            juce::MemoryBlock bytes;
            if (ReadFileBounded (file, kMaxNamFileBytes, bytes).wasOk())
                ParseNamFile (bytes, *record, &status);
            if (status == 2)
            {
                ShowWarning (FormatNotNamA2Message (file));
                return;
            }
        }
    }
    OpenFolders (paths, shift);
}

bool BrowserListComponent::isInterestedInDragSource (const SourceDetails& details)
{
    // The description has to match an accepted one exactly, letter case included.
    return details.sourceComponent != nullptr && m_acceptedSources.contains (details.description.toString(), false);
}

void BrowserListComponent::itemDropped (const SourceDetails&)
{
    // Even a drag from an accepted source ends in this warning; a drop on the pane itself changes
    // no entries.
    ShowWarning (kRefusedDragText);
}

// Painting and layout --------------------------------------------------------------------

void BrowserListComponent::paint (juce::Graphics& g)
{
    g.fillAll (m_backgroundColour);
    g.setColour (m_searchColour);
    g.fillRect (0, 0, getWidth(), m_searchHeight);
}

void BrowserListComponent::resized()
{
    // The list follows the pane in width only; its position and height stay as they were set from
    // the skin's viewport.
    if (m_list != nullptr)
        m_list->setBounds (m_list->getX(), m_list->getY(), getWidth(), m_list->getHeight());
}

void BrowserListComponent::Rescale (bool setBounds)
{
    // The transform zooms the search field, the clear button and the list with the pane.
    ApplyStandardRescale (*this, setBounds);
}
