#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class SkinManager;

/** The font and colour of a song table's cells: the "tableFont" element of one group of
    the "SongSetListDlg" skin section. */
struct SONG_TABLE_FONT
{
    juce::Font font { 14.0f };
    juce::Colour colour { 0xff1a1a1a };
};

/** `group` is the element kind, "Widget-SetLists" or "Widget-Songs"; the defaults where the
    skin has no such element. Message thread, like the skin store. */
SONG_TABLE_FONT ReadSongTableFont (const SkinManager* skin, const char* group);

/** What the two song tables paint alike. */
namespace SongTablePaint
{
constexpr juce::uint32 kSelectedRow = 0xffa7bbdc, kOddRow = 0xffd5d5d5, kEvenRow = 0xffe2e2e2;

void RowBackground (juce::Graphics& g, int row, int width, int height, bool selected);
/** One line of cell text, vertically centred, with an ellipsis when it does not fit. */
void CellText (juce::Graphics& g, const SONG_TABLE_FONT& font, const juce::String& text, juce::Rectangle<int> area,
               juce::Justification justification);
} // namespace SongTablePaint

/** The songs table's own look: a lighter list and a grey scroll-bar thumb. Owned by the
    table's owner, which detaches it before it goes. */
class SongsTableLook : public juce::LookAndFeel_V4
{
public:
    static constexpr juce::uint32 kListBackground = 0xffc6c6c6, kScrollThumb = 0xff999999;

    SongsTableLook();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SongsTableLook)
};
