#pragma once

#include "exchange/flows/SharewellBrowseFlow.h"
#include "exchange/flows/SharewellChoices.h"
#include "exchange/flows/SharewellRequester.h"
#include "exchange/flows/SharewellSaveFlow.h"
#include "exchange/flows/SharewellSearchFlow.h"
#include "exchange/flows/SharewellWire.h"
#include "exchange/SharewellTextBox.h"
#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class GlobalConfiguration;
class SkinManager;
class SharewellDetailsComponent;
class SharewellTableListBox;
class VEXLPaginationComponent;
class VEXLWindowSplitter;
struct DEVICE_CAPS;
struct DEVICE_INFO;

/** The browser of the preset-exchange service: search box, field, setup and product
    choosers, a Presets and a Cabs tab with their result tables, filter, page size,
    pagination, splitter and details pane. Its web requests run on a worker thread; while
    one is out the dialog shows the wait cursor and takes no input, and the answers are
    applied on the message thread in the order they were asked. It owns its widgets and its
    flows: the search flow (the state, results and requests), the browse flow (the choices,
    what a click or an answer does next) and the save flow; it lays out, paints, routes the
    widgets' events to the flows and shows what they changed, as their SharewellBrowseView.
    Abstract: the device side derives from it and sends downloaded files on. Message thread
    only. */
class Sharewell : public juce::Component,
                  public juce::Button::Listener,
                  public juce::ChangeListener,
                  public juce::TextEditor::Listener,
                  public VEXLResizableComponent,
                  private SharewellBrowseView
{
public:
    /** Gets true with the bytes and the result's file name, or false with nothing. */
    using DownloadDone = std::function<void (bool ok, const juce::MemoryBlock& data, const juce::String& fileName)>;

    Sharewell (const SkinManager* skin, GlobalConfiguration* settings);
    ~Sharewell() override;

    virtual void ShowDialog (const DEVICE_INFO& info, const DEVICE_CAPS& caps);
    virtual void CloseDialog();
    virtual void ResetSearch (bool reset);
    virtual void ShowContent (bool show);
    virtual void SendPresetToDevice (const juce::MemoryBlock& preset, bool audition) = 0;
    virtual void SendCabToDevice (const juce::MemoryBlock& cab, bool audition, juce::uint16 scratchpadIndex) = 0;

    void SetProducts (const juce::Array<int>& modelBytes) { m_products = modelBytes; }
    void SetControlsEnabled (bool enabled);
    void ShowCloseButton (bool show);
    /** The connection and stall limit of every request (15 s unless changed). */
    void SetRequestTimeoutMs (int ms) { m_flow.SetTimeoutMs (ms); }
    /** Called by the window when the dialog sits in it: closing goes there. */
    std::function<void()> onCloseRequested;

    /** Searches one kind; pageNumber < 0 does nothing, 0 keeps the kind's page. The answer
        is applied when it arrives, after every earlier one. */
    void Search (int pageNumber, int kind, bool selectFirstRow) { m_browse.Search (pageNumber, kind, selectFirstRow); }
    /** False when the text is no reply object of the service (no answer, an error page, not JSON). */
    bool ParseSearchReply (const juce::String& replyText, int kind) { return m_flow.TakeReply (replyText, Index (kind)); }
    void DownloadPreset (DownloadDone done) { m_browse.Download (SHAREWELL_PRESETS, std::move (done)); }
    void DownloadCab (DownloadDone done) { m_browse.Download (SHAREWELL_CABS, std::move (done)); }
    void CountDownload (int kind) { m_browse.CountDownload (kind); }
    void UpdateTable (int kind, bool selectFirstRow) override;
    void UpdateTabCount (int kind) override;

    void SearchAll() { m_browse.SearchAll(); }
    void SwitchTab (int tab);
    void EditSearchTerms() { m_searchBox.Begin(); }
    void EditFilterText() { m_filterBox.Begin(); }
    void ClearSearchTerms() { m_searchBox.Clear(); }
    void ClearFilterText();
    void ShowFieldMenu();
    void ShowSetupMenu();
    void ShowProductMenu();
    void ShowHelp();
    void LayoutAroundSplitter();
    void ShowSelectedDetails() override;
    void UpdateItemIndexText() override;
    void SetResultsPerPageText (int n) override;
    /** Runs `step` once every request already asked has been answered. */
    void AfterPendingRequests (std::function<void()> step) { m_requester.Then (std::move (step)); }

    // What works on the results once a search has run: page size, paging, Previous and
    // Next, the table's clicks and the details pane's actions.
    void ShowResultsPerPageMenu();
    /** The menu's choice: 15 to 200, or 1 for "All". */
    void ApplyResultsPerPage (int itemsPerPage) { m_browse.ApplyResultsPerPage (itemsPerPage); }
    void SelectPrevious() { m_browse.SelectPrevious(); }
    void SelectNext() { m_browse.SelectNext(); }
    void OnTableEvent (int event);
    void OnDetailsAction (int action);
    void OnPageRequest();
    void Audition() { m_browse.Audition(); }
    void SavePresetToDisk (const juce::MemoryBlock& data, const juce::String& fileName) { m_saver.Save (false, data, fileName); }
    void SaveCabToDisk (const juce::MemoryBlock& data, const juce::String& fileName) { m_saver.Save (true, data, fileName); }
    bool IsSearched() const { return m_browse.IsSearched(); }

    bool IsBusy() const { return m_requester.IsBusy(); }
    int GetCurrentTab() const { return m_browse.GetTab(); }
    const SHAREWELL_SEARCH& GetSearchState (int kind) const { return m_flow.GetSearch (Index (kind)); }
    SHAREWELL_SEARCH& GetSearchState (int kind) { return m_flow.GetSearch (Index (kind)); }
    int GetTotalResults (int kind) const { return m_flow.GetTotal (Index (kind)); }
    const std::vector<SHAREWELL_RESULT>& GetResultList (int kind) const { return m_flow.GetResults (Index (kind)); }
    SharewellTableListBox* GetTable (int kind) const;
    SharewellTableListBox* GetCurrentTable() const { return m_currentTable; }
    SharewellDetailsComponent* GetDetails() const { return m_details.get(); }
    VEXLPaginationComponent* GetPagination() const { return m_pagination.get(); }
    VEXLWindowSplitter* GetSplitter() const { return m_splitter.get(); }
    juce::TextEditor* GetSearchEditor() const { return m_editSearch.get(); }
    juce::TextEditor* GetFilterEditor() const { return m_editFilter.get(); }
    /** A widget of the skin section by name, or null. */
    juce::Component* FindWidget (const juce::String& name) const;
    juce::String GetOrigin() const;

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void Rescale (bool applyTransform) override;
    void buttonClicked (juce::Button* button) override;
    void textEditorTextChanged (juce::TextEditor&) override {}
    void textEditorReturnKeyPressed (juce::TextEditor& editor) override { BoxOf (editor).ReturnPressed(); }
    void textEditorEscapeKeyPressed (juce::TextEditor& editor) override { BoxOf (editor).EscapePressed(); }
    void textEditorFocusLost (juce::TextEditor& editor) override { BoxOf (editor).FocusLost(); }

protected:
    /** The per-kind index 0 (presets) or 1 (cabs) of a kind code; 0 means the current tab. */
    int Index (int kind) const { return m_browse.Index (kind); }

private:
    // As the browse flow's view.
    juce::String GetSearchTerms() const override { return m_editSearch != nullptr ? m_editSearch->getText() : juce::String(); }
    juce::String GetFilterText() const override { return m_editFilter != nullptr ? m_editFilter->getText() : juce::String(); }
    bool HasTable() const override { return m_currentTable != nullptr; }
    int GetSelectedRow() const override;
    int GetShownResults() const override;
    void SelectRow (int row) override;
    void SelectFirstRows() override;
    void ScrollTableToTop() override;
    int GetPage() const override;
    void SetPage (int page) override;
    bool IsAutoAudition() const override;
    int GetAuditionTarget() const override;
    void ShowPageCount() override;
    void SendToDevice (bool cab, const juce::MemoryBlock& data, bool audition, int scratchpad) override;

    void InitializeSkinComponents();
    void ReadWidget (const juce::XmlElement& e);
    void RestoreTabState();
    SharewellTextBox& BoxOf (const juce::TextEditor& editor) { return &editor == m_editSearch.get() ? m_searchBox : m_filterBox; }
    void ShowLabelText (const juce::String& labelName, const juce::String& text);
    void ShowChoiceMenu (const juce::String& labelName, const juce::StringArray& names, std::function<void (int)> choose);
    /** The choices as a menu under the widget; `chosen` gets the id picked. An empty menu never shows. */
    void ShowMenuAt (const juce::String& labelName, const std::vector<SHAREWELL_CHOICE>& choices,
                     const std::function<void (int)>& chosen);
    void SetBusy (bool busy);
    void SetVisibleIfPresent (const juce::String& name, bool visible);

    const SkinManager* m_skin;
    GlobalConfiguration* m_settings;

    juce::Array<int> m_products;

    std::unique_ptr<juce::Drawable> m_background, m_logo, m_searchHeader;
    juce::Rectangle<float> m_logoBox, m_searchHeaderBox;
    juce::Rectangle<int> m_scrollBarBackground;
    juce::Colour m_scrollBarColour;

    std::map<juce::String, std::unique_ptr<juce::Component>> m_widgets;
    std::unique_ptr<juce::TextEditor> m_editSearch, m_editFilter;
    SharewellTextBox m_searchBox { true, [this] (const juce::String& name) { return FindWidget (name); } };
    SharewellTextBox m_filterBox { false, [this] (const juce::String& name) { return FindWidget (name); } };
    std::unique_ptr<SharewellTableListBox> m_tablePresets, m_tableCabs;
    SharewellTableListBox* m_currentTable = nullptr;
    std::unique_ptr<VEXLWindowSplitter> m_splitter;
    std::unique_ptr<SharewellDetailsComponent> m_details;
    std::unique_ptr<VEXLPaginationComponent> m_pagination;

    /** Covers the dialog while a request is out: wait cursor, and the clicks go nowhere. */
    struct BusyVeil : juce::Component
    {
        BusyVeil() { setMouseCursor (juce::MouseCursor::WaitCursor); }
    } m_veil;

    SharewellRequester m_requester;
    /** The searches and downloads over the requester; the results the tables show. */
    SharewellSearchFlow m_flow { m_requester, [this] { return GetOrigin(); } };
    SharewellSaveFlow m_saver { m_settings };
    /** The dialog's choices and what its clicks and answers do next. */
    SharewellBrowseFlow m_browse { m_flow, *this, m_saver };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Sharewell)
};
