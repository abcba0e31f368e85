#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <functional>
#include <memory>

/** What the panels below the application shell ask of its command target. The shell's
    command target implements it; panels reach it through EditorServices, so none of them
    includes the shell. Message thread. */
class CommandInvoker
{
public:
    virtual ~CommandInvoker() = default;

    /** Performs a menu command at once, as if chosen from a menu. */
    virtual bool InvokeCommand (int commandId) = 0;
    /** Command 2000: insert a block of this id into the selected cell. */
    virtual void InvokeInsertBlock (uint16_t blockId) = 0;
    /** Command 2002: load a block-library entry into its block. */
    virtual void InvokeLibraryInsert (uint16_t entryId) = 0;
    /** Command 2001 with (cell bits 0-7, count bits 8-11, kind bits 12-15). */
    virtual bool InvokeMoveBlock (int startCell, int kind, int distance) = 0;
    /** Command 2004 when the block is in the current preset. */
    virtual void InvokeSelectEffect (int blockId) = 0;
    /** Command 2003. */
    virtual void InvokeLoadSnapshot (int index) = 0;
    /** A NAM model file dropped on a NAM Player block of the grid: the block editor installs
        it as a drop on its model box would; false when nothing took it. */
    virtual bool DropNamModelOnBlock (uint16_t blockId, const juce::File& file)
    {
        juce::ignoreUnused (blockId, file);
        return false;
    }
    /** Opens a file by its kind; with rememberFolder its folder becomes the import folder. */
    virtual bool OpenFile (const juce::File& file, bool rememberFolder) = 0;
    /** The command's description (or short name) and its key shortcuts in " [..]". */
    virtual juce::String GetCommandTooltip (int commandId) = 0;

    // Menus the shell builds for the panels' popups and the menu bar. The defaults give
    // nothing, so a test's fake need not build menus.

    /** Every block the device offers, grouped by kind; items carry PackShorts (2000, id).
        Never null from the shell. */
    virtual std::unique_ptr<juce::PopupMenu> CreateInsertBlockMenu() { return nullptr; }
    /** The library commands and, under "Recall", every stored entry by effect type; items
        carry PackShorts (2002, entry id). Null when there is no block library. */
    virtual std::unique_ptr<juce::PopupMenu> CreateBlockLibraryMenu() { return nullptr; }
    /** The application's command manager for command items; null when none. */
    virtual juce::ApplicationCommandManager* GetCommandManager() { return nullptr; }
    /** Answers whether a command is offered on the connected device (the NAM commands
        are not without NAM support); empty offers everything. */
    virtual std::function<bool (int)> GetMenuFilter() { return {}; }
};
