#pragma once

#include "model/library/BlockLibraryManager.h"

#include <functional>
#include <vector>

/** What a block translation needs of the device link, the family tables and the
    preset translator. DefaultTranslationHooks gives the real ones; tests give fakes. */
struct BLOCK_TRANSLATION_HOOKS
{
    /** Reads block-data messages: the model byte of their header, block id and values. */
    std::function<bool (const juce::MemoryBlock&, uint8_t& model, int& blockId, std::vector<uint16_t>& values)> parse;
    std::function<int (uint8_t model, int blockId)> channelCount;
    std::function<int (uint8_t model, int blockId)> paramCount;
    std::function<int (uint8_t model, uint32_t major, uint32_t minor)> paramSpace;
    /** One channel's values from the source space into the target space (log folder first). */
    std::function<void (const juce::String& logFolder, uint8_t targetModel, uint8_t sourceModel, int targetSpace,
                        int sourceSpace, int blockId, int sourceCount, const uint16_t* sourceValues, uint16_t* targetValues,
                        int targetCount)>
        convert;
    /** Whether the block's parameters can be moved between the two layouts; without the
        hook every block is taken as carried. */
    std::function<bool (uint8_t targetModel, uint8_t sourceModel, int targetSpace, int sourceSpace, int blockId)> carried;
    /** The block-data messages, framed and laid out for the model the block goes to. */
    std::function<juce::MemoryBlock (uint8_t model, int blockId, int valueCount)> buildHeader;
    std::function<juce::MemoryBlock (uint8_t model, const uint16_t* values, int count)> buildChunk;
    std::function<juce::MemoryBlock (uint8_t model)> buildEnd;
};

/** The block library of the third-generation family: blocks saved by the connected
    model are accepted up to the device's own firmware; others go by the model rows.
    Provides the conversion of a block's values into a target model's parameter space. */
class Era3BlockLibraryManager : public BlockLibraryManager
{
public:
    Era3BlockLibraryManager();

    int CheckBlockCompatibility (const LIBRARY_BLOCK_HEADER* header, int32_t effectType, bool& translate) override;

    /** Re-packs the block-data messages in data for the target model: 0, 9 with data
        unchanged when the block cannot be converted, or 10 with data unchanged when its
        parameters cannot be carried to the target's layout. */
    int TranslateToModel (const DEVICE_INFO& header, uint8_t targetModel, juce::MemoryBlock& data);

    void SetTranslationHooks (BLOCK_TRANSLATION_HOOKS hooks);
    /** Block-data messages read and built by the device link, counts from the family
        tables; the conversion itself comes from the preset translator. */
    static BLOCK_TRANSLATION_HOOKS DefaultTranslationHooks();
    static constexpr int kValuesPerChunk = 256;

protected:
    /** Majors without the beta mark, compared first, then minors: negative when a is older. */
    static int CompareFirmware (int majorA, int minorA, int majorB, int minorB);

private:
    BLOCK_TRANSLATION_HOOKS m_hooks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3BlockLibraryManager)
};
