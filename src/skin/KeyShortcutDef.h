#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>

/** One default key of a command: the framework's key code and modifier flags (shift
    1, ctrl 2, alt 4). A row with command 0 ends a table. */
struct KEY_SHORTCUT_DEF
{
    int32_t commandId;
    int32_t keyCode;
    int32_t modifiers;
};

/** The editor's default keys. A command takes its first row in MAIN_SHORTCUTS, or when
    that has none its first in EXTRA_SHORTCUTS. The special keys' codes are the
    framework's, which are only set once static initialisation has run: read the tables
    from main() on. */
extern const KEY_SHORTCUT_DEF MAIN_SHORTCUTS[];
extern const KEY_SHORTCUT_DEF EXTRA_SHORTCUTS[];

/** The key press of the command's first row; false (out untouched) when it has none
    or the table is null. */
bool FindCommandKeyPress (const KEY_SHORTCUT_DEF* table, int commandId, juce::KeyPress& out);
