/*
 * Decides whether a stored block fits the connected device and rewrites a block's messages for
 * another model's parameter layout. A block of the connected model is judged by firmware alone; a
 * block of another model goes to the base class. TranslateToModel parses the messages into values,
 * converts them channel by channel and builds new messages, reaching the device link and the
 * family tables through m_hooks. The constructor installs the default hooks and
 * SetTranslationHooks can swap them. The check, the swap and the translation hold the library
 * lock, so hooks cannot change in the middle of a translation.
 */
#include "model/library/Era3BlockLibraryManager.h"

#include "device/link/TransferMessages.h"
#include "device/presets/BlockParamConversion.h"
#include "device/presets/Era3PresetFamilyInfo.h"
#include "device/presets/PresetTranslatorEra3.h"

namespace
{
// The MemoryBlock copies the bytes, so the result outlives the message it came from.
juce::MemoryBlock RawBytes (const juce::MidiMessage& message)
{
    return juce::MemoryBlock (message.getRawData(), (size_t) message.getRawDataSize());
}
} // namespace

Era3BlockLibraryManager::Era3BlockLibraryManager() : m_hooks (DefaultTranslationHooks()) {}

BLOCK_TRANSLATION_HOOKS Era3BlockLibraryManager::DefaultTranslationHooks()
{
    BLOCK_TRANSLATION_HOOKS h;
    h.parse = [] (const juce::MemoryBlock& data, uint8_t& model, int& blockId, std::vector<uint16_t>& values)
    {
        BLOCK_DATA block;
        // The model comes from the raw header, the rest from the parsed block. On failure blockId
        // and values keep what the caller passed.
        if (! ParseSysExHeaderModel (data, model) || ! ParseBlockDataMessages (data, block))
            return false;
        blockId = block.blockId;
        values.clear();
        for (auto v : block.values)
            values.push_back ((uint16_t) v);
        return true;
    };
    h.channelCount = [] (uint8_t model, int blockId) { return GetChannelCountForModel (model, (uint16_t) blockId); };
    h.paramCount = [] (uint8_t model, int blockId) { return GetParamCountForModel (model, (uint16_t) blockId); };
    h.paramSpace = [] (uint8_t model, uint32_t major, uint32_t minor)
    { return (int) PresetTranslatorEra3::GetParamSpaceIndex (model, major, minor); };
    // The conversion keeps no log of its own for stored blocks, so the log folder is unused.
    h.convert = [] (const juce::String&, uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int blockId,
                    int sourceCount, const uint16_t* sourceValues, uint16_t* targetValues, int targetCount)
    {
        ConvertBlockParams (target, source, targetSpace, sourceSpace, blockId, sourceCount, sourceValues, targetValues,
                            targetCount, nullptr);
    };
    h.carried = [] (uint8_t target, uint8_t source, int targetSpace, int sourceSpace, int blockId)
    {
        // The layout check goes by effect type, so the block id is looked up in the family table
        // first.
        return IsBlockLayoutCarried (target, source, targetSpace, sourceSpace,
                                     Era3PresetFamilyInfo::Get().GetEffectType (blockId));
    };
    h.buildHeader = [] (uint8_t model, int blockId, int count)
    {
        juce::MidiMessage m;
        BuildBlockDataHeader (m, model, blockId, count);
        return RawBytes (m);
    };
    h.buildChunk = [] (uint8_t model, const uint16_t* values, int count)
    {
        // The chunk builder takes 32-bit values, so the 16-bit ones are widened into a copy that
        // lives until the message is built.
        std::vector<int32_t> wide (values, values + count);
        juce::MidiMessage m;
        BuildBlockDataChunk (m, model, wide.data(), count, count);
        return RawBytes (m);
    };
    h.buildEnd = [] (uint8_t model)
    {
        juce::MidiMessage m;
        BuildBlockDataEnd (m, model);
        return RawBytes (m);
    };
    return h;
}

int Era3BlockLibraryManager::CompareFirmware (int majorA, int minorA, int majorB, int minorB)
{
    // Bit 0x40 of a major is the beta mark: 0x43 becomes 3, so 0x43.2 equals 3.2 and 0x43.5 is
    // newer than 3.2.
    majorA &= ~0x40;
    majorB &= ~0x40;
    if (majorA != majorB)
        return majorA < majorB ? -1 : 1;
    return minorA < minorB ? -1 : (minorA > minorB ? 1 : 0);
}

int Era3BlockLibraryManager::CheckBlockCompatibility (const LIBRARY_BLOCK_HEADER* header, int32_t, bool& translate)
{
    const juce::ScopedLock sl (GetLock());
    if (header == nullptr)
        return BLR_DEVICE_MISMATCH;
    if (header->model != (int32_t) m_deviceModel)
        return BaseCompatibility (*header, translate);
    // A block of the connected model: anything up to the device's own firmware.
    if (CompareFirmware (m_deviceMajor, m_deviceMinor, header->major, header->minor) < 0)
        return BLR_FIRMWARE_INCOMPATIBLE;
    return BLR_OKAY;
}

void Era3BlockLibraryManager::SetTranslationHooks (BLOCK_TRANSLATION_HOOKS hooks)
{
    const juce::ScopedLock sl (GetLock());
    m_hooks = std::move (hooks);
}

int Era3BlockLibraryManager::TranslateToModel (const DEVICE_INFO& header, uint8_t targetModel,
                                               juce::MemoryBlock& data)
{
    const juce::ScopedLock sl (GetLock());
    const auto& h = m_hooks;
    // The carried hook is not required here because it is optional; it is tested where it is used.
    // Calling any other empty hook would throw.
    if (! h.parse || ! h.channelCount || ! h.paramCount || ! h.paramSpace || ! h.convert || ! h.buildHeader
        || ! h.buildChunk || ! h.buildEnd)
        return BLR_EFFECT_TYPE_INCOMPATIBLE;

    const auto logFolder = HasConfiguration() ? GetContentFolder() : juce::String();

    uint8_t sourceModel = 0;
    int blockId = 0;
    std::vector<uint16_t> values;
    if (! h.parse (data, sourceModel, blockId, values))
        return BLR_EFFECT_TYPE_INCOMPATIBLE;

    const int channels = h.channelCount (sourceModel, blockId);
    const int n = (int) values.size();
    // Channels lie one after another with equal lengths: 600 values in 4 channels give 150 each.
    // Testing channels <= 0 first keeps the remainder from dividing by zero.
    if (channels <= 0 || n % channels != 0)
        return BLR_EFFECT_TYPE_INCOMPATIBLE;
    const int perSource = n / channels;
    const int perTarget = h.paramCount (targetModel, blockId);
    if (perTarget < 0)
        return BLR_EFFECT_TYPE_INCOMPATIBLE;

    // The number and order of channels stay; only their length changes, so 4 channels of 160 make
    // 640 values. Indexes the conversion does not write stay 0.
    std::vector<uint16_t> target ((size_t) channels * (size_t) perTarget, 0);
    // The target space follows the connected device's firmware, the source space the firmware
    // stored with the block. Both majors lose the beta mark before the lookup.
    const int targetSpace = h.paramSpace ((uint8_t) m_deviceModel, (uint32_t) (m_deviceMajor & ~0x40), m_deviceMinor);
    const int sourceSpace = h.paramSpace (header.model, header.major & ~0x40u, header.minor);
    // Zeros at every index would be sent as the block's settings: such a block is not fitted.
    if (h.carried && ! h.carried (targetModel, sourceModel, targetSpace, sourceSpace, blockId))
        return BLR_SETTINGS_NOT_CARRIED;
    for (int c = 0; c < channels; ++c)
        h.convert (logFolder, targetModel, sourceModel, targetSpace, sourceSpace, blockId, perSource,
                   values.data() + (size_t) c * (size_t) perSource, target.data() + (size_t) c * (size_t) perTarget,
                   perTarget);

    juce::MemoryBlock out = h.buildHeader (targetModel, blockId, (int) target.size());
    // With 640 values the chunks hold 256, 256 and 128. With no target values the result is just
    // the header and end messages.
    for (size_t at = 0; at < target.size(); at += kValuesPerChunk)
    {
        const int count = (int) juce::jmin ((size_t) kValuesPerChunk, target.size() - at);
        const auto chunk = h.buildChunk (targetModel, target.data() + at, count);
        out.append (chunk.getData(), chunk.getSize());
    }
    const auto end = h.buildEnd (targetModel);
    out.append (end.getData(), end.getSize());
    // data is replaced only here, after every check, so a refused block keeps its original
    // messages.
    data = out;
    return BLR_OKAY;
}
