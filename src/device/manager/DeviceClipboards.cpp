/*
 * Holds the entries that copy jobs leave behind and paste jobs pick up. A copy fills a clipboard,
 * SetPasteSource then fixes what the next paste sends, and GetPasteSource hands that out. One
 * mutex guards all the state, and entries are copied while it is held.
 */
#include "device/manager/DeviceClipboards.h"

#include "device/family/BlockIds.h"

void DeviceClipboards::GetBlockClipboard (BlockLibraryEntry& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    out = m_blockClipboard;
}

void DeviceClipboards::SetBlockClipboard (const BlockLibraryEntry& entry)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_blockClipboard = entry;
}

int DeviceClipboards::GetBlockClipboardType() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_blockClipboard.GetEffectType();
}

void DeviceClipboards::GetChannelClipboard (BlockLibraryEntry& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    out = m_channelClipboard;
}

void DeviceClipboards::SetChannelClipboard (const BlockLibraryEntry& entry)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    m_channelClipboard = entry;
}

int DeviceClipboards::GetChannelClipboardType() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    return m_channelClipboard.GetEffectType();
}

juce::String DeviceClipboards::GetChannelClipboardName() const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    juce::String name;
    // Type 0 marks an empty clipboard, which gives an empty name.
    if (m_channelClipboard.GetEffectType() == 0)
        return name;
    int32_t channel = 0;
    m_channelClipboard.GetChannelState (channel);
    GetBlockName (m_channelClipboard.GetSourceEffectId(), name);
    // The channel index counts from zero: 0 gives "-A" and 1 gives "-B".
    name << juce::String::formatted ("-%c", (char) ('A' + channel));
    return name;
}

void DeviceClipboards::SetPasteSource (const BlockLibraryEntry* entry, PasteFrom fallback)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    // The entry is copied now, so a later copy into either clipboard does not change a paste
    // already set up.
    if (entry != nullptr)
        m_pasteSource = *entry;
    else
        m_pasteSource = fallback == PasteFrom::BlockClipboard ? m_blockClipboard : m_channelClipboard;
}

void DeviceClipboards::GetPasteSource (BlockLibraryEntry& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    out = m_pasteSource;
}

void DeviceClipboards::SetLibraryEntries (juce::OwnedArray<BlockLibraryEntry>& entries)
{
    const std::lock_guard<std::mutex> lock (m_lock);
    // After the swap the caller's array holds the former entries, and clearing it deletes them.
    m_libraryEntries.swapWith (entries);
    entries.clear();
}

void DeviceClipboards::GetLibraryEntries (juce::OwnedArray<BlockLibraryEntry>& out) const
{
    const std::lock_guard<std::mutex> lock (m_lock);
    // The new entry belongs to the caller's array, whose earlier contents stay in place.
    for (const auto* entry : m_libraryEntries)
        *out.add (new BlockLibraryEntry()) = *entry;
}
