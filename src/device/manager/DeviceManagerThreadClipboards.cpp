// The block entries, switches and layouts that the copy jobs leave and the paste jobs
// take; touched by the message thread only while the thread does not run.
#include "device/manager/DeviceManagerThread.h"

#include "model/library/BlockLibraryEntry.h"

void DeviceManagerThread::SetPasteEntry (const BlockLibraryEntry* entry)
{
    if (isThreadRunning())
        return;
    m_blockEntries.clear();
    if (entry != nullptr)
        *m_blockEntries.add (new BlockLibraryEntry()) = *entry;
}

void DeviceManagerThread::GetFirstBlockEntry (BlockLibraryEntry& out) const
{
    if (! isThreadRunning() && ! m_blockEntries.isEmpty())
        out = *m_blockEntries.getFirst();
}

void DeviceManagerThread::AppendBlockEntries (juce::OwnedArray<BlockLibraryEntry>& out) const
{
    if (isThreadRunning())
        return;
    for (const auto* entry : m_blockEntries)
        *out.add (new BlockLibraryEntry()) = *entry;
}

void DeviceManagerThread::SetSwitches (const juce::Array<PEDL_SWITCH>& switches)
{
    if (! isThreadRunning())
        m_switches = switches;
}

void DeviceManagerThread::GetSwitches (juce::Array<PEDL_SWITCH>& out) const
{
    if (! isThreadRunning())
        out = m_switches;
}

void DeviceManagerThread::SetLayouts (const juce::Array<PEDL_LAYOUT>& layouts)
{
    if (! isThreadRunning())
        m_layouts = layouts;
}

void DeviceManagerThread::GetLayouts (juce::Array<PEDL_LAYOUT>& out) const
{
    if (! isThreadRunning())
        out = m_layouts;
}
