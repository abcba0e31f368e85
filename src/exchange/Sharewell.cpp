#include "exchange/Sharewell.h"

#include "core/Dialogs.h"
#include "core/OutsideFileName.h"
#include "device/family/DeviceRecords.h"
#include "core/SafeFileWrite.h"
#include "exchange/SharewellDetailsComponent.h"
#include "exchange/flows/SharewellChoices.h"
#include "exchange/flows/SharewellPaging.h"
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
    InitializeSkinComponents();
    addChildComponent (m_veil);
    m_requester.onBusyChanged = [this] (bool busy) { SetBusy (busy); };
    ShowContent (false);
}

Sharewell::~Sharewell()
{
    m_requester.onBusyChanged = nullptr;
}

juce::String Sharewell::GetOrigin() const
{
    return m_settings != nullptr ? m_settings->m_sharewellOrigin : juce::String (kSharewellDefaultOrigin);
}

SharewellTableListBox* Sharewell::GetTable (int kind) const
{
    return Index (kind) == 1 ? m_tableCabs.get() : m_tablePresets.get();
}

// Opening and closing ---------------------------------------------------------------------

void Sharewell::ResetSearch (bool reset)
{
    if (! reset)
        return;
    m_flow.Reset();
    m_sortIdentifier = {};
    m_sortForwards = false;
    m_searched = false;
    m_openingSearchAsked = false;
    m_currentTab = 0;
    m_fieldId = m_setupId = 1;
    m_product = 0;
    m_lastFilterText = {};
    m_skipNextAutoAudition = false;
}

void Sharewell::ShowContent (bool show)
{
    setEnabled (show);
    setVisible (show);
    setWantsKeyboardFocus (show);
}

void Sharewell::ShowDialog (const DEVICE_INFO& info, const DEVICE_CAPS& caps)
{
    if (m_product == 0)
        m_product = info.model != 0 ? info.model : 16;
    const bool products = ! m_products.isEmpty();
    SetVisibleIfPresent ("searchProductsBackground", products && m_currentTab == 0);
    SetVisibleIfPresent ("labelSearchProducts", products && m_currentTab == 0);
    ShowLabelText ("labelSearchProducts", SharewellModelName (m_product), false);
    if (! m_searched && ! m_openingSearchAsked)
    {
        m_openingSearchAsked = true;
        Search (1, SHAREWELL_CABS, true);
        Search (1, SHAREWELL_PRESETS, true);
        AfterPendingRequests ([this] {
            for (auto* table : { m_tablePresets.get(), m_tableCabs.get() })
                if (table != nullptr)
                    table->selectRow (0);
            ShowSelectedDetails();
            UpdateItemIndexText();
        });
    }
    if (m_details != nullptr)
        m_details->SetScratchpadCount (caps.words[3]);
    ShowContent (true);
}

void Sharewell::CloseDialog()
{
    ShowContent (false);
    ResetSearch (false);
    m_products.clear();
}

// Requests ---------------------------------------------------------------------------------

void Sharewell::AfterPendingRequests (std::function<void()> step)
{
    m_requester.Then (std::move (step));
}

void Sharewell::Search (int pageNumber, int kind, bool selectFirstRow)
{
    if (pageNumber < 0)
        return;
    const int index = Index (kind);
    SHAREWELL_QUERY query;
    query.terms = m_editSearch != nullptr ? m_editSearch->getText() : juce::String();
    query.fieldId = m_fieldId;
    query.setupId = m_setupId;
    query.productCode = GetProductCode ((juce::uint8) m_product, index == 1);
    query.sortChosen = m_sortIdentifier.isNotEmpty();
    if (query.sortChosen)
    {
        auto& state = m_flow.GetSearch (index);
        state.sortBy = m_sortIdentifier;
        state.isSortedForwards = m_sortForwards;
    }
    const int countKind = kind == SHAREWELL_PRESETS || kind == SHAREWELL_CABS ? kind : KindOfTab (m_currentTab);
    m_flow.Search (index, pageNumber, query, m_editFilter != nullptr ? m_editFilter->getText() : juce::String(),
                   [this, countKind, selectFirstRow] (const SHAREWELL_SEARCH_OUTCOME& outcome) {
                       ApplySearchOutcome (outcome, countKind, selectFirstRow);
                   });
}

void Sharewell::ApplySearchOutcome (const SHAREWELL_SEARCH_OUTCOME& outcome, int countKind, bool selectFirstRow)
{
    const int kind = outcome.index == 1 ? SHAREWELL_CABS : SHAREWELL_PRESETS;
    if (! outcome.read && outcome.index == m_currentTab)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Sharewell", outcome.failure);
    UpdateTable (kind, selectFirstRow);
    UpdateTabCount (countKind);
    const int current = m_currentTab;
    if (m_pagination != nullptr)
    {
        const auto& state = m_flow.GetSearch (current);
        const int total = m_flow.GetTotal (current);
        m_pagination->SetItemCount (total, state.itemsPerPage == kSharewellAllItems ? total : state.itemsPerPage);
    }
    // Row 0 may have been selected before the answer: the table then tells nobody, and the
    // pane would keep showing the result that was replaced.
    if (outcome.index == m_currentTab)
        ShowSelectedDetails();
    m_searched = true;
}

bool Sharewell::ParseSearchReply (const juce::String& replyText, int kind)
{
    return m_flow.TakeReply (replyText, Index (kind));
}

void Sharewell::UpdateTable (int kind, bool selectFirstRow)
{
    if (auto* table = GetTable (kind))
        table->SetResults (m_flow.GetStoredResults (Index (kind)), selectFirstRow);
}

void Sharewell::UpdateTabCount (int kind)
{
    if (kind != SHAREWELL_PRESETS && kind != SHAREWELL_CABS)
        return;
    if (auto* label = dynamic_cast<juce::Label*> (FindWidget (kind == SHAREWELL_CABS ? "labelTabNumCabs" : "labelTabNumPresets")))
        label->setText ("(" + juce::String (m_flow.GetTotal (Index (kind))) + ")", juce::dontSendNotification);
}

int Sharewell::SelectedRow() const
{
    return m_currentTable != nullptr ? m_currentTable->getSelectedRow() : -1;
}

void Sharewell::DownloadPreset (DownloadDone done)
{
    Download (SHAREWELL_PRESETS, std::move (done));
}

void Sharewell::DownloadCab (DownloadDone done)
{
    Download (SHAREWELL_CABS, std::move (done));
}

void Sharewell::Download (int kind, DownloadDone done)
{
    const int row = SelectedRow();
    const auto& list = m_flow.GetResults (Index (kind));
    const auto fileName = row >= 0 && row < (int) list.size() ? list[(size_t) row].filename : juce::String();
    if (m_currentTable == nullptr)
    {
        done (false, {}, {});
        return;
    }
    m_flow.Download (kind, fileName, [this, kind, done = std::move (done)] (const SHAREWELL_DOWNLOAD& download) {
        if (! download.ok)
        {
            if (download.sent)
                Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Sharewell", download.failure);
            done (false, {}, {});
            return;
        }
        CountDownload (kind);
        if (m_details != nullptr && m_details->IsAutoAudition())
            m_skipNextAutoAudition = true;
        Search (0, KindOfTab (m_currentTab), false);
        done (true, download.data, download.fileName);
    });
}

void Sharewell::CountDownload (int kind)
{
    const int row = SelectedRow();
    const auto& list = m_flow.GetResults (Index (kind));
    m_flow.CountDownload (kind, row >= 0 && row < (int) list.size() ? list[(size_t) row].id : -1);
}

// Searching and editing --------------------------------------------------------------------

void Sharewell::SearchAll()
{
    const int other = m_currentTab == 0 ? SHAREWELL_CABS : SHAREWELL_PRESETS;
    Search (1, other, true);
    Search (1, KindOfTab (m_currentTab), true);
    AfterPendingRequests ([this] {
        if (m_pagination != nullptr)
            m_pagination->SetCurrentPage (1);
        UpdateItemIndexText();
    });
}

void Sharewell::BeginEditing (juce::TextEditor* editor, const juce::String& labelName, const juce::String& clearName)
{
    if (editor == nullptr)
        return;
    editor->setVisible (true);
    SetVisibleIfPresent (labelName, false);
    SetVisibleIfPresent (clearName, false);
    if (editor->isShowing())
        editor->grabKeyboardFocus();
}

void Sharewell::EditSearchTerms()
{
    BeginEditing (m_editSearch.get(), "labelSearchText", "labelClearSearchText");
}

void Sharewell::EditFilterText()
{
    BeginEditing (m_editFilter.get(), "labelFilterText", "labelClearFilterText");
}

void Sharewell::SearchCurrentTabFromPageOne()
{
    Search (1, KindOfTab (m_currentTab), true);
    AfterPendingRequests ([this] {
        if (m_pagination != nullptr)
            m_pagination->SetCurrentPage (1);
    });
}

void Sharewell::FinishEditing (juce::TextEditor& editor)
{
    const bool search = &editor == m_editSearch.get();
    ShowLabelText (search ? "labelSearchText" : "labelFilterText", editor.getText(), search);
    SetVisibleIfPresent (search ? "labelSearchText" : "labelFilterText", true);
    SetVisibleIfPresent (search ? "labelClearSearchText" : "labelClearFilterText", true);
    editor.setVisible (false);
}

void Sharewell::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    const bool search = &editor == m_editSearch.get();
    FinishEditing (editor);
    if (search)
        SearchAll();
    else
        textEditorFocusLost (editor);
}

void Sharewell::textEditorEscapeKeyPressed (juce::TextEditor& editor)
{
    FinishEditing (editor);
    if (&editor == m_editFilter.get())
        textEditorFocusLost (editor);
}

void Sharewell::textEditorFocusLost (juce::TextEditor& editor)
{
    if (editor.isVisible())
        FinishEditing (editor);
    if (&editor != m_editFilter.get() || editor.getText() == m_lastFilterText)
        return;
    m_lastFilterText = editor.getText();
    SearchCurrentTabFromPageOne();
}

void Sharewell::ClearSearchTerms()
{
    if (m_editSearch != nullptr)
        m_editSearch->clear();
    ShowLabelText ("labelSearchText", {}, true);
}

void Sharewell::ClearFilterText()
{
    if (m_editFilter != nullptr)
        m_editFilter->clear();
    ShowLabelText ("labelFilterText", {}, false);
    m_lastFilterText = {};
    SearchCurrentTabFromPageOne();
}

void Sharewell::ShowMenuAt (const juce::String& labelName, const juce::PopupMenu& menu,
                            const std::function<void (int)>& chosen)
{
    auto* anchor = FindWidget (labelName);
    juce::Component::SafePointer<Sharewell> self (this);
    const int id = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (anchor));
    if (self != nullptr && id > 0)
        chosen (id);
}

void Sharewell::ShowChoiceMenu (const juce::String& labelName, const juce::StringArray& names, int& chosenId)
{
    juce::PopupMenu menu;
    for (int i = 0; i < names.size(); ++i)
        menu.addItem (i + 1, names[i]);
    ShowMenuAt (labelName, menu, [&, labelName, names] (int id) {
        chosenId = id;
        ShowLabelText (labelName, names[id - 1], false);
    });
}

void Sharewell::ShowFieldMenu()
{
    ShowChoiceMenu ("labelSearchFields", SharewellFieldNames(), m_fieldId);
}

void Sharewell::ShowSetupMenu()
{
    ShowChoiceMenu ("labelSearchSetups", SharewellSetupNames(), m_setupId);
}

void Sharewell::ShowProductMenu()
{
    juce::PopupMenu menu;
    for (const int model : m_products)
        if (const auto name = SharewellModelName (model); name.isNotEmpty())
            // Model byte 0 has a name but cannot be a menu id: it is offered under 256.
            menu.addItem (model == 0 ? 256 : model, name);
    if (menu.getNumItems() == 0)
        return;
    ShowMenuAt ("labelSearchProducts", menu, [this] (int id) {
        m_product = id == 256 ? 0 : id;
        ShowLabelText ("labelSearchProducts", SharewellModelName (m_product), false);
    });
}

void Sharewell::ShowHelp()
{
    Message ("Determining Your Setup", SharewellSetupHelpText());
}

void Sharewell::Message (const juce::String& title, const juce::String& text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Info, title, text);
}

// Tabs, splitter, selection ----------------------------------------------------------------

void Sharewell::SwitchTab (int tab)
{
    auto* front = FindWidget (tab == 0 ? "tabPreset" : "tabCab");
    const bool change = front != nullptr ? ! front->isVisible() : tab != m_currentTab;
    if (change)
    {
        m_currentTab = tab == 1 ? 1 : 0;
        RestoreTabState();
        const bool presets = m_currentTab == 0;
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
        m_currentTable = presets ? m_tablePresets.get() : m_tableCabs.get();
        SetVisibleIfPresent ("searchProductsBackground", presets && ! m_products.isEmpty());
        SetVisibleIfPresent ("labelSearchProducts", presets && ! m_products.isEmpty());
    }
    UpdateItemIndexText();
    ShowSelectedDetails();
}

void Sharewell::RestoreTabState()
{
    const auto& state = m_flow.GetSearch (m_currentTab);
    if (m_editFilter != nullptr)
        m_editFilter->setText (state.filterText, false);
    ShowLabelText ("labelFilterText", state.filterText, false);
    SetResultsPerPageText (state.itemsPerPage);
    if (m_pagination != nullptr)
    {
        const int total = m_flow.GetTotal (m_currentTab);
        m_pagination->SetItemCount (total, state.itemsPerPage == kSharewellAllItems ? total : state.itemsPerPage);
        m_pagination->SetCurrentPage (state.pageNumber);
    }
}

void Sharewell::ShowSelectedDetails()
{
    if (m_details == nullptr)
        return;
    const int row = SelectedRow();
    const auto& list = m_flow.GetResults (m_currentTab);
    if (row >= 0 && row < (int) list.size())
        m_details->ShowDetails (&list[(size_t) row], m_currentTab);
    else
        m_details->ClearDetails();
}

void Sharewell::UpdateItemIndexText()
{
    if (m_details == nullptr)
        return;
    const int page = m_pagination != nullptr ? m_pagination->GetCurrentPage() : 1;
    m_details->SetItemIndexText (SharewellItemIndexText (m_flow.HasFailed (m_currentTab), m_flow.GetTotal (m_currentTab),
                                                         SelectedRow(), m_flow.GetStoredCount (m_currentTab), page,
                                                         m_flow.GetSearch (m_currentTab).itemsPerPage));
}

// Events -----------------------------------------------------------------------------------

void Sharewell::buttonClicked (juce::Button* button)
{
    if (IsBusy())
        return;
    const auto is = [&] (const char* name) { return button == FindWidget (name); };
    if (is ("closeSmallX"))
    {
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
    juce::PopupMenu menu;
    for (const int n : { 15, 30, 50, 100, 200 })
        menu.addItem (n, juce::String (n));
    menu.addItem (kSharewellAllItems, "All");
    ShowMenuAt (FindWidget ("btnResultsPerPage") != nullptr ? "btnResultsPerPage" : "ddResultsPerPage", menu,
                [this] (int id) { ApplyResultsPerPage (id); });
}

void Sharewell::ApplyResultsPerPage (int itemsPerPage)
{
    auto& state = m_flow.GetSearch (m_currentTab);
    const int page = m_pagination != nullptr ? m_pagination->GetCurrentPage() : 1;
    const auto kept = SharewellResizePage (SelectedRow(), page, state.itemsPerPage, itemsPerPage);
    state.itemsPerPage = itemsPerPage;
    state.pageNumber = kept.page;
    SetResultsPerPageText (itemsPerPage);
    if (! m_searched)
        return;
    if (m_details != nullptr && m_details->IsAutoAudition())
        m_skipNextAutoAudition = true;
    Search (kept.page, KindOfTab (m_currentTab), false);
    AfterPendingRequests ([this, kept, itemsPerPage] {
        if (m_currentTable != nullptr && kept.row >= 0)
        {
            m_currentTable->selectRow (kept.row);
            if (itemsPerPage == kSharewellDefaultItemsPerPage)
                m_currentTable->getViewport()->setViewPosition (0, 0);
        }
        ShowSelectedDetails();
        UpdateItemIndexText();
        if (m_pagination != nullptr)
            m_pagination->SetCurrentPage (kept.page);
    });
}

void Sharewell::OnPageRequest()
{
    if (m_pagination == nullptr)
        return;
    int page = 0;
    const int request = m_pagination->GetRequest (page);
    if (request < 1 || request > 5)
        return;
    Search (page, KindOfTab (m_currentTab), true);
    AfterPendingRequests ([this] { UpdateItemIndexText(); });
}

void Sharewell::SelectRowOfPage (int page, int row)
{
    Search (page, KindOfTab (m_currentTab), true);
    AfterPendingRequests ([this, page, row] {
        if (m_pagination != nullptr)
            m_pagination->SetCurrentPage (page);
        if (m_currentTable != nullptr && row > 0)
        {
            // A short page has fewer rows than a full one.
            m_currentTable->selectRow (juce::jmin (row, juce::jmax (0, m_currentTable->GetResultCount() - 1)));
            if (m_flow.GetSearch (m_currentTab).itemsPerPage == kSharewellDefaultItemsPerPage)
                m_currentTable->getViewport()->setViewPosition (0, 0);
        }
        UpdateItemIndexText();
    });
}

void Sharewell::SelectPrevious()
{
    if (m_currentTable == nullptr)
        return;
    auto& state = m_flow.GetSearch (m_currentTab);
    const auto step = SharewellPreviousStep (SelectedRow(), state.pageNumber, state.itemsPerPage);
    if (step.kind == SHAREWELL_STEP::ROW)
        m_currentTable->selectRow (step.row);
    else if (step.kind == SHAREWELL_STEP::PAGE)
        SelectRowOfPage (step.page, step.row);
    else if (SelectedRow() == 0)
        state.pageNumber = 1;
}

void Sharewell::SelectNext()
{
    if (m_currentTable == nullptr)
        return;
    const auto& state = m_flow.GetSearch (m_currentTab);
    const auto step = SharewellNextStep (SelectedRow(), m_currentTable->GetResultCount(), state.pageNumber,
                                         state.itemsPerPage, m_flow.GetTotal (m_currentTab));
    if (step.kind == SHAREWELL_STEP::ROW)
        m_currentTable->selectRow (step.row);
    else if (step.kind == SHAREWELL_STEP::PAGE)
        SelectRowOfPage (step.page, 0);
}

void Sharewell::AfterSelectionEvent (bool audition)
{
    if (audition)
    {
        if (m_skipNextAutoAudition)
            m_skipNextAutoAudition = false;
        else
            Audition();
    }
    else
        m_skipNextAutoAudition = false;
}

void Sharewell::OnTableEvent (int event)
{
    const bool autoAudition = m_details != nullptr && m_details->IsAutoAudition();
    if (event == 1 || event == SHAREWELL_TABLE_SELECTION || event == SHAREWELL_TABLE_DOUBLE_CLICK)
    {
        ShowSelectedDetails();
        UpdateItemIndexText();
        AfterSelectionEvent (event == SHAREWELL_TABLE_DOUBLE_CLICK || autoAudition);
    }
    else if (event == SHAREWELL_TABLE_SORT && m_currentTable != nullptr)
    {
        m_currentTable->GetSort (m_sortIdentifier, m_sortForwards);
        Search (1, KindOfTab (m_currentTab), true);
        AfterPendingRequests ([this] {
            if (m_pagination != nullptr)
                m_pagination->SetCurrentPage (1);
            AfterSelectionEvent (m_details != nullptr && m_details->IsAutoAudition());
        });
    }
}

void Sharewell::OnDetailsAction (int action)
{
    juce::Component::SafePointer<Sharewell> self (this);
    const bool cabs = m_currentTab == 1;
    switch (action)
    {
        case DETAILS_PREVIOUS: SelectPrevious(); break;
        case DETAILS_NEXT: SelectNext(); break;
        case DETAILS_AUDITION:
            if (m_skipNextAutoAudition)
                m_skipNextAutoAudition = false;
            else
                Audition();
            break;
        case DETAILS_SAVE_TO_DISK:
        {
            auto save = [self, cabs] (bool ok, const juce::MemoryBlock& data, const juce::String& fileName) {
                if (ok && self != nullptr)
                    cabs ? self->SaveCabToDisk (data, fileName) : self->SavePresetToDisk (data, fileName);
            };
            cabs ? DownloadCab (save) : DownloadPreset (save);
            break;
        }
        case DETAILS_SAVE_TO_DEVICE:
        {
            auto send = [self, cabs] (bool ok, const juce::MemoryBlock& data, const juce::String&) {
                if (ok && self != nullptr)
                    cabs ? self->SendCabToDevice (data, false, 0) : self->SendPresetToDevice (data, false);
            };
            cabs ? DownloadCab (send) : DownloadPreset (send);
            break;
        }
        default: break;
    }
}

void Sharewell::Audition()
{
    // The device side disables the controls only when it has queued a transfer, and
    // enables them again when that transfer ends.
    juce::Component::SafePointer<Sharewell> self (this);
    if (m_currentTab == 1)
        DownloadCab ([self] (bool ok, const juce::MemoryBlock& data, const juce::String&) {
            if (ok && self != nullptr)
                self->SendCabToDevice (data, true, (juce::uint16) (self->m_details != nullptr ? self->m_details->GetAuditionTarget() : 0));
        });
    else
        DownloadPreset ([self] (bool ok, const juce::MemoryBlock& data, const juce::String&) {
            if (ok && self != nullptr)
                self->SendPresetToDevice (data, true);
        });
}

void Sharewell::SavePresetToDisk (const juce::MemoryBlock& data, const juce::String& fileName)
{
    SaveToDisk ("Save Preset to Disk", data, fileName);
}

void Sharewell::SaveCabToDisk (const juce::MemoryBlock& data, const juce::String& fileName)
{
    SaveToDisk ("Save Cab to Disk", data, fileName);
}

void Sharewell::SaveToDisk (const juce::String& title, const juce::MemoryBlock& data, const juce::String& fileName)
{
    juce::String folder;
    if (m_settings != nullptr)
        m_settings->GetMruDirectory (folder);
    const juce::File start = folder.isNotEmpty() ? juce::File (folder)
                                                  : juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    const auto name = SharewellSaveName (fileName);
    const auto proposal = name.isNotEmpty() ? OutsideNameFile (start, name, {}, "Sharewell") : juce::File();
    juce::Component::SafePointer<Sharewell> self (this);
    Dialogs::Get().ChooseFile (true, title, proposal != juce::File() ? proposal : start, "*.syx",
                               [self, data] (juce::File chosen) {
                                   if (self == nullptr || chosen == juce::File())
                                       return;
                                   const auto target = WithSysExExtension (chosen);
                                   const auto written = ReplaceFileSafely (target, data);
                                   if (written.failed())
                                   {
                                       Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Sharewell",
                                                                   written.getErrorMessage());
                                       return;
                                   }
                                   if (self->m_settings != nullptr)
                                       self->m_settings->m_mruDirectory = target.getParentDirectory().getFullPathName();
                                   Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Sharewell",
                                                               "Saved as " + target.getFullPathName() + ".");
                               });
}
