#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;
class VexlScrollableListCtrl;
struct RACKHOLD_POPUP_COLOURS;

/** The librarian's look as the skin section "Rackhold-Dialog" gives it: the slot cells'
    fonts, sizes and colours, the pending and saved marks and the window's fills; the
    defaults stand until it is read. Owned by the librarian window; message thread. */
struct RACKHOLD_SKIN
{
    /** The section's own attributes. */
    void Read (const juce::XmlElement& section);
    /** The slot list takes the cells' look (its editor the popup colours). */
    void ApplyToSlotList (VexlScrollableListCtrl& list, SkinManager* store, const RACKHOLD_POPUP_COLOURS& popupColours) const;
    /** The browser's list takes the selection's look. */
    void ApplyToBrowserList (VexlScrollableListCtrl& list) const;

    float numbersFontSize = 0.0f, namesFontSize = 0.0f, badgeFontSize = 12.0f;
    juce::String fontNumber, fontName, fontBold, fontItalic, fontItalicBold, fontBadge, imageRedDot;
    int cellHeight = 0, cellWidth = 0, columnWidthSpacer = 0, badgeAreaWidth = 0;
    juce::Colour columnDividerColour;
    int columnDividerWidth = 1;
    juce::Colour mouseOverColour, selectionColour, overlappingColour;
    juce::Colour numbersColour { 0xff808080 }, searchMatchColour { 0xff0000ff }, stripeColour { 0xffd3d3d3 };
    juce::Colour namesColour { 0xff000000 }, namesSelectedColour, titleBarColour { 0xffcccccc };
    juce::Colour viewportColour { 0xfff5f5f5 }, overlayColour { 0x7f000000 };
    bool hoverOverlay = false, inplaceEditNameOnly = false;
    juce::Colour selectionUnfocusedColour, accentColour;
    int accentWidth = 0;
    juce::Colour emptyNameColour { 0xff666666 }, pendingColour { 0xffff0000 }, savedColour { 0xff008000 };
    juce::Colour bankOutlineColour, hintHighlightColour;
    float bankOutlineRadius = 4.0f;
    bool hasPendingColour = false;
    std::unique_ptr<juce::Drawable> pendingMark, savedMark;
    int browserXOffset = 0, browserYOffset = 0;
};

/** A colour attribute of the skin; `absent` when the element has none. */
juce::Colour RackholdSkinColour (const juce::XmlElement& e, const char* name, juce::Colour absent);

/** The marks of pending and saved slots on a transparent 10 by 10 square. */
std::unique_ptr<juce::Drawable> MakeRackholdPendingMark (juce::Colour colour);
std::unique_ptr<juce::Drawable> MakeRackholdSavedMark (juce::Colour colour);
