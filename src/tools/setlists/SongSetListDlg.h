#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "editor/EditorPicker.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "skin/VEXLResizableComponent.h"
#include "tools/setlists/SetListDropWriter.h"
#include "tools/setlists/SetListTable.h"
#include "tools/setlists/SongTablesOwner.h"
#include "tools/setlists/SongsModel.h"
#include "tools/setlists/flows/SongSetListJobs.h"
#include "tools/setlists/flows/SongSetListMirrors.h"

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
    sections of the selected song. It owns the widgets, the two tables and the song picker;
    the device values it shows live in SongSetListMirrors, filled by its own requests, and
    the long work (clearing, copying, export and import) runs in SongSetListJobs, one
    thread at a time, during which it does not poll. It writes every single change at
    once and reads it back. Built once, hidden, by its slot; message thread. */
class SongSetListDlg : public juce::Component,
                       public juce::Button::Listener,
                       public juce::TextEditor::Listener,
                       public juce::ChangeListener,
                       public juce::DragAndDropContainer,
                       public VEXLResizableComponent,
                       public Vort3ComponentComm,
                       public SongTablesOwner,
                       public Vort3DropDownCtrl::Listener,
                       private SongSetListMirrors::Requests
{
public:
    static constexpr int kEffect = SongSetListMirrors::kEffect;
    static constexpr size_t kPollInterval = 7; // GLOBAL_REFRESH_RATE x 500 ms
    static constexpr juce::uint32 kPanelColour = 0xffd5d5d5;
    static constexpr const char* kTitle = SongSetListJobs::kTitle;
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
    int GetActiveSetList() const override { return m_mirrors.GetActiveSetList(); }
    SET_LIST_SLOTS GetActiveSlots() const override;

    // For tests and the showcase.
    SongSetListWidgets& GetWidgets() { return *m_widgets; }
    SetListTable& GetSetListTable() { return m_setListTable; }
    juce::TableListBox& GetSongsTable() { return m_songsTable; }
    SongsModel& GetSongsModel() { return m_songsModel; }
    EditorPicker* GetSongPicker() const { return m_songPicker; }
    const SongSetListThread* GetJob() const { return m_jobs.GetJob(); }
    const SongSetListMirrors& GetMirrors() const { return m_mirrors; }
    const PresetInfoCache& GetPresetInfo() const { return m_mirrors.GetPresetInfo(); }
    juce::String GetSectionName (int section) const { return m_mirrors.GetSectionName (section); }
    int GetSectionPreset (int section) const { return m_mirrors.GetSectionPreset (section); }
    int GetSectionScene (int section) const { return m_mirrors.GetSectionScene (section); }
    juce::String GetSetListName (int setList) const { return m_mirrors.GetSetListName (setList); }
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
    // SongSetListMirrors::Requests
    void ReadText (int paramId) override { RequestParamValue (kEffect, paramId); }
    void ReadValue (int paramId) override { RequestParamValueEx (kEffect, paramId); }
    void ReadPresetInfo (int preset) override;

    void Poll();
    void RefreshPresetLists();
    void UpdateSetListControls();
    void UpdateSongAndSectionFields();
    /** Lights the test button of the section last tested while its song is shown, no other. */
    void ShowTestedSection();
    void MonitorJob();
    void EnableControls (bool enabled);

    using JobStart = SongSetListJobs::JobStart;

    bool StartJob (const JobStart& start) { return m_jobs.Start (start); }
    bool HasJob() const { return m_jobs.HasJob(); }
    void WriteValue (int paramId, int value);
    void WriteName (int firstParamId, const juce::String& text);
    void SelectSongRow (int row);
    void OnSetListMenuChoice (int id);
    void OnSongMenuChoice (int song, int id);
    void OnSectionMenuChoice (int section, int id);
    /** The menu's choice, 0 when none or when the dialog went while it was open. */
    int ShowMenu (const juce::PopupMenu& menu, juce::Component* target);
    /** Asks the question and starts the job on OK. */
    void ConfirmJob (const juce::String& question, JobStart start);
    std::unique_ptr<SongSetListThread> MakeThread();

    SERVICES m_services;
    DEVICE_INFO m_deviceInfo;
    DEVICE_CAPS m_deviceCaps {};
    bool m_controlsEnabled = true;

    SongSetListMirrors m_mirrors;
    SongSetListJobs m_jobs { [this] { return MakeThread(); } };
    bool m_exportSongs = false, m_exportSetLists = false;
    /** The section last tested and its song: only its button is lit, and only on that song. */
    int m_testedSong = -1, m_testedSection = -1;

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
