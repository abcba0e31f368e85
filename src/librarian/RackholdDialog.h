#pragma once

#include "device/manager/DeviceEvents.h"
#include "librarian/BrowserListComponent.h"
#include "librarian/IrImportThread.h"
#include "librarian/ManagePopupLookAndFeel.h"
#include "librarian/RackholdSkin.h"
#include "librarian/flows/RackholdJobFlow.h"
#include "librarian/flows/RackholdSlotPlans.h"
#include "librarian/flows/RackholdThread.h"
#include "librarian/panels/RackholdBrowserPane.h"
#include "librarian/panels/RackholdButtonBar.h"
#include "librarian/panels/RackholdSearchBar.h"
#include "librarian/panels/RackholdSlotPane.h"
#include "librarian/panels/RackholdStatusArea.h"
#include "librarian/panels/RackholdTabBar.h"
#include "librarian/rackhold/RackholdAudition.h"
#include "librarian/rackhold/RackholdBrowserCommands.h"
#include "librarian/rackhold/RackholdClosing.h"
#include "librarian/rackhold/RackholdExportFlow.h"
#include "librarian/rackhold/RackholdImportFlow.h"
#include "librarian/rackhold/RackholdListing.h"
#include "librarian/rackhold/RackholdSearch.h"
#include "librarian/rackhold/RackholdSession.h"
#include "librarian/rackhold/RackholdSlotEdits.h"
#include "librarian/rackhold/RackholdSlotMenuFlow.h"
#include "librarian/rackhold/RackholdTransfers.h"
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
    computer browser, and edits the mirrors until SAVE writes them. It is made of the panels
    of librarian/panels/ (the slot list, the browser pane, the search bar, the buttons, the
    tabs and the status area), which build their widgets from the skin and lay them out,
    and owns the four tabs' pages (the session) and the flows of librarian/rackhold/ that
    decide over them: the listing, the search, the edits, the transfers, the imports (with
    the IR import thread), the export, the auditions, the slot menu and keys, closing and
    the Browser menu's commands; and the job flow (through it the worker). It wires the
    panels to the flows and is the slot view the flows draw through. Built hidden once by
    the main content; shown with ShowManager, hidden by CloseManager. Message thread. */
class RackholdDialog : public juce::Component,
                       public juce::ChangeListener,
                       public juce::Button::Listener,
                       public juce::DragAndDropContainer,
                       public juce::Timer,
                       public BrowserListComponent::Listener,
                       public VEXLResizableComponent,
                       private DeviceEvents::Listener,
                       private RackholdSlotView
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
    bool CloseManager() { return m_closing.Close(); }
    void RefreshAll();
    void OnConnectionChanged (bool connected);
    bool IsQuestionOpen() const { return m_session.questionOpen; }
    /** A tab button: asks first when the page has marked slots. */
    void SwitchTab (int tab) { m_closing.SwitchTab (tab); }

    // Lists and cells
    int BuildPresetItems() { return m_listing.BuildPresetItems(); }
    int BuildCabItems() { return m_listing.BuildCabItems(); }
    int BuildNamItems() { return m_listing.BuildNamItems(); }
    void ApplyCellStyle (int index, int state) override { m_slots.ApplyCellStyle (index, state); }
    void UpdateCabBadge (int index) { m_slots.UpdateCabBadge (index); }
    void UpdateSelectionStatus() override;
    /** The NAM metadata pane follows the slot list's single selection (every tick). */
    void UpdateNamMetadataPane();
    void ShowSearchMatchCount (bool active, int count) { m_searchBar.ShowMatchCount (active, count); }
    void GoToSearchMatch (bool forward);
    void ApplySearch (const juce::String& text);
    void ClearSearch();
    void ApplyPedlBankStripes (bool on);
    void JumpToSlot (int index);
    void SyncSlotBank() { m_listing.SyncSlotBank(); }
    void RequestRefresh (bool currentTab, bool library, bool nam);
    void SetControlsEnabled (bool enabled);

    // Editing the mirrors
    void LoadSelectedPreset();
    bool StartRename();
    void ClearSelectedSlots() { m_edits.ClearSelectedSlots(); }
    void PasteClipboard() { m_edits.PasteClipboard(); }
    void ApplyCopy (bool keepSources) { m_edits.ApplyCopy (keepSources); }
    void ApplyDragCopy (bool keepSources) { m_edits.ApplyDragCopy (keepSources); }
    void ApplySwap() { m_edits.ApplySwap(); }
    void ApplyAlphabetize() { m_edits.ApplyAlphabetize(); }
    void RevertSlot (int slot) { m_edits.RevertSlot (slot); }
    /** Reverts the selected slots, or with all every marked one after a question. */
    void RevertSlots (bool all) { m_edits.RevertSlots (all); }
    bool StoreSlotData (const juce::MemoryBlock& data, int slot) { return m_edits.StoreSlotData (data, slot); }
    void MarkSlotSaved (int slot) { m_edits.MarkSlotSaved (slot); }
    void ConfirmSave() { m_edits.ConfirmSave(); }

    // Transfers: an operation is set up, the slots it lacks are read, then it is applied
    /** Vets a drag, asks before a long wait, reads the slots without data (job 4, 5 or 6)
        or applies at once. */
    void FetchSlotsThenApply() { m_transfers.FetchSlotsThenApply(); }
    void ApplyPendingOperation() { m_transfers.ApplyPendingOperation(); }
    void PrepareCopyOrCut (bool copy) { m_transfers.PrepareCopyOrCut (copy); }
    void PrepareAlphabetize() { m_transfers.PrepareAlphabetize(); }
    /** List changes 3, 4 and 5: cells of the slot list dropped on it. */
    void PrepareDrop (int listChange);
    /** List change 9: the in-place rename of the one selected cell was committed. */
    void CommitRename() { m_transfers.CommitRename(); }
    /** The slot list's context menu; true when the list takes the focus back. */
    bool ShowSlotMenu();
    /** Whether an item of the slot menu can be chosen now (its command id). */
    bool IsSlotMenuItemEnabled (int id) { return m_slotMenu.IsItemEnabled (id); }
    /** Carries out an item of the slot menu; false when the rename editor opened. */
    bool RunSlotMenuItem (int id) { return m_slotMenu.Run (id); }
    /** The menu of the current tab as shown (ids, 0 for a separator). */
    juce::Array<int> SlotMenuItems() const { return m_slotMenu.Items(); }
    void ResetAmpBlocks() { m_transfers.ResetAmpBlocks(); }
    void SaveAllBlocksToLibrary() { m_transfers.SaveAllBlocksToLibrary(); }
    /** "Export..." and Ctrl+E: the selected slots are read afresh, then written to files. */
    void PrepareExport() { m_export.PrepareExport(); }
    /** "Audition to Scratchpad": the one selected cab into the browser's scratchpad. */
    void PrepareCabAudition() { m_audition.PrepareCabAudition(); }
    void ExportSlotsToFiles() { m_export.ExportSlotsToFiles(); }
    void AuditionCabToScratchpad() { m_audition.AuditionCabToScratchpad(); }
    /** Sends the browser entry asked for to the device's temporary memory; every tick. */
    void PerformAudition() { m_audition.Perform(); }

    // Imports from the computer
    /** Whether the tab takes the file; a refusal is shown. */
    bool ValidateImportFile (const juce::File& file, const juce::MemoryBlock& data, bool several) { return m_import.ValidateImportFile (file, data, several); }
    /** The entries one dropped file gives (two for a stereo WAV); false, shown, when refused. */
    bool AddDroppedFile (const juce::File& file, bool several, BrowserEntries& entries) { return m_import.AddDroppedFile (file, several, entries); }
    /** List change 6: files of the computer dropped on a cell. */
    void DropFilesOnSlot();
    /** Selected browser entries dragged onto a cell. */
    void DropBrowserEntries();
    /** "Import..." and Ctrl+I: one .syx file into the selected slot. */
    void ImportFileToSelectedSlot() { m_import.ImportFileToSelectedSlot(); }
    /** What a slot of the tab holds made from an entry; false when it makes nothing. */
    bool MakeSlotData (const BROWSER_DATA& entry, juce::MemoryBlock& out) { return m_import.MakeSlotData (entry, out); }
    /** The cab tabs convert on the IR import thread; nothing while it or a job runs. */
    void StartIrImport (const juce::Array<BROWSER_DATA*>& entries, int firstSlot) { m_import.StartIrImport (entries, firstSlot); }
    void FinishIrImport() { m_import.FinishIrImport(); }
    bool HasIrImport() const { return m_import.HasIrImport(); }

    // The Browser menu's bridges (message thread; each does nothing without the browser pane)
    /** Carries out a command of the Browser menu (2200-2224, 2230, 2231, 2497-2508); false
        for an id that is not one. The settings groups are the command target's. */
    bool RunBrowserCommand (int commandId) { return m_browserCommands.Run (commandId); }
    void ToggleBrowser();
    void OpenBrowserFolder (const juce::StringArray& folders, bool append) { m_browserCommands.OpenBrowserFolder (folders, append); }
    void OpenCabBank() { m_browserCommands.OpenCabBank(); }
    void SaveCabBankAs() { m_browserCommands.SaveCabBankAs(); }
    void ShowInFolder() { m_browserCommands.ShowInFolder(); }
    void SetShowOnlyFavorites (bool on) { m_browserCommands.SetShowOnlyFavorites (on); }
    /** 1 mark, 0 unmark, 2 toggle the selected entries. */
    void MarkFavorites (int mode) { m_browserCommands.MarkFavorites (mode); }
    void ClearFavorites() { m_browserCommands.ClearFavorites(); }
    /** 1 all, 0 none, -1 inverse. */
    void SelectBrowserItems (int how) { m_browserCommands.SelectBrowserItems (how); }
    void ClearBrowserEntries (bool all) { m_browserCommands.ClearBrowserEntries (all); }
    /** 1 alphabetical, 2 order added, 3 date, 4 file name. */
    void SortBrowser (int mode) { m_browserCommands.SortBrowser (mode); }
    /** Forced off on the NAM tab of a device that cannot install models. */
    void SetAutoAudition (bool on) { m_browserCommands.SetAutoAudition (on); }
    /** 0-15. */
    void AuditionToScratchpad (int index) { m_browserCommands.AuditionToScratchpad (index); }
    void ShowAuditionHelp() { m_browserCommands.ShowAuditionHelp(); }
    int GetBrowserItemCount (bool selectedOnly) const { return m_browserCommands.GetBrowserItemCount (selectedOnly); }
    bool IsShowOnlyFavorites() const { return m_browserCommands.IsShowOnlyFavorites(); }
    bool CanAudition() const { return m_browserCommands.CanAudition(); }
    bool IsAutoAudition() const { return m_browserCommands.IsAutoAudition(); }
    int GetAuditionScratchpad() const { return m_browserCommands.GetAuditionScratchpad(); }
    /** The last sort's mode while the browser holds as many entries as it did then, else 0. */
    int GetSortMode() const { return m_browserCommands.GetSortMode(); }
    /** " Scratchpad n" of the audition target, n counted from 1. */
    juce::String GetScratchpadText() const { return m_browserCommands.GetScratchpadText(); }
    /** The "Browser menu" button's menu: the tab's table, the chosen command to the target. */
    void ShowBrowserMenu();
    /** The sixteen scratchpads under the audition-target control; nothing without one. */
    void ShowScratchpadMenu (juce::Component* anchor);
    /** The browser pane's hook for each entry it shows: NAM entries get their type icons. */
    void DecorateBrowserItem (BROWSER_DATA& entry, SLC_ITEM& item) { m_browserPane.Decorate (entry, item); }

    // State for callers and tests
    int GetCurrentTab() const { return m_session.tab; }
    RACKHOLD_PAGE& GetPage (int tab) { return m_session.pages[juce::jlimit (0, 3, tab)]; }
    RACKHOLD_PAGE& GetCurrentPage() { return *m_session.page; }
    const juce::String& GetTitleText() const { return m_session.title; }
    const juce::Array<int>& GetSearchMatches() const { return m_search.Matches(); }
    int GetPedlBankSize() const { return m_pedlBankSize; }
    bool HasPendingColour() const { return m_skin.hasPendingColour; }
    const juce::Drawable* GetPendingMark() const { return m_skin.pendingMark.get(); }
    const juce::Drawable* GetSavedMark() const { return m_skin.savedMark.get(); }
    VexlScrollableListCtrl* GetSlotList() const { return m_slots.List(); }
    Vort3BrowserList* GetBrowser() const { return m_browserPane.Browser(); }
    VEXLPaintedButton* GetTabButton (int tab) const { return m_tabBar.Get (tab); }
    VEXLPaintedButton* GetSaveButton() const { return m_buttons.Save(); }
    VEXLPaintedButton* GetCancelButton() const { return m_buttons.Cancel(); }
    VEXLPaintedButton* GetPedlBankButton() const { return m_buttons.PedlBank(); }
    VEXLPaintedButton* GetAutoAuditionButton() const { return m_buttons.AutoAudition(); }
    RectTextButton* GetHelpButton() const { return m_buttons.Help(); }
    RectTextButton* GetRefreshButton() const { return m_buttons.Refresh(); }
    RectTextButton* GetBrowserMenuButton() const { return m_buttons.BrowserMenu(); }
    VortaneReadout* GetSearchField() const { return m_searchBar.Field(); }
    VEXLLabelComponent* GetSearchStatusLabel() const { return m_searchBar.Status(); }
    VEXLLabelComponent* GetStatusBarLabel() const { return m_status.StatusLabel(); }
    SLCStatusLine* GetStatusLine() const { return m_status.StatusLine(); }
    juce::ComboBox* GetJumpToDropDown() const { return m_searchBar.JumpTo(); }
    juce::Button* GetSearchNextButton() const { return m_searchBar.NextButton(); }
    juce::Button* GetSearchPreviousButton() const { return m_searchBar.PreviousButton(); }
    NamMetadataInfo* GetNamMetadataPane() const { return m_status.NamPane(); }
    VEXLWindowSplitter* GetSplitter() const { return m_browserPane.Splitter(); }
    VEXLProgressBar* GetProgressBar() const { return m_status.ProgressBar(); }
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
    virtual void WriteMarkedSlots() { if (m_slots.List() != nullptr) m_transfers.WriteMarkedSlots(); }
    /** Makes the worker when there is none, hands it the items, sets the transfer mode and
        follows it on the timer; false while another job runs. */
    bool StartJob (int job, const std::function<void (RackholdThread&)>& addItems);
    const RACKHOLD_DIALOG_SERVICES& GetServices() const { return m_services; }

private:
    void InitializeSkinComponents();
    void MakeEmptySlotData();
    void UpdateTabButtons();
    void UpdateAuditionControls();
    void LayoutNamPanel();
    void FinishClose (bool portsOpen);
    void ResetPages();
    juce::String Text (int id, const char* fallback) const { return RackholdText (m_context, id, fallback); }
    bool IsCabTab() const { return IsRackholdCabTab (m_session.tab); }
    Era3GlobalConfiguration* Era3Settings() const;
    void FollowIrImport();
    void OnIrImportStarted();
    /** F3: the search field takes the keys, or the browser's search. */
    void FocusSearch (bool browser);
    /** The folder-scan dialog closed: the browser takes what it kept. */
    void OnChooserClosed();
    /** What the slot list told: an activation, a rename, a drop, a menu. */
    void OnSlotListChange (VexlScrollableListCtrl& list);

    // The slot view: the slot pane's
    const SLC_ITEM* ItemAt (int slot) const override { return m_slots.ItemAt (slot); }
    bool HasCell (int slot) const override { return m_slots.HasCell (slot); }
    bool IsCellQueryable (int slot) const override { return m_slots.IsCellQueryable (slot); }
    bool IsCellRenameEnabled (int slot) const override { return m_slots.IsCellRenameEnabled (slot); }
    juce::Array<int> SelectedSlots() const override { return m_slots.SelectedSlots(); }
    int SelectedCount() const override { return m_slots.SelectedCount(); }
    void ShowSlot (int index, const juce::String& name, bool colourFlag, int colour, int state) override
    {
        m_slots.ShowSlot (index, name, colourFlag, colour, state);
    }
    void SelectSlot (int slot, bool notify) override { m_slots.SelectSlot (slot, notify); }
    void DeselectAll() override { m_slots.DeselectAll(); }
    bool IsShown() const override { return isVisible(); }
    void FocusSlotList() override { m_slots.Focus(); }

    RACKHOLD_DIALOG_SERVICES m_services;
    juce::Component::SafePointer<BrowserChooserDlg> m_chooser;
    Listener* m_listener = nullptr;
    juce::Rectangle<int> m_panelBounds { 24, 90, 1234, 808 };
    juce::Rectangle<int> m_listBounds { 25, 146, 1232, 694 };
    RACKHOLD_SESSION m_session;
    RACKHOLD_FLOW_CONTEXT m_context;
    bool m_firstShowDone = false;
    int m_pedlBankSize = 0;
    /** Which list the status line describes: 0 the slot list, 1 the browser. */
    int m_statusSource = 0;
    std::unique_ptr<ManagePopupLookAndFeel> m_popupLookAndFeel;
    /** After the pages and the device role it uses: its destructor joins the worker. */
    RackholdJobFlow m_jobs;
    RACKHOLD_POPUP_COLOURS m_popupColours;
    RACKHOLD_SKIN m_skin;
    RackholdListing m_listing;
    RackholdSearch m_search;
    RackholdSlotEdits m_edits;
    RackholdTransfers m_transfers;
    RackholdExportFlow m_export;
    /** Its IR import thread is stopped by the destructor before the pages go. */
    RackholdImportFlow m_import;
    RackholdAudition m_audition;
    RackholdSlotMenuFlow m_slotMenu;
    RackholdClosing m_closing;
    RackholdBrowserCommands m_browserCommands;

    // The panels; their widgets are the window's own children, in the skin's order.
    RackholdSlotPane m_slots;
    RackholdBrowserPane m_browserPane;
    RackholdSearchBar m_searchBar;
    RackholdButtonBar m_buttons;
    RackholdTabBar m_tabBar;
    RackholdStatusArea m_status;

    JUCE_DECLARE_WEAK_REFERENCEABLE (RackholdDialog)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdDialog)
};

/** The live model's librarian: its worker soft-resets amps (job 8). */
class Vort3RackholdDialog : public RackholdDialog
{
public:
    using RackholdDialog::RackholdDialog;

protected:
    std::unique_ptr<RackholdThread> CreateThread (const DEVICE_INFO& info) override;
};
