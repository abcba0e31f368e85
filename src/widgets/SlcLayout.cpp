/*
 * Works out a list's sizes, scroll steps, drop choices and navigation from plain values, keeping
 * no state of its own. Measure finds the widest texts of a set of items, ColumnWidth turns them
 * into a width, and CellGeometry splits that width into rectangles. The last two need the same
 * settings as Measure, because the sub-item gap is already inside the measured widths.
 */
#include "widgets/SlcLayout.h"

#include "skin/TextWidth.h"

int SLC_MEASURE::SubItemSum() const
{
    int sum = 0;
    for (auto w : subItems)
        sum += w;
    return sum;
}

namespace SlcLayout
{
bool ComputeGrid (int mode, int count, int cellCount, int viewportHeight, int scrollBarThickness, int rowHeight,
                  SLC_GRID& grid)
{
    // At least 1, as it is the divisor below.
    count = juce::jmax (1, count);
    cellCount = juce::jmax (0, cellCount);
    switch (mode)
    {
        case 1:
            grid.columns = count;
            // Rounds up: 10 cells in 3 columns need 4 rows.
            grid.rows = (cellCount + count - 1) / count;
            return true;
        case 2:
            grid.rows = count;
            grid.columns = (cellCount + count - 1) / count;
            return true;
        case 0:
        {
            // Room for the scroll bar is set aside whether or not it shows. A height of 200 with a
            // bar of 10 and rows of 20 gives 9 rows, so 30 cells take 4 columns.
            const int height = juce::jmax (0, viewportHeight - scrollBarThickness);
            const int rows = rowHeight >= 1 ? height / rowHeight : 0;
            if (rows >= 1)
            {
                grid.rows = rows;
                grid.columns = (cellCount + rows - 1) / rows;
            }
            else
            {
                // When not even one row fits, or the row height is below 1, the cells stand in a
                // single row.
                grid.rows = 1;
                grid.columns = cellCount;
            }
            return true;
        }
        default:
            // An unknown mode leaves the grid untouched.
            return false;
    }
}

int SubItemIconSize (const SLC_SUBITEM& subItem, const juce::Font& font, int rowHeight)
{
    int s = subItem.iconSize >= 0 ? subItem.iconSize : juce::roundToInt (font.getHeight());
    if (rowHeight > 0 && rowHeight < s)
        s = rowHeight;
    return s;
}

int MeasureSubItem (const SLC_SUBITEM& subItem, const juce::Font& font, int rowHeight)
{
    const int s = SubItemIconSize (subItem, font, rowHeight);
    int icons = 0;
    for (size_t i = 0; i < subItem.icons.size(); ++i)
    {
        const int span = subItem.SpanOf (i);
        // An icon spanning several slots also covers the gaps between them: span 2, size 16 and
        // spacing 4 take 36.
        icons += span * s + (span - 1) * subItem.spacing;
    }
    const int n = (int) subItem.icons.size();
    // n icons have n - 1 gaps between them; a text after them adds one more.
    if (subItem.text.isEmpty())
        return n == 0 ? 0 : icons + subItem.spacing * (n - 1);
    const int text = GetTextWidthCeil (font, subItem.text);
    return n == 0 ? text : icons + subItem.spacing * n + text;
}

SLC_MEASURE Measure (const std::vector<const SLC_ITEM*>& items, const juce::Font& numberFont, const juce::Font& nameFont,
                     const juce::Font& subItemFont, int rowHeight, const SLC_LAYOUT_SETTINGS& settings)
{
    SLC_MEASURE m;
    for (auto* item : items)
    {
        m.number = juce::jmax (m.number, GetTextWidthCeil (numberFont, item->number));
        // The added letter leaves some slack after the longest name.
        m.name = juce::jmax (m.name, GetTextWidthCeil (nameFont, item->name + "W"));
        if (m.subItems.size() < item->subItems.size())
            m.subItems.resize (item->subItems.size(), 0);
        for (size_t j = 0; j < item->subItems.size(); ++j)
            m.subItems[j] = juce::jmax (m.subItems[j], MeasureSubItem (item->subItems[j], subItemFont, rowHeight));
    }
    for (size_t j = 0; j < m.subItems.size(); ++j)
    {
        // The minimum applies before the gap is added: measured 30, minimum 40 and gap 6 give 46.
        if (j < settings.minimumSubItemWidths.size())
            m.subItems[j] = juce::jmax (m.subItems[j], settings.minimumSubItemWidths[j]);
        m.subItems[j] += settings.subItemGap;
    }
    return m;
}

int ColumnWidth (const SLC_MEASURE& measure, const SLC_LAYOUT_SETTINGS& settings)
{
    // The design width is a floor for the texts alone; badge area, spacer and margin come on top
    // of it.
    return settings.badgeArea + settings.columnSpacer + settings.rightMargin
         + juce::jmax (measure.number + measure.name + measure.SubItemSum(), settings.designWidth);
}

SLC_CELL_GEOMETRY CellGeometry (const SLC_MEASURE& measure, int columnWidth, int rowHeight,
                                const SLC_LAYOUT_SETTINGS& settings)
{
    SLC_CELL_GEOMETRY g;
    g.iconArea = { 0, 0, settings.columnSpacer, rowHeight };
    if (settings.badgeArea > 0)
        g.badgeArea = { settings.columnSpacer, 0, settings.badgeArea, rowHeight };
    const int numberX = settings.columnSpacer + juce::jmax (0, settings.badgeArea);
    g.number = { numberX, 0, measure.number, rowHeight };
    // The name takes what the other parts leave. With a column of 200, spacer 20, no badge, number
    // 30, sub-items 46 and margin 4 it gets 100 and spans 50 to 150.
    const int nameWidth = juce::jmax (0, columnWidth - (numberX + measure.number) - measure.SubItemSum()
                                             - settings.rightMargin);
    g.name = { numberX + measure.number, 0, nameWidth, rowHeight };
    int x = g.name.getRight();
    for (auto w : measure.subItems)
    {
        // The gap lies before the text. In the same example, with a gap of 6, the sub-item runs
        // from 156 to 196, just short of the margin.
        g.subItems.push_back ({ x + settings.subItemGap, 0, juce::jmax (0, w - settings.subItemGap), rowHeight });
        x += w;
    }
    return g;
}

juce::Point<int> AutoScrollZone (int columnWidth, int rowHeight)
{
    return { juce::jmax (1, columnWidth / 3), juce::jmax (1, rowHeight) };
}

juce::Point<int> AutoScrollStep (juce::Point<int> p, int vw, int vh, int columnWidth, int rowHeight, bool fast)
{
    // A pointer outside the view gives no step, which also makes Tick stop its timer.
    if (p.x < 0 || p.y < 0 || p.x >= vw || p.y >= vh)
        return {};
    const auto zone = AutoScrollZone (columnWidth, rowHeight);
    const int sx = fast ? juce::jmax (1, columnWidth) : juce::jmax (1, columnWidth / 5);
    const int sy = fast ? zone.y : juce::jmax (1, rowHeight / 3);
    auto step = [] (int v, int extent, int z, int s)
    {
        // The step shrinks towards the inner rim of the zone: at 15 in a zone of 20 with a limit
        // of 8 it is -5. The near edge is tested first, so it wins where a small view makes the
        // zones overlap.
        if (v < z)
            return -juce::jmin (s, z - v);
        if (v >= extent - z)
            return juce::jmin (s, v + z - extent + 1);
        return 0;
    };
    return { step (p.x, vw, zone.x, sx), step (p.y, vh, zone.y, sy) };
}

int DropOperation (bool defaultThird, bool allowSecond, bool allowFirst, bool shift, bool ctrl)
{
    if (defaultThird)
    {
        // Both keys held together count as neither.
        if (shift && ! ctrl)
            return allowSecond ? 2 : 3;
        if (ctrl && ! shift)
            return allowFirst ? 1 : 3;
        return 3;
    }
    if (allowFirst)
        return shift && ! ctrl && allowSecond ? 2 : 1;
    return allowSecond ? 2 : 0;
}

int DropPosition (float yInCell, float cellHeight)
{
    if (cellHeight <= 0.0f)
        return 0;
    // In a cell 20 high, y of 5 gives 1 (upper part), 10 gives 0 (middle) and 15 gives 2 (lower
    // part).
    const float f = yInCell / cellHeight;
    return f < 0.33f ? 1 : f > 0.66f ? 2 : 0;
}

std::vector<juce::Rectangle<int>> BankOutlines (const std::vector<juce::Rectangle<int>>& cellBounds,
                                                const std::vector<int>& cellColumns, int groupSize)
{
    std::vector<juce::Rectangle<int>> out;
    if (groupSize < 1)
        return out;
    const int count = (int) cellBounds.size();
    // Advances two groups at a time, so every second group stays without an outline.
    for (int start = 0; start < count; start += 2 * groupSize)
    {
        juce::Rectangle<int> merged;
        int column = -1;
        for (int i = start; i < juce::jmin (count, start + groupSize); ++i)
        {
            const auto& b = cellBounds[(size_t) i];
            // Trimming a pixel from both sides below would leave nothing of a narrower cell.
            if (b.getWidth() < 3 || b.getHeight() < 1)
                continue;
            const juce::Rectangle<int> r (b.getX() + 1, b.getY(), b.getWidth() - 2, b.getHeight());
            // A group running into another column gets a rectangle per column: with 4 rows, a
            // group of 8 gives two. One union would cover cells of other groups when the group
            // starts partway down a column.
            if (column != cellColumns[(size_t) i] && ! merged.isEmpty())
            {
                out.push_back (merged);
                merged = {};
            }
            column = cellColumns[(size_t) i];
            merged = merged.isEmpty() ? r : merged.getUnion (r);
        }
        if (! merged.isEmpty())
            out.push_back (merged);
    }
    return out;
}

int VerticalTarget (const SLC_GRID& grid, int row, int column, bool down)
{
    if (grid.rows < 1 || grid.columns < 1)
        return -1;
    row += down ? 1 : -1;
    // Leaving a column at the top goes on at the bottom of the previous one, and the reverse when
    // going down.
    if (row < 0)
    {
        row = grid.rows - 1;
        --column;
    }
    else if (row >= grid.rows)
    {
        row = 0;
        ++column;
    }
    // At the outer columns the row still wraps while the column is held, so going up from the
    // first cell lands at the bottom of the first column.
    return grid.IndexOf (row, juce::jlimit (0, grid.columns - 1, column));
}

int HorizontalTarget (const SLC_GRID& grid, int row, int column, bool right)
{
    if (grid.rows < 1 || grid.columns < 1)
        return -1;
    // At the outer columns the target is the starting cell itself.
    return grid.IndexOf (row, juce::jlimit (0, grid.columns - 1, column + (right ? 1 : -1)));
}
} // namespace SlcLayout
