#pragma once

#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ImageDepot;
class SkinManager;

/** The part of a grid tile every kind of tile shares: its two styles, its state flags
    (block id, engaged, highlighted, group-selected, dimmed, drag hover), its
    accessibility text, the start of drags and the hover of drags over it. Owned by the
    grid or the quick-build panel; message thread. */
class BlockComponent : public juce::Button,
                       public juce::DragAndDropTarget,
                       public VEXLResizableComponent
{
public:
    /** One tile style. A fresh record is all zeros: no border, transparent, no font. */
    struct PROPERTIES
    {
        int borderWidth = 0;
        juce::uint32 borderColor = 0;
        int borderWidthOver = 0;
        juce::uint32 borderColorOver = 0;
        int borderWidthDown = 0;
        juce::uint32 borderColorDown = 0;
        int borderWidthBypassed = 0;
        juce::uint32 borderColorBypassed = 0;
        float borderRadius = 0.0f;
        juce::uint32 fillColor = 0;
        bool fontSet = false;
        juce::Font font;
        int fontSize = 0;
        juce::uint32 fontColor = 0;
    };

    /** The tile takes the cell rectangle grown by `inset` on every side. */
    BlockComponent (int row, int column, juce::Rectangle<int> cell, int inset, ImageDepot* images);
    ~BlockComponent() override;

    /** Fills a style; nothing without an element or a skin store. */
    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out);

    void SetProperties (const PROPERTIES& emptyStyle, const PROPERTIES& effectStyle);
    const PROPERTIES& GetCurrentProperties() const;

    virtual void SetBlockId (juce::uint16 blockId);
    juce::uint16 GetBlockId() const { return m_blockId; }

    void SetMenuEnabled (bool enabled) { m_menuEnabled = enabled; }
    void SetDragDescription (const juce::String& description) { m_dragDescription = description; }
    const juce::String& GetDragDescription() const { return m_dragDescription; }

    void SetEngaged (bool engaged, bool showBypassOverlay);
    bool IsEngaged() const { return m_engaged; }
    void SetChannelInfo (int channel);
    void SetHighlighted (bool on);
    bool IsHighlighted() const { return m_highlighted; }
    void SetGroupSelected (bool on);
    bool IsGroupSelected() const { return m_groupSelected; }
    void SetDimmed (bool on);
    bool IsDimmed() const { return m_dimmed; }
    bool IsDragHover() const { return m_dragHover; }

    void GetGridPosition (int& row, int& column) const;
    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }

    // juce::DragAndDropTarget (a drag from this tile itself is ignored)
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragMove (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;

    void Rescale (bool applyTransform) override;

    virtual void ShowBlockMenu() = 0;
    virtual void UpdateDragCursor() = 0;
    virtual void NotifyDragEnter() = 0;
    virtual void NotifyDragExit() = 0;
    virtual void NotifyDragStarted() = 0;

    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void modifierKeysChanged (const juce::ModifierKeys& modifiers) override;

protected:
    /** The title screen readers announce: the cell, then "Empty" or the block. */
    void UpdateAccessibilityText();
    void SetDragHover (bool on);
    bool IsFromSelf (const SourceDetails& details) const { return details.sourceComponent.get() == this; }
    /** A tile being dragged shows at once what dropping here would do. */
    static void UpdateSourceCursor (const SourceDetails& details);
    bool IsDragging() const { return m_dragging; }
    /** Ends a drag on mouse-up; the concrete tile resets its cursor here. */
    virtual void OnDragFinished() {}

    ImageDepot* m_images = nullptr;
    int m_row = 0, m_column = 0;
    PROPERTIES m_emptyStyle, m_effectStyle;
    juce::uint16 m_blockId = 0;
    bool m_engaged = false;
    bool m_showBypassOverlay = true;
    bool m_dragHover = false;
    bool m_dragging = false;
    bool m_highlighted = false;
    bool m_groupSelected = false;
    bool m_dimmed = false;
    int m_channel = 0;
    bool m_menuEnabled = true;
    juce::String m_dragDescription { "BlockComponent" };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BlockComponent)
};
