#pragma once

#include "device/family/DeviceRecords.h"
#include "model/containers/DeviceSlotBank.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

/** The librarian's decisions over a tab's slot mirror as plain values: what a save writes,
    which slots read empty, the texts it says and the jump marks of a tab. No window and no
    device; any thread, each call on its own values. */

/** One jump mark of a tab: the "Jump to" caption and the slot it selects. */
struct RACKHOLD_BANK
{
    juce::String name;
    int firstSlot = 0;
};

/** The librarian's tabs. */
enum RACKHOLD_TAB
{
    RACKHOLD_TAB_PRESETS = 0,
    RACKHOLD_TAB_CABS = 1,
    RACKHOLD_TAB_PLENIX_CABS = 2,
    RACKHOLD_TAB_NAM = 3
};

/** The name an empty slot shows and is written with. */
const juce::String& RackholdEmptyName();

/** What names and the search may hold: the 95 printable ASCII characters, blank included. */
juce::String RackholdPrintableCharacters();

/** The jump marks of the user-cab tab for one or two user banks. */
std::vector<RACKHOLD_BANK> MakeUserCabJumpMarks (int bankCount);

/** The text the empty browser pane shows on a tab. */
juce::String RackholdBrowserHint (int tab);

/** The image that empties a cab slot: 0xFF bytes named "<EMPTY>". */
juce::MemoryBlock MakeRackholdEmptyCabData (int bytes);
/** The dump that empties a NAM slot of the model. */
juce::MemoryBlock MakeRackholdEmptyNamDump (uint8_t model);

/** Whether a cab slot reads empty: its cell's name, its emptied flag or its data. */
bool IsRackholdCabSlotEmpty (const DeviceSlotBank& slots, int slot, const juce::String& cellName);
/** Whether a NAM slot reads empty: its cell's name, its model record or its emptied flag. */
bool IsRackholdNamSlotEmpty (const DeviceSlotBank& slots, int slot, const juce::String& cellName);

/** What a NAM slot of the mirror holds. */
struct RACKHOLD_NAM_SLOT
{
    bool valid = false;
    NAM_SLOT_INFO record;
    /** The size of the data the slot read; 0 when it has none. */
    int dataSize = 0;
};
/** The model in a NAM slot named `cellName`: decoded from the data the slot read, else,
    while the slot is not emptied, the device's record of it (`deviceSlot`). Nothing for
    an empty name. */
RACKHOLD_NAM_SLOT ReadRackholdNamSlot (const DeviceSlotBank& slots, int slot, const juce::String& cellName,
                                       const std::function<bool (int slot, NAM_SLOT_INFO& out)>& deviceSlot);

/** One slot of a save: where it goes and what is written there. */
struct RACKHOLD_WRITE
{
    int slot = 0;
    int location = 0;
    juce::MemoryBlock data;
    int rename = 0;
    juce::String name;
};

/** What the save of a tab writes: every marked slot with its content, emptied ones with
    `emptyData`. `location` gives a slot's device location, `isEmpty` whether it reads empty.
    A slot whose content never arrived is left out: written with no data it would lose what
    the device holds, so it stays marked. Cab names go into the image; other tabs rename. */
std::vector<RACKHOLD_WRITE> PlanRackholdWrites (int tab, const DeviceSlotBank& slots, const juce::MemoryBlock& emptyData,
                                                const std::function<int (int slot)>& location,
                                                const std::function<bool (int slot)>& isEmpty);

/** The job that writes a tab's slots. */
int RackholdWriteJob (int tab);

/** The question asked when the window closes during a job: its text id and its built-in text. */
struct RACKHOLD_TEXT
{
    int id = 0;
    const char* fallback = "";
};
RACKHOLD_TEXT RackholdCloseQuestion (int job);

/** What a save that ended says when `left` slots stay marked; empty when none does. Each
    line of `why` ("003 Clean: the unit did not store it") follows, one a line. */
juce::String RackholdSaveReport (int left, const juce::StringArray& why = {});
/** One line of a save's report: the slot as its list shows it and why it stays marked. */
juce::String RackholdSaveFailureLine (const juce::String& number, const juce::String& name, const juce::String& why);

/** The status line's text for a selection of `count` cells ("Nothing selected", ...). */
juce::String RackholdSelectionText (int count);
/** The search's count text; empty while no search is active. */
juce::String RackholdMatchCountText (bool active, int count);

/** The match after (or before) `current` (-1 for none selected: the first or last); -1 when none. */
int RackholdNextSearchMatch (const juce::Array<int>& matches, int current, bool forward);

/** A device notice the window follows: 1 turns its controls on, 0 off, -1 leaves them.
    A cab-name refresh or a preset change the librarian asked for runs with them off. */
int RackholdControlsAfterNotice (int notification);
