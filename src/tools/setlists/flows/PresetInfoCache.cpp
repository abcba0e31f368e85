/*
 * Holds one entry for each preset and moves it between asked for and known. `BeginRequest` clears
 * the old answer when a new request is due, `Take` files an arriving block under the preset number
 * in its first four bytes, and the getters answer from valid entries only.
 */
#include "tools/setlists/flows/PresetInfoCache.h"

#include <cstring>

bool PresetInfoCache::BeginRequest (int preset)
{
    if (! InRange (preset))
        return false;
    auto& e = m_entries[(size_t) preset];
    if (! e.request.MaySend())
        return false;
    e.valid = false;
    e.request.MarkSent();
    return true;
}

bool PresetInfoCache::Take (const juce::MemoryBlock& block)
{
    if ((int) block.getSize() != kPresetInfoBytes)
        return false;
    int32_t preset = 0;
    std::memcpy (&preset, block.getData(), sizeof (preset));
    preset = (int32_t) juce::ByteOrder::swapIfBigEndian ((uint32_t) preset);
    if (! InRange (preset))
        return false;
    auto& e = m_entries[(size_t) preset];
    // Clears the record first, so nothing of an earlier answer remains in any part the block does
    // not cover.
    e.info = PRESET_STATUS {};
    std::memcpy (static_cast<void*> (&e.info), block.getData(), (size_t) kPresetInfoBytes);
    e.request.pending = false;
    e.valid = true;
    return true;
}

bool PresetInfoCache::IsValid (int preset) const { return InRange (preset) && m_entries[(size_t) preset].valid; }

int PresetInfoCache::GetStoredScene (int preset) const
{
    return IsValid (preset) ? (int) (m_entries[(size_t) preset].info.scene & 0xFFFF) : -1;
}

juce::String PresetInfoCache::GetSceneName (int preset, int scene) const
{
    if (! IsValid (preset) || scene < 1 || scene > 8)
        return {};
    const auto& name = m_entries[(size_t) preset].info.sceneNames[scene - 1];
    juce::String text; // the device's names are Latin-1
    // The size bound matters because a name that fills its field has no terminating zero.
    for (size_t i = 0; i < sizeof (name) && name[i] != 0; ++i)
        text += (juce::juce_wchar) (uint8_t) name[i];
    return text.trim();
}
