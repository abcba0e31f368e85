#include "exchange/SharewellListCtrl.h"

namespace
{
enum CELL_MOUSE
{
    CELL_ENTER,
    CELL_EXIT,
    CELL_DOWN
};

int DivideUp (int n, int d) { return d > 0 ? (n + d - 1) / d : 0; }
} // namespace

SHAREWELL_GRID ComputeSharewellGrid (int mode, int modeCount, int viewHeight, int scrollBarThickness, int cellHeight,
                                     int count)
{
    SHAREWELL_GRID grid;
    // Issue 75: a first item without height divided by zero.
    if (cellHeight <= 0 || count <= 0)
        return grid;
    switch (mode)
    {
        case 0:
            grid.rows = juce::jmax (0, viewHeight - scrollBarThickness) / cellHeight;
            if (grid.rows == 0)
            {
                grid.rows = 1;
                grid.columns = count;
            }
            else
                grid.columns = DivideUp (count, grid.rows);
            break;
        case 1:
            grid.columns = juce::jmax (1, modeCount);
            grid.rows = DivideUp (count, grid.columns);
            break;
        case 2:
            grid.rows = juce::jmax (1, modeCount);
            grid.columns = DivideUp (count, grid.rows);
            break;
        default: return grid;
    }
    grid.contentHeight = cellHeight * grid.rows;
    return grid;
}

// The cell ------------------------------------------------------------------------------------

void SharewellListCell::SetTexts (const juce::String& first, const juce::String& second)
{
    m_first = first;
    m_second = second;
    repaint();
}

void SharewellListCell::SetHighlighted (bool on)
{
    if (std::exchange (m_highlighted, on) != on)
        repaint();
}

void SharewellListCell::SetSelected (bool on)
{
    if (std::exchange (m_selected, on) != on)
        repaint();
}

void SharewellListCell::SetCustomBackground (bool on, juce::Colour colour)
{
    m_hasCustom = on;
    m_custom = colour;
    repaint();
}

void SharewellListCell::paint (juce::Graphics& g)
{
    if (m_selected)
        g.fillAll (juce::Colour (0xFFA2C2F4));
    else if (m_highlighted)
        g.fillAll (juce::Colour (0xFFD6E4F8));
    else if (m_hasCustom)
        g.fillAll (m_custom);
    g.setColour (juce::Colour (0xFF181818));
    g.setFont (juce::Font (14.0f, m_emphasis ? juce::Font::bold : juce::Font::plain));
    const auto area = getLocalBounds().reduced (4, 0);
    g.drawText (m_first, area.withWidth (juce::jmin (area.getWidth(), 60)), juce::Justification::centredLeft);
    g.drawText (m_second, area.withTrimmedLeft (64), juce::Justification::centredLeft);
}

void SharewellListCell::mouseEnter (const juce::MouseEvent&)
{
    if (onMouse)
        onMouse (*this, CELL_ENTER);
}

void SharewellListCell::mouseExit (const juce::MouseEvent&)
{
    if (onMouse)
        onMouse (*this, CELL_EXIT);
}

void SharewellListCell::mouseDown (const juce::MouseEvent&)
{
    if (onMouse)
        onMouse (*this, CELL_DOWN);
}

// The list ------------------------------------------------------------------------------------

SharewellListCtrl::SharewellListCtrl (int x, int y, int width, int height)
{
    setBounds (x, y, width, height);
    m_viewport.setViewedComponent (&m_content, false);
    m_viewport.setScrollBarsShown (false, true);
    // The scroll bars neither take the keyboard focus nor grab it on a click.
    for (auto* bar : { &m_viewport.getVerticalScrollBar(), &m_viewport.getHorizontalScrollBar() })
    {
        bar->setWantsKeyboardFocus (false);
        bar->setMouseClickGrabsKeyboardFocus (false);
    }
    addAndMakeVisible (m_viewport);
    resized();
}

SharewellListCtrl::~SharewellListCtrl()
{
    m_viewport.setViewedComponent (nullptr, false);
}

void SharewellListCtrl::resized()
{
    m_viewport.setBounds (getLocalBounds());
}

void SharewellListCtrl::SetLayoutMode (int mode, int count)
{
    m_mode = mode;
    m_modeCount = count;
}

void SharewellListCtrl::SetScrollBarThickness (int thickness)
{
    m_viewport.setScrollBarThickness (thickness);
}

SharewellListCell* SharewellListCtrl::GetCell (int index) const
{
    return index >= 0 && index < (int) m_cells.size() ? m_cells[(size_t) index].get() : nullptr;
}

void SharewellListCtrl::LayoutItems (const std::vector<SHAREWELL_LIST_ITEM>& items)
{
    if (! items.empty())
        m_cellHeight = items.front().bounds.getHeight();
    m_grid = ComputeSharewellGrid (m_mode, m_modeCount, m_viewport.getHeight(), m_viewport.getScrollBarThickness(),
                                   m_cellHeight, (int) items.size());
    m_content.setBounds (0, 0, m_contentWidth, m_grid.contentHeight);
    juce::Rectangle<int> last;
    const int cellWidth = items.empty() ? 0 : items.front().bounds.getWidth();
    // Column by column, top to bottom; a cell belongs to the item at its grid position.
    for (int c = 0; c < m_grid.columns; ++c)
        for (int r = 0; r < m_grid.rows; ++r)
        {
            auto cell = std::make_unique<SharewellListCell>();
            const int position = r * m_grid.columns + c;
            if (position < (int) items.size())
            {
                const auto& item = items[(size_t) position];
                const int above = position > 0 ? items[(size_t) position - 1].bounds.getHeight() : 0;
                cell->setBounds (item.bounds.translated (0, r * above));
                last = item.bounds;
                cell->SetIndex (item.number);
                cell->SetTexts (item.firstText, item.secondText);
                cell->SetEmphasis (item.emphasis);
                cell->setTooltip (item.tooltip);
                if (item.hasCustomBackground)
                    cell->SetCustomBackground (true, item.customBackground);
            }
            else
                cell->setBounds (c * cellWidth, r * m_cellHeight, last.getWidth(), last.getHeight());
            cell->onMouse = [this] (SharewellListCell& which, int what) { OnCellMouse (which, what); };
            m_content.addAndMakeVisible (*cell);
            m_cells.push_back (std::move (cell));
        }
}

void SharewellListCtrl::ShowItems (const std::vector<SHAREWELL_LIST_ITEM>& items)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_currentCell = nullptr;
    m_cells.clear();
    LayoutItems (items);
    for (auto& cell : m_cells)
        if (cell->GetIndex() >= 0)
        {
            m_currentCell = cell.get();
            break;
        }
    m_viewport.setViewPosition (0, 0);
    m_changeCode = 1;
    sendChangeMessage();
}

void SharewellListCtrl::HighlightResult (int index, bool on)
{
    // Positions without a result carry -1 and light nothing else.
    if (index < 0)
        return;
    for (auto& cell : m_cells)
        if (cell->GetIndex() == index)
            cell->SetHighlighted (on);
}

void SharewellListCtrl::OnCellMouse (SharewellListCell& cell, int what)
{
    if (what == CELL_ENTER || what == CELL_EXIT)
        HighlightResult (cell.GetIndex(), what == CELL_ENTER);
    else if (what == CELL_DOWN && cell.GetIndex() >= 0)
    {
        for (auto& other : m_cells)
            other->SetSelected (false);
        m_currentCell = &cell;
        SelectCells (cell.GetIndex(), false);
    }
}

void SharewellListCtrl::SelectCells (int itemNumber, bool scroll)
{
    SharewellListCell* first = nullptr;
    for (auto& cell : m_cells)
        if (cell->GetIndex() == itemNumber)
        {
            cell->SetSelected (true);
            if (first == nullptr)
                first = cell.get();
        }
    if (first == nullptr)
        return;
    m_currentCell = first;
    if (scroll)
    {
        const auto area = first->getBounds();
        const auto view = m_viewport.getViewArea();
        if (! view.contains (area))
            m_viewport.setViewPosition (juce::jmax (0, area.getX()), juce::jmax (0, area.getY() - view.getHeight() + area.getHeight()));
    }
}

void SharewellListCtrl::SelectItemCells (int itemNumber)
{
    if (m_cells.empty() || itemNumber < 0)
        return;
    SelectCells (itemNumber, true);
}

void SharewellListCtrl::ReselectCurrentItem()
{
    if (m_currentCell != nullptr)
        SelectCells (m_currentCell->GetIndex(), false);
}
