#pragma once

#include "tools/setlists/SongTablesOwner.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

/** The songs dialog as the two tables see it: records every call, keeps the active set
    list's slots and applies each slot write to them (or hands it on to `onWrite`). */
struct RecordingSongTablesOwner : SongTablesOwner
{
    struct WRITE
    {
        int setList, slot, value;
        bool operator== (const WRITE&) const = default;
    };

    void ShowSongPicker() override { ++pickers; }
    void DeleteSelectedSlot() override { ++deletes; }
    void ShowSongMenu (int song, juce::Component& at) override
    {
        menuSongs.push_back (song);
        menuTargets.push_back (&at);
    }
    void OnSongSelected() override { ++selections; }
    void WriteSetListSlot (int setList, int slot, int value) override
    {
        writes.push_back ({ setList, slot, value });
        if (onWrite)
            onWrite (setList, slot, value);
        else if (setList == activeSetList && slot >= 0 && slot < kSetListSlots)
            slots[(size_t) slot] = value;
    }
    int GetActiveSetList() const override { return activeSetList; }
    SET_LIST_SLOTS GetActiveSlots() const override { return getSlots ? getSlots() : slots; }

    int pickers = 0, deletes = 0, selections = 0;
    std::vector<int> menuSongs;
    std::vector<juce::Component*> menuTargets;
    std::vector<WRITE> writes;
    int activeSetList = 0;
    SET_LIST_SLOTS slots {};
    std::function<void (int, int, int)> onWrite;
    std::function<SET_LIST_SLOTS()> getSlots;
};
