/*
 * Paints JUCE's standard controls in the palette that is current at each paint. Colours reach the
 * controls in two ways: applyPalette stores them under JUCE's colour ids, for controls that look
 * colours up, while the drawing methods here read palette() directly. A theme switch therefore has
 * to call applyPalette again on an existing object. Buttons take fill and outline from
 * buttonColours and pick their text colour and weight by the same style and toggle state.
 */
#include "ui/LookAndFeel.h"

#include "ui/Kit.h"

namespace ui
{
namespace
{
// Divides each colour channel by 1 + amount and keeps the alpha: 0xff1d4ed8 with 0.1 gives red 29
// / 1.1 = 26, green 71 and blue 196.
juce::Colour Darker (juce::Colour c, float amount)
{
    const float f = 1.0f + amount;
    return juce::Colour ((juce::uint8) juce::roundToInt ((float) c.getRed() / f), (juce::uint8) juce::roundToInt ((float) c.getGreen() / f),
                         (juce::uint8) juce::roundToInt ((float) c.getBlue() / f), c.getAlpha());
}

// Inset by half a unit so that a one-wide stroke covers whole pixels and stays inside the
// component: width 100 gives 0.5 to 99.5. The clamp keeps a zero-sized component from producing a
// negative width.
juce::Rectangle<float> FrameOf (int width, int height)
{
    return { 0.5f, 0.5f, (float) juce::jmax (width - 1, 0), (float) juce::jmax (height - 1, 0) };
}
} // namespace

LookAndFeel::LookAndFeel()
{
    applyPalette();
}

void LookAndFeel::applyPalette()
{
    const auto& p = palette();
    // These are defaults for components with no colour of their own; an explicit setColour on a
    // component wins. Tooltips are inverted, with the text colour as background and the surface
    // colour as text.
    const std::pair<int, juce::Colour> ids[] = {
        { juce::ResizableWindow::backgroundColourId, p.window },
        { juce::TextButton::buttonColourId, p.surface },
        { juce::TextButton::buttonOnColourId, p.accent },
        { juce::TextButton::textColourOffId, p.text },
        { juce::TextButton::textColourOnId, juce::Colours::white },
        { juce::ComboBox::backgroundColourId, p.surface },
        { juce::ComboBox::outlineColourId, p.border },
        { juce::ComboBox::textColourId, p.text },
        { juce::ComboBox::arrowColourId, p.textMuted },
        { juce::PopupMenu::backgroundColourId, p.surface },
        { juce::PopupMenu::textColourId, p.text },
        { juce::PopupMenu::highlightedBackgroundColourId, p.raised },
        { juce::PopupMenu::highlightedTextColourId, p.text },
        { juce::TextEditor::backgroundColourId, p.surface },
        { juce::TextEditor::outlineColourId, p.border },
        { juce::TextEditor::focusedOutlineColourId, p.accent },
        { juce::TextEditor::textColourId, p.text },
        { juce::TextEditor::highlightColourId, p.accent.withAlpha (0.25f) },
        { juce::CaretComponent::caretColourId, p.text },
        { juce::Label::textColourId, p.text },
        { juce::ToggleButton::textColourId, p.text },
        { juce::ToggleButton::tickColourId, p.accent },
        { juce::ToggleButton::tickDisabledColourId, p.textFaint },
        { juce::ListBox::backgroundColourId, p.surface },
        { juce::ListBox::outlineColourId, p.border },
        { juce::ScrollBar::thumbColourId, p.borderStrong },
        { juce::AlertWindow::backgroundColourId, p.surface },
        { juce::AlertWindow::textColourId, p.text },
        { juce::TooltipWindow::backgroundColourId, p.text },
        { juce::TooltipWindow::textColourId, p.surface },
        { juce::TooltipWindow::outlineColourId, p.text },
    };
    for (const auto& [id, colour] : ids)
        setColour (id, colour);
}

std::pair<juce::Colour, juce::Colour> LookAndFeel::buttonColours (int style, bool toggled, bool highlighted, bool down)
{
    const auto& p = palette();
    // Being toggled outranks the style, so a toggled ghost button looks primary. Down is tested
    // before highlighted because a pressed button is usually hovered too.
    if (style == primary || toggled)
    {
        const auto c = down ? Darker (p.accentStrong, 0.1f) : highlighted ? p.accentStrong : p.accent;
        return { c, c };
    }
    if (style == secondary)
    {
        if (down)
            return { Darker (p.raised, 0.05f), highlighted ? p.borderStrong : p.border };
        if (highlighted)
            return { p.raised, p.borderStrong };
        return { p.surface, p.border };
    }
    // Reached by ghost and by any value that is neither primary nor secondary. The outline stays
    // transparent in every state.
    if (down)
        return { p.raised, juce::Colours::transparentBlack };
    if (highlighted)
        return { p.raised.withAlpha (0.7f), juce::Colours::transparentBlack };
    return { juce::Colours::transparentBlack, juce::Colours::transparentBlack };
}

void LookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar&, int x, int y, int width, int height, bool isScrollbarVertical,
                                 int thumbStartPosition, int thumbSize, bool, bool)
{
    // Inset by 2 on both long sides, so the default width of 8 shows a thumb 4 wide. No track is
    // painted.
    const auto thumb = isScrollbarVertical ? juce::Rectangle<int> (x + 2, thumbStartPosition, width - 4, thumbSize)
                                           : juce::Rectangle<int> (thumbStartPosition, y + 2, thumbSize, height - 4);
    g.setColour (palette().borderStrong.withAlpha (0.6f));
    g.fillRoundedRectangle (thumb.toFloat(), 4.0f);
}

int LookAndFeel::getDefaultScrollbarWidth()
{
    return 8;
}

void LookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool highlighted, bool down)
{
    auto [fill, outline] = buttonColours (styleOf (button), button.getToggleState(), highlighted, down);
    // Halving comes after the style lookup; a fully transparent colour stays transparent.
    if (! button.isEnabled())
    {
        fill = fill.withMultipliedAlpha (0.5f);
        outline = outline.withMultipliedAlpha (0.5f);
    }
    const auto frame = FrameOf (button.getWidth(), button.getHeight());
    g.setColour (fill);
    g.fillRoundedRectangle (frame, 8.0f);
    g.setColour (outline);
    g.drawRoundedRectangle (frame, 8.0f, 1.0f);
}

juce::Font LookAndFeel::getTextButtonFont (juce::TextButton& button, int buttonHeight)
{
    // Bold follows the same test as the white text in drawButtonText, so keep the two in step. A
    // height of 31 takes size 13, and 32 takes 14.
    const bool isBold = styleOf (button) == primary || button.getToggleState();
    return makeFont (buttonHeight < 32 ? 13.0f : 14.0f, isBold ? bold : plain);
}

void LookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const int style = styleOf (button);
    const auto& p = palette();
    auto colour = style == primary || button.getToggleState() ? juce::Colours::white : style == ghost ? p.textMuted : p.text;
    if (! button.isEnabled())
        colour = colour.withMultipliedAlpha (0.5f);
    g.setColour (colour);
    // Must be set before drawIconText, which measures and draws with the context's font.
    g.setFont (getTextButtonFont (button, button.getHeight()));
    drawIconText (g, button.getButtonText(), { 6, 0, juce::jmax (button.getWidth() - 12, 0), button.getHeight() },
                  juce::Justification::centred);
}

void LookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool)
{
    const auto& p = palette();
    // Integer division keeps the 16-high box on whole pixels: heights 24 and 25 both give 4.
    const float top = (float) ((button.getHeight() - 16) / 2);
    const juce::Rectangle<float> box (0.0f, top, 16.0f, 16.0f);
    if (button.getToggleState())
    {
        g.setColour (p.accent);
        g.fillRoundedRectangle (box, 4.0f);
        g.drawRoundedRectangle (box.reduced (0.5f), 4.0f, 1.0f);
        juce::Path tick;
        tick.startNewSubPath (4.0f, top + 8.0f);
        tick.lineTo (7.0f, top + 11.5f);
        tick.lineTo (12.5f, top + 4.5f);
        g.setColour (juce::Colours::white);
        g.strokePath (tick, juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
    else
    {
        g.setColour (p.surface);
        g.fillRoundedRectangle (box, 4.0f);
        g.setColour (highlighted ? p.borderStrong : p.border);
        g.drawRoundedRectangle (box.reduced (0.5f), 4.0f, 1.0f);
    }
    // Disabling fades only the text; the box looks the same either way.
    g.setColour (button.isEnabled() ? p.text : p.textFaint);
    g.setFont (makeFont (13.0f));
    g.drawText (button.getButtonText(), button.getLocalBounds().withTrimmedLeft (24), juce::Justification::centredLeft, true);
}

bool LookAndFeel::isProgressBarOpaque (juce::ProgressBar&)
{
    // Makes JUCE paint what lies behind the bar first, so parts the bar leaves uncovered show the
    // parent.
    return false;
}

void LookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor&)
{
    g.setColour (palette().surface);
    g.fillRoundedRectangle (juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height), 8.0f);
}

void LookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor)
{
    // The argument true also counts focus held by a child component.
    g.setColour (editor.hasKeyboardFocus (true) ? palette().accent : palette().border);
    g.drawRoundedRectangle (FrameOf (width, height), 8.0f, 1.0f);
}

void LookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    const auto& p = palette();
    const auto frame = FrameOf (width, height);
    g.setColour (p.surface);
    g.fillRoundedRectangle (frame, 8.0f);
    g.setColour (box.hasKeyboardFocus (true) ? p.accent : p.border);
    g.drawRoundedRectangle (frame, 8.0f, 1.0f);
    // The arrow spans width - 18 to width - 10, in the strip of 24 that positionComboBoxText
    // leaves free on the right. A 200-wide box has its text from 10 to 176 and the arrow from 182
    // to 190; change both methods together.
    const float cx = (float) width - 14.0f;
    const float cy = (float) height / 2.0f;
    juce::Path arrow;
    arrow.addTriangle (cx - 4.0f, cy - 2.0f, cx + 4.0f, cy - 2.0f, cx, cy + 3.0f);
    g.setColour (p.textMuted);
    g.fillPath (arrow);
}

juce::Font LookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return makeFont (14.0f);
}

void LookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    label.setBounds (10, 1, box.getWidth() - 34, box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
}
} // namespace ui
