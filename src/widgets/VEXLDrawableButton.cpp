/*
 * Builds an image button from skin entries and adapts how it reacts to the mouse.
 * ReadSkinProperties stacks the listed pictures into one drawing per state and takes missing sizes
 * from the normal one; CreateFromProperties turns that record into a button. Mouse events pass
 * through a filter on the accepted buttons before the framework's button sees them. An accepted
 * click ends in clicked, which may run a modal command menu and then starts a timer; the timer
 * waits for modal windows to close and makes the button work out its look again. State changes
 * lead to buttonStateChanged, where the opacity of the current picture is set.
 */
#include "widgets/VEXLDrawableButton.h"

#include "core/SkinValueParsers.h"
#include "model/catalogue/EffectValueSet.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "widgets/PopupMenuSeam.h"

namespace
{
constexpr int kLookTimerMs = 100;
// Ten ticks of 100 ms; timerCallback counts them only while no modal component has been seen.
constexpr int kLookTicks = 10; // about a second after a click with nothing modal shown

// Gives a size at the origin, rounded to whole pixels: 24.6 x 16.2 becomes 25 x 16. A missing
// drawing gives an empty rectangle, so a size that relies on it stays 0.
juce::Rectangle<int> NaturalSize (const juce::Drawable* drawable)
{
    if (drawable == nullptr)
        return {};
    // A layered picture measures by its layers' canvases: the strokes of an SVG may sit
    // inside its canvas, and a button of their size would cut them off.
    auto b = drawable->getDrawableBounds();
    if (auto* composite = dynamic_cast<const juce::DrawableComposite*> (drawable); composite != nullptr && ! composite->getContentArea().isEmpty())
        b = composite->getContentArea();
    return { 0, 0, juce::roundToInt (b.getWidth()), juce::roundToInt (b.getHeight()) };
}
} // namespace

void LoadLayeredDrawable (const SkinManager* skin, const juce::String& layerList, std::unique_ptr<juce::Drawable>& out)
{
    if (skin == nullptr || layerList.isEmpty())
        return;
    // Both separators count alike, and each entry is trimmed before use. An entry with neither
    // ".svg" nor ".png" in it adds no layer, but the list still replaces out, if need be with an
    // empty composite.
    const auto entries = SplitAtEach (layerList, ",;");
    if (entries.isEmpty())
        return;
    auto composite = std::make_unique<juce::DrawableComposite>();
    for (const auto& item : entries)
    {
        const auto entry = item.trim();
        if (entry.containsIgnoreCase (".svg"))
        {
            if (auto* drawing = skin->GetDrawable (entry, true))
                composite->addAndMakeVisible (drawing);
        }
        else if (entry.containsIgnoreCase (".png"))
        {
            auto* image = new juce::DrawableImage (skin->GetImage (SkinManager::HashName (entry)));
            composite->addAndMakeVisible (image);
        }
    }
    // The composite deletes its children with itself. Its area is that of the layers'
    // canvases (an SVG's view box), not only of what they draw.
    composite->resetContentAreaAndBoundingBoxToFitChildren();
    // Strokes covering 4, 4, 16 x 16 of a 24 x 24 canvas would give the fitted area just 16 x 16;
    // the union with the canvas brings it back to 0, 0, 24 x 24. Layers without a canvas of their
    // own, such as images, count through the fitted area.
    juce::Rectangle<float> canvas;
    for (auto* child : composite->getChildren())
        if (auto* layer = dynamic_cast<juce::DrawableComposite*> (child); layer != nullptr && ! layer->getContentArea().isEmpty())
            canvas = canvas.getUnion (layer->getContentArea());
    if (! canvas.isEmpty())
    {
        composite->setContentArea (canvas.getUnion (composite->getContentArea()));
        // The bounding box must follow the content area, or the composite would scale its layers
        // from the one to the other.
        composite->resetBoundingBoxToContentArea();
    }
    out = std::move (composite);
}

void SetComponentEnabled (juce::Component* component, bool enabled, bool useAlpha, float alphaDisabled,
                          float alphaEnabled)
{
    if (component == nullptr)
        return;
    // Without useAlpha the component keeps whatever alpha it has. Setting the alpha first means
    // that code run by the enablement change already finds the new one.
    if (useAlpha)
        component->setAlpha (enabled ? alphaEnabled : alphaDisabled);
    component->setEnabled (enabled);
}

void RefreshEnabledState (juce::Component* component)
{
    if (component == nullptr)
        return;
    const auto enabled = component->isEnabled();
    // setEnabled reacts only when the flag changes, so setting the present value again would cause
    // no redraw. Both flips notify the component, so its enablementChanged must tolerate a short
    // visit to the other state.
    component->setEnabled (! enabled);
    component->setEnabled (enabled);
}

//==============================================================================
VEXLDrawableButton::VEXLDrawableButton (const juce::String& name, int style)
    : juce::DrawableButton (name, (juce::DrawableButton::ButtonStyle) style)
{
}

VEXLDrawableButton::~VEXLDrawableButton()
{
    // No tick may arrive once the members it uses are being destroyed.
    stopTimer();
}

void VEXLDrawableButton::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* widget, PROPERTIES& out)
{
    out = PROPERTIES();
    if (skin == nullptr || widget == nullptr)
        return;
    const auto& e = *widget;
    LoadLayeredDrawable (skin, e.getStringAttribute ("imageNormal"), out.normal);
    LoadLayeredDrawable (skin, e.getStringAttribute ("imageOver"), out.over);
    LoadLayeredDrawable (skin, e.getStringAttribute ("imageDown"), out.down);
    LoadLayeredDrawable (skin, e.getStringAttribute ("imageNormalOn"), out.normalOn);
    LoadLayeredDrawable (skin, e.getStringAttribute ("imageOverOn"), out.overOn);
    LoadLayeredDrawable (skin, e.getStringAttribute ("imageDownOn"), out.downOn);
    // Must follow the loading of the normal picture, the only one that decides the default size.
    const auto natural = NaturalSize (out.normal.get());

    // "bounds" takes precedence over the separate position. With positionX 10, positionY 20, no
    // bounds and a normal picture of 32 x 16, the result is 10, 20, 32 x 16.
    if (e.getStringAttribute ("bounds").isNotEmpty())
        out.bounds = ParseSkinRectangle (e.getStringAttribute ("bounds"));
    else
        out.bounds.setPosition (e.getIntAttribute ("positionX"), e.getIntAttribute ("positionY"));
    if (e.getStringAttribute ("style").isNotEmpty())
        out.style = ParseDrawableButtonStyle (e.getStringAttribute ("style"), true);
    out.toolTip = e.getStringAttribute ("toolTip");
    out.accessibilityLabel = e.getStringAttribute ("accessibilityLabel");
    out.useOpacity = e.getBoolAttribute ("useOpacity");
    // A missing opacity reads as 1, while a record that was only reset holds 0.
    out.opacityNormal = (float) e.getDoubleAttribute ("opacityNormal", 1.0);
    out.opacityDown = (float) e.getDoubleAttribute ("opacityDown", 1.0);
    out.opacityOver = (float) e.getDoubleAttribute ("opacityOver", 1.0);

    if (out.bounds.getWidth() == 0)
        out.bounds.setWidth (natural.getWidth());
    if (out.bounds.getHeight() == 0)
        out.bounds.setHeight (natural.getHeight());
}

std::unique_ptr<VEXLDrawableButton> VEXLDrawableButton::CreateFromProperties (const PROPERTIES& p)
{
    // setImages copies the drawings, so the record still owns its own and can serve for further
    // buttons. The normal pictures also stand in as the disabled ones; without them the framework
    // would fade the normal picture itself.
    auto button = std::make_unique<VEXLDrawableButton> (juce::String(), p.style);
    button->setBounds (p.bounds);
    // A style without pictures still gives a button; the framework asks for a normal picture.
    if (p.normal != nullptr)
        button->setImages (p.normal.get(), p.over.get(), p.down.get(), p.normal.get(), p.normalOn.get(),
                           p.overOn.get(), p.downOn.get(), p.normalOn.get());
    button->setTooltip (p.toolTip);
    button->SetAccessibleName (p.accessibilityLabel);
    button->SetOpacities ({ p.useOpacity, p.opacityNormal, p.opacityDown, p.opacityOver });
    return button;
}

//==============================================================================
void VEXLDrawableButton::SetLabel (juce::Rectangle<int> bounds, int justification, const juce::Font* font,
                                   juce::uint32 colour, float fontSize)
{
    // The size is taken from the button as it is now, so the button needs its bounds before this
    // call; a later resize here does not carry over to the label.
    if (bounds.getWidth() == 0)
        bounds.setWidth (getWidth());
    if (bounds.getHeight() == 0)
        bounds.setHeight (getHeight());
    // All three states start with one colour. Separate colours need a SetLabelColours call after
    // this one, since this line overwrites them.
    m_labelColourNormal = m_labelColourOver = m_labelColourDown = colour;
    if (m_label == nullptr)
    {
        m_label = std::make_unique<juce::Label> ("label", juce::String());
        // Clicks fall through the label to the button beneath it.
        m_label->setInterceptsMouseClicks (false, true);
        // The button adds its current picture as a child whenever the picture changes; without
        // this the new picture would cover the label.
        m_label->setAlwaysOnTop (true);
        addAndMakeVisible (*m_label);
    }
    m_label->setBounds (bounds);
    m_labelBounds = bounds;
    m_labelFontSize = fontSize;
    // The height of a given font is replaced by fontSize; its typeface and style stay.
    m_label->setFont ((font != nullptr ? *font : juce::Font()).withHeight (fontSize));
    m_label->setJustificationType (juce::Justification (justification));
    SetLabelColour (m_labelColourNormal);
}

void VEXLDrawableButton::SetLabelColours (juce::uint32 normal, juce::uint32 over, juce::uint32 down)
{
    if (normal == m_labelColourNormal && over == m_labelColourOver && down == m_labelColourDown)
        return;
    m_labelColourNormal = normal;
    m_labelColourOver = over;
    m_labelColourDown = down;
    repaint();
}

void VEXLDrawableButton::SetLabelColour (juce::uint32 colour)
{
    if (m_label != nullptr)
        m_label->setColour (juce::Label::textColourId, juce::Colour (colour));
}

void VEXLDrawableButton::SetAcceptedMouseButtons (bool left, bool right)
{
    m_acceptLeft = left;
    m_acceptRight = right;
}

bool VEXLDrawableButton::AcceptsMouseButtons (const juce::ModifierKeys& mods) const
{
    // A button that is not click-to-edit refuses every press, whatever is accepted below.
    if (! IsClickToEdit())
        return false;
    // With both accepted the modifiers are not looked at, so a middle button passes as well. With
    // only the left accepted, a right press is refused.
    if (m_acceptLeft && m_acceptRight)
        return true;
    if (m_acceptLeft)
        return mods.isLeftButtonDown();
    if (m_acceptRight)
        return mods.isRightButtonDown();
    return false;
}

void VEXLDrawableButton::SetContextMenu (const MENU_ITEM_DEF* table, juce::ApplicationCommandManager* commands)
{
    m_contextMenu = CopyMenuTable (table);
    // The command manager is borrowed, unlike the table, and must stay alive as long as this
    // button may show its menu.
    m_contextCommands = commands;
}

void VEXLDrawableButton::SetOpacities (const OPACITY& opacity)
{
    if (opacity == m_opacity)
        return;
    // An opacity of 1.5 is stored as 1 and one of -0.2 as 0.
    m_opacity = { opacity.useOpacity, juce::jlimit (0.0f, 1.0f, opacity.normal),
                  juce::jlimit (0.0f, 1.0f, opacity.down), juce::jlimit (0.0f, 1.0f, opacity.over) };
    // Applies the new values to the picture on show at once, without waiting for the next state
    // change.
    buttonStateChanged();
}

//==============================================================================
uint16_t VEXLDrawableButton::GetParamValue()
{
    // Hovering counts as 1 too, so the value is still 1 after a release with the pointer over the
    // button.
    const auto state = getState();
    return state == juce::Button::buttonOver || state == juce::Button::buttonDown ? 1 : 0;
}

void VEXLDrawableButton::ShowDeviceValue (const PARAM_VALUE& value)
{
    // The state change runs buttonStateChanged, which picks picture and opacity; no click is
    // triggered.
    setState (ValueWordOf (value) != 0 ? juce::Button::buttonDown : juce::Button::buttonNormal);
}

void VEXLDrawableButton::NameChanged()
{
    if (m_label != nullptr)
        m_label->setText (GetName(), juce::dontSendNotification);
}

void VEXLDrawableButton::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}

//==============================================================================
void VEXLDrawableButton::mouseEnter (const juce::MouseEvent& event)
{
    SetLabelColour (m_labelColourOver);
    juce::DrawableButton::mouseEnter (event);
}

void VEXLDrawableButton::mouseExit (const juce::MouseEvent& event)
{
    SetLabelColour (m_labelColourNormal);
    juce::DrawableButton::mouseExit (event);
}

void VEXLDrawableButton::mouseDown (const juce::MouseEvent& event)
{
    SetLabelColour (m_labelColourDown);
    // A refused press never reaches the base class, so it neither pushes the button down nor leads
    // to clicked.
    if (AcceptsMouseButtons (event.mods))
        juce::DrawableButton::mouseDown (event);
}

void VEXLDrawableButton::mouseDrag (const juce::MouseEvent& event)
{
    if (AcceptsMouseButtons (event.mods))
        juce::DrawableButton::mouseDrag (event);
}

void VEXLDrawableButton::mouseUp (const juce::MouseEvent& event)
{
    // A release event carries the buttons of the press it ends.
    if (! AcceptsMouseButtons (event.mods))
        return;
    // Sent before the base class handles the release, thus ahead of the click and of the change of
    // state that come with it.
    if (m_sendChangeOnRelease)
        SendParamChange (PCC_TOGGLE, false, 0);
    juce::DrawableButton::mouseUp (event);
}

void VEXLDrawableButton::focusGained (FocusChangeType cause)
{
    // The focus event does not say which mouse button caused it, so the current modifiers are
    // asked. For a refused button the base handler is skipped: it derives the state from the held
    // mouse button and could show a press.
    if (cause != focusChangedByMouseClick || AcceptsMouseButtons (juce::ModifierKeys::currentModifiers))
    {
        juce::DrawableButton::focusGained (cause);
        return;
    }
    setState (juce::Button::buttonOver);
    repaint();
}

void VEXLDrawableButton::clicked (const juce::ModifierKeys& modifiers)
{
    if (modifiers.isRightButtonDown() && m_contextMenu != nullptr)
    {
        // The menu runs a modal loop in which the button may be deleted, so self is checked before
        // any member is touched again.
        const juce::Component::SafePointer<VEXLDrawableButton> self (this);
        if (auto menu = CreatePopupMenu (m_contextMenu.get(), m_contextCommands, {}))
        {
            const auto chosen = PopupMenuSeam::Show (*menu, juce::PopupMenu::Options().withTargetComponent (this));
            // 0 means the menu was dismissed. The command is invoked asynchronously, after this
            // handler has returned.
            if (chosen != 0 && m_contextCommands != nullptr)
                m_contextCommands->invokeDirectly ((juce::CommandID) chosen, true);
        }
        if (self == nullptr)
            return;
    }
    // Each click starts the count afresh, even if the timer of an earlier click is still running.
    m_modalSeen = false;
    m_ticks = 0;
    startTimer (kLookTimerMs);
}

void VEXLDrawableButton::timerCallback()
{
    if (isCurrentlyBlockedByAnotherModalComponent())
    {
        m_modalSeen = true;
        return;
    }
    // With nothing modal seen, ticks 1 to 9 return here and the tenth goes on. Once something
    // modal was seen, the first tick after it closes goes on at once.
    if (! m_modalSeen && ++m_ticks < kLookTicks)
        return;
    stopTimer();
    // The enabled state has not changed; the base handler is called because it derives the button
    // state anew from the mouse and repaints.
    juce::DrawableButton::enablementChanged();
}

void VEXLDrawableButton::buttonStateChanged()
{
    // The base class must go first: it selects the picture and resets its alpha, which would undo
    // the value set below. A disabled button keeps the look the base gives it.
    juce::DrawableButton::buttonStateChanged();
    if (! isEnabled() || ! m_opacity.useOpacity)
        return;
    if (auto* image = getCurrentImage())
    {
        const auto state = getState();
        image->setAlpha (state == juce::Button::buttonDown   ? m_opacity.down
                         : state == juce::Button::buttonOver ? m_opacity.over
                                                             : m_opacity.normal);
    }
}

int ParseDrawableButtonStyle (const juce::String& text, bool ignoreCase)
{
    const std::pair<const char*, int> styles[] = {
        { "ImageFitted", juce::DrawableButton::ImageFitted },
        { "ImageRaw", juce::DrawableButton::ImageRaw },
        { "ImageAboveTextLabel", juce::DrawableButton::ImageAboveTextLabel },
        { "ImageOnButtonBackground", juce::DrawableButton::ImageOnButtonBackground },
        { "ImageStretched", juce::DrawableButton::ImageStretched },
    };
    // "imagefitted" matches ImageFitted when case is ignored and falls back to ImageRaw when it is
    // not. The skin reader ignores case.
    for (const auto& [name, style] : styles)
        if (ignoreCase ? text.equalsIgnoreCase (name) : text == name)
            return style;
    return juce::DrawableButton::ImageRaw;
}
