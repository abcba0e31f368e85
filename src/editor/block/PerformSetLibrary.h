#pragma once

#include "editor/block/BlockLibrarySaveDlg.h"
#include "model/library/BlockLibraryEntry.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class BlockLibraryManager;
class CommandInvoker;
class LanguageManager;

/** The Perform View's library of performance sets: the ten per-preset slots (block 201's
    data) kept as block-library entries of the "Performance" type. Builds the library
    menu, acts on its choice, and runs the saving flow from the device's block data to
    the save dialog and the entry's file. Owned by the performance panel; message thread. */
class PerformSetLibrary final : private BlockLibrarySaveDlg::Listener
{
public:
    static constexpr int kPerformType = 58, kPerformBlock = 201;
    static constexpr int kSaveItem = 1700, kShowFolder = 1704, kRefreshLibrary = 1705, kLoadEntry = 2002;
    static constexpr int kLoadSubmenu = 1; // chosen itself: nothing to do
    static constexpr int kTextOverwrite = 15;

    struct SERVICES
    {
        BlockLibraryManager* library = nullptr;
        CommandInvoker* commands = nullptr;
        LanguageManager* language = nullptr;
        BlockLibrarySaveDlg* dialog = nullptr;
    };

    explicit PerformSetLibrary (const SERVICES& services);
    ~PerformSetLibrary() override;

    void SetDialog (BlockLibrarySaveDlg* dialog) { m_dialog = dialog; }

    /** Save, a submenu of the sets by name (shown even when empty), Refresh, Show Folder. */
    juce::PopupMenu BuildMenu() const;
    /** Acts on a chosen item id; true when the caller must ask the device for block 201's
        data (the set to save). */
    bool ChooseItem (int itemId);
    /** The device's block-data answer: for block 201 a new pending set and the save dialog. */
    void OnBlockData (int blockId, const juce::MemoryBlock& rawReplies);

    const BlockLibraryEntry* GetPendingEntry() const { return m_pending.get(); }

private:
    void SaveRequested (BlockLibrarySaveDlg& dialog) override;
    void CancelRequested (BlockLibrarySaveDlg& dialog) override;
    void Finish (BlockLibrarySaveDlg& dialog);
    juce::String OverwriteText() const;

    SERVICES m_services;
    juce::Component::SafePointer<BlockLibrarySaveDlg> m_dialog;
    std::unique_ptr<BlockLibraryEntry> m_pending;
    std::shared_ptr<int> m_alive = std::make_shared<int> (0);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PerformSetLibrary)
};
