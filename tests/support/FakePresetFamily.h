#pragma once

#include "device/presets/PresetFamilyInfo.h"

#include <array>
#include <map>
#include <set>
#include <vector>

/*  A hand-made family for translation tests: live numbering for the ids used
    (modifiers 3-34, amps 58-61, cabs 62-65, reverbs 66-69, shunts 1024-1087) plus
    a pitch shifter at 110, a huge block at 120, an IR Player at 150 and a NAM Player at 206. Counts can be changed per test. */
class FakePresetFamily final : public PresetFamilyInfo
{
public:
    int GetParamCount (uint8_t model, int id) const override
    {
        if (auto it = paramCounts.find (id); it != paramCounts.end())
            return it->second;
        return Known (model) && GetEffectType (id) > 0 && GetEffectType (id) != 6 ? 10 : 0;
    }
    int GetChannelCount (uint8_t model, int id) const override
    {
        const int t = GetEffectType (id);
        return Known (model) && t > 0 && t != 6 ? (t == 3 ? 1 : 4) : 0;
    }
    bool IsValidBlockId (uint8_t model, int id) const override
    {
        return Known (model) && GetEffectType (id) >= 0 && missing.count ({ model, id }) == 0;
    }
    bool IsShunt (uint8_t model, int id) const override
    {
        return model >= 16 && model <= 18 && id >= 1024 && id <= 1087;
    }
    int GetEffectType (int id) const override
    {
        if (id >= 3 && id <= 34) return 3;
        if (id >= 58 && id <= 61) return 10;
        if (id >= 62 && id <= 65) return 11;
        if (id >= 66 && id <= 69) return 12;
        if (id == 110) return 23;
        if (id == 150) return 55; // IR Player
        if (id == 206) return 60; // NAM Player
        if (id == 120) return 24;
        if (id >= 1024 && id <= 1087) return 6;
        if (id == 2) return 2;
        if (id == 200) return 57;
        if (id == 201) return 58;
        return -1;
    }
    // Model 17's list lacks block 66 and is shifted by one against the others'.
    int MapPedlFunctionId (uint8_t model, int, int, bool, int direction, int value) const override
    {
        const std::vector<int> wide { 58, 66, 62, 2 }, narrow { 0, 58, 62, 2 };
        const auto& list = model == 17 ? narrow : wide;
        if (direction == 0)
            return juce::isPositiveAndBelow (value, (int) list.size()) ? list[(size_t) value] : 0;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == value)
                return (int) i;
        return -1;
    }
    juce::String GetBlockName (int id) const override
    {
        if (id >= 58 && id <= 61) return "Amp " + juce::String (id - 57);
        if (id >= 66 && id <= 69) return "Reverb " + juce::String (id - 65);
        if (id >= 1024) return "Shunt";
        return "Block " + juce::String (id);
    }

    bool HasParamIndexTable (int type) const override { return indexTables.count (type) != 0; }
    int LookUpParamIndex (int type, int from, int to, int index) const override
    {
        return Find (indexTables, type, from, to, index);
    }
    int LookUpValue (int type, int from, int to, int value) const override { return Find (valueTables, type, from, to, value); }

    /** An index table whose rows keep every index 0 .. rows - 1 in all six columns. */
    void HoldIdentityTable (int type, int rows)
    {
        auto& table = indexTables[type];
        for (int16_t i = 0; i < rows; ++i)
            table.push_back ({ i, i, i, i, i, i });
    }

    std::map<int, int> paramCounts;
    std::set<std::pair<int, int>> missing; // {model, id} the model lacks
    std::map<int, std::vector<std::array<int16_t, 6>>> indexTables; // by effect type, layout columns
    std::map<int, std::vector<std::array<int16_t, 6>>> valueTables; // by effect type, model columns 0-3

private:
    static bool Known (uint8_t m) { return m >= 16 && m <= 21 && m != 19; }
    static int Find (const std::map<int, std::vector<std::array<int16_t, 6>>>& tables, int type, int from, int to, int v)
    {
        const auto it = tables.find (type);
        if (it == tables.end() || from < 0 || to < 0 || from > 5 || to > 5)
            return -1;
        for (const auto& row : it->second)
            if (row[(size_t) from] == v)
                return row[(size_t) to];
        return -1;
    }
};
