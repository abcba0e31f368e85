#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "editor/EditorPicker.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "skin/VEXLResizableComponent.h"
#include "tools/setlists/PresetInfoCache.h"
#include "tools/setlists/SetListDropWriter.h"
#include "tools/setlists/SetListTable.h"
#include "tools/setlists/SongSetListThread.h"
#include "tools/setlists/SongTablesOwner.h"
#include "tools/setlists/SongsModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class PickerWindow;
class SkinManager;
class SongSetListDevice;
struct SongSetListWidgets;

/** The editor of the device's songs and set lists over the whole main window: the four
    set lists with the active one's 32 slots, the 128 songs with a search, and the six
    sections of the selected song. It mirrors the device values it shows by polling them
    through its own requests, writes every single change at once and reads it back, and
    runs the long work (clearing, copying, export and import) as one SongSetListThread at a
    time, during which it does not poll. Built once, hidden, by its slot; message thread. */
class SongSetListDlg : public juce::Component,
                       public juce::Button::Listener,
                       public juce::TextEditor::Listener,
                       public juce::ChangeListener,
                       public juce::DragAndDropContainer,
                       public VEXLResizableComponent,
                       public Vort3ComponentComm,
                       public SongTablesOwner,
                       public Vort3DropDownCtrl::Listener
{
public:
    static constexpr int kEffect = 1;
    static constexpr size_t kPollInterval = 7; // GLOBAL_REFRESH_RATE x 500 ms
    static constexpr int kMaxPendingForPoll = 19;
    static constexpr juce::uint32 kPanelColour = 0xffd5d5d5;
    static constexpr const char* kTitle = "Rigwright III";
    static constexpr const char* kManualPage = "https://support.rigwright.example/manual/songs-and-setlists";

    struct SERVICES
    {
        SkinManager* skin = nullptr;
        /** Null without a device manager: opening then skips the device part. */
        SongSetListDevice* device = nullptr;
        /** The main content's shared picker for the preset lists, once lent. */
        std::function<EditorPicker*()> presetPicker;
        /** The song picker; the dialog builds its own from the skin when none is given. */
        EditorPicker* songPicker = nullptr;
        /** Makes the thread of one job; by default a SongSetListThread on this transport. */
        std::function<std::unique_ptr<SongSetListThread> (const DEVICE_INFO&)> makeThread;
        /** The song search field is made when the dialog first shows: a text field keeps
            the framework's pointer watch (ten wake-ups a second) running while it lives. */
        bool searchWhenShown = false;
    };

    SongSetListDlg (const SERVICES& services, const VORT3_COMM_SERVICES& comm);
    ~SongSetListDlg() override;

    // The slot's calls
    void ShowDialog (uint8_t model);
    void CloseDialog();
    /** The main window's tick, shown or not. */
    void PeriodicUpdate();

    // Actions (message thread); the widgets' events reach them through the dispatch.
    void SelectActiveSetList (int setList);
    void RenameActiveSetList();
    void ShowSetListChooser();
    void SetSelectedSlotSong (int slotValue);
    void GoToSongNumber();
    void RenameSelectedSong();
    void RenameSection (int section);
    void TestSection (int section);
    void SetSectionPreset (int section);
    void SetSectionScene (int section);
    void ShowSectionMenu (int section);
    void ShowSongsMenu();
    void ShowSetListMenu();
    void ApplySongSearch();
    void ClearSongSearch();
    void ExportSongs();
    void ExportSetlists();
    void ImportSongs();
    void ImportSetlists();
    int GetSelectedSong() const;

    // SongTablesOwner
    void ShowSongPicker() override;
    void DeleteSelectedSlot() override;
    void ShowSongMenu (int song, juce::Component& at) override;
    void OnSongSelected() override;
    void WriteSetListSlot (int setList, int slot, int value) override;
    int GetActiveSetList() const override { return m_currentSetList.value; }
    SET_LIST_SLOTS GetActiveSlots() const override;

    // For tests and the showcase.
    SongSetListWidgets& GetWidgets() { return *m_widgets; }
    SetListTable& GetSetListTable() { return m_setListTable; }
    juce::TableListBox& GetSongsTable() { return m_songsTable; }
    SongsModel& GetSongsModel() { return m_songsModel; }
    EditorPicker* GetSongPicker() const { return m_songPicker; }
    const SongSetListThread* GetJob() const { return m_job.get(); }
    const PresetInfoCache& GetPresetInfo() const { return m_presetInfo; }
    juce::String GetSectionName (int section) const { return m_sectionNames[(size_t) section].text; }
    int GetSectionPreset (int section) const { return m_sectionPresets[(size_t) section].value; }
    int GetSectionScene (int section) const { return m_sectionScenes[(size_t) section].value; }
    juce::String GetSetListName (int setList) const { return m_setListNames[(size_t) setList].text; }
    bool AreControlsEnabled() const { return m_controlsEnabled; }

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void Rescale (bool applyTransform) override;
    void buttonClicked (juce::Button* button) override;
    void textEditorTextChanged (juce::TextEditor& editor) override;
    void textEditorReturnKeyPressed (juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed (juce::TextEditor& editor) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void ListAboutToShow (Vort3DropDownCtrl& dropDown) override;

    void OnParameterReply (SysExTransaction& transaction) override;
    void OnParamValue (const PARAM_VALUE& value) override;
    void OnParamValueEx (const PARAM_VALUE& value) override;

private:
    struct SET_LIST_CLIPBOARD
    {
        bool valid = false;
        int setList = 0;
        SET_LIST_SLOTS slots {};
    };

    void Poll();
    void RefreshPresetLists();
    void UpdateSetListControls();
    void UpdateSongAndSectionFields();
    void MonitorJob();
    void EnableControls (bool enabled);

    using JobStart = std::function<bool (SongSetListThread&)>;
    using ImportReader = std::function<juce::Result (SongSetListDlg&, const juce::File&)>;
    using ImportQuestion = std::function<juce::String (SongSetListDlg&, JobStart&)>;

    /** Starts a job on a new thread when none exists; false (nothing done) otherwise. */
    bool StartJob (const JobStart& start);
    /** Chooses a file, reads it into the dialog's array, asks and, on OK, starts the job
        the question names; the job slot is checked again once answered. */
    void ImportFile (const juce::String& title, const char* extension, const ImportReader& read,
                     const ImportQuestion& ask);
    bool HasJob() const { return m_job != nullptr; }
    void WriteValue (int paramId, int value);
    void WriteName (int firstParamId, const juce::String& text);
    void SelectSongRow (int row);
    void OnSetListMenuChoice (int id);
    void OnSongMenuChoice (int song, int id);
    void OnSectionMenuChoice (int section, int id);
    void ChooseExportFile (bool songs);
    /** The folder a chooser opens in: the setting's folder, else the documents. */
    static juce::File FolderOr (const juce::String& path);

    SERVICES m_services;
    DEVICE_INFO m_deviceInfo;
    DEVICE_CAPS m_deviceCaps {};
    juce::uint32 m_lastPoll = 0;
    bool m_controlsEnabled = true;

    REQUEST_TRACKER m_defaultScene, m_currentSetList, m_currentSong;
    std::array<REQUEST_TRACKER, kNumSetLists> m_setListNames;
    std::array<REQUEST_TRACKER, kSetListSlots> m_slots;
    std::array<REQUEST_TRACKER, kNumSongs> m_songNames;
    std::array<REQUEST_TRACKER, kSongSections> m_sectionNames, m_sectionPresets, m_sectionScenes;
    PresetInfoCache m_presetInfo;

    std::unique_ptr<SongSetListThread> m_job;
    SET_LIST_CLIPBOARD m_setListClipboard;
    bool m_songClipboardValid = false;
    SONG m_songClipboard;
    std::vector<SONG> m_songs;
    std::vector<SETLIST> m_setLists;
    bool m_exportSongs = false, m_exportSetLists = false;

    SongsTableLook m_songsLook;
    SongsModel m_songsModel;
    juce::TableListBox m_songsTable;
    SetListTable m_setListTable;
    SetListDropWriter m_dropWriter { *this, m_songsModel };
    std::unique_ptr<PickerWindow> m_ownPicker;
    EditorPicker* m_songPicker = nullptr;
    std::unique_ptr<SongSetListWidgets> m_widgets;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SongSetListDlg)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SongSetListDlg)
};
