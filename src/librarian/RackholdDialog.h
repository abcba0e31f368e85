#pragma once

#include "device/manager/DeviceEvents.h"
#include "librarian/BrowserListComponent.h"
#include "librarian/IrImportThread.h"
#include "librarian/ManagePopupLookAndFeel.h"
#include "librarian/flows/RackholdJobFlow.h"
#include "librarian/flows/RackholdSlotPlans.h"
#include "librarian/flows/RackholdThread.h"
#include "model/containers/DeviceSlotBank.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/SlcItem.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <set>
#include <vector>

class Era3GlobalConfiguration;
class GlobalConfiguration;
class ImageDepot;
class LanguageManager;
class NamMetadataInfo;
class PresetTranslator;
class RackholdDialogDevice;
class RackholdThread;
class SkinManager;
class SLCStatusLine;
class Vort3BrowserList;
class VEXLDrawableButton;
class VEXLLabelComponent;
class VEXLPaintedButton;
class VEXLProgressBar;
class VEXLWindowSplitter;
class VexlScrollableListCtrl;
class VortaneReadout;
class RectTextButton;
class BrowserChooserDlg;
struct NAM_PICKER_SKIN;

/** The state of one librarian tab: the items as last read, the mirror being edited and
    the buffers of the edits. Owned by the window. */
struct RACKHOLD_PAGE
{
    std::vector<SLC_ITEM> items;
    std::vector<RACKHOLD_BANK> banks;
    DeviceSlotBank slots;
    bool saved = false;
    bool opPending = false;
    juce::Array<int> fetchSlots;
    int opType = 0;
    juce::Array<int> opSlots;
    int opTarget = -1;
    std::vector<DEVICE_SLOT> clipboard;
    std::vector<DEVICE_SLOT> dragCopies;
    juce::MemoryBlock emptySlotData;
    /** The resolution kind of each item as read (-1 without a badge). */
    std::vector<int> itemTags;
    /** 0 unchanged, 1 pending, 2 saved, per slot. */
    std::vector<uint8_t> cellStates;
};

/** The marks of pending and saved slots on a transparent 10 by 10 square. */
std::unique_ptr<juce::Drawable> MakeRackholdPendingMark (juce::Colour colour);
std::unique_ptr<juce::Drawable> MakeRackholdSavedMark (juce::Colour colour);

/** What the window is given; none owned. Any may be null but the device. */
struct RACKHOLD_DIALOG_SERVICES
{
    RackholdDialogDevice* device = nullptr;
    SkinManager* skin = nullptr;
    GlobalConfiguration* settings = nullptr;
    LanguageManager* language = nullptr;
    ImageDepot* images = nullptr;
    /** The badge of a cab resolution kind (0 standard, 1 Brillix); false for none. */
    std::function<bool (int kind, juce::String& letter, juce::Colour& colour, juce::String& word)> cabBadge;
    /** The main window, whose look-and-feel the popups take while the window shows. */
    std::function<juce::Component*()> mainWindow;
    /** What the worker of a job is given (its transport and the manager's role). */
    RACKHOLD_SERVICES worker;
    /** Runs a menu command of the command target (the audition help). */
    std::function<void (int)> invokeCommand;
    /** The application's commands, whose states the Browser menu shows; may be null. */
    std::function<juce::ApplicationCommandManager*()> commands;
    /** The main window's bubble for a while ("Export complete."). */
    std::function<void (const juce::String&)> showBubble;
    /** The folder-scan dialog the browser pane opens for folders, banks and dropped files. */
    BrowserChooserDlg* chooser = nullptr;
};

/** The librarian: a window-sized panel over the main window that mirrors one kind of
    device content (presets, user cabs, Plenix cabs, NAM models) slot by slot beside the
    computer browser, and edits the mirrors until SAVE writes them. It owns its widgets, the
    four tabs' pages, its job flow (and through it the worker) and the IR import thread; the
    decisions it makes over the pages are RackholdSlotPlans'. Built hidden once by the main
    content; shown with ShowManager, hidden by CloseManager. Message thread. */
class RackholdDialog : public juce::Component,
                       public juce::ChangeListener,
                       public juce::Button::Listener,
                       public juce::DragAndDropContainer,
                       public juce::Timer,
                       public BrowserListComponent::Listener,
                       public VEXLResizableComponent,
                       private DeviceEvents::Listener
{
public:
    /** Told of closing and of names to read again; the command target. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void OnRackholdClosed() = 0;
        /** 0 presets, 1 user cabs, 2 Plenix cabs, 3 the block library, 4 NAM models. */
        virtual void OnRackholdContentChanged (int kind) = 0;
    };

    enum TAB
    {
        TAB_PRESETS = RACKHOLD_TAB_PRESETS,
        TAB_CABS = RACKHOLD_TAB_CABS,
        TAB_PLENIX_CABS = RACKHOLD_TAB_PLENIX_CABS,
        TAB_NAM = RACKHOLD_TAB_NAM
    };

    explicit RackholdDialog (const RACKHOLD_DIALOG_SERVICES& services);
    ~RackholdDialog() override;

    /** Opens on a tab (see the tab values). */
    void ShowManager (Listener* listener, int tab);
    /** False while the user is asked or chose to stay. */
    bool CloseManager();
    void RefreshAll();
    void OnConnectionChanged (bool connected);
    bool IsQuestionOpen() const { return m_questionOpen; }
    /** A tab button: asks first when the page has marked slots. */
    void SwitchTab (int tab);

    // Lists and cells
    int BuildPresetItems();
    int BuildCabItems();
    int BuildNamItems();
    void ApplyCellStyle (int index, int state);
    void UpdateCabBadge (int index);
    bool IsCabSlotEmpty (int slot);
    bool IsNamSlotEmpty (int slot);
    void UpdateSelectionStatus();
    /** The NAM metadata pane follows the slot list's single selection (every tick). */
    void UpdateNamMetadataPane();
    void ShowSearchMatchCount (bool active, int count);
    void GoToSearchMatch (bool forward);
    void ApplySearch (const juce::String& text);
    void ClearSearch();
    void ApplyPedlBankStripes (bool on);
    void JumpToSlot (int index);
    void SyncSlotBank();
    void RequestRefresh (bool currentTab, bool library, bool nam);
    void SetControlsEnabled (bool enabled);

    // Editing the mirrors
    void LoadSelectedPreset();
    bool StartRename();
    void ClearSelectedSlots();
    void PasteClipboard();
    void ApplyCopy (bool keepSources);
    void ApplyDragCopy (bool keepSources);
    void ApplySwap();
    void ApplyAlphabetize();
    void RevertSlot (int slot);
    /** Reverts the selected slots, or with all every marked one after a question. */
    void RevertSlots (bool all);
    bool StoreSlotData (const juce::MemoryBlock& data, int slot);
    void MarkSlotSaved (int slot);
    void ConfirmSave();

    // Transfers: an operation is set up, the slots it lacks are read, then it is applied
    /** Vets a drag, asks before a long wait, reads the slots without data (job 4, 5 or 6)
        or applies at once. */
    void FetchSlotsThenApply();
    void ApplyPendingOperation();
    void PrepareCopyOrCut (bool copy);
    void PrepareAlphabetize();
    /** List changes 3, 4 and 5: cells of the slot list dropped on it. */
    void PrepareDrop (int listChange);
    /** List change 9: the in-place rename of the one selected cell was committed. */
    void CommitRename();
    /** The slot list's context menu; true when the list takes the focus back. */
    bool ShowSlotMenu();
    /** Whether an item of the slot menu can be chosen now (its command id). */
    bool IsSlotMenuItemEnabled (int id);
    /** Carries out an item of the slot menu; false when the rename editor opened. */
    bool RunSlotMenuItem (int id);
    /** The menu of the current tab as shown (ids, 0 for a separator). */
    juce::Array<int> SlotMenuItems() const;
    void ResetAmpBlocks();
    void SaveAllBlocksToLibrary();
    /** "Export..." and Ctrl+E: the selected slots are read afresh, then written to files. */
    void PrepareExport();
    /** "Audition to Scratchpad": the one selected cab into the browser's scratchpad. */
    void PrepareCabAudition();
    void ExportSlotsToFiles();
    void AuditionCabToScratchpad();
    /** Sends the browser entry asked for to the device's temporary memory; every tick. */
    void PerformAudition();

    // Imports from the computer
    /** Whether the tab takes the file; a refusal is shown. */
    bool ValidateImportFile (const juce::File& file, const juce::MemoryBlock& data, bool several);
    /** The entries one dropped file gives (two for a stereo WAV); false, shown, when refused. */
    bool AddDroppedFile (const juce::File& file, bool several, BrowserEntries& entries);
    /** List change 6: files of the computer dropped on a cell. */
    void DropFilesOnSlot();
    /** Selected browser entries dragged onto a cell. */
    void DropBrowserEntries();
    /** "Import..." and Ctrl+I: one .syx file into the selected slot. */
    void ImportFileToSelectedSlot();
    /** What a slot of the tab holds made from an entry; false when it makes nothing. */
    bool MakeSlotData (const BROWSER_DATA& entry, juce::MemoryBlock& out);
    /** The cab tabs convert on the IR import thread; nothing while it or a job runs. */
    void StartIrImport (const juce::Array<BROWSER_DATA*>& entries, int firstSlot);
    void FinishIrImport();
    bool HasIrImport() const { return m_irImportThread != nullptr; }

    // The Browser menu's bridges (message thread; each does nothing without the browser pane)
    /** Carries out a command of the Browser menu (2200-2224, 2230, 2231, 2497-2508); false
        for an id that is not one. The settings groups are the command target's. */
    bool RunBrowserCommand (int commandId);
    void ToggleBrowser();
    void OpenBrowserFolder (const juce::StringArray& folders, bool append);
    void OpenCabBank();
    void SaveCabBankAs();
    void ShowInFolder();
    void SetShowOnlyFavorites (bool on);
    /** 1 mark, 0 unmark, 2 toggle the selected entries. */
    void MarkFavorites (int mode);
    void ClearFavorites();
    /** 1 all, 0 none, -1 inverse. */
    void SelectBrowserItems (int how);
    void ClearBrowserEntries (bool all);
    /** 1 alphabetical, 2 order added, 3 date, 4 file name. */
    void SortBrowser (int mode);
    /** Forced off on the NAM tab of a device that cannot install models. */
    void SetAutoAudition (bool on);
    /** 0-15. */
    void AuditionToScratchpad (int index);
    void ShowAuditionHelp();
    int GetBrowserItemCount (bool selectedOnly) const;
    bool IsShowOnlyFavorites() const;
    bool CanAudition() const;
    bool IsAutoAudition() const;
    int GetAuditionScratchpad() const;
    /** The last sort's mode while the browser holds as many entries as it did then, else 0. */
    int GetSortMode() const;
    /** " Scratchpad n" of the audition target, n counted from 1. */
    juce::String GetScratchpadText() const;
    /** The "Browser menu" button's menu: the tab's table, the chosen command to the target. */
    void ShowBrowserMenu();
    /** The sixteen scratchpads under the audition-target control; nothing without one. */
    void ShowScratchpadMenu (juce::Component* anchor);
    /** The browser pane's hook for each entry it shows: NAM entries get their type icons. */
    void DecorateBrowserItem (BROWSER_DATA& entry, SLC_ITEM& item);

    // State for callers and tests
    int GetCurrentTab() const { return m_currentTab; }
    RACKHOLD_PAGE& GetPage (int tab);
    RACKHOLD_PAGE& GetCurrentPage() { return *m_currentPage; }
    const juce::String& GetTitleText() const { return m_titleText; }
    const juce::Array<int>& GetSearchMatches() const { return m_searchMatches; }
    int GetPedlBankSize() const { return m_pedlBankSize; }
    bool HasPendingColour() const { return m_hasPendingColour; }
    const juce::Drawable* GetPendingMark() const { return m_pendingMark.get(); }
    const juce::Drawable* GetSavedMark() const { return m_savedMark.get(); }
    VexlScrollableListCtrl* GetSlotList() const { return m_slotList.get(); }
    Vort3BrowserList* GetBrowser() const { return m_browser.get(); }
    VEXLPaintedButton* GetTabButton (int tab) const;
    VEXLPaintedButton* GetSaveButton() const { return m_btnSave.get(); }
    VEXLPaintedButton* GetCancelButton() const { return m_btnCancel.get(); }
    VEXLPaintedButton* GetPedlBankButton() const { return m_btnPedlBank.get(); }
    VEXLPaintedButton* GetAutoAuditionButton() const { return m_btnAutoAudition.get(); }
    RectTextButton* GetHelpButton() const { return m_btnHelp.get(); }
    RectTextButton* GetRefreshButton() const { return m_btnRefresh.get(); }
    RectTextButton* GetBrowserMenuButton() const { return m_btnBrowserMenu.get(); }
    VortaneReadout* GetSearchField() const { return m_editSearch.get(); }
    VEXLLabelComponent* GetSearchStatusLabel() const { return m_labelSearchStatus.get(); }
    VEXLLabelComponent* GetStatusBarLabel() const { return m_labelStatusBar.get(); }
    SLCStatusLine* GetStatusLine() const { return m_statusLine.get(); }
    juce::ComboBox* GetJumpToDropDown() const { return m_dropdownJumpTo.get(); }
    juce::Button* GetSearchNextButton() const { return m_btnSearchNext.get(); }
    juce::Button* GetSearchPreviousButton() const { return m_btnSearchPrevious.get(); }
    NamMetadataInfo* GetNamMetadataPane() const { return m_namMetadata.get(); }
    VEXLWindowSplitter* GetSplitter() const { return m_splitter.get(); }
    VEXLProgressBar* GetProgressBar() const { return m_progressBar.get(); }
    juce::Rectangle<int> GetListBounds() const { return m_listBounds; }
    ManagePopupLookAndFeel* GetPopupLookAndFeel() const { return m_popupLookAndFeel.get(); }
    bool HasThread() const { return m_jobs.HasJob(); }
    /** The job the worker runs (JOB_NONE without one). */
    int GetRunningJob() const { return m_jobs.GetJob(); }
    /** The worker a running job uses; tests put one in to see what the keys and closing do. */
    void SetThreadForTest (std::unique_ptr<RackholdThread> thread, int job);

    static const juce::String kEmptyName;

    // Component, listeners
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void visibilityChanged() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void buttonClicked (juce::Button* button) override;
    void timerCallback() override;
    void AuditionRequested() override;
    void Rescale (bool applyTransform) override;
    /** While shown, a begin or end of a transfer turns the controls off or on. */
    void OnDeviceEvent (const DeviceEvent& event) override;

protected:
    /** The worker of a job; the live model's subclass gives its own. */
    virtual std::unique_ptr<RackholdThread> CreateThread (const DEVICE_INFO& info);
    /** The save: every marked slot that has its content goes to the worker (job 1, 2 or 3). */
    virtual void WriteMarkedSlots();
    /** Makes the worker when there is none, hands it the items, sets the transfer mode and
        follows it on the timer; false while another job runs. */
    bool StartJob (int job, const std::function<void (RackholdThread&)>& addItems);
    const RACKHOLD_DIALOG_SERVICES& GetServices() const { return m_services; }

private:
    void InitializeSkinComponents();
    void ReadSectionAttributes (const juce::XmlElement& section);
    void CreateSlotList();
    void CreateBrowser();
    void ReadWidget (const juce::XmlElement& e);
    void MakeEmptySlotData();
    void UpdateTabButtons();
    void LayoutTabs();
    void UpdateAuditionControls();
    void LayoutPanes();
    void LayoutNamPanel();
    void ToggleBrowserPane();
    void FinishClose (bool portsOpen);
    void StoreSplitterPosition();
    void ResetPages();
    void FocusSlotList();
    juce::String Text (int id, const char* fallback) const;
    void ShowWarning (int id, const char* fallback);
    bool IsCabTab() const { return m_currentTab == TAB_CABS || m_currentTab == TAB_PLENIX_CABS; }
    int ListKind() const;
    juce::String CellName (int index) const;
    void ShowSlot (int index, const juce::String& name, bool colourFlag, int colour, int state);
    void CopyIntoSlot (int target, const DEVICE_SLOT& copy);
    void ClearSlotCell (int slot);
    /** Redraws a slot pending with its mirror's name and colour mark. */
    void ShowMirroredSlot (int slot);
    void DeselectAll();
    void UpdateNamCellSubItems (int index);
    const NAM_PICKER_SKIN& NamIcons() const;
    /** The device's record of a NAM slot, as the mirror reads it. */
    std::function<bool (int, NAM_SLOT_INFO&)> DeviceNamSlot() const;
    void SetNameColourFor (int index);
    juce::Colour NameColourFor (const juce::String& name) const;
    Era3GlobalConfiguration* Era3Settings() const;
    juce::Array<int> SelectedSlots() const;
    void ResetPendingOperation (int opType);
    int DeviceLocation (int slot) const;
    /** Takes a read job's data into the mirror; false when a slot it needed came back empty. */
    bool TakeFetchedData (const RackholdThread& worker);
    bool IsSelectionQueryable() const;
    bool IsSelectionOneRun() const;
    int CountSelectedEmpty();
    void StartBulkJob (int job, const char* refusal);
    void FollowIrImport();
    /** After a write job: a bubble when every marked slot was written, else how many were not. */
    void ReportSave();
    /** The folder-scan dialog closed: the browser takes what it kept. */
    void OnChooserClosed();
    /** Writes the slots into the folder (or the one file); false when it stopped, said why. */
    bool WriteExportFiles (const juce::Array<int>& slots, const juce::File& folder, const juce::File& single);
    /** A slot's content as the file holds it: cabs as dumps to slot 0. */
    bool MakeExportData (int slot, juce::MemoryBlock& out);
    juce::String ExportBaseName (int slot) const;
    void DropAuditionRequest();
    /** Stores entry i into slot first + i; the names that made nothing in one alert. */
    void StoreEntries (const juce::Array<BROWSER_DATA*>& entries, int first, bool notify);
    void ShowFailedImports (const juce::StringArray& names);
    void ShowImportWarning (const juce::String& text);

    RACKHOLD_DIALOG_SERVICES m_services;
    juce::Component::SafePointer<BrowserChooserDlg> m_chooser;
    Listener* m_listener = nullptr;
    juce::Rectangle<int> m_panelBounds { 24, 90, 1234, 808 };
    juce::Rectangle<int> m_listBounds { 25, 146, 1232, 694 };
    juce::String m_titleText;
    int m_currentTab = TAB_PRESETS;
    RACKHOLD_PAGE m_pages[4];
    RACKHOLD_PAGE* m_currentPage = &m_pages[0];
    bool m_firstShowDone = false;
    std::unique_ptr<IrImportThread> m_irImportThread;
    std::unique_ptr<IrConverter> m_irConverter;
    std::unique_ptr<PresetTranslator> m_translator;
    double m_splitterProportion = -1.0;
    DEVICE_INFO m_deviceInfo;
    DEVICE_CAPS m_deviceLimits;
    juce::Array<int> m_searchMatches;
    bool m_hasBrowserSelection = false;
    int m_browserSelectedId = -1;
    int m_sortMode = 0, m_sortCount = -1;
    bool m_auditionPrepared = false;
    juce::MemoryBlock m_auditionData;
    bool m_questionOpen = false;
    int m_pedlBankSize = 0;
    int m_statusSource = 0;
    juce::String m_shownNamMetadata;
    std::unique_ptr<ManagePopupLookAndFeel> m_popupLookAndFeel;
    /** After the pages and the device role it uses: its destructor joins the worker. */
    RackholdJobFlow m_jobs;
    RACKHOLD_POPUP_COLOURS m_popupColours;

    // Skin values (defaults before the skin is read)
    float m_numbersFontSize = 0.0f, m_namesFontSize = 0.0f, m_badgeFontSize = 12.0f;
    juce::String m_fontNumber, m_fontName, m_fontBold, m_fontItalic, m_fontItalicBold, m_fontBadge, m_imageRedDot;
    int m_cellHeight = 0, m_cellWidth = 0, m_columnWidthSpacer = 0, m_badgeAreaWidth = 0;
    juce::Colour m_columnDividerColour;
    int m_columnDividerWidth = 1;
    juce::Colour m_mouseOverColour, m_selectionColour, m_overlappingColour;
    juce::Colour m_numbersColour { 0xff808080 }, m_searchMatchColour { 0xff0000ff }, m_stripeColour { 0xffd3d3d3 };
    juce::Colour m_namesColour { 0xff000000 }, m_namesSelectedColour, m_titleBarColour { 0xffcccccc };
    juce::Colour m_viewportColour { 0xfff5f5f5 }, m_overlayColour { 0x7f000000 };
    bool m_hoverOverlay = false, m_inplaceEditNameOnly = false;
    juce::Colour m_selectionUnfocusedColour, m_accentColour;
    int m_accentWidth = 0;
    juce::Colour m_emptyNameColour { 0xff666666 }, m_pendingColour { 0xffff0000 }, m_savedColour { 0xff008000 };
    juce::Colour m_bankOutlineColour, m_hintHighlightColour;
    float m_bankOutlineRadius = 4.0f;
    bool m_hasPendingColour = false;
    std::unique_ptr<juce::Drawable> m_pendingMark, m_savedMark;
    int m_browserXOffset = 0, m_browserYOffset = 0;
    int m_namPanelHeight = 0, m_statusBarOffsetY = 0;
    juce::Rectangle<int> m_statusBounds;
    juce::String m_placeholders[3];
    juce::Colour m_placeholderColour { 0xff999999 };
    bool m_hideClearWhenEmpty = true;

    // Widgets
    std::unique_ptr<VexlScrollableListCtrl> m_slotList;
    std::unique_ptr<Vort3BrowserList> m_browser;
    std::unique_ptr<VortaneReadout> m_editSearch;
    std::unique_ptr<VEXLDrawableButton> m_btnSearchClear;
    std::unique_ptr<juce::ArrowButton> m_btnSearchPrevious, m_btnSearchNext;
    std::unique_ptr<VEXLLabelComponent> m_labelSearchStatus, m_labelStatusBar, m_labelSearchIcon, m_labelTabCover;
    std::unique_ptr<SLCStatusLine> m_statusLine;
    std::unique_ptr<juce::ComboBox> m_dropdownJumpTo;
    std::unique_ptr<RectTextButton> m_btnRefresh, m_btnCloseSmallX, m_btnBrowserPanel, m_btnBrowserMenu, m_btnHelp;
    std::unique_ptr<VEXLPaintedButton> m_btnSave, m_btnCancel, m_btnAutoAudition, m_btnPedlBank;
    std::unique_ptr<VEXLPaintedButton> m_tabs[4];
    std::unique_ptr<VEXLWindowSplitter> m_splitter;
    std::unique_ptr<NamMetadataInfo> m_namMetadata;
    std::unique_ptr<VEXLProgressBar> m_progressBar;
    juce::Rectangle<float> m_searchFrame;
    juce::Colour m_searchFrameFill, m_searchFrameStroke;
    float m_searchFrameRadius = 0.0f;
    struct CIRCLE
    {
        bool valid = false;
        juce::Rectangle<float> bounds;
        float radius = 0.0f;
        juce::Colour fill;
    } m_slotSave, m_slotCancel;

    JUCE_DECLARE_WEAK_REFERENCEABLE (RackholdDialog)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdDialog)
};

/** The Browser menu command that chooses an audition scratchpad (0-15). */
int GetScratchpadCommand (int index);

/** The live model's librarian: its worker soft-resets amps (job 8). */
class Vort3RackholdDialog : public RackholdDialog
{
public:
    using RackholdDialog::RackholdDialog;

protected:
    std::unique_ptr<RackholdThread> CreateThread (const DEVICE_INFO& info) override;
};
