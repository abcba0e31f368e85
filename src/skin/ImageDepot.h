#pragma once

#include "skin/BlockImages.h"
#include "skin/PickerSkinStores.h"

/** Holds the image set of every block kind, the four drag-and-drop cursors and the
    menus' and pickers' skin values, and answers which set belongs to a block id or an
    effect type. One per process, in
    the singleton container; message thread only. */
class ImageDepot
{
public:
    enum CURSOR_KIND
    {
        CURSOR_MOVE,
        CURSOR_SWAP,
        CURSOR_COPY,
        CURSOR_NOT_ALLOWED,
        CURSOR_COUNT
    };

    ImageDepot() = default;
    virtual ~ImageDepot() = default;

    /** Takes ownership; false for no set. */
    bool AddBlockImages (std::unique_ptr<BLOCK_IMAGES> images);
    BLOCK_IMAGES* FindBlockImages (juce::uint16 blockId) const;
    /** The set of the block id of the type's first instance; null for a type without blocks. */
    BLOCK_IMAGES* FindBlockImagesForEffect (int effectType) const;
    virtual void AssignBlockIds() = 0;

    int GetNumBlockImages() const { return m_blockImages.size(); }
    BLOCK_IMAGES* GetBlockImages (int index) const { return m_blockImages[index]; }

    /** Replaces (and deletes) the cursor of that kind. */
    void SetCursor (CURSOR_KIND kind, std::unique_ptr<juce::MouseCursor> cursor);
    /** The cursor of that kind, or null until the skin has set it. */
    const juce::MouseCursor* GetCursor (CURSOR_KIND kind) const;

    // Filled by the main content from the skin; read by the pickers and menus.
    COLOR_MENU_SKIN& GetColorMenu() { return m_colorMenu; }
    BLOCK_LIBRARY_MENU_SKIN& GetBlockLibraryMenu() { return m_blockLibraryMenu; }
    CAB_PICKER_SKIN& GetCabPicker() { return m_cabPicker; }
    NAM_PICKER_SKIN& GetNamPicker() { return m_namPicker; }


protected:
    juce::OwnedArray<BLOCK_IMAGES> m_blockImages;

private:
    std::unique_ptr<juce::MouseCursor> m_cursors[CURSOR_COUNT];
    COLOR_MENU_SKIN m_colorMenu;
    BLOCK_LIBRARY_MENU_SKIN m_blockLibraryMenu;
    CAB_PICKER_SKIN m_cabPicker;
    NAM_PICKER_SKIN m_namPicker;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImageDepot)
};
