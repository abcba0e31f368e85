/*
 * Gives the song tables their shared appearance: the cell font and text colour read from the skin,
 * the row backgrounds, the drawing of cell text, and the colours of the songs table's list and
 * scroll bar.
 */
#include "tools/setlists/SongTableLook.h"

#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"

SONG_TABLE_FONT ReadSongTableFont (const SkinManager* skin, const char* group)
{
    SONG_TABLE_FONT out;
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName ("SongSetListDlg") : nullptr;
    if (section == nullptr)
        return out;
    for (const auto* e : section->getChildWithTagNameIterator (group))
    {
        if (e->getStringAttribute ("name") != "tableFont")
            continue;
        // A missing fontSize keeps the default height of 14, and a zero or negative one falls back
        // to 14 as well.
        const auto size = (float) e->getDoubleAttribute ("fontSize", out.font.getHeight());
        out.font = ReadSkinFont (skin, e->getStringAttribute ("font"), out.font.withHeight (size > 0.0f ? size : 14.0f));
        if (HasSkinValue (*e, "fontColor"))
            out.colour = juce::Colour (ReadSkinColour (*e, "fontColor"));
        // The first tableFont element of the group wins; later ones are not read.
        break;
    }
    return out;
}

namespace SongTablePaint
{
void RowBackground (juce::Graphics& g, int row, int width, int height, bool selected)
{
    // Selection overrides the stripes; when not selected, row 0 gets kEvenRow and row 1 kOddRow.
    g.setColour (juce::Colour (selected ? kSelectedRow : (row % 2 != 0 ? kOddRow : kEvenRow)));
    g.fillRect (0, 0, width, height);
}

void CellText (juce::Graphics& g, const SONG_TABLE_FONT& font, const juce::String& text, juce::Rectangle<int> area,
               juce::Justification justification)
{
    g.setFont (font.font);
    g.setColour (font.colour);
    g.drawText (text, area, justification, true);
}
} // namespace SongTablePaint

SongsTableLook::SongsTableLook()
{
    setColour (juce::ListBox::backgroundColourId, juce::Colour (kListBackground));
    setColour (juce::ScrollBar::thumbColourId, juce::Colour (kScrollThumb));
}
