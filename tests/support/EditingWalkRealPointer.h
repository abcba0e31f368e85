#pragma once

#include "app/MainAppWindow.h"
#include "app/panels/ControlStripSlot.h"
#include "app/panels/EffectEditorInSlot.h"
#include "app/panels/GridUnitPanel.h"
#include "device/family/BlockIds.h"
#include "device/presets/Era3PresetContent.h"
#include "editor/grid/GridUnitContent.h"
#include "editor/grid/Vort3BlockComponent.h"

#include <functional>

// Last: X11's macros would rename what the headers above declare.
#include "support/EditorAppRealPointer.h"

/** The base of the walks over the main window's editing panels: the main window shown
    on the emulated device, its block editor, grid and control strip found. */
struct EditingWalkRealPointer : AppWindowRealPointer
{
    explicit EditingWalkRealPointer (std::function<void (VORT3_EMULATOR_STATE&)> setUpUnit = {})
        : AppWindowRealPointer (std::move (setUpUnit))
    {
    }

    void SetUp() override
    {
        AppWindowRealPointer::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        auto& panels = window->GetContent()->GetPanels();
        editorSlot = dynamic_cast<EffectEditorInSlot*> (panels.blockEditor.get());
        gridPanel = dynamic_cast<GridUnitPanel*> (panels.grid.get());
        strip = dynamic_cast<ControlStripSlot*> (panels.controlStrip.get());
        ASSERT_NE (editorSlot, nullptr);
        ASSERT_NE (gridPanel, nullptr);
        ASSERT_NE (strip, nullptr);
    }

    EffectEditorContent& Editor() { return editorSlot->GetEditor(); }
    GridUnitContent& Grid() { return gridPanel->GetGrid(); }
    Vort3ControlUnitContent& Strip() { return strip->GetStrip(); }

    /** Whether the grid shows a preset's blocks where it holds them. */
    bool GridShows (const ERA3_PRESET_CONTENT& content)
    {
        for (int row = 0; row < kGridRows; ++row)
            for (int column = 0; column < kGridColumns; ++column)
            {
                const auto word = content.cells[(size_t) GridCellIndex ((unsigned) row, (unsigned) column)];
                auto* tile = Grid().GetTile (row, column);
                if (tile == nullptr || tile->GetBlockId() != (int) (word & 0xFFFF))
                    return false;
            }
        return true;
    }

    EffectEditorInSlot* editorSlot = nullptr;
    GridUnitPanel* gridPanel = nullptr;
    ControlStripSlot* strip = nullptr;
};
