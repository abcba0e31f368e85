#pragma once

#include "librarian/rackhold/RackholdSession.h"

#include <functional>
#include <memory>

class RackholdJobFlow;
class RackholdSlotEdits;
class RackholdThread;

/** What the transfers start or hand on that is not theirs. */
struct RACKHOLD_TRANSFER_HOOKS
{
    /** Starts a job of the worker; false while another runs. */
    std::function<bool (int job, const std::function<void (RackholdThread&)>& addItems)> startJob;
    /** Operation 7: the read slots go to files. */
    std::function<void()> exportSlots;
    /** Operation 8: the one read cab goes to the scratchpad. */
    std::function<void()> auditionCab;
    /** The listener is asked to read names again (the block library after job 9). */
    std::function<void (bool currentTab, bool library, bool nam)> requestRefresh;
    /** The main window's bubble ("Save complete."). */
    std::function<void (const juce::String&)> showBubble;
};

/** The current tab's pending operation from set-up to end: the slots it needs read are
    found, asked about before a long wait and read by a job, their data taken into the
    mirror, then the operation applied (copy, cut, drop, swap, sort, export, audition).
    Also the bulk jobs over selected presets and what an ended job means. Owned by the
    librarian window, which tells it of ended jobs from its timer; message thread. */
class RackholdTransfers
{
public:
    RackholdTransfers (const RACKHOLD_FLOW_CONTEXT& context, const RackholdJobFlow& jobs, RackholdSlotEdits& edits,
                       RACKHOLD_TRANSFER_HOOKS hooks)
        : m_context (context), m_jobs (jobs), m_edits (edits), m_hooks (std::move (hooks)) {}

    /** A new operation of the type on no slots yet. */
    void ResetPendingOperation (int opType);
    /** Where the device keeps a slot: the preset or NAM slot itself, else its cab id. */
    int DeviceLocation (int slot) const;

    void PrepareCopyOrCut (bool copy);
    void PrepareAlphabetize();
    /** List changes 3, 4 and 5: cells dropped onto `target`. */
    void PrepareDrop (int listChange, const juce::Array<int>& dragged, int target);
    /** The in-place rename of the one selected cell was committed. */
    void CommitRename();
    /** Vets a drag, asks before a long wait, reads the slots without data (job 4, 5 or 6)
        or applies at once. */
    void FetchSlotsThenApply();
    void ApplyPendingOperation();

    /** Takes a read job's data into the mirror; false when a slot it needed came back empty. */
    bool TakeFetchedData (const RackholdThread& worker);
    /** A job ended: its reads applied, its library refreshed, its save reported. */
    void FinishJob (int job, std::unique_ptr<RackholdThread> ended);

    void ResetAmpBlocks();
    void SaveAllBlocksToLibrary();
    /** The save: every marked slot that has its content goes to the worker (job 1, 2 or 3). */
    void WriteMarkedSlots();

private:
    void StartBulkJob (int job, const char* refusal);
    /** After a write job: a bubble when every marked slot was written, else how many were not. */
    void ReportSave (const RackholdThread& ended);

    RACKHOLD_FLOW_CONTEXT m_context;
    const RackholdJobFlow& m_jobs;
    RackholdSlotEdits& m_edits;
    RACKHOLD_TRANSFER_HOOKS m_hooks;

    JUCE_DECLARE_WEAK_REFERENCEABLE (RackholdTransfers)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdTransfers)
};
