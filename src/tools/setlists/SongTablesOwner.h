#pragma once

#include "tools/setlists/flows/SetListDropRules.h"

namespace juce
{
class Component;
}

/** What the set-list table and the songs table ask of the songs dialog that owns them:
    everything that reaches the device goes through here. Message thread only. */
class SongTablesOwner
{
public:
    virtual ~SongTablesOwner() = default;

    /** Chooses a song for the set-list table's selected row. */
    virtual void ShowSongPicker() = 0;
    /** Deletes the set-list table's selected slot, the later ones moving up. */
    virtual void DeleteSelectedSlot() = 0;
    /** The menu of a song (0 to 127), shown at the row that shows it. */
    virtual void ShowSongMenu (int song, juce::Component& at) = 0;
    /** The songs table's selection changed. */
    virtual void OnSongSelected() = 0;
    /** Sets one slot of a set list on the device and reads it back. */
    virtual void WriteSetListSlot (int setList, int slot, int value) = 0;

    /** The set list the set-list table shows, and its slots as last read from the device. */
    virtual int GetActiveSetList() const = 0;
    virtual SET_LIST_SLOTS GetActiveSlots() const = 0;
};
