#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/** A drawable that is copied with the record holding it, so items, cells and owners
    never share one. */
class OwnedDrawable
{
public:
    OwnedDrawable() = default;
    OwnedDrawable (const juce::Drawable* drawable) { Reset (drawable); }
    OwnedDrawable (const OwnedDrawable& other) { Reset (other.get()); }
    OwnedDrawable (OwnedDrawable&&) noexcept = default;
    OwnedDrawable& operator= (const OwnedDrawable& other)
    {
        if (this != &other)
            Reset (other.get());
        return *this;
    }
    OwnedDrawable& operator= (OwnedDrawable&&) noexcept = default;

    void Reset (const juce::Drawable* drawable) { m_drawable = drawable != nullptr ? drawable->createCopy() : nullptr; }
    juce::Drawable* get() const { return m_drawable.get(); }
    explicit operator bool() const { return m_drawable != nullptr; }

private:
    std::unique_ptr<juce::Drawable> m_drawable;
};

/** One sub-item column of a list item: icons, then a text. */
struct SLC_SUBITEM
{
    juce::String text;
    int justification = juce::Justification::centredLeft;
    bool hasColour = false;
    juce::Colour colour;
    std::vector<OwnedDrawable> icons; // null entries keep their slot
    std::vector<int> spans;           // slots each icon covers; 1 where missing
    int iconSize = -1;                // -1: the sub-item font's height, capped by the row
    int spacing = 0;

    int SpanOf (size_t icon) const { return icon < spans.size() ? juce::jmax (1, spans[icon]) : 1; }
};

/** What an owner gives the list for one item. */
struct SLC_ITEM
{
    juce::String tooltip;
    int id = 0;
    juce::String number;
    int numberJustification = juce::Justification::centredLeft;
    juce::String name;
    int nameJustification = juce::Justification::centredLeft;
    bool italic = false;
    bool bold = false;
    bool showIcon = false;
    OwnedDrawable icon;
    int iconAreaWidth = -1; // negative: the list's column spacer
    int iconSize = -1;      // negative: the drawable's own width
    bool hasBadge = false;
    juce::String badgeLetter;
    juce::Colour badgeColour;
    juce::String badgeWord;
    std::vector<SLC_SUBITEM> subItems;
    // Kept by each cell and set through it; building from items does not read them.
    bool dragEnabled = true, dropDefaultThird = true, dropAllowsSecond = true, dropAllowsFirst = true;
    bool showDropPosition = false;
    bool hasCustomBackground = false;
    juce::Colour customBackground;
    bool numberMarker = false;
    juce::Colour numberMarkerColour;
    float numberMarkerRadius = 4.0f;
    bool hasNumberColour = false;
    juce::Colour numberColour;
    // Read when building.
    bool hasNameColour = false;
    juce::Colour nameColour;
    bool hasRenameLimits = false;
    int renameMaxLength = 0;
    juce::String renameAllowedCharacters;
};

/** What the list tells its owner; read with VexlScrollableListCtrl::GetChangeCode. */
enum SLC_CHANGE_CODE : int32_t
{
    SLC_NONE = 0,
    SLC_CLICK = 1,             // a click selected or re-selected a cell
    SLC_ACTIVATE = 2,          // double click or Return; the default navigation code
    SLC_DROP_OPERATION_2 = 3,  // dropped with operation 2
    SLC_DROP_OPERATION_1 = 4,  // dropped with operation 1 (or none)
    SLC_DROP_OPERATION_3 = 5,  // dropped with operation 3
    SLC_FILES_ON_CELL = 6,
    SLC_FILES_ON_LIST = 7,
    SLC_RENAME_REQUEST = 8,
    SLC_RENAMED = 9,           // delivered synchronously
    SLC_CONTEXT_MENU = 10,
    SLC_SELECTION_CHANGED = 11,
    SLC_ICON_ACTION = 12
};

/** What a cell tells its list. */
enum SLC_CELL_CODE : int32_t
{
    SLC_CELL_PRESSED = 1,
    SLC_CELL_RELEASED = 2,
    SLC_CELL_ACTIVATED = 3, // a repeated click, or Return the list did not use
    SLC_CELL_FILES_DROPPED = 4,
    SLC_CELL_RENAMED = 5,
    SLC_CELL_RIGHT_PRESSED = 6,
    SLC_CELL_RIGHT_RELEASED = 7,
    SLC_CELL_OVERFLOW = 8
};
