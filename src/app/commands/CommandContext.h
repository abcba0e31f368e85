#pragma once

#include "app/commands/CommandTargetRoles.h"

class BlockLibraryManager;
class GlobalConfiguration;
class LanguageManager;
class SnapshotList;

/** What the command handlers reach, as the command target holds it: the roles and the
    services, any of them null. The target owns the one record and keeps `panels`
    pointing at its current panels, so handlers that keep a reference see changes.
    Message thread. */
struct COMMAND_CONTEXT
{
    CommandDevice* device = nullptr;
    CommandPanels* panels = nullptr;
    CommandWindow* window = nullptr;
    GlobalConfiguration* settings = nullptr;
    LanguageManager* language = nullptr;
    SnapshotList* snapshots = nullptr;
    BlockLibraryManager* library = nullptr;

    /** The language text of `id`, or its built-in English text. */
    juce::String Text (int id) const;
};
