#pragma once

// What the librarian's slot cells and its NAM pane show of the mirror: the badge kind of a
// cab cell and which model the pane describes. Pure over the session; message thread.

#include "librarian/rackhold/RackholdSession.h"

/** The resolution kind a cab cell's badge shows (0 standard, 1 Brillix): the one the slot
    keeps, else read from its data and kept; -1 for an empty name or a slot without data. */
int RackholdCabBadgeKind (DeviceSlotBank& slots, int slot, const juce::String& cellName);

/** What the NAM pane shows of the slot list's one selected slot. */
struct RACKHOLD_NAM_PANE
{
    /** Changes whenever what the pane would show does: the slot, its name, flags and data. */
    juce::String key;
    juce::String name;
    RACKHOLD_NAM_SLOT read;
};
/** The pane for the selection; an empty key and nothing read unless one slot is selected. */
RACKHOLD_NAM_PANE RackholdNamPaneFor (const RACKHOLD_FLOW_CONTEXT& context);
