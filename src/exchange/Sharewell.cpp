#include "exchange/Sharewell.h"

#include "core/Dialogs.h"
#include "core/OutsideFileName.h"
#include "core/SkinValueParsers.h"
#include "core/Utf8Text.h"
#include "core/HttpFailure.h"
#include "core/UntrustedJson.h"
#include "device/family/DeviceRecords.h"
#include "core/SafeFileWrite.h"
#include "exchange/SharewellDetailsComponent.h"
#include "exchange/SharewellPaging.h"
#include "exchange/SharewellTableListBox.h"
#include "model/settings/GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/RectTextButton.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaginationComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLWindowSplitter.h"

namespace
{
const char* const kFieldNames[] = { "All Fields", "Preset/Cab Name", "Description", "Author", "Band/Song/Player", "Genre" };
const char* const kSetupNames[] = { "All Setups",       "Direct/FRFR",    "4-Cable Method",   "Power Amp + Cab",
                                    "FX Loop Parallel", "FX Loop Series", "Guitar Amp Input", "Other" };

const std::pair<int, const char*> kModelNames[] = {
    { 0, "Vortane Standard" }, { 1, "Vortane Ultra" },   { 2, "Plektron Original/MK II" },
    { 3, "Vortane II Original/MK II" }, { 4, "Plektron MK3" }, { 5, "Vessa8" }, { 10, "Vessa8 MK II" },
    { 6, "Vortane II XL" },    { 7, "Vortane II XL+" },  { 8, "Ulme8" },  { 16, "Vortane III" },
    { 17, "Kova3" },           { 18, "Kova9" },          { 20, "Plek4" }, { 21, "Tarn4" },
};

// The labels the dialog reacts to by a click.
const char* const kClickableLabels[] = { "labelSearchText", "labelClearSearchText", "labelFilterText",
                                         "labelClearFilterText", "labelTabOverlayPreset", "labelTabOverlayCab" };

bool IsOneOf (const juce::String& name, std::initializer_list<const char*> names)
{
    for (const auto* candidate : names)
        if (name == candidate)
            return true;
    return false;
}
} // namespace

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

juce::Component* Sharewell::FindWidget (const juce::String& name) const
{
    if (name == "editSearchTerms")
        return m_editSearch.get();
    if (name == "editFilterTerms")
        return m_editFilter.get();
    if (name == "tableListBoxPresets")
        return m_tablePresets.get();
    if (name == "tableListBoxCabs")
        return m_tableCabs.get();
    if (name == "windowSplitter")
        return m_splitter.get();
    if (name == "detailsComponent")
        return m_details.get();
    const auto found = m_widgets.find (name);
    return found != m_widgets.end() ? found->second.get() : nullptr;
}

// Building --------------------------------------------------------------------------------

void Sharewell::InitializeSkinComponents()
{
    if (m_skin == nullptr || m_skin->GetSkinXml() == nullptr)
        return;
    const auto* section = m_skin->GetSkinXml()->getChildByName ("SharewellDlg");
    if (section == nullptr)
        return;
    const auto bounds = ParseSkinRectangle (section->getStringAttribute ("backgroudBounds"));
    SetOriginalBounds (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    setSize (bounds.getWidth(), bounds.getHeight());
    const auto drawable = [this] (const juce::String& name) -> std::unique_ptr<juce::Drawable> {
        if (name.isEmpty())
            return nullptr;
        auto* made = m_skin->GetDrawable (name, true);
        return std::unique_ptr<juce::Drawable> (made);
    };
    m_background = drawable (section->getStringAttribute ("backgroundSharewell"));
    m_logo = drawable (section->getStringAttribute ("logoSharewell"));
    m_logoBox = juce::Rectangle<int> (section->getIntAttribute ("logoPositionX"), section->getIntAttribute ("logoPositionY"),
                                      section->getIntAttribute ("logoWidth"), section->getIntAttribute ("logoHeight"))
                    .toFloat();
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
        ReadWidget (*e);

    const auto* paging = section->getChildByName ("PaginationWidget");
    m_pagination = std::make_unique<VEXLPaginationComponent> (m_skin, paging);
    addChildComponent (*m_pagination);
    m_pagination->addChangeListener (this);
    SetResultsPerPageText (kSharewellDefaultItemsPerPage);
}

void Sharewell::ReadWidget (const juce::XmlElement& e)
{
    const auto name = e.getStringAttribute ("name");
    const auto keep = [&] (std::unique_ptr<juce::Component> made) -> juce::Component* {
        if (made == nullptr)
            return nullptr;
        auto* component = made.get();
        if (auto* resizable = dynamic_cast<VEXLResizableComponent*> (component))
            resizable->StoreOriginalBounds (component->getBounds());
        addAndMakeVisible (*component);
        m_widgets[name] = std::move (made);
        return component;
    };

    if (IsOneOf (name, { "closeSmallX", "helpSearch", "searchBackground", "searchFieldsBackground",
                         "searchSetupsBackground", "searchProductsBackground", "filterBackground", "tabPreset",
                         "tabPresetBack", "tabCab", "tabCabBack", "iconPresets", "iconCabs" }))
    {
        VEXLDrawableButton::PROPERTIES properties;
        VEXLDrawableButton::ReadSkinProperties (m_skin, &e, properties);
        auto* button = keep (CreateDrawableButtonFromProperties (properties, this));
        if (button != nullptr && IsOneOf (name, { "tabPresetBack", "tabCab" }))
            button->setVisible (false);
        if (button != nullptr && IsOneOf (name, { "tabPreset", "tabPresetBack", "tabCab", "tabCabBack", "iconPresets", "iconCabs" }))
            button->setInterceptsMouseClicks (false, false);
    }
    else if (name == "editSearchTerms" || name == "editFilterTerms")
    {
        auto editor = CreateTextEditorFromSkin (m_skin, &e, name);
        if (editor == nullptr)
            return;
        editor->addListener (this);
        addChildComponent (*editor);
        (name == "editSearchTerms" ? m_editSearch : m_editFilter) = std::move (editor);
    }
    else if (name == "searchHeader")
    {
        if (auto* made = m_skin->GetDrawable (e.getStringAttribute ("image"), true))
            m_searchHeader.reset (made);
        m_searchHeaderBox = juce::Rectangle<int> (e.getIntAttribute ("positionX"), e.getIntAttribute ("positionY"),
                                                  e.getIntAttribute ("width"), e.getIntAttribute ("height"))
                                .toFloat();
    }
    else if (name == "btnSearch" || name == "btnResultsPerPage")
    {
        if (auto* button = keep (CreatePaintedButtonFromSkin (m_skin, &e, true)))
            static_cast<VEXLPaintedButton*> (button)->addChangeListener (this);
    }
    else if (name == "ddResultsPerPage")
    {
        if (auto* button = keep (RectTextButton::CreateFromSkin (m_skin, &e)))
            static_cast<RectTextButton*> (button)->addListener (this);
    }
    else if (name == "tableListBoxPresets" || name == "tableListBoxCabs")
    {
        auto table = std::make_unique<SharewellTableListBox> (&e, m_skin);
        table->setBounds (ParseSkinRectangle (e.getStringAttribute ("bounds")));
        table->SetScrollBarThickness (e.getIntAttribute ("scrollbarThickness"));
        table->SetScrollStepSizes (e.getIntAttribute ("scrollbarStepSizeX"), e.getIntAttribute ("scrollbarStepSizeY"));
        if (const auto colour = e.getStringAttribute ("backgroundColor"); colour.isNotEmpty())
            table->SetBackgroundColour (juce::Colour (ParseSkinColour (colour)));
        table->addChangeListener (this);
        const bool presets = name == "tableListBoxPresets";
        if (presets)
            addAndMakeVisible (*table);
        else
            addChildComponent (*table);
        (presets ? m_tablePresets : m_tableCabs) = std::move (table);
        if (presets)
            m_currentTable = m_tablePresets.get();
    }
    else if (name == "scrollbarBackground")
    {
        m_scrollBarBackground = ParseSkinRectangle (e.getStringAttribute ("bounds"));
        m_scrollBarColour = juce::Colour (ParseSkinColour (e.getStringAttribute ("color")));
    }
    else if (name == "windowSplitter")
    {
        m_splitter = CreateWindowSplitterFromSkin (&e);
        if (m_splitter == nullptr)
            return;
        addAndMakeVisible (*m_splitter);
        m_splitter->SetPosition (false, m_splitter->GetDefaultPosition());
        m_splitter->addChangeListener (this);
    }
    else if (name == "detailsComponent")
    {
        m_details = std::make_unique<SharewellDetailsComponent> (m_skin);
        m_details->setBounds (ParseSkinRectangle (e.getStringAttribute ("bounds")));
        m_details->StoreOriginalBounds (m_details->getBounds());
        m_details->addChangeListener (this);
        addAndMakeVisible (*m_details);
        m_details->SetAuditionTargetVisible (false);
    }
    else if (name.startsWith ("label"))
    {
        auto* label = keep (CreateLabelFromSkin (m_skin, &e, name));
        if (label == nullptr)
            return;
        if (name == "labelSearchText")
        {
            m_fontColour = juce::Colour (ParseSkinColour (e.getStringAttribute ("fontColor")));
            m_defaultTextColour = juce::Colour (ParseSkinColour (e.getStringAttribute ("defaultTextColor")));
            m_defaultText = e.getStringAttribute ("defaultText");
            ShowLabelText (name, {}, true);
        }
        if (name == "labelTableListBoxHeaderOverlay")
            label->setVisible (false);
        for (const auto* clickable : kClickableLabels)
            if (name == clickable)
                label->addMouseListener (this, false);
        if (IsOneOf (name, { "labelSearchFields", "labelSearchSetups", "labelSearchProducts" }))
        {
            static_cast<VEXLLabelComponent*> (label)->addChangeListener (this);
            label->addMouseListener (this, false);
        }
    }
}

// Opening and closing ---------------------------------------------------------------------

void Sharewell::ResetSearch (bool reset)
{
    if (! reset)
        return;
    m_search[0] = SHAREWELL_SEARCH { "preset" };
    m_search[1] = SHAREWELL_SEARCH { "cab" };
    m_totals[0] = m_totals[1] = 0;
    m_sortIdentifier = {};
    m_sortForwards = false;
    m_lastSent = {};
    m_lastSent.fieldId = m_lastSent.setupId = 0;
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
    ShowLabelText ("labelSearchProducts", GetModelName (m_product), false);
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

void Sharewell::ShowCloseButton (bool show)
{
    if (auto* close = FindWidget ("closeSmallX"))
    {
        close->setVisible (show);
        close->setEnabled (show);
    }
}

void Sharewell::SetControlsEnabled (bool enabled)
{
    for (auto& [name, widget] : m_widgets)
        if (! IsOneOf (name, { "closeSmallX", "searchBackground", "labelTableListBoxHeaderOverlay" }))
            widget->setEnabled (enabled);
    for (auto* editor : { m_editSearch.get(), m_editFilter.get() })
        if (editor != nullptr)
            editor->setEnabled (enabled);
    if (m_pagination != nullptr)
        m_pagination->setEnabled (enabled);
    if (m_details != nullptr)
        m_details->SetButtonsEnabled (enabled);
    for (auto* table : { m_tablePresets.get(), m_tableCabs.get() })
        if (table != nullptr)
            table->SetControlsEnabled (enabled);
    SetVisibleIfPresent ("labelTableListBoxHeaderOverlay", ! enabled);
}

void Sharewell::SetBusy (bool busy)
{
    m_veil.setBounds (getLocalBounds());
    m_veil.setVisible (busy);
    if (busy)
        m_veil.toFront (false);
    // The cursor changes at once, not on the next mouse move.
    juce::Desktop::getInstance().getMainMouseSource().forceMouseCursorUpdate();
}

// Requests ---------------------------------------------------------------------------------

HttpRequest Sharewell::MakeRequest (const juce::String& method, const juce::String& path, juce::int64 maxBytes) const
{
    HttpRequest request;
    request.url = juce::URL (GetOrigin().trimCharactersAtEnd ("/") + path);
    request.method = method;
    request.timeoutMs = m_timeoutMs;
    request.maxBodyBytes = maxBytes;
    request.maxRedirects = 5;
    if (method == "POST")
        request.headers.set ("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

void Sharewell::AfterPendingRequests (std::function<void()> step)
{
    m_requester.Then (std::move (step));
}

void Sharewell::Search (int pageNumber, int kind, bool selectFirstRow)
{
    if (pageNumber < 0)
        return;
    const int index = Index (kind);
    auto& state = m_search[index];
    const bool cab = index == 1;

    SHAREWELL_QUERY query;
    query.terms = m_editSearch != nullptr ? m_editSearch->getText() : juce::String();
    query.fieldId = m_fieldId;
    query.setupId = m_setupId;
    query.productCode = GetProductCode ((juce::uint8) m_product, cab);
    query.sortChosen = m_sortIdentifier.isNotEmpty();
    m_lastSent = query;
    if (pageNumber != 0)
        state.pageNumber = pageNumber;
    if (query.sortChosen)
    {
        state.sortBy = m_sortIdentifier;
        state.isSortedForwards = m_sortForwards;
    }
    state.filterText = m_editFilter != nullptr ? m_editFilter->getText() : juce::String();

    auto request = MakeRequest ("POST", kSharewellSearchPath, kSharewellMaxSearchBytes);
    request.body = TextBody (BuildSharewellSearchBody (state, query));
    const int countKind = kind == SHAREWELL_PRESETS || kind == SHAREWELL_CABS ? kind : KindOfTab (m_currentTab);
    const int appliedKind = cab ? SHAREWELL_CABS : SHAREWELL_PRESETS;
    if (! IsUsableSharewellOrigin (GetOrigin()))
    {
        // Nothing goes to an origin the exchange may not use; the kind reads as empty.
        AfterPendingRequests ([this, appliedKind, countKind, selectFirstRow] {
            ApplySearchReply ({}, appliedKind, countKind, selectFirstRow);
        });
        return;
    }
    m_requester.Post (std::move (request), [this, appliedKind, countKind, selectFirstRow] (const HttpResponse& response) {
        ApplySearchReply (response, appliedKind, countKind, selectFirstRow);
    });
}

void Sharewell::ApplySearchReply (const HttpResponse& response, int kind, int countKind, bool selectFirstRow)
{
    // An error page is no answer: only a 2xx body is read, and a failure is said, never
    // shown as an empty result.
    const bool answered = response.status >= 200 && response.status < 300;
    juce::String text;
    const bool decoded = answered && DecodeUtf8 (response.body, text).wasOk();
    const bool read = ParseSearchReply (decoded ? text : juce::String(), kind);
    m_searchFailed[Index (kind)] = ! read;
    if (! read && Index (kind) == m_currentTab)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Sharewell",
                                    "The search could not be done: "
                                        + (answered ? juce::String ("the service's answer could not be read")
                                                    : DescribeHttpFailure (response.status))
                                        + ".\n\nCheck the network connection, then search again.");
    UpdateTable (kind, selectFirstRow);
    UpdateTabCount (countKind);
    const int current = m_currentTab;
    if (m_pagination != nullptr)
    {
        const auto& state = m_search[current];
        m_pagination->SetItemCount (m_totals[current],
                                    state.itemsPerPage == kSharewellAllItems ? m_totals[current] : state.itemsPerPage);
    }
    // Row 0 may have been selected before the answer: the table then tells nobody, and the
    // pane would keep showing the result that was replaced.
    if (Index (kind) == m_currentTab)
        ShowSelectedDetails();
    m_searched = true;
}

bool Sharewell::ParseSearchReply (const juce::String& replyText, int kind)
{
    const int index = Index (kind);
    auto reply = ParseSharewellReply (replyText, m_search[index].itemsPerPage, index == 1);
    // Read means the service answered with its reply object, whatever it holds.
    juce::var json;
    const bool read = ParseUntrustedJson (replyText, json) && json.isObject();
    m_totals[index] = reply.totalResults;
    const juce::ScopedLock lock (m_resultsLock);
    m_storedResults[index] = reply.results;
    m_lists[index] = std::move (reply.records);
    return read;
}

void Sharewell::UpdateTable (int kind, bool selectFirstRow)
{
    const juce::ScopedLock lock (m_resultsLock);
    if (auto* table = GetTable (kind))
        table->SetResults (m_storedResults[Index (kind)], selectFirstRow);
}

void Sharewell::UpdateTabCount (int kind)
{
    if (kind != SHAREWELL_PRESETS && kind != SHAREWELL_CABS)
        return;
    if (auto* label = dynamic_cast<juce::Label*> (FindWidget (kind == SHAREWELL_CABS ? "labelTabNumCabs" : "labelTabNumPresets")))
        label->setText ("(" + juce::String (m_totals[Index (kind)]) + ")", juce::dontSendNotification);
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
    const int index = Index (kind);
    const int row = SelectedRow();
    const auto& list = m_lists[index];
    const auto fileName = row >= 0 && row < (int) list.size() ? list[(size_t) row].filename : juce::String();
    const auto path = SharewellDownloadPath (kind, fileName);
    if (m_currentTable == nullptr || path.isEmpty() || ! IsUsableSharewellOrigin (GetOrigin()))
    {
        done (false, {}, {});
        return;
    }
    m_requester.Post (MakeRequest ("GET", path, kSharewellMaxDownloadBytes),
                      [this, kind, fileName, done = std::move (done)] (const HttpResponse& response) {
                          // An error page or a cut answer must not pass for a preset; the user hears why.
                          const bool answered = response.status >= 200 && response.status < 300;
                          const bool ok = answered && IsSharewellSysExFile (response.body);
                          if (! ok)
                          {
                              Dialogs::Get().ShowMessage (
                                  Dialogs::Icon::Warning, "Sharewell",
                                  answered ? "The file " + fileName + " is not a SysEx file, so it was not used."
                                           : "The file " + fileName + " could not be downloaded: "
                                                 + DescribeHttpFailure (response.status) + ".");
                              done (false, {}, {});
                              return;
                          }
                          CountDownload (kind);
                          if (m_details != nullptr && m_details->IsAutoAudition())
                              m_skipNextAutoAudition = true;
                          Search (0, KindOfTab (m_currentTab), false);
                          done (true, response.body, fileName);
                      });
}

void Sharewell::CountDownload (int kind)
{
    const int row = SelectedRow();
    const auto& list = m_lists[Index (kind)];
    const int id = row >= 0 && row < (int) list.size() ? list[(size_t) row].id : -1;
    if (id < 0 || ! IsUsableSharewellOrigin (GetOrigin()))
        return;
    auto request = MakeRequest ("POST", kSharewellCountPath, kSharewellMaxSearchBytes);
    request.body = TextBody (SharewellFormField ("id", juce::String (id)) + "&"
                             + SharewellFormField ("searchType", SharewellWireWord (kind)));
    // The counter's answer changes nothing.
    m_requester.Post (std::move (request), [] (const HttpResponse&) {});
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

void Sharewell::ShowLabelText (const juce::String& labelName, const juce::String& text, bool isSearch)
{
    auto* label = dynamic_cast<VEXLLabelComponent*> (FindWidget (labelName));
    if (label == nullptr)
        return;
    const bool real = text.isNotEmpty();
    label->setText (real ? text : (isSearch ? m_defaultText : juce::String()), juce::dontSendNotification);
    if (labelName == "labelSearchText" || labelName == "labelFilterText")
        label->SetTextColour (real ? m_fontColour : m_defaultTextColour);
}

void Sharewell::SetVisibleIfPresent (const juce::String& name, bool visible)
{
    if (auto* widget = FindWidget (name))
        widget->setVisible (visible);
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
    ShowChoiceMenu ("labelSearchFields", juce::StringArray (kFieldNames, (int) std::size (kFieldNames)), m_fieldId);
}

void Sharewell::ShowSetupMenu()
{
    ShowChoiceMenu ("labelSearchSetups", juce::StringArray (kSetupNames, (int) std::size (kSetupNames)), m_setupId);
}

void Sharewell::ShowProductMenu()
{
    juce::PopupMenu menu;
    for (const int model : m_products)
        if (const auto name = GetModelName (model); name.isNotEmpty())
            // Model byte 0 has a name but cannot be a menu id: it is offered under 256.
            menu.addItem (model == 0 ? 256 : model, name);
    if (menu.getNumItems() == 0)
        return;
    ShowMenuAt ("labelSearchProducts", menu, [this] (int id) {
        m_product = id == 256 ? 0 : id;
        ShowLabelText ("labelSearchProducts", GetModelName (m_product), false);
    });
}

juce::String Sharewell::GetModelName (int modelByte)
{
    for (const auto& [model, name] : kModelNames)
        if (model == modelByte)
            return name;
    return {};
}

juce::String Sharewell::GetSetupHelpText()
{
    return juce::StringArray {
        "The \"Setup\" filter helps you to focus on those presets best-suited for how you use your Vortane.",
        "Direct/FRFR presets (like all of the Factory presets) are designed for \"full-range flat-response\" systems such as studio monitors, PAs, headphones, etc.",
        "Power Amp + Cab presets use real power amps and guitar speakers.",
        "4-Cable Method (aka, 4CM) presets require a special setup with connectors both in front of and in the effects loop of a real amp.",
        "FX Loop presets in the loop of a real amp. A loop may be SERIES or PARALLEL and the preset needs to be built accordingly.",
        "Guitar Amp Input presets should be used in front of a (real) head or combo. Guitar->Vortane->Amp Input.",
        "Other setups also exist (e.g. combinations of the above).",
        "The Vortane III manual (chapter three) includes more information about setups.",
        "\"Cab\" search results ignore the settings of this filter.",
    }
        .joinIntoString ("\n\n");
}

void Sharewell::ShowHelp()
{
    Message ("Determining Your Setup", GetSetupHelpText());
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
    const auto& state = m_search[m_currentTab];
    if (m_editFilter != nullptr)
        m_editFilter->setText (state.filterText, false);
    ShowLabelText ("labelFilterText", state.filterText, false);
    SetResultsPerPageText (state.itemsPerPage);
    if (m_pagination != nullptr)
    {
        const int total = m_totals[m_currentTab];
        m_pagination->SetItemCount (total, state.itemsPerPage == kSharewellAllItems ? total : state.itemsPerPage);
        m_pagination->SetCurrentPage (state.pageNumber);
    }
}

void Sharewell::SetResultsPerPageText (int n)
{
    const auto text = n < 2 ? juce::String ("All") : juce::String (n);
    if (auto* dropDown = dynamic_cast<RectTextButton*> (FindWidget ("ddResultsPerPage")))
        dropDown->SetText (text);
    if (auto* button = dynamic_cast<VEXLPaintedButton*> (FindWidget ("btnResultsPerPage")))
        button->SetName (text + (juce::String (n).length() <= 2 ? "  " : " ")
                         + juce::String::charToString ((juce::juce_wchar) 214));
}

void Sharewell::LayoutAroundSplitter()
{
    if (m_splitter == nullptr)
        return;
    const int state = m_splitter->GetChangeState();
    if (state != 1 && state != 2)
        return;
    for (auto* table : { m_tablePresets.get(), m_tableCabs.get() })
        if (table != nullptr)
            table->setBounds (table->getX(), table->getY(), table->getWidth(),
                              juce::jmax (0, m_splitter->getY() - table->getY()));
    if (m_details != nullptr)
    {
        const int top = m_splitter->getBottom();
        m_details->SetPaneBounds (m_details->getX(), top, m_details->getWidth(),
                                  juce::jmax (0, m_details->getBottom() - top));
    }
}

void Sharewell::ShowSelectedDetails()
{
    if (m_details == nullptr)
        return;
    const int row = SelectedRow();
    const auto& list = m_lists[m_currentTab];
    if (row >= 0 && row < (int) list.size())
        m_details->ShowDetails (&list[(size_t) row], m_currentTab);
    else
        m_details->ClearDetails();
}

void Sharewell::UpdateItemIndexText()
{
    if (m_details == nullptr)
        return;
    const int total = m_totals[m_currentTab];
    if (m_searchFailed[m_currentTab])
    {
        m_details->SetItemIndexText ("Search failed");
        return;
    }
    if (total <= 0)
    {
        m_details->SetItemIndexText ("0 of 0");
        return;
    }
    const int row = SelectedRow();
    int stored = 0;
    {
        const juce::ScopedLock lock (m_resultsLock);
        if (const auto* array = m_storedResults[m_currentTab].getArray())
            stored = array->size();
    }
    if (row < 0 || row >= stored)
    {
        m_details->SetItemIndexText ({});
        return;
    }
    const int page = m_pagination != nullptr ? juce::jmax (1, m_pagination->GetCurrentPage()) : 1;
    const int n = row + (page - 1) * m_search[m_currentTab].itemsPerPage + 1;
    m_details->SetItemIndexText (juce::String (n) + " of " + juce::String (total));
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

// Painting and scaling ---------------------------------------------------------------------

void Sharewell::paint (juce::Graphics& g)
{
    if (m_background != nullptr)
        m_background->drawAt (g, 0.0f, 0.0f, 1.0f);
    if (m_logo != nullptr)
        m_logo->drawWithin (g, m_logoBox, juce::RectanglePlacement::centred, 1.0f);
    if (m_searchHeader != nullptr)
        m_searchHeader->drawWithin (g, m_searchHeaderBox, juce::RectanglePlacement::centred, 1.0f);
    g.setColour (m_scrollBarColour);
    g.fillRect (m_scrollBarBackground);
}

void Sharewell::resized()
{
    m_veil.setBounds (getLocalBounds());
}

void Sharewell::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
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
    auto& state = m_search[m_currentTab];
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
            if (m_search[m_currentTab].itemsPerPage == kSharewellDefaultItemsPerPage)
                m_currentTable->getViewport()->setViewPosition (0, 0);
        }
        UpdateItemIndexText();
    });
}

void Sharewell::SelectPrevious()
{
    if (m_currentTable == nullptr)
        return;
    auto& state = m_search[m_currentTab];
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
    const auto& state = m_search[m_currentTab];
    const auto step = SharewellNextStep (SelectedRow(), m_currentTable->GetResultCount(), state.pageNumber,
                                         state.itemsPerPage, m_totals[m_currentTab]);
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
