#pragma once

#include "widgets/VexlScrollableListCtrl.h"

#include <vector>

/** One result of the grid list: its texts, its item number and the rectangle of its cell
    in the scroll area. */
struct SHAREWELL_LIST_ITEM
{
    int number = -1;
    juce::String firstText, secondText, tooltip;
    bool emphasis = false;
    bool showIcon = false;
    bool hasCustomBackground = false;
    juce::Colour customBackground;
    bool hasRenameLimits = false;
    int renameMaxLength = 0;
    juce::String renameAllowedCharacters;
    juce::Rectangle<int> bounds;
};

/** Rows, columns and content height of the grid for `count` items of height `cellHeight`:
    mode 0 as many rows as the view holds, 1 a fixed number of columns, 2 a fixed number
    of rows; any other mode, or a cell height of 0, lays out nothing. Pure. */
struct SHAREWELL_GRID
{
    int rows = 0, columns = 0, contentHeight = 0;
};
SHAREWELL_GRID ComputeSharewellGrid (int mode, int modeCount, int viewHeight, int scrollBarThickness, int cellHeight,
                                     int count);

/** The list control whose results may each span several cells: every cell carries the
    item number of its result (its item id; -1 for a grid place without one), hovering
    any of them lights them all, and a click, a key step or a number selects them all.
    Each cell stands at the rectangle its item gives. The keys, the clicks with their
    modifier keys, the cells' fonts and colours and the change broadcasts are the base
    list's. Nothing in the editor shows it yet. Message thread only. */
class SharewellListCtrl : public VexlScrollableListCtrl
{
public:
    SharewellListCtrl (int x, int y, int width, int height);

    /** The grid's mode and count (as the base list reads them) for the next ShowItems. */
    void SetLayoutMode (int mode, int count);
    void SetContentWidth (int width) { m_contentWidth = width; }
    ScrollableListCell* GetCurrentCell() const { return m_currentCell.getComponent(); }
    /** Replaces every cell; broadcasts kItemsShownCode. */
    void ShowItems (const std::vector<SHAREWELL_LIST_ITEM>& items);
    void SelectItemCells (int itemNumber);
    void ReselectCurrentItem();
    const SHAREWELL_GRID& GetGrid() const { return m_sharewellGrid; }

    /** The change code ShowItems broadcasts: look at the list again. */
    static constexpr int kItemsShownCode = 1;

protected:
    void OnCellMouseEnter (ScrollableListCell* cell) override;
    void OnCellMouseExit (ScrollableListCell* cell) override;
    void OnCellMouseDown (ScrollableListCell* cell, bool onIcon, juce::ModifierKeys mods) override;
    void OnCellMouseUp (ScrollableListCell* cell, bool onIcon, juce::ModifierKeys mods) override;
    ScrollableListCell* MoveSelectionHorizontally (bool right) override;
    ScrollableListCell* MoveSelectionVertically (bool down) override;
    juce::Rectangle<int> CellBounds (int index) const override;

private:
    int NumberAt (int index) const;
    void HighlightResult (int number, bool on);
    void SelectCells (int number, bool scroll);
    void FollowSelection (ScrollableListCell* reached);

    int m_mode = 0, m_modeCount = 1;
    int m_contentWidth = 0;
    int m_itemHeight = 0;
    SHAREWELL_GRID m_sharewellGrid;
    std::vector<juce::Rectangle<int>> m_bounds; // by cell index
    juce::Component::SafePointer<ScrollableListCell> m_currentCell;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellListCtrl)
};
