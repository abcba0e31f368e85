#pragma once

#include "model/catalogue/VEXLEffectParam.h"
#include "tools/setlists/flows/PresetInfoCache.h"
#include "tools/setlists/flows/SetListDropRules.h"
#include "tools/setlists/flows/SongRecords.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

/** The device values the songs dialog shows, mirrored from its own polling: the default
    scene, the active set list with its name and 32 slots, the 128 song names, the six
    sections of the current song, the presets' scene names, and the set-list clipboard.
    It decides what a poll reads and which replies it keeps (only those of the active set
    list and the current song), and what a section test selects. Owned by the songs
    dialog; message thread. */
class SongSetListMirrors
{
public:
    /** The block that carries every song and set-list parameter. */
    static constexpr int kEffect = 1;
    /** More requests than this waiting on the transport put the poll off. */
    static constexpr int kMaxPendingForPoll = 19;

    /** The reads a poll makes, sent by the dialog's own requests. */
    class Requests
    {
    public:
        virtual ~Requests() = default;
        virtual void ReadText (int paramId) = 0;
        virtual void ReadValue (int paramId) = 0;
        /** The preset's scene names and stored scene (0-based preset). */
        virtual void ReadPresetInfo (int preset) = 0;
    };

    /** Which mirror a reply changed; Nothing for a reply the mirrors refuse. */
    enum class Taken
    {
        Nothing,
        DefaultScene,
        ActiveSetList,
        SetListName,
        SongName,
        Slot,
        SectionName,
        SectionPreset,
        SectionScene
    };
    struct TAKEN
    {
        Taken what = Taken::Nothing;
        int index = -1; // the set list, song, slot or section
    };

    /** A preset and scene to select, both 0-based. */
    struct TEST_TARGET
    {
        int preset = 0, scene = 0;
    };

    // The parameters of the songs block.
    static int SongNameId (int song);
    static int SetListNameId (int setList);
    static int SlotId (int setList, int slot);
    static int SectionNameId (int song, int section);
    static int SectionPresetId (int song, int section);
    static int SectionSceneId (int song, int section);
    static int ActiveSetListId();
    static int DefaultSceneId();

    SongSetListMirrors();

    /** True, with the poll's time taken, when `interval` (0: never) has passed since the
        last poll and no more than kMaxPendingForPoll requests wait. */
    bool IsPollDue (uint32_t now, uint32_t interval, int pendingRequests);
    /** Reads what a poll needs: everything but the slots and sections when the block's
        state changed, the active set list's slots when it or the state changed, the
        current song's sections when it or the state changed. */
    void Poll (bool stateChanged, Requests& requests);

    TAKEN TakeText (int paramId, const juce::String& text);
    /** A section preset reply asks for the preset's scene names once. */
    TAKEN TakeValue (int paramId, int value, Requests& requests);
    bool TakePresetInfo (const juce::MemoryBlock& block) { return m_presetInfo.Take (block); }
    /** The song the dialog shows now (-1 none). */
    void SelectSong (int song) { m_currentSong.Take (song); }

    int GetActiveSetList() const { return m_currentSetList.value; }
    int GetCurrentSong() const { return m_currentSong.value; }
    int GetDefaultScene() const { return m_defaultScene.value; }
    int GetSlot (int slot) const { return m_slots[(size_t) slot].value; }
    SET_LIST_SLOTS GetActiveSlots() const;
    /** The song name a slot shows: false for a value that names no song. */
    bool GetSlotText (int slot, juce::String& text) const;
    const juce::String& GetSongName (int song) const { return m_songNames[(size_t) song].text; }
    const juce::String& GetSetListName (int setList) const { return m_setListNames[(size_t) setList].text; }
    juce::StringArray GetSetListNames() const;
    const juce::String& GetSectionName (int section) const { return m_sectionNames[(size_t) section].text; }
    int GetSectionPreset (int section) const { return m_sectionPresets[(size_t) section].value; }
    int GetSectionScene (int section) const { return m_sectionScenes[(size_t) section].value; }
    const PresetInfoCache& GetPresetInfo() const { return m_presetInfo; }

    /** The section's scene as its field shows it ("Default", "S3") and the scene's name
        ("(Default Scene)", the preset's scene name once read). */
    juce::String GetSectionSceneText (int section) const;
    juce::String GetSectionSceneName (int section) const;
    /** The section's preset as its field shows it: "None" or the preset's number. */
    juce::String GetSectionPresetText (int section, int numberOffset) const;
    /** The scene list of a section: S1 to S8, named once the preset's names are read,
        then "Default" (id 0); the row of the section's scene. */
    void GetSceneChoices (int section, juce::StringArray& texts, juce::Array<int>& ids, int& selected) const;
    /** What testing a section selects: its scene, else the device's default scene, else the
        preset's stored one. False for a section without a preset. */
    bool GetTestTarget (int section, TEST_TARGET& out) const;

    void CopyActiveSetList();
    bool HasSetListClipboard() const { return m_clipboardValid; }
    int GetClipboardSetList() const { return m_clipboardSetList; }
    const SET_LIST_SLOTS& GetClipboardSlots() const { return m_clipboardSlots; }

private:
    bool IsSectionOfCurrentSong (int song, int section) const;

    uint32_t m_lastPoll = 0;
    REQUEST_TRACKER m_defaultScene, m_currentSetList, m_currentSong;
    std::array<REQUEST_TRACKER, kNumSetLists> m_setListNames;
    std::array<REQUEST_TRACKER, kSetListSlots> m_slots;
    std::array<REQUEST_TRACKER, kNumSongs> m_songNames;
    std::array<REQUEST_TRACKER, kSongSections> m_sectionNames, m_sectionPresets, m_sectionScenes;
    PresetInfoCache m_presetInfo;

    bool m_clipboardValid = false;
    int m_clipboardSetList = 0;
    SET_LIST_SLOTS m_clipboardSlots {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SongSetListMirrors)
};
