/*
 * Builds the manager window's flows and panels, joins them with callbacks, and routes what the
 * user, the device and the timer report to the flow that handles it. ShowManager fills the session
 * and panels for one tab and turns device polling off; FinishClose empties them and turns it on
 * again. Input arrives through changeListenerCallback, buttonClicked and keyPressed. Work on the
 * device goes through StartJob, which starts the timer; timerCallback then polls the job, updates
 * progress and hands the finished worker to the transfers. An IR import shares that timer and is
 * followed when no job runs.
 */
#include "librarian/RackholdDialog.h"

#include "core/Dialogs.h"
#include "librarian/BrowserChooserDlg.h"
#include "librarian/Vort3BrowserList.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "librarian/flows/RackholdThread.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "widgets/DialogKeyboardFocus.h"
#include "widgets/RectTextButton.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VexlScrollableListCtrl.h"

const juce::String RackholdDialog::kEmptyName { "<EMPTY>" };

namespace
{
// Sizes of the buffers that stand for an empty slot on the two cab tabs; a Plenix slot is 32 times
// as large (262144 / 8192).
constexpr int kCabSlotBytes = 8192;
constexpr int kPlenixCabSlotBytes = 262144;

// Indexed by the page's tab number in ShowManager, so it needs four entries in the same order as
// the pages.
const char* const kListTitles[] = { "Presets on device", "User cabs on device", "Plenix user cabs on device",
                                    "NAM models on device" };
} // namespace

// Members are built in the order the header declares them, whatever order is written here. A flow
// can take an earlier one by reference, as m_export takes m_transfers; m_transfers reaches the
// later m_export and m_audition through lambdas instead. Those lambdas also use the panels, which
// are built last, so no flow may call one from its own constructor.
RackholdDialog::RackholdDialog (const RACKHOLD_DIALOG_SERVICES& services)
    : m_services (services),
      m_context { m_session, *this, *services.device, services.settings, services.language },
      m_jobs (*services.device),
      m_listing (m_context, m_skin.emptyNameColour, services.images,
                 { services.cabBadge, [this] (bool tab, bool library, bool nam) { RequestRefresh (tab, library, nam); } }),
      m_search (m_context),
      m_edits (m_context, [this] { WriteMarkedSlots(); }),
      m_transfers (m_context, m_jobs, m_edits,
                   { [this] (int job, const std::function<void (RackholdThread&)>& addItems) { return StartJob (job, addItems); },
                     [this] { m_export.ExportSlotsToFiles(); }, [this] { m_audition.AuditionCabToScratchpad(); },
                     [this] (bool tab, bool library, bool nam) { RequestRefresh (tab, library, nam); }, services.showBubble }),
      m_export (m_context, m_transfers, services.showBubble),
      m_import (m_context, m_jobs, m_edits, [this] { OnIrImportStarted(); }),
      m_audition (m_context, m_transfers, m_import,
                  { [this] (int id) { return GetBrowser() != nullptr ? GetBrowser()->FindEntry (id) : nullptr; },
                    [this] { return GetBrowser() != nullptr ? GetBrowser()->GetAuditionScratchpad() : 0; },
                    [this] {
                        if (auto* list = m_slots.List())
                            list->SetDropHighlight (-1, false, true);
                    } }),
      m_slotMenu (m_context, { m_edits, m_transfers, m_import, m_export, m_audition,
                               [this] {
                                   if (auto* list = m_slots.List())
                                       list->SelectAll (true);
                               },
                               [this] { return StartRename(); }, [this] { LoadSelectedPreset(); }, [this] { CloseManager(); },
                               [this] { return m_jobs.HasJob() || m_import.HasIrImport(); },
                               [this] (bool browser) { FocusSearch (browser); } }),
      m_closing (m_context, m_jobs, m_edits,
                 { [this] (bool portsOpen) { FinishClose (portsOpen); }, [this] { stopTimer(); },
                   [this] (int tab) { ShowManager (m_listener, tab); }, [this] { UpdateTabButtons(); } }),
      m_browserCommands (m_context, [this] { ToggleBrowser(); },
                         [this] (bool on) {
                             if (auto* button = m_buttons.AutoAudition())
                                 button->setToggleState (on, juce::dontSendNotification);
                         }),
      m_slots (m_context, m_skin, m_search, m_listing, services.cabBadge),
      m_browserPane (m_skin, m_listBounds, m_listing),
      m_searchBar ({ [this] (const juce::String& text) { ApplySearch (text); },
                     [this] {
                         ClearSearch();
                         FocusSlotList();
                     },
                     [this] (bool forward) {
                         GoToSearchMatch (forward);
                         FocusSlotList();
                     },
                     [this] (int slot) {
                         JumpToSlot (slot);
                         FocusSlotList();
                     } })
{
    jassert (m_services.device != nullptr);
    setBounds (0, 0, 1280, 932);
    // Reads the bounds set just above, so the design size has to be in place first.
    StoreOriginalBounds (getBounds());
    setName ("RackholdDialog");
    setWantsKeyboardFocus (true);
    for (int tab = 0; tab < 4; ++tab)
        m_session.pages[tab].slots.Initialize (tab, 0);
    MakeEmptySlotData();
    InitializeSkinComponents();
    // Held as a SafePointer, which turns null if the chooser is deleted first; the destructor can
    // then skip removing its listener.
    m_chooser = m_services.chooser;
    if (m_chooser != nullptr)
        m_chooser->addChangeListener (this);
    if (auto* events = m_services.device->GetEvents())
        events->AddListener (this);
    setVisible (false);
}

// Callbacks are cut off before anything is torn down: first the timer, then the device events. The
// import and the worker are ended here, while the session and its pages still exist, because
// members are destroyed only after this body.
RackholdDialog::~RackholdDialog()
{
    stopTimer();
    if (auto* events = m_services.device->GetEvents())
        events->RemoveListener (this);
    // The main window may still be using the popup look-and-feel that this window owns. It is
    // detached before the unique_ptr frees it, and only when it is this one, so a look-and-feel
    // set by other code stays.
    if (auto* main = m_services.mainWindow ? m_services.mainWindow() : nullptr)
        if (m_popupLookAndFeel != nullptr && &main->getLookAndFeel() == m_popupLookAndFeel.get())
            main->setLookAndFeel (nullptr);
    // A hidden window leaves the transfer mode alone, and with closed ports there is nothing to
    // send it to.
    if (isVisible() && m_services.device->ArePortsOpen())
        m_jobs.SetTransferMode (false);
    m_import.DropIrImport();
    // The worker is asked to stop and joined; it never touches the pages.
    m_jobs.Abandon();
    if (m_chooser != nullptr)
        m_chooser->removeChangeListener (this);
}

std::unique_ptr<RackholdThread> RackholdDialog::CreateThread (const DEVICE_INFO& info)
{
    return std::make_unique<RackholdThread> (info, m_services.worker);
}

std::unique_ptr<RackholdThread> Vort3RackholdDialog::CreateThread (const DEVICE_INFO& info)
{
    // Goes through GetServices because m_services is private to the base class.
    return std::make_unique<Vort3RackholdThread> (info, GetServices().worker);
}

bool RackholdDialog::StartJob (int job, const std::function<void (RackholdThread&)>& addItems)
{
    // The running-job test comes first, so no second worker is even created while one is busy.
    // False means nothing was started and the timer was left as it was.
    if (m_jobs.HasJob() || ! m_jobs.Start (job, CreateThread (m_session.info), addItems))
        return false;
    // About 30 polls a second. Nothing stops this timer from outside in the normal course;
    // timerCallback does so when the job ends.
    startTimer (33);
    return true;
}

void RackholdDialog::SetThreadForTest (std::unique_ptr<RackholdThread> thread, int job)
{
    // Unlike StartJob this does not start the timer, so the adopted job is polled only when
    // something calls timerCallback.
    m_jobs.AdoptForTest (std::move (thread), job);
}

Era3GlobalConfiguration* RackholdDialog::Era3Settings() const
{
    // Gives null both for missing settings and for settings of another type, so callers must test
    // the result.
    return dynamic_cast<Era3GlobalConfiguration*> (m_services.settings);
}

// Empty-slot data ------------------------------------------------------------------------

void RackholdDialog::MakeEmptySlotData()
{
    m_session.pages[TAB_CABS].emptySlotData = MakeRackholdEmptyCabData (kCabSlotBytes);
    m_session.pages[TAB_PLENIX_CABS].emptySlotData = MakeRackholdEmptyCabData (kPlenixCabSlotBytes);
}

// Opening ---------------------------------------------------------------------------------

void RackholdDialog::ShowManager (Listener* listener, int tab)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_audition.Reset();
    m_listener = listener;
    // Tabs outside 0 to 3 fall back to page 0, so 7 or -1 gives 0. This keeps the index into
    // kListTitles and the per-tab settings in range.
    const int pageTab = tab >= 0 && tab <= 3 ? tab : 0;
    m_searchBar.OpenTab (pageTab);
    // The slot to select, negative for none. It is kept until the slot list has opened the tab,
    // since the cell must exist before it can be selected.
    const int select = m_listing.OpenTab (tab);
    m_jobs.SetDeviceInfo (m_session.info);

    UpdateAuditionControls();
    m_tabBar.Layout (m_session.tab, m_services.device->HasPlenixCabBank(), m_services.device->IsNamSupported());
    UpdateTabButtons();
    SetControlsEnabled (true);
    setVisible (true);
    toFront (false);

    m_browserPane.OpenTab (pageTab, m_session.info, m_services.settings, RackholdBrowserHint (tab));
    m_buttons.OpenTab (tab == TAB_PRESETS);
    LayoutNamPanel();
    // The split is kept per tab: FinishClose stores it under the tab being closed, and it is read
    // back here.
    m_browserPane.RestoreSplit (RackholdSplitterSetting (m_services.settings, pageTab));

    if (m_slots.List() != nullptr)
    {
        // Zero makes RefreshAll see any nonzero bank size as changed, so the stripes are applied
        // again on the new tab while the toggle is on.
        m_pedlBankSize = 0;
        m_slots.OpenTab (tab, kListTitles[pageTab]);
        // The matches belong to the previous tab's slots, so they are dropped before the search is
        // applied to the new list.
        m_search.Forget();
        ApplySearch ({});
        if (select >= 0 && m_slots.HasCell (select))
        {
            m_slots.SelectOnly (select, true);
            m_slots.ScrollTo (select);
        }
    }
    // The keys are the manager's from the first one (Escape closes it), also when it
    // opens from a menu whose window had them.
    if (auto* list = m_slots.List(); list != nullptr && list->isShowing())
        GiveDialogKeyboardFocus (*list);
    else if (isShowing())
        GiveDialogKeyboardFocus (*this);
    FocusSlotList();
    m_searchBar.ListBanks (m_session.page->banks);

    if (! m_firstShowDone)
    {
        // Set before the message is shown and whether or not the setting allows it. Turning the
        // setting on later therefore has no effect until the window is built again.
        m_firstShowDone = true;
        if (m_services.settings != nullptr && m_services.settings->m_promptManagerLoad)
            Dialogs::Get().ShowMessage (Dialogs::Icon::Info, m_session.title,
                                        Text (54, "This tool allows you to cut/copy/paste, drag-and-drop, swap, import/export, "
                                                  "clear, rename, audition and more.\n\nMaking backups with Firmlet is recommended "
                                                  "before working with critical data."));
    }
    // FinishClose is the counterpart that turns polling back on; a new way of closing has to do
    // the same.
    m_services.device->EnablePolling (false);
}

// The three flags are independent, and one call can notify several times: (true, false, true)
// reports the current tab's kind and then 4. Without a listener nothing happens, and the controls
// stay as they are.
void RackholdDialog::RequestRefresh (bool currentTab, bool library, bool nam)
{
    if (m_listener == nullptr)
        return;
    if (currentTab)
    {
        // Nothing in this method turns the controls on again. That is left to a device notice in
        // OnDeviceEvent, the end of a job, or the next ShowManager.
        SetControlsEnabled (false);
        m_listener->OnRackholdContentChanged (RackholdContentKind (m_session.tab));
    }
    if (library)
        m_listener->OnRackholdContentChanged (3);
    if (nam)
        m_listener->OnRackholdContentChanged (4);
}

// Closing ---------------------------------------------------------------------------------

void RackholdDialog::ResetPages()
{
    m_listing.ResetPages();
    ClearSearch();
    if (auto* list = m_slots.List())
        list->RemoveAllCells();
}

void RackholdDialog::FinishClose (bool portsOpen)
{
    // The pane's state and split are saved while m_session still describes the tab being left, so
    // this comes before ResetPages.
    m_browserPane.Close (IsCabTab(), m_services.settings);
    m_browserPane.StoreSplit (RackholdSplitterSetting (m_services.settings, m_session.tab));
    // An unfinished import is meant for slots of the pages about to be emptied, so it is dropped
    // first, along with its timer and progress display.
    if (m_import.HasIrImport())
    {
        stopTimer();
        m_import.DropIrImport();
        m_status.HideProgress();
    }
    ResetPages();
    m_audition.Reset();
    setVisible (false);
    m_closing.Closed (portsOpen);
    // The listener hears of the closing once the pages are empty and the window is hidden.
    if (m_listener != nullptr)
        m_listener->OnRackholdClosed();
    m_services.device->EnablePolling (true);
}

// Connecting, or losing the device while hidden, changes nothing. CloseManager may still ask the
// user, so the window can remain open after this returns.
void RackholdDialog::OnConnectionChanged (bool connected)
{
    if (isVisible() && ! connected)
        CloseManager();
}

// Periodic refresh -------------------------------------------------------------------------

void RackholdDialog::RefreshAll()
{
    // This button is kept in step even while the window is hidden; everything below the visibility
    // test is skipped then.
    if (auto* panel = m_buttons.BrowserPanel(); panel != nullptr && GetBrowser() != nullptr)
        panel->setToggleState (m_browserPane.IsOpen(), juce::dontSendNotification);
    if (! isVisible())
        return;
    PerformAudition();
    UpdateNamMetadataPane();
    UpdateSelectionStatus();
    // The stripes are redrawn only when the size in the settings differs from the one last
    // recorded, not on each refresh.
    if (auto* pedl = m_buttons.PedlBank(); pedl != nullptr && pedl->getToggleState())
        if (auto* s = Era3Settings(); s != nullptr && (int) s->m_deviceValue2 != m_pedlBankSize)
            ApplyPedlBankStripes (true);
}

void RackholdDialog::timerCallback()
{
    // No job is left to poll: either an IR import is using the timer, or the timer has no more
    // work and stops itself.
    if (! m_jobs.HasJob())
    {
        if (m_import.HasIrImport())
            FollowIrImport();
        else
            stopTimer();
        return;
    }
    // The poll is given the slots still marked and returns those written since, so marks disappear
    // one by one during a save rather than all at the end.
    juce::Array<int> marked;
    m_session.page->slots.GetMarkedSlots (marked);
    auto poll = m_jobs.Poll (marked);
    for (const int slot : poll.written)
        MarkSlotSaved (slot);
    if (poll.state == RACKHOLD_JOB_POLL::RUNNING)
    {
        // Repeated on each tick, because a device notice handled by OnDeviceEvent may have turned
        // the controls on in the meantime.
        SetControlsEnabled (false);
        m_status.ShowProgress (true, poll.progress, poll.text);
        return;
    }
    // The timer, progress and controls are settled before FinishJob, which can start a follow-up
    // job through StartJob. Stopping the timer afterwards would leave that new job unpolled.
    stopTimer();
    m_status.ShowProgress (false, 0.0, {});
    SetControlsEnabled (true);
    m_transfers.FinishJob (poll.job, std::move (poll.ended));
}

// Event dispatch ---------------------------------------------------------------------------

void RackholdDialog::OnDeviceEvent (const DeviceEvent& event)
{
    // The notice code maps to 1 for on, another non-negative value for off, and a negative value
    // for no change.
    JUCE_ASSERT_MESSAGE_THREAD
    if (const int controls = RackholdControlsAfterNotice (event.code); isVisible() && controls >= 0)
        SetControlsEnabled (controls == 1);
}

void RackholdDialog::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (source == nullptr)
        return;
    if (m_chooser != nullptr && source == m_chooser.getComponent())
        return OnChooserClosed();
    if (auto* list = m_slots.List(); list != nullptr && source == list)
        return OnSlotListChange (*list);
    // The search bar is asked first; the browser pane sees only what the search bar did not take.
    if (m_searchBar.HandleChange (source) || m_browserPane.HandleChange (source))
        return;
    auto* button = dynamic_cast<VEXLPaintedButton*> (source);
    if (button == nullptr || button->GetChangeCode() != PCC_TOGGLE)
        return;
    if (button == m_buttons.Save())
        ConfirmSave();
    else if (button == m_buttons.Cancel())
        CloseManager();
    else if (button == m_buttons.PedlBank())
    {
        // The toggle state is flipped here by hand, without a notification that could come back as
        // another click.
        button->setToggleState (! button->getToggleState(), juce::dontSendNotification);
        ApplyPedlBankStripes (button->getToggleState());
    }
    else if (button == m_buttons.AutoAudition())
    {
        // When auditioning is not possible the result is false whatever the button showed, so a
        // press leaves it off. The browser is told the final state in either case.
        const bool on = RackholdCanAudition (m_context) && ! button->getToggleState();
        button->setToggleState (on, juce::dontSendNotification);
        if (GetBrowser() != nullptr)
            GetBrowser()->SetAutoAudition (on);
    }
    else if (const int tab = m_tabBar.TabOf (button); tab >= 0)
        SwitchTab (tab);
}

void RackholdDialog::OnSlotListChange (VexlScrollableListCtrl& list)
{
    switch (list.GetChangeCode())
    {
        case SLC_ACTIVATE: LoadSelectedPreset(); break;
        case SLC_RENAME_REQUEST: StartRename(); break;
        case SLC_DROP_OPERATION_2:
        case SLC_DROP_OPERATION_1:
        case SLC_DROP_OPERATION_3:
            // Cells dragged within the list are moved, copied or swapped according to the change
            // code. A cell from outside counts only if it belongs to the browser's list; drops
            // from other sources do nothing.
            if (list.IsInternalDrag())
                PrepareDrop (list.GetChangeCode());
            else if (auto* source = dynamic_cast<ScrollableListCell*> (list.GetExternalDragSource());
                     source != nullptr && GetBrowser() != nullptr && source->GetList() == GetBrowser()->GetListCtrl())
                DropBrowserEntries();
            break;
        case SLC_FILES_ON_CELL: DropFilesOnSlot(); break;
        case SLC_RENAMED: CommitRename(); break;
        case SLC_CONTEXT_MENU:
            // False means the focus must stay where the menu put it, as when a rename editor has
            // opened; taking it back would disturb the edit.
            if (ShowSlotMenu())
                FocusSlotList();
            break;
        default: break;
    }
    // After a drop the slots it filled are selected: the status and the keys follow the
    // slot list, not the browser the drag came from.
    if (const int code = list.GetChangeCode(); code == SLC_DROP_OPERATION_1 || code == SLC_DROP_OPERATION_2
                                               || code == SLC_DROP_OPERATION_3 || code == SLC_FILES_ON_CELL)
    {
        m_statusSource = 0;
        FocusSlotList();
    }
    // Runs for codes without a case of their own too, so the status line follows plain selection
    // changes.
    UpdateSelectionStatus();
}

void RackholdDialog::buttonClicked (juce::Button* button)
{
    // The search bar's own buttons are handled first. Save, Cancel, the tabs and the two toggles
    // are not here, since they report through changeListenerCallback.
    if (button == nullptr || m_searchBar.HandleClick (button))
        return;
    if (button == m_buttons.CloseSmallX())
        CloseManager();
    else if (button == m_buttons.Help())
    {
        if (m_services.invokeCommand)
            m_services.invokeCommand (2214);
    }
    else if (button == m_buttons.BrowserMenu())
        ShowBrowserMenu();
    else if (button == m_buttons.Refresh())
        RequestRefresh (true, false, false);
    else if (button == m_buttons.BrowserPanel())
    {
        m_browserPane.Toggle();
        FocusSlotList();
    }
}

void RackholdDialog::OnChooserClosed()
{
    // The controls come back whichever way the dialog ended, while scan results are taken only
    // when the user kept them. m_chooser is used unchecked because the one caller has just matched
    // it as the source.
    SetControlsEnabled (true);
    if (m_chooser->GetResult() == BrowserChooserDlg::kResultKeep && GetBrowser() != nullptr)
        GetBrowser()->TakeScanResults();
    FocusSlotList();
}

void RackholdDialog::AuditionRequested()
{
    // The id is meaningful only when has is true; with no browser or no selection the request goes
    // on with false and -1.
    int id = -1;
    const bool has = GetBrowser() != nullptr && GetBrowser()->GetFirstSelectedId (id);
    m_audition.Request (has, id);
}

bool RackholdDialog::keyPressed (const juce::KeyPress& key)
{
    // An open rename owns every key, Escape included (it drops the edit, not the window).
    if (auto* renaming = m_slots.List() != nullptr ? m_slots.List()->GetRenamingCell() : nullptr)
        return renaming->PassKeyToRename (key);
    return m_slotMenu.HandleKey (key);
}

void RackholdDialog::FocusSearch (bool browser)
{
    // Also ends the browser's search editing when the window's own field is wanted, and does so
    // before that field takes the focus.
    if (GetBrowser() != nullptr)
        GetBrowser()->SetSearchEditing (browser);
    if (! browser)
        m_searchBar.FocusField();
}
