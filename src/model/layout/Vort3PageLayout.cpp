#include "model/layout/Vort3PageLayout.h"

namespace
{
    struct SkinRow
    {
        int kind;
        int px, py, pdx, pdy;   // parameter grid
        int mx, my, mdx, mdy;   // mixer grid
        int bypassX, bypassY, ignoreX, ignoreY, killDryX, killDryY;
    };

    // The skin leaves out what is 0 here.
    const SkinRow skinRows[] = {
        { 1, 305, 50, 85, 180, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
        { 2, 305, 50, 85, 180, 1179, 50, 85, 180, 1188, 360, 1188, 325, 0, 0 },
        { 3, 305, 50, 85, 180, 1094, 50, 85, 180, 1188, 360, 1104, 360, 0, 0 },
        { 4, 305, 50, 85, 180, 1089, 22, 85, 218, 1188, 360, 1104, 360, 0, 0 },
        { 5, 305, 50, 85, 180, 1014, 50, 85, 180, 1188, 360, 1104, 360, 0, 0 },
        { 6, 305, 50, 85, 180, 1014, 22, 85, 127, 1188, 360, 1104, 360, 1020, 360 },
        { 7, 305, 50, 77, 180, 1094, 50, 85, 180, 1188, 360, 1104, 360, 0, 0 },
        { 8, 305, 50, 77, 180, 1179, 50, 85, 180, 1188, 360, 1104, 360, 0, 0 },
        { 9, 305, 50, 80, 180, 1094, 50, 85, 180, 1188, 360, 1104, 360, 0, 0 },
        { 10, 305, 22, 85, 210, 1094, 22, 85, 210, 1188, 360, 1104, 360, 0, 0 },
        { 11, 305, 50, 85, 180, 1159, 50, 85, 180, 1188, 360, 1104, 360, 0, 0 },
        { 12, 305, 35, 85, 195, 1179, 35, 85, 195, 1188, 360, 1104, 360, 0, 0 },
        { 13, 10, 80, 85, 150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
        { 14, 10, 10, 37, 150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    };
}

std::unique_ptr<Vort3PageLayout> Vort3PageLayout::CreateSkinLayout (int kind)
{
    for (const auto& row : skinRows)
    {
        if (row.kind != kind)
            continue;

        auto layout = std::make_unique<Vort3PageLayout>();
        layout->id = kind;
        layout->parametersX = row.px;
        layout->parametersY = row.py;
        layout->parametersSpacingX = row.pdx;
        layout->parametersSpacingY = row.pdy;
        layout->mixerX = row.mx;
        layout->mixerY = row.my;
        layout->mixerSpacingX = row.mdx;
        layout->mixerSpacingY = row.mdy;
        layout->bypassButton = { row.bypassX, row.bypassY };
        layout->ignoreSceneButton = { row.ignoreX, row.ignoreY };
        layout->killDryButton = { row.killDryX, row.killDryY };
        return layout;
    }
    return nullptr;
}
