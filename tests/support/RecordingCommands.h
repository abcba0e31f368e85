/*
 * Panel requests land in plain vectors, one per kind of request, so a test drives a panel and then
 * reads what was asked and in what order. Nothing is really opened, inserted or loaded. What the
 * panel gets back is fixed or steered by the public fields. The vectors are not emptied here, so
 * entries from earlier steps stay in front of later ones.
 */
#pragma once

#include "core/PackShorts.h"
#include "editor/CommandInvoker.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <utility>
#include <vector>

/** A command target that records what the panels ask of it; its block menus hold one
    insert item (Amp) and, with withLibrary, one library entry (7). */
struct RecordingCommands final : CommandInvoker
{
    bool InvokeCommand (int id) override { commands.push_back (id); return true; }
    void InvokeInsertBlock (uint16_t id) override { inserts.push_back (id); }
    void InvokeLibraryInsert (uint16_t id) override { libraryInserts.push_back (id); }
    /* Accepted but not recorded. */
    bool InvokeMoveBlock (int, int, int) override { return true; }
    void InvokeSelectEffect (int id) override { selected.push_back (id); }
    void InvokeLoadSnapshot (int index) override { snapshots.push_back (index); }
    bool OpenFile (const juce::File& file, bool remember) override
    {
        opened.push_back ({ file.getFullPathName(), remember });
        return true;
    }
    bool DropNamModelOnBlock (uint16_t blockId, const juce::File& file) override
    {
        /* Recorded before the block is compared, so a refused drop is listed too: with the default
           206, a drop on 205 returns false yet adds an entry. */
        namDrops.push_back ({ blockId, file.getFileName() });
        return blockId == namPlayerBlock;
    }
    juce::String GetCommandTooltip (int id) override { return "tip " + juce::String (id); }
    std::unique_ptr<juce::PopupMenu> CreateInsertBlockMenu() override
    {
        auto menu = std::make_unique<juce::PopupMenu>();
        menu->addItem (PackShorts (2000, 58), "Amp");
        return menu;
    }
    std::unique_ptr<juce::PopupMenu> CreateBlockLibraryMenu() override
    {
        /* Null instead of an empty menu, so the caller must check the pointer. */
        if (! withLibrary)
            return nullptr;
        auto menu = std::make_unique<juce::PopupMenu>();
        menu->addItem (PackShorts (2002, 7), "Library entry 7");
        return menu;
    }
    bool withLibrary = true;
    /** The block whose page takes dropped NAM models. */
    uint16_t namPlayerBlock = 206;
    std::vector<std::pair<uint16_t, juce::String>> namDrops;

    std::vector<int> commands, snapshots, selected;
    std::vector<uint16_t> inserts, libraryInserts;
    std::vector<std::pair<juce::String, bool>> opened;
};
