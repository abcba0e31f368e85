#pragma once

#include "device/presets/PresetTranslator.h"
#include "device/family/DeviceRecords.h"
#include "device/presets/PresetFamilyInfo.h"
#include "device/presets/PresetGrid.h"

#include <memory>
#include <vector>

/*  Adds the third-generation models (16, 17, 18, 20, 21) to the preset codec:
    checks and unpacks their packed presets, converts between models 16, 17 and 18
    (fitting the grid, dropping what the target lacks, converting parameters) and
    logs what it dropped to "preset_translator.log". One object per thread at a
    time; the shared one is serialised by its callers. */
class PresetTranslatorEra3 : public PresetTranslator
{
public:
    /** Uses the family definitions of the third-generation models. */
    explicit PresetTranslatorEra3 (const juce::String& logFolder);
    /** `family` answers the per-model block questions and must outlive the translator. */
    PresetTranslatorEra3 (const juce::String& logFolder, const PresetFamilyInfo& family);
    ~PresetTranslatorEra3() override;

    bool Translate (uint8_t targetModel) override;
    bool LoadTemplate (uint8_t model) override;
    /** The grid of the parsed preset. False, with an error code, when the data is too
        short, fails its CRC or cannot be unpacked. */
    bool GetPresetGrid (PresetGrid& grid) override;

    bool TranslatePreset (uint8_t source, uint8_t target);
    void Log (const juce::String& line);

    /** Block ids, in record order, that the last translation kept but whose settings it
        could not carry to the target's layout: their records hold no values, so the unit
        gives them the type's defaults as to a block newly placed. */
    const std::vector<int>& GetBlocksNotCarried() const { return m_notCarried; }

    /** Parameter space number of a firmware version on a model; 0 when unknown. */
    static uint16_t GetParamSpaceIndex (uint8_t model, uint32_t major, uint32_t minor);
    static uint16_t GetParamSpaceIndex (const DEVICE_INFO& info) { return GetParamSpaceIndex (info.model, info.major, info.minor); }
    static int MapParamSpace (uint8_t target, uint8_t source, int space);
    /** The firmware version whose row has the largest space number not above `space`;
        false for models without a version table or a space below the first row. */
    static bool GetFirmwareOfSpace (uint8_t model, int space, int& major, int& minor);

    static int GetGridCells (uint8_t model);
    static int GetPackedSize (uint8_t model);
    static int GetCapacityWords (uint8_t model);

private:
    bool CheckAndUnpack (uint8_t model);
    bool BuildTargetGrid (uint8_t source, uint8_t target);
    int FreeShunt() const;
    bool Fits (uint8_t target, int blockId);
    void LogRemoval (int blockId, bool space);

    const PresetFamilyInfo& m_family;
    juce::String m_logFolder;
    std::unique_ptr<juce::FileLogger> m_log;
    std::vector<uint8_t> m_body;
    uint16_t m_space = 0;
    uint16_t m_marker = 0;
    uint16_t m_crc = 0;
    std::vector<GRID_CELL> m_sourceCells;
    std::vector<uint8_t> m_presetWide;
    int m_targetSpace = 0;
    int m_taken = 0;
    PresetGrid m_grid;
    std::vector<int> m_notCarried;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetTranslatorEra3)
};
