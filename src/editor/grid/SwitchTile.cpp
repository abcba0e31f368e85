/*
 * Draws the parts a foot-switch tile has in common and handles its labels and simulated click.
 * ReadStyle turns a skin element into a style record, which a derived tile passes back to
 * PaintFrame along with the border that BorderFor chose. The ring image and its name change
 * together in SetRingImage, and PaintRing draws nothing until an image is set. Labels belong to
 * the derived tile through the pointers it hands to ReplaceLabel.
 */
#include "editor/grid/SwitchTile.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinRectangle.h"

SwitchTile::SwitchTile (const juce::String& name) : juce::Button (name) {}

SwitchTile::~SwitchTile() = default;

void SwitchTile::ReadStyle (const juce::XmlElement& e, SWITCH_TILE_STYLE& out)
{
    out.bounds = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    out.borderWidth = e.getIntAttribute ("borderWidth");
    out.borderColor = ParseSkinColour (e.getStringAttribute ("borderColor"));
    out.borderWidthOver = e.getIntAttribute ("borderWidthOver");
    out.borderColorOver = ParseSkinColour (e.getStringAttribute ("borderColorOver"));
    out.borderWidthDown = e.getIntAttribute ("borderWidthDown");
    out.borderColorDown = ParseSkinColour (e.getStringAttribute ("borderColorDown"));
    out.borderRadius = (float) e.getDoubleAttribute ("borderRadius");
    // A missing or empty fillColor leaves the value already in the record, while a missing border
    // width or radius is written as 0.
    if (const auto fill = e.getStringAttribute ("fillColor"); fill.isNotEmpty())
        out.fillColor = ParseSkinColour (fill);
}

void SwitchTile::SetRingImage (const juce::String& name, const juce::Drawable* image)
{
    if (image == nullptr || name == m_ringImageName)
        return;
    m_ringImage = image->createCopy();
    m_ringImageName = name;
    repaint();
}

SwitchTile::BORDER SwitchTile::BorderFor (bool on, bool highlighted, bool down)
{
    if (down || on)
        return BORDER_DOWN;
    return highlighted ? BORDER_OVER : BORDER_NORMAL;
}

void SwitchTile::PaintFrame (juce::Graphics& g, const SWITCH_TILE_STYLE& style, BORDER border) const
{
    // The order must match the BORDER enum, whose value is the index into both arrays.
    const int widths[] = { style.borderWidth, style.borderWidthOver, style.borderWidthDown };
    const juce::uint32 colours[] = { style.borderColor, style.borderColorOver, style.borderColorDown };
    const float w = (float) widths[border];
    const float width = (float) getWidth(), height = (float) getHeight();
    g.setColour (juce::Colour (style.fillColor));
    g.fillRoundedRectangle (0.0f, 0.0f, width, height, style.borderRadius);
    g.setColour (juce::Colour (colours[border]));
    // A stroke is centred on its path, so the path is inset by half the width: at tile width 100
    // and border 4 it runs from 2 to 98 and the line covers 0 to 100.
    g.drawRoundedRectangle (w / 2.0f, w / 2.0f, juce::jmax (0.0f, width - w), juce::jmax (0.0f, height - w), style.borderRadius, w);
}

void SwitchTile::PaintRing (juce::Graphics& g, juce::Rectangle<int> area) const
{
    if (m_ringImage != nullptr)
        m_ringImage->drawWithin (g, area.toFloat(), juce::RectanglePlacement::stretchToFit, getAlpha());
}

void SwitchTile::ReplaceLabel (std::unique_ptr<VEXLLabelComponent>& label, const VEXLLabelComponent::PROPERTIES& record,
                               bool shown)
{
    if (label != nullptr)
        removeChildComponent (label.get());
    // The assignment deletes the old label, so pointers taken from it earlier are dead. A null
    // result leaves the tile without this label, which SetLabelText accepts.
    label = VEXLLabelComponent::CreateFromProperties (record);
    if (label == nullptr)
        return;
    label->setInterceptsMouseClicks (false, false);
    label->SetUseAlpha (false);
    addChildComponent (*label);
    label->setVisible (shown);
}

void SwitchTile::SetLabelText (VEXLLabelComponent* label, const juce::String& text)
{
    if (label != nullptr)
        label->setText (text, juce::dontSendNotification);
}

void SwitchTile::Rescale (bool applyTransform) { ApplyStandardRescale (*this, applyTransform); }

void SwitchTile::ClickWithoutFlash()
{
    // The tile may be deleted or disabled before the message runs, so both are checked then and
    // not at the call.
    juce::MessageManager::callAsync ([tile = juce::Component::SafePointer<SwitchTile> (this)] {
        if (tile == nullptr || ! tile->isEnabled())
            return;
        // Off first, so a tile already on still sends its click, as a radio tile clicked does.
        tile->setToggleState (false, juce::dontSendNotification);
        tile->setToggleState (true, juce::sendNotification);
    });
}
