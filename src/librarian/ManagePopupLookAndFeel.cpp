/*
 * Turns the attributes of one skin element into a look-and-feel and a small struct of colours,
 * draws push buttons and tick boxes with them, and swaps one such look for another. Build()
 * resolves each colour through ColourOr() and puts it into the look by JUCE colour id, into a
 * field of the look or into the caller's struct. The drawing methods read the ids and fields back
 * at each paint.
 */
#include "librarian/ManagePopupLookAndFeel.h"

#include "core/SkinValueParsers.h"

namespace
{
/** The attribute as a colour; the default when it is missing or empty. */
juce::uint32 ColourOr (const juce::XmlElement& e, const char* key, juce::uint32 fallback)
{
    const auto text = e.getStringAttribute (key);
    return text.isEmpty() ? fallback : ParseSkinColour (text);
}

juce::Colour WithAlphaFactor (juce::Colour c, float factor) { return c.withMultipliedAlpha (factor); }
} // namespace

std::unique_ptr<ManagePopupLookAndFeel> ManagePopupLookAndFeel::Build (const juce::XmlElement* popupColours, SkinManager* skin,
                                                                       RACKHOLD_POPUP_COLOURS& colours)
{
    if (popupColours == nullptr)
        return nullptr;
    const auto& e = *popupColours;
    const auto surface = ColourOr (e, "surface", 0xff2c2c2c);
    const auto text = ColourOr (e, "text", 0xfff0f0f0);
    const auto border = ColourOr (e, "border", 0xff5a5a5a);
    // Fallbacks can chain: with only "text" given, checkText takes its value, and the tick colour
    // further down takes checkText's.
    const auto checkText = ColourOr (e, "checkText", text);

    auto look = std::make_unique<ManagePopupLookAndFeel>();
    // Loaded before the colours below are set, so that these have the last word where both set the
    // same id.
    if (skin != nullptr)
        look->LoadSkinSections (skin);
    auto set = [&look] (int id, juce::uint32 colour) { look->setColour (id, juce::Colour (colour)); };

    set (juce::PopupMenu::backgroundColourId, surface);
    set (juce::PopupMenu::textColourId, text);
    set (juce::PopupMenu::headerTextColourId, ColourOr (e, "headerText", 0xffa6a6a6));
    set (juce::PopupMenu::highlightedBackgroundColourId, ColourOr (e, "highlight", 0xff4a4a4a));
    set (juce::PopupMenu::highlightedTextColourId, ColourOr (e, "highlightedText", 0xffffffff));
    look->SetMenuBorderColour (border);
    set (juce::TooltipWindow::backgroundColourId, ColourOr (e, "tooltipBackground", 0xff3c3c3c));
    set (juce::TooltipWindow::outlineColourId, ColourOr (e, "tooltipBorder", border));
    set (juce::TooltipWindow::textColourId, ColourOr (e, "tooltipText", text));
    look->SetTooltipMetrics (e.getIntAttribute ("tooltipPaddingX"), e.getIntAttribute ("tooltipPaddingY"),
                             e.getIntAttribute ("tooltipOffsetY"));
    colours.editBackground = ColourOr (e, "editBackground", 0xff0f0f0f);
    colours.editText = ColourOr (e, "editText", text);
    colours.editBorder = ColourOr (e, "editBorder", 0xff00ffff);
    colours.editHighlight = ColourOr (e, "editHighlight", 0xff1d5866);
    colours.hasEditorColours = true;
    set (juce::AlertWindow::backgroundColourId, ColourOr (e, "alertBackground", surface));
    set (juce::AlertWindow::textColourId, ColourOr (e, "alertText", text));
    set (juce::AlertWindow::outlineColourId, ColourOr (e, "alertBorder", border));
    set (juce::TextButton::buttonColourId, ColourOr (e, "buttonFill", 0xff3c3c3c));
    const auto buttonText = ColourOr (e, "buttonText", text);
    set (juce::TextButton::textColourOffId, buttonText);
    set (juce::TextButton::textColourOnId, buttonText);
    look->m_buttonFocusColour = ColourOr (e, "buttonFocus", 0xffa6a6a6);
    look->m_buttonBorderColour = ColourOr (e, "buttonBorder", border);
    colours.primaryButtonFill = ColourOr (e, "primaryButtonFill", 0xff593b3d);
    colours.primaryButtonText = ColourOr (e, "primaryButtonText", text);
    set (juce::ToggleButton::textColourId, checkText);
    const auto tick = ColourOr (e, "checkTick", checkText);
    set (juce::ToggleButton::tickColourId, tick);
    // Half strength is put into the colour itself here, so drawTickBox() uses it as it is and does
    // not apply its disabled factor to the tick.
    look->setColour (juce::ToggleButton::tickDisabledColourId, juce::Colour (tick).withAlpha ((juce::uint8) 0x80));
    set (juce::TextEditor::focusedOutlineColourId, ColourOr (e, "buttonFocus", 0xffa6a6a6));
    look->m_checkFillColour = ColourOr (e, "checkFill", 0xff1f1f1f);
    return look;
}

void ManagePopupLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                                   bool highlighted, bool down)
{
    const auto bounds = button.getLocalBounds().toFloat();
    // Inset by half a pixel so the one-pixel outline stays inside the button: at width 80 the
    // rectangle runs from 0.5 to 79.5 and its stroke covers 0 to 80. The clamp keeps an empty
    // button from giving a negative size.
    const juce::Rectangle<float> r (bounds.getX() + 0.5f, bounds.getY() + 0.5f, juce::jmax (0.0f, bounds.getWidth() - 1.0f),
                                    juce::jmax (0.0f, bounds.getHeight() - 1.0f));
    // Pressed wins over highlighted when both are set. Being disabled halves the opacity of the
    // fill alone; the outline keeps its full strength.
    auto fill = down ? backgroundColour.darker (0.4f) : highlighted ? backgroundColour.brighter (0.2f) : backgroundColour;
    if (! button.isEnabled())
        fill = WithAlphaFactor (fill, 0.5f);
    g.setColour (fill);
    g.fillRoundedRectangle (r, 4.0f);
    const bool focused = button.hasKeyboardFocus (true);
    g.setColour (juce::Colour (focused ? m_buttonFocusColour : m_buttonBorderColour));
    g.drawRoundedRectangle (r, 4.0f, 1.0f);
}

void ManagePopupLookAndFeel::drawTickBox (juce::Graphics& g, juce::Component& component, float x, float y, float w, float h,
                                          bool ticked, bool isEnabled, bool highlighted, bool)
{
    const juce::Rectangle<float> box (x + 1.0f, y + 1.0f, juce::jmax (0.0f, w - 2.0f), juce::jmax (0.0f, h - 2.0f));
    const float factor = isEnabled ? 1.0f : 0.5f;
    g.setColour (WithAlphaFactor (juce::Colour (m_checkFillColour), factor));
    g.fillRoundedRectangle (box, 2.0f);
    g.setColour (WithAlphaFactor (component.findColour (juce::ToggleButton::textColourId), factor));
    g.drawRoundedRectangle (box, 2.0f, highlighted ? 1.5f : 1.0f);
    if (! ticked)
        return;
    // The tick is laid out in a unit square, then scaled to the box and moved to its corner, so it
    // fits any size: in a box 10 wide at x 1, the low point 0.42 lands at 5.2.
    juce::Path tick;
    tick.startNewSubPath (0.22f, 0.52f);
    tick.lineTo (0.42f, 0.72f);
    tick.lineTo (0.78f, 0.28f);
    tick.applyTransform (juce::AffineTransform::scale (box.getWidth(), box.getHeight()).translated (box.getX(), box.getY()));
    g.setColour (component.findColour (isEnabled ? juce::ToggleButton::tickColourId : juce::ToggleButton::tickDisabledColourId));
    g.strokePath (tick, juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void ReplacePopupLookAndFeel (std::unique_ptr<ManagePopupLookAndFeel>& owned, std::unique_ptr<ManagePopupLookAndFeel> fresh,
                              juce::Component* user)
{
    // getLookAndFeel() also finds a look inherited from a parent, so the test asks what the window
    // really draws with; a window using some other look is left alone. This has to come before the
    // move, which deletes the old look and leaves `fresh` null. With a null `fresh` the window
    // falls back to its parent's look or the default one.
    if (user != nullptr && owned != nullptr && &user->getLookAndFeel() == owned.get())
        user->setLookAndFeel (fresh.get());
    owned = std::move (fresh);
}
