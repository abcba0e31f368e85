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
#include "librarian/PickerWindow.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"
#include "tools/setlists/SongSetListDevice.h"
#include "tools/setlists/SongSetListFiles.h"
#include "tools/setlists/SongSetListMenus.h"
#include "tools/setlists/SongSetListWidgets.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"

namespace
{
const juce::Rectangle<int> kDesignArea { 0, 0, 1280, 932 };
const juce::Rectangle<int> kPanel { 13, 6, 1255, 920 };
const juce::Rectangle<int> kSetListTableBounds { 147, 71, 232, 832 }, kSongsTableBounds { 441, 71, 232, 832 };
constexpr const char* kSongsExtension = ".vexl-songs";
constexpr const char* kSetListsExtension = ".vexl-setlist";

int SongNameAt (int song) { uint16_t b, p = 0; SongNameParam (song, b, p); return p; }
int SetListNameAt (int list) { uint16_t b, p = 0; SetListNameParam (list, b, p); return p; }
int SlotAt (int list, int slot) { uint16_t b, p = 0; SetListEntryParam (list, slot, b, p); return p; }
int SectionNameAt (int song, int k) { uint16_t b, p = 0; SongSectionNameParam (song, k, b, p); return p; }
int SectionPresetAt (int song, int k) { uint16_t b, p = 0; SongSectionPresetParam (song, k, b, p); return p; }
int SectionSceneAt (int song, int k) { uint16_t b, p = 0; SongSectionSceneParam (song, k, b, p); return p; }

/** The label's number when it holds digits, else `none`. */
int NumberIn (const juce::String& text, int none)
{
    const auto digits = text.retainCharacters ("0123456789");
    return digits.isEmpty() ? none : digits.getIntValue();
}

juce::String EditedText (const VEXLLabelComponent* label) { return label != nullptr ? label->getText() : juce::String(); }

void SetShownText (VEXLLabelComponent* label, const juce::String& text)
{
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
    m_currentSong.value = m_currentSong.previousValue = -1;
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

    m_widgets = std::make_unique<SongSetListWidgets> (services.skin, *this, this, this, this, ! services.searchWhenShown);
    for (auto& row : m_widgets->rows)
        if (row.scene != nullptr)
            row.scene->SetPickerOwner (this);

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
    m_songsTable.setLookAndFeel (nullptr);
    m_setListTable.ClearListener();
    if (m_songPicker != nullptr)
        m_songPicker->GetBroadcaster().removeChangeListener (this);
    // The job's own destructor asks it to stop and joins it: a request it has sent may wait
    // its whole time-out first, and a thread killed meanwhile would leave its locks taken.
    m_job.reset();
    CancelPendingRequests();
}

// Opening and closing --------------------------------------------------------------------

void SongSetListDlg::ShowDialog (uint8_t model)
{
    JUCE_ASSERT_MESSAGE_THREAD
    GetCodec().SetModel (model);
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
    if (m_songsTable.getSelectedRow() < 0)
        SelectSongRow (0);
    if (auto* device = m_services.device)
    {
        device->EnableBlockStatePolling (false);
        device->GetDeviceVersion (m_deviceInfo, false);
        device->GetDeviceLimits (m_deviceCaps);
        juce::StringArray names;
        device->GetPresetNames (names);
        if (names.size() == GetNumPresets (m_deviceInfo, &m_deviceCaps))
            RefreshPresetLists();
        else
            device->RefreshPresetNames ([self = juce::WeakReference<SongSetListDlg> (this)] {
                if (self != nullptr)
                    self->RefreshPresetLists();
            });
    }
    setWantsKeyboardFocus (true);
    if (isShowing())
        grabKeyboardFocus();
}

void SongSetListDlg::CloseDialog()
{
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
    if (isVisible())
    {
        JUCE_ASSERT_MESSAGE_THREAD
        if (! HasJob())
        {
            const auto interval = m_config != nullptr ? (juce::uint32) m_config->m_pollIntervals[kPollInterval] : 0u;
            const auto now = Clock::Get().Now();
            const int pending = m_transport != nullptr ? m_transport->GetNumPendingTransactions() : 0;
            if (interval != 0 && now - m_lastPoll > interval && pending <= kMaxPendingForPoll)
            {
                m_lastPoll = now;
                Poll();
            }
        }
        UpdateSetListControls();
        UpdateSongAndSectionFields();
    }
    MonitorJob();
    if (m_exportSongs)
    {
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
    const bool changed = GetWatchedBlocks().HasStateChanged (kEffect);
    const auto read = [this] (REQUEST_TRACKER& mirror, int paramId, bool text) {
        if (text)
            RequestParamValue (kEffect, paramId);
        else
            RequestParamValueEx (kEffect, paramId);
        mirror.MarkSent();
    };
    if (changed)
    {
        uint16_t block = 0, defaultScene = 0;
        DefaultSceneParam (block, defaultScene);
        read (m_defaultScene, defaultScene, false);
        for (int s = 0; s < kNumSongs; ++s)
            read (m_songNames[(size_t) s], SongNameAt (s), true);
        uint16_t current = 0;
        CurrentSetListParam (block, current);
        read (m_currentSetList, current, false);
        for (int l = 0; l < kNumSetLists; ++l)
            read (m_setListNames[(size_t) l], SetListNameAt (l), true);
    }
    const int setList = m_currentSetList.value;
    if ((m_currentSetList.IsNew() || changed) && setList >= 0 && setList < kNumSetLists)
        for (int slot = 0; slot < kSetListSlots; ++slot)
            read (m_slots[(size_t) slot], SlotAt (setList, slot), false);
    const int song = m_currentSong.value;
    if ((m_currentSong.IsNew() || changed) && song >= 0 && song < kNumSongs)
        for (int k = 0; k < kSongSections; ++k)
        {
            read (m_sectionNames[(size_t) k], SectionNameAt (song, k), true);
            read (m_sectionPresets[(size_t) k], SectionPresetAt (song, k), false);
            read (m_sectionScenes[(size_t) k], SectionSceneAt (song, k), false);
        }
    for (auto* mirror : { &m_currentSetList, &m_currentSong })
    {
        mirror->previousValue = mirror->value;
        mirror->replyCount = 0;
        mirror->pending = false;
        mirror->text = {};
    }
    GetWatchedBlocks().AcknowledgeAll();
    PollWatchedBlocks();
}

// Replies -------------------------------------------------------------------------------

void SongSetListDlg::OnParameterReply (SysExTransaction& transaction)
{
    juce::MidiMessage reply;
    int32_t action = 0;
    if (transaction.GetNumResponses() > 0 && transaction.GetResponse (0, reply)
        && ParamMessageCodec::ReadParamMessageAction (reply, action)
        && GetActionOfCode (GetCodec().GetModel(), action) == ACTION_READ_DATA_104)
    {
        juce::MemoryBlock block;
        if (GetCodec().ReadAction104Reply (&reply, block) == 0)
            m_presetInfo.Take (block);
        return;
    }
    Vort3ComponentComm::OnParameterReply (transaction);
}

void SongSetListDlg::OnParamValue (const PARAM_VALUE& value)
{
    if (value.effectId != kEffect)
        return;
    int a = 0, b = 0;
    if (SetListFromNameParam (value.paramId, a) && SetListNameAt (a) == value.paramId)
    {
        auto& mirror = m_setListNames[(size_t) a];
        mirror.text = value.text;
        mirror.pending = false;
        if (a == m_currentSetList.value && m_widgets->setListName != nullptr)
            SetShownText (m_widgets->setListName.get(), value.text);
    }
    else if (SongFromNameParam (value.paramId, a) && SongNameAt (a) == value.paramId && a < kNumSongs)
    {
        auto& mirror = m_songNames[(size_t) a];
        mirror.text = value.text;
        mirror.pending = false;
        m_songsModel.SetSongName (a, value.text);
        m_songsTable.repaint();
        // The set-list rows that name this song follow it.
        for (int slot = 0; slot < kSetListSlots; ++slot)
            if (m_slots[(size_t) slot].value == a + 1)
                m_setListTable.GetModel().SetSlotText (slot, value.text);
        m_setListTable.repaint();
    }
    else if (SongSectionFromNameParam (value.paramId, a, b))
    {
        // A late reply for the song shown before would land in this song's fields.
        if (a != m_currentSong.value || b < 0 || b >= kSongSections)
            return;
        auto& mirror = m_sectionNames[(size_t) b];
        mirror.text = value.text;
        mirror.pending = false;
    }
}

void SongSetListDlg::OnParamValueEx (const PARAM_VALUE& value)
{
    if (value.effectId != kEffect)
        return;
    uint16_t block = 0, defaultScene = 0, current = 0;
    DefaultSceneParam (block, defaultScene);
    CurrentSetListParam (block, current);
    const int v = value.intValue;
    int a = 0, b = 0;
    if (value.paramId == defaultScene)
        m_defaultScene.Take (v);
    else if (value.paramId == current)
        m_currentSetList.Take (v);
    else if (SetListFromEntryParam (value.paramId, a, b))
    {
        // Only the active set list's slots: a late reply for another would be copied,
        // pasted or dropped into the wrong set list.
        if (a != m_currentSetList.value || b < 0 || b >= kSetListSlots)
            return;
        m_slots[(size_t) b].Take (v);
        auto& model = m_setListTable.GetModel();
        if (v == 0)
            model.SetSlotText (b, {});
        else if (v >= 1 && v <= kNumSongs)
            model.SetSlotText (b, m_songNames[(size_t) (v - 1)].text);
        m_setListTable.repaintRow (b);
    }
    else if (SongSectionFromPresetParam (value.paramId, a, b))
    {
        if (a != m_currentSong.value || b < 0 || b >= kSongSections)
            return;
        m_sectionPresets[(size_t) b].Take (v);
        if (v >= 1 && v <= PresetInfoCache::kPresets && m_presetInfo.BeginRequest (v - 1))
        {
            juce::MidiMessage request;
            if (GetCodec().BuildAction104 (request, v - 1))
                SendRequest (request, 0);
        }
    }
    else if (SongSectionFromSceneParam (value.paramId, a, b))
    {
        if (a != m_currentSong.value || b < 0 || b >= kSongSections)
            return;
        m_sectionScenes[(size_t) b].Take (v);
    }
}

// Display -------------------------------------------------------------------------------

void SongSetListDlg::UpdateSetListControls()
{
    const int active = m_currentSetList.value;
    for (int n = 0; n < kNumSetLists; ++n)
        if (auto* button = m_widgets->activeSetList[(size_t) n].get())
            button->setToggleState (n == active, juce::dontSendNotification);
    SetShownText (m_widgets->number.get(), juce::String (active + 1));
}

void SongSetListDlg::UpdateSongAndSectionFields()
{
    const int row = m_songsTable.getSelectedRow();
    if (row < 0)
        return;
    SetShownText (m_widgets->songNumber.get(), m_songsModel.GetNumberText (row));
    SetShownText (m_widgets->songName.get(), m_songsModel.GetNameText (row));
    const int offset = m_config != nullptr ? m_config->m_presetNumberOffset : 0;
    for (int k = 0; k < kSongSections; ++k)
    {
        auto& w = m_widgets->rows[(size_t) k];
        const int p = m_sectionPresets[(size_t) k].value, s = m_sectionScenes[(size_t) k].value;
        SetShownText (w.name.get(), m_sectionNames[(size_t) k].text);
        if (w.preset != nullptr)
        {
            w.preset->SelectItemById (p, false);
            w.preset->SetValueText (p == 0 ? juce::String ("None") : juce::String (p - 1 + offset));
        }
        if (w.scene != nullptr)
            w.scene->SetValueText (s == 0 ? juce::String ("Default") : "S" + juce::String (s));
        juce::String sceneName;
        if (s == 0)
            sceneName = "(Default Scene)";
        else if (p >= 1 && p <= PresetInfoCache::kPresets)
            sceneName = m_presetInfo.GetSceneName (p - 1, s);
        SetShownText (w.sceneName.get(), sceneName);
        juce::String presetName;
        if (p >= 1 && m_services.device != nullptr)
            presetName = m_services.device->GetPresetName (p - 1).trim();
        SetShownText (w.presetName.get(), presetName);
    }
}

// Single values -------------------------------------------------------------------------

void SongSetListDlg::WriteValue (int paramId, int value)
{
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
        field[i++] = (uint8_t) (word & 0xFF);
        field[i++] = (uint8_t) ((word >> 8) & 0xFF);
    }
    SetStringParam (kEffect, firstParamId, field, kNameParamChars);
    RequestParamValue (kEffect, firstParamId);
}

void SongSetListDlg::WriteSetListSlot (int setList, int slot, int value)
{
    if (slot < 0 || slot >= kSetListSlots || setList < 0 || setList >= kNumSetLists)
        return;
    WriteValue (SlotAt (setList, slot), value);
}

SET_LIST_SLOTS SongSetListDlg::GetActiveSlots() const
{
    SET_LIST_SLOTS slots {};
    for (int i = 0; i < kSetListSlots; ++i)
        slots[(size_t) i] = m_slots[(size_t) i].value;
    return slots;
}

void SongSetListDlg::SelectActiveSetList (int setList)
{
    if (setList < 0 || setList >= kNumSetLists)
        return;
    uint16_t block = 0, current = 0;
    CurrentSetListParam (block, current);
    WriteValue (current, setList);
}

void SongSetListDlg::RenameActiveSetList()
{
    const int active = m_currentSetList.value;
    if (active >= 0 && active < kNumSetLists)
        WriteName (SetListNameAt (active), EditedText (m_widgets->setListName.get()));
}

void SongSetListDlg::RenameSelectedSong()
{
    const int song = GetSelectedSong();
    if (song >= 0)
        WriteName (SongNameAt (song), EditedText (m_widgets->songName.get()));
}

void SongSetListDlg::RenameSection (int section)
{
    const int song = GetSelectedSong();
    if (song >= 0 && section >= 0 && section < kSongSections)
        WriteName (SectionNameAt (song, section), EditedText (m_widgets->rows[(size_t) section].name.get()));
}

void SongSetListDlg::SetSelectedSlotSong (int slotValue)
{
    const int row = m_setListTable.getSelectedRow();
    if (row >= 0)
        WriteSetListSlot (m_currentSetList.value, row, slotValue);
}

void SongSetListDlg::SetSectionPreset (int section)
{
    const int song = m_currentSong.value;
    auto* dd = section >= 0 && section < kSongSections ? m_widgets->rows[(size_t) section].preset.get() : nullptr;
    if (dd != nullptr && song >= 0 && song < kNumSongs)
        WriteValue (SectionPresetAt (song, section), dd->GetSelectedItemId());
}

void SongSetListDlg::SetSectionScene (int section)
{
    const int song = m_currentSong.value;
    auto* dd = section >= 0 && section < kSongSections ? m_widgets->rows[(size_t) section].scene.get() : nullptr;
    if (dd != nullptr && song >= 0 && song < kNumSongs)
        WriteValue (SectionSceneAt (song, section), dd->GetSelectedItemId());
}

void SongSetListDlg::TestSection (int section)
{
    if (section < 0 || section >= kSongSections)
        return;
    const int p = m_sectionPresets[(size_t) section].value, s = m_sectionScenes[(size_t) section].value;
    if (p <= 0)
        return;
    int scene = 0;
    if (s > 0)
        scene = s - 1;
    else if (m_defaultScene.value > 0)
        scene = m_defaultScene.value - 1;
    else if (p <= PresetInfoCache::kPresets && m_presetInfo.IsValid (p - 1))
        scene = m_presetInfo.GetStoredScene (p - 1);
    juce::MidiMessage m;
    if (GetCodec().BuildChangePreset (m, p - 1))
        SendRequest (m, 0);
    if (GetCodec().BuildChangeScene (m, 1, scene))
        SendRequest (m, 0);
}

void SongSetListDlg::ListAboutToShow (Vort3DropDownCtrl& dropDown)
{
    const int k = dropDown.GetParamId();
    if (k < 0 || k >= kSongSections || &dropDown != m_widgets->rows[(size_t) k].scene.get())
        return;
    const int p = m_sectionPresets[(size_t) k].value, s = m_sectionScenes[(size_t) k].value;
    const bool known = p >= 1 && p <= PresetInfoCache::kPresets && m_presetInfo.IsValid (p - 1);
    juce::StringArray captions, texts;
    juce::Array<int> ids, extras;
    for (int scene = 1; scene <= 8; ++scene)
    {
        captions.add ({});
        texts.add (known ? ("S" + juce::String (scene) + ": " + m_presetInfo.GetSceneName (p - 1, scene)).trim()
                         : "S" + juce::String (scene));
        ids.add (scene);
        extras.add (0);
    }
    captions.add ({});
    texts.add ("Default");
    ids.add (0);
    extras.add (0);
    const int selected = s == 0 ? 8 : (s >= 1 && s <= 8 ? s - 1 : 0);
    dropDown.SetItems (nullptr, captions, texts, ids, extras, selected);
}

// Songs ---------------------------------------------------------------------------------

int SongSetListDlg::GetSelectedSong() const { return m_songsModel.GetSelectedSong(); }

void SongSetListDlg::OnSongSelected()
{
    m_currentSong.Take (m_songsModel.RowToSong (m_songsTable.getSelectedRow()));
}

void SongSetListDlg::SelectSongRow (int row)
{
    m_songsTable.selectRow (row, false, true);
    m_songsTable.scrollToEnsureRowIsOnscreen (row);
}

void SongSetListDlg::GoToSongNumber()
{
    const int n = NumberIn (EditedText (m_widgets->songNumber.get()), 0);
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
        ClearSongSearch();
        row = rowOf (song);
    }
    if (row >= 0)
        SelectSongRow (row);
}

void SongSetListDlg::ApplySongSearch()
{
    m_songsModel.SetSearchText (m_widgets->search != nullptr ? m_widgets->search->getText().trim() : juce::String());
    m_songsTable.updateContent();
    m_songsTable.repaint();
    if (m_songsTable.getSelectedRow() < 0 || m_songsTable.getSelectedRow() >= m_songsModel.getNumRows())
        SelectSongRow (0);
    else
        m_currentSong.Take (m_songsModel.RowToSong (m_songsTable.getSelectedRow()));
}

void SongSetListDlg::ClearSongSearch()
{
    if (m_widgets->search != nullptr)
        m_widgets->search->setText ({}, false);
    ApplySongSearch();
}

void SongSetListDlg::ShowSongPicker()
{
    if (m_songPicker == nullptr)
        return;
    const int row = m_setListTable.getSelectedRow();
    const int value = row >= 0 && row < kSetListSlots ? m_slots[(size_t) row].value : 0;
    std::vector<SLC_ITEM> items ((size_t) kNumSongs);
    for (int n = 0; n < kNumSongs; ++n)
    {
        auto& item = items[(size_t) n];
        item.id = n;
        item.number = juce::String::formatted ("%0.3d  ", n + 1);
        item.name = m_songNames[(size_t) n].text;
        item.hasCustomBackground = true;
        item.customBackground = juce::Colour (n % 2 == 1 ? 0xffd5d5d5 : 0xffe2e2e2);
    }
    m_songPicker->ShowPicker (this, items, {}, value > 0 ? value - 1 : -1, false, {});
    m_songPicker->SetTitle (true, "Select a song to add to the set list:", 0);
    m_songPicker->SetSearchMode (1, 0xffff0000);
}

// Menus ---------------------------------------------------------------------------------

void SongSetListDlg::ShowSetListChooser()
{
    if (m_widgets->numberArrow == nullptr)
        return;
    juce::StringArray names;
    for (const auto& n : m_setListNames)
        names.add (n.text);
    const auto menu = SongSetListMenus::SetListChooser (names, m_currentSetList.value);
    juce::WeakReference<SongSetListDlg> self (this);
    const int choice = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (m_widgets->numberArrow.get()));
    if (self != nullptr && choice >= 1)
        SelectActiveSetList (choice - 1);
}

void SongSetListDlg::ShowSectionMenu (int section)
{
    if (section < 0 || section >= kSongSections || m_widgets->rows[(size_t) section].arrow == nullptr)
        return;
    const auto menu = SongSetListMenus::SectionMenu (section);
    juce::WeakReference<SongSetListDlg> self (this);
    const int choice = PopupMenuSeam::Show (
        *menu, juce::PopupMenu::Options().withTargetComponent (m_widgets->rows[(size_t) section].arrow.get()));
    if (self != nullptr && choice != 0)
        OnSectionMenuChoice (section, choice);
}

void SongSetListDlg::OnSectionMenuChoice (int section, int id)
{
    const int song = m_currentSong.value;
    if (song < 0 || song >= kNumSongs)
        return;
    using namespace SongSetListMenus;
    if (id == kClearSection)
        StartJob ([=] (SongSetListThread& t) { return t.StartClearSection (song, section); });
    else if (id >= kCopyToSection1 && id < kCopyToSection1 + kSongSections)
        StartJob ([=] (SongSetListThread& t) { return t.StartCopySection (song, section, id - kCopyToSection1); });
    else if (id >= kSwapWithSection1 && id < kSwapWithSection1 + kSongSections)
        StartJob ([=] (SongSetListThread& t) { return t.StartSwapSections (song, section, id - kSwapWithSection1); });
    else if (id == kCopyPresetToAll)
    {
        const int preset = m_sectionPresets[(size_t) section].value;
        StartJob ([=] (SongSetListThread& t) { return t.StartSetSectionsPreset (song, preset); });
    }
}

void SongSetListDlg::ShowSongMenu (int song, juce::Component& at)
{
    if (song < 0 || song >= kNumSongs)
        return;
    const auto menu = SongSetListMenus::SongMenu (m_songClipboardValid, m_songClipboard.name);
    juce::WeakReference<SongSetListDlg> self (this);
    const int choice = PopupMenuSeam::Show (*menu, juce::PopupMenu::Options().withTargetComponent (&at));
    if (self != nullptr && choice != 0)
        OnSongMenuChoice (song, choice);
}

void SongSetListDlg::OnSongMenuChoice (int song, int id)
{
    using namespace SongSetListMenus;
    if (id == kClearSong)
    {
        juce::WeakReference<SongSetListDlg> self (this);
        Dialogs::Get().AskYesNo (Dialogs::Icon::Question, kTitle, "Are you sure you want to clear the current song?", "OK",
                                 "Cancel", [self, song] (bool ok) {
                                     if (ok && self != nullptr)
                                         self->StartJob ([song] (SongSetListThread& t) { return t.StartClearSong (song); });
                                 });
    }
    else if (id == kCopySong)
        StartJob ([song] (SongSetListThread& t) { return t.StartReadSong (song); });
    else if (id == kPasteSong && m_songClipboardValid)
    {
        const auto record = m_songClipboard;
        StartJob ([song, record] (SongSetListThread& t) { return t.StartWriteSong (song, record); });
    }
}

void SongSetListDlg::ShowSongsMenu()
{
    if (m_widgets->songsArrow == nullptr)
        return;
    const auto menu = SongSetListMenus::SongsMenu();
    juce::WeakReference<SongSetListDlg> self (this);
    const int choice = PopupMenuSeam::Show (*menu, juce::PopupMenu::Options().withTargetComponent (m_widgets->songsArrow.get()));
    if (self == nullptr)
        return;
    using namespace SongSetListMenus;
    if (choice == kClearAllSongs)
        Dialogs::Get().AskYesNo (Dialogs::Icon::Question, kTitle, "Are you sure you want to clear all songs?", "OK", "Cancel",
                                 [self] (bool ok) {
                                     if (ok && self != nullptr)
                                         self->StartJob ([] (SongSetListThread& t) { return t.StartClearAllSongs(); });
                                 });
    else if (choice == kExportAllSongs)
        StartJob ([] (SongSetListThread& t) { return t.StartExportSongs(); });
    else if (choice == kImportAllSongs)
        ImportSongs();
}

void SongSetListDlg::ShowSetListMenu()
{
    if (m_widgets->setListArrow == nullptr)
        return;
    const auto menu = SongSetListMenus::SetListMenu (m_setListClipboard.valid, m_setListClipboard.setList);
    juce::WeakReference<SongSetListDlg> self (this);
    const int choice = PopupMenuSeam::Show (*menu, juce::PopupMenu::Options().withTargetComponent (m_widgets->setListArrow.get()));
    if (self != nullptr && choice != 0)
        OnSetListMenuChoice (choice);
}

void SongSetListDlg::OnSetListMenuChoice (int id)
{
    using namespace SongSetListMenus;
    const int current = m_currentSetList.value;
    switch (id)
    {
        case kClearSetList:
        {
            juce::WeakReference<SongSetListDlg> self (this);
            Dialogs::Get().AskYesNo (Dialogs::Icon::Question, kTitle, "Are you sure you want to clear the current setlist?",
                                     "OK", "Cancel", [self, current] (bool ok) {
                                         if (ok && self != nullptr)
                                             self->StartJob ([current] (SongSetListThread& t) { return t.StartClearSetList (current); });
                                     });
            break;
        }
        case kCopySetList:
            m_setListClipboard.valid = true;
            m_setListClipboard.setList = current;
            m_setListClipboard.slots = GetActiveSlots();
            break;
        case kPasteSetList:
            if (m_setListClipboard.valid)
                for (int slot = 0; slot < kSetListSlots; ++slot)
                    WriteSetListSlot (current, slot, m_setListClipboard.slots[(size_t) slot]);
            break;
        case kExportSetList: StartJob ([current] (SongSetListThread& t) { return t.StartExportSetlists (current); }); break;
        case kExportAllSetLists: StartJob ([] (SongSetListThread& t) { return t.StartExportSetlists (-1); }); break;
        case kImportSetLists: ImportSetlists(); break;
        default: break;
    }
}

// Jobs ----------------------------------------------------------------------------------

bool SongSetListDlg::StartJob (const JobStart& start)
{
    if (HasJob())
        return false;
    if (m_services.makeThread)
        m_job = m_services.makeThread (m_deviceInfo);
    else
    {
        DEVICE_THREAD_SERVICES services;
        services.midiProcessing = m_transport;
        services.deviceManager = m_services.device != nullptr ? m_services.device->GetJobQueries() : nullptr;
        m_job = std::make_unique<SongSetListThread> (m_deviceInfo, services);
    }
    if (m_job == nullptr || ! start (*m_job))
    {
        m_job.reset();
        return false;
    }
    return true;
}

void SongSetListDlg::DeleteSelectedSlot()
{
    const int current = m_currentSetList.value, row = m_setListTable.getSelectedRow();
    if (row >= 0)
        StartJob ([current, row] (SongSetListThread& t) { return t.StartDeleteSetListSong (current, row); });
}

void SongSetListDlg::MonitorJob()
{
    if (m_job == nullptr)
        return;
    const int job = m_job->GetJob();
    juce::String status;
    m_job->GetStatusText (status);
    const bool running = m_job->isThreadRunning();
    bool enabled = true;
    if (running)
        enabled = job != SONG_JOB_DELETE_SETLIST_SONG && job != SONG_JOB_CLEAR_ALL_SONGS;
    else
    {
        if (job == SONG_JOB_READ_SONG)
            m_songClipboardValid = m_job->GetSong (m_songClipboard);
        else if (job == SONG_JOB_EXPORT_SONGS)
        {
            m_songs.clear();
            m_job->GetSongs (m_songs);
            m_exportSongs = true;
        }
        else if (job == SONG_JOB_EXPORT_SETLISTS)
        {
            m_setLists.clear();
            m_job->GetSetlists (m_setLists);
            m_exportSetLists = true;
        }
        m_job.reset();
    }
    EnableControls (enabled);
    if (auto* bar = m_widgets->progress.get())
    {
        bar->setVisible (running);
        bar->SetText (status);
    }
}

void SongSetListDlg::EnableControls (bool enabled)
{
    if (enabled == m_controlsEnabled)
        return;
    m_controlsEnabled = enabled;
    auto& w = *m_widgets;
    const auto set = [enabled] (juce::Component* c) {
        if (c != nullptr)
            c->setEnabled (enabled);
    };
    for (auto& b : w.activeSetList)
        set (b.get());
    for (juce::Component* c : std::initializer_list<juce::Component*> { w.setListArrow.get(), w.numberArrow.get(), w.number.get(),
                                                                         w.setListName.get(), &m_setListTable, &m_songsTable,
                                                                         w.songsArrow.get(), w.search.get(), w.headerArrow.get(),
                                                                         w.songNumber.get(), w.songName.get() })
        set (c);
    if (w.searchClear != nullptr)
    {
        w.searchClear->setEnabled (enabled);
        w.searchClear->setAlpha (enabled ? 1.0f : 0.3f);
    }
    for (auto& row : w.rows)
        for (juce::Component* c : std::initializer_list<juce::Component*> { row.test.get(), row.arrow.get(), row.name.get(),
                                                                             row.preset.get(), row.scene.get() })
            set (c);
}

// Files ---------------------------------------------------------------------------------

juce::File SongSetListDlg::FolderOr (const juce::String& path)
{
    const juce::File folder = juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
    return folder.isDirectory() ? folder : juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
}

void SongSetListDlg::ExportSongs() { ChooseExportFile (true); }

void SongSetListDlg::ExportSetlists() { ChooseExportFile (false); }

void SongSetListDlg::ChooseExportFile (bool songs)
{
    const auto folder = FolderOr (m_config != nullptr ? m_config->m_mruDirectory : juce::String());
    const juce::String extension = songs ? kSongsExtension : kSetListsExtension;
    const juce::String base = songs ? "all-songs" : (m_setLists.size() > 1 ? "setlist-all" : "setlist");
    juce::String proposed;
    MakeUniqueFile (folder.getFullPathName(), base, extension, true, proposed);
    juce::WeakReference<SongSetListDlg> self (this);
    Dialogs::Get().ChooseFile (true, songs ? "Export Songs" : "Export Setlists", juce::File (proposed), "*" + extension,
                               [self, songs, extension] (juce::File chosen) {
                                   if (self == nullptr || chosen == juce::File())
                                       return;
                                   if (self->m_config != nullptr)
                                       self->m_config->m_mruDirectory = chosen.getParentDirectory().getFullPathName();
                                   const auto file = SongSetListMenus::WithExtension (chosen, extension);
                                   const auto result = songs ? WriteSongsFile (self->m_deviceInfo, self->m_songs, file)
                                                             : WriteSetlistsFile (self->m_deviceInfo, self->m_setLists, file);
                                   if (result.failed())
                                       Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, result.getErrorMessage());
                               });
}

void SongSetListDlg::ImportFile (const juce::String& title, const char* extension, const ImportReader& read,
                                 const ImportQuestion& ask)
{
    const auto folder = FolderOr (m_config != nullptr ? m_config->m_mruDirImport : juce::String());
    juce::WeakReference<SongSetListDlg> self (this);
    Dialogs::Get().ChooseFile (false, title, folder, juce::String ("*") + extension, [self, read, ask] (juce::File chosen) {
        if (self == nullptr || chosen == juce::File())
            return;
        if (self->m_config != nullptr)
            self->m_config->m_mruDirImport = chosen.getParentDirectory().getFullPathName();
        // An unreadable file would ask to overwrite nothing: say so instead.
        if (const auto result = read (*self, chosen); result.failed())
        {
            Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, result.getErrorMessage());
            return;
        }
        JobStart start;
        const auto question = ask (*self, start);
        Dialogs::Get().AskYesNo (Dialogs::Icon::Info, kTitle, question, "OK", "Cancel", [self, start] (bool ok) {
            if (ok && self != nullptr)
                self->StartJob (start);
        });
    });
}

void SongSetListDlg::ImportSongs()
{
    ImportFile (
        "Import Songs", kSongsExtension,
        [] (SongSetListDlg& d, const juce::File& file) {
            SONG_FILE_DEVICE device;
            return ReadSongsFile (file, d.m_songs, device);
        },
        [] (SongSetListDlg& d, JobStart& start) {
            start = [songs = d.m_songs] (SongSetListThread& t) { return t.StartImportSongs (songs); };
            return SongSetListMenus::SongsImportQuestion ((int) d.m_songs.size());
        });
}

void SongSetListDlg::ImportSetlists()
{
    ImportFile (
        "Import Setlists", kSetListsExtension,
        [] (SongSetListDlg& d, const juce::File& file) {
            SONG_FILE_DEVICE device;
            return ReadSetlistsFile (file, d.m_setLists, device);
        },
        [] (SongSetListDlg& d, JobStart& start) {
            int target = 0;
            const auto question = SongSetListMenus::SetListsImportQuestion ((int) d.m_setLists.size(),
                                                                             d.m_currentSetList.value, target);
            start = [target, lists = d.m_setLists] (SongSetListThread& t) { return t.StartImportSetlists (target, lists); };
            return question;
        });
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
        if (result == EditorPicker::RESULT_CLOSED || result == EditorPicker::RESULT_CHOSEN)
        {
            m_songPicker->ClosePicker();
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
    const auto is = [source] (const auto& widget) {
        return widget != nullptr && dynamic_cast<juce::ChangeBroadcaster*> (widget.get()) == source;
    };
    for (int i = 0; i < kNumSetLists; ++i)
        if (is (w.activeSetList[(size_t) i]))
        {
            if (code == PCC_TOGGLE)
                SelectActiveSetList (i);
            return;
        }
    for (int k = 0; k < kSongSections; ++k)
    {
        const auto& row = w.rows[(size_t) k];
        if (is (row.name))
        {
            if (code == PCC_TEXT_ENTRY)
                RenameSection (k);
            return;
        }
        if (is (row.test))
        {
            if (code == PCC_TOGGLE)
                TestSection (k);
            return;
        }
        if (is (row.preset))
        {
            if (code == PCC_VALUE)
                SetSectionPreset (k);
            return;
        }
        if (is (row.scene))
        {
            if (code == PCC_VALUE)
                SetSectionScene (k);
            return;
        }
        if (is (row.arrow))
        {
            if (code == PCC_CLICK)
                ShowSectionMenu (k);
            return;
        }
    }
    if (is (w.headerArrow) && code == PCC_CLICK)
    {
        if (w.headerArrow != nullptr)
            ShowSongMenu (GetSelectedSong(), *w.headerArrow);
    }
    else if (is (w.setListArrow) && code == PCC_CLICK)
        ShowSetListMenu();
    else if (is (w.numberArrow) && code == PCC_CLICK)
        ShowSetListChooser();
    else if (is (w.number) && code == PCC_TEXT_ENTRY)
        SelectActiveSetList (NumberIn (EditedText (w.number.get()), 0) - 1);
    else if (is (w.setListName) && code == PCC_TEXT_ENTRY)
        RenameActiveSetList();
    else if (is (w.songName) && code == PCC_TEXT_ENTRY)
        RenameSelectedSong();
    else if (is (w.songNumber) && code == PCC_TEXT_ENTRY)
        GoToSongNumber();
    else if (is (w.songsArrow) && code == PCC_CLICK)
        ShowSongsMenu();
}

void SongSetListDlg::buttonClicked (juce::Button* button)
{
    auto& w = *m_widgets;
    if (button == w.close.get())
        CloseDialog();
    else if (button == w.searchClear.get())
        ClearSongSearch();
    else if (button == w.helpLink.get())
        WebPages::Get().Open (juce::URL (kManualPage));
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
    if (m_songsTable.isShowing())
        m_songsTable.grabKeyboardFocus();
}

void SongSetListDlg::textEditorEscapeKeyPressed (juce::TextEditor& editor) { textEditorReturnKeyPressed (editor); }

bool SongSetListDlg::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    if (! m_widgets->IsEditingText())
        CloseDialog();
    return true;
}

// Look ----------------------------------------------------------------------------------

void SongSetListDlg::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x7f000000));
    g.setColour (juce::Colour (kPanelColour));
    g.fillRoundedRectangle (kPanel.toFloat(), 6.0f);
}

void SongSetListDlg::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
    if (m_widgets != nullptr && m_widgets->close != nullptr)
        m_widgets->close->SetScaleFactor (false, GetScaleFactor());
}
