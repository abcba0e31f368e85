#pragma once

#include "librarian/BrowserEntry.h"
#include "librarian/rackhold/RackholdSession.h"

#include <functional>

class RackholdImportFlow;
class RackholdTransfers;

/** What the audition asks of the browser pane and the slot list. */
struct RACKHOLD_AUDITION_HOOKS
{
    /** The browser entry of an id; null once it is gone. */
    std::function<BROWSER_DATA* (int id)> findEntry;
    /** The cab scratchpad the browser auditions to (0-15). */
    std::function<int()> scratchpad;
    /** The slot list's drop highlight off (a preset went to the edit buffer). */
    std::function<void()> clearDropHighlight;
};

/** Auditions: the browser entry asked for sent to the device's temporary memory (a
    preset to the edit buffer, a cab to a scratchpad, a NAM model to the NAM scratch pad),
    retried on later ticks while the manager is busy; and the one selected cab of the
    slot list read and sent to the scratchpad. Owned by the librarian window, which calls
    Perform on every tick; message thread. */
class RackholdAudition
{
public:
    RackholdAudition (const RACKHOLD_FLOW_CONTEXT& context, RackholdTransfers& transfers, RackholdImportFlow& import,
                      RACKHOLD_AUDITION_HOOKS hooks)
        : m_context (context), m_transfers (transfers), m_import (import), m_hooks (std::move (hooks)) {}

    /** The browser's selection asks for an audition of its first entry (none: `has` false). */
    void Request (bool has, int entryId);
    /** Drops the request and forgets the entry. */
    void Reset();
    /** Drops the request; the entry's converted data with it. */
    void Drop();
    /** Sends the entry asked for, or keeps the request for a later tick. */
    void Perform();

    /** "Audition to Scratchpad": the one selected cab, read first when its data is not at hand. */
    void PrepareCabAudition();
    void AuditionCabToScratchpad();

private:
    RACKHOLD_FLOW_CONTEXT m_context;
    RackholdTransfers& m_transfers;
    RackholdImportFlow& m_import;
    RACKHOLD_AUDITION_HOOKS m_hooks;
    bool m_hasSelection = false;
    int m_selectedId = -1;
    bool m_prepared = false;
    juce::MemoryBlock m_data;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdAudition)
};
