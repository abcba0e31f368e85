#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// The columns of a tone row and of the creators list, shared by rows, headers and
// skeletons so that they line up. Constant tables; any thread.
namespace t3b
{
struct RESULT_COLUMN
{
    juce::String label; // header label; empty for the art column
    int x;
    int width;
};

constexpr int kListWidth = 1238;
constexpr int kHeaderHeight = 40;
constexpr int kRowHeight = 56;
constexpr int kCreatorRowHeight = 64;
constexpr int kColumnInset = 12;

/** art, name, creator, type, format, models, downloads, favorites (and the link in own mode). */
const std::vector<RESULT_COLUMN>& ToneColumns (bool ownMode);
/** avatar, creator, tones, models, downloads, favorites. */
const std::vector<RESULT_COLUMN>& CreatorColumns();

enum TONE_COLUMN
{
    COL_ART = 0,
    COL_NAME,
    COL_CREATOR,
    COL_TYPE,
    COL_FORMAT,
    COL_MODELS,
    COL_DOWNLOADS,
    COL_FAVORITES,
    COL_LINK
};

/** The inset text area of a column (name and creator texts, creator counts). */
inline juce::Range<int> TextSpan (const RESULT_COLUMN& column)
{
    return { column.x + kColumnInset, column.x + column.width - kColumnInset };
}
} // namespace t3b
