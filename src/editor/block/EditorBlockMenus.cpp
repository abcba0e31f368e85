/*
 * Fills one of the block editor's three menus, shows it and carries out the choice. State for the
 * channel and block list menus is gathered first from whichever services exist; a missing one
 * leaves defaults or an empty list. The menu call blocks until the user chooses, and the result is
 * then either a block to select or a command to invoke.
 */
#include "editor/block/EditorBlockMenus.h"

#include "core/PackShorts.h"
#include "device/manager/roles/ContentOps.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceStatus.h"
#include "device/manager/roles/GridOps.h"
#include "editor/CommandInvoker.h"
#include "editor/block/BlockEditorMenus.h"
#include "widgets/PopupMenuSeam.h"

namespace
{
constexpr int kAmplifierType = 10;
} // namespace

void EditorBlockMenus::Show (EDITOR_BLOCK_MENU which, juce::Component* arrow, uint16_t blockId, int effectType,
                             juce::Component::SafePointer<juce::Component> owner)
{
    // Without commands the menu is still filled and shown, but its result is dropped below.
    auto* commands = m_services.commands;
    auto* manager = commands != nullptr ? commands->GetCommandManager() : nullptr;
    const auto filter = commands != nullptr ? commands->GetMenuFilter() : MenuFilter();
    auto* status = m_services.Status();
    juce::PopupMenu menu;
    auto options = juce::PopupMenu::Options();
    // The block list is not attached to the arrow, so it opens at the mouse position.
    if (arrow != nullptr && which != EBM_BLOCK_LIST)
        options = options.withTargetComponent (arrow);
    switch (which)
    {
        case EBM_CHANNEL:
        {
            CHANNEL_MENU_STATE state;
            BLOCK_STATE block;
            // The channel count is read from the block's state; if that cannot be had, the count
            // keeps its default.
            if (status != nullptr && status->GetBlockState (blockId, block))
                state.channelCount = (int) block.words[6];
            // The soft reset needs both a model that supports it and a block of the amplifier
            // type.
            state.ampSoftReset = m_services.Model() != nullptr && m_services.Model()->SupportsAmpSoftReset()
                                 && effectType == kAmplifierType;
            if (auto* content = m_services.Content())
                content->GetChannelClipboardName (state.clipboardName);
            FillChannelMenu (menu, state, manager, filter);
            break;
        }
        case EBM_BLOCK_LIST:
        {
            juce::Array<int32_t> grid;
            if (auto* gridOps = m_services.Grid())
                gridOps->GetGridBlocks (grid);
            FillBlockListMenu (menu, grid, blockId);
            break;
        }
        case EBM_LIBRARY: FillBlockLibraryMenu (menu, manager, filter); break;
    }
    // The menu runs modally: the editor (and this) may be gone when it returns.
    const int result = PopupMenuSeam::Show (menu, options);
    // A result of 0 means the menu was dismissed. From here on only locals and parameters are
    // used, because reading m_services would touch an object that may be gone.
    if (owner == nullptr || result == 0 || commands == nullptr)
        return;
    int16_t low = 0, high = 0;
    // One int carries two shorts: in the block list the low one is the command and the high one
    // the block to select.
    UnpackShorts (result, low, high);
    // With a command manager the menu's command items invoke themselves, so invoking them here as
    // well would run them twice.
    if (which == EBM_BLOCK_LIST && low == kSelectEffectCommand)
        commands->InvokeSelectEffect (high);
    else if (manager == nullptr && IsBlockEditorMenuCommand (result))
        commands->InvokeCommand (result); // plain items: nobody else carries them out
}
