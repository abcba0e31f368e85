#pragma once

#include "app/panels/PanelSlot.h"

/** The block editor: the pages of the selected block. */
class EffectEditorSlot : public PanelSlot
{
public:
    virtual void SetConnected (bool connected) = 0;
    /** The tick's handler. */
    virtual void UpdateFromDevice() = 0;
    virtual void ProcessReplies() = 0;
    virtual void ClosePickers() = 0;
    /** After NAM models were installed. */
    virtual void RefreshNamPlayerDefinition() = 0;
    virtual void UpdateNamModelName() = 0;
    /** After a NAM capture was auditioned or installed; false when nobody plays it. */
    virtual bool SelectNamScratchSlot() { return false; }
    /** A NAM model file dropped on a NAM Player block: shown, its page installs it. */
    virtual bool DropNamModelOnBlock (uint16_t blockId, const juce::File& file)
    {
        juce::ignoreUnused (blockId, file);
        return false;
    }
    /** The block being edited; 0 when none. */
    virtual int GetBlockId() = 0;
    /** Switches to a block (0 = none). */
    virtual void ShowBlock (int blockId, bool flag) = 0;
    /** 1 next, 0 previous. */
    virtual void ChangePage (int direction) = 0;
    /** The name at that index of the edited block's name list; empty otherwise. */
    virtual void GetPageName (int blockId, int index, juce::String& name) = 0;
    virtual bool HasLibrarySelection() = 0;
    /** blockId -1: the edited block. */
    virtual void SaveToLibrary (bool saveAs, int blockId) = 0;
    virtual void RenameLibraryEntry() = 0;
    virtual void DeleteLibraryEntry() = 0;
    virtual void ShowLibraryFolder() = 0;
    /** Slot 0-9; called with (slot, row, 1, -1, -1). */
    virtual void AddPerformControl (int slot, int globalRow, int argument1, int argument2, int argument3) = 0;
    virtual bool ImportParamScript (const juce::File& file) = 0;
    /** The control strip's character-mask button: the editor's name labels. */
    virtual void SetNameCharMask (bool) {}
    /** A communication pause disables the editor's controls until it ends. */
    virtual void SetCommunicationPaused (bool) {}
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class EffectEditorPlaceholder : public EffectEditorSlot
{
public:
    EffectEditorPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void SetConnected (bool) override {}
    void UpdateFromDevice() override {}
    void ProcessReplies() override {}
    void ClosePickers() override {}
    void RefreshNamPlayerDefinition() override {}
    void UpdateNamModelName() override {}
    int GetBlockId() override { return 0; }
    void ShowBlock (int, bool) override {}
    void ChangePage (int) override {}
    void GetPageName (int, int, juce::String& name) override { name.clear(); }
    bool HasLibrarySelection() override { return false; }
    void SaveToLibrary (bool, int) override {}
    void RenameLibraryEntry() override {}
    void DeleteLibraryEntry() override {}
    void ShowLibraryFolder() override {}
    void AddPerformControl (int, int, int, int, int) override {}
    bool ImportParamScript (const juce::File&) override { return false; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectEditorPlaceholder)
};
