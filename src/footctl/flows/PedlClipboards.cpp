/*
 * Carries out the switch and layout menus of the editor and keeps what was copied for a later
 * paste. Copying a switch or layout takes two steps: the Choose method empties the local clipboard
 * and asks the device to copy, and the matching Take method later fetches the result. Exporting a
 * layout uses the same device copy, with m_exportPending deciding whether the result goes to a
 * file or to the clipboard. Overrides need no such round trip, as their value is passed in and
 * kept locally.
 */
#include "footctl/flows/PedlClipboards.h"

#include "device/family/PedlParamIds.h"
#include "device/manager/roles/PedlOps.h"
#include "footctl/PedlEditorDevice.h"
#include "footctl/flows/PedlLayoutFiles.h"
#include "footctl/flows/PedlSwitchDialogs.h"
#include "footctl/flows/PedlSwitchLink.h"

namespace
{
// Looked up at each use instead of being stored, so callers get the current operations or null and
// must check.
PedlOps* OpsOf (PedlEditorDevice* device)
{
    return device != nullptr ? device->GetPedlOps() : nullptr;
}
} // namespace

PedlClipboards::PedlClipboards (PedlSwitchLink& link, PedlEditorDevice* device, PedlLayoutFiles& files)
    : m_link (link), m_device (device), m_files (files)
{
}

// The last two fields of an item are enabled and separator before. An override of -1 means none,
// so clearing is offered from 0 up.
std::vector<PedlClipboards::MENU_ITEM> PedlClipboards::SwitchMenu (int override) const
{
    return { { COPY_SWITCH, "Copy Switch", true, false },
             { PASTE_SWITCH, "Paste Switch", HasSwitch(), false },
             { RESET_SWITCH, "Reset Switch", true, false },
             { COPY_OVERRIDE, "Copy Override", true, true },
             { PASTE_OVERRIDE, "Paste Override", HasOverride(), false },
             { CLEAR_OVERRIDE, "Clear Override", override >= 0, false } };
}

std::vector<PedlClipboards::MENU_ITEM> PedlClipboards::LayoutMenu()
{
    return { { COPY_LAYOUT, "Copy Layout", true, false },
             { PASTE_LAYOUT, "Paste Layout", true, false },
             { CLEAR_LAYOUT, "Clear Layout", true, true },
             { CLEAR_ALL_LAYOUTS, "Clear All Layouts", true, false },
             { IMPORT_LAYOUT, "Import Layout...", true, true },
             { EXPORT_LAYOUT, "Export Layout...", true, false },
             { IMPORT_ALL_LAYOUTS, "Import All Layouts...", true, true },
             { EXPORT_ALL_LAYOUTS, "Export All Layouts...", true, false } };
}

// Writes nothing when the layout and switch have no matching parameter.
void PedlClipboards::SetOverride (int layout, int switchIndex, int value)
{
    uint16_t block = 0, param = 0;
    if (PresetPedlSwitchParam (layout, switchIndex, block, param))
        m_link.Write (block, param, value, true);
}

void PedlClipboards::ChooseSwitchItem (int item, int layout, int switchIndex, int override)
{
    auto* ops = OpsOf (m_device);
    switch (item)
    {
        case COPY_SWITCH:
            // Emptied before the request, so a copy that brings nothing back cannot leave the
            // previous switch to be pasted. TakeSwitchCopied sets the flag again once data is
            // there.
            m_switch = PEDL_SWITCH();
            m_switchValid = false;
            if (ops != nullptr)
                ops->CopySwitch (layout, switchIndex);
            break;
        case PASTE_SWITCH:
            if (HasSwitch() && ops != nullptr)
                ops->PasteSwitch (layout, switchIndex, &m_switch);
            else
                PedlSwitchDialogs::Warn ("Switch clipboard has no data.");
            break;
        case RESET_SWITCH:
            Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, PedlSwitchDialogs::kTitle,
                                     "Are you sure you want to reset the tap and hold in the current switch?", "OK",
                                     "Cancel", [weak = juce::WeakReference<PedlClipboards> (this), layout, switchIndex] (bool ok) {
                                         if (ok && weak != nullptr)
                                             if (auto* o = OpsOf (weak->m_device))
                                                 o->ResetSwitch (layout, switchIndex);
                                     });
            break;
        case COPY_OVERRIDE: m_override = override; break;
        case PASTE_OVERRIDE:
            if (! HasOverride())
                PedlSwitchDialogs::Warn ("Per-Preset Override clipboard has no data.");
            else
                SetOverride (layout, switchIndex, m_override);
            break;
        // -1 is the value that stands for no override.
        case CLEAR_OVERRIDE: SetOverride (layout, switchIndex, -1); break;
        default: break;
    }
}

void PedlClipboards::ChooseLayoutItem (int item, int layout)
{
    auto* ops = OpsOf (m_device);
    // Shared by both clear items; the target is one layout or kAllLayouts. It runs only after
    // confirmation, hence the weak reference and the fresh lookup of the operations.
    const auto clear = [weak = juce::WeakReference<PedlClipboards> (this)] (int target) {
        if (weak != nullptr)
            if (auto* o = OpsOf (weak->m_device))
                o->ClearLayout (target);
    };
    // Watches the files object itself, since that is what the confirmed import uses.
    const auto import = [files = juce::WeakReference<PedlLayoutFiles> (&m_files)] (bool all) {
        if (files != nullptr)
            files->Import (all);
    };
    switch (item)
    {
        case COPY_LAYOUT:
            m_layout = PEDL_LAYOUT();
            if (ops != nullptr)
                ops->CopyLayout (layout);
            break;
        case PASTE_LAYOUT:
            // The menu item is always enabled, so an empty clipboard is caught here.
            if (m_layout.valid == 0)
                PedlSwitchDialogs::Warn ("Layout clipboard has no data.");
            else if (ops != nullptr)
                ops->PasteLayouts (layout, juce::Array<PEDL_LAYOUT> { m_layout });
            break;
        case CLEAR_LAYOUT:
            PedlSwitchDialogs::Confirm ("Are you sure you want to reset ALL tap and hold switches in the current layout?",
                                        [clear, layout] { clear (layout); });
            break;
        case CLEAR_ALL_LAYOUTS:
            PedlSwitchDialogs::Confirm ("Are you sure you want to reset ALL tap and hold switches in ALL layouts?",
                                        [clear] { clear (PedlLayoutFiles::kAllLayouts); });
            break;
        case IMPORT_LAYOUT:
            PedlSwitchDialogs::Confirm ("Importing a layout will completely overwrite the current layout. Continue?",
                                        [import] { import (false); });
            break;
        case IMPORT_ALL_LAYOUTS:
            PedlSwitchDialogs::Confirm ("Importing 'All Layouts' will completely overwrite all 9 layouts. Continue?",
                                        [import] { import (true); });
            break;
        case EXPORT_LAYOUT:
        case EXPORT_ALL_LAYOUTS:
            // Set before the request, so the flag already stands when the result is taken.
            m_exportPending = true;
            if (ops != nullptr)
                ops->CopyLayout (item == EXPORT_LAYOUT ? layout : PedlLayoutFiles::kAllLayouts);
            break;
        default: break;
    }
}

void PedlClipboards::TakeSwitchCopied()
{
    if (m_device == nullptr)
        return;
    juce::Array<PEDL_SWITCH> clipboard;
    m_device->GetSwitchClipboard (clipboard);
    // An empty result changes nothing, and the switch stays marked as not valid after a copy
    // request.
    if (! clipboard.isEmpty())
    {
        m_switch = clipboard.getFirst();
        m_switchValid = true;
    }
}

void PedlClipboards::TakeLayoutsCopied()
{
    juce::Array<PEDL_LAYOUT> layouts;
    if (auto* ops = OpsOf (m_device))
        ops->GetLayoutClipboard (layouts);
    // A plain copy keeps just the first layout, and an empty result leaves m_layout as it was.
    if (! m_exportPending)
    {
        if (! layouts.isEmpty())
            m_layout = layouts.getFirst();
        return;
    }
    // Cleared before exporting, so the next result goes to the clipboard again. An export leaves
    // m_layout untouched, and the whole list is passed on, even when it is empty.
    m_exportPending = false;
    m_files.Export (layouts);
}
