#pragma once

#include "editor/grid/GridUnitSkin.h"
#include "editor/grid/JackComponent.h"
#include "editor/grid/Vort3BlockComponent.h"
#include "editor/grid/flows/GridEditPlan.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

class ImageDepot;

/** The grid's 84 tiles, each with its input and output jack: made from the skin as
    children of the grid, found by cell, child or button, and changed together (selection,
    highlights, the jacks' looks, enabling, the info mode, scale). Owned by GridUnitContent,
    which listens to every tile and jack and outlives none of them; message thread. */
class GridCells
{
public:
    static constexpr int kRows = 6, kColumns = 14;

    /** The grid in each of its roles towards the tiles and jacks. */
    struct LISTENERS
    {
        juce::Button::Listener* buttons = nullptr;
        juce::MouseListener* mouse = nullptr;
        Vort3BlockComponent::Listener* tiles = nullptr;
    };

    GridCells (juce::Component& parent, const GridUnitSkin& skin, ImageDepot* images, const LISTENERS& listeners);
    /** Takes the jacks, then the tiles, out of the parent. */
    ~GridCells();

    static bool IsInside (int row, int column) { return row >= 0 && row < kRows && column >= 0 && column < kColumns; }
    /** The rectangle of a cell; false outside the grid. */
    bool GetCellRect (int row, int column, juce::Rectangle<int>& out) const;

    Vort3BlockComponent* GetTile (int row, int column) const;
    JackComponent* GetJack (int row, int column, bool input) const;
    bool IsJack (const juce::Button* button) const;
    /** The tile that is or holds the component. */
    Vort3BlockComponent* TileOf (const juce::Component* component) const;
    Vort3BlockComponent* FirstSelected() const;
    Vort3BlockComponent* FirstWithBlock (juce::uint16 blockId) const;

    void DeselectTiles();
    void DeselectJacks();
    /** The jacks' and tiles' looks back to plain; who is selected stays. */
    void ResetJacks();
    /** Where the jack's cable may go: every jack hidden but it and the candidates' other
        jacks, their tiles highlighted, a candidate already cabled in break mode. */
    void ShowConnectOptions (JackComponent& jack, const std::function<bool (GRID_POSITION, GRID_POSITION)>& hasCable);
    /** The cell's own jacks highlighted, the others plain. */
    void HighlightJacksOf (int row, int column);
    /** The tiles of the row or column (-1 for any) group-selected; with `exclusive` the
        others leave the group. */
    void SetGroupSelected (int row, int column, bool exclusive);
    /** The tiles of the row or the column (-1 for none) highlighted, the others not. */
    void SetHighlighted (int row, int column);
    void SetDimmed (bool dimmed);
    /** A selector drag's looks gone: no highlight, group or dimming. */
    void EndDragLooks();
    void SetEnabled (bool enabled);
    void SetInfoMode (int mode);
    void SetScaleFactor (float scale);

private:
    static int IndexOf (int row, int column) { return row * kColumns + column; }
    template <typename Fn>
    void ForEachJack (Fn&& fn)
    {
        for (auto* jacks : { &m_inputJacks, &m_outputJacks })
            for (auto& jack : *jacks)
                if (jack != nullptr)
                    fn (*jack);
    }

    juce::Component& m_parent;
    const GridUnitSkin& m_skin;
    std::array<std::unique_ptr<Vort3BlockComponent>, kRows * kColumns> m_tiles;
    std::array<std::unique_ptr<JackComponent>, kRows * kColumns> m_inputJacks, m_outputJacks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GridCells)
};
