#pragma once

#include "librarian/rackhold/RackholdSession.h"

#include <functional>

class RackholdTransfers;

/** "Export...": the selected slots read afresh from the device, then written as .syx files
    into a folder the user picks (or the one file named for a single slot), cabs as dumps
    to slot 0; the next import starts where the files went. Owned by the librarian window;
    message thread. */
class RackholdExportFlow
{
public:
    RackholdExportFlow (const RACKHOLD_FLOW_CONTEXT& context, RackholdTransfers& transfers,
                        std::function<void (const juce::String&)> showBubble)
        : m_context (context), m_transfers (transfers), m_showBubble (std::move (showBubble)) {}

    /** Refused while slots are marked; else the selection is read (operation 7). */
    void PrepareExport();
    /** The read slots to files once the user chose where. */
    void ExportSlotsToFiles();

private:
    /** Writes the slots into the folder (or the one file); false when it stopped, said why. */
    bool WriteExportFiles (const juce::Array<int>& slots, const juce::File& folder, const juce::File& single);
    /** A slot's content as the file holds it: cabs as dumps to slot 0. */
    bool MakeExportData (int slot, juce::MemoryBlock& out);
    juce::String ExportBaseName (int slot) const;

    RACKHOLD_FLOW_CONTEXT m_context;
    RackholdTransfers& m_transfers;
    std::function<void (const juce::String&)> m_showBubble;

    JUCE_DECLARE_WEAK_REFERENCEABLE (RackholdExportFlow)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdExportFlow)
};
