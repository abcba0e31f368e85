/*
 * Reads a label's look from a skin element into a plain record, applies that record to a JUCE
 * label, and paints the label itself in place of the stock drawing. Creation runs from
 * ReadSkinProperties through CreateFromProperties to ApplyProperties, which hands most options to
 * the same setters that owners can call later. Mouse, focus, visibility and enablement events feed
 * one hover flag, and with the selected flag it picks the text and background colours when state
 * colours are on. Those colours are stored in the component's own JUCE colour ids, which paint
 * reads back, so a state change is a colour write followed by a repaint. Clicks and finished edits
 * go out through SendParamChange once notification is enabled.
 */
#include "widgets/VEXLLabelComponent.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "skin/TextWidth.h"
#include "widgets/NameInputFilter.h"

namespace
{
// Turns the skin's word into the style number that DrawGroupLines tests. Text that is none of the
// three words, including an absent attribute's empty text, goes to ParseSkinInteger.
int GroupLineStyle (const juce::String& text)
{
    if (text == "none")
        return 2;
    if (text == "up")
        return 1;
    if (text == "down")
        return 0;
    return ParseSkinInteger (text);
}

// Fills in each zero side on its own and keeps the position. A placement of 5, 5, 0, 10 with a 32
// by 32 picture becomes 5, 5, 32, 10.
juce::Rectangle<int> PlacementFor (juce::Rectangle<int> placement, int width, int height)
{
    if (placement.getWidth() == 0)
        placement.setWidth (width);
    if (placement.getHeight() == 0)
        placement.setHeight (height);
    return placement;
}

/** Whether a one-line text, fitted into `area` as drawFittedText fits it (never wider than
    the area), may have a glyph inside the clip. A repaint beside the text, such as a light
    blinking over the label's empty end, then lays out and draws no glyph. */
bool OneLineMayMeetClip (const juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                         const juce::Font& font, juce::Justification justification)
{
    const auto clip = g.getClipBounds();
    // A clip that covers the whole area needs no text measurement, so a full repaint skips that
    // cost.
    if (clip.contains (area))
        return true;
    // Fitted text is squeezed or shortened to the area, so a longer measured width would put the
    // box in the wrong place for centred or right-aligned text.
    const float width = juce::jmin ((float) area.getWidth(), GetTextWidth (font, text));
    // Half a line around it: glyphs overhang their advance and the line's box a little.
    const auto box = justification.appliedToRectangle (juce::Rectangle<float> (width, font.getHeight()), area.toFloat())
                         .expanded (font.getHeight() * 0.5f);
    // For example, a 50 wide text, left-aligned at x 0 in a 200 wide area with a 12 high font,
    // gives a box from -6 to 56. A clip that starts at x 100 misses it and the text is skipped.
    return clip.toFloat().intersects (box);
}
} // namespace

VEXLLabelComponent::VEXLLabelComponent() : DimmedText (true, 0.5f) {}

VEXLLabelComponent::VEXLLabelComponent (int x, int y, int width, int height, const juce::String& name,
                                        float fontHeight, const juce::String& text, const juce::Font& font,
                                        juce::Colour textColour, juce::Justification justification)
    : DimmedText (true, 0.5f)
{
    setName (name);
    setText (text, juce::dontSendNotification);
    setColour (juce::Label::textColourId, textColour);
    setFont (font.withHeight (fontHeight));
    setJustificationType (justification);
    setSize (width, height);
    setTopLeftPosition (x, y);
    // All three states start with the same colours, so GetStateColours returns usable values even
    // though state colours remain off until SetStateColours is called.
    m_normalText = m_selectedText = m_mouseOverText = textColour;
    m_normalBg = m_selectedBg = m_mouseOverBg = findColour (juce::Label::backgroundColourId);
}

VEXLLabelComponent::~VEXLLabelComponent()
{
    // The component holds a bare pointer to m_dropShadow, and members are destroyed before the
    // Component base, so the pointer is dropped first.
    setComponentEffect (nullptr);
}

//==============================================================================
void VEXLLabelComponent::ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out)
{
    const auto* read = StartSkinRecord (skin, element, out);
    // StartSkinRecord returns null when there is nothing to read. The record is then left without
    // its valid mark, and ApplyProperties ignores it.
    if (read == nullptr)
        return;
    const auto& e = *read;
    auto& p = *out;

    p.bounds = ReadSkinPosition (e);
    p.text = e.getStringAttribute ("text");
    p.tooltip = e.getStringAttribute ("tooltip");
    p.accessibilityLabel = e.getStringAttribute ("accessibilityLabel");
    if (HasSkinValue (e, "font"))
        p.font = ReadSkinFont (skin, e.getStringAttribute ("font"), p.font);
    // Must follow the font, because the size replaces the height that came with it. Given alone,
    // it resizes the record's default font.
    if (HasSkinValue (e, "fontSize"))
    {
        p.fontSize = (float) e.getDoubleAttribute ("fontSize");
        p.font = p.font.withHeight (p.fontSize);
    }
    // Seeds every text state but leaves state colours off, so a skin with just this colour gets a
    // label that does not react to hover or selection.
    if (HasSkinValue (e, "fontColor"))
        p.fontColour = p.normalText = p.selectedText = p.mouseOverText = ReadSkinColour (e, "fontColor");
    p.justification = ParseSkinJustification (e.getStringAttribute ("textJustify"));
    p.minHorzScale = e.getDoubleAttribute ("minHorzScale", 0.7);
    if (HasSkinValue (e, "groupLinesColor"))
    {
        p.groupLines.enabled = true;
        p.groupLines.colour = ReadSkinColour (e, "groupLinesColor");
        p.groupLines.width = (float) e.getDoubleAttribute ("groupLinesWidth");
        p.groupLines.style = GroupLineStyle (e.getStringAttribute ("groupLinesStyle"));
    }
    // -1 lets paint work out the number of lines from the label's height.
    p.maxLineCount = e.getIntAttribute ("maxLineCount", -1);
    // -1 makes ApplyProperties leave the label's existing border alone, while 0 is a real value
    // that removes it.
    p.borderSize = e.getIntAttribute ("borderSize", -1);
    // The normal colour is read before the selected and mouse-over ones because it overwrites all
    // three. With normal red and selected blue, the hover colour stays red. Reading it last would
    // wipe out the specific colours.
    if (HasSkinValue (e, "normalTextColor"))
    {
        p.fontColour = p.normalText = p.selectedText = p.mouseOverText = ReadSkinColour (e, "normalTextColor");
        p.stateColoursOn = true;
    }
    if (HasSkinValue (e, "selectedTextColor"))
    {
        p.selectedText = ReadSkinColour (e, "selectedTextColor");
        p.stateColoursOn = true;
    }
    if (HasSkinValue (e, "mouseOverTextColor"))
    {
        p.mouseOverText = ReadSkinColour (e, "mouseOverTextColor");
        p.stateColoursOn = true;
    }
    // The same order matters for backgrounds: the normal one fills all three states, then the next
    // two replace their own.
    if (HasSkinValue (e, "normalBgColor"))
    {
        p.normalBg = p.selectedBg = p.mouseOverBg = ReadSkinColour (e, "normalBgColor");
        p.stateColoursOn = true;
    }
    if (HasSkinValue (e, "selectedBgColor"))
    {
        p.selectedBg = ReadSkinColour (e, "selectedBgColor");
        p.stateColoursOn = true;
    }
    if (HasSkinValue (e, "mouseOverBgColor"))
    {
        p.mouseOverBg = ReadSkinColour (e, "mouseOverBgColor");
        p.stateColoursOn = true;
    }
    if (HasSkinValue (e, "bgField"))
    {
        p.bgFieldOn = true;
        p.bgField = ParseSkinRectangle (e.getStringAttribute ("bgField"));
    }
    p.bgFieldRadius = (float) e.getDoubleAttribute ("bgFieldRadius");
    p.useAlpha = e.getBoolAttribute ("useAlpha");
    p.alpha = (float) e.getDoubleAttribute ("alpha", 1.0);
    p.useCharMask = e.getBoolAttribute ("useCharMask");
    p.charMaskIndex = e.getIntAttribute ("charMaskIndex");
    p.charMaskAlpha = (float) e.getDoubleAttribute ("charMaskAlpha", 1.0);
    p.emptyText = e.getStringAttribute ("emptyText");
    p.emptyTextAlpha = (float) e.getDoubleAttribute ("emptyTextAlpha", 1.0);
    // The record only borrows this pointer from the skin. SetBackgroundDrawable makes the label's
    // own copy when the record is applied.
    if (HasSkinValue (e, "backgroundSvg"))
        p.backgroundDrawable = skin->GetDrawable (e.getStringAttribute ("backgroundSvg"), false);
    if (HasSkinValue (e, "backgroundSvgPlacement"))
        p.backgroundPlacement = ParseSkinRectangle (e.getStringAttribute ("backgroundSvgPlacement"));
    if (HasSkinValue (e, "backgroundImage"))
        p.backgroundImage = skin->GetImage (SkinManager::HashName (e.getStringAttribute ("backgroundImage")));
    // Shares one field with the SVG placement, so when both attributes are given this one wins.
    if (HasSkinValue (e, "backgroundImagePlacement"))
        p.backgroundPlacement = ParseSkinRectangle (e.getStringAttribute ("backgroundImagePlacement"));
    p.useDropShadow = e.getBoolAttribute ("useDropshadow");
    p.dropShadowRadius = e.getIntAttribute ("dropshadowRadius");
    if (HasSkinValue (e, "dropshadowColor"))
        p.dropShadowColour = ReadSkinColour (e, "dropshadowColor");
    // The offset is written as a rectangle, of which only the position is used.
    if (HasSkinValue (e, "dropshadowOffset"))
        p.dropShadowOffset = ParseSkinRectangle (e.getStringAttribute ("dropshadowOffset")).getPosition();
    // Set last, once every field has been filled.
    p.valid = true;
}

std::unique_ptr<VEXLLabelComponent> VEXLLabelComponent::CreateFromProperties (const PROPERTIES& properties)
{
    auto label = std::make_unique<VEXLLabelComponent>();
    label->ApplyProperties (properties);
    return label;
}

void VEXLLabelComponent::ApplyProperties (const PROPERTIES& p)
{
    if (! p.valid)
        return;

    // A zero side means automatic size. A background image supplies its own dimension; otherwise
    // the text and font do, plus 4 pixels. Text 40 wide in a 12 high font gives 44 by 16, and a
    // 100 by 20 image with a given height of 30 gives 100 by 30.
    auto width = p.bounds.getWidth(), height = p.bounds.getHeight();
    const auto hasImage = p.backgroundImage.isValid();
    if (width == 0)
    {
        if (hasImage)
        {
            width = p.backgroundImage.getWidth();
            if (height == 0)
                height = p.backgroundImage.getHeight();
        }
        else
        {
            width = GetTextWidthCeil (p.font, p.text) + 4;
            if (height == 0)
                height = juce::roundToInt (p.font.getHeight()) + 4;
        }
    }
    else if (height == 0)
    {
        height = hasImage ? p.backgroundImage.getHeight() : juce::roundToInt (p.font.getHeight()) + 4;
    }
    setBounds (p.bounds.getX(), p.bounds.getY(), width, height);

    setName (p.text);
    setText (p.text, juce::dontSendNotification);
    setFont (p.font);
    setJustificationType (juce::Justification (p.justification));
    setColour (juce::Label::textColourId, juce::Colour (p.fontColour));
    setMinimumHorizontalScale ((float) p.minHorzScale);
    SetMaxLineCount (p.maxLineCount);
    if (p.borderSize >= 0)
        setBorderSize (juce::BorderSize<int> (p.borderSize));

    // The image goes first and the drawable second. Both fill the same background slot, so the
    // drawable replaces the image when a record has both.
    if (hasImage)
        SetBackgroundImage (p.backgroundImage, p.backgroundPlacement);
    if (p.backgroundDrawable != nullptr)
        SetBackgroundDrawable (p.backgroundDrawable, p.backgroundPlacement);
    if (p.hasBackgroundColour)
        setColour (juce::Label::backgroundColourId, juce::Colour (p.backgroundColour));
    if (p.groupLines.enabled)
        SetGroupLines (true, p.groupLines.style, p.groupLines.colour, p.groupLines.width);
    // Without useAlpha the label's dimming settings are left as they are.
    if (p.useAlpha)
    {
        SetUseAlpha (true);
        SetAlpha (p.alpha);
    }
    // Comes after the plain text and background colours because it writes the same two colour ids
    // and has to win over them.
    if (p.stateColoursOn)
        SetStateColours (juce::Colour (p.normalText), juce::Colour (p.normalBg), juce::Colour (p.selectedText),
                         juce::Colour (p.selectedBg), juce::Colour (p.mouseOverText), juce::Colour (p.mouseOverBg));
    if (p.bgFieldOn)
        SetBgField (p.bgField, p.bgFieldRadius);
    if (p.useDropShadow)
    {
        m_dropShadow.setShadowProperties (
            juce::DropShadow (juce::Colour (p.dropShadowColour), p.dropShadowRadius, p.dropShadowOffset));
        setComponentEffect (&m_dropShadow);
    }
    else
    {
        // Takes away a shadow that an earlier record may have installed on this label.
        setComponentEffect (nullptr);
    }
    SetCharMask (p.useCharMask, p.charMaskIndex, p.charMaskAlpha);
    SetEmptyText (p.emptyText, p.emptyTextAlpha);
    setTooltip (p.tooltip);
    SetAccessibleName (p.accessibilityLabel);
}

//==============================================================================
void VEXLLabelComponent::SetTextColour (juce::Colour colour)
{
    // Some owners set the colour on every tick; reading it back builds an Identifier from
    // a string, so a colour this label applied and nobody changed since returns first.
    if (m_textColourApplied && colour == m_normalText)
        return;
    // The stored colour alone is not enough to compare: a hover, a selection or an outside
    // setColour may have changed the component's colour while m_normalText stayed the same.
    if (colour != m_normalText || colour != findColour (juce::Label::textColourId))
    {
        m_normalText = colour;
        setColour (juce::Label::textColourId, colour);
        repaint();
    }
    // Must come after setColour, since a changed colour calls colourChanged at once and that
    // clears this flag.
    m_textColourApplied = true;
}

void VEXLLabelComponent::colourChanged()
{
    m_textColourApplied = false;
    juce::Label::colourChanged();
}

void VEXLLabelComponent::SetStateColours (juce::Colour normalText, juce::Colour normalBg, juce::Colour selectedText,
                                          juce::Colour selectedBg, juce::Colour mouseOverText,
                                          juce::Colour mouseOverBg)
{
    // The last test makes the first call count as a change even when the colours equal the stored
    // ones, because they have not been applied to the component yet.
    const bool changed = normalText != m_normalText || normalBg != m_normalBg || selectedText != m_selectedText
                      || selectedBg != m_selectedBg || mouseOverText != m_mouseOverText
                      || mouseOverBg != m_mouseOverBg || ! m_stateColoursOn;
    m_normalText = normalText;
    m_normalBg = normalBg;
    m_selectedText = selectedText;
    m_selectedBg = selectedBg;
    m_mouseOverText = mouseOverText;
    m_mouseOverBg = mouseOverBg;
    m_stateColoursOn = true;
    if (changed)
        ApplyStateColours();
}

bool VEXLLabelComponent::GetStateColours (juce::Colour& normalText, juce::Colour& normalBg, juce::Colour& selectedText,
                                          juce::Colour& selectedBg, juce::Colour& mouseOverText,
                                          juce::Colour& mouseOverBg) const
{
    // The out values are filled in either case; the result tells whether the label is using them.
    normalText = m_normalText;
    normalBg = m_normalBg;
    selectedText = m_selectedText;
    selectedBg = m_selectedBg;
    mouseOverText = m_mouseOverText;
    mouseOverBg = m_mouseOverBg;
    return m_stateColoursOn;
}

void VEXLLabelComponent::SetSelected (bool selected)
{
    if (selected == m_selected)
        return;
    // Remembered even while state colours are off, so that turning them on later picks the right
    // set.
    m_selected = selected;
    if (m_stateColoursOn)
        ApplyStateColours();
}

void VEXLLabelComponent::ApplyStateColours()
{
    // Selected beats mouse-over, which beats normal: a selected label under the mouse keeps its
    // selected colours.
    const auto text = m_selected ? m_selectedText : (m_mouseOver ? m_mouseOverText : m_normalText);
    const auto background = m_selected ? m_selectedBg : (m_mouseOver ? m_mouseOverBg : m_normalBg);
    setColour (juce::Label::textColourId, text);
    setColour (juce::Label::backgroundColourId, background);
    repaint();
}

void VEXLLabelComponent::SetMaxLineCount (int count)
{
    if (count == m_maxLineCount)
        return;
    m_maxLineCount = count;
    repaint();
}

void VEXLLabelComponent::SetInputRestrictions (int maxLength, const juce::String& allowedChars)
{
    // Only 0 switches the restriction off. The values are read when an editor is created, so an
    // editor that is already open keeps its old rules.
    m_restrictInput = maxLength != 0;
    m_inputMaxLength = maxLength;
    m_inputAllowedChars = allowedChars;
}

void VEXLLabelComponent::SetEmptyText (const juce::String& text, float alpha)
{
    if (text != m_emptyText || alpha != m_emptyTextAlpha)
    {
        m_emptyText = text;
        m_emptyTextAlpha = alpha;
    }
}

void VEXLLabelComponent::SetBgField (juce::Rectangle<int> field, float radius)
{
    m_bgFieldRect = field;
    m_bgFieldRadius = radius;
    // An empty rectangle switches the field off, and paint goes back to filling the whole label.
    m_bgFieldOn = field.getWidth() > 0 && field.getHeight() > 0;
    repaint();
}

void VEXLLabelComponent::SetBackgroundDrawable (const juce::Drawable* drawable, juce::Rectangle<int> placement)
{
    m_backgroundDrawable.reset();
    if (drawable != nullptr)
    {
        // The label owns a copy, so the source may go away afterwards, and hiding the background
        // here does not hide the source. The copy is made visible in case the source was hidden.
        m_backgroundDrawable = drawable->createCopy();
        m_backgroundDrawable->setVisible (true);
        const auto size = m_backgroundDrawable->getDrawableBounds();
        placement = PlacementFor (placement, juce::roundToInt (size.getWidth()), juce::roundToInt (size.getHeight()));
    }
    m_backgroundPlacement = placement;
    repaint();
}

void VEXLLabelComponent::SetBackgroundImage (const juce::Image& image, juce::Rectangle<int> placement)
{
    // An invalid image leaves the present background in place; to clear it, pass null to
    // SetBackgroundDrawable.
    if (! image.isValid())
        return;
    // The image is wrapped in a drawable so that paint and SetBackgroundVisible have a single kind
    // of background to handle.
    auto drawable = std::make_unique<juce::DrawableImage>();
    drawable->setImage (image);
    drawable->setVisible (true);
    m_backgroundDrawable = std::move (drawable);
    m_backgroundPlacement = PlacementFor (placement, image.getWidth(), image.getHeight());
    repaint();
}

void VEXLLabelComponent::SetBackgroundVisible (bool visible)
{
    // Visibility lives in the drawable's own flag, which paint checks. Installing a new background
    // therefore makes it visible again.
    if (m_backgroundDrawable != nullptr && m_backgroundDrawable->isVisible() != visible)
    {
        m_backgroundDrawable->setVisible (visible);
        repaint();
    }
}

void VEXLLabelComponent::SetGroupLines (bool enabled, int style, juce::uint32 colour, float width)
{
    SetGroupLines (GROUP_LINES { enabled, style, colour, width });
}

void VEXLLabelComponent::SetGroupLines (const GROUP_LINES& lines)
{
    m_groupLines = lines;
    repaint();
}

void VEXLLabelComponent::SetFontHeight (float height)
{
    setFont (getFont().withHeight (height));
    // The label grows to hold a taller font but never shrinks here: a 20 high label given height
    // 24 becomes 24 high, and given height 12 it stays at 20.
    if (height > (float) getHeight())
        setSize (getWidth(), juce::roundToInt (height));
    repaint();
}

void VEXLLabelComponent::SetFontKeepHeight (const juce::Font& font)
{
    // Takes the typeface and style from the new font while the label's current text height stays.
    setFont (font.withHeight (getFont().getHeight()));
    repaint();
}

void VEXLLabelComponent::FitWidthToText()
{
    // The three spaces leave room after the text, scaled to the font.
    setSize (GetTextWidthCeil (getFont(), getText() + "   "), getHeight());
}

void VEXLLabelComponent::EnableChangeNotification (bool enable, bool synchronous)
{
    m_notifyChanges = enable;
    m_notifySynchronously = synchronous;
}

//==============================================================================
bool VEXLLabelComponent::MouseOverAllowed()
{
    return isEnabled() && isShowing() && ! isCurrentlyBlockedByAnotherModalComponent();
}

void VEXLLabelComponent::SetMouseOver (bool over)
{
    // A request to enter hover is refused while the label is disabled, hidden or behind a modal
    // component. A request to leave always passes, so hover cannot stick.
    over = over && MouseOverAllowed();
    if (over == m_mouseOver)
        return;
    m_mouseOver = over;
    if (m_stateColoursOn)
        ApplyStateColours();
}

void VEXLLabelComponent::SetMouseOverState (bool over, bool buttonDown)
{
    // A held button counts as hover, so the look lasts while a press is dragged off the label.
    SetMouseOver (over || buttonDown);
}

void VEXLLabelComponent::RefreshMouseOverState()
{
    SetMouseOverState (isMouseOver (true), isMouseButtonDown (true));
}

void VEXLLabelComponent::mouseEnter (const juce::MouseEvent& event)
{
    SetMouseOver (true);
    juce::Label::mouseEnter (event);
}

void VEXLLabelComponent::mouseExit (const juce::MouseEvent& event)
{
    SetMouseOver (false);
    juce::Label::mouseExit (event);
}

void VEXLLabelComponent::mouseDown (const juce::MouseEvent& event)
{
    // Repeats the enter request because hover may have been refused earlier, for instance while a
    // modal component was open.
    SetMouseOver (true);
    // The click is reported before the base class handles the press, and a disabled label reports
    // none.
    if (m_notifyChanges && isEnabled())
        SendParamChange (PCC_CLICK, m_notifySynchronously, 0);
    juce::Label::mouseDown (event);
}

void VEXLLabelComponent::mouseUp (const juce::MouseEvent& event)
{
    // Asks where the mouse is now, so a press that was dragged off and released outside ends the
    // hover look.
    SetMouseOver (isMouseOver (false));
    juce::Label::mouseUp (event);
}

void VEXLLabelComponent::visibilityChanged()
{
    // Hiding the label makes MouseOverAllowed false, so this ends hover without waiting for a
    // mouse exit; showing it under the mouse starts hover.
    RefreshMouseOverState();
    juce::Label::visibilityChanged();
}

void VEXLLabelComponent::enablementChanged()
{
    RefreshMouseOverState();
    juce::Label::enablementChanged();
    // The disabled look depends on isEnabled inside paint, so a repaint is needed even when the
    // hover state did not change.
    repaint();
}

void VEXLLabelComponent::focusGained (FocusChangeType cause)
{
    RefreshMouseOverState();
    juce::Label::focusGained (cause);
}

void VEXLLabelComponent::focusLost (FocusChangeType cause)
{
    RefreshMouseOverState();
    juce::Label::focusLost (cause);
}

//==============================================================================
void VEXLLabelComponent::paint (juce::Graphics& g)
{
    g.setColour (findColour (juce::Label::backgroundColourId));
    // With a field on, only its rounded rectangle is filled and the rest of the label keeps what
    // lies behind it.
    if (m_bgFieldOn)
        g.fillRoundedRectangle (m_bgFieldRect.toFloat(), m_bgFieldRadius);
    else
        g.fillAll();

    // getAlpha is the JUCE component's opacity, separate from GetAlpha below, which dims the text
    // of a disabled label.
    if (m_backgroundDrawable != nullptr && m_backgroundDrawable->isVisible())
        m_backgroundDrawable->drawWithin (g, m_backgroundPlacement.toFloat(), juce::RectanglePlacement::stretchToFit,
                                          getAlpha());

    auto text = getText();
    // While the label is being edited, the editor shows the text, so drawing it here too would
    // double it.
    if (! isBeingEdited())
    {
        float alpha = 1.0f;
        if (! isEnabled() && GetUseAlpha())
            alpha = GetAlpha();

        auto area = getBorderSize().subtractedFrom (getLocalBounds());
        const auto font = getFont();
        auto lines = m_maxLineCount;
        // A negative count means as many whole lines as fit, and at least one. An area 40 high
        // with a 12 high font gives 3 lines; one 10 high gives 1.
        if (lines < 0)
            lines = juce::jmax (1, (int) ((float) area.getHeight() / font.getHeight()));

        // The placeholder's alpha replaces the disabled alpha and is not multiplied with it. The
        // replaced text is also what DrawGroupLines measures, so its gap fits the placeholder.
        if (text.isEmpty() && m_emptyText.isNotEmpty())
        {
            text = m_emptyText;
            alpha = m_emptyTextAlpha;
        }

        const auto colour = findColour (juce::Label::textColourId);
        g.setFont (font);
        // The mask works on a single line; a label with more lines falls through to plain fitted
        // text.
        if (UseCharMask() && lines == 1)
        {
            DrawMasked (g, text, area.toFloat(), getJustificationType(), font,
                                  colour.withMultipliedAlpha (alpha),
                                  colour.withMultipliedAlpha (CharMaskAlpha()), true);
        }
        else if (lines > 1 || OneLineMayMeetClip (g, text, area, font, getJustificationType()))
        {
            g.setColour (colour.withMultipliedAlpha (alpha));
            g.drawFittedText (text, area, getJustificationType(), lines, getMinimumHorizontalScale());
        }
        g.setColour (findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha));
    }
    else if (isEnabled())
    {
        g.setColour (findColour (juce::Label::outlineColourId));
    }
    g.drawRect (getLocalBounds());

    if (m_groupLines.enabled)
        DrawGroupLines (g, text);
}

void VEXLLabelComponent::DrawGroupLines (juce::Graphics& g, const juce::String& text)
{
    // Two spaces widen the gap between text and line. Empty text gives no gap, so the centred
    // lines meet in the middle.
    const auto tw = text.isEmpty() ? 0.0f : (float) GetTextWidthCeil (getFont(), text + "  ");
    const auto w = (float) getWidth(), h = (float) getHeight(), mid = h * 0.5f;
    const auto thickness = m_groupLines.width;
    g.setColour (juce::Colour (m_groupLines.colour));

    // Ticks run from the middle line to the bottom edge for style 0 and to the top edge for style
    // 1; other styles draw none.
    auto tick = [&] (float x)
    {
        if (m_groupLines.style == 0)
            g.drawLine (x, h, x, mid, thickness);
        else if (m_groupLines.style == 1)
            g.drawLine (x, 0.0f, x, mid, thickness);
    };

    const auto justification = getJustificationType();
    // For a label 200 wide with a 60 wide gap, the lines run from 0 to 70 and from 130 to 200,
    // with a tick at each outer end. Left- or right-aligned text gets one line, on its free side,
    // with one tick at the far edge.
    if (justification.testFlags (juce::Justification::horizontallyCentred))
    {
        g.drawLine (0.0f, mid, w / 2 - tw / 2, mid, thickness);
        g.drawLine (w / 2 + tw / 2, mid, w, mid, thickness);
        tick (0.0f);
        tick (w);
    }
    else if (justification.testFlags (juce::Justification::right))
    {
        g.drawLine (0.0f, mid, w - tw, mid, thickness);
        tick (0.0f);
    }
    else if (justification.testFlags (juce::Justification::left))
    {
        g.drawLine (tw, mid, w, mid, thickness);
        tick (w);
    }
}

void VEXLLabelComponent::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}

juce::TextEditor* VEXLLabelComponent::createEditorComponent()
{
    auto* editor = juce::Label::createEditorComponent();
    // JUCE asks for an editor each time editing starts, so the restriction is applied afresh to
    // every new one.
    if (m_restrictInput)
        RestrictNameInput (*editor, m_inputMaxLength, m_inputAllowedChars);
    return editor;
}

void VEXLLabelComponent::textWasEdited()
{
    SetName (getText());
    // Sent from here and not from textWasChanged, so text set by the program updates the name
    // without being reported as a user's entry.
    if (m_notifyChanges)
        SendParamChange (PCC_TEXT_ENTRY, m_notifySynchronously, 0);
}

void VEXLLabelComponent::textWasChanged()
{
    SetName (getText());
}
