/*
 * Holds the last known device values for the songs dialog and turns them into the texts, lists and
 * targets its fields need. IsPollDue decides when Poll may run; Poll sends reads through Requests,
 * and the replies come back through TakeText and TakeValue, which work out from the parameter id
 * which mirror to fill. The active set list and the current song steer both ends: they choose
 * which slots and sections are read, and replies for another list or song are refused. The getters
 * work on the mirrors alone and send nothing.
 */
#include "tools/setlists/flows/SongSetListMirrors.h"

#include "device/family/PedlParamIds.h"

// In these id helpers the block number lands in b and is dropped, since kEffect already names it;
// p starts at 0, so an index for which the map writes nothing gives 0.
int SongSetListMirrors::SongNameId (int song) { uint16_t b, p = 0; SongNameParam (song, b, p); return p; }
int SongSetListMirrors::SetListNameId (int list) { uint16_t b, p = 0; SetListNameParam (list, b, p); return p; }
int SongSetListMirrors::SlotId (int list, int slot) { uint16_t b, p = 0; SetListEntryParam (list, slot, b, p); return p; }
int SongSetListMirrors::SectionNameId (int song, int k) { uint16_t b, p = 0; SongSectionNameParam (song, k, b, p); return p; }
int SongSetListMirrors::SectionPresetId (int song, int k) { uint16_t b, p = 0; SongSectionPresetParam (song, k, b, p); return p; }
int SongSetListMirrors::SectionSceneId (int song, int k) { uint16_t b, p = 0; SongSectionSceneParam (song, k, b, p); return p; }
int SongSetListMirrors::ActiveSetListId() { uint16_t b, p = 0; CurrentSetListParam (b, p); return p; }
int SongSetListMirrors::DefaultSceneId() { uint16_t b, p = 0; DefaultSceneParam (b, p); return p; }

SongSetListMirrors::SongSetListMirrors()
{
    // No song is selected yet: -1 fails the range check in Poll, so no sections are read before
    // SelectSong.
    m_currentSong.value = m_currentSong.previousValue = -1;
}

// Polling -------------------------------------------------------------------------------

bool SongSetListMirrors::IsPollDue (uint32_t now, uint32_t interval, int pendingRequests)
{
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 gives 32.
    // The interval must be exceeded, so 100 after a poll at 1000 is due at 1101. A refusal leaves
    // m_lastPoll alone, so a poll put off by a full queue runs at the first check after it drains.
    if (interval == 0 || now - m_lastPoll <= interval || pendingRequests > kMaxPendingForPoll)
        return false;
    m_lastPoll = now;
    return true;
}

void SongSetListMirrors::Poll (bool changed, Requests& requests)
{
    const auto read = [&requests] (REQUEST_TRACKER& mirror, int paramId, bool text) {
        if (text)
            requests.ReadText (paramId);
        else
            requests.ReadValue (paramId);
        mirror.MarkSent();
    };
    if (changed)
    {
        read (m_defaultScene, DefaultSceneId(), false);
        for (int s = 0; s < kNumSongs; ++s)
            read (m_songNames[(size_t) s], SongNameId (s), true);
        read (m_currentSetList, ActiveSetListId(), false);
        for (int l = 0; l < kNumSetLists; ++l)
            read (m_setListNames[(size_t) l], SetListNameId (l), true);
    }
    // This is the value held now. If the read sent above brings another set list, a later poll
    // reads the slots of that one.
    const int setList = m_currentSetList.value;
    if ((m_currentSetList.IsNew() || changed) && setList >= 0 && setList < kNumSetLists)
        for (int slot = 0; slot < kSetListSlots; ++slot)
            read (m_slots[(size_t) slot], SlotId (setList, slot), false);
    const int song = m_currentSong.value;
    // A new song costs three reads a section, 18 for the six; -1 (no song) reads nothing.
    if ((m_currentSong.IsNew() || changed) && song >= 0 && song < kNumSongs)
        for (int k = 0; k < kSongSections; ++k)
        {
            read (m_sectionNames[(size_t) k], SectionNameId (song, k), true);
            read (m_sectionPresets[(size_t) k], SectionPresetId (song, k), false);
            read (m_sectionScenes[(size_t) k], SectionSceneId (song, k), false);
        }
    // Until the next reply or selection, neither counts as new again.
    for (auto* mirror : { &m_currentSetList, &m_currentSong })
    {
        // The value itself stays, because TakeValue and IsSectionOfCurrentSong go on matching
        // replies against it.
        mirror->previousValue = mirror->value;
        mirror->replyCount = 0;
        mirror->pending = false;
        mirror->text = {};
    }
}

// Replies -------------------------------------------------------------------------------

bool SongSetListMirrors::IsSectionOfCurrentSong (int song, int section) const
{
    // A late reply for the song shown before would land in this song's fields.
    return song == m_currentSong.value && section >= 0 && section < kSongSections;
}

// Comparing the id built from the index with paramId accepts only the id Poll asked for; another
// parameter that maps to the same set list or song name falls through. An id that matches nothing
// returns Nothing and changes no mirror.
SongSetListMirrors::TAKEN SongSetListMirrors::TakeText (int paramId, const juce::String& text)
{
    int a = 0, b = 0;
    REQUEST_TRACKER* mirror = nullptr;
    TAKEN taken;
    if (SetListFromNameParam (paramId, a) && SetListNameId (a) == paramId && a >= 0 && a < kNumSetLists)
    {
        mirror = &m_setListNames[(size_t) a];
        taken = { Taken::SetListName, a };
    }
    else if (SongFromNameParam (paramId, a) && SongNameId (a) == paramId && a >= 0 && a < kNumSongs)
    {
        mirror = &m_songNames[(size_t) a];
        taken = { Taken::SongName, a };
    }
    else if (SongSectionFromNameParam (paramId, a, b) && IsSectionOfCurrentSong (a, b))
    {
        mirror = &m_sectionNames[(size_t) b];
        taken = { Taken::SectionName, b };
    }
    if (mirror != nullptr)
    {
        mirror->text = text;
        // Text is stored without Take, so the pending mark is cleared by hand.
        mirror->pending = false;
    }
    return taken;
}

SongSetListMirrors::TAKEN SongSetListMirrors::TakeValue (int paramId, int v, Requests& requests)
{
    int a = 0, b = 0;
    if (paramId == DefaultSceneId())
    {
        m_defaultScene.Take (v);
        return { Taken::DefaultScene, -1 };
    }
    if (paramId == ActiveSetListId())
    {
        // From here on, slot replies are matched against this set list, and late ones for the
        // previous list are refused.
        m_currentSetList.Take (v);
        return { Taken::ActiveSetList, -1 };
    }
    if (SetListFromEntryParam (paramId, a, b))
    {
        // Only the active set list's slots: a late reply for another would be copied,
        // pasted or dropped into the wrong set list.
        if (a != m_currentSetList.value || b < 0 || b >= kSetListSlots)
            return {};
        m_slots[(size_t) b].Take (v);
        return { Taken::Slot, b };
    }
    if (SongSectionFromPresetParam (paramId, a, b))
    {
        if (! IsSectionOfCurrentSong (a, b))
            return {};
        m_sectionPresets[(size_t) b].Take (v);
        // Preset values count from 1 and the cache from 0: a reply of 5 asks for preset 4, while 0
        // (no preset) asks for nothing. BeginRequest keeps sections that share a preset from
        // asking again.
        if (v >= 1 && v <= PresetInfoCache::kPresets && m_presetInfo.BeginRequest (v - 1))
            requests.ReadPresetInfo (v - 1);
        return { Taken::SectionPreset, b };
    }
    if (SongSectionFromSceneParam (paramId, a, b))
    {
        if (! IsSectionOfCurrentSong (a, b))
            return {};
        m_sectionScenes[(size_t) b].Take (v);
        return { Taken::SectionScene, b };
    }
    return {};
}

// What the fields show --------------------------------------------------------------------

SET_LIST_SLOTS SongSetListMirrors::GetActiveSlots() const
{
    SET_LIST_SLOTS slots {};
    for (int i = 0; i < kSetListSlots; ++i)
        slots[(size_t) i] = m_slots[(size_t) i].value;
    return slots;
}

// Slot values are song numbers from 1: 12 shows the name at index 11, and 0 is an empty slot,
// shown as empty text with true. On false the text is left untouched. The slot index is not
// checked, so it must be in range.
bool SongSetListMirrors::GetSlotText (int slot, juce::String& text) const
{
    const int v = m_slots[(size_t) slot].value;
    if (v == 0)
        text = {};
    else if (v >= 1 && v <= kNumSongs)
        text = m_songNames[(size_t) (v - 1)].text;
    else
        return false;
    return true;
}

juce::StringArray SongSetListMirrors::GetSetListNames() const
{
    juce::StringArray names;
    for (const auto& n : m_setListNames)
        names.add (n.text);
    return names;
}

juce::String SongSetListMirrors::GetSectionSceneText (int k) const
{
    const int s = GetSectionScene (k);
    return s == 0 ? juce::String ("Default") : "S" + juce::String (s);
}

juce::String SongSetListMirrors::GetSectionSceneName (int k) const
{
    const int p = GetSectionPreset (k), s = GetSectionScene (k);
    if (s == 0)
        return "(Default Scene)";
    // GetSceneName takes the preset from 0 but the scene from 1, so only p is reduced.
    if (p >= 1 && p <= PresetInfoCache::kPresets)
        return m_presetInfo.GetSceneName (p - 1, s);
    return {};
}

juce::String SongSetListMirrors::GetSectionPresetText (int k, int numberOffset) const
{
    const int p = GetSectionPreset (k);
    // A preset value of 1 shows as 0 with an offset of 0, and as 1 with an offset of 1.
    return p == 0 ? juce::String ("None") : juce::String (p - 1 + numberOffset);
}

// Appends to the arrays without clearing them, so they must come in empty for the selected row to
// fit.
void SongSetListMirrors::GetSceneChoices (int k, juce::StringArray& texts, juce::Array<int>& ids, int& selected) const
{
    const int p = GetSectionPreset (k), s = GetSectionScene (k);
    const bool known = p >= 1 && p <= PresetInfoCache::kPresets && m_presetInfo.IsValid (p - 1);
    for (int scene = 1; scene <= 8; ++scene)
    {
        texts.add (known ? ("S" + juce::String (scene) + ": " + m_presetInfo.GetSceneName (p - 1, scene)).trim()
                         : "S" + juce::String (scene));
        ids.add (scene);
    }
    texts.add ("Default");
    ids.add (0);
    // Rows count from 0: scene 3 is row 2, Default (0) is row 8 after the eight scenes, and a
    // value outside 0 to 8 falls back to row 0.
    selected = s == 0 ? 8 : (s >= 1 && s <= 8 ? s - 1 : 0);
}

bool SongSetListMirrors::GetTestTarget (int section, TEST_TARGET& out) const
{
    if (section < 0 || section >= kSongSections)
        return false;
    const int p = GetSectionPreset (section), s = GetSectionScene (section);
    if (p <= 0)
        return false;
    out.preset = p - 1;
    // Scene 0 stands when neither the section, the device default nor a read preset names one.
    // With preset value 12, section scene 0 and default scene 3, the target is preset 11, scene 2.
    out.scene = 0;
    if (s > 0)
        out.scene = s - 1;
    else if (m_defaultScene.value > 0)
        out.scene = m_defaultScene.value - 1;
    else if (p <= PresetInfoCache::kPresets && m_presetInfo.IsValid (p - 1))
        out.scene = m_presetInfo.GetStoredScene (p - 1);
    return true;
}

// Takes a snapshot by value, so later replies or another active set list do not alter the
// clipboard.
void SongSetListMirrors::CopyActiveSetList()
{
    m_clipboardValid = true;
    m_clipboardSetList = m_currentSetList.value;
    m_clipboardSlots = GetActiveSlots();
}
