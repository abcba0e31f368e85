/*
 * Holds the state of one grid tile and turns changes of it into repaints and a fresh screen-reader
 * title, leaving the drawing, the menu and the drag cursors to subclasses. Setters compare before
 * they act, so the grid may push the same state repeatedly at little cost. A drag starts in
 * mouseDrag on the source tile, while the tiles it passes over get the itemDrag calls and ask the
 * source to renew its cursor. mouseUp ends the gesture and clears the drag flag.
 */
#include "editor/grid/BlockComponent.h"

#include "core/SkinValueParsers.h"
#include "device/family/BlockIds.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"

BlockComponent::BlockComponent (int row, int column, juce::Rectangle<int> cell, int inset, ImageDepot* images)
    : juce::Button ("BlockComponent"), m_images (images), m_row (row), m_column (column)
{
    // The tile grows on all four sides: a 60x40 cell at (10, 20) with inset 3 becomes 66x46 at (7,
    // 17). A negative inset shrinks it, and jmax stops the size at zero.
    setBounds (cell.getX() - inset, cell.getY() - inset, juce::jmax (0, cell.getWidth() + 2 * inset),
               juce::jmax (0, cell.getHeight() + 2 * inset));
    UpdateAccessibilityText();
}

BlockComponent::~BlockComponent() = default;

void BlockComponent::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out)
{
    const auto* e = StartSkinRecord (skin, element, &out);
    if (e == nullptr)
        return;
    out.borderWidth = e->getIntAttribute ("borderWidth");
    out.borderWidthOver = e->getIntAttribute ("borderWidthOver");
    out.borderWidthDown = e->getIntAttribute ("borderWidthDown");
    out.borderWidthBypassed = e->getIntAttribute ("borderWidthBypassed");
    out.borderColor = ReadSkinColour (*e, "borderColor");
    out.borderColorOver = ReadSkinColour (*e, "borderColorOver");
    out.borderColorDown = ReadSkinColour (*e, "borderColorDown");
    out.borderColorBypassed = ReadSkinColour (*e, "borderColorBypassed");
    out.borderRadius = (float) ParseRealNumber (e->getStringAttribute ("borderRadius"));
    // An absent colour or font keeps what the record already holds, whereas an absent integer
    // attribute reads as 0.
    if (HasSkinValue (*e, "fillColor"))
        out.fillColor = ReadSkinColour (*e, "fillColor");
    if (HasSkinValue (*e, "font"))
    {
        out.font = ReadSkinFont (skin, e->getStringAttribute ("font"), out.font);
        out.fontSet = true;
    }
    out.fontSize = e->getIntAttribute ("fontSize");
    // Must follow the font read, which replaces the whole font; fontSize decides the height in
    // either case.
    out.font.setHeight ((float) out.fontSize);
    if (HasSkinValue (*e, "fontColor"))
        out.fontColor = ReadSkinColour (*e, "fontColor");
}

void BlockComponent::SetProperties (const PROPERTIES& emptyStyle, const PROPERTIES& effectStyle)
{
    m_emptyStyle = emptyStyle;
    m_effectStyle = effectStyle;
    repaint();
}

const BlockComponent::PROPERTIES& BlockComponent::GetCurrentProperties() const
{
    // Block id 0 means an empty cell, here and in the title and drag code.
    return m_blockId != 0 ? m_effectStyle : m_emptyStyle;
}

void BlockComponent::SetBlockId (juce::uint16 blockId)
{
    if (blockId == m_blockId)
        return;
    m_blockId = blockId;
    UpdateAccessibilityText();
    repaint();
}

void BlockComponent::SetEngaged (bool engaged, bool showBypassOverlay)
{
    // Both flags are compared, because the overlay setting can change while the engaged state
    // stays the same.
    if (engaged == m_engaged && showBypassOverlay == m_showBypassOverlay)
        return;
    m_engaged = engaged;
    m_showBypassOverlay = showBypassOverlay;
    UpdateAccessibilityText();
    repaint();
}

void BlockComponent::SetChannelInfo (int channel)
{
    if (channel == m_channel)
        return;
    m_channel = channel;
    UpdateAccessibilityText();
    repaint();
}

void BlockComponent::SetHighlighted (bool on)
{
    // Highlight, group selection, dimming and drag hover are not part of the spoken title, so a
    // repaint is enough for them.
    if (on != m_highlighted)
    {
        m_highlighted = on;
        repaint();
    }
}

void BlockComponent::SetGroupSelected (bool on)
{
    if (on != m_groupSelected)
    {
        m_groupSelected = on;
        repaint();
    }
}

void BlockComponent::SetDimmed (bool on)
{
    if (on != m_dimmed)
    {
        m_dimmed = on;
        repaint();
    }
}

void BlockComponent::SetDragHover (bool on)
{
    if (on != m_dragHover)
    {
        m_dragHover = on;
        repaint();
    }
}

void BlockComponent::GetGridPosition (int& row, int& column) const
{
    row = m_row;
    column = m_column;
}

void BlockComponent::UpdateAccessibilityText()
{
    auto text = "Grid row " + juce::String (m_row) + " column " + juce::String (m_column) + ": ";
    if (m_blockId == 0)
    {
        text << "Empty";
    }
    else
    {
        juce::String name;
        GetBlockName (m_blockId, name, false);
        text << name;
        // Channel 0 is announced as A and channel 1 as B. A shunt gets its name alone, without
        // channel or bypass state.
        if (! IsShunt (m_blockId))
            text << juce::String::charToString ((juce::juce_wchar) ('A' + m_channel)) << ", "
                 << (m_engaged ? "Active" : "Bypassed");
    }
    setTitle (text);
}

void BlockComponent::UpdateSourceCursor (const SourceDetails& details)
{
    // The cursor follows the target at once, not only at the next move of the pointer.
    if (auto* source = dynamic_cast<BlockComponent*> (details.sourceComponent.get()); source != nullptr && source->m_dragging)
        source->UpdateDragCursor();
}

void BlockComponent::itemDragEnter (const SourceDetails& details)
{
    if (IsFromSelf (details))
        return;
    // The subclass hook runs before the source chooses its cursor, so the choice can take the
    // entered target into account.
    NotifyDragEnter();
    UpdateSourceCursor (details);
    m_dragHover = true;
    repaint();
}

void BlockComponent::itemDragMove (const SourceDetails& details)
{
    // Moves arrive in a stream; SetDragHover repaints on the first one that changes the flag and
    // ignores the rest.
    if (! IsFromSelf (details))
        SetDragHover (true);
}

void BlockComponent::itemDragExit (const SourceDetails& details)
{
    if (IsFromSelf (details))
        return;
    NotifyDragExit();
    UpdateSourceCursor (details);
    m_dragHover = false;
    repaint();
}

void BlockComponent::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}

void BlockComponent::mouseDrag (const juce::MouseEvent& e)
{
    if (! isEnabled() || ! e.mouseWasDraggedSinceMouseDown())
        return;
    juce::Button::mouseDrag (e);
    if (m_blockId == 0)
        return;
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);
    if (container == nullptr)
        return;
    // mouseDrag runs for each movement, but the drag must start once per gesture. The empty image
    // makes the framework use a snapshot of the tile.
    if (! m_dragging)
    {
        container->startDragging (juce::var (m_dragDescription), this, juce::ScaledImage(), false, nullptr, &e.source);
        m_dragging = true;
        NotifyDragStarted();
    }
    UpdateDragCursor();
}

void BlockComponent::mouseUp (const juce::MouseEvent& e)
{
    // A click handler run by the base class, or a choice in the menu, may delete this tile, so the
    // pointer is checked after both before a member is touched.
    juce::Component::SafePointer<BlockComponent> self (this);
    juce::Button::mouseUp (e);
    if (self == nullptr)
        return;
    setMouseCursor (juce::MouseCursor::NormalCursor);
    if (e.mods.isPopupMenu() && m_menuEnabled)
    {
        ShowBlockMenu();
        if (self == nullptr)
            return;
    }
    // Reached after a plain click too, so OnDragFinished overrides must cope with no drag having
    // taken place.
    m_dragging = false;
    OnDragFinished();
}

void BlockComponent::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    juce::Button::modifierKeysChanged (modifiers);
    // Pressing or releasing a modifier key changes the cursor even while the pointer rests.
    if (m_dragging)
        UpdateDragCursor();
}
