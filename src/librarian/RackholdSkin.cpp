/*
 * Reads the librarian's look from a skin section and hands it to the slot list and the browser
 * list. Read comes first: it fills the fields and draws the two marks, and the two Apply methods
 * only pass on what it stored. A colour whose ARGB value is 0 stands for "not set" in several
 * places, where a substitute is used or the list's setter is not called. The marks are drawn in
 * code into small images, so they need no skin artwork.
 */
#include "librarian/RackholdSkin.h"

#include "core/SkinValueParsers.h"
#include "librarian/ManagePopupLookAndFeel.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "widgets/VexlScrollableListCtrl.h"

juce::Colour RackholdSkinColour (const juce::XmlElement& e, const char* name, juce::Colour absent)
{
    // The presence of the attribute is tested first, so a colour written as fully transparent is
    // kept apart from one that is missing.
    return e.hasAttribute (name) ? juce::Colour (ParseSkinColour (e.getStringAttribute (name))) : absent;
}

// Colours pass their current value as the fallback, so the defaults of the struct survive a
// missing attribute. Numbers and strings do not: a missing one overwrites the field with 0 or an
// empty string, unless a default is given in the call. A section without cellHeight therefore
// yields a height of 0.
void RACKHOLD_SKIN::Read (const juce::XmlElement& e)
{
    imageRedDot = e.getStringAttribute ("imageRedDot");
    numbersFontSize = (float) e.getDoubleAttribute ("numbersFontSize");
    namesFontSize = (float) e.getDoubleAttribute ("namesFontSize");
    fontNumber = e.getStringAttribute ("fontNumber");
    fontName = e.getStringAttribute ("fontPresetName");
    fontBold = e.getStringAttribute ("fontBold");
    fontItalic = e.getStringAttribute ("fontItalic");
    fontItalicBold = e.getStringAttribute ("fontItalicBold");
    fontBadge = e.getStringAttribute ("fontBadge");
    // A missing size gives 12, while a written 0 stays 0 and makes ApplyToSlotList leave out the
    // badge font.
    badgeFontSize = (float) e.getDoubleAttribute ("badgeFontSize", 12.0);
    badgeAreaWidth = e.getIntAttribute ("badgeAreaWidth");
    cellHeight = e.getIntAttribute ("cellHeight");
    cellWidth = e.getIntAttribute ("cellWidth");
    columnWidthSpacer = e.getIntAttribute ("columnWidthSpacer");
    columnDividerColour = RackholdSkinColour (e, "columnDividerColor", columnDividerColour);
    columnDividerWidth = e.getIntAttribute ("columnDividerWidth", 1);
    mouseOverColour = RackholdSkinColour (e, "mouseOverColor", mouseOverColour);
    selectionColour = RackholdSkinColour (e, "selectionColor", selectionColour);
    overlappingColour = RackholdSkinColour (e, "overlappingColor", overlappingColour);
    numbersColour = RackholdSkinColour (e, "numbersColor", numbersColour);
    searchMatchColour = RackholdSkinColour (e, "nameSearchMatchColor", searchMatchColour);
    stripeColour = RackholdSkinColour (e, "stripeColor", stripeColour);
    namesColour = RackholdSkinColour (e, "namesColor", namesColour);
    namesSelectedColour = RackholdSkinColour (e, "namesColorSelected", namesSelectedColour);
    titleBarColour = RackholdSkinColour (e, "titleBarColor", titleBarColour);
    viewportColour = RackholdSkinColour (e, "viewportColor", viewportColour);
    overlayColour = RackholdSkinColour (e, "overlayColor", overlayColour);
    hoverOverlay = e.getBoolAttribute ("hoverOverlay", false);
    inplaceEditNameOnly = e.getBoolAttribute ("inplaceEditNameOnly", false);
    selectionUnfocusedColour = RackholdSkinColour (e, "selectionColorUnfocused", selectionUnfocusedColour);
    accentColour = RackholdSkinColour (e, "selectionAccentColor", accentColour);
    accentWidth = e.getIntAttribute ("selectionAccentWidth");
    emptyNameColour = RackholdSkinColour (e, "emptyNameColor", emptyNameColour);
    // Presence is kept apart from the colour because pendingColour has a default and cannot show
    // whether the skin set it. The flag chooses between the drawn mark and the imageRedDot
    // picture.
    hasPendingColour = e.hasAttribute ("pendingColor");
    pendingColour = RackholdSkinColour (e, "pendingColor", pendingColour);
    savedColour = RackholdSkinColour (e, "savedColor", savedColour);
    bankOutlineColour = RackholdSkinColour (e, "bankOutlineColor", bankOutlineColour);
    bankOutlineRadius = (float) e.getDoubleAttribute ("bankOutlineRadius", 4.0);
    hintHighlightColour = RackholdSkinColour (e, "hintHighlightColor", hintHighlightColour);
    browserXOffset = e.getIntAttribute ("browserXOffset");
    browserYOffset = e.getIntAttribute ("browserYOffset");
    // Done after both colours are read, since the marks are painted in them once. A skin with only
    // pendingColor still gets a saved mark, in the default colour.
    if (hasPendingColour)
    {
        pendingMark = MakeRackholdPendingMark (pendingColour);
        savedMark = MakeRackholdSavedMark (savedColour);
    }
}

void RACKHOLD_SKIN::ApplyToSlotList (VexlScrollableListCtrl& list, SkinManager* store, const RACKHOLD_POPUP_COLOURS& popupColours) const
{
    // A plain font of the same height is the fallback for the skin font, and the height is set
    // once more on the result, so the size attributes win over any size the skin font carries. The
    // four name faces share namesFontSize.
    const auto font = [store] (const juce::String& name, float height) {
        return ReadSkinFont (store, name, juce::Font (height)).withHeight (height);
    };
    const auto number = font (fontNumber, numbersFontSize), name = font (fontName, namesFontSize),
               bold = font (fontBold, namesFontSize), italic = font (fontItalic, namesFontSize),
               italicBold = font (fontItalicBold, namesFontSize), badge = font (fontBadge, badgeFontSize);
    list.SetLayoutMode (0, 0);
    list.SetCellSize (cellWidth, cellHeight);
    list.SetColumnSpacer (columnWidthSpacer);
    list.SetColumnDivider (columnDividerColour, columnDividerWidth);
    list.SetScrollBarThickness (18);
    // The drawn mark goes before the picture. The list receives a bare pointer while this struct
    // keeps ownership, so a later Read, which replaces the mark, should be followed by another
    // ApplyToSlotList. With neither mark nor picture the list's icon is left as it is.
    if (hasPendingColour && pendingMark != nullptr)
        list.SetCellIcon (pendingMark.get());
    else if (imageRedDot.isNotEmpty() && store != nullptr)
        list.SetCellIconImage (store->GetImage (SkinManager::HashName (imageRedDot)));
    list.SetNumberFont (&number, numbersColour, numbersColour, numbersFontSize);
    list.SetDetailFont (&number, numbersColour, numbersColour, numbersFontSize);
    // An unset selected colour is 0x00000000 and falls back to the normal name colour. The test is
    // on the whole value, so 0x00ffffff counts as set although it is just as transparent.
    const auto selected = namesSelectedColour.getARGB() != 0 ? namesSelectedColour : namesColour;
    list.SetCellFonts (&name, &bold, &italic, &italicBold, namesColour, namesFontSize, selected, namesColour);
    list.SetSelectedNamesColour (namesSelectedColour);
    // The column is as wide as this sample text in the number font, so it grows with
    // numbersFontSize.
    list.SetSubItemColumns (4, { juce::roundToInt (number.getStringWidthFloat ("amp_pedal_cab")) });
    list.SetCellBackgroundColours (mouseOverColour, selectionColour, overlappingColour);
    list.SetHoverOverlay (hoverOverlay);
    // Skipped when unset, which leaves the list with the colour it already has instead of a
    // transparent one.
    if (selectionUnfocusedColour.getARGB() != 0)
        list.SetUnfocusedSelectionColour (selectionUnfocusedColour);
    list.SetDimSelectionWhenUnfocused (true);
    list.SetSelectionAccent (accentColour, accentWidth);
    if (badgeFontSize > 0.0f)
        list.SetBadgeFont (&badge, badgeAreaWidth, badgeFontSize);
    list.SetRenameNameOnly (inplaceEditNameOnly);
    // Without editor colours in the popup section the list's editor is not touched.
    if (popupColours.hasEditorColours)
    {
        list.SetEditorColour (juce::TextEditor::backgroundColourId, juce::Colour (popupColours.editBackground));
        list.SetEditorColour (juce::TextEditor::textColourId, juce::Colour (popupColours.editText));
        list.SetEditorColour (juce::TextEditor::outlineColourId, juce::Colour (popupColours.editBorder));
        list.SetEditorColour (juce::TextEditor::highlightColourId, juce::Colour (popupColours.editHighlight));
    }
}

void RACKHOLD_SKIN::ApplyToBrowserList (VexlScrollableListCtrl& inner) const
{
    inner.SetSelectedNamesColour (namesSelectedColour);
    inner.SetDimSelectionWhenUnfocused (true);
    inner.SetHoverOverlay (hoverOverlay);
    if (selectionUnfocusedColour.getARGB() != 0)
        inner.SetUnfocusedSelectionColour (selectionUnfocusedColour);
    inner.SetSelectionAccent (accentColour, accentWidth);
    // The two words are matched in the text of an empty list, so they have to be spelled as that
    // text has them.
    if (hintHighlightColour.getARGB() != 0)
        inner.SetEmptyTextHighlights ({ "SAVE", "CLOSE" }, hintHighlightColour);
}

// The marks of pending and saved slots ------------------------------------------------------

namespace
{
// Runs the drawing once into a cleared, transparent image and wraps the result, so showing a mark
// later is only an image draw. Drawings must stay within 10 by 10, as the rest is cut off.
std::unique_ptr<juce::Drawable> MarkOf (const std::function<void (juce::Graphics&)>& draw)
{
    juce::Image image (juce::Image::ARGB, 10, 10, true);
    {
        // The inner block ends the graphics context before the image is used, so that all drawing
        // has reached it.
        juce::Graphics g (image);
        draw (g);
    }
    auto drawable = std::make_unique<juce::DrawableImage>();
    // A juce::Image shares its pixels by reference count, so they outlive the local variable.
    drawable->setImage (image);
    return drawable;
}
} // namespace

std::unique_ptr<juce::Drawable> MakeRackholdPendingMark (juce::Colour colour)
{
    return MarkOf ([colour] (juce::Graphics& g) {
        g.setColour (colour);
        // Spans 1 to 9 both ways, which leaves a margin of one pixel for the smoothed edge.
        g.fillEllipse (1.0f, 1.0f, 8.0f, 8.0f);
    });
}

std::unique_ptr<juce::Drawable> MakeRackholdSavedMark (juce::Colour colour)
{
    return MarkOf ([colour] (juce::Graphics& g) {
        juce::Path tick;
        tick.startNewSubPath (1.5f, 5.5f);
        tick.lineTo (4.0f, 8.0f);
        tick.lineTo (8.5f, 2.0f);
        g.setColour (colour);
        // Half the stroke, 0.875, is added around the points: the right end reaches 9.375 and the
        // lowest point 8.875, so the tick still fits the square.
        g.strokePath (tick, juce::PathStrokeType (1.75f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    });
}
