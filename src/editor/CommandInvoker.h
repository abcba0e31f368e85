#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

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
    /** Opens a file by its kind; with rememberFolder its folder becomes the import folder. */
    virtual bool OpenFile (const juce::File& file, bool rememberFolder) = 0;
    /** The command's description (or short name) and its key shortcuts in " [..]". */
    virtual juce::String GetCommandTooltip (int commandId) = 0;
};
