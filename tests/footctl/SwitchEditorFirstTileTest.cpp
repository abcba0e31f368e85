#include "footctl/PPSwitchEditor.h"
#include "footctl/PedlSwitchEditor.h"

#include "skin/LookAndFeelSkins.h"
#include "support/DispatchUntil.h"
#include "support/FakePedlEditorDevice.h"

#include <gtest/gtest.h>

// Both switch editors are built hidden at start-up and select their first tile. A tile
// clicked with the framework's flash stays pressed until it is painted, and its timer
// runs ten times a second meanwhile: in an editor never opened, for as long as it lives.
namespace
{
template <typename Editor>
void ExpectFirstTileSelectedAndReleased()
{
    BuiltInLook skin;
    FakePedlEditorDevice device;
    FakePedlEditorOwner owner;
    typename Editor::SERVICES services;
    services.skin = &skin.store;
    services.device = &device;
    services.owner = &owner;
    Editor editor (services);
    auto& tile = *editor.GetWidgets().tiles[0];

    ASSERT_TRUE (DispatchUntil ([&] { return tile.getToggleState(); }));
    EXPECT_EQ (editor.GetSelectedSwitch(), 0);
    EXPECT_FALSE (tile.isShowing());
    EXPECT_EQ (tile.getState(), juce::Button::buttonNormal);
}
} // namespace

TEST (SwitchEditorFirstTile, TheFootSwitchEditorSelectsItWithoutAPressLeftRunning)
{
    ExpectFirstTileSelectedAndReleased<PedlSwitchEditor>();
}

TEST (SwitchEditorFirstTile, ThePerPresetSwitchEditorSelectsItWithoutAPressLeftRunning)
{
    ExpectFirstTileSelectedAndReleased<PPSwitchEditor>();
}
