/*
 * Extends the painted drop-down with two things of its own: a label showing a picture for the
 * current item, and a modifier glyph drawn over the control. ApplyStyle stores the style and then
 * builds the parts from it. Later, UpdateDetails picks the picture from the stored style, and
 * changes to the modifier state only trigger a repaint, since paint reads that state afresh.
 */
#include "editor/controls/DropDownCtrl.h"

DropDownCtrl::DropDownCtrl() = default;

DropDownCtrl::~DropDownCtrl()
{
    // The label holds this control as a mouse listener, so it is unhooked before it is destroyed.
    if (m_imageLabel != nullptr)
        m_imageLabel->removeMouseListener (this);
    m_imageLabel.reset();
}

void DropDownCtrl::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    ReadDropDownStyle (skin, element, out);
}

std::unique_ptr<DropDownCtrl> DropDownCtrl::CreateFromProperties (const PROPERTIES& properties)
{
    auto control = std::make_unique<DropDownCtrl>();
    control->ApplyStyle (properties);
    control->SetAccessibleName (properties.accessibilityLabel);
    return control;
}

void DropDownCtrl::ApplyStyle (const PROPERTIES& properties)
{
    // Must come first: SetImageLabel, through UpdateDetails, and SetModifierGlyph both read
    // m_style, and would otherwise use the previous style's pictures and frame.
    m_style = properties;
    setBounds (properties.bounds);
    SetFieldStyle (properties.field, true);
    SetFieldStyle (properties.fieldDisabled, false);
    SetCaptionLabel (properties.label);
    SetValueLabel (properties.labelValue);
    SetImageLabel (properties.labelImage);
    SetModifierGlyph (properties.modifier);
}

void DropDownCtrl::SetModifierGlyph (const ModifierGlyph::PROPERTIES& glyph)
{
    m_glyph = glyph;
    // For a frame at (10, 20) sized 100 x 24 and a 12 x 12 glyph, x is 10 + 50 - 6 = 54 and y is
    // 20 + 24 - 6 = 38, which puts the glyph's centre on the bottom edge at y = 44.
    if (m_glyph.bounds.getX() == 0.0f && m_glyph.bounds.getY() == 0.0f)
    {
        const auto& frame = m_style.field.bounds;
        m_glyph.bounds.setPosition (frame.getX() + frame.getWidth() / 2.0f - m_glyph.bounds.getWidth() / 2.0f,
                                    frame.getY() + frame.getHeight() - m_glyph.bounds.getHeight() / 2.0f);
    }
    repaint();
}

void DropDownCtrl::SetImageLabel (const VEXLLabelComponent::PROPERTIES& properties)
{
    if (m_imageLabel != nullptr)
    {
        m_imageLabel->removeMouseListener (this);
        removeChildComponent (m_imageLabel.get());
        m_imageLabel.reset();
    }
    m_imageLabel = VEXLLabelComponent::CreateFromProperties (properties);
    if (m_imageLabel == nullptr)
        return;
    m_imageLabel->addMouseListener (this, true);
    // Clicks pass through the picture to the drop-down beneath it.
    m_imageLabel->setInterceptsMouseClicks (false, false);
    addAndMakeVisible (*m_imageLabel);
    m_imageLabel->toFront (false);
    // A new label starts without the current item's picture, so it is filled here.
    UpdateDetails();
}

void DropDownCtrl::paint (juce::Graphics& g)
{
    VEXLPaintedDropDown::paint (g);
    // Drawn after the base class so that the glyph lies on top of the frame.
    if (IsModifiable())
        DrawModifierGlyph (g, m_glyph, IsModifierEnabled());
}

void DropDownCtrl::ModifierEnabledChanged (bool enabled)
{
    VEXLPaintedDropDown::ModifierEnabledChanged (enabled);
    repaint();
}

void DropDownCtrl::ModifiableChanged (bool modifiable)
{
    VEXLPaintedDropDown::ModifiableChanged (modifiable);
    repaint();
}

void DropDownCtrl::UpdateDetails()
{
    VEXLPaintedDropDown::UpdateDetails();
    if (m_imageLabel == nullptr)
        return;
    // Pictures go by item id, not list position. Issue 32: an id without a picture
    // shows none, instead of keeping the picture of the item shown before it.
    const int id = GetCurrentItemId();
    const auto& pictures = m_style.itemImages;
    // With three pictures, ids 0 to 2 pick one, while -1 or 3 gives null.
    const juce::Drawable* picture = id >= 0 && id < (int) pictures.size() ? pictures[(size_t) id] : nullptr;
    m_imageLabel->SetBackgroundDrawable (picture, { 0, 0, m_style.labelImage.bounds.getWidth(),
                                                    m_style.labelImage.bounds.getHeight() });
    m_imageLabel->repaint();
}

void DropDownCtrl::Rescale (bool applyTransform)
{
    VEXLPaintedDropDown::Rescale (applyTransform);
    // Zoomed with us by our transform, like the other two labels.
    if (m_imageLabel != nullptr)
        m_imageLabel->SetScaleFactor (false, m_scaleFactor);
}
