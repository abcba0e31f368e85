/*
 * Builds the board of tiles and jacks as children of the parent, then finds them and restyles them
 * in bulk. Tiles, input jacks and output jacks lie in three arrays that share one row-major index,
 * so a cell's parts are found by the same number. Tile slots are filled from construction to
 * destruction and are used without checks, while jack slots at the board's edges are null and must
 * be tested. ShowConnectOptions sets up the view for placing a cable and ResetJacks undoes it;
 * EndDragLooks likewise undoes SetGroupSelected, SetHighlighted and SetDimmed.
 */
#include "editor/grid/GridCells.h"

namespace
{
// Radio groups work among siblings, and tiles and jacks share one parent. Separate ids let a
// selected tile and a selected jack coexist.
constexpr int kTileRadioGroup = 2, kJackRadioGroup = 3;
} // namespace

// Parent and skin are kept by reference and must outlive this object: GetCellRect reads the skin
// on later calls and the destructor uses the parent.
GridCells::GridCells (juce::Component& parent, const GridUnitSkin& skin, ImageDepot* images, const LISTENERS& listeners)
    : m_parent (parent), m_skin (skin)
{
    const auto& b = m_skin.gridBlock;
    const auto& in = m_skin.jackInput;
    const auto& out = m_skin.jackOutput;
    for (int row = 0; row < kRows; ++row)
    {
        for (int column = 0; column < kColumns; ++column)
        {
            juce::Rectangle<int> cell;
            GetCellRect (row, column, cell);
            auto tile = std::make_unique<Vort3BlockComponent> (row, column, cell, 0, images);
            tile->SetProperties (m_skin.emptyBlock, m_skin.effectBlock);
            tile->setClickingTogglesState (true);
            tile->setRadioGroupId (kTileRadioGroup);
            // Selection happens on the press, so a tile is already selected when a drag starts
            // from it.
            tile->setTriggeredOnMouseDown (true);
            tile->addListener (listeners.buttons);
            tile->addMouseListener (listeners.mouse, true);
            tile->SetListener (listeners.tiles);
            tile->SetDragDescription ("Grid Block");
            tile->AddAcceptedDescription ("Grid Block");
            tile->AddAcceptedDescription ("Quick Block");
            GlobalBlockLabel::PROPERTIES badge;
            const int h = b.getHeight();
            // The badge fills the upper half inside a 3 pixel margin. A block 46 high gives a
            // badge 20 high and a font height of 17.
            badge.bounds = { 3, 3, b.getWidth() - 6, (h - 6) / 2 };
            badge.font = m_skin.effectBlock.font.withHeight ((float) ((h - 6) / 2 - 3));
            badge.textColour = 0xff000000;
            badge.innerColour = 0xff00ffff;
            badge.outerColour = 0xff000000;
            tile->CreateGlobalLabel (badge);
            parent.addAndMakeVisible (*tile);

            const auto jackY = [&] (int jackHeight) {
                // Centres the jack on the cell, then lifts it by one pixel: a cell at y 100 with
                // height 50 and a jack 20 high give 100 + (25 - 10 - 1) = 114.
                return cell.getY() + (int) ((float) cell.getHeight() * 0.5f - (float) (jackHeight / 2) - 1.0f);
            };
            const auto makeJack = [&] (bool isInput, const JackComponent::PROPERTIES& style, int x) {
                auto jack = std::make_unique<JackComponent> (tile.get(), isInput);
                jack->setBounds (x, jackY (style.jackHeight), style.jackWidth, style.jackHeight);
                jack->SetProperties (style);
                jack->setClickingTogglesState (true);
                jack->setRadioGroupId (kJackRadioGroup);
                jack->setTriggeredOnMouseDown (true);
                jack->addListener (listeners.buttons);
                parent.addAndMakeVisible (*jack);
                // The jack overlaps the tile's edge by one pixel, and the tile must stay on top
                // there.
                jack->toBehind (tile.get());
                return jack;
            };
            const int index = IndexOf (row, column);
            // The first column gets no input jack and the last no output jack, so those slots stay
            // null. An input 12 wide beside a cell at x 100 starts at 89 and ends one pixel inside
            // the cell.
            if (column > 0)
                m_inputJacks[(size_t) index] = makeJack (true, in, cell.getX() - in.jackWidth + 1);
            if (column < kColumns - 1)
                m_outputJacks[(size_t) index] = makeJack (false, out, cell.getRight() - 1);
            // Moving the pointer does not move the tile, so the address given to the jacks stays
            // valid. This must come after makeJack, which still reads the local pointer.
            m_tiles[(size_t) index] = std::move (tile);
        }
    }
}

GridCells::~GridCells()
{
    // Jacks go first because they were made with a pointer to their tile.
    for (int i = kRows * kColumns - 1; i >= 0; --i)
        for (auto* jacks : { &m_inputJacks, &m_outputJacks })
            if (auto& jack = (*jacks)[(size_t) i]; jack != nullptr)
            {
                m_parent.removeChildComponent (jack.get());
                jack.reset();
            }
    for (int i = kRows * kColumns - 1; i >= 0; --i)
    {
        m_parent.removeChildComponent (m_tiles[(size_t) i].get());
        m_tiles[(size_t) i].reset();
    }
}

bool GridCells::GetCellRect (int row, int column, juce::Rectangle<int>& out) const
{
    // Outside the grid, out keeps whatever the caller had in it.
    if (! IsInside (row, column))
        return false;
    const auto& b = m_skin.gridBlock;
    // Spacing is the step from one cell's origin to the next, not the gap: with x 10 and spacing
    // 60, column 3 starts at 190.
    out = { b.getX() + column * m_skin.blockSpacingX, b.getY() + row * m_skin.blockSpacingY, b.getWidth(), b.getHeight() };
    return true;
}

Vort3BlockComponent* GridCells::GetTile (int row, int column) const
{
    return IsInside (row, column) ? m_tiles[(size_t) IndexOf (row, column)].get() : nullptr;
}

JackComponent* GridCells::GetJack (int row, int column, bool input) const
{
    if (! IsInside (row, column))
        return nullptr;
    // Null also for a cell inside the grid whose edge column has no such jack.
    return (input ? m_inputJacks : m_outputJacks)[(size_t) IndexOf (row, column)].get();
}

bool GridCells::IsJack (const juce::Button* button) const
{
    for (const auto* jacks : { &m_inputJacks, &m_outputJacks })
        for (const auto& jack : *jacks)
            if (jack != nullptr && jack.get() == button)
                return true;
    return false;
}

Vort3BlockComponent* GridCells::TileOf (const juce::Component* component) const
{
    for (const auto& tile : m_tiles)
        if (component == tile.get() || (component != nullptr && tile->isParentOf (component)))
            return tile.get();
    return nullptr;
}

Vort3BlockComponent* GridCells::FirstSelected() const
{
    for (const auto& tile : m_tiles)
        if (tile->getToggleState())
            return tile.get();
    return nullptr;
}

Vort3BlockComponent* GridCells::FirstWithBlock (juce::uint16 blockId) const
{
    // Searches row by row, so of several tiles with the same id the topmost wins, then the
    // leftmost.
    for (const auto& tile : m_tiles)
        if (tile->GetBlockId() == blockId)
            return tile.get();
    return nullptr;
}

void GridCells::DeselectTiles()
{
    // Sent without notification, so button listeners do not take the clearing for a user's choice.
    for (auto& tile : m_tiles)
        tile->setToggleState (false, juce::dontSendNotification);
}

void GridCells::DeselectJacks()
{
    ForEachJack ([] (JackComponent& jack) { jack.setToggleState (false, juce::dontSendNotification); });
}

void GridCells::ResetJacks()
{
    ForEachJack ([] (JackComponent& jack) {
        jack.SetCableMode (false);
        jack.SetBreakMode (false);
        jack.SetHighlighted (false);
        jack.setVisible (true);
    });
    for (auto& tile : m_tiles)
        tile->SetHighlighted (false);
}

void GridCells::ShowConnectOptions (JackComponent& jack, const std::function<bool (GRID_POSITION, GRID_POSITION)>& hasCable)
{
    auto* tile = jack.GetTile();
    if (tile == nullptr)
        return;
    // Hides the given jack too, so it is shown again only after this pass. Cable mode and tile
    // highlights from an earlier call are cleared by ResetJacks, not here.
    ForEachJack ([] (JackComponent& each) {
        each.setVisible (false);
        each.SetBreakMode (false);
    });
    jack.setVisible (true);
    const GRID_POSITION at { tile->GetRow(), tile->GetColumn() };
    const bool input = jack.IsInput();
    for (const auto& candidate : GridEditPlan::ConnectCandidates (at, input))
    {
        // Candidates must lie inside the grid, as GetTile returns null elsewhere.
        GetTile (candidate.row, candidate.column)->SetHighlighted (true);
        // An input's candidates offer their outputs; an output's their inputs.
        auto* other = GetJack (candidate.row, candidate.column, ! input);
        // A candidate in an edge column may lack this jack; its tile stays highlighted all the
        // same.
        if (other == nullptr)
            continue;
        other->SetCableMode (true);
        other->setVisible (true);
        // hasCable takes the output's cell first. For an input at row 2, column 5 and a candidate
        // at row 2, column 4 it is asked about (2,4) to (2,5).
        if (input ? hasCable (candidate, at) : hasCable (at, candidate))
            other->SetBreakMode (true);
    }
}

void GridCells::HighlightJacksOf (int row, int column)
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            for (bool input : { true, false })
                if (auto* jack = GetJack (r, c, input))
                    jack->SetHighlighted (r == row && c == column);
}

void GridCells::SetGroupSelected (int row, int column, bool exclusive)
{
    for (auto& tile : m_tiles)
    {
        // A negative index matches everything and both tests must hold: row 2 with column -1 takes
        // the 14 tiles of that row, and -1 for both takes the whole board. Without exclusive,
        // tiles outside keep their group state.
        const bool in = (row < 0 || tile->GetRow() == row) && (column < 0 || tile->GetColumn() == column);
        if (in || exclusive)
            tile->SetGroupSelected (in);
    }
}

void GridCells::SetHighlighted (int row, int column)
{
    for (auto& tile : m_tiles)
        tile->SetHighlighted ((row >= 0 && tile->GetRow() == row) || (column >= 0 && tile->GetColumn() == column));
}

void GridCells::SetDimmed (bool dimmed)
{
    for (auto& tile : m_tiles)
        tile->SetDimmed (dimmed);
}

void GridCells::EndDragLooks()
{
    // Toggle states and the jacks are left alone, so the selected tile survives the drag.
    for (auto& tile : m_tiles)
    {
        tile->SetHighlighted (false);
        tile->SetGroupSelected (false);
        tile->SetDimmed (false);
    }
}

void GridCells::SetEnabled (bool enabled)
{
    for (auto& tile : m_tiles)
        tile->setEnabled (enabled);
    ForEachJack ([enabled] (JackComponent& jack) { jack.setEnabled (enabled); });
}

void GridCells::SetInfoMode (int mode)
{
    for (auto& tile : m_tiles)
        tile->SetInfoMode (mode);
}

void GridCells::SetScaleFactor (float scale)
{
    for (auto& tile : m_tiles)
        tile->SetScaleFactor (false, scale);
    ForEachJack ([scale] (JackComponent& jack) { jack.SetScaleFactor (false, scale); });
}
