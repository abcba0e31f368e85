#pragma once

#include "librarian/BrowserEntry.h"
#include "librarian/rackhold/RackholdSession.h"

#include <functional>
#include <memory>

class IrConverter;
class IrImportThread;
class PresetTranslator;
class RackholdJobFlow;
class RackholdSlotEdits;

/** Imports from the computer into the current tab's mirror: files dropped on a cell,
    browser entries dragged onto one and "Import..." of one .syx file, each vetted for the
    tab and the device, turned into slot content and stored pending; cab IRs are converted
    on the IR import thread, whose results are stored once it ended. Owned by the
    librarian window, which follows the thread on its timer; message thread. */
class RackholdImportFlow
{
public:
    /** `irImportStarted` turns the window's controls off and follows the thread. */
    RackholdImportFlow (const RACKHOLD_FLOW_CONTEXT& context, const RackholdJobFlow& jobs, RackholdSlotEdits& edits,
                        std::function<void()> irImportStarted);
    ~RackholdImportFlow();

    /** Whether the tab takes the file; a refusal is shown. */
    bool ValidateImportFile (const juce::File& file, const juce::MemoryBlock& data, bool several);
    /** The entries one dropped file gives (two for a stereo WAV); false, shown, when refused. */
    bool AddDroppedFile (const juce::File& file, bool several, BrowserEntries& entries);
    /** Files of the computer dropped on the cell of `target`. */
    void DropFiles (int target, const juce::StringArray& paths);
    /** `selectedCount` browser entries dragged onto the cell of `target`. */
    void DropBrowserEntries (int target, int selectedCount, const juce::Array<BROWSER_DATA*>& entries);
    /** One .syx file chosen by the user into the selected slot. */
    void ImportFileToSelectedSlot();
    /** What a slot of the tab holds made from an entry; false when it makes nothing. */
    bool MakeSlotData (const BROWSER_DATA& entry, juce::MemoryBlock& out);

    /** The cab tabs convert on the IR import thread; nothing while it or a job runs. */
    void StartIrImport (const juce::Array<BROWSER_DATA*>& entries, int firstSlot);
    bool HasIrImport() const { return m_irImportThread != nullptr; }
    /** While the thread runs: its progress fraction and text; false once it ended. */
    bool FollowIrImport (double& progress, juce::String& text) const;
    /** Stores what the ended thread converted into the slots, if the tab is still its. */
    void FinishIrImport();
    /** Stops the thread; its results are dropped. */
    void DropIrImport();

private:
    /** Stores entry i into slot first + i, asking first when presets of another model hold
        blocks whose settings cannot be carried; the names that made nothing in one alert. */
    void StoreEntries (const juce::Array<BROWSER_DATA*>& entries, int first, bool notify);
    void StoreEntriesNow (const juce::Array<BROWSER_DATA*>& entries, int first, bool notify);
    void ShowFailedImports (const juce::StringArray& names);
    void ShowImportWarning (const juce::String& text);

    RACKHOLD_FLOW_CONTEXT m_context;
    const RackholdJobFlow& m_jobs;
    RackholdSlotEdits& m_edits;
    std::function<void()> m_irImportStarted;
    std::unique_ptr<IrImportThread> m_irImportThread;
    std::unique_ptr<IrConverter> m_irConverter;
    std::unique_ptr<PresetTranslator> m_translator;

    JUCE_DECLARE_WEAK_REFERENCEABLE (RackholdImportFlow)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdImportFlow)
};
