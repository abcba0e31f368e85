#pragma once

#include "librarian/rackhold/RackholdSession.h"

#include <functional>

/** The edits of the current tab's mirror: content stored into a slot, slots cleared,
    copied, pasted, dropped, swapped, sorted and reverted, a written slot taken as saved,
    and the question before a save. Each change is drawn through the slot view; the
    device is not written here (the save is the window's job). Owned by the librarian
    window; message thread. */
class RackholdSlotEdits
{
public:
    /** `writeMarkedSlots` starts the save once the user agreed. */
    RackholdSlotEdits (const RACKHOLD_FLOW_CONTEXT& context, std::function<void()> writeMarkedSlots)
        : m_context (context), m_writeMarkedSlots (std::move (writeMarkedSlots)) {}

    /** A slot's new content: named from the data and marked pending; false without data or cell. */
    bool StoreSlotData (const juce::MemoryBlock& data, int slot);
    /** The device holds the slot now: its item takes the mirror's name and the cell shows saved. */
    void MarkSlotSaved (int slot);
    void RevertSlot (int slot);
    /** Reverts the selected slots, or with all every marked one after a question. */
    void RevertSlots (bool all);
    /** Reverts the marked slots (the tab is left without saving). */
    void RevertMarkedSlots();
    void ClearSelectedSlots();
    void ClearSlotCell (int slot);
    void CopyIntoSlot (int target, const DEVICE_SLOT& copy);
    /** Redraws a slot pending with its mirror's name and colour mark. */
    void ShowMirroredSlot (int slot);

    // The pending operation's slots, once their content is at hand
    void ApplyCopy (bool keepSources);
    void ApplyDragCopy (bool keepSources);
    void ApplySwap();
    void ApplyAlphabetize();
    /** The clipboard into the selected slot onwards, or its one item into each selected. */
    void PasteClipboard();
    /** "Nothing to save", or the save after its question (unless the user turned it off). */
    void ConfirmSave();

    /** The preset an activation loads: the one selected on the presets tab, unless its
        mirror holds changed data; -1 for none. */
    int PresetToLoad() const;
    /** The one selected slot, to be renamed; -1 for none, and for an emptied cab or NAM
        slot, which is refused with a warning. */
    int SlotToRename() const;

private:
    RACKHOLD_FLOW_CONTEXT m_context;
    std::function<void()> m_writeMarkedSlots;

    JUCE_DECLARE_WEAK_REFERENCEABLE (RackholdSlotEdits)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdSlotEdits)
};
