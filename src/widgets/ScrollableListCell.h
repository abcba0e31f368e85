#pragma once

#include "model/catalogue/OrderedChangeDelivery.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/AutoVisibleLabel.h"
#include "widgets/SlcLayout.h"
#include "widgets/SlcTextLayout.h"

class VexlScrollableListCtrl;

/** One cell of a VexlScrollableListCtrl: draws one item and its state, turns mouse and
    keys into cell codes for its list, hosts the rename editor and takes drags and file
    drops. Created, styled and owned by the list; message thread. Cell codes reach the
    list in order, each in its own callback; a deleted cell's codes are dropped. */
class ScrollableListCell : public juce::Component,
                           public VEXLResizableComponent,
                           public juce::SettableTooltipClient,
                           public juce::ChangeBroadcaster,
                           public juce::DragAndDropTarget,
                           public juce::FileDragAndDropTarget,
                           public juce::Label::Listener
{
public:
    ScrollableListCell (int row, int column);
    ~ScrollableListCell() override;

    // Texts and item ---------------------------------------------------------------------
    void SetTexts (const juce::String& number, const juce::String& name);
    void GetTexts (juce::String& number, juce::String& name) const;
    bool HasText() const { return m_item.number.isNotEmpty() || m_item.name.isNotEmpty(); }
    void SetItemId (int id) { m_item.id = id; }
    int GetItemId() const { return m_item.id; }
    void SetItem (const SLC_ITEM* item);
    void GetItem (SLC_ITEM& out) const;
    /** Takes the whole item, its drag, marker and colour state too: the list gives a cell
        back what it held when it last went out of view. */
    void RestoreItem (const SLC_ITEM& item);
    const SLC_ITEM& Item() const { return m_item; }
    void SetSubItem (int index, const SLC_SUBITEM& subItem);
    const SLC_SUBITEM* GetSubItem (int index) const;
    void SetGridPosition (int row, int column);
    void GetGridPosition (int& row, int& column) const;
    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }
    void SetJustifications (int number, int name);
    void SetIcon (const juce::Drawable* drawable, int iconAreaWidth, int iconSize);
    void SetShowIcon (bool show);
    void SetBadges (bool on, const juce::String& letter, juce::Colour colour, const juce::String& word);
    void SetBadgeRect (juce::Rectangle<int> r);
    void SetGeometry (const SLC_CELL_GEOMETRY& geometry);
    const SLC_CELL_GEOMETRY& GetGeometry() const { return m_geometry; }

    // Fonts and colours ------------------------------------------------------------------
    void SetNumberFont (const juce::Font* font, juce::Colour colour, juce::Colour selected, float height);
    void SetNumberColour (juce::Colour c);
    void SetNumberSelectedColour (juce::Colour c);
    void SetNameFonts (const juce::Font* normal, const juce::Font* bold, const juce::Font* italic,
                       const juce::Font* boldItalic, juce::Colour colour, float height, juce::Colour selected,
                       juce::Colour highlighted);
    void SetTextColour (juce::Colour c);
    void SetSelectedTextColour (juce::Colour c);
    void SetHighlightedTextColour (juce::Colour c);
    void SetDetailFont (const juce::Font* font, juce::Colour colour, juce::Colour alternate, float height);
    void SetBackgroundColours (juce::Colour hover, juce::Colour selection, juce::Colour overlapping);
    void SetCustomBackground (juce::Colour c);
    void ClearCustomBackground();
    void SetMarker (bool on, juce::Colour colour);
    bool GetMarker() const { return m_item.numberMarker; }
    void SetNumberColourOverride (bool on, juce::Colour colour);
    void SetEmphasis (bool italic);
    bool GetEmphasis() const { return m_item.italic; }
    void SetForceHighlight (bool bold);

    // State ------------------------------------------------------------------------------
    void SetCurrent (bool current);
    bool IsCurrent() const { return m_current; }
    void SetUnderlineCurrent (bool on);
    bool GetUnderlineCurrent() const { return m_underlineCurrent; }
    void SetHighlighted (bool hover);
    bool IsHighlighted() const { return m_hover; }
    void SetSelected (bool selected);
    bool IsSelected() const { return m_selected; }
    void SetDropHighlight (bool on);
    bool IsDropHighlighted() const { return m_dropHighlight; }
    int GetDropPosition() const { return m_dropPosition; }

    // Rename -----------------------------------------------------------------------------
    void SetRenameEnabled (bool on);
    bool IsRenameEnabled() const { return m_renameEnabled; }
    void SetRenameRestrictions (int maxLength, const juce::String& allowedCharacters);
    void SetRenameOutlineColour (juce::Colour c);
    void SetEditorColour (int colourId, juce::Colour c) { m_editor.setColour (colourId, c); }
    void ApplyEditorFont();
    void SetRenameNameOnly (bool on);
    bool StartRename();
    void AddReservedName (const juce::String& name) { m_reservedNames.addIfNotAlreadyThere (name); }
    void ClearReservedNames() { m_reservedNames.clear(); }
    AutoVisibleLabel& GetEditor() { return m_editor; }
    bool IsRenaming() const { return m_editor.isBeingEdited(); }
    /** While the rename editor is open every key is its own: the editor takes the focus
        and the key, and no list command runs. False when no rename is open. */
    bool PassKeyToRename (const juce::KeyPress& key);

    // Codes ------------------------------------------------------------------------------
    void SendCellCode (int code, bool flag, juce::ModifierKeys mods = {});
    int GetCellCode (bool& flag) const;
    juce::ModifierKeys GetCellCodeModifiers() const;
    bool IsPointOnIcon (int x, int y) const;
    /** The accessibility press: selects this cell alone and acts as Return on it. */
    void Activate();

    // Drag and drop ----------------------------------------------------------------------
    void SetDragEnabled (bool on) { m_item.dragEnabled = on; }
    bool IsDragEnabled() const { return m_item.dragEnabled; }
    void SetDropOperations (bool defaultThird, bool allowSecond, bool allowFirst);
    void SetShowDropPosition (bool on) { m_item.showDropPosition = on; }
    void SetAcceptsFileDrops (bool on) { m_acceptsFileDrops = on; }
    bool AcceptsFileDrops() const { return m_acceptsFileDrops; }
    /** Whether the owner may read the cell's content from the device; set when made. */
    void SetQueryable (bool on) { m_queryable = on; }
    bool IsQueryable() const { return m_queryable; }
    int GetDropOperation() const;
    void GetDroppedFiles (juce::StringArray& out) const;

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragMove (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray& files, int x, int y) override;
    void fileDragMove (const juce::StringArray& files, int x, int y) override;
    void fileDragExit (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;
    void Rescale (bool setBounds) override;
    void labelTextChanged (juce::Label* label) override;

    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void focusGained (FocusChangeType cause) override;
    void focusLost (FocusChangeType cause) override;
    void resized() override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    /** The list this cell belongs to (given by the list, else the enclosing one), or null. */
    VexlScrollableListCtrl* GetList() const;
    void SetList (VexlScrollableListCtrl* list) { m_list = list; }
    /** How often this cell laid out its texts; for tests and benchmarks. */
    int GetTextLayoutBuildCount() const;

private:
    struct FONT_STYLE
    {
        juce::Font font { 12.0f };
        float height = 12.0f;
        juce::Colour colour { juce::Colours::black }, selected { juce::Colours::black }, alternate;
    };

    void UpdateDropPosition (float y);
    void UpdateDragCursor();
    void RequestLayoutOrReportOverflow (bool overflows);
    /** Gives the open rename editor the keyboard; false without one. */
    bool FocusRenameEditor();
    juce::Font NameFont() const;
    void PaintBadge (juce::Graphics& g, const juce::Font& numberFont);
    void PaintSubItems (juce::Graphics& g, bool selectedLook);
    void DrawLine (juce::Graphics& g, SlcTextLayout& layout, const juce::String& text, const juce::Font& font,
                   juce::Colour colour, juce::Rectangle<int> area, juce::Justification justification);

    int m_row, m_column;
    VexlScrollableListCtrl* m_list = nullptr; // the list owns the cell
    SLC_ITEM m_item;
    SLC_CELL_GEOMETRY m_geometry;
    juce::Rectangle<int> m_badgeRect;
    int m_numberWidth = 0, m_nameWidth = 0; // measured by SetTexts

    bool m_current = false, m_underlineCurrent = true, m_hover = false, m_selected = false;
    bool m_dropHighlight = false, m_forceBold = false;
    int m_dropPosition = 0;
    bool m_dragTried = false, m_dragStarted = false;
    int m_cursorOperation = -1;

    juce::Colour m_hoverColour { 0xFFADD8E6 }, m_selectionColour { 0xFF00008B }, m_overlappingColour { 0xFFEE82EE };
    FONT_STYLE m_numberStyle;
    juce::Font m_nameFonts[4] { juce::Font (12.0f), juce::Font (12.0f), juce::Font (12.0f), juce::Font (12.0f) };
    float m_nameHeight = 12.0f;
    juce::Colour m_nameColour { juce::Colours::black }, m_nameSelectedColour { juce::Colours::black }, m_nameHighlightedColour;
    FONT_STYLE m_detailStyle;
    SlcTextLayout m_numberLayout, m_nameLayout;
    std::vector<SlcTextLayout> m_subItemLayouts;

    bool m_acceptsFileDrops = true;
    bool m_queryable = true;
    juce::StringArray m_reservedNames, m_droppedFiles;

    OrderedChangeDelivery m_codes { *this };

    bool m_renameEnabled = false, m_renameNameOnly = false;
    AutoVisibleLabel m_editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrollableListCell)
};
