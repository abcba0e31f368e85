#pragma once

#include "skin/MenuItemDef.h"

#include <juce_gui_basics/juce_gui_basics.h>

/*  The block editor's three arrow menus: the edited block's channel menu, the list of
    the preset's blocks and the block-library menu. Their entries are the command
    target's commands (its names, enabled and ticked states); the block list's items
    carry PackShorts (2004, block id). Message thread. */

/** What the channel menu depends on. */
struct CHANNEL_MENU_STATE
{
    int channelCount = 0;     // from the block state; above 4 the six-channel table
    bool ampSoftReset = false; // an Amplifier on firmware that resets a channel softly
    juce::String clipboardName; // empty while the channel clipboard is empty
};

constexpr int kSoftResetAmpChannelCommand = 2550;
constexpr int kSelectEffectCommand = 2004;

void FillChannelMenu (juce::PopupMenu& menu, const CHANNEL_MENU_STATE& state, juce::ApplicationCommandManager* commands,
                      const MenuFilter& filter);
/** The preset's blocks (shunts left out): inputs and outputs first by id, then by name;
    then "Controllers" and "Global". The edited block's entry is disabled. */
void FillBlockListMenu (juce::PopupMenu& menu, const juce::Array<int32_t>& gridWords, uint16_t editedBlock);
void FillBlockLibraryMenu (juce::PopupMenu& menu, juce::ApplicationCommandManager* commands, const MenuFilter& filter);

/** Whether a chosen id is a command of the channel or library menus. */
bool IsBlockEditorMenuCommand (int id);
