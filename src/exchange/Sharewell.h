#pragma once

#include "exchange/flows/SharewellRequester.h"
#include "exchange/flows/SharewellSearchFlow.h"
#include "exchange/flows/SharewellWire.h"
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
    applied on the message thread in the order they were asked. It owns its widgets and the
    search flow (SharewellSearchFlow: the state, results and requests); it lays out, paints
    and carries out what the flow decided. Abstract: the device side derives from it and
    sends downloaded files on. Message thread only. */
class Sharewell : public juce::Component,
                  public juce::Button::Listener,
                  public juce::ChangeListener,
                  public juce::TextEditor::Listener,
                  public VEXLResizableComponent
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
    void Search (int pageNumber, int kind, bool selectFirstRow);
    /** False when the text is no reply object of the service (no answer, an error page, not JSON). */
    bool ParseSearchReply (const juce::String& replyText, int kind);
    void DownloadPreset (DownloadDone done);
    void DownloadCab (DownloadDone done);
    void CountDownload (int kind);
    static int GetProductCode (juce::uint8 modelByte, bool cab) { return GetSharewellProductCode (modelByte, cab); }
    void UpdateTable (int kind, bool selectFirstRow);
    void UpdateTabCount (int kind);

    void SearchAll();
    void SwitchTab (int tab);
    void EditSearchTerms();
    void EditFilterText();
    void ClearSearchTerms();
    void ClearFilterText();
    void ShowFieldMenu();
    void ShowSetupMenu();
    void ShowProductMenu();
    void ShowHelp();
    void LayoutAroundSplitter();
    void ShowSelectedDetails();
    void UpdateItemIndexText();
    void SetResultsPerPageText (int n);
    /** Runs `step` once every request already asked has been answered. */
    void AfterPendingRequests (std::function<void()> step);

    // What works on the results once a search has run: page size, paging, Previous and
    // Next, the table's clicks and the details pane's actions.
    void ShowResultsPerPageMenu();
    /** The menu's choice: 15 to 200, or 1 for "All". */
    void ApplyResultsPerPage (int itemsPerPage);
    void SelectPrevious();
    void SelectNext();
    void OnTableEvent (int event);
    void OnDetailsAction (int action);
    void OnPageRequest();
    void Audition();
    void SavePresetToDisk (const juce::MemoryBlock& data, const juce::String& fileName);
    void SaveCabToDisk (const juce::MemoryBlock& data, const juce::String& fileName);
    bool IsSearched() const { return m_searched; }

    bool IsBusy() const { return m_requester.IsBusy(); }
    int GetCurrentTab() const { return m_currentTab; }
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
    void textEditorReturnKeyPressed (juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed (juce::TextEditor& editor) override;
    void textEditorFocusLost (juce::TextEditor& editor) override;

protected:
    /** The per-kind index 0 (presets) or 1 (cabs) of a kind code; 0 means the current tab. */
    int Index (int kind) const { return kind == SHAREWELL_CABS ? 1 : kind == SHAREWELL_PRESETS ? 0 : m_currentTab; }
    int KindOfTab (int tab) const { return tab == 1 ? SHAREWELL_CABS : SHAREWELL_PRESETS; }

private:
    void SaveToDisk (const juce::String& title, const juce::MemoryBlock& data, const juce::String& fileName);
    void AfterSelectionEvent (bool audition);
    void SelectRowOfPage (int page, int row);
    void InitializeSkinComponents();
    void ReadWidget (const juce::XmlElement& e);
    void Download (int kind, DownloadDone done);
    void ApplySearchOutcome (const SHAREWELL_SEARCH_OUTCOME& outcome, int countKind, bool selectFirstRow);
    void RestoreTabState();
    void BeginEditing (juce::TextEditor* editor, const juce::String& labelName, const juce::String& clearName);
    void FinishEditing (juce::TextEditor& editor);
    void SearchCurrentTabFromPageOne();
    void ShowLabelText (const juce::String& labelName, const juce::String& text, bool isSearch);
    void ShowChoiceMenu (const juce::String& labelName, const juce::StringArray& names, int& chosenId);
    void ShowMenuAt (const juce::String& labelName, const juce::PopupMenu& menu, const std::function<void (int)>& chosen);
    void SetBusy (bool busy);
    int SelectedRow() const;
    void SetVisibleIfPresent (const juce::String& name, bool visible);
    void Message (const juce::String& title, const juce::String& text);

    const SkinManager* m_skin;
    GlobalConfiguration* m_settings;

    int m_currentTab = 0;
    int m_fieldId = 1, m_setupId = 1, m_product = 0;
    juce::Array<int> m_products;
    juce::String m_sortIdentifier;
    bool m_sortForwards = false;
    juce::String m_lastFilterText;
    bool m_searched = false;
    bool m_openingSearchAsked = false;
    bool m_skipNextAutoAudition = false;

    juce::Colour m_fontColour { 0xFF181818 }, m_defaultTextColour { 0xFF8A8B8C };
    juce::String m_defaultText;
    std::unique_ptr<juce::Drawable> m_background, m_logo, m_searchHeader;
    juce::Rectangle<float> m_logoBox, m_searchHeaderBox;
    juce::Rectangle<int> m_scrollBarBackground;
    juce::Colour m_scrollBarColour;

    std::map<juce::String, std::unique_ptr<juce::Component>> m_widgets;
    std::unique_ptr<juce::TextEditor> m_editSearch, m_editFilter;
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

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Sharewell)
};
