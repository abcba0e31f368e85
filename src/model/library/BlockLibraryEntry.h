#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

/** One record of further block data; kind 0 for everything this program creates. */
struct LIBRARY_DATA_RECORD
{
    uint16_t kind = 0;
    uint16_t id = 0;
    juce::MemoryBlock data;
};

/** Result codes of reading a block file, adding an entry and the compatibility checks. */
enum BLOCK_LIBRARY_RESULT
{
    BLR_OKAY = 0,
    BLR_UNABLE_TO_OPEN = 1,
    BLR_INVALID_FORMAT = 2,
    BLR_INCOMPATIBLE_VERSION = 3,
    BLR_BAD_CHECKSUM = 4,
    BLR_INVALID_EFFECT_TYPE = 5,
    BLR_INVALID_XY_STATE = 6,
    BLR_DEVICE_MISMATCH = 7,
    BLR_FIRMWARE_INCOMPATIBLE = 8,
    BLR_EFFECT_TYPE_INCOMPATIBLE = 9,
    /** The block's parameters cannot be moved to the target model's layout. */
    BLR_SETTINGS_NOT_CARRIED = 10
};

/** One stored block: in memory as this entry, on disk as one ".blk" file.
    Owned by the block library once added; plain data, no locking of its own
    (the library guards its entries). */
class BlockLibraryEntry
{
public:
    BlockLibraryEntry();
    explicit BlockLibraryEntry (int32_t effectType);
    BlockLibraryEntry (const BlockLibraryEntry&) = delete;

    /** Copies every field, text, data block and record, then marks this entry modified. */
    BlockLibraryEntry& operator= (const BlockLibraryEntry& other);

    void SetDeviceVersion (uint16_t modelId, uint8_t major, uint8_t minor);
    void GetDeviceVersion (uint16_t& modelId, uint8_t& major, uint8_t& minor) const;
    void SetChannelState (bool perChannel, int32_t channel);
    bool GetChannelState (int32_t& channel) const;
    void SetName (const juce::String& name);
    void SetPresetName (const juce::String& name) { m_presetName = name; }
    void SetSecondFlag (bool stamp) { m_timestampFlag = stamp; }

    void SetBlockData (const juce::MemoryBlock& data, bool mark);
    void AddBlockData (const juce::MemoryBlock& data, bool mark);
    bool GetBlockData (juce::MemoryBlock& out) const;
    bool GetBlockDataAt (int index, juce::MemoryBlock& out) const;
    int GetNumBlockData() const { return (int) m_dataBlocks.size(); }
    void ClearBlockData (bool mark);

    void AddRecord (uint16_t id, const juce::MemoryBlock& data);
    void AddRecordOfKind (uint16_t kind, uint16_t id, const juce::MemoryBlock& data);
    int GetNumRecords() const { return (int) m_records.size(); }
    const LIBRARY_DATA_RECORD* GetRecord (int index) const;
    LIBRARY_DATA_RECORD* GetRecord (int index);
    void ClearRecords() { m_records.clear(); }
    void CopyDataFrom (const BlockLibraryEntry& other);
    void RenewUuid() { m_uuid = juce::Uuid(); }

    bool GetLegacyRecord (int index, uint8_t (&out)[68]) const;
    void AddLegacyRecords (const std::vector<juce::MemoryBlock>& records);

    int ParseFile (const juce::MemoryBlock& image);
    int LoadFromFile (const juce::String& path);
    int ReadV1 (const uint8_t* bytes, size_t length, size_t start);
    int ReadV2 (const uint8_t* bytes, size_t length, size_t start);
    int ReadV3 (const uint8_t* bytes, size_t length, size_t start);
    int ReadV4 (const uint8_t* bytes, size_t length, size_t start);
    int ReadV5 (const uint8_t* bytes, size_t length, size_t start);

    bool WriteFile (const juce::String& path);
    bool WriteV1 (const juce::String& path);
    bool WriteV5 (const juce::String& path);
    /** The file image the writer of that version would store (1 or 5). */
    juce::MemoryBlock BuildFileImage (int version) const;
    static bool UsesVersion1 (uint16_t modelId);

    void GetResultText (int code, juce::String& text) const;

    int32_t GetEffectType() const { return m_effectType; }
    void SetEffectType (int32_t type) { m_effectType = type; }
    uint16_t GetSourceEffectId() const { return m_sourceEffectId; }
    void SetSourceEffectId (uint16_t id) { m_sourceEffectId = id; }
    const juce::String& GetName() const { return m_name; }
    const juce::String& GetExtraText() const { return m_extraText; }
    const juce::String& GetPresetName() const { return m_presetName; }
    const juce::String& GetFilePath() const { return m_filePath; }
    void SetFilePath (const juce::String& path) { m_filePath = path; }
    const juce::Uuid& GetUuid() const { return m_uuid; }
    uint16_t GetEntryId() const { return m_entryId; }
    void SetEntryId (uint16_t id) { m_entryId = id; }
    bool IsModified() const { return m_modified; }
    void SetModified (bool modified) { m_modified = modified; }
    bool GetSecondFlag() const { return m_timestampFlag; }
    const std::vector<int32_t>& GetIntegerList() const { return m_integerList; }

    /** Renames without marking modified: the file keeps its old name. */
    void SetNameUnmarked (const juce::String& name) { m_name = name; }

    /** Set when the entry, saved on another model, was fitted to the connected one: its
        block's settings, or its modifiers, could not be carried (the data stays as saved
        and is never sent). Not stored in the file. */
    void SetNotCarried (bool settings, bool modifiers) { m_settingsNotCarried = settings; m_modifiersNotCarried = modifiers; }
    bool AreSettingsNotCarried() const { return m_settingsNotCarried; }
    bool AreModifiersNotCarried() const { return m_modifiersNotCarried; }

private:
    bool WriteImage (const juce::String& path, const juce::MemoryBlock& image);
    int ReadHead (const uint8_t* bytes, size_t length, size_t& pos);
    int ReadTail (const uint8_t* bytes, size_t length, size_t pos, int version);

    uint16_t m_modelId = 0;
    uint8_t m_firmwareMajor = 0;
    uint8_t m_firmwareMinor = 0;
    juce::Uuid m_uuid;
    uint16_t m_entryId = 0;
    bool m_modified = false;
    bool m_timestampFlag = true;
    juce::String m_filePath;
    int32_t m_effectType = 0;
    uint16_t m_sourceEffectId = 0;
    std::vector<int32_t> m_integerList;
    bool m_perChannel = false;
    int32_t m_channel = 0;
    juce::String m_name;
    juce::String m_extraText;
    juce::String m_presetName;
    std::vector<juce::MemoryBlock> m_dataBlocks;
    std::vector<LIBRARY_DATA_RECORD> m_records;
    bool m_settingsNotCarried = false;
    bool m_modifiersNotCarried = false;

    JUCE_LEAK_DETECTOR (BlockLibraryEntry)
};
