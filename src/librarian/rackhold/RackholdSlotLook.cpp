/*
 * Works out cab badge kinds and NAM pane contents from the mirror on demand, storing a computed
 * cab kind back in the slot so that later calls skip the format check.
 */
#include "librarian/rackhold/RackholdSlotLook.h"

int RackholdCabBadgeKind (DeviceSlotBank& slots, int slot, const juce::String& cellName)
{
    const auto trimmed = cellName.trim();
    if (trimmed == RackholdEmptyName() || trimmed == "EMPTY")
        return -1;
    int tag = slots.GetSlotTag (slot);
    // A negative tag means no kind is kept yet; without data it is returned as it is and nothing
    // is stored.
    if (tag < 0 && slots.SlotHasData (slot))
    {
        tag = slots.CheckSlotCabFormat (slot) ? 1 : 0;
        slots.SetSlotTag (slot, tag);
    }
    return tag;
}

RACKHOLD_NAM_PANE RackholdNamPaneFor (const RACKHOLD_FLOW_CONTEXT& context)
{
    RACKHOLD_NAM_PANE pane;
    if (context.view.SelectedCount() != 1)
        return pane;
    const int slot = context.view.SelectedSlots().getFirst();
    const auto cellName = RackholdCellName (context, slot);
    int flags = 0;
    context.session.page->slots.GetSlotFlags (slot, flags);
    pane.key << slot << "|" << cellName.trim() << "|" << flags;
    pane.read = ReadRackholdNamSlot (context.session.page->slots, slot, cellName, RackholdDeviceNamSlot (context.device));
    if (pane.read.dataSize > 0)
        pane.key << "|" << pane.read.dataSize;
    // The record's hash joins the key so that a different model of equal size under the same name
    // still changes it.
    if (pane.read.valid)
        pane.key << "|" << juce::String::toHexString (&pane.read.record, (int) sizeof (pane.read.record), 0).hashCode64();
    pane.name = cellName.trim();
    return pane;
}
