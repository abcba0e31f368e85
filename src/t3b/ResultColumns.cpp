/*
 * Holds the column tables as function-local statics, so the returned references stay valid for
 * callers to keep.
 */
#include "t3b/ResultColumns.h"

namespace t3b
{
const std::vector<RESULT_COLUMN>& ToneColumns (bool ownMode)
{
    // Each x is the previous x plus its width, and the last column ends at kListWidth (1138 + 100
    // = 1238); a changed width shifts all columns after it.
    static const std::vector<RESULT_COLUMN> normal {
        { "", 0, 78 },          { "Name", 78, 442 },   { "Creator", 520, 200 }, { "Type", 720, 130 },
        { "Format", 850, 100 }, { "Models", 950, 84 }, { "Downloads", 1034, 104 }, { "Favorites", 1138, 100 },
    };
    // Only this table has an entry at COL_LINK.
    static const std::vector<RESULT_COLUMN> own {
        { "", 0, 78 },         { "Name", 78, 392 },   { "Creator", 470, 180 },   { "Type", 650, 120 },
        { "Format", 770, 96 }, { "Models", 866, 80 }, { "Downloads", 946, 100 }, { "Favorites", 1046, 92 },
        { "TONE3000", 1138, 100 },
    };
    return ownMode ? own : normal;
}

const std::vector<RESULT_COLUMN>& CreatorColumns()
{
    static const std::vector<RESULT_COLUMN> columns {
        { "", 0, 72 },           { "Creator", 72, 706 },    { "Tones", 778, 110 },
        { "Models", 888, 110 }, { "Downloads", 998, 120 }, { "Favorites", 1118, 120 },
    };
    return columns;
}
} // namespace t3b
