/*
 * Converts a batch of IR entries on a worker thread: the constructor copies the entries and makes
 * room for one status and one output each, run() fills those by index, and the getters hand them
 * out. The two result vectors have no lock, so they must not be read before the thread has ended;
 * only the atomic count can be polled meanwhile.
 */
#include "librarian/IrImportThread.h"

#include "librarian/RackholdImport.h"

IrImportThread::IrImportThread (int tab, int firstSlot, int processing, int format,
                                const juce::Array<BROWSER_DATA*>& entries)
    : juce::Thread ("IrImportThread"), m_tab (tab), m_firstSlot (firstSlot), m_processing (processing), m_format (format)
{
    // Null pointers are dropped and later entries move up: { a, null, b } puts b at index 1.
    for (const auto* entry : entries)
        if (entry != nullptr)
            m_entries.push_back (std::make_unique<BROWSER_DATA> (*entry));
    m_status.assign (m_entries.size(), STATUS_NOT_CONVERTED);
    m_outputs.resize (m_entries.size());
}

IrImportThread::~IrImportThread()
{
    // A conversion is never cut short: the thread looks at its stop flag between entries.
    signalThreadShouldExit();
    stopThread (-1);
}

void IrImportThread::run()
{
    for (size_t i = 0; i < m_entries.size() && ! threadShouldExit(); ++i)
    {
        const auto& entry = *m_entries[i];
        if (IsRackholdIrEntry (entry))
            m_status[i] = ImportIrFileToCab (m_converter, entry, m_processing, m_format, m_outputs[i]) ? STATUS_CONVERTED
                                                                                                       : STATUS_FAILED;
        // Entries that were skipped count too, so an unstopped run ends at GetNumEntries().
        m_processed.store ((int) i + 1);
    }
}

int IrImportThread::GetStatus (int index) const
{
    return index >= 0 && index < (int) m_status.size() ? m_status[(size_t) index] : STATUS_NOT_CONVERTED;
}

const juce::MemoryBlock& IrImportThread::GetOutput (int index) const
{
    static const juce::MemoryBlock none;
    return index >= 0 && index < (int) m_outputs.size() ? m_outputs[(size_t) index] : none;
}
