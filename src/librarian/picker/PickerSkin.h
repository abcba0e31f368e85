#pragma once

#include <juce_graphics/juce_graphics.h>

/** Height of the picker box's title bar (the title label's when the skin gives none). */
constexpr int kPickerTitleBarHeight = 57;

/** A shape painted behind a picker button (or the quick-jump group), placed in the
    picker's own coordinates. */
struct PICKER_SLOT_SHAPE
{
    bool valid = false;
    juce::Rectangle<float> bounds;
    float radius = 0.0f;
    juce::uint32 fill = 0;
    int deltaX = 0, deltaY = 0;
};

/** The attributes of a picker skin section, each with its value when absent. */
struct PICKER_SKIN
{
    juce::Rectangle<int> dialog, viewport;
    juce::uint32 overlay = 0, titleBar = 0, viewportFill = 0, dialogOutline = 0xff000000, barEdge = 0;
    int viewportPaddingY = 0;
    float numbersFontSize = 0.0f, namesFontSize = 0.0f;
    juce::String fontNumber, fontName, fontBold, fontItalic, fontItalicBold, fontBadge, cellIcon;
    int cellHeight = 0, cellWidth = 0, columnWidthSpacer = 0;
    bool wholeColumns = false;
    juce::uint32 columnDivider = 0, assignedNumber = 0xff888888, stripe = 0xffd3d3d3, bankOutline = 0;
    float bankOutlineRadius = 4.0f;
    juce::uint32 mouseOver = 0, selection = 0, overlapping = 0, numbers = 0, names = 0xff000000, namesSelected = 0;
    bool hoverOverlay = false;
    juce::uint32 selectionUnfocused = 0, accentColour = 0;
    int accentWidth = 0, cellFillInset = 0, cellRightPadding = 0;
    float cellFillRadius = 0.0f;
    bool boldCurrent = true, underlineCurrent = true;
    int badgeAreaWidth = 0;
    float badgeFontSize = 0.0f;

    /** The list's surface: the viewport grown by the padding above and below. */
    juce::Rectangle<int> ListSurface() const;
};

/** Reads the section element's own attributes (not its widgets). */
PICKER_SKIN ReadPickerSkin (const juce::XmlElement& section);

/** A slot shape widget, moved by `offset` (the dialog's corner). */
PICKER_SLOT_SHAPE ReadPickerSlotShape (const juce::XmlElement& widget, juce::Point<int> offset);

/** An ellipse when the radius reaches the height, a rectangle at radius 0, else rounded;
    `alwaysRounded` for the jump group. */
void PaintPickerSlotShape (juce::Graphics& g, const PICKER_SLOT_SHAPE& shape, juce::Rectangle<float> at,
                           bool alwaysRounded);
