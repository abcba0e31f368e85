/*
 * Applies edits to the current page's slot bank and redraws the cells they touch; the device is
 * written through the m_writeMarkedSlots hook. Copy, move, swap and sort work from the page's
 * opSlots and opTarget, which must be filled beforehand, and they clear opPending. A page's items
 * hold the last read or saved state, which is what a revert returns to. Questions are answered in
 * callbacks, so these hold a weak reference and reset questionOpen before acting.
 */
#include "librarian/rackhold/RackholdSlotEdits.h"

#include "content/CabData.h"
#include "content/NamDumpCodec.h"
#include "core/Dialogs.h"
#include "device/presets/PresetTranslator.h"
#include "model/settings/Era3GlobalConfiguration.h"

// Puts a finished dump into a slot as a pending change, with the name read out of the dump itself.
// Data that yields no name is still stored, and its cell shows the empty name. Empty data or a
// slot without a cell is refused before anything changes.
bool RackholdSlotEdits::StoreSlotData (const juce::MemoryBlock& data, int slot)
{
    auto& session = m_context.session;
    if (data.getSize() == 0 || ! m_context.view.HasCell (slot))
        return false;
    juce::String name;
    if (session.tab == RACKHOLD_TAB_PRESETS)
    {
        PresetTranslator translator;
        if (translator.ParsePresetDump (data, session.info.model))
            translator.GetPresetName (name);
    }
    else if (IsRackholdCabTab (session.tab))
        GetCabNameFromData (data, name);
    else if (session.tab == RACKHOLD_TAB_NAM)
        GetNamDumpName (data, name);
    name = name.trim();
    auto& slots = session.page->slots;
    slots.ClearSlot (slot);
    slots.SetSlotName (slot, name, false);
    slots.SetSlotData (slot, data, true);
    slots.SetSlotTag (slot, -1);
    // Set last and by assignment, so whatever flags the calls above left are replaced by
    // DATA_CHANGED alone.
    if (auto* s = slots.GetSlot (slot))
        s->flags = DEVICE_SLOT::DATA_CHANGED;
    m_context.view.ShowSlot (slot, name.isNotEmpty() ? name : RackholdEmptyName(), false, 0, 1);
    return true;
}

// Makes the slot's present state the new baseline once it has been written. It works on the
// current page, so the tab must still be the one that was saved.
void RackholdSlotEdits::MarkSlotSaved (int slot)
{
    auto& page = *m_context.session.page;
    auto* s = page.slots.GetSlot (slot);
    if (s == nullptr)
        return;
    int flags = 0;
    page.slots.GetSlotFlags (slot, flags);
    // A colour is keyed by name, so a renamed or moved slot with a colour has to register it under
    // the name it now has. This must happen before the flags are cleared below.
    if ((flags & DEVICE_SLOT::RENAMED_OR_MOVED) != 0 && s->attributeFlag && m_context.settings != nullptr)
        m_context.settings->GetColorAssignments().SetColor (RackholdListKind (m_context.session.tab), s->name, s->attributeValue);
    // The item takes the name now the device holds it, so a later Revert shows what was
    // written and never a name a failed save left behind (issue 62).
    if (slot < (int) page.items.size())
    {
        auto& item = page.items[(size_t) slot];
        item.name = s->name.isNotEmpty() ? s->name : RackholdEmptyName();
        item.numberMarker = s->attributeFlag;
        item.numberMarkerColour = juce::Colour ((juce::uint32) s->attributeValue);
        if (slot < (int) page.itemTags.size())
            page.itemTags[(size_t) slot] = s->tag;
    }
    page.slots.ClearSlotFlags (slot);
    m_context.view.ApplyCellStyle (slot, 2);
    page.saved = true;
}

// Restores name, colour and tag from the item, which is the last state read or saved. The bank
// slot is reset first so that edited content does not linger beneath the old name.
void RackholdSlotEdits::RevertSlot (int slot)
{
    auto& page = *m_context.session.page;
    auto* s = page.slots.GetSlot (slot);
    if (s == nullptr || slot >= (int) page.items.size())
        return;
    const auto& item = page.items[(size_t) slot];
    page.slots.ResetSlot (s);
    page.slots.SetSlotName (slot, item.name, false);
    page.slots.SetSlotAttributes (slot, item.numberMarker, (int) item.numberMarkerColour.getARGB());
    page.slots.SetSlotTag (slot, slot < (int) page.itemTags.size() ? page.itemTags[(size_t) slot] : -1);
    m_context.view.ShowSlot (slot, item.name, item.numberMarker, (int) item.numberMarkerColour.getARGB(), 0);
}

void RackholdSlotEdits::RevertMarkedSlots()
{
    juce::Array<int> marked;
    // The marked slots are collected up front, since reverting changes the bank that is being
    // searched.
    m_context.session.page->slots.GetMarkedSlots (marked);
    for (const int slot : marked)
        RevertSlot (slot);
}

// Reverting the selection happens at once. Reverting everything asks first, and does nothing when
// no slot is marked.
void RackholdSlotEdits::RevertSlots (bool all)
{
    if (! all)
    {
        for (const int slot : m_context.view.SelectedSlots())
            RevertSlot (slot);
        return;
    }
    if (m_context.session.page->slots.FindMarkedSlot (0) < 0)
        return;
    m_context.session.questionOpen = true;
    juce::WeakReference<RackholdSlotEdits> self (this);
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, m_context.session.title,
                             RackholdText (m_context, 69, "Are you sure you want to undo all unsaved changes?"), "OK", "Cancel",
                             [self] (bool ok) {
                                 // The answer may come after this object is gone; the weak
                                 // reference is then null and nothing is touched.
                                 if (self == nullptr)
                                     return;
                                 self->m_context.session.questionOpen = false;
                                 if (ok)
                                     self->RevertMarkedSlots();
                             });
}

// Shown as pending (state 1), because the device keeps its content until a save.
void RackholdSlotEdits::ClearSlotCell (int slot)
{
    m_context.session.page->slots.ClearSlot (slot);
    m_context.view.ShowSlot (slot, RackholdEmptyName(), false, 0, 1);
}

void RackholdSlotEdits::ClearSelectedSlots()
{
    for (const int slot : m_context.view.SelectedSlots())
    {
        // Slots already empty are skipped so they do not become pending deletions. Both tests are
        // false on the preset tab, so there each selected slot is cleared.
        if (RackholdCabSlotReadsEmpty (m_context, slot) || RackholdNamSlotReadsEmpty (m_context, slot))
            continue;
        ClearSlotCell (slot);
    }
}

void RackholdSlotEdits::CopyIntoSlot (int target, const DEVICE_SLOT& copy)
{
    m_context.session.page->slots.CopySlot (target, &copy);
    m_context.view.ShowSlot (target, copy.name.isNotEmpty() ? copy.name : RackholdEmptyName(), copy.attributeFlag,
                             copy.attributeValue, 1);
}

void RackholdSlotEdits::ShowMirroredSlot (int slot)
{
    if (auto* s = m_context.session.page->slots.GetSlot (slot))
        m_context.view.ShowSlot (slot, s->name.isNotEmpty() ? s->name : RackholdEmptyName(), s->attributeFlag,
                                 s->attributeValue, 1);
}

// Fills the clipboard from opSlots, replacing its former content. Slots the bank does not have are
// passed over.
void RackholdSlotEdits::ApplyCopy (bool keepSources)
{
    auto& page = *m_context.session.page;
    page.clipboard.clear();
    for (const int slot : page.opSlots)
        if (auto* source = page.slots.GetSlot (slot))
        {
            DEVICE_SLOT copy;
            copy.flags = source->flags;
            copy.name = source->name;
            copy.attributeFlag = source->attributeFlag;
            copy.attributeValue = source->attributeValue;
            copy.data = source->data;
            // The resolution kind is not carried along, so a pasted cab has no known kind.
            copy.tag = -1;
            page.clipboard.push_back (std::move (copy));
        }
    // A cut clears its sources after the whole clipboard is filled; the copies own their content
    // by then.
    if (! keepSources)
        for (const int slot : page.opSlots)
            ClearSlotCell (slot);
    page.opPending = false;
}

// One item with several slots selected is repeated into each after a question. Otherwise a single
// selected slot is the start of a consecutive run. Other combinations, an empty clipboard among
// them, end in the warning.
void RackholdSlotEdits::PasteClipboard()
{
    auto& session = m_context.session;
    auto& page = *session.page;
    const auto selected = m_context.view.SelectedSlots();
    const int k = (int) page.clipboard.size(), n = selected.size();
    if (k == 1 && n > 1)
    {
        session.questionOpen = true;
        juce::WeakReference<RackholdSlotEdits> self (this);
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, session.title,
                                 RackholdText (m_context, 65, "Are you sure you want to paste the single clipboard item to each of the selected items?"),
                                 "OK", "Cancel", [self, selected, tab = session.tab] (bool ok) {
                                     if (self == nullptr)
                                         return;
                                     auto& s = self->m_context.session;
                                     s.questionOpen = false;
                                     // The tab or the clipboard may have changed while the
                                     // question was open. The slot numbers were captured for the
                                     // old tab, so the paste is dropped then.
                                     if (! ok || tab != s.tab || s.page->clipboard.size() != 1)
                                         return;
                                     // Held by value, so the loop does not depend on the clipboard
                                     // staying as it is.
                                     const auto copy = s.page->clipboard.front();
                                     for (const int slot : selected)
                                         self->CopyIntoSlot (slot, copy);
                                 });
        return;
    }
    if (k > 0 && n == 1)
    {
        const int start = selected.getFirst();
        // The last slot written is start + k - 1. With 128 slots, two items from slot 126 end at
        // 127 and fit; three would reach 128 and are refused before any slot is changed.
        if (start + k - 1 >= page.slots.GetNumSlots())
        {
            ShowRackholdWarning (m_context, RackholdText (m_context, 63, "Unable to complete the paste operation.\nThe number of items in the clipboard is greater than "
                                                                         "the available target items."));
            return;
        }
        for (int i = 0; i < k; ++i)
            CopyIntoSlot (start + i, page.clipboard[(size_t) i]);
        return;
    }
    ShowRackholdWarning (m_context, RackholdText (m_context, 64, "Please select only one item as the start of the Paste operation and try again."));
}

// Copies or moves opSlots to consecutive slots from opTarget. Unlike the clipboard, the drag
// copies are whole slots, tag included.
void RackholdSlotEdits::ApplyDragCopy (bool keepSources)
{
    auto& page = *m_context.session.page;
    page.opPending = false;
    page.dragCopies.clear();
    for (const int slot : page.opSlots)
        if (auto* source = page.slots.GetSlot (slot))
            page.dragCopies.push_back (*source);
    // Checked before the sources are cleared, so a refused move loses nothing.
    if (page.opTarget < 0 || page.opTarget + (int) page.dragCopies.size() - 1 >= page.slots.GetNumSlots())
    {
        ShowRackholdWarning (m_context, RackholdText (m_context, 57, "Unable to complete the drop operation.\nThe number of dragged items is greater than the available "
                                                                     "target items."));
        page.dragCopies.clear();
        return;
    }
    // Clearing comes between copying and writing because source and target may overlap. Moving
    // slots 3 and 4 to 4 clears both, then writes 4 and 5; clearing afterwards would wipe the new
    // slot 4.
    if (! keepSources)
        for (const int slot : page.opSlots)
            ClearSlotCell (slot);
    for (int i = 0; i < (int) page.dragCopies.size(); ++i)
        CopyIntoSlot (page.opTarget + i, page.dragCopies[(size_t) i]);
    page.dragCopies.clear();
    m_context.view.DeselectAll();
}

// Pairs the dragged slots with consecutive targets: slots 2 and 5 dropped on 8 swap 2 with 8 and 5
// with 9. A pair the bank refuses is skipped and its cells are not redrawn.
void RackholdSlotEdits::ApplySwap()
{
    auto& page = *m_context.session.page;
    page.opPending = false;
    for (int i = 0; i < page.opSlots.size(); ++i)
    {
        const int a = page.opSlots[i], b = page.opTarget + i;
        if (! page.slots.SwapSlots (a, b))
            continue;
        ShowMirroredSlot (a);
        ShowMirroredSlot (b);
    }
    m_context.view.DeselectAll();
}

// Sorts one unbroken range that starts at the first listed slot and is as long as the list, cut
// off at the end of the bank. Four slots listed from 10 sort 10 to 13.
void RackholdSlotEdits::ApplyAlphabetize()
{
    auto& page = *m_context.session.page;
    page.opPending = false;
    if (page.opSlots.isEmpty())
        return;
    const int first = page.opSlots.getFirst();
    const int count = juce::jmin (page.opSlots.size(), page.slots.GetNumSlots() - first);
    page.slots.SortByName (first, count);
    for (const int slot : page.opSlots)
    {
        int flags = 0;
        page.slots.GetSlotFlags (slot, flags);
        // Slots without a change flag are not redrawn, so a name that was already in place does
        // not appear as pending.
        if ((flags & (DEVICE_SLOT::DATA_CHANGED | DEVICE_SLOT::RENAMED_OR_MOVED)) != 0)
            ShowMirroredSlot (slot);
    }
}

// Saves directly when the prompt is switched off in the settings. If the settings are missing or
// of another type, the cast gives null and the question is asked.
void RackholdSlotEdits::ConfirmSave()
{
    auto& session = m_context.session;
    if (session.page->slots.FindMarkedSlot (0) < 0)
    {
        Dialogs::Get().ShowMessageWithButton (Dialogs::Icon::Warning, session.title, RackholdText (m_context, 62, "Nothing to save."),
                                              "OK", {});
        return;
    }
    auto* s = dynamic_cast<Era3GlobalConfiguration*> (m_context.settings);
    if (s != nullptr && ! s->m_promptManagerSave)
    {
        m_writeMarkedSlots();
        return;
    }
    session.questionOpen = true;
    juce::WeakReference<RackholdSlotEdits> self (this);
    Dialogs::Get().AskWithToggle (
        Dialogs::Icon::Warning, session.title,
        RackholdText (m_context, 60, "Are you sure you want to save the changes?\n\nWARNING!\nTo avoid data loss, do not operate the Vortane III "
                                     "front panel or a connected foot controller/MIDI device during Manage save operations."),
        RackholdText (m_context, 61, "Don't show this message again"), "OK", "Cancel", [self] (bool ok, bool ticked) {
            if (self == nullptr)
                return;
            self->m_context.session.questionOpen = false;
            if (! ok)
                return;
            // Reached after OK only, so ticking the box and then cancelling leaves the prompt on.
            if (auto* settings = dynamic_cast<Era3GlobalConfiguration*> (self->m_context.settings); settings != nullptr && ticked)
                settings->m_promptManagerSave = false;
            self->m_writeMarkedSlots();
        });
}

// Gives -1 for a slot with changed data, since the device still holds the old preset there. A slot
// that was just renamed can still be loaded.
int RackholdSlotEdits::PresetToLoad() const
{
    if (m_context.session.tab != RACKHOLD_TAB_PRESETS || m_context.view.SelectedCount() != 1)
        return -1;
    const int slot = m_context.view.SelectedSlots().getFirst();
    int flags = 0;
    m_context.session.page->slots.GetSlotFlags (slot, flags);
    return (flags & DEVICE_SLOT::DATA_CHANGED) != 0 ? -1 : slot;
}

// The selection count is tested first, so getFirst has a slot to return. Empty presets pass, as
// the two emptiness tests apply to cab and NAM tabs.
int RackholdSlotEdits::SlotToRename() const
{
    if (m_context.view.SelectedCount() != 1)
        return -1;
    const int slot = m_context.view.SelectedSlots().getFirst();
    if (RackholdCabSlotReadsEmpty (m_context, slot) || RackholdNamSlotReadsEmpty (m_context, slot))
    {
        ShowRackholdWarning (m_context, RackholdText (m_context, 66, "Unable to rename User Cab.\nThe cabinet data is either EMPTY "
                                                                     "or has been marked for deletion."));
        return -1;
    }
    return slot;
}
