#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** Where a grid tile's block menu gets the application's parts: the block-library
    sub-menu, the block-insert items and the command manager whose command items the
    menu shows. The shell implements it; tests give a fake. Message thread. */
class BlockMenuSource
{
public:
    virtual ~BlockMenuSource() = default;

    /** A new menu of the block library (items PackShorts (2002, entry id)), or null. */
    virtual std::unique_ptr<juce::PopupMenu> CreateBlockLibraryMenu() = 0;
    /** Appends the block-insert items (PackShorts (2000, block id)) to the menu. */
    virtual void CreateInsertBlockMenu (juce::PopupMenu& menu) = 0;
    /** The command manager of the menu's command items; null gives plain items whose
        choice the tile performs through the command target. */
    virtual juce::ApplicationCommandManager* GetCommandManager() = 0;
};
