#pragma once

#include "content/IrConverter.h"
#include "librarian/BrowserEntry.h"

#include <atomic>
#include <vector>

/** Converts the IR entries dropped on a cab tab into raw cab data, one after another,
    with a converter of its own. Owned by the librarian window (one at a time), which
    reads Processed() while it runs and the results only after it has ended. Deleting it
    asks it to stop and joins it: it stops between entries, never inside a conversion. */
class IrImportThread final : public juce::Thread
{
public:
    enum STATUS
    {
        STATUS_NOT_CONVERTED = 0,
        STATUS_CONVERTED = 1,
        STATUS_FAILED = 2
    };

    /** Deep copies of the entries; the targets are firstSlot onwards. */
    IrImportThread (int tab, int firstSlot, int processing, int format, const juce::Array<BROWSER_DATA*>& entries);
    ~IrImportThread() override;

    void run() override;

    int GetTab() const { return m_tab; }
    int GetFirstSlot() const { return m_firstSlot; }
    int GetNumEntries() const { return (int) m_entries.size(); }
    /** Entries finished so far; any thread. */
    int Processed() const { return m_processed.load(); }
    /** The results, once the thread has ended. */
    int GetStatus (int index) const;
    const juce::MemoryBlock& GetOutput (int index) const;
    const BROWSER_DATA& GetEntry (int index) const { return *m_entries[(size_t) index]; }

private:
    const int m_tab, m_firstSlot, m_processing, m_format;
    IrConverter m_converter;
    BrowserEntries m_entries;
    std::vector<int> m_status;
    std::vector<juce::MemoryBlock> m_outputs;
    std::atomic<int> m_processed { 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IrImportThread)
};
