#pragma once

#include "model/library/BlockLibraryEntry.h"
#include "device/family/DeviceRecords.h"
#include "model/settings/GlobalConfiguration.h"
#include "core/GeneralHelpers.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <vector>

/** Which library entry is loaded in which block channel of the current preset. */
struct LIBRARY_BLOCK_REF
{
    int16_t effectId = 0;
    int32_t channel = -1; // -1: every channel of the block
    int16_t entryId = 0;
    bool unchanged = false;
};

/** The model and firmware of a block, as the compatibility check sees them. */
struct LIBRARY_BLOCK_HEADER
{
    int32_t model = 0;
    int32_t major = 0;
    int32_t minor = 0;
};

/** The block library: every stored block read from the ".blk" files of the Library
    folder, their unique names, ids and save paths, the log of unusable files and the
    references from the current preset's blocks to entries. One instance, owned by the
    singleton container. Used from the message thread, the device manager's job thread
    and the librarian's worker: every public call takes the library's own lock, and a
    caller that keeps entry pointers across calls holds GetLock() meanwhile. */
class BlockLibraryManager
{
public:
    BlockLibraryManager();
    virtual ~BlockLibraryManager();

    /** The settings that give the Library folder (BLOCKS_DEFS_DIR) and the content
        folder, read each time they are needed; not owned. */
    void SetConfiguration (const GlobalConfiguration* config);
    bool HasConfiguration() const;
    juce::String GetLibraryFolder() const;
    juce::String GetContentFolder() const;

    /** The wall clock that stamps new file names (tests give a fixed one). */
    void SetTimeSource (std::function<juce::Time()> now);

    void AddSupportedModels (const LIBRARY_MODEL_ROW* table);
    void CreateLibraryDirectory();
    void SetDeviceVersion (uint16_t model, uint8_t major, uint8_t minor);
    bool IsDeviceVersion (uint16_t model, uint8_t major, uint8_t minor) const;
    bool HasLogOutput() const;

    bool BeginLibraryScan();
    bool LoadNextBlockFile (juce::String& fileName, int32_t& result);
    bool LoadLibrary();
    uint16_t ImportBlockFile (const juce::String& path, int32_t& result, juce::String& errorText);
    uint16_t ImportBlockData (const juce::MemoryBlock& image, int32_t& result, juce::String& errorText);
    /** Checks a freshly read entry and, when it is usable, takes it over (entry is then null). */
    uint16_t AddLoadedEntry (std::unique_ptr<BlockLibraryEntry>& entry, int32_t& result);
    /** Adds a loaded entry, or logs why `source` could not be used; 0 when not added. */
    uint16_t AddOrReport (std::unique_ptr<BlockLibraryEntry>& entry, int32_t& result, juce::String& errorText,
                          const juce::String& source);
    int TranslateEntry (BlockLibraryEntry& entry);
    void SaveModifiedEntries();

    BlockLibraryEntry* AddEntry (std::unique_ptr<BlockLibraryEntry> entry, bool markModified, bool stampDevice);
    BlockLibraryEntry* CreateEntry (int32_t effectType);
    int GetNumEntries() const;
    BlockLibraryEntry* GetEntry (int index) const;
    BlockLibraryEntry* FindEntryByUuid (const juce::Uuid& uuid) const;
    BlockLibraryEntry* FindEntryById (uint16_t entryId) const;
    BlockLibraryEntry* FindEntryByName (int32_t effectType, const juce::String& name) const;
    BlockLibraryEntry* FindEntryByPath (const juce::String& path) const;
    bool IsNameUnique (int32_t effectType, const juce::String& name) const;
    /** Gives the entry the name and its file the name's file name beside it (a time stamp
        the old file name carries stays); an entry not yet saved only takes the name. False,
        with the reason in `refusal` and nothing changed, when another file has that name
        or the file cannot be renamed. */
    bool RenameEntry (BlockLibraryEntry& entry, const juce::String& name, juce::String& refusal);
    bool IsUuidUnique (const juce::Uuid& uuid) const;
    bool MakeUniqueName (int32_t effectType, const juce::String& name, juce::String& out) const;
    bool GetEffectTypes (juce::Array<int32_t>& types) const;
    bool GetEntriesOfType (int32_t effectType, juce::Array<juce::Uuid>& uuids) const;
    bool RemoveEntryByUuid (const juce::Uuid& uuid, bool deleteFile);
    bool RemoveEntryById (uint16_t entryId, bool deleteFile);
    void ClearEntries();

    void SetBlockRef (int16_t effectId, int32_t channel, int16_t entryId);
    void RemoveBlockRef (int16_t effectId, int32_t channel);
    void RemoveBlockRefs (int16_t effectId);
    void RemoveBlockRefsOfEntry (int16_t entryId);
    void ClearBlockRefs();
    bool FindBlockRef (int16_t entryId, int16_t& effectId, int32_t& channel) const;
    int32_t GetBlockRefEntry (int16_t effectId, int32_t channel) const;
    bool IsBlockRefUnchanged (int16_t effectId, int32_t channel) const;
    bool IsEntryRefUnchanged (int16_t entryId) const;
    bool MarkBlockRefChanged (int16_t effectId, int32_t channel);
    bool MarkBlockRefUnchanged (int16_t effectId, int32_t channel);
    bool MarkEntryRefChanged (int16_t entryId);
    int GetNumBlockRefs() const;
    LIBRARY_BLOCK_REF GetBlockRef (int index) const;

    /** The sub-folder name of an effect type's blocks; empty for types without one. */
    static juce::String GetEffectTypeFolderName (int effectType);

    const juce::CriticalSection& GetLock() const { return m_lock; }

    /** Whether a block of this model and firmware may be used, and must be translated. */
    virtual int CheckBlockCompatibility (const LIBRARY_BLOCK_HEADER* header, int32_t effectType, bool& translate);
    virtual int TranslateBlockData (const DEVICE_INFO& header, juce::MemoryBlock& data);

protected:
    /** False while the translation is the base's, which converts nothing. */
    virtual bool TranslatesBlockData() const { return false; }
    /** Whether the connected device family has a block of this effect type. */
    virtual bool HasBlockOfType (int32_t effectType) const;
    int BaseCompatibility (const LIBRARY_BLOCK_HEADER& header, bool& translate) const;

    uint16_t m_deviceModel = 0;
    uint8_t m_deviceMajor = 0;
    uint8_t m_deviceMinor = 0;

private:
    void LogLine (const juce::String& line);
    uint16_t TakeNextEntryId();
    juce::String BuildSavePath (const BlockLibraryEntry& entry, const juce::String& suffix) const;
    int FindEntryIndex (const juce::Uuid& uuid) const;

    juce::CriticalSection m_lock;
    const GlobalConfiguration* m_config = nullptr;
    std::function<juce::Time()> m_now;
    int16_t m_nextEntryId = 1;
    std::vector<std::unique_ptr<BlockLibraryEntry>> m_entries;
    std::vector<LIBRARY_BLOCK_REF> m_blockRefs;
    std::unique_ptr<juce::RangedDirectoryIterator> m_scan;
    bool m_scanStarted = false;
    std::unique_ptr<juce::FileLogger> m_log;
    bool m_logged = false;
    std::vector<LIBRARY_MODEL_ROW> m_supportedModels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BlockLibraryManager)
};
