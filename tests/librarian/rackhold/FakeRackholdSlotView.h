/*
 * Keeps a slot list as a vector of items and an array of selected slots that a test fills and
 * reads directly. Queries answer from these, and drawing calls write the name and latest state
 * back for later checks.
 */
#pragma once

// The librarian's slot list as plain items and a selection, for its flows without a window.

#include "librarian/rackhold/RackholdSession.h"

/** What the flows drew is kept per slot. */
struct FakeRackholdSlotView final : RackholdSlotView
{
    const SLC_ITEM* ItemAt (int slot) const override { return slot >= 0 && slot < (int) items.size() ? &items[(size_t) slot] : nullptr; }
    bool HasCell (int slot) const override { return ItemAt (slot) != nullptr; }
    // A slot past the end of items also counts as queryable unless it is listed.
    bool IsCellQueryable (int slot) const override { return ! unqueryable.contains (slot); }
    bool IsCellRenameEnabled (int slot) const override { return HasCell (slot); }
    juce::Array<int> SelectedSlots() const override { return selected; }
    int SelectedCount() const override { return selected.size(); }
    // The state is kept even for a slot without an item; only the name needs one.
    void ShowSlot (int slot, const juce::String& name, bool, int, int state) override
    {
        if (auto* item = slot >= 0 && slot < (int) items.size() ? &items[(size_t) slot] : nullptr)
            item->name = name;
        states.set (slot, state);
    }
    void ApplyCellStyle (int slot, int state) override { states.set (slot, state); }
    // Selecting adds to the selection without duplicates, whatever the flag says; only DeselectAll
    // empties it.
    void SelectSlot (int slot, bool) override { selected.addIfNotAlreadyThere (slot); }
    void DeselectAll() override { selected.clearQuick(); }
    void UpdateSelectionStatus() override {}
    bool IsShown() const override { return true; }
    void FocusSlotList() override {}

    std::vector<SLC_ITEM> items;
    juce::Array<int> selected, unqueryable;
    juce::HashMap<int, int> states;
};
