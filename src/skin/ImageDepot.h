#pragma once

#include "skin/BlockImages.h"

/** The badge a picker item of one cab resolution kind shows: an empty letter means none. */
struct CAB_BADGE_STYLE
{
    juce::String letter;
    juce::uint32 colour = 0;
    juce::String text;
};

/** Holds the image set of every block kind and the four drag-and-drop cursors, and
    answers which set belongs to a block id or an effect type. One per process, in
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

    /** Cab resolution kinds 0 standard, 1 Brillix, 2 Plenix: their badges and icons, as
        the skin's "CabPickerIcons" gives them. Other kinds are ignored (null on reading). */
    static constexpr int kCabKindCount = 3;
    void SetCabBadgeStyle (int kind, const CAB_BADGE_STYLE& badge);
    const CAB_BADGE_STYLE* GetCabBadgeStyle (int kind) const;
    void SetCabIcon (int kind, std::unique_ptr<juce::Drawable> icon);
    const juce::Drawable* GetCabIcon (int kind) const;
    void SetCabIconWidth (int width) { m_cabIconWidth = width; }
    int GetCabIconWidth() const { return m_cabIconWidth; }

protected:
    juce::OwnedArray<BLOCK_IMAGES> m_blockImages;

private:
    std::unique_ptr<juce::MouseCursor> m_cursors[CURSOR_COUNT];
    CAB_BADGE_STYLE m_cabBadges[kCabKindCount];
    std::unique_ptr<juce::Drawable> m_cabIcons[kCabKindCount];
    int m_cabIconWidth = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImageDepot)
};
