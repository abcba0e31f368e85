#include "device/presets/Era3PresetContent.h"

#include "device/link/SysExUtils.h"
#include "device/presets/PresetHuffman.h"
#include "device/presets/PresetTranslatorEra3.h"
#include "device/presets/PresetWords.h"

#include <cstring>

namespace
{
constexpr int kHeaderBytes = 76;
constexpr int kNameOffset = 8;
constexpr int kNameChars = 31; // the 32-byte field keeps a terminating zero
constexpr uint16_t kMarker = 0xAA55;
constexpr int kHeadWords = 20;
constexpr int kSceneNameBytes = 32;

using presetwords::Append;
using presetwords::PutWord;
using presetwords::Word;

juce::String Latin1 (const uint8_t* d, int size)
{
    juce::String s;
    for (int i = 0; i < size && d[i] != 0; ++i)
        s += juce::String::charToString ((juce::juce_wchar) d[i]);
    return s;
}

void PutLatin1 (const juce::String& text, uint8_t* d, int size)
{
    std::memset (d, 0, (size_t) size);
    for (int i = 0; i < size && i < text.length(); ++i)
        d[i] = (uint8_t) juce::jmin<juce::juce_wchar> (text[i], 0xFF);
}

} // namespace

bool ReadEra3PresetContent (uint8_t model, const juce::MemoryBlock& packed, ERA3_PRESET_CONTENT& out)
{
    const int size = PresetTranslatorEra3::GetPackedSize (model);
    const int cells = PresetTranslatorEra3::GetGridCells (model);
    if (model < 16 || model > 18 || size <= kHeaderBytes || (int) packed.getSize() < size)
        return false;
    const auto* d = static_cast<const uint8_t*> (packed.getData());
    if (Word (d, 1) != kMarker)
        return false;
    // The CRC starts from the marker and covers the whole data with its own word as 0.
    juce::MemoryBlock copy (d, (size_t) size);
    auto* c = static_cast<uint8_t*> (copy.getData());
    PutWord (c, 2, 0);
    if (ComputeCrc16 (kMarker, c, size) != Word (d, 2))
        return false;

    const uint16_t bodyBytes = Word (d, 36), packedBytes = Word (d, 37);
    if (packedBytes > size - kHeaderBytes)
        return false;
    std::vector<uint8_t> body (bodyBytes, 0);
    if (! HuffmanDecode (d + kHeaderBytes, body.data(), packedBytes, bodyBytes))
        return false;
    if (body.size() < 260 + 4 * (size_t) cells)
        return false;

    out = {};
    std::memcpy (out.header, d, kHeaderBytes);
    out.name = Latin1 (d + kNameOffset, kNameChars);
    std::memcpy (out.presetWide, body.data(), 260);
    for (int i = 0; i < cells; ++i)
        out.cells.push_back ((uint32_t) Word (body.data() + 260, (size_t) (2 * i))
                             | ((uint32_t) Word (body.data() + 260, (size_t) (2 * i + 1)) << 16));

    const size_t words = body.size() / 2;
    size_t at = (260 + 4 * (size_t) cells) / 2;
    while (at < words)
    {
        ERA3_PRESET_RECORD r;
        r.id = Word (body.data(), at);
        if (r.id == 0)
            return true;
        if (at + 23 > words)
            return false;
        for (int h = 0; h < kHeadWords; ++h)
            r.head[h] = Word (body.data(), at + 1 + (size_t) h);
        r.params = Word (body.data(), at + 21);
        r.channels = Word (body.data(), at + 22);
        const size_t count = (size_t) r.params * (size_t) r.channels;
        if (count > words - (at + 23))
            return false;
        for (size_t i = 0; i < count; ++i)
            r.values.push_back (Word (body.data(), at + 23 + i));
        out.records.push_back (std::move (r));
        at += 23 + count;
    }
    return false; // no closing 0 id
}

bool WriteEra3PresetContent (uint8_t model, const ERA3_PRESET_CONTENT& content, juce::MemoryBlock& packed)
{
    const int cells = PresetTranslatorEra3::GetGridCells (model);
    if (model < 16 || model > 18 || (int) content.cells.size() != cells)
        return false;

    std::vector<uint8_t> body (content.presetWide, content.presetWide + 260);
    for (const auto cell : content.cells)
    {
        Append (body, (uint16_t) (cell & 0xFFFF));
        Append (body, (uint16_t) (cell >> 16));
    }
    for (const auto& r : content.records)
    {
        if (r.id <= 0 || (int) r.values.size() != r.params * r.channels)
            return false;
        Append (body, (uint16_t) r.id);
        for (const auto h : r.head)
            Append (body, h);
        Append (body, (uint16_t) r.params);
        Append (body, (uint16_t) r.channels);
        for (const auto v : r.values)
            Append (body, v);
    }
    Append (body, 0);
    return PackEra3PresetBody (model, body, content.header, content.name, packed);
}

bool PackEra3PresetBody (uint8_t model, const std::vector<uint8_t>& body, const uint8_t (&header)[76],
                         const juce::String& name, juce::MemoryBlock& packed)
{
    const int size = PresetTranslatorEra3::GetPackedSize (model);
    if (size <= kHeaderBytes || body.size() > (size_t) size || body.size() > 0xFFFF)
        return false;
    packed.setSize ((size_t) size, false);
    packed.fillWith (0);
    auto* d = static_cast<uint8_t*> (packed.getData());
    const uint32_t compressed = HuffmanEncode (body.data(), d + kHeaderBytes, (uint32_t) body.size(),
                                               (uint32_t) (size - kHeaderBytes));
    if (compressed == 0 || compressed > 0xFFFF)
        return false;
    std::memcpy (d, header, kHeaderBytes);
    PutWord (d, 1, kMarker);
    PutWord (d, 36, (uint16_t) body.size());
    PutWord (d, 37, (uint16_t) compressed);
    PutLatin1 (name, d + kNameOffset, kNameChars);
    d[kNameOffset + kNameChars] = 0;
    // The CRC starts from the marker and covers the whole data with its own word as 0.
    PutWord (d, 2, 0);
    PutWord (d, 2, ComputeCrc16 (kMarker, d, size));
    return true;
}

juce::String GetEra3PresetSceneName (const ERA3_PRESET_CONTENT& content, int scene)
{
    if (scene < 0 || scene > 7)
        return {};
    return Latin1 (content.presetWide + 4 + scene * kSceneNameBytes, kSceneNameBytes);
}

void SetEra3PresetSceneName (ERA3_PRESET_CONTENT& content, int scene, const juce::String& name)
{
    if (scene >= 0 && scene <= 7)
        PutLatin1 (name, content.presetWide + 4 + scene * kSceneNameBytes, kSceneNameBytes);
}

int GetEra3PresetStoredScene (const ERA3_PRESET_CONTENT& content) { return content.presetWide[0] & 7; }

void SetEra3PresetStoredScene (ERA3_PRESET_CONTENT& content, int scene)
{
    std::memset (content.presetWide, 0, 4);
    content.presetWide[0] = (uint8_t) (scene & 7);
}
