#pragma once

#include "app/commands/BlockCommands.h"
#include "app/commands/CommandContext.h"
#include "app/commands/ListExports.h"
#include "app/commands/PresetFileOpener.h"
#include "app/commands/UpdateAllPresetsRun.h"

#include <functional>

/** The Tools menu's commands and the panel buttons of the same family: the tools,
    managers and panels they open and what each checks first (an edited preset, the
    firmware's support, the USB firmware the capture tool needs), the library and snapshot
    folders, and the name-list exports. Owned by the command target, whose pieces it
    shares; message thread. */
class ToolsCommands
{
public:
    /** `openSharewell` stays the target's: it waits for the device's records. */
    ToolsCommands (const COMMAND_CONTEXT& context, BlockCommands& blocks, ListExports& exports, PresetFileOpener& opener,
                   UpdateAllPresetsRun& updateAll, std::function<void()> openSharewell)
        : m_context (context), m_blocks (blocks), m_exports (exports), m_opener (opener), m_updateAll (updateAll),
          m_openSharewell (std::move (openSharewell))
    {
    }

    /** One command; false when it is none of this family. */
    bool Dispatch (int id);
    /** 1304, 1305, 1306, 1314 and 2557. */
    void ExportList (int commandId);
    /** 2556: opens the NAM capture tool, after a warning when the unit's USB firmware is
        older than the tool needs. */
    void OpenNamCapture();

private:
    const COMMAND_CONTEXT& m_context;
    BlockCommands& m_blocks;
    ListExports& m_exports;
    PresetFileOpener& m_opener;
    UpdateAllPresetsRun& m_updateAll;
    std::function<void()> m_openSharewell;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToolsCommands)
};
