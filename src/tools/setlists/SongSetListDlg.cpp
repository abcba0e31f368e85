/*
 * Runs the songs and set-lists dialog: it shows what the mirrors hold, sends edits to the device
 * and hands longer work to jobs. PeriodicUpdate drives it: while visible and without a job it
 * polls, then it refreshes the fields, follows the job and takes replies. An edit goes out through
 * WriteValue or WriteName, which also ask for the value back, so mirrors and tables follow the
 * reply and not the click. Widget messages reach changeListenerCallback, which finds the widget's
 * role and index and calls the matching action. Job progress switches the controls and can request
 * an export.
 */
#include "tools/setlists/SongSetListDlg.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "core/WebPages.h"
#include "device/family/PedlParamIds.h"
#include "device/family/TextParamEncoding.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/MidiProcessing.h"
#include "librarian/picker/PickerWindow.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "tools/setlists/SongSetListMenus.h"
#include "tools/setlists/SongSetListWidgets.h"
#include "tools/setlists/roles/SongSetListDevice.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"

namespace
{
const juce::Rectangle<int> kDesignArea { 0, 0, 1280, 932 };
const juce::Rectangle<int> kPanel { 13, 6, 1255, 920 };
// The height of 832 is 32 rows of 26, so the set-list table shows every slot without scrolling.
const juce::Rectangle<int> kSetListTableBounds { 147, 71, 232, 832 }, kSongsTableBounds { 441, 71, 232, 832 };

using M = SongSetListMirrors;

/** The label's number when it holds digits, else `none`. */
int NumberIn (const juce::String& text, int none)
{
    // Keeps the digits wherever they stand: "Song 12" gives 12, and "-3" gives 3, as the sign is
    // dropped.
    const auto digits = text.retainCharacters ("0123456789");
    return digits.isEmpty() ? none : digits.getIntValue();
}

juce::String EditedText (const VEXLLabelComponent* label) { return label != nullptr ? label->getText() : juce::String(); }

void SetShownText (VEXLLabelComponent* label, const juce::String& text)
{
    // Called on every visible tick, so it must not overwrite a label the user is typing in, and it
    // leaves an unchanged one alone.
    if (label != nullptr && ! label->isBeingEdited() && label->getText() != text)
        label->setText (text, juce::dontSendNotification);
}
} // namespace

SongSetListDlg::SongSetListDlg (const SERVICES& services, const VORT3_COMM_SERVICES& comm)
    : Vort3ComponentComm (comm),
      m_services (services),
      m_songsModel (services.skin),
      m_setListTable (services.skin)
{
    setBounds (kDesignArea);
    SetOriginalBounds (0, 0, kDesignArea.getWidth(), kDesignArea.getHeight());
    setWantsKeyboardFocus (false);
    setVisible (false);
    // The first poll reads everything: effect 1 has no acknowledged state yet.
    AddWatchedBlock (kEffect);

    m_songsModel.ConfigureTable (m_songsTable);
    m_songsModel.SetOwner (this);
    m_songsTable.setLookAndFeel (&m_songsLook);
    m_songsTable.setBounds (kSongsTableBounds);
    addAndMakeVisible (m_songsTable);
    m_setListTable.GetModel().SetOwner (this);
    m_setListTable.SetListener (&m_dropWriter);
    m_setListTable.setBounds (kSetListTableBounds);
    addAndMakeVisible (m_setListTable);

    // With searchWhenShown set, the last argument is false, and ShowDialog makes the search box if
    // it is still null.
    m_widgets = std::make_unique<SongSetListWidgets> (services.skin, *this, this, this, this, ! services.searchWhenShown);
    for (auto& row : m_widgets->rows)
        if (row.scene != nullptr)
            row.scene->SetPickerOwner (this);

    // A picker from the services is only borrowed; without one the dialog makes its own.
    // m_songPicker points to whichever is in use, so the rest of the code need not tell them
    // apart.
    m_songPicker = services.songPicker;
    if (m_songPicker == nullptr)
    {
        m_ownPicker = std::make_unique<PickerWindow> (kDesignArea.getWidth(), kDesignArea.getHeight(), "SetListSongsPicker",
                                                      services.skin);
        m_ownPicker->SetListLayout (1, 4);
        addChildComponent (*m_ownPicker);
        m_songPicker = m_ownPicker.get();
    }
}

SongSetListDlg::~SongSetListDlg()
{
    // A JUCE component must not be left with a look-and-feel that is being destroyed, so the table
    // lets go of it before either member goes.
    m_songsTable.setLookAndFeel (nullptr);
    m_setListTable.ClearListener();
    // The picker may be a borrowed one that lives on, so it must not keep this dialog as a
    // listener.
    if (m_songPicker != nullptr)
        m_songPicker->GetBroadcaster().removeChangeListener (this);
    // The job's requests go before the dialog's own.
    m_jobs.Stop();
    CancelPendingRequests();
}

// Opening and closing --------------------------------------------------------------------

void SongSetListDlg::ShowDialog (uint8_t model)
{
    // The codec gets its model before anything is asked of the device, because OnParameterReply
    // reads action codes by that model.
    JUCE_ASSERT_MESSAGE_THREAD
    GetCodec().SetModel (model);
    // An export still waiting from an earlier opening must not start in this one.
    m_exportSongs = m_exportSetLists = false;
    if (m_widgets->search == nullptr)
    {
        // Below the dialog's own song picker, as if made with the other widgets.
        m_widgets->MakeSearch (*this, this, m_ownPicker != nullptr ? getIndexOfChildComponent (m_ownPicker.get()) : -1);
        if (m_widgets->search != nullptr)
            m_widgets->search->setEnabled (m_controlsEnabled);
    }
    setVisible (true);
    toFront (false);
    m_songsTable.updateContent();
    // Only without a selection, so reopening the dialog keeps the row chosen last time.
    if (m_songsTable.getSelectedRow() < 0)
        SelectSongRow (0);
    if (auto* device = m_services.device)
    {
        // Block state polling rests while the dialog is open; CloseDialog turns it on again.
        device->EnableBlockStatePolling (false);
        device->GetDeviceVersion (m_deviceInfo, false);
        device->GetDeviceLimits (m_deviceCaps);
        juce::StringArray names;
        device->GetPresetNames (names);
        // The device information and limits read above give the number of names to expect. A list
        // of any other length is not used: the names are requested again and the lists filled in
        // the callback, which does nothing if the dialog has gone by then.
        if (names.size() == GetNumPresets (m_deviceInfo, &m_deviceCaps))
            RefreshPresetLists();
        else
            device->RefreshPresetNames ([self = juce::WeakReference<SongSetListDlg> (this)] {
                if (self != nullptr)
                    self->RefreshPresetLists();
            });
    }
    setWantsKeyboardFocus (true);
    // JUCE gives keyboard focus only to a component that is on screen.
    if (isShowing())
        grabKeyboardFocus();
}

void SongSetListDlg::CloseDialog()
{
    // Polling is restored before the dialog is hidden, because the test needs isVisible to be
    // still true. Closing a dialog that is already hidden therefore leaves polling alone.
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_services.device != nullptr && isVisible())
        m_services.device->EnableBlockStatePolling (true);
    if (m_songPicker != nullptr)
        m_songPicker->ClosePicker();
    setVisible (false);
    setWantsKeyboardFocus (false);
}

void SongSetListDlg::RefreshPresetLists()
{
    if (m_services.device == nullptr)
        return;
    juce::StringArray names, texts, captions;
    m_services.device->GetPresetNames (names);
    // "None" takes id 0, so the first preset name has id 1. The empty caption added below keeps
    // captions in line with the texts.
    texts.add ("None");
    texts.addArray (names);
    captions.add ({});
    const int offset = m_config != nullptr ? m_config->m_presetNumberOffset : 0;
    AppendNumberedStrings (offset, names.size(), {}, "  ", true, captions);
    juce::Array<int> ids, extras;
    for (int i = 0; i < texts.size(); ++i)
    {
        ids.add (i);
        extras.add (0);
    }
    EditorPicker* picker = m_services.presetPicker ? m_services.presetPicker() : nullptr;
    for (auto& row : m_widgets->rows)
        if (row.preset != nullptr)
        {
            row.preset->SetNumericEntry (0);
            row.preset->SetItems (picker, captions, texts, ids, extras, -1);
        }
}

// Polling -------------------------------------------------------------------------------

void SongSetListDlg::PeriodicUpdate()
{
    // A hidden dialog neither polls nor redraws its fields, but still follows its job and takes
    // replies, so work started before closing goes on.
    if (isVisible())
    {
        JUCE_ASSERT_MESSAGE_THREAD
        if (! HasJob())
        {
            // Reached only without a job, so polling does not compete with one. Without a
            // configuration the interval is 0; transactions still waiting also count in the
            // decision.
            const auto interval = m_config != nullptr ? (juce::uint32) m_config->m_pollIntervals[kPollInterval] : 0u;
            const int pending = m_transport != nullptr ? m_transport->GetNumPendingTransactions() : 0;
            if (m_mirrors.IsPollDue (Clock::Get().Now(), interval, pending))
                Poll();
        }
        UpdateSetListControls();
        UpdateSongAndSectionFields();
    }
    MonitorJob();
    if (m_exportSongs)
    {
        // The flag is dropped before the call, so the next tick does not start the same export
        // again. If both exports are flagged, the set lists wait for a later tick.
        m_exportSongs = false;
        ExportSongs();
    }
    else if (m_exportSetLists)
    {
        m_exportSetLists = false;
        ExportSetlists();
    }
    // Hidden on almost every tick: nothing to take unless a request is out.
    if (GetNumPending() > 0)
        ProcessReplies();
}

void SongSetListDlg::Poll()
{
    // The change must be read before AcknowledgeAll marks the state as seen; the other way round,
    // the mirrors would not hear of it. The request for the next state comes last.
    m_mirrors.Poll (GetWatchedBlocks().HasStateChanged (kEffect), *this);
    GetWatchedBlocks().AcknowledgeAll();
    PollWatchedBlocks();
}

// Replies -------------------------------------------------------------------------------

void SongSetListDlg::OnParameterReply (SysExTransaction& transaction)
{
    juce::MidiMessage reply;
    int32_t action = 0;
    // Preset information is told from ordinary parameter replies by the action code inside the
    // message, and is stored in the mirrors as a whole block.
    if (transaction.GetNumResponses() > 0 && transaction.GetResponse (0, reply)
        && ParamMessageCodec::ReadParamMessageAction (reply, action)
        && GetActionOfCode (GetCodec().GetModel(), action) == ACTION_READ_DATA_104)
    {
        juce::MemoryBlock block;
        if (GetCodec().ReadAction104Reply (&reply, block) == 0)
            m_mirrors.TakePresetInfo (block);
        // Such a reply ends here even when its block could not be read, so the base class does not
        // take it for a parameter value.
        return;
    }
    Vort3ComponentComm::OnParameterReply (transaction);
}

void SongSetListDlg::ReadPresetInfo (int preset)
{
    // The answer comes back later, through OnParameterReply; nothing is sent when the codec cannot
    // build the request.
    juce::MidiMessage request;
    if (GetCodec().BuildAction104 (request, preset))
        SendRequest (request, 0);
}

void SongSetListDlg::OnParamValue (const PARAM_VALUE& value)
{
    if (value.effectId != kEffect)
        return;
    const auto taken = m_mirrors.TakeText (value.paramId, value.text);
    if (taken.what == M::Taken::SetListName)
    {
        // Only the active set list's name is on show; the names of the others stay in the mirrors
        // until they are needed.
        if (taken.index == m_mirrors.GetActiveSetList() && m_widgets->setListName != nullptr)
            SetShownText (m_widgets->setListName.get(), value.text);
    }
    else if (taken.what == M::Taken::SongName)
    {
        // The tables keep their own copies of the name, so both are updated here. A slot holds the
        // song number plus one: a new name for song 4 goes to each slot that holds 5.
        m_songsModel.SetSongName (taken.index, value.text);
        m_songsTable.repaint();
        // The set-list rows that name this song follow it.
        for (int slot = 0; slot < kSetListSlots; ++slot)
            if (m_mirrors.GetSlot (slot) == taken.index + 1)
                m_setListTable.GetModel().SetSlotText (slot, value.text);
        m_setListTable.repaint();
    }
}

void SongSetListDlg::OnParamValueEx (const PARAM_VALUE& value)
{
    if (value.effectId != kEffect)
        return;
    const auto taken = m_mirrors.TakeValue (value.paramId, value.intValue, *this);
    // Only a slot has to be redrawn at once; the other values are read from the mirrors by the
    // field updates of the next visible tick.
    if (taken.what != M::Taken::Slot)
        return;
    juce::String text;
    // If the mirrors have no text for the slot, the row keeps its old one until OnParamValue
    // brings the song's name.
    if (m_mirrors.GetSlotText (taken.index, text))
        m_setListTable.GetModel().SetSlotText (taken.index, text);
    m_setListTable.repaintRow (taken.index);
}

// Display -------------------------------------------------------------------------------

void SongSetListDlg::UpdateSetListControls()
{
    // The lit button follows the mirrored value, not the click, so a click whose write has not
    // been answered is put back here. It is set without notification, since a message would count
    // as a new choice and be written again.
    const int active = m_mirrors.GetActiveSetList();
    for (int n = 0; n < kNumSetLists; ++n)
        if (auto* button = m_widgets->activeSetList[(size_t) n].get())
            button->setToggleState (n == active, juce::dontSendNotification);
    SetShownText (m_widgets->number.get(), juce::String (active + 1));
}

void SongSetListDlg::UpdateSongAndSectionFields()
{
    // Without a selected row the fields keep their last text.
    const int row = m_songsTable.getSelectedRow();
    if (row < 0)
        return;
    SetShownText (m_widgets->songNumber.get(), m_songsModel.GetNumberText (row));
    SetShownText (m_widgets->songName.get(), m_songsModel.GetNameText (row));
    const int offset = m_config != nullptr ? m_config->m_presetNumberOffset : 0;
    for (int k = 0; k < kSongSections; ++k)
    {
        auto& w = m_widgets->rows[(size_t) k];
        const int p = m_mirrors.GetSectionPreset (k);
        SetShownText (w.name.get(), m_mirrors.GetSectionName (k));
        if (w.preset != nullptr)
        {
            w.preset->SelectItemById (p, false);
            w.preset->SetValueText (m_mirrors.GetSectionPresetText (k, offset));
        }
        if (w.scene != nullptr)
            w.scene->SetValueText (m_mirrors.GetSectionSceneText (k));
        SetShownText (w.sceneName.get(), m_mirrors.GetSectionSceneName (k));
        juce::String presetName;
        // The section's preset value is a list id: 0 is none and 1 the first preset, so preset 5
        // has name index 4.
        if (p >= 1 && m_services.device != nullptr)
            presetName = m_services.device->GetPresetName (p - 1).trim();
        SetShownText (w.presetName.get(), presetName);
    }
    // Needed on each refresh, because choosing another song changes which test button should be
    // lit.
    ShowTestedSection();
}

// Single values -------------------------------------------------------------------------

void SongSetListDlg::WriteValue (int paramId, int value)
{
    // Written first and then asked for, so the answer tells what the device holds after the write.
    SetParamValue (MakeParamSet (kEffect, paramId, ACTION_SET_PARAM, (float) value), false, nullptr);
    RequestParamValueEx (kEffect, paramId);
}

void SongSetListDlg::WriteName (int firstParamId, const juce::String& text)
{
    // Encoded as a job writes it (trimmed): blanks at either end would reach the device's name.
    uint8_t field[kNameParamChars] = {};
    size_t i = 0;
    for (const int word : EncodeTextParams (text, kNameParamChars))
    {
        // Each word carries two characters, the low byte first: 0x6241 becomes "A" and then "b".
        field[i++] = (uint8_t) (word & 0xFF);
        field[i++] = (uint8_t) ((word >> 8) & 0xFF);
    }
    // The whole field is sent, not just the length of the text, so a short name also replaces the
    // tail of a longer one.
    SetStringParam (kEffect, firstParamId, field, kNameParamChars);
    RequestParamValue (kEffect, firstParamId);
}

void SongSetListDlg::WriteSetListSlot (int setList, int slot, int value)
{
    // Numbers out of range stop here, before SlotId makes a parameter id of them.
    if (slot < 0 || slot >= kSetListSlots || setList < 0 || setList >= kNumSetLists)
        return;
    WriteValue (M::SlotId (setList, slot), value);
}

SET_LIST_SLOTS SongSetListDlg::GetActiveSlots() const { return m_mirrors.GetActiveSlots(); }

void SongSetListDlg::SelectActiveSetList (int setList)
{
    if (setList < 0 || setList >= kNumSetLists)
        return;
    WriteValue (M::ActiveSetListId(), setList);
}

void SongSetListDlg::RenameActiveSetList()
{
    const int active = m_mirrors.GetActiveSetList();
    if (active >= 0 && active < kNumSetLists)
        WriteName (M::SetListNameId (active), EditedText (m_widgets->setListName.get()));
}

void SongSetListDlg::RenameSelectedSong()
{
    // Under a search the selected row is not the song number; this gives the song, or -1 when the
    // row shows none and nothing may be renamed.
    const int song = GetSelectedSong();
    if (song >= 0)
        WriteName (M::SongNameId (song), EditedText (m_widgets->songName.get()));
}

void SongSetListDlg::RenameSection (int section)
{
    const int song = GetSelectedSong();
    if (song >= 0 && section >= 0 && section < kSongSections)
        WriteName (M::SectionNameId (song, section), EditedText (m_widgets->rows[(size_t) section].name.get()));
}

void SongSetListDlg::SetSelectedSlotSong (int slotValue)
{
    // The value is already in slot form, song number plus one. It goes to the row selected now,
    // not the one selected when the picker was opened.
    const int row = m_setListTable.getSelectedRow();
    if (row >= 0)
        WriteSetListSlot (m_mirrors.GetActiveSetList(), row, slotValue);
}

void SongSetListDlg::SetSectionPreset (int section)
{
    // Written for the song the mirrors hold, whose section values the lists show. The selected id
    // is the value itself: 0 for "None", 1 for the first preset.
    const int song = m_mirrors.GetCurrentSong();
    auto* dd = section >= 0 && section < kSongSections ? m_widgets->rows[(size_t) section].preset.get() : nullptr;
    if (dd != nullptr && song >= 0 && song < kNumSongs)
        WriteValue (M::SectionPresetId (song, section), dd->GetSelectedItemId());
}

void SongSetListDlg::SetSectionScene (int section)
{
    const int song = m_mirrors.GetCurrentSong();
    auto* dd = section >= 0 && section < kSongSections ? m_widgets->rows[(size_t) section].scene.get() : nullptr;
    if (dd != nullptr && song >= 0 && song < kNumSongs)
        WriteValue (M::SectionSceneId (song, section), dd->GetSelectedItemId());
}

void SongSetListDlg::TestSection (int section)
{
    M::TEST_TARGET target;
    const bool tested = m_mirrors.GetTestTarget (section, target);
    if (tested)
    {
        // Song and section are both kept, so the light goes out while another song is shown and
        // returns with this one.
        m_testedSong = m_mirrors.GetCurrentSong();
        m_testedSection = section;
    }
    // A click toggles the button whatever it did: put back what is tested.
    ShowTestedSection();
    if (! tested)
        return;
    juce::MidiMessage m;
    if (GetCodec().BuildChangePreset (m, target.preset))
        SendRequest (m, 0);
    // A scene belongs to a preset, so the preset change has to go out first; the scene would
    // otherwise be switched in the preset being left.
    if (GetCodec().BuildChangeScene (m, 1, target.scene))
        SendRequest (m, 0);
}

void SongSetListDlg::ShowTestedSection()
{
    const int song = m_mirrors.GetCurrentSong();
    for (int k = 0; k < kSongSections; ++k)
        if (auto* button = m_widgets->rows[(size_t) k].test.get())
            button->setToggleState (song == m_testedSong && k == m_testedSection, juce::dontSendNotification);
}

void SongSetListDlg::ListAboutToShow (Vort3DropDownCtrl& dropDown)
{
    // The parameter id is the section, but it is not enough by itself: the pointer must match too,
    // so that only that section's scene list is filled here.
    const int k = dropDown.GetParamId();
    if (k < 0 || k >= kSongSections || &dropDown != m_widgets->rows[(size_t) k].scene.get())
        return;
    juce::StringArray texts;
    juce::Array<int> ids;
    int selected = 0;
    // The choices are fetched each time the list opens, so scene names that arrived since the last
    // time are in it.
    m_mirrors.GetSceneChoices (k, texts, ids, selected);
    juce::StringArray captions;
    juce::Array<int> extras;
    // SetItems takes parallel arrays, so every text needs a caption and an extra, even if they are
    // empty and 0.
    for (int i = 0; i < texts.size(); ++i)
    {
        captions.add ({});
        extras.add (0);
    }
    dropDown.SetItems (nullptr, captions, texts, ids, extras, selected);
}

// Songs ---------------------------------------------------------------------------------

int SongSetListDlg::GetSelectedSong() const { return m_songsModel.GetSelectedSong(); }

void SongSetListDlg::OnSongSelected()
{
    // The mirrors are told the song and not the row: under a search, row 0 may be song 57.
    m_mirrors.SelectSong (m_songsModel.RowToSong (m_songsTable.getSelectedRow()));
}

void SongSetListDlg::SelectSongRow (int row)
{
    m_songsTable.selectRow (row, false, true);
    m_songsTable.scrollToEnsureRowIsOnscreen (row);
}

void SongSetListDlg::GoToSongNumber()
{
    const int n = NumberIn (EditedText (m_widgets->songNumber.get()), 0);
    // Numbers out of range go to the nearest song: 500 gives song 127, while 0 or a text without
    // digits gives song 0.
    const int song = juce::jlimit (0, kNumSongs - 1, n - 1);
    // Under a search the rows are not the songs: find the row that shows it, and clear
    // a search that hides it.
    const auto rowOf = [this] (int wanted) {
        for (int r = 0; r < m_songsModel.getNumRows(); ++r)
            if (m_songsModel.RowToSong (r) == wanted)
                return r;
        return -1;
    };
    int row = rowOf (song);
    if (row < 0)
    {
        // Without a search each song has a row of its own, so looking again finds it.
        ClearSongSearch();
        row = rowOf (song);
    }
    if (row >= 0)
        SelectSongRow (row);
}

void SongSetListDlg::ApplySongSearch()
{
    m_songsModel.SetSearchText (m_widgets->search != nullptr ? m_widgets->search->getText().trim() : juce::String());
    // The table must take in the new row count before its selection is tested below.
    m_songsTable.updateContent();
    m_songsTable.repaint();
    // A selection that no longer fits goes to the first row. If it still fits, the same row may
    // now show another song without the table reporting a change, so the mirrors are told
    // directly.
    if (m_songsTable.getSelectedRow() < 0 || m_songsTable.getSelectedRow() >= m_songsModel.getNumRows())
        SelectSongRow (0);
    else
        m_mirrors.SelectSong (m_songsModel.RowToSong (m_songsTable.getSelectedRow()));
}

void SongSetListDlg::ClearSongSearch()
{
    // Emptied without a change message, because ApplySongSearch is called right after and would
    // otherwise run twice.
    if (m_widgets->search != nullptr)
        m_widgets->search->setText ({}, false);
    ApplySongSearch();
}

void SongSetListDlg::ShowSongPicker()
{
    if (m_songPicker == nullptr)
        return;
    const int row = m_setListTable.getSelectedRow();
    // Slot value 0 means no song. A slot holding 8 opens the picker on item 7, an empty one on no
    // item (-1).
    const int value = row >= 0 && row < kSetListSlots ? m_mirrors.GetSlot (row) : 0;
    std::vector<SLC_ITEM> items ((size_t) kNumSongs);
    for (int n = 0; n < kNumSongs; ++n)
    {
        auto& item = items[(size_t) n];
        // Ids count from 0 and the numbers shown from 1; changeListenerCallback adds the one when
        // a choice goes into a slot.
        item.id = n;
        item.number = juce::String::formatted ("%0.3d  ", n + 1);
        item.name = m_mirrors.GetSongName (n);
        item.hasCustomBackground = true;
        item.customBackground = juce::Colour (n % 2 == 1 ? 0xffd5d5d5 : 0xffe2e2e2);
    }
    m_songPicker->ShowPicker (this, items, {}, value > 0 ? value - 1 : -1, false, {});
    m_songPicker->SetTitle (true, "Select a song to add to the set list:", 0);
    m_songPicker->SetSearchMode (1, 0xffff0000);
}

// Menus ---------------------------------------------------------------------------------

int SongSetListDlg::ShowMenu (const juce::PopupMenu& menu, juce::Component* target)
{
    // A dialog that has gone gives 0, the same as a dismissed menu. Callers must therefore test
    // the result before they touch any member.
    juce::WeakReference<SongSetListDlg> self (this);
    const int choice = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (target));
    // The menu's loop may have closed the dialog.
    return self != nullptr ? choice : 0;
}

void SongSetListDlg::ConfirmJob (const juce::String& question, JobStart start)
{
    // The answer comes through a callback, when the dialog may no longer exist. The start function
    // carries the song or set-list number from the time of the question, so a selection made since
    // does not redirect the job.
    juce::WeakReference<SongSetListDlg> self (this);
    Dialogs::Get().AskYesNo (Dialogs::Icon::Question, kTitle, question, "OK", "Cancel", [self, start] (bool ok) {
        if (ok && self != nullptr)
            self->StartJob (start);
    });
}

void SongSetListDlg::ShowSetListChooser()
{
    if (m_widgets->numberArrow == nullptr)
        return;
    const auto menu = SongSetListMenus::SetListChooser (m_mirrors.GetSetListNames(), m_mirrors.GetActiveSetList());
    const int choice = ShowMenu (menu, m_widgets->numberArrow.get());
    // Menu ids start at 1 because 0 means dismissed: choice 3 selects set list 2.
    if (choice >= 1)
        SelectActiveSetList (choice - 1);
}

void SongSetListDlg::ShowSectionMenu (int section)
{
    if (section < 0 || section >= kSongSections || m_widgets->rows[(size_t) section].arrow == nullptr)
        return;
    const int choice = ShowMenu (*SongSetListMenus::SectionMenu (section), m_widgets->rows[(size_t) section].arrow.get());
    if (choice != 0)
        OnSectionMenuChoice (section, choice);
}

void SongSetListDlg::OnSectionMenuChoice (int section, int id)
{
    // Taken once and copied into the job, so selecting another song afterwards does not move the
    // work to it.
    const int song = m_mirrors.GetCurrentSong();
    if (song < 0 || song >= kNumSongs)
        return;
    using namespace SongSetListMenus;
    // Copy and swap each have a run of ids, one per section: kCopyToSection1 + 2 copies to section
    // 2, counted from 0.
    if (id == kClearSection)
        StartJob ([=] (SongSetListThread& t) { return t.StartClearSection (song, section); });
    else if (id >= kCopyToSection1 && id < kCopyToSection1 + kSongSections)
        StartJob ([=] (SongSetListThread& t) { return t.StartCopySection (song, section, id - kCopyToSection1); });
    else if (id >= kSwapWithSection1 && id < kSwapWithSection1 + kSongSections)
        StartJob ([=] (SongSetListThread& t) { return t.StartSwapSections (song, section, id - kSwapWithSection1); });
    else if (id == kCopyPresetToAll)
    {
        // Read here and handed over by value, so the job spreads the preset the mirrors held when
        // the item was chosen.
        const int preset = m_mirrors.GetSectionPreset (section);
        StartJob ([=] (SongSetListThread& t) { return t.StartSetSectionsPreset (song, preset); });
    }
}

void SongSetListDlg::ShowSongMenu (int song, juce::Component& at)
{
    if (song < 0 || song >= kNumSongs)
        return;
    // The state of the clipboard goes into the menu, and OnSongMenuChoice tests it again before it
    // pastes.
    const int choice = ShowMenu (*SongSetListMenus::SongMenu (m_jobs.HasSongClipboard(), m_jobs.GetSongClipboard().name), &at);
    if (choice != 0)
        OnSongMenuChoice (song, choice);
}

void SongSetListDlg::OnSongMenuChoice (int song, int id)
{
    using namespace SongSetListMenus;
    if (id == kClearSong)
        ConfirmJob ("Are you sure you want to clear the current song?",
                    [song] (SongSetListThread& t) { return t.StartClearSong (song); });
    else if (id == kCopySong)
        StartJob ([song] (SongSetListThread& t) { return t.StartReadSong (song); });
    else if (id == kPasteSong && m_jobs.HasSongClipboard())
    {
        // The job gets its own copy of the record, so copying another song later does not change
        // what is being pasted.
        const auto record = m_jobs.GetSongClipboard();
        StartJob ([song, record] (SongSetListThread& t) { return t.StartWriteSong (song, record); });
    }
}

void SongSetListDlg::ShowSongsMenu()
{
    if (m_widgets->songsArrow == nullptr)
        return;
    const int choice = ShowMenu (*SongSetListMenus::SongsMenu(), m_widgets->songsArrow.get());
    using namespace SongSetListMenus;
    if (choice == kClearAllSongs)
        ConfirmJob ("Are you sure you want to clear all songs?", [] (SongSetListThread& t) { return t.StartClearAllSongs(); });
    else if (choice == kExportAllSongs)
        StartJob ([] (SongSetListThread& t) { return t.StartExportSongs(); });
    else if (choice == kImportAllSongs)
        ImportSongs();
}

void SongSetListDlg::ShowSetListMenu()
{
    if (m_widgets->setListArrow == nullptr)
        return;
    const auto menu = SongSetListMenus::SetListMenu (m_mirrors.HasSetListClipboard(), m_mirrors.GetClipboardSetList());
    const int choice = ShowMenu (*menu, m_widgets->setListArrow.get());
    if (choice != 0)
        OnSetListMenuChoice (choice);
}

void SongSetListDlg::OnSetListMenuChoice (int id)
{
    using namespace SongSetListMenus;
    const int current = m_mirrors.GetActiveSetList();
    switch (id)
    {
        case kClearSetList:
            ConfirmJob ("Are you sure you want to clear the current setlist?",
                        [current] (SongSetListThread& t) { return t.StartClearSetList (current); });
            break;
        case kCopySetList:
            // Copied at once from the mirrors, without a job, whereas copying a song has to read
            // it first.
            m_mirrors.CopyActiveSetList();
            break;
        case kPasteSetList:
            // Every slot is written, empty ones included, so nothing of the old set list remains.
            // Each goes out as a single value with its own read-back.
            if (m_mirrors.HasSetListClipboard())
                for (int slot = 0; slot < kSetListSlots; ++slot)
                    WriteSetListSlot (current, slot, m_mirrors.GetClipboardSlots()[(size_t) slot]);
            break;
        case kExportSetList: StartJob ([current] (SongSetListThread& t) { return t.StartExportSetlists (current); }); break;
        // Here -1 stands for all set lists.
        case kExportAllSetLists: StartJob ([] (SongSetListThread& t) { return t.StartExportSetlists (-1); }); break;
        case kImportSetLists: ImportSetlists(); break;
        default: break;
    }
}

// Jobs ----------------------------------------------------------------------------------

std::unique_ptr<SongSetListThread> SongSetListDlg::MakeThread()
{
    // A factory in the services replaces the standard thread and gets the device information
    // ShowDialog read.
    if (m_services.makeThread)
        return m_services.makeThread (m_deviceInfo);
    DEVICE_THREAD_SERVICES services;
    services.midiProcessing = m_transport;
    services.deviceManager = m_services.device != nullptr ? m_services.device->GetJobQueries() : nullptr;
    return std::make_unique<SongSetListThread> (m_deviceInfo, services);
}

void SongSetListDlg::DeleteSelectedSlot()
{
    // The set list and row are fixed now, so a later selection does not change which slot the job
    // deletes.
    const int current = m_mirrors.GetActiveSetList(), row = m_setListTable.getSelectedRow();
    if (row >= 0)
        StartJob ([current, row] (SongSetListThread& t) { return t.StartDeleteSetListSong (current, row); });
}

void SongSetListDlg::MonitorJob()
{
    // No value means there is nothing to report, and the controls and the bar stay as they are.
    const auto progress = m_jobs.Monitor();
    if (! progress.has_value())
        return;
    // Joined with the old flag, since an export that has not had its turn yet must outlive the
    // next progress report.
    m_exportSongs = m_exportSongs || progress->exportSongs;
    m_exportSetLists = m_exportSetLists || progress->exportSetLists;
    EnableControls (progress->controlsEnabled);
    if (auto* bar = m_widgets->progress.get())
    {
        bar->setVisible (progress->running);
        bar->SetText (progress->status);
    }
}

void SongSetListDlg::EnableControls (bool enabled)
{
    // Called with every progress report, so the widgets are touched only on a real change.
    // ShowDialog also uses the stored state for a search box made later.
    if (enabled == m_controlsEnabled)
        return;
    m_controlsEnabled = enabled;
    m_widgets->SetControlsEnabled (enabled, { &m_setListTable, &m_songsTable });
}

// Files ---------------------------------------------------------------------------------

void SongSetListDlg::ExportSongs() { m_jobs.Export (true, m_deviceInfo, m_config); }

// The first argument picks the kind: true exports songs, false set lists.
void SongSetListDlg::ExportSetlists() { m_jobs.Export (false, m_deviceInfo, m_config); }

void SongSetListDlg::ImportSongs() { m_jobs.Import (true, {}, m_config, (int) m_deviceCaps.words[4]); }

void SongSetListDlg::ImportSetlists()
{
    // The active set list is passed as a function and not as a number, so it can be read at the
    // time the import needs it.
    m_jobs.Import (false, [this] { return m_mirrors.GetActiveSetList(); }, m_config, (int) m_deviceCaps.words[4]);
}

// Events --------------------------------------------------------------------------------

void SongSetListDlg::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    if (m_songPicker != nullptr && source == &m_songPicker->GetBroadcaster())
    {
        int item = -1;
        const int result = m_songPicker->GetResult (item);
        // Any other result leaves the picker open.
        if (result == EditorPicker::RESULT_CLOSED || result == EditorPicker::RESULT_CHOSEN)
        {
            m_songPicker->ClosePicker();
            // The item id counts from 0 and a slot from 1: item 4 is stored as 5. A choice without
            // an item changes nothing.
            if (result == EditorPicker::RESULT_CHOSEN && item >= 0)
                SetSelectedSlotSong (item + 1);
        }
        return;
    }
    auto* param = dynamic_cast<VEXLEffectParam*> (source);
    if (param == nullptr)
        return;
    const int code = param->GetChangeCode();
    auto& w = *m_widgets;
    using Role = SongSetListWidgets::Role;
    // Gives the widget's role and its index among widgets of that role: the set list for the
    // number buttons, the section for the section widgets.
    const auto [role, k] = w.Find (source);
    const bool click = code == PCC_CLICK, toggle = code == PCC_TOGGLE, entry = code == PCC_TEXT_ENTRY, value = code == PCC_VALUE;
    // Each role answers to one change code and drops the rest, so a widget that sends several
    // codes for one action does not run it twice.
    switch (role)
    {
        case Role::ActiveSetList: if (toggle) SelectActiveSetList (k); break;
        case Role::SectionName: if (entry) RenameSection (k); break;
        case Role::SectionTest: if (toggle) TestSection (k); break;
        case Role::SectionPreset: if (value) SetSectionPreset (k); break;
        case Role::SectionScene: if (value) SetSectionScene (k); break;
        case Role::SectionArrow: if (click) ShowSectionMenu (k); break;
        case Role::HeaderArrow: if (click) ShowSongMenu (GetSelectedSong(), *w.headerArrow); break;
        case Role::SetListArrow: if (click) ShowSetListMenu(); break;
        case Role::NumberArrow: if (click) ShowSetListChooser(); break;
        // The field counts from 1: "3" selects set list 2. A text without digits gives -1, which
        // SelectActiveSetList refuses.
        case Role::Number: if (entry) SelectActiveSetList (NumberIn (EditedText (w.number.get()), 0) - 1); break;
        case Role::SetListName: if (entry) RenameActiveSetList(); break;
        case Role::SongName: if (entry) RenameSelectedSong(); break;
        case Role::SongNumber: if (entry) GoToSongNumber(); break;
        case Role::SongsArrow: if (click) ShowSongsMenu(); break;
        case Role::None: break;
    }
}

void SongSetListDlg::buttonClicked (juce::Button* button)
{
    // For the help link, the button is tested before Open in the same condition, so the page opens
    // only for that button and the message appears only when opening fails.
    auto& w = *m_widgets;
    if (button == w.close.get())
        CloseDialog();
    else if (button == w.searchClear.get())
        ClearSongSearch();
    else if (button == w.helpLink.get() && ! WebPages::Get().Open (juce::URL (kManualPage)))
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle,
                                    juce::String ("The manual page could not be handed to a web browser. Its address:\n")
                                        + kManualPage);
}

void SongSetListDlg::textEditorTextChanged (juce::TextEditor& editor)
{
    if (&editor == m_widgets->search.get())
        ApplySongSearch();
}

void SongSetListDlg::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    if (&editor != m_widgets->search.get())
        return;
    ApplySongSearch();
    // The focus goes to the table, so the arrow keys move through the matches.
    if (m_songsTable.isShowing())
        m_songsTable.grabKeyboardFocus();
}

// Escape does not clear the search; like Return, it applies the text and moves on to the table.
void SongSetListDlg::textEditorEscapeKeyPressed (juce::TextEditor& editor) { textEditorReturnKeyPressed (editor); }

bool SongSetListDlg::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    // While a text is being edited, Escape belongs to the edit and the dialog stays open. The key
    // counts as used either way, so it does not travel on to a parent.
    if (! m_widgets->IsEditingText())
        CloseDialog();
    return true;
}

// Look ----------------------------------------------------------------------------------

void SongSetListDlg::paint (juce::Graphics& g)
{
    // Half-transparent black over the whole area dims what lies behind; the panel is then drawn on
    // top of it.
    g.fillAll (juce::Colour (0x7f000000));
    g.setColour (juce::Colour (kPanelColour));
    g.fillRoundedRectangle (kPanel.toFloat(), 6.0f);
}

void SongSetListDlg::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
    // The close button has a scale factor of its own and must be told of the new one. The widgets
    // are tested too, since they are null until the constructor has made them.
    if (m_widgets != nullptr && m_widgets->close != nullptr)
        m_widgets->close->SetScaleFactor (false, GetScaleFactor());
}
