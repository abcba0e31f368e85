#include "librarian/RackholdDialog.h"

#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "core/SkinValueParsers.h"
#include "device/link/DeviceModelTables.h"
#include "editor/controls/NamMetadataInfo.h"
#include "editor/controls/NamTypeHelpers.h"
#include "librarian/BrowserChooserDlg.h"
#include "librarian/PickerView.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "librarian/flows/RackholdThread.h"
#include "librarian/Vort3BrowserList.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "skin/ImageDepot.h"
#include "skin/SkinAccessibility.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/OverlayPanels.h"
#include "widgets/RectTextButton.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/SLCStatusLine.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"
#include "widgets/VEXLWindowSplitter.h"
#include "widgets/VexlScrollableListCtrl.h"
#include "widgets/VortaneReadout.h"

const juce::String RackholdDialog::kEmptyName { "<EMPTY>" };

namespace
{
constexpr int kCabSlotBytes = 8192;
constexpr int kPlenixCabSlotBytes = 262144;

const char* const kListTitles[] = { "Presets on device", "User cabs on device", "Plenix user cabs on device",
                                    "NAM models on device" };
} // namespace

RackholdDialog::RackholdDialog (const RACKHOLD_DIALOG_SERVICES& services)
    : m_services (services),
      m_context { m_session, *this, *services.device, services.settings, services.language },
      m_jobs (*services.device),
      m_listing (m_context, m_skin.emptyNameColour, services.images,
                 { services.cabBadge, [this] (bool tab, bool library, bool nam) { RequestRefresh (tab, library, nam); } }),
      m_edits (m_context, [this] { WriteMarkedSlots(); }),
      m_transfers (m_context, m_jobs, m_edits,
                   { [this] (int job, const std::function<void (RackholdThread&)>& addItems) { return StartJob (job, addItems); },
                     [this] { m_export.ExportSlotsToFiles(); }, [this] { m_audition.AuditionCabToScratchpad(); },
                     [this] (bool tab, bool library, bool nam) { RequestRefresh (tab, library, nam); }, services.showBubble }),
      m_export (m_context, m_transfers, services.showBubble),
      m_import (m_context, m_jobs, m_edits, [this] { OnIrImportStarted(); }),
      m_audition (m_context, m_transfers, m_import,
                  { [this] (int id) { return m_browser != nullptr ? m_browser->FindEntry (id) : nullptr; },
                    [this] { return m_browser != nullptr ? m_browser->GetAuditionScratchpad() : 0; },
                    [this] {
                        if (m_slotList != nullptr)
                            m_slotList->SetDropHighlight (-1, false, true);
                    } }),
      m_slotMenu (m_context, { m_edits, m_transfers, m_import, m_export, m_audition,
                               [this] {
                                   if (m_slotList != nullptr)
                                       m_slotList->SelectAll (true);
                               },
                               [this] { return StartRename(); }, [this] { LoadSelectedPreset(); }, [this] { CloseManager(); },
                               [this] { return m_jobs.HasJob() || m_import.HasIrImport(); },
                               [this] (bool browser) { FocusSearch (browser); } }),
      m_closing (m_context, m_jobs, m_edits,
                 { [this] (bool portsOpen) { FinishClose (portsOpen); }, [this] { stopTimer(); },
                   [this] (int tab) { ShowManager (m_listener, tab); }, [this] { UpdateTabButtons(); } }),
      m_browserCommands (m_context, [this] { ToggleBrowser(); },
                         [this] (bool on) {
                             if (m_btnAutoAudition != nullptr)
                                 m_btnAutoAudition->setToggleState (on, juce::dontSendNotification);
                         })
{
    jassert (m_services.device != nullptr);
    setBounds (0, 0, 1280, 932);
    StoreOriginalBounds (getBounds());
    setName ("RackholdDialog");
    setWantsKeyboardFocus (true);
    for (int tab = 0; tab < 4; ++tab)
        m_session.pages[tab].slots.Initialize (tab, 0);
    MakeEmptySlotData();
    InitializeSkinComponents();
    m_chooser = m_services.chooser;
    if (m_chooser != nullptr)
        m_chooser->addChangeListener (this);
    if (auto* events = m_services.device->GetEvents())
        events->AddListener (this);
    setVisible (false);
}

RackholdDialog::~RackholdDialog()
{
    stopTimer();
    if (auto* events = m_services.device->GetEvents())
        events->RemoveListener (this);
    if (auto* main = m_services.mainWindow ? m_services.mainWindow() : nullptr)
        if (m_popupLookAndFeel != nullptr && &main->getLookAndFeel() == m_popupLookAndFeel.get())
            main->setLookAndFeel (nullptr);
    if (isVisible() && m_services.device->ArePortsOpen())
        m_jobs.SetTransferMode (false);
    m_import.DropIrImport();
    // The worker is asked to stop and joined; it never touches the pages.
    m_jobs.Abandon();
    if (m_browser != nullptr)
        m_browser->SetListener (nullptr);
    if (m_chooser != nullptr)
        m_chooser->removeChangeListener (this);
}

std::unique_ptr<RackholdThread> RackholdDialog::CreateThread (const DEVICE_INFO& info)
{
    return std::make_unique<RackholdThread> (info, m_services.worker);
}

std::unique_ptr<RackholdThread> Vort3RackholdDialog::CreateThread (const DEVICE_INFO& info)
{
    return std::make_unique<Vort3RackholdThread> (info, GetServices().worker);
}

bool RackholdDialog::StartJob (int job, const std::function<void (RackholdThread&)>& addItems)
{
    if (m_jobs.HasJob() || ! m_jobs.Start (job, CreateThread (m_session.info), addItems))
        return false;
    startTimer (33);
    return true;
}

void RackholdDialog::SetThreadForTest (std::unique_ptr<RackholdThread> thread, int job)
{
    m_jobs.AdoptForTest (std::move (thread), job);
}

Era3GlobalConfiguration* RackholdDialog::Era3Settings() const
{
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
    const int pageTab = tab >= 0 && tab <= 3 ? tab : 0;
    if (m_editSearch != nullptr)
        m_editSearch->SetPlaceholder (m_placeholders[pageTab == 3 ? 2 : pageTab == 0 ? 0 : 1], m_placeholderColour);
    const int select = m_listing.OpenTab (tab);
    m_jobs.SetDeviceInfo (m_session.info);

    UpdateAuditionControls();
    LayoutTabs();
    UpdateTabButtons();
    SetControlsEnabled (true);
    setVisible (true);
    toFront (false);

    if (m_browser != nullptr)
    {
        m_browser->SetMode (pageTab);
        m_browser->SetDeviceInfo (m_session.info);
        if (m_services.settings != nullptr)
        {
            m_browser->SetFirstPresetNumber (m_services.settings->m_presetNumberOffset);
            m_browser->SetAuditionScratchpad (juce::jlimit (0, 15, m_services.settings->m_browserScratchpad));
        }
        m_browser->SetShowOnlyFavorites (false);
        m_browser->SetEmptyListText (RackholdBrowserHint (tab));
        m_browser->SetAutoAudition (false);
        if (auto* inner = m_browser->GetListCtrl())
            inner->setTitle ("Computer browser");
    }
    if (m_btnAutoAudition != nullptr)
        m_btnAutoAudition->setToggleState (false, juce::dontSendNotification);
    LayoutNamPanel();

    if (m_splitter != nullptr)
    {
        double position = m_splitterProportion;
        if (const auto* setting = RackholdSplitterSetting (m_services.settings, pageTab))
            position = *setting;
        if (position >= 0.0)
        {
            m_splitterProportion = position;
            m_splitter->SetPosition (false, position);
        }
        LayoutPanes();
    }

    if (m_slotList != nullptr)
    {
        m_slotList->SetBankOutline (0, {}, 0.0f);
        m_slotList->SetLayoutMode (0, 0);
        m_pedlBankSize = 0;
        m_slotList->RemoveAllCells();
        m_slotList->SetAutoColumnLayout (tab == TAB_NAM);
        m_slotList->setTitle (kListTitles[pageTab]);
        m_slotList->ClearReservedNames();
        if (IsCabTab())
            m_slotList->AddReservedName (kEmptyName);
        m_slotList->SetItems (m_session.page->items);
        m_searchMatches.clearQuick();
        ApplySearch ({});
        if (select >= 0)
        {
            if (auto* cell = m_slotList->GetCell (select))
            {
                m_slotList->SetCellSelected (select, true, true, true);
                m_slotList->ScrollToCell (cell);
            }
        }
    }
    if (m_btnPedlBank != nullptr)
    {
        m_btnPedlBank->setToggleState (false, juce::dontSendNotification);
        m_btnPedlBank->setVisible (tab == TAB_PRESETS);
    }
    FocusSlotList();

    if (m_dropdownJumpTo != nullptr)
    {
        m_dropdownJumpTo->clear (juce::dontSendNotification);
        int number = 1;
        for (const auto& bank : m_session.page->banks)
            m_dropdownJumpTo->addItem (juce::String (number++) + "  " + bank.name, bank.firstSlot + 1);
        if (! m_session.page->banks.empty())
            m_dropdownJumpTo->setSelectedItemIndex (0, juce::dontSendNotification);
        m_dropdownJumpTo->setEnabled (! m_session.page->banks.empty());
    }

    if (! m_firstShowDone)
    {
        m_firstShowDone = true;
        if (m_services.settings != nullptr && m_services.settings->m_promptManagerLoad)
            Dialogs::Get().ShowMessage (Dialogs::Icon::Info, m_session.title,
                                        Text (54, "This tool allows you to to cut/copy/paste, drag-and-drop, swap, import/export, "
                                                  "clear, rename, audition and more.\n\nMaking backups with Firmlet is recommended "
                                                  "before working with critical data."));
    }
    m_services.device->EnablePolling (false);
}

void RackholdDialog::RequestRefresh (bool currentTab, bool library, bool nam)
{
    if (m_listener == nullptr)
        return;
    if (currentTab)
    {
        SetControlsEnabled (false);
        m_listener->OnRackholdContentChanged (m_session.tab == TAB_NAM ? 4 : juce::jlimit (0, 2, m_session.tab));
    }
    if (library)
        m_listener->OnRackholdContentChanged (3);
    if (nam)
        m_listener->OnRackholdContentChanged (4);
}

// Closing ---------------------------------------------------------------------------------

void RackholdDialog::StoreSplitterPosition()
{
    if (auto* setting = RackholdSplitterSetting (m_services.settings, m_session.tab); setting != nullptr && m_splitter != nullptr)
        *setting = m_splitter->GetPosition();
}

void RackholdDialog::ResetPages()
{
    m_listing.ResetPages();
    ClearSearch();
    if (m_slotList != nullptr)
        m_slotList->RemoveAllCells();
}

void RackholdDialog::FinishClose (bool portsOpen)
{
    if (m_browser != nullptr)
    {
        if (IsCabTab() && m_services.settings != nullptr)
            m_services.settings->m_browserScratchpad = m_browser->GetAuditionScratchpad();
        m_browser->SetAutoAudition (false);
        m_browser->ClearAllEntries();
    }
    StoreSplitterPosition();
    if (m_import.HasIrImport())
    {
        stopTimer();
        m_import.DropIrImport();
        if (m_progressBar != nullptr)
            m_progressBar->setVisible (false);
    }
    ResetPages();
    m_audition.Reset();
    setVisible (false);
    m_closing.Closed (portsOpen);
    if (m_listener != nullptr)
        m_listener->OnRackholdClosed();
    m_services.device->EnablePolling (true);
}

void RackholdDialog::OnConnectionChanged (bool connected)
{
    if (isVisible() && ! connected)
        CloseManager();
}

// Periodic refresh -------------------------------------------------------------------------

void RackholdDialog::RefreshAll()
{
    if (m_btnBrowserPanel != nullptr && m_browser != nullptr)
        m_btnBrowserPanel->setToggleState (m_browser->getWidth() > 0, juce::dontSendNotification);
    if (! isVisible())
        return;
    PerformAudition();
    UpdateNamMetadataPane();
    UpdateSelectionStatus();
    if (m_btnPedlBank != nullptr && m_btnPedlBank->getToggleState())
        if (auto* s = Era3Settings(); s != nullptr && (int) s->m_deviceValue2 != m_pedlBankSize)
            ApplyPedlBankStripes (true);
}

void RackholdDialog::timerCallback()
{
    if (! m_jobs.HasJob())
    {
        if (m_import.HasIrImport())
            FollowIrImport();
        else
            stopTimer();
        return;
    }
    juce::Array<int> marked;
    m_session.page->slots.GetMarkedSlots (marked);
    auto poll = m_jobs.Poll (marked);
    for (const int slot : poll.written)
        MarkSlotSaved (slot);
    if (poll.state == RACKHOLD_JOB_POLL::RUNNING)
    {
        SetControlsEnabled (false);
        ShowProgress (true, poll.progress, poll.text);
        return;
    }
    stopTimer();
    ShowProgress (false, 0.0, {});
    SetControlsEnabled (true);
    m_transfers.FinishJob (poll.job, std::move (poll.ended));
}

// Event dispatch ---------------------------------------------------------------------------

void RackholdDialog::OnDeviceEvent (const DeviceEvent& event)
{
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
    if (m_slotList != nullptr && source == m_slotList.get())
    {
        switch (m_slotList->GetChangeCode())
        {
            case SLC_ACTIVATE: LoadSelectedPreset(); break;
            case SLC_RENAME_REQUEST: StartRename(); break;
            case SLC_DROP_OPERATION_2:
            case SLC_DROP_OPERATION_1:
            case SLC_DROP_OPERATION_3:
                if (m_slotList->IsInternalDrag())
                    PrepareDrop (m_slotList->GetChangeCode());
                else if (auto* source = dynamic_cast<ScrollableListCell*> (m_slotList->GetExternalDragSource());
                         source != nullptr && m_browser != nullptr && source->GetList() == m_browser->GetListCtrl())
                    DropBrowserEntries();
                break;
            case SLC_FILES_ON_CELL: DropFilesOnSlot(); break;
            case SLC_RENAMED: CommitRename(); break;
            case SLC_CONTEXT_MENU:
                if (ShowSlotMenu())
                    FocusSlotList();
                break;
            default: break;
        }
        // After a drop the slots it filled are selected: the status and the keys follow the
        // slot list, not the browser the drag came from.
        if (const int code = m_slotList->GetChangeCode(); code == SLC_DROP_OPERATION_1 || code == SLC_DROP_OPERATION_2
                                                          || code == SLC_DROP_OPERATION_3 || code == SLC_FILES_ON_CELL)
        {
            m_statusSource = 0;
            FocusSlotList();
        }
        UpdateSelectionStatus();
        return;
    }
    if (m_editSearch != nullptr && source == m_editSearch.get())
    {
        const int code = m_editSearch->GetChangeCode();
        if (code == PCC_TEXT_ENTRY)
            ApplySearch (m_editSearch->GetText());
        if (m_btnSearchClear != nullptr)
            m_btnSearchClear->setVisible (code != PCC_CLICK && (! m_hideClearWhenEmpty || m_editSearch->GetText().isNotEmpty()));
        return;
    }
    if (m_splitter != nullptr && source == m_splitter.get())
    {
        const int state = m_splitter->GetChangeState();
        if (state == 1 || state == 2)
            LayoutPanes();
        return;
    }
    auto* button = dynamic_cast<VEXLPaintedButton*> (source);
    if (button == nullptr || button->GetChangeCode() != PCC_TOGGLE)
        return;
    if (button == m_btnSave.get())
        ConfirmSave();
    else if (button == m_btnCancel.get())
        CloseManager();
    else if (button == m_btnPedlBank.get())
    {
        button->setToggleState (! button->getToggleState(), juce::dontSendNotification);
        ApplyPedlBankStripes (button->getToggleState());
    }
    else if (button == m_btnAutoAudition.get())
    {
        const bool allowed = m_session.tab != TAB_NAM || m_services.device->CanInstallNamModels();
        const bool on = allowed && ! button->getToggleState();
        button->setToggleState (on, juce::dontSendNotification);
        if (m_browser != nullptr)
            m_browser->SetAutoAudition (on);
    }
    else
        for (int tab = 0; tab < 4; ++tab)
            if (button == m_tabs[tab].get())
                SwitchTab (tab);
}

void RackholdDialog::buttonClicked (juce::Button* button)
{
    if (button == nullptr)
        return;
    if (button == m_btnCloseSmallX.get())
        CloseManager();
    else if (button == m_btnSearchClear.get())
    {
        ClearSearch();
        FocusSlotList();
    }
    else if (button == m_btnHelp.get())
    {
        if (m_services.invokeCommand)
            m_services.invokeCommand (2214);
    }
    else if (button == m_btnBrowserMenu.get())
        ShowBrowserMenu();
    else if (button == m_btnRefresh.get())
        RequestRefresh (true, false, false);
    else if (button == m_btnSearchNext.get() || button == m_btnSearchPrevious.get())
    {
        GoToSearchMatch (button == m_btnSearchNext.get());
        FocusSlotList();
    }
    else if (button == m_btnBrowserPanel.get())
    {
        ToggleBrowserPane();
        FocusSlotList();
    }
}

void RackholdDialog::OnChooserClosed()
{
    SetControlsEnabled (true);
    if (m_chooser->GetResult() == BrowserChooserDlg::kResultKeep && m_browser != nullptr)
        m_browser->TakeScanResults();
    FocusSlotList();
}

void RackholdDialog::AuditionRequested()
{
    int id = -1;
    const bool has = m_browser != nullptr && m_browser->GetFirstSelectedId (id);
    m_audition.Request (has, id);
}

bool RackholdDialog::keyPressed (const juce::KeyPress& key)
{
    // An open rename owns every key, Escape included (it drops the edit, not the window).
    if (auto* renaming = m_slotList != nullptr ? m_slotList->GetRenamingCell() : nullptr)
        return renaming->PassKeyToRename (key);
    return m_slotMenu.HandleKey (key);
}

void RackholdDialog::FocusSearch (bool browser)
{
    if (browser)
    {
        if (m_browser != nullptr)
            m_browser->SetSearchEditing (true);
        return;
    }
    if (m_browser != nullptr)
        m_browser->SetSearchEditing (false);
    if (m_editSearch != nullptr)
        m_editSearch->grabKeyboardFocus();
    if (m_btnSearchClear != nullptr)
        m_btnSearchClear->setVisible (false);
}
