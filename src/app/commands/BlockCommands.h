#pragma once

#include "app/commands/CommandContext.h"

#include <functional>

/** The commands that edit the current preset's blocks, channels and scenes and that
    decide something first: which block they act on, whether a block of the type can
    be placed, whether the firmware allows it, whether the user confirms. Owned by the
    command target; message thread. */
class BlockCommands
{
public:
    explicit BlockCommands (const COMMAND_CONTEXT& context) : m_context (context) {}

    /** 1202: the block clipboard onto the target block, or as a new instance in the
        selected cell when the types differ. */
    void PasteBlock();
    /** 2002: a block-library entry, pasted like the clipboard; asked first when the entry,
        saved on another model, cannot be carried whole. */
    void InsertLibraryEntry (int entryId);
    /** 2510: the channel clipboard into the block's current channel. */
    void PasteChannel();
    /** 1206 (2, this scene), 1214 (1) and 1215 (0) for all scenes. */
    void SetBlockBypass (int value, bool allScenes);
    void SetBlockChannel (int channel, bool allScenes);
    /** 1207: the next channel, A after the last. */
    void NextChannel();
    /** 1210-1213 after the user's OK: kind 6 row up, 7 row down, 4 column left, 5 right. */
    void MoveRowOrColumn (int kind);
    /** 1603-1610 where the firmware allows it. */
    void SwapScene (int scene);
    /** 2480-2489: offset 0-7 one scene, 8 all, 9 every later scene. */
    void CopyScene (int offset);
    /** 2004: ids 1 and 2 in the block editor, 199-201 their panels, others on the grid. */
    void SelectEffect (int blockId);

    /** The scenes a copy reaches, as a mask with bit k for scene k + 1; 0 sends nothing.
        "To END" stops at the eighth scene. */
    static int SceneCopyMask (int offset, int currentScene);

private:
    int EditedOrSelectedBlock() const;
    /** The block a library entry of the type goes onto: 0 for a new instance, -1 for none. */
    int LibraryTarget (int type) const;
    /** The entry placed; what of it cannot be carried is left out. */
    void PlaceLibraryEntry (int entryId);
    bool GetCurrentScene (int& scene) const;
    /** A new block of the type in the selected cell, then `paste` with its id; the
        refusals are told under `title` as `what`. */
    void InsertNewInstance (int effectType, int cell, const juce::String& title, const juce::String& what,
                            const std::function<void (int)>& paste);

    const COMMAND_CONTEXT& m_context;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BlockCommands)
};
