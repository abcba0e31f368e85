/*
 * Closes what is visible over the main content in three separate passes: dialogs, side panels and
 * top-level side windows. An empty slot pointer, a placeholder without a component and a hidden
 * panel all count as not visible and are passed over. The dialogs pass reports whether the
 * librarian gave way, while the other two report whether they found something to close.
 */
#include "app/panels/PanelClosing.h"

#include <memory>

namespace
{
template <typename Slot>
juce::Component* VisibleComponent (const std::unique_ptr<Slot>& slot)
{
    // The null test must come first, since IsVisible() is called through the pointer.
    return slot != nullptr && slot->IsVisible() ? slot->GetComponent() : nullptr;
}

template <typename Slot>
bool IsSlotVisible (const std::unique_ptr<Slot>& slot)
{
    return VisibleComponent (slot) != nullptr;
}

template <typename Slot>
void CloseIfVisible (const std::unique_ptr<Slot>& slot)
{
    if (IsSlotVisible (slot))
        slot->Close();
}
} // namespace

namespace PanelClosing
{
bool CloseDialogs (MainContentPanels& p, juce::Component* aboutBox, bool includePreferences, bool includeDeviceList)
{
    CloseIfVisible (p.picker);
    if (includePreferences)
        CloseIfVisible (p.preferences);
    CloseIfVisible (p.tuner);
    CloseIfVisible (p.modifier);
    CloseIfVisible (p.sequencer);
    CloseIfVisible (p.irCapture);
    if (aboutBox != nullptr)
        aboutBox->setVisible (false);
    CloseIfVisible (p.bundleExport);
    CloseIfVisible (p.bundleImport);
    CloseIfVisible (p.songs);
    // The librarian may keep a running transfer; the others close whatever it answers.
    const bool librarianClosed = ! IsSlotVisible (p.librarian) || p.librarian->CloseManager();
    // Handled apart from CloseIfVisible, which calls Close() without an argument.
    if (IsSlotVisible (p.fileBrowser))
        p.fileBrowser->Close (true);
    CloseIfVisible (p.blockLibrarySave);
    CloseIfVisible (p.pedlDevices);
    CloseIfVisible (p.pedlConfig);
    CloseIfVisible (p.pedlCsMidi);
    CloseIfVisible (p.pedlLayoutLinks);
    if (includeDeviceList && IsSlotVisible (p.deviceList))
        p.deviceList->Dismiss (true);
    return librarianClosed;
}

bool ClosePanels (MainContentPanels& p, bool includePerformView)
{
    bool any = false;
    // Generic, because the slots are unique_ptrs to different types. The flag records that a panel
    // was visible, not that its Close() succeeded.
    auto close = [&any] (auto& slot)
    {
        if (IsSlotVisible (slot))
        {
            any = true;
            slot->Close();
        }
    };
    close (p.quickBuild);
    close (p.sceneManager);
    close (p.switchEditor);
    close (p.presetSwitchEditor);
    if (includePerformView)
        close (p.performControls);
    return any;
}

bool CloseWindows (MainContentPanels& p)
{
    bool any = false;
    auto press = [&any] (WindowSlot* window)
    {
        if (window != nullptr && window->IsVisible())
        {
            any = true;
            window->PressCloseButton();
        }
    };
    press (p.presetExchange.get());
    // This window has no slot of its own here: the side tools close it and answer whether it
    // counts.
    if (p.sideTools != nullptr && p.sideTools->CloseTone3000Window())
        any = true;
    press (p.presetLeveling.get());
    press (p.meters.get());
    return any;
}
} // namespace PanelClosing
