#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

/** One result of the grid list: its texts, its item number and the rectangle of its cell
    in the scroll area. */
struct SHAREWELL_LIST_ITEM
{
    int number = -1;
    juce::String firstText, secondText, tooltip;
    bool emphasis = false;
    bool hasCustomBackground = false;
    juce::Colour customBackground;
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

/** One cell of the grid; several cells may belong to one result (the same index). */
class SharewellListCell : public juce::Component, public juce::SettableTooltipClient
{
public:
    int GetIndex() const { return m_index; }
    void SetIndex (int index) { m_index = index; }
    void SetTexts (const juce::String& first, const juce::String& second);
    juce::String GetFirstText() const { return m_first; }
    void SetHighlighted (bool on);
    bool IsHighlighted() const { return m_highlighted; }
    void SetSelected (bool on);
    bool IsSelected() const { return m_selected; }
    void SetEmphasis (bool on) { m_emphasis = on; }
    void SetCustomBackground (bool on, juce::Colour colour);

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

    /** Set by the list that owns the cell. */
    std::function<void (SharewellListCell&, int what)> onMouse;

private:
    int m_index = -1;
    juce::String m_first, m_second;
    bool m_highlighted = false, m_selected = false, m_emphasis = false, m_hasCustom = false;
    juce::Colour m_custom;
};

/** A scrollable grid of results in which one result may span several cells: hovering any
    of its cells lights them all, and a result is selected by its item number. Each cell
    stands at the rectangle its item gives. Nothing in the editor shows it yet; it stands
    as a component of its own. Broadcasts change code 1 when its items are replaced.
    Message thread only. */
class SharewellListCtrl : public juce::Component, public juce::ChangeBroadcaster
{
public:
    SharewellListCtrl (int x, int y, int width, int height);
    ~SharewellListCtrl() override;

    void SetLayoutMode (int mode, int count);
    void SetScrollBarThickness (int thickness);
    void SetContentWidth (int width) { m_contentWidth = width; }
    SharewellListCell* GetCurrentCell() const { return m_currentCell; }
    void ShowItems (const std::vector<SHAREWELL_LIST_ITEM>& items);
    void SelectItemCells (int itemNumber);
    void ReselectCurrentItem();

    int GetCellCount() const { return (int) m_cells.size(); }
    SharewellListCell* GetCell (int index) const;
    const SHAREWELL_GRID& GetGrid() const { return m_grid; }
    juce::Viewport& GetViewport() { return m_viewport; }
    int GetChangeCode() const { return m_changeCode; }

    void resized() override;

private:
    void LayoutItems (const std::vector<SHAREWELL_LIST_ITEM>& items);
    void HighlightResult (int index, bool on);
    void OnCellMouse (SharewellListCell& cell, int what);
    void SelectCells (int itemNumber, bool scroll);

    juce::Viewport m_viewport;
    juce::Component m_content;
    std::vector<std::unique_ptr<SharewellListCell>> m_cells;
    SharewellListCell* m_currentCell = nullptr;
    SHAREWELL_GRID m_grid;
    int m_mode = 0, m_modeCount = 1;
    int m_contentWidth = 0;
    int m_cellHeight = 0;
    int m_changeCode = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellListCtrl)
};
