#pragma once

#include "device/family/DeviceRecords.h"
#include "editor/block/BlockLibrarySaveDlg.h"
#include "model/library/BlockLibraryEntry.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

class BlockLibraryManager;
class LanguageManager;

/** What the library commands ask of the device manager. Message thread. */
class LibraryCommandDevice
{
public:
    virtual ~LibraryCommandDevice() = default;
    /** Queues Library Query for one block (0: every block of the preset). */
    virtual bool QueryLibrary (int blockId) = 0;
    /** Copies of the entries the last Library Query read. */
    virtual void GetLibraryEntries (std::vector<std::unique_ptr<BlockLibraryEntry>>& out) = 0;
    virtual juce::String GetCurrentPresetName() = 0;
    /** The name of the preset status record. */
    virtual juce::String GetPresetStatusName() = 0;
    virtual bool GetBlockChannel (int blockId, int& channel) = 0;
    virtual bool GetDeviceVersion (DEVICE_INFO& out) = 0;
};

/** One row of the block editor's library drop-down. */
struct LIBRARY_DROPDOWN_ROW
{
    int entryId = 0;
    juce::String text;     // the entry's name
    juce::String caption;  // "01  " ...
    bool singleChannel = false;
};

/** The drop-down's whole content: rows by name, the loaded entry (0: none) and whether
    it is unchanged since it was loaded. */
struct LIBRARY_DROPDOWN
{
    std::vector<LIBRARY_DROPDOWN_ROW> rows;
    int selectedId = 0;
    bool unchanged = false;
};

/** The library drop-down as the commands fill and read it. Message thread. */
class LibraryDropDownView
{
public:
    virtual ~LibraryDropDownView() = default;
    virtual void ShowLibraryItems (const LIBRARY_DROPDOWN& content) = 0;
    /** The id of the item shown; 0 when none. */
    virtual int GetCurrentItemId() = 0;
    virtual juce::String GetSelectedItemText() = 0;
};

/** The block editor's side of the block library: saving a block (or one channel) as an
    entry or over the loaded one after reading it from the device, renaming and deleting
    entries, Save all Blocks, and what the library drop-down lists. The editor owns one
    and passes on the device manager's end notifications. Message thread only. */
class BlockLibraryCommands final : private BlockLibrarySaveDlg::Listener
{
public:
    enum PENDING : int
    {
        kNone = 0,
        kSave = BlockLibrarySaveDlg::kModeSave,
        kSaveAs = BlockLibrarySaveDlg::kModeSaveAs
    };
    static constexpr int kLibraryLoaded = 10, kLibraryQueryDone = 12, kLibraryQueryAllDone = 14;
    static constexpr int kBubbleMs = 5000;

    struct SERVICES
    {
        BlockLibraryManager* library = nullptr;
        LibraryCommandDevice* device = nullptr;
        LanguageManager* language = nullptr;
        BlockLibrarySaveDlg* dialog = nullptr;
        LibraryDropDownView* view = nullptr;
        /** A bubble message of the main content for that many milliseconds. */
        std::function<void (const juce::String&, int)> showBubble;
        /** Shows a file or folder in the system's file manager. */
        std::function<void (const juce::File&)> reveal;
    };

    explicit BlockLibraryCommands (const SERVICES& services);
    ~BlockLibraryCommands() override;

    void SetDialog (BlockLibrarySaveDlg* dialog)
    {
        m_services.dialog = dialog;
        m_dialog = dialog;
    }
    void SetView (LibraryDropDownView* view) { m_services.view = view; }
    void SetBubble (std::function<void (const juce::String&, int)> show) { m_services.showBubble = std::move (show); }
    void SetEditedBlock (int blockId) { m_editedBlock = blockId; }

    /** Commands 1700 and 1701; blockId -1 is the edited block. */
    bool SaveToLibrary (bool saveAs, int blockId);
    void RenameLibraryEntry();
    void DeleteLibraryEntry();
    void ShowLibraryFolder();
    bool HasLibrarySelection();
    /** The device manager's codes 10, 12 and 14; others are ignored. */
    void OnDeviceNotification (int code);
    void RefillLibraryDropDown();

    /** What Save says once it wrote over the entry the block was loaded from. */
    static juce::String SavedOverEntryText (const juce::String& entryName);

    /** What the drop-down lists for a block of that type with that entry loaded. */
    static LIBRARY_DROPDOWN BuildDropDown (const BlockLibraryManager& library, int effectType, int loadedEntryId);

    // For tests.
    int GetPendingMode() const { return m_pendingMode; }
    int GetSavingBlock() const { return m_savingBlock; }
    const BlockLibraryEntry* GetPendingEntry() const { return m_pendingEntry.get(); }

private:
    void SaveRequested (BlockLibrarySaveDlg& dialog) override;
    void CancelRequested (BlockLibrarySaveDlg& dialog) override;

    void OnLibraryQueryDone();
    void OnLibraryEntryQueryDone();
    void OnLibraryLoaded();
    void Finish (BlockLibrarySaveDlg& dialog);
    void ClearPending();
    int ChannelOf (int blockId);
    int LoadedEntryId (int blockId);
    void ShowDialog (int mode, const juce::Uuid& entryId, const juce::String& name);
    juce::String Text (int id, const char* fallback) const;

    SERVICES m_services;
    // The dialog may go first at shut-down: it is only reached while it exists.
    juce::Component::SafePointer<BlockLibrarySaveDlg> m_dialog;
    std::shared_ptr<int> m_alive; // answers that come after the commands are gone see it expired
    int m_editedBlock = 0;
    int m_pendingMode = kNone;
    int m_savingBlock = 0;
    std::unique_ptr<BlockLibraryEntry> m_pendingEntry;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BlockLibraryCommands)
};
