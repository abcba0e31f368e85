#pragma once

#include "core/MenuEntry.h"
#include "skin/MenuItemDef.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MostRecentPresetList;
class SnapshotList;

/*  Popup menus made from the plain menu lists of the model. Message thread. */

/** Adds the recent-presets items; returns how many were added. */
int BuildRecentPresetsMenu (const MostRecentPresetList& list, juce::PopupMenu& menu);

/** Adds the "Load Snapshot" submenu to `parent`; its items are enabled while the
    command manager has an active target for `commandId`. */
void BuildSnapshotMenu (const SnapshotList& list, juce::PopupMenu* parent,
                        juce::ApplicationCommandManager* commands, int commandId);
