/*
 * Writes parts of the catalogue out as comma-separated text files. Every Write method first gets
 * its stream from OpenDump, and its result tells whether that worked. The parameter dump copies
 * the group lists under the store lock, while the value store dump walks its records on the
 * message thread without one. DefinitionRow supplies the closing columns wherever a row describes
 * a parameter's definition, so the headings of those dumps end alike.
 */
#include "model/catalogue/EffectManager.h"

#include "core/GeneralHelpers.h"
#include <juce_events/juce_events.h>
#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"

namespace
{
constexpr int kDumpBufferSize = 16384;
constexpr int kLastEffectType = 60;

/** The dump's stream: the folder made, an old file removed; null when it cannot be opened. */
std::unique_ptr<juce::FileOutputStream> OpenDump (const juce::File& file)
{
    // A default-constructed File names no path, so there is no folder to make.
    if (file == juce::File())
        return nullptr;
    const auto folder = file.getParentDirectory();
    if (! folder.isDirectory() && folder.createDirectory().failed())
        return nullptr;
    // FileOutputStream opens an existing file at its end, so without the delete the new rows would
    // follow those of the previous dump.
    if (file.exists() && ! file.deleteFile())
        return nullptr;
    auto stream = std::make_unique<juce::FileOutputStream> (file, kDumpBufferSize);
    return stream->openedOk() ? std::move (stream) : nullptr;
}

juce::String Number (float value) { return juce::String (value); }

juce::String BlockName (uint16_t effectId)
{
    // The lookup's result is ignored: an id for which it leaves the text alone gives an empty
    // name, and the row is still written.
    juce::String name;
    GetBlockName (effectId, name);
    return name;
}

// One group's type and list pointers, copied so that the rows can be written after the store lock
// is released. The shared pointers keep the lists alive if the store is cleared meanwhile.
struct GROUP_SNAPSHOT
{
    int effectType = 0;
    std::vector<EffectValueListPtr> lists;
};
} // namespace

// Builds the columns from ParamId onwards. Without a list the id is followed by eight commas,
// which leaves the eight columns from Type to Strings empty.
juce::String EffectManager::DefinitionRow (uint16_t paramId, const EffectValueList* list)
{
    juce::String row (paramId);
    if (list == nullptr)
        return row + ",,,,,,,,";
    // One copy taken under the list's lock, so kind, units, precision and limits all belong to the
    // same definition even if a job thread replaces it now.
    const auto d = list->GetDefinition();
    row << "," << GetValueKindName (d.GetValueKind()) << "," << GetUnitsName (d.GetUnits()) << "," << d.GetPrecision()
        << "," << Number (d.lowLimit) << "," << Number (d.highLimit) << "," << Number (d.multiplier) << ","
        << Number (d.resolution) << ",";
    for (const auto& name : list->GetStrings())
        row << "," << name;
    return row;
}

// Writes one row per parameter, group by group. With repeatTypeName the type name stands in every
// row, otherwise only in the first row of its group.
bool EffectManager::WriteParamCsv (const EffectLayoutManager* layouts, const juce::File& file, bool repeatTypeName) const
{
    auto out = OpenDump (file);
    if (out == nullptr)
        return false;
    std::vector<GROUP_SNAPSHOT> groups;
    {
        // Held only while the pointers are copied: the name lookups and file writes below may be
        // slow and would keep other users of the store waiting.
        const juce::ScopedLock sl (m_storeLock);
        for (const auto& g : m_groups)
            groups.push_back ({ g->GetEffectType(), g->GetLists() });
    }

    *out << "EffectType, Param Label, ParamId, Type, Units, Precision, Low Limit, High Limit, Multiplier, Resolution, Strings\n";
    for (const auto& group : groups)
    {
        juce::String typeName;
        GetEffectTypeName (group.effectType, typeName);
        // Parameter names are asked for by block, so one block id stands for the type. A negative
        // result means there is none, and the label stays empty.
        const int block = GetEffectIdOfType (group.effectType);
        bool first = true;
        for (const auto& list : group.lists)
        {
            juce::String label;
            if (block >= 0)
                GetParameterDisplayName ((uint16_t) block, list->GetParamId(), true, layouts, label);
            *out << (first || repeatTypeName ? typeName : juce::String()) << "," << label << ","
                 << DefinitionRow (list->GetParamId(), list.get()) << "\n";
            first = false;
        }
    }
    return true;
}

// Writes a row for each effect type: its label, the number of its block ids and the names of its
// type parameter's values in one quoted field. A type without blocks still gets a row, with count
// 0 and empty quotes.
bool EffectManager::WriteModelListCsv (const juce::File& file) const
{
    auto out = OpenDump (file);
    if (out == nullptr)
        return false;
    // Both ends are included. Type 0, which GetEffectType gives for an id it does not know, gets
    // no row.
    for (int type = 1; type <= kLastEffectType; ++type)
    {
        juce::String label;
        GetEffectTypeName (type, label);
        juce::Array<uint16_t> ids;
        GetEffectIdsOfType (type, ids);
        juce::StringArray names;
        if (! ids.isEmpty())
        {
            // The first block is enough, because a value list is shared by every block of its
            // type.
            const int typeParam = GetTypeParamId (ids.getFirst());
            // The sign is tested before the cast, as -1 would turn into parameter id 65535.
            if (const auto list = typeParam >= 0 ? GetValueList (ids.getFirst(), (uint16_t) typeParam) : nullptr)
                for (auto name : list->GetStrings())
                {
                    FormatLabelCase (name);
                    names.add (name);
                }
        }
        *out << label << "," << ids.size() << ",\"" << names.joinIntoString (",") << "\"\n";
    }
    return true;
}

bool EffectManager::WriteValueTextCsv (const juce::File& file, const std::vector<BLOCK_VALUES>& values,
                                       bool withDefinition) const
{
    auto out = OpenDump (file);
    if (out == nullptr)
        return false;
    *out << (withDefinition ? "EffectType, Raw Value, Display Value, ParamId, Type, Units, Precision, Low Limit, "
                              "High Limit, Multiplier, Resolution, Strings\n"
                            : "EffectType, ParamId, Raw Value, Display Value\n");
    for (const auto& block : values)
    {
        const auto name = BlockName (block.effectId);
        for (size_t i = 0; i < block.raw.size(); ++i)
        {
            // The position in the raw array is the parameter id: raw[12] is the value of parameter
            // 12.
            const auto paramId = (uint16_t) i;
            juce::String text;
            if (! GetValueDisplayText (block.effectId, paramId, block.raw[i], text))
                text = "<No Value>";
            *out << name << ",";
            // DefinitionRow starts with the id, so it is written here only in the short layout.
            // Otherwise it would appear twice.
            if (! withDefinition)
                *out << (int) paramId << ",";
            *out << (int) block.raw[i] << "," << text;
            // The temporary shared pointer lives until the end of this statement, so the list
            // cannot go while its row is built.
            if (withDefinition)
                *out << "," << DefinitionRow (paramId, GetValueList (block.effectId, paramId).get());
            *out << "\n";
        }
    }
    return true;
}

bool EffectManager::WriteValueStoreCsv (const juce::File& file) const
{
    // EffectValueSet has no lock and belongs to the message thread.
    JUCE_ASSERT_MESSAGE_THREAD
    auto out = OpenDump (file);
    if (out == nullptr)
        return false;
    *out << "EffectType, Param Value, Knob Position, Low Limt, High Limit, Display String, ParamId, Type, Units, "
            "Precision, Low Limit, High Limit, Multiplier, Resolution, Strings\n";
    for (const auto& set : m_effectValues)
    {
        // One row for each channel-0 record the block holds, by parameter id: counting ids
        // up to the number of records would skip the higher ids and list ones never read.
        const auto name = BlockName (set->GetEffectId());
        // The search ends at the last record found: with ids 3 and 40 stored it stops after 40.
        // The counter is an int because a 16-bit one would wrap at 0xFFFF and never fail the test.
        for (int id = 0, found = 0; id <= 0xFFFF && found < set->GetNumValues (0); ++id)
        {
            const auto* record = set->Find (0, (uint16_t) id);
            if (record == nullptr)
                continue;
            ++found;
            // The value, knob position and the two limits: this editor keeps none of them.
            *out << name << ",0,0,0,0," << record->text << ","
                 << DefinitionRow ((uint16_t) id, GetValueList (set->GetEffectId(), (uint16_t) id).get()) << "\n";
        }
    }
    return true;
}

bool EffectManager::WriteModifierCsv (const juce::File& file) const
{
    auto out = OpenDump (file);
    if (out == nullptr)
        return false;
    *out << "Modifier Id, Effect Id, Parameter Id, Modifier Param, Modifier Value, Modifier String\n";
    return true;
}
