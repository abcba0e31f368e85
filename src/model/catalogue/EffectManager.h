#pragma once

#include "model/catalogue/ValueListGroup.h"
#include "model/catalogue/EffectValueSet.h"

#include <memory>
#include <vector>

class EffectLayoutManager;

/** What the connected device says about its effect blocks: the definition store (per
    effect type and parameter: definition, value names, numbers, and the dynamic name
    lists the device manager keeps here) and the value store (last value of each
    parameter per block and channel). One instance, made by the singleton container.

    Threads: the definition store is filled by the device manager's job threads while
    the message thread reads it. Its structure (groups, lists, clears) is guarded by one
    lock, lookups hand out shared pointers, so a list a reader holds stays valid while
    the store is cleared or refilled; each list guards its own fields. The value store
    and the name operations are message-thread only. */
class EffectManager
{
public:
    EffectManager (int firstModifierId, int modifierCount);
    virtual ~EffectManager();

    // Definition store ---------------------------------------------------------------
    /** One definition from the payload of the device's definition reply (32 or 36 bytes). */
    virtual bool AddParamDefinition (uint16_t effectId, uint16_t paramId, const juce::MemoryBlock& reply) = 0;
    /** The list of (type of effectId, paramId); null for id 0, types 0 and 6 and absent lists. */
    virtual EffectValueListPtr GetValueList (uint16_t effectId, uint16_t paramId) const;
    /** Stores a definition: false for effect type 0; names and numbers stay. */
    bool StoreParamDefinition (uint16_t effectId, const PARAM_DEFINITION& definition);

    bool GetValueString (uint16_t effectId, uint16_t paramId, int index, juce::String& out) const;
    bool AppendValueString (uint16_t effectId, uint16_t paramId, const juce::String& text);
    bool AppendValueNumber (uint16_t effectId, uint16_t paramId, int32_t value);

    void ClearValueLists();
    void ClearValueListsModified();
    bool AreValueListsModified() const;
    bool HasValueLists() const;

    ValueListGroupPtr FindValueListGroup (int effectType) const;
    EffectValueListPtr FindValueListInGroup (const ValueListGroupPtr& group, uint16_t paramId) const;

    void SetFirmwareVersion (int major, int minor);
    void SetFirmwareBuildText (const void* text, int length);
    uint32_t GetFirmwareMajor() const;
    uint32_t GetFirmwareMinor() const;
    juce::MemoryBlock GetFirmwareBuild() const;

    /** Display text of a raw device value: the value name when there is one, else the
        converted number with the definition's precision. */
    bool GetValueDisplayText (uint16_t effectId, uint16_t paramId, uint16_t raw, juce::String& out) const;
    static float ConvertRawValue (const PARAM_DEFINITION& definition, uint16_t raw);

    // Definition cache ---------------------------------------------------------------
    /** Replaces the definition store with the cache file for the model and firmware.
        A missing file changes nothing; a damaged one is refused whole and leaves the
        store empty, so the definitions are read from the device again. */
    bool ReadEffectCache (const juce::String& folder, uint8_t model, int major, int minor);
    /** Writes the definition store through a temporary file; a failure is shown. */
    bool WriteEffectCache (const juce::String& folder, uint8_t model, int major, int minor);
    static void GetEffectCacheName (uint8_t model, juce::String& out);
    static void GetEffectCacheName (uint8_t model, int major, int minor, juce::String& out);

    // Diagnostic dumps (message thread; nothing in the editor offers them) -----------
    /** The values of one block, the parameter id being the position. */
    struct BLOCK_VALUES
    {
        uint16_t effectId = 0;
        std::vector<uint16_t> raw;
    };
    /** Comma-separated text files: each creates its folder, replaces an existing file and
        says whether it could be opened. */
    bool WriteParamCsv (const EffectLayoutManager* layouts, const juce::File& file, bool repeatTypeName) const;
    bool WriteModelListCsv (const juce::File& file) const;
    bool WriteValueTextCsv (const juce::File& file, const std::vector<BLOCK_VALUES>& values, bool withDefinition) const;
    bool WriteValueStoreCsv (const juce::File& file) const;
    /** The modifier records; this catalogue keeps none, so the file holds its header. */
    virtual bool WriteModifierCsv (const juce::File& file) const;
    /** One parameter's columns of the dumps: id, kind, units, precision, limits,
        multiplier, resolution, then the value names. */
    static juce::String DefinitionRow (uint16_t paramId, const EffectValueList* list);

    // Value store (message thread) -----------------------------------------------------
    bool StoreParamValue (int channel, const PARAM_VALUE& value);
    bool FindParameter (uint16_t effectId, uint16_t paramId, int channel, PARAM_VALUE& out) const;

    // Names (message thread) -----------------------------------------------------------
    bool GetParameterDisplayName (uint16_t effectId, uint16_t paramId, bool longName,
                                  const EffectLayoutManager* layouts, juce::String& out) const;
    virtual bool GetModifierName (uint16_t modifierId, const EffectLayoutManager* layouts, juce::String& out) const;
    void GetTypeValueName (uint16_t effectId, int channel, juce::String& out) const;

    int GetFirstModifierId() const { return m_firstModifierId; }
    int GetModifierCount() const { return m_modifierCount; }

protected:
    /** The list of (type, paramId) without folding; null when absent. */
    EffectValueListPtr FindList (int effectType, uint16_t paramId) const;

private:
    EffectValueListPtr FindOrCreateList (int effectType, uint16_t paramId);
    EffectValueSet* FindValueSet (uint16_t effectId) const;

    const int m_firstModifierId;
    const int m_modifierCount;

    mutable juce::CriticalSection m_storeLock; // guards everything down to m_groups
    uint32_t m_firmwareMajor = 0;
    uint32_t m_firmwareMinor = 0;
    char m_firmwareBuild[32] = {};
    std::vector<ValueListGroupPtr> m_groups;

    std::vector<std::unique_ptr<EffectValueSet>> m_effectValues;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectManager)
};
