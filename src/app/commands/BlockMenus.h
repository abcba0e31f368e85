#pragma once

#include "app/commands/CommandTargetRoles.h"
#include "core/TableRows.h"

#include <juce_gui_basics/juce_gui_basics.h>

class BlockLibraryManager;
class ImageDepot;

/** Builds the two block popups that the menu bar and the grid's tiles show: every
    block the device offers, grouped by kind (items PackShorts (2000, block id)), and
    the block library's commands with its entries by effect type (items PackShorts
    (2002, entry id)). Local to one request; message thread. */
class BlockMenus
{
public:
    /** Any may be null: no device offers no block, no library gives no library menu. */
    BlockMenus (CommandDevice* device, ImageDepot* images, BlockLibraryManager* library,
                juce::ApplicationCommandManager* commands);

    /** Never null: without a device it holds the shunt and empty Input and Output. */
    std::unique_ptr<juce::PopupMenu> CreateInsertBlockMenu() const;
    /** Null without a library. `selectedType` is the effect type of the grid's selected
        block, 0 for none: its entries stay active even when no instance is free. */
    std::unique_ptr<juce::PopupMenu> CreateBlockLibraryMenu (int selectedType) const;

    /** The display names of every block id the menus can list, ended by id -1. */
    static const ID_NAME* BlockDisplayNames();

private:
    void AddInsertItem (juce::PopupMenu& menu, int blockId, bool insertEnabled,
                        const juce::Array<int32_t>& gridBlocks, juce::Image& icon) const;
    juce::Image IconOfBlock (int blockId) const;

    CommandDevice* m_device;
    ImageDepot* m_images;
    BlockLibraryManager* m_library;
    juce::ApplicationCommandManager* m_commands;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BlockMenus)
};
