#pragma once

#include "model/catalogue/OrderedChangeDelivery.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/ScrollableListCell.h"
#include "widgets/SlcCellStore.h"
#include "widgets/SlcCellStyle.h"
#include "widgets/SlcColumns.h"
#include "widgets/SlcAutoScroller.h"
#include "widgets/SlcEmptyText.h"

#include <functional>

/** The list of numbered items: equal cells in a grid filled column by column inside a
    viewport, with selection, keys, drag and drop, file drops, auto-scroll and renaming.
    It reads no skin; the owner sets it up, listens to it and reads GetChangeCode (an
    SLC_CHANGE_CODE) in its callback. Every code reaches the listener in order, each in
    its own callback; SLC_RENAMED is told before the rename returns. The owner may rebuild
    the list from any callback. Message thread only. */
class VexlScrollableListCtrl : public juce::Component,
                               public juce::ChangeListener,
                               public juce::ChangeBroadcaster,
                               public juce::DragAndDropContainer,
                               public juce::FileDragAndDropTarget,
                               public VEXLResizableComponent
{
public:
    VexlScrollableListCtrl (int x, int y, int width, int height);
    ~VexlScrollableListCtrl() override;

    void SetListBounds (juce::Rectangle<int> bounds);

    // Items ------------------------------------------------------------------------------
    /** Cells take the drop operations and drop-position flag from the items when
        itemsCarryDropFlags; otherwise cells keep their own defaults. */
    void SetItems (const std::vector<SLC_ITEM>& items, bool itemsCarryDropFlags = false);
    bool SetItemsFromLists (const juce::StringArray& numbers, const juce::StringArray& names,
                            const juce::Array<uint16_t>& ids, const juce::Array<bool>& italicFlags, int currentId);
    void RemoveAllCells();

    // Settings ---------------------------------------------------------------------------
    void SetCellSize (int width, int height);
    void SetColumnSpacer (int spacer) { m_columnSpacer = spacer; }
    int GetColumnSpacer() const { return m_columnSpacer; }
    void SetLayoutMode (int mode, int count);
    void SetScrollBarThickness (int thickness);
    void SetScrollBarsShown (bool showVertical, bool showHorizontal, bool allowVertical, bool allowHorizontal);
    void SetNumberFont (const juce::Font* font, juce::Colour colour, juce::Colour selected, float height);
    void SetCellFonts (const juce::Font* normal, const juce::Font* bold, const juce::Font* italic,
                       const juce::Font* boldItalic, juce::Colour colour, float height, juce::Colour selected,
                       juce::Colour highlighted);
    void SetSelectedNamesColour (juce::Colour colour);
    void SetDetailFont (const juce::Font* font, juce::Colour colour, juce::Colour alternate, float height);
    void SetBadgeFont (const juce::Font* font, int badgeAreaWidth, float height);
    void SetCellBackgroundColours (juce::Colour hover, juce::Colour selection, juce::Colour overlapping);
    void SetHoverOverlay (bool on);
    bool HasHoverOverlay() const { return m_style.hoverOverlay; }
    void SetDimSelectionWhenUnfocused (bool on);
    void SetUnfocusedSelectionColour (juce::Colour colour);
    void SetSelectionAccent (juce::Colour colour, int width);
    juce::Colour GetAccentColour() const { return m_style.accentColour; }
    int GetAccentWidth() const { return m_style.accentWidth; }
    void SetCellFill (int inset, int rightMargin, float cornerRadius);
    int GetFillInset() const { return m_style.fillInset; }
    float GetCornerRadius() const { return m_style.cornerRadius; }
    void SetBoldCurrentItem (bool on);
    bool IsBoldCurrentItem() const { return m_style.boldCurrent; }
    void SetUnderlineCurrentItem (bool on);
    void SetColumnDivider (juce::Colour colour, int width);
    void SetBankOutline (int groupSize, juce::Colour colour, float cornerRadius);
    void SetBackgroundFill (bool on, juce::Colour colour);
    void SetCellIcon (const juce::Drawable* drawable);
    void SetCellIconImage (const juce::Image& image);
    void SetEditorColour (int colourId, juce::Colour colour);
    void SetSubItemColumns (int gap, const std::vector<int>& minimumWidths);
    void SetAutoColumnLayout (bool on);
    void SetFullWidthCells (bool on);
    /** Columns as wide as a whole number of them fills the view, each at least as wide as
        its cells need, so that the view's edge cuts no column when it shows the first. */
    void SetWholeColumnsInView (bool on) { m_wholeColumns = on; }
    void SetRenameNameOnly (bool on) { m_renameNameOnly = on; }
    void SetRebuildOnOverflow (bool on) { m_rebuildOnOverflow = on; }
    void SetRenameEnabled (bool on);
    void SetRenameRestrictions (int maxLength, const juce::String& allowedCharacters);
    void AddReservedName (const juce::String& name);
    void ClearReservedNames();
    void SetEmptyListText (const juce::String& text, const juce::Font* font, juce::Colour colour,
                           juce::Justification justification, juce::Rectangle<int> area);
    void SetEmptyTextHighlights (const juce::StringArray& words, juce::Colour colour);
    bool GetBadgeFont (juce::Font& out) const;
    /** Cells keep their laid-out and drawn texts (on by default); off, they draw each
        text with Graphics::drawText on every paint, which benchmarks compare against. */
    void SetKeepsTextLayouts (bool on);
    bool KeepsTextLayouts() const { return m_style.keepsTextLayouts; }
    void GetDetailFont (juce::Font& font, float& height, juce::Colour& colour, juce::Colour& alternate) const;

    // Queries and scrolling --------------------------------------------------------------
    int GetCellCount() const { return m_store.Size(); }
    /** The item at index as its cell holds it, whether or not the cell is in view; the
        cell-kept drag and marker fields are only up to date once the cell was shown. */
    const SLC_ITEM* GetItemAt (int index) const;
    /** Shows or hides the item's icon without making its cell. */
    void SetIconShownAt (int index, bool show);
    /** Gives the item its own name colour (off: the list's), kept while its cell comes
        and goes; makes no cell. */
    void SetNameColourAt (int index, bool on, juce::Colour colour);
    /** How many cells exist as components now (in view, next to it, or holding state). */
    int GetMadeCellCount() const;
    int GetNonEmptyCount() const;
    int GetRowCount() const;
    ScrollableListCell* GetCell (int index) const;
    int GetCellIndex (const ScrollableListCell* cell) const;
    bool GetCellIndexAt (int row, int column, int& index) const;
    bool GetGridPositionOfIndex (int index, int& row, int& column) const;
    ScrollableListCell* FindCellById (int id) const;
    const SLC_GRID& GetGrid() const { return m_columns.grid; }
    int GetColumnWidth() const { return m_columns.columnWidth; }
    int GetRowHeight() const { return m_columns.rowHeight; }
    juce::Viewport& GetViewport() { return m_viewport; }
    juce::Component& GetScrollArea();
    void ScrollToCell (ScrollableListCell* cell);
    void SetViewPosition (juce::Point<int> p) { m_viewport.setViewPosition (p); }
    juce::Point<int> GetViewPosition() const { return m_viewport.getViewPosition(); }
    int GetChangeCode() const { return m_changes.Code(); }
    void SendChange (int code);
    bool AppliesAutoLayout() const;
    void RequestColumnLayout (ScrollableListCell* cell);

    // Selection and keys -----------------------------------------------------------------
    void SetCellSelected (int index, bool selected, bool exclusive, bool notify);
    void SelectAll (bool notify);
    /** The cell whose rename editor is open, or null. */
    ScrollableListCell* GetRenamingCell() const;
    void InvertSelection (bool notify);
    int GetSelectedCount() const;
    ScrollableListCell* GetFirstSelectedCell() const;
    ScrollableListCell* GetFirstSelectedCellWithText() const;
    void GetSelectedCells (juce::Array<ScrollableListCell*>& out) const;
    bool IsSelectionContiguous() const;
    bool SelectCellById (int id, bool scrollIntoView, bool select);
    void ClearCurrentItem();
    int GetCurrentItemIndex() const;
    void SetCellHover (int index, bool on, bool exclusive);
    void FocusSelectedCell (ScrollableListCell* cell);
    bool IsFocusedForDrawing() const;
    juce::Colour GetSelectionColour (juce::Colour colour) const;
    void SetMultiSelect (bool on) { m_multiSelect = on; }
    bool IsMultiSelect() const { return m_multiSelect; }
    void SetNavigationNotify (bool on, int code);
    void SetReturnKeyCode (int code) { m_returnKeyCode = code; }
    void SetSpaceKeyAction (bool on) { m_spaceKeyAction = on; }
    void SetIconClickAction (bool on) { m_iconClickAction = on; }
    void SendSelectionChange (bool onIcon);

    // Drag and drop ----------------------------------------------------------------------
    void SetDragAndDrop (bool enabled, const juce::String& description, bool stayInList);
    const juce::String& GetDragDescription() const { return m_dragDescription; }
    bool IsDragAndDropEnabled() const { return m_dragEnabled; }
    void AddAcceptedDragSource (bool add, const juce::String& description);
    const juce::StringArray& GetAcceptedDragSources() const { return m_acceptedSources; }
    void SetDragAutoScroll (bool on) { m_dragAutoScroll = on; }
    void SetDragCursors (const juce::MouseCursor* op1, const juce::MouseCursor* op3, const juce::MouseCursor* op2);
    const juce::MouseCursor* GetDragCursor (int operation) const;
    bool IsInternalDrag() const { return m_internalDrag; }
    bool GetDraggedIndices (juce::Array<int>& indices, int& dropIndex) const;
    int GetDropIndex() const { return m_dropIndex; }
    int GetDropPosition() const { return m_dropPosition; }
    juce::Component* GetExternalDragSource() const;
    void GetDroppedFiles (juce::StringArray& out) const;
    void SetDropHighlight (int index, bool on, bool exclusive);
    void StopAutoScroll();
    bool IsAutoScrollRunning() const;
    juce::Point<int> GetAutoScrollZone() const;
    /** Moves the keyboard focus to the next (or previous) cell, scrolling it into view. */
    void FocusNeighbour (ScrollableListCell* cell, bool next);
    /** Keeps a cell in the component tree while a mouse gesture on it lasts (null ends it). */
    void KeepInView (ScrollableListCell* cell);
    /** Only cells in or next to the view exist as components and are children of the
        scroll area, so that a frame and a rebuild cost what is seen, not the length of the
        list. A cell that leaves the view with no state of its own (not selected, current,
        hovered, drop-highlighted, focused, renaming or held by a gesture) gives its item
        back to the list and goes; GetCell makes it again on demand. */
    void UpdateCellsInView();

    /** One auto-scroll tick; the timer calls it every 30 ms. */
    void AutoScrollTick();
    /** The drag-and-drop container a drag from this list runs in. */
    juce::DragAndDropContainer* GetDragContainer();

    // Overridable behaviour, in the order derived lists meet it ----------------------------
    virtual void UpdateAutoScroll (juce::Component* component, juce::Point<int> position, bool fast);
    virtual void HighlightDropRange (ScrollableListCell* cell, int count, bool on);
    virtual bool StartDrag();
    virtual void ItemDropped (ScrollableListCell* cell, juce::Component* source, int operation, int position);
    virtual void OnCellMouseEnter (ScrollableListCell*) {}
    virtual void OnCellMouseExit (ScrollableListCell*) {}
    void Rescale (bool setBounds) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray&, int, int) override {}
    void fileDragMove (const juce::StringArray&, int, int) override {}
    void fileDragExit (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;
    virtual ScrollableListCell* MoveSelectionHorizontally (bool right);
    virtual ScrollableListCell* MoveSelectionVertically (bool down);
    virtual void OnCellMouseDown (ScrollableListCell* cell, bool onIcon, juce::ModifierKeys mods);
    virtual void OnCellMouseUp (ScrollableListCell* cell, bool onIcon, juce::ModifierKeys mods);
    virtual void OnFilesDroppedOnCell (ScrollableListCell* cell);
    virtual void OnCellRenamed (ScrollableListCell* cell);
    virtual void OnCellRightMouseDown (ScrollableListCell* cell);
    virtual void OnCellContextMenu (ScrollableListCell* cell);
    virtual void SendChangeForCell (ScrollableListCell* cell, int code);
    virtual void RebuildLayout();
    /** Whether a drag runs in this list's container now (positional drops show a line). */
    virtual bool IsDragRunning();
    /** Where the cell at index stands in the scroll area: its column's place and width
        and its row. A list whose cells each have a place of their own gives it here. */
    virtual juce::Rectangle<int> CellBounds (int index) const;

    void enablementChanged() override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    void focusLost (FocusChangeType cause) override;
    void focusOfChildComponentChanged (FocusChangeType cause) override;
    void resized() override;
    void moved() override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    class ScrollableListArea;
    class ColumnLayoutUpdater;
    class CellEventScope;
    class CellDisposer;

    void CreateCells (const std::vector<SLC_ITEM>& items);
    ScrollableListCell& Materialise (int index);
    void BindCell (ScrollableListCell& cell, int index);
    bool IsReleasable (const ScrollableListCell& cell) const;
    void ReleaseCell (int index);
    void DetachCell (std::unique_ptr<ScrollableListCell> cell);
    void PlaceCells();
    void ComputeGrid (int cellCount);
    void LayoutCells();
    void AutoLayoutColumns();
    int FitColumnWidth() const;
    int WidenToWholeColumns (int width) const;
    bool IsFullWidthSingleColumn() const;
    SLC_LAYOUT_SETTINGS LayoutSettings() const;
    SLC_MEASURE MeasureCells (int first, int end) const;
    void ApplyColumnWidth (int width);
    void UpdateGeometry();
    void AfterBuild();
    void RefreshFocusFlag();
    using SlcStep = int (*) (const SLC_GRID&, int row, int column, bool forward);
    ScrollableListCell* StartOfMove (bool& stepped) const;
    ScrollableListCell* MoveSelection (SlcStep step, bool forward);
    ScrollableListCell* FinishMove (int target, ScrollableListCell* start);
    void AfterArrowKey (ScrollableListCell* before, ScrollableListCell* reached);
    void PaintArea (juce::Graphics& g);
    void OnCellCode (ScrollableListCell& cell, int code, bool flag, juce::ModifierKeys mods);
    bool IsInGrid (const ScrollableListCell& cell) const;
    /** Sets the flag on the cell at index (-1: every cell), and clears it elsewhere when exclusive. */
    void SetCellFlag (int index, bool on, bool exclusive, void (ScrollableListCell::*setter) (bool));

    juce::Viewport m_viewport;
    std::unique_ptr<SlcAutoScroller> m_autoScroller;
    std::unique_ptr<ColumnLayoutUpdater> m_layoutUpdater;
    std::unique_ptr<CellDisposer> m_disposer;
    SlcCellStore m_store;
    std::vector<std::unique_ptr<ScrollableListCell>> m_retiredCells; // their events may still be on the stack
    std::vector<int> m_cellsInArea;     // indices of the cells that are children of the area
    bool m_itemsCarryDropFlags = false;
    bool m_bindingCell = false;         // a cell being filled asks for no column layout
    bool m_buildingCells = false;       // the area is not matched to the view meanwhile
    juce::Component::SafePointer<ScrollableListCell> m_gestureCell;
    int m_cellEventDepth = 0;

    SlcColumns m_columns;
    int m_cellWidth = 0, m_cellHeight = 0, m_columnSpacer = 0;
    int m_layoutMode = 0, m_layoutCount = 1;
    int m_scrollBarThickness = 8;
    int m_badgeAreaInUse = 0;
    int m_subItemGap = 8;
    std::vector<int> m_minimumSubItemWidths;
    int m_designHeight = 0;
    bool m_fullWidthCells = false, m_autoLayout = false;
    bool m_renameNameOnly = false, m_rebuildOnOverflow = false, m_wholeColumns = false;

    SlcCellStyle m_style;

    // Behaviour
    bool m_dragEnabled = false, m_dragStaysInList = false, m_dragAutoScroll = false, m_multiSelect = false;
    bool m_renameEnabled = false;
    int m_renameMaxLength = 0;
    juce::String m_renameAllowed;
    juce::StringArray m_reservedNames;
    bool m_navigationNotify = false;
    int m_navigationCode = 2, m_returnKeyCode = 2;
    bool m_spaceKeyAction = true, m_iconClickAction = false;
    juce::String m_dragDescription;
    juce::StringArray m_acceptedSources;
    std::unique_ptr<juce::MouseCursor> m_cursors[3]; // operations 1, 3, 2

    // Runtime
    int m_anchor = 0;
    bool m_mouseDownChangedSelection = false;
    bool m_hasFocus = false;
    bool m_internalDrag = true;
    juce::Array<int> m_draggedIndices;
    juce::Component::SafePointer<juce::Component> m_externalSource;
    int m_dropIndex = -1, m_dropPosition = 0;
    juce::StringArray m_droppedFiles;
    int m_revealAfterLayout = -1;
    SLC_EMPTY_TEXT m_emptyText;

    OrderedChangeDelivery m_changes { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VexlScrollableListCtrl)
};
