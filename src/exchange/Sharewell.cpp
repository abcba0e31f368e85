/*
 * Runs the dialog for searching shared presets and cabs, looking at the results and sending them
 * to the device or to disk. Clicks, keys and change messages arrive in the event handlers at the
 * end and are mostly passed on to m_browse, while tables, counts and page numbers are filled from
 * what m_flow stores for each tab. Tab 0 is presets and tab 1 is cabs, and m_currentTable follows
 * the tab. Widgets come from the skin and are looked up by name, so code here allows for absent
 * ones. While a request keeps the dialog busy, clicks and keys have no effect.
 */
#include "exchange/Sharewell.h"

#include "core/Dialogs.h"
#include "device/family/DeviceRecords.h"
#include "exchange/SharewellDetailsComponent.h"
#include "exchange/flows/SharewellChoices.h"
#include "exchange/SharewellTableListBox.h"
#include "model/settings/GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/RectTextButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaginationComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLWindowSplitter.h"

Sharewell::Sharewell (const SkinManager* skin, GlobalConfiguration* settings) : m_skin (skin), m_settings (settings)
{
    ResetSearch (true);
    m_searchBox.onCommitted = [this] (const juce::String&) { SearchAll(); };
    m_filterBox.onCommitted = [this] (const juce::String& text) { m_browse.FilterCommitted (text); };
    InitializeSkinComponents();
    // JUCE places a later child in front, so adding the veil after the skin's components lets it
    // cover them. addChildComponent does not make it visible.
    addChildComponent (m_veil);
    m_requester.onBusyChanged = [this] (bool busy) { SetBusy (busy); };
    // The dialog starts hidden and disabled until ShowDialog.
    ShowContent (false);
}

Sharewell::~Sharewell()
{
    // The callback captures this, so it is cut before the members are destroyed; a late busy
    // change would otherwise call into a component that is going away.
    m_requester.onBusyChanged = nullptr;
}

juce::String Sharewell::GetOrigin() const
{
    return m_settings != nullptr ? m_settings->m_sharewellOrigin : juce::String (kSharewellDefaultOrigin);
}

SharewellTableListBox* Sharewell::GetTable (int kind) const
{
    // Any index other than 1 means presets. The pointer can be null, so callers test it.
    return Index (kind) == 1 ? m_tableCabs.get() : m_tablePresets.get();
}

// Opening and closing ---------------------------------------------------------------------

void Sharewell::ResetSearch (bool reset)
{
    // With false nothing happens, so closing through CloseDialog does not reset m_browse here.
    if (reset)
        m_browse.Reset();
}

void Sharewell::ShowContent (bool show)
{
    // Visibility, enablement and keyboard focus change together, so a closed dialog takes no keys.
    setEnabled (show);
    setVisible (show);
    setWantsKeyboardFocus (show);
}

void Sharewell::ShowDialog (const DEVICE_INFO& info, const DEVICE_CAPS& caps)
{
    m_browse.Open (info.model);
    // The product choice belongs to the preset tab and needs a list of products. CloseDialog
    // empties that list, so it has to be filled again before each opening that should offer the
    // choice.
    const bool products = ! m_products.isEmpty() && GetCurrentTab() == 0;
    SetVisibleIfPresent ("searchProductsBackground", products);
    SetVisibleIfPresent ("labelSearchProducts", products);
    // The label is written after Open, since it shows the product that m_browse holds at this
    // moment.
    ShowLabelText ("labelSearchProducts", SharewellModelName (m_browse.GetProduct()));
    m_browse.SearchAtOpening();
    if (m_details != nullptr)
        m_details->SetScratchpadCount (caps.words[3]);
    ShowContent (true);
}

void Sharewell::CloseDialog()
{
    ShowContent (false);
    ResetSearch (false);
    // Without products the next ShowDialog hides the product choice, so a list from an earlier
    // opening is not offered again.
    m_products.clear();
}

// Requests ---------------------------------------------------------------------------------

void Sharewell::UpdateTable (int kind, bool selectFirstRow)
{
    // The stored results are handed to the table of that kind, whether or not its tab is in front.
    if (auto* table = GetTable (kind))
        table->SetResults (m_flow.GetStoredResults (Index (kind)), selectFirstRow);
}

void Sharewell::UpdateTabCount (int kind)
{
    // Only the two known kinds have a count label; without this test any other kind would end up
    // in the presets label.
    if (kind != SHAREWELL_PRESETS && kind != SHAREWELL_CABS)
        return;
    // The number is the search's total, not the rows on this page: a total of 37 reads "(37)".
    if (auto* label = dynamic_cast<juce::Label*> (FindWidget (kind == SHAREWELL_CABS ? "labelTabNumCabs" : "labelTabNumPresets")))
        label->setText ("(" + juce::String (m_flow.GetTotal (Index (kind))) + ")", juce::dontSendNotification);
}

void Sharewell::ShowPageCount()
{
    if (m_pagination != nullptr)
        m_pagination->SetItemCount (m_flow.GetTotal (GetCurrentTab()), m_flow.GetPaginationSize (GetCurrentTab()));
}

int Sharewell::GetSelectedRow() const
{
    // Minus one is also what a JUCE list box returns when no row is selected, so callers treat a
    // missing table and an empty selection alike.
    return m_currentTable != nullptr ? m_currentTable->getSelectedRow() : -1;
}

int Sharewell::GetShownResults() const
{
    return m_currentTable != nullptr ? m_currentTable->GetResultCount() : 0;
}

void Sharewell::SelectRow (int row)
{
    if (m_currentTable != nullptr)
        m_currentTable->selectRow (row);
}

void Sharewell::SelectFirstRows()
{
    // Both tables are set, not just the one in front, so the hidden tab also has its first row
    // selected when the user switches to it.
    for (auto* table : { m_tablePresets.get(), m_tableCabs.get() })
        if (table != nullptr)
            table->selectRow (0);
}

void Sharewell::ScrollTableToTop()
{
    if (m_currentTable != nullptr)
        m_currentTable->getViewport()->setViewPosition (0, 0);
}

int Sharewell::GetPage() const
{
    // Pages count from 1, so a skin without pagination stays on the first page.
    return m_pagination != nullptr ? m_pagination->GetCurrentPage() : 1;
}

void Sharewell::SetPage (int page)
{
    if (m_pagination != nullptr)
        m_pagination->SetCurrentPage (page);
}

bool Sharewell::IsAutoAudition() const
{
    return m_details != nullptr && m_details->IsAutoAudition();
}

int Sharewell::GetAuditionTarget() const
{
    return m_details != nullptr ? m_details->GetAuditionTarget() : 0;
}

void Sharewell::SendToDevice (bool cab, const juce::MemoryBlock& data, bool audition, int scratchpad)
{
    // The scratchpad number goes along with a cab only; for a preset it is ignored.
    if (cab)
        SendCabToDevice (data, audition, (juce::uint16) scratchpad);
    else
        SendPresetToDevice (data, audition);
}

// Searching and editing --------------------------------------------------------------------

void Sharewell::ClearFilterText()
{
    m_filterBox.Clear();
    m_browse.FilterCleared();
}

void Sharewell::ShowMenuAt (const juce::String& labelName, const std::vector<SHAREWELL_CHOICE>& choices,
                            const std::function<void (int)>& chosen)
{
    juce::PopupMenu menu;
    for (const auto& choice : choices)
        menu.addItem (choice.id, choice.name);
    // An empty menu is not opened, which covers a product list that has nothing to offer.
    if (menu.getNumItems() == 0)
        return;
    auto* anchor = FindWidget (labelName);
    // The dialog may be deleted while the menu is open. The callbacks capture this, so the choice
    // is dropped when the pointer has become null.
    juce::Component::SafePointer<Sharewell> self (this);
    const int id = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (anchor));
    // JUCE returns 0 for a dismissed menu, so choices need ids from 1 upwards to be noticed.
    if (self != nullptr && id > 0)
        chosen (id);
}

void Sharewell::ShowChoiceMenu (const juce::String& labelName, const juce::StringArray& names, std::function<void (int)> choose)
{
    // Ids run from 1 and names from 0, so id 3 picks names[2]. The choice is applied before the
    // label shows it.
    ShowMenuAt (labelName, SharewellNumberedChoices (names), [this, labelName, names, choose] (int id) {
        choose (id);
        ShowLabelText (labelName, names[id - 1]);
    });
}

void Sharewell::ShowFieldMenu()
{
    ShowChoiceMenu ("labelSearchFields", SharewellFieldNames(), [this] (int id) { m_browse.ChooseField (id); });
}

void Sharewell::ShowSetupMenu()
{
    ShowChoiceMenu ("labelSearchSetups", SharewellSetupNames(), [this] (int id) { m_browse.ChooseSetup (id); });
}

void Sharewell::ShowProductMenu()
{
    ShowMenuAt ("labelSearchProducts", SharewellProductChoices (m_products), [this] (int id) {
        m_browse.ChooseProduct (SharewellProductOfChoice (id));
        // The text is read back from m_browse instead of taken from the menu entry, so the label
        // matches the product now held there.
        ShowLabelText ("labelSearchProducts", SharewellModelName (m_browse.GetProduct()));
    });
}

void Sharewell::ShowHelp()
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Determining Your Setup", SharewellSetupHelpText());
}

// Tabs, splitter, selection ----------------------------------------------------------------

void Sharewell::SwitchTab (int tab)
{
    auto* front = FindWidget (tab == 0 ? "tabPreset" : "tabCab");
    // A visible front image means the tab is already showing. Skins without that image fall back
    // to comparing tab numbers.
    const bool change = front != nullptr ? ! front->isVisible() : tab != GetCurrentTab();
    if (change)
    {
        // The tab is set before anything else, because RestoreTabState and the visibility calls
        // below ask GetCurrentTab for it.
        m_browse.SetTab (tab);
        RestoreTabState();
        const bool presets = GetCurrentTab() == 0;
        SetVisibleIfPresent ("tabPreset", presets);
        SetVisibleIfPresent ("tabCabBack", presets);
        SetVisibleIfPresent ("tabPresetBack", ! presets);
        SetVisibleIfPresent ("tabCab", ! presets);
        if (m_details != nullptr)
            m_details->SetAuditionTargetVisible (! presets);
        if (m_tablePresets != nullptr)
            m_tablePresets->setVisible (presets);
        if (m_tableCabs != nullptr)
            m_tableCabs->setVisible (! presets);
        // This has to be switched before UpdateItemIndexText, which takes the selected row from
        // m_currentTable.
        m_currentTable = presets ? m_tablePresets.get() : m_tableCabs.get();
        SetVisibleIfPresent ("searchProductsBackground", presets && ! m_products.isEmpty());
        SetVisibleIfPresent ("labelSearchProducts", presets && ! m_products.isEmpty());
    }
    // These two run even when the tab did not change, so clicking the current tab refreshes its
    // index text and details.
    UpdateItemIndexText();
    ShowSelectedDetails();
}

void Sharewell::RestoreTabState()
{
    const auto& state = m_flow.GetSearch (GetCurrentTab());
    // The false keeps the editor from sending a text change, so putting back a tab's filter does
    // not look like typing.
    if (m_editFilter != nullptr)
        m_editFilter->setText (state.filterText, false);
    m_filterBox.Show (state.filterText);
    SetResultsPerPageText (state.itemsPerPage);
    // The count comes before the page, so that the page is set against this tab's number of items
    // and not the other tab's.
    ShowPageCount();
    SetPage (state.pageNumber);
}

void Sharewell::ShowSelectedDetails()
{
    if (m_details == nullptr)
        return;
    // With nothing selected the pane is cleared, so it does not go on showing an item from the
    // other tab or an earlier search.
    if (const auto* result = m_browse.GetSelected())
        m_details->ShowDetails (result, GetCurrentTab());
    else
        m_details->ClearDetails();
}

void Sharewell::UpdateItemIndexText()
{
    if (m_details == nullptr)
        return;
    const int tab = GetCurrentTab();
    // A search under way says so, not what the last one left.
    if (m_flow.IsSearching (tab))
        m_details->SetItemIndexText (kSharewellSearchingText);
    else
        m_details->SetItemIndexText (SharewellItemIndexText (m_flow.HasFailed (tab), m_flow.GetTotal (tab), GetSelectedRow(),
                                                             m_flow.GetStoredCount (tab), GetPage(),
                                                             m_flow.GetSearch (tab).itemsPerPage));
}

// Events -----------------------------------------------------------------------------------

void Sharewell::buttonClicked (juce::Button* button)
{
    // This also holds back the close button while a request is running.
    if (IsBusy())
        return;
    // FindWidget gives null for a name the skin lacks, which cannot equal the clicked button, so
    // that branch is skipped.
    const auto is = [&] (const char* name) { return button == FindWidget (name); };
    if (is ("closeSmallX"))
    {
        // When the owner has set onCloseRequested, closing is left to it and CloseDialog is not
        // called from here.
        if (onCloseRequested)
            onCloseRequested();
        else
            CloseDialog();
    }
    else if (is ("searchBackground"))
        EditSearchTerms();
    else if (is ("searchFieldsBackground"))
        ShowFieldMenu();
    else if (is ("searchSetupsBackground"))
        ShowSetupMenu();
    else if (is ("searchProductsBackground"))
        ShowProductMenu();
    else if (is ("filterBackground"))
        EditFilterText();
    else if (is ("helpSearch"))
        ShowHelp();
    else if (is ("ddResultsPerPage"))
        ShowResultsPerPageMenu();
}

void Sharewell::mouseDown (const juce::MouseEvent& event)
{
    // Clicks on the dialog's own background are ignored; the rest of the method serves labels,
    // several of which do the same as the button of their field in buttonClicked.
    if (IsBusy() || event.eventComponent == this)
        return;
    const auto is = [&] (const char* name) { return event.eventComponent == FindWidget (name); };
    if (is ("labelSearchText"))
        EditSearchTerms();
    else if (is ("labelClearSearchText"))
        ClearSearchTerms();
    else if (is ("labelFilterText"))
        EditFilterText();
    else if (is ("labelClearFilterText"))
        ClearFilterText();
    else if (is ("labelTabOverlayPreset"))
        SwitchTab (0);
    else if (is ("labelTabOverlayCab"))
        SwitchTab (1);
    else if (is ("labelSearchFields"))
        ShowFieldMenu();
    else if (is ("labelSearchSetups"))
        ShowSetupMenu();
    else if (is ("labelSearchProducts"))
        ShowProductMenu();
}

bool Sharewell::keyPressed (const juce::KeyPress& key)
{
    // Returning true uses up each key while busy, so Escape cannot close the dialog in the middle
    // of a request and no key travels on to the parent.
    if (IsBusy())
        return true;
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    if (onCloseRequested)
        onCloseRequested();
    else
        CloseDialog();
    return true;
}

void Sharewell::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == m_splitter.get())
    {
        LayoutAroundSplitter();
        return;
    }
    // The button is known by both type and name. It may send other change codes than a toggle, and
    // the return keeps those from reaching the tests further down.
    if (auto* button = dynamic_cast<VEXLPaintedButton*> (source); button != nullptr && button == FindWidget ("btnSearch"))
    {
        if (button->GetChangeCode() == PCC_TOGGLE && ! IsBusy())
            SearchAll();
        return;
    }
    if (auto* button = dynamic_cast<VEXLPaintedButton*> (source); button != nullptr && button == FindWidget ("btnResultsPerPage"))
    {
        if (button->GetChangeCode() == PCC_TOGGLE && ! IsBusy())
            ShowResultsPerPageMenu();
        return;
    }
    // Only the table in front is listened to; a change message from the hidden one matches nothing
    // here and is dropped.
    if (source == m_currentTable)
        OnTableEvent (m_currentTable->GetEvent());
    else if (m_details != nullptr && source == m_details.get())
        OnDetailsAction (m_details->GetAction());
    else if (m_pagination != nullptr && source == m_pagination.get())
        OnPageRequest();
}

// Results: page size, paging, stepping, the table's events and the details' actions --------

void Sharewell::ShowResultsPerPageMenu()
{
    // The menu hangs on the painted button when the skin has it, otherwise on the drop-down field.
    ShowMenuAt (FindWidget ("btnResultsPerPage") != nullptr ? "btnResultsPerPage" : "ddResultsPerPage",
                SharewellPageSizeChoices(), [this] (int id) { ApplyResultsPerPage (id); });
}

void Sharewell::OnPageRequest()
{
    if (m_pagination == nullptr)
        return;
    int page = 0;
    // GetRequest returns the kind of request and fills in page by reference; both go to m_browse,
    // which decides what to load.
    const int request = m_pagination->GetRequest (page);
    m_browse.PageRequested (request, page);
}

void Sharewell::OnTableEvent (int event)
{
    // All three events choose the row, and the flag passed on is true for a double click alone.
    if (event == 1 || event == SHAREWELL_TABLE_SELECTION || event == SHAREWELL_TABLE_DOUBLE_CLICK)
        m_browse.RowChosen (event == SHAREWELL_TABLE_DOUBLE_CLICK);
    else if (event == SHAREWELL_TABLE_SORT && m_currentTable != nullptr)
    {
        // The table reports just that the sort changed, so the column and direction are fetched
        // from it before they are passed on.
        juce::String identifier;
        bool forwards = false;
        m_currentTable->GetSort (identifier, forwards);
        m_browse.SortChanged (identifier, forwards);
    }
}

void Sharewell::OnDetailsAction (int action)
{
    // Previous and next step through the results here, while auditioning, saving and sending act
    // on the item selected in m_browse. Any other action is ignored.
    switch (action)
    {
        case DETAILS_PREVIOUS: SelectPrevious(); break;
        case DETAILS_NEXT: SelectNext(); break;
        case DETAILS_AUDITION: m_browse.AuditionAsked(); break;
        case DETAILS_SAVE_TO_DISK: m_browse.SaveSelectedToDisk(); break;
        case DETAILS_SAVE_TO_DEVICE: m_browse.SendSelectedToDevice(); break;
        default: break;
    }
}
