#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

namespace juce
{
class Component;
} // namespace juce

/*  What a sheet shows, as plain records: the blocks that the markup and the builders make,
    and the word wrap and stacking that place them in the panel. No components; any thread. */

enum SHEET_BLOCK_KIND
{
    BLOCK_HEADING = 0,
    BLOCK_FILE = 1,
    BLOCK_DETAIL = 2,
    BLOCK_BULLET = 3,
    BLOCK_PARAGRAPH = 4,
    BLOCK_CONTROLS = 5
};

/** One word placed on a line; x from the left edge of the block's text area. */
struct SHEET_RUN
{
    juce::String text;
    int x = 0;
    bool bold = false;
    bool highlight = false;
};

using SHEET_LINE = std::vector<SHEET_RUN>;

struct SHEET_BLOCK
{
    SHEET_BLOCK_KIND kind = BLOCK_PARAGRAPH;
    juce::uint32 colour = 0;
    std::vector<SHEET_LINE> lines; // laid out by LayoutSheetContent
    juce::String text;
    bool isAction = false;
    juce::String label;                       // BLOCK_CONTROLS
    std::vector<juce::Component*> components; // BLOCK_CONTROLS; never owned
    int y = 0;                                // from the panel's top
    int height = 0;
    bool cut = false; // left out: the panel had no room for it
};

/** The block of a builder: kind, text and the kind's colour. */
SHEET_BLOCK MakeSheetBlock (SHEET_BLOCK_KIND kind, const juce::String& text, bool isAction = false);

/** Appends the heading and paragraph blocks of a title and a message with the sheet's
    markup: paragraphs split at blank lines, "[[heading]]" and "[[action]]" markers, and
    "Warning" or "Important" labels made bold. The editor's own name and the updater's as
    title give no heading. */
void AppendMarkupBlocks (std::vector<SHEET_BLOCK>& blocks, const juce::String& title, const juce::String& text);

/** Width of a word in the regular or bold face at that pixel height. */
using SheetMeasure = std::function<float (const juce::String& word, bool bold, float height)>;

/** Greedy word wrap of a text with "**" bold and "{{" "}}" highlight marks into lines of
    runs; always at least one line. A word wider than the width stands alone. */
std::vector<SHEET_LINE> LayoutSheetText (const juce::String& text, float maxWidth, float fontHeight,
                                         const SheetMeasure& measure);

/** The gap below a block before the next one. */
int GetSheetBlockGap (SHEET_BLOCK_KIND kind, SHEET_BLOCK_KIND next);

struct SHEET_GEOMETRY
{
    juce::Rectangle<int> panel;
    int buttonRowY = 0; // from the panel's top
};

/** Lays out every block and places the panel, centred on (534, 259). With a host height
    above 0 the panel keeps 8 pixels clear of its top and bottom: blocks that would not
    fit are cut, the last line kept ending in "…". */
SHEET_GEOMETRY LayoutSheetContent (std::vector<SHEET_BLOCK>& blocks, const SheetMeasure& measure, int hostHeight = 0);

// The fixed geometry of the panel.
constexpr int kSheetPanelX = 334;
constexpr int kSheetPanelWidth = 400;
constexpr int kSheetTextRight = 376; // from the panel's x: where runs are clipped
constexpr float kSheetHeadingHeight = 21.1f;
constexpr float kSheetTextHeight = 16.4f;
