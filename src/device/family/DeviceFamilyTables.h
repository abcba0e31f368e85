#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

/** One effect type of a device family; a family's table ends with a row whose index is -1. */
struct EFFECT_TYPE_ROW
{
    int32_t index;
    int32_t maxInstances;
    int32_t channelCount;
    int32_t paramCount;
    int32_t typeParamId;     // -1 = none
    int32_t sharedParamId;
    int32_t bypassParamId;
    int32_t mixParamId;
    int32_t mixLinkParamId;
    const char* name;        // null for the empty row 27
};

/** Consecutive block ids of one type: "Chorus 1" .. "Chorus 4" when count > 1,
    the name as it stands for a single id. Ends with a run whose type is -1. */
struct BLOCK_ID_RUN
{
    int32_t type;
    int32_t firstId;
    int32_t count;
    const char* name;
};

/** A block name that differs from its run's, or names an id that has no type row. */
struct BLOCK_NAME_ROW
{
    int32_t id;
    const char* name;
};

/** {effect type, parameter id}; a list ends with a row whose type is -1. */
struct TYPE_PARAM_ROW
{
    int32_t type;
    int32_t paramId;
};

/** {unit code, display suffix}; ends with a row whose code is -1. */
struct UNIT_ROW
{
    int32_t code;
    const char* suffix;
};

/** How a family treats ids at the top of its range. */
struct FAMILY_SHUNT_RULE
{
    uint16_t typeSixFrom;   // every id from here up is of type 6 ("Shunt")
    uint16_t shuntFirst;    // first shunt id
    int32_t shuntCount;     // 0 = the family has no shunts
};

/** The constant tables of one device family and the lookups every family shares.
    Built once from constant data, then read-only: any thread may call it. */
class DeviceFamilyTables
{
public:
    struct TYPE_ID_ROW
    {
        int32_t type;
        uint16_t blockId;
    };

    struct ID_NAME_ROW
    {
        int32_t id;
        juce::String name;
    };

    /** commonRuns holds the ids every family shares, ownRuns the family's further ids. */
    DeviceFamilyTables (const EFFECT_TYPE_ROW* types, const BLOCK_ID_RUN* commonRuns,
                        const BLOCK_ID_RUN* ownRuns, const BLOCK_NAME_ROW* renames,
                        const UNIT_ROW* units, FAMILY_SHUNT_RULE shuntRule);

    // Raw tables, in ascending block-id order.
    const std::vector<TYPE_ID_ROW>& TypeIds() const noexcept { return m_typeIds; }
    const std::vector<ID_NAME_ROW>& Names() const noexcept { return m_names; }
    int TypeCount() const noexcept { return m_typeCount; }

    /** The type's row, or null outside 0 .. TypeCount() - 1. */
    const EFFECT_TYPE_ROW* FindType (int type) const noexcept;
    /** The type of the id's row in the type/id table, -1 when it has none. */
    int FindTypeOfId (uint16_t id) const noexcept;
    int FirstIdOfType (int type) const noexcept;
    juce::String NameOfId (int id) const;

    // The shared algorithms; the family's own functions wrap them.
    bool IsShunt (uint16_t id) const noexcept;
    int GetEffectType (uint16_t id) const noexcept;
    bool IsValidBlockId (uint16_t id) const noexcept;
    void GetEffectIdsOfType (int type, juce::Array<uint16_t>& ids) const;
    bool IsSameEffectType (uint16_t a, uint16_t b) const noexcept;
    bool GetBlockName (uint16_t id, juce::String& text, bool dropInstance, bool shuntsNamed) const;
    bool GetEffectTypeName (int type, juce::String& text) const;
    bool GetBlockTypeName (uint16_t id, juce::String& text) const;
    int GetMaxInstances (int type) const noexcept;
    int GetChannelCount (int type) const noexcept;

    /** The row of an id 1 .. 1023 whose type is found, else null: what column getters read. */
    const EFFECT_TYPE_ROW* ColumnRow (uint16_t id) const noexcept;
    int GetParamCount (uint16_t id) const noexcept;
    /** A parameter column of the id's row (see ColumnRow), -1 when there is none. */
    int GetColumn (uint16_t id, int32_t EFFECT_TYPE_ROW::* column) const noexcept;
    static bool ColumnMatches (int column, uint16_t paramId) noexcept;

    /** True when the list holds {type of id, parameter}; never for 0 and shunts.
        When listed, the id's type comes back in type. */
    bool IsListed (const TYPE_PARAM_ROW* list, uint16_t id, uint16_t paramId, int* type = nullptr) const noexcept;
    bool GetListedParams (const TYPE_PARAM_ROW* list, uint16_t id, juce::Array<uint16_t>& params) const;

    /** A family's fixed tempo parameter of an effect type, -1 when it has none. */
    using FixedTempoOfType = int (*) (int type);
    /** The fixed tempo parameter of the id's type (ids 1 .. 1023 only). */
    bool IsFixedTempoParam (uint16_t id, uint16_t paramId, FixedTempoOfType fixedTempo) const;
    /** The fixed tempo parameter of the id's column row, -1 when there is none. */
    int GetFixedTempoParamId (uint16_t id, FixedTempoOfType fixedTempo) const;
    /** The fixed tempo parameter, or listed in either tempo-mode list; never for 0 and shunts. */
    bool IsTempoParam (uint16_t id, uint16_t paramId, FixedTempoOfType fixedTempo,
                       const TYPE_PARAM_ROW* modeList, const TYPE_PARAM_ROW* secondModeList) const;

    /** Code of the first unit whose suffix the text holds (code 0 rows never decide). */
    int GetUnitFromText (const juce::String& text, bool ignoreCase) const;
    juce::String GetUnitSuffixFromText (const juce::String& text) const;

    /** row + rows x column; -1 outside the grid. */
    static int GridCellIndex (unsigned row, unsigned column, int rows, int columns) noexcept;
    /** Row and column of a cell of the grid; false (outputs untouched) for other cells. */
    static bool GridCellPosition (int cell, int& row, int& column, int rows, int columns) noexcept;

    /** Value kinds counted from firstKind: firstKind gives 0 .. firstKindHigh, the next
        seven and firstKind + 12 .. + 14 give 0 .. 65534, firstKind + 10 gives 0 .. 6 and
        firstKind + 11 gives 0 .. 1; false (outputs untouched) for other kinds. */
    static bool GetValueRangeOfKind (int kind, int firstKind, int firstKindHigh, int& low, int& high) noexcept;

    /** Trims, keeps the digits and reads them; 1 .. sceneCount gives index value - 1. */
    static bool ParseSceneNumber (const juce::String& text, int& sceneIndex, int sceneCount);

    /** Block ids 0-201 (NULL to Performance), alike in every family. */
    static const BLOCK_ID_RUN* CommonBlockRuns();

private:
    const EFFECT_TYPE_ROW* m_types;
    const UNIT_ROW* m_units;
    FAMILY_SHUNT_RULE m_shuntRule;
    int m_typeCount = 0;
    std::vector<TYPE_ID_ROW> m_typeIds;
    std::vector<ID_NAME_ROW> m_names;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DeviceFamilyTables)
};
