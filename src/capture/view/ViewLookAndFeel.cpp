/*
 * Paints the capture view's scroll bars, text fields, combo boxes and tooltips in fixed dark
 * colours, and decides which tip text shows and where. A tip starts in the tooltip window's
 * lookup, which also leaves an anchor rectangle in a function-local static; placement reads that
 * static afterwards to choose between beside the component and at the pointer. Measuring and
 * drawing a tip share one layout function, so the box and its text agree. Components opt into
 * variants through named boolean properties.
 */
#include "capture/view/ViewLookAndFeel.h"

#include "capture/kit/FormattedText.h"
#include "capture/kit/KitFields.h"

namespace
{
bool Flag (const juce::Component& component, const char* name)
{
    return (bool) component.getProperties().getWithDefault (name, false);
}

// Used both to measure and to draw, so a change of font, spacing or width here moves the box and
// the text together.
juce::TextLayout LayOutTip (const juce::String& tip)
{
    const auto font = ncu::MakeFont (juce::Font::plain, 14.0f);
    juce::AttributedString text;
    text.setWordWrap (juce::AttributedString::byWord);
    text.setJustification (juce::Justification::topLeft);
    // Spacing is added on top of the font's own height to reach 18.9 a line: a height of 14 gets
    // 4.9 more, and one above 18.9 gets none rather than a negative gap.
    text.setLineSpacing (juce::jmax (18.9f - font.getHeight(), 0.0f));
    text.append (tip, font, juce::Colour (0xffe6e6e6));
    juce::TextLayout layout;
    layout.createLayout (text, 280.0f);
    return layout;
}

// The half-pixel shift centres the 1-wide stroke on whole pixels: for a width of 100 the path runs
// from 0.5 to 99.5. The clamps keep an empty component from giving a negative size.
void Outline (juce::Graphics& g, int w, int h, juce::Colour colour)
{
    g.setColour (colour);
    g.drawRoundedRectangle (0.5f, 0.5f, (float) juce::jmax (w - 1, 0), (float) juce::jmax (h - 1, 0), 6.0f, 1.0f);
}
} // namespace

NamCaptureView::ViewLookAndFeel::ViewLookAndFeel()
{
    // Only what the base class still draws needs colour ids: the popup menu and the combo box
    // text. The overrides below use their own literals, so changing an id does not recolour them.
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff1e1e1e));
    setColour (juce::PopupMenu::textColourId, juce::Colour (0xffe6e6e6));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff2c2c2c));
    setColour (juce::PopupMenu::highlightedTextColourId, juce::Colours::white);
    setColour (juce::ComboBox::textColourId, juce::Colour (0xfff0f0f0));
}

void NamCaptureView::ViewLookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar&, int x, int y, int width,
                                                     int height, bool vertical, int thumbStart, int thumbSize,
                                                     bool over, bool)
{
    const juce::Rectangle<float> track ((float) x, (float) y, (float) width, (float) height);
    g.setColour (juce::Colour (0xff111111));
    g.fillRoundedRectangle (track, 7.0f);
    g.setColour (juce::Colour (0xff2e2e2e));
    g.drawRoundedRectangle (track.reduced (0.5f), 7.0f, 1.0f);
    // The thumb sits 3 inside the track on each side, so a bar 14 wide gets a thumb 8 wide. A
    // thumb of 6 or less along the bar shrinks to nothing instead of turning negative.
    const auto thumb = vertical ? juce::Rectangle<int> (x + 3, thumbStart + 3, juce::jmax (0, width - 6),
                                                        juce::jmax (0, thumbSize - 6))
                                : juce::Rectangle<int> (thumbStart + 3, y + 3, juce::jmax (0, thumbSize - 6),
                                                        juce::jmax (0, height - 6));
    g.setColour (juce::Colour (over ? 0xff8a8a8a : 0xff6a6a6a));
    g.fillRoundedRectangle (thumb.toFloat(), 4.0f);
}

void NamCaptureView::ViewLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height,
                                                                juce::TextEditor& editor)
{
    // A bare editor gets neither background nor outline, so whatever lies behind it shows; the
    // outline method makes the same test.
    if (Flag (editor, "ncuBare"))
        return;
    g.setColour (juce::Colour (editor.isEnabled() ? 0xff000000 : 0xff121212));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 6.0f);
}

void NamCaptureView::ViewLookAndFeel::drawTextEditorOutline (juce::Graphics& g, int width, int height,
                                                             juce::TextEditor& editor)
{
    if (Flag (editor, "ncuBare"))
        return;
    // The needed mark comes before the enabled state, so a disabled editor that is needed still
    // gets the orange frame. Its 2-wide stroke is inset by 1 to stay inside the bounds.
    if (ncu::IsNeeded (editor))
    {
        g.setColour (juce::Colour (0xfff5a623));
        g.drawRoundedRectangle (1.0f, 1.0f, (float) juce::jmax (width - 2, 0), (float) juce::jmax (height - 2, 0),
                                6.0f, 2.0f);
        return;
    }
    Outline (g, width, height, juce::Colour (editor.isEnabled() ? 0xff3a3a3a : 0xff2a2a2a));
}

void NamCaptureView::ViewLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int,
                                                    int, juce::ComboBox& box)
{
    const bool enabled = box.isEnabled();
    g.setColour (juce::Colour (enabled ? 0xff000000 : 0xff121212));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 6.0f);
    Outline (g, width, height, juce::Colour (enabled ? 0xff3a3a3a : 0xff2a2a2a));
    // Centres the 5-high arrow: a box 25 high gives 10, so the triangle runs from 10 down to 15.
    const float t = (float) (height - 5) / 2.0f;
    juce::Path arrow;
    arrow.addTriangle ((float) width - 17.0f, t, (float) width - 9.0f, t, (float) width - 13.0f, t + 5.0f);
    g.setColour (juce::Colour (enabled ? 0xffaaaaaa : 0xff555555));
    g.fillPath (arrow);
}

juce::Font NamCaptureView::ViewLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return ncu::MakeFont (juce::Font::plain, 15.0f);
}

void NamCaptureView::ViewLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // Keeps the text clear of the arrow: in a box 100 wide the label spans 4 to 78 and the arrow
    // 83 to 91.
    label.setBounds (4, 0, box.getWidth() - 26, box.getHeight());
    label.setFont (ncu::MakeFont (juce::Font::plain, 15.0f));
    label.setJustificationType (juce::Justification::centred);
}

juce::Rectangle<int>& NamCaptureView::ViewLookAndFeel::BesideAnchor()
{
    // One rectangle for the whole process, written by getTipFor and read by getTooltipBounds, with
    // no lock.
    static juce::Rectangle<int> anchor;
    return anchor;
}

juce::Rectangle<int> NamCaptureView::ViewLookAndFeel::TipBox (const juce::String& tip)
{
    const auto layout = LayOutTip (tip);
    // 22 and 18 are twice the 11 and 9 at which drawTooltip places the text; change them together.
    // Rounding up keeps a fractional size from cutting the last pixel.
    return { 0, 0, (int) std::ceil (layout.getWidth()) + 22, (int) std::ceil (layout.getHeight()) + 18 };
}

juce::Rectangle<int> NamCaptureView::ViewLookAndFeel::getTooltipBounds (const juce::String& tip,
                                                                        juce::Point<int> position,
                                                                        juce::Rectangle<int> parent)
{
    const auto box = TipBox (tip);
    const int w = box.getWidth();
    const int h = box.getHeight();
    const auto anchor = BesideAnchor();
    int x, y;
    // An anchor without area, such as that of a zero-sized component, falls back to the pointer.
    if (anchor.getWidth() > 0 && anchor.getHeight() > 0)
    {
        x = anchor.getRight() + 8;
        y = anchor.getY();
    }
    else
    {
        // At the pointer the tip goes above, or below when it would cross the parent's top: a 100
        // x 40 tip at (200, 50) in a parent at 0 gets x 170 and y -6, so y becomes 70.
        x = position.x - (3 * w) / 10;
        y = position.y - h - 16;
        if (y < parent.getY())
            y = position.y + 20;
    }
    // The inner clamps keep the upper limit from falling below the lower one when the tip is
    // larger than the parent; it then starts at the parent's edge and is cut to its size.
    x = juce::jlimit (parent.getX(), parent.getX() + juce::jmax (parent.getWidth() - w, 0), x);
    y = juce::jlimit (parent.getY(), parent.getY() + juce::jmax (parent.getHeight() - h, 0), y);
    return { x, y, juce::jmin (w, parent.getWidth()), juce::jmin (h, parent.getHeight()) };
}

void NamCaptureView::ViewLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const juce::Rectangle<float> box (0.0f, 0.0f, (float) width, (float) height);
    g.setColour (juce::Colour (0xff111111));
    g.fillRoundedRectangle (box, 7.0f);
    g.setColour (juce::Colour (0xff555555));
    g.drawRoundedRectangle (box.reduced (0.5f), 7.0f, 1.0f);
    LayOutTip (text).draw (g, { 11.0f, 9.0f, (float) juce::jmax (width - 22, 0), (float) juce::jmax (height - 18, 0) });
}

NamCaptureView::ViewTooltipWindow::ViewTooltipWindow (juce::Component& parent) : juce::TooltipWindow (&parent, 150)
{
    // The tip is drawn with rounded corners, so the parent must be painted beneath them.
    setOpaque (false);
}

juce::String NamCaptureView::ViewTooltipWindow::getTipFor (juce::Component& component)
{
    const bool front = foreground ? foreground() : juce::Process::isForegroundProcess();
    const bool down = buttonDown ? buttonDown()
                                 : juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown();
    juce::String tip;
    // An empty text shows no tip, which is the answer while the app is behind, a button is held or
    // a modal component blocks this one.
    if (front && ! down && ! component.isCurrentlyBlockedByAnotherModalComponent())
        tip = ncu::GetTip (component);
    auto& anchor = ViewLookAndFeel::BesideAnchor();
    // Cleared on each lookup, so that the last component's anchor cannot place the next tip.
    anchor = {};
    if (tip.isNotEmpty() && Flag (component, "ncuTipBeside"))
        if (auto* parent = getParentComponent())
            anchor = parent->getLocalArea (&component, component.getLocalBounds());
    return tip;
}
