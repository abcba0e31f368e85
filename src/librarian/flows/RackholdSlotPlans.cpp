/*
 * Works out what the librarian shows and writes, without talking to the device itself. Slot
 * contents come from a DeviceSlotBank, and whatever else is needed, such as a slot's location or
 * the device's own record, is fetched through callbacks. The emptiness tests and the makers of
 * empty data share one placeholder name, so a slot written as empty is recognised as empty when
 * read back. The remaining functions turn jobs, counts and search positions into texts and plain
 * numbers.
 */
#include "librarian/flows/RackholdSlotPlans.h"

#include "content/CabData.h"
#include "content/CabDump.h"
#include "content/NamDumpCodec.h"
#include "content/NamModelRecord.h"
#include "librarian/flows/RackholdThread.h"

#include <cstring>
#include <memory>

// One shared instance, built on first use; the returned reference stays valid until the program's
// statics are destroyed.
const juce::String& RackholdEmptyName()
{
    static const juce::String name ("<EMPTY>");
    return name;
}

juce::String RackholdPrintableCharacters()
{
    juce::String printable;
    // Both ends are included, which gives the 95 printable ASCII characters.
    for (juce::juce_wchar c = ' '; c <= '~'; ++c)
        printable += juce::String::charToString (c);
    return printable;
}

// Positions count from zero across both banks, so a label's number is one higher than its offset:
// U1.0256 is 255, and U2.0256 is 1024 + 255 = 1279. A single bank ends with a mark on its last
// slot, 1023. With two banks that mark gives way to U2.0001 at 1024, right beside it. Counts above
// two give the same marks as two.
std::vector<RACKHOLD_BANK> MakeUserCabJumpMarks (int bankCount)
{
    if (bankCount <= 0)
        return {};
    std::vector<RACKHOLD_BANK> marks { { "U1.0001", 0 }, { "U1.0256", 255 }, { "U1.0512", 511 }, { "U1.0768", 767 } };
    if (bankCount == 1)
        marks.push_back ({ "U1.1024", 1023 });
    else
        for (const auto& mark : std::vector<RACKHOLD_BANK> { { "U2.0001", 1024 }, { "U2.0256", 1279 },
                                                             { "U2.0512", 1535 }, { "U2.0768", 1791 },
                                                             { "U2.1024", 2047 } })
            marks.push_back (mark);
    return marks;
}

juce::String RackholdBrowserHint (int tab)
{
    const auto join = [] (const char* a, const char* b, const char* c, const char* d) {
        return juce::String (a) + "\n\n" + b + " " + c + "\n\n" + d;
    };
    switch (tab)
    {
        case RACKHOLD_TAB_PRESETS:
            return join ("Drag and drop files or folders here, or use the Browser menu (above) to select and open preset banks or folders.",
                         "Drag and drop presets from this browser panel into the preset memory slots (right).",
                         "You can also copy/paste, reorder, delete, alphabetize, and more.",
                         "Press SAVE to commit your changes or CLOSE to cancel.");
        case RACKHOLD_TAB_CABS:
        case RACKHOLD_TAB_PLENIX_CABS:
            return join ("Drag and drop files or folders here, or use the Browser menu (above) to load IRs into this panel. "
                         "Only those IRs that match the current tab (Standard/Brillix or Plenix) will be loaded.",
                         "Drag and drop IRs loaded here to into the \"User Cab\" memory slots (right).",
                         "You can also copy/paste, re-order, or delete IRs in the User Cab memory slots.",
                         "Press SAVE to commit your changes or CLOSE to cancel.");
        case RACKHOLD_TAB_NAM:
            return join ("Drag and drop files or folders here, or use the Browser menu (above) to load NAM Captures into this panel.",
                         "Drag and drop from this panel into the NAM memory slots (right).",
                         "You can also copy/paste, re-order, or delete entries in the memory slots.",
                         "Press SAVE to commit your changes to the hardware or CLOSE to cancel.");
        default: return {};
    }
}

juce::MemoryBlock MakeRackholdEmptyCabData (int bytes)
{
    juce::MemoryBlock data ((size_t) juce::jmax (0, bytes));
    // The fill has to come before the name, which it would otherwise overwrite. A negative size
    // was raised to zero above.
    data.fillWith (0xFF);
    PackCabName (data, RackholdEmptyName());
    return data;
}

juce::MemoryBlock MakeRackholdEmptyNamDump (uint8_t model)
{
    // The record is large: it lives on the heap, not on the message thread's stack.
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    // Zeroing first leaves every field but the name at zero, including the rest of the name field
    // after the short placeholder.
    std::memset (record.get(), 0, sizeof (NAM_MODEL_RECORD));
    std::strncpy (record->name, RackholdEmptyName().toRawUTF8(), kNamTextLength);
    juce::MemoryBlock dump;
    AppendNamDump (*record, 0, 0, model, dump);
    return dump;
}

namespace
{
bool IsEmptied (const DeviceSlotBank& slots, int slot)
{
    // Starts at zero, so a slot whose flags are not delivered reads as not emptied.
    int flags = 0;
    slots.GetSlotFlags (slot, flags);
    return (flags & DEVICE_SLOT::EMPTIED) != 0;
}
} // namespace

// The cheap signs come first: the name in the cell, then the emptied flag. After that the dump
// itself decides, by its content or by the name stored in it. A slot out of range, or one without
// data, gives false, meaning "not known to be empty".
bool IsRackholdCabSlotEmpty (const DeviceSlotBank& slots, int slot, const juce::String& cellName)
{
    if (slot < 0 || slot >= slots.GetNumSlots())
        return false;
    if (cellName.trim() == RackholdEmptyName() || IsEmptied (slots, slot))
        return true;
    juce::MemoryBlock data;
    if (! slots.GetSlotData (slot, data) || data.getSize() == 0)
        return false;
    bool empty = false;
    // The return value and the output are separate answers: the call must succeed and also report
    // empty.
    if (IsCabDumpEmpty (data, empty) && empty)
        return true;
    juce::String name;
    return GetCabDumpName (data, name) && name.trim() == RackholdEmptyName();
}

// Unlike the cab test, a dump that decodes outranks the emptied flag: a flagged slot holding a
// model with a real name is not empty. The flag decides when there is no data or the data does not
// decode.
bool IsRackholdNamSlotEmpty (const DeviceSlotBank& slots, int slot, const juce::String& cellName)
{
    if (slot < 0 || slot >= slots.GetNumSlots())
        return false;
    if (cellName.trim() == RackholdEmptyName())
        return true;
    juce::MemoryBlock data;
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    uint8_t bank = 0;
    uint16_t number = 0;
    if (slots.GetSlotData (slot, data) && data.getSize() > 0 && DecodeNamDump (data, *record, bank, number))
        return record->name[0] == 0 || GetNamTextField (record->name).trim() == RackholdEmptyName();
    return IsEmptied (slots, slot);
}

RACKHOLD_NAM_SLOT ReadRackholdNamSlot (const DeviceSlotBank& slots, int slot, const juce::String& cellName,
                                       const std::function<bool (int slot, NAM_SLOT_INFO& out)>& deviceSlot)
{
    RACKHOLD_NAM_SLOT read;
    const auto name = cellName.trim();
    if (name.isEmpty() || name == RackholdEmptyName())
        return read;
    juce::MemoryBlock data;
    // Data held in the slot outranks the device's record. If it does not decode, the result still
    // carries its size, and the device is not asked instead.
    if (slots.GetSlotData (slot, data) && data.getSize() > 0)
    {
        read.dataSize = (int) data.getSize();
        auto model = std::make_unique<NAM_MODEL_RECORD>();
        uint8_t bank = 0;
        uint16_t number = 0;
        // The record begins with the slot's 272 bytes: name, the six texts and hash, four values.
        static_assert (sizeof (NAM_MODEL_RECORD) >= sizeof (NAM_SLOT_INFO));
        if (DecodeNamDump (data, *model, bank, number))
        {
            std::memcpy (static_cast<void*> (&read.record), model.get(), sizeof (read.record));
            read.valid = true;
        }
        return read;
    }
    // An emptied slot is not looked up, since the device may still hold the model that was there
    // before the edit.
    if (! IsEmptied (slots, slot) && deviceSlot)
        read.valid = deviceSlot (slot, read.record);
    return read;
}

// Turns the marked slots into write orders, in the order the bank lists them. A slot is left out
// when it has no location (negative), no name, or neither data nor a sign of being empty, so the
// plan can be shorter than the list of marks. The slots themselves are not changed.
std::vector<RACKHOLD_WRITE> PlanRackholdWrites (int tab, const DeviceSlotBank& slots, const juce::MemoryBlock& emptyData,
                                                const std::function<int (int slot)>& location,
                                                const std::function<bool (int slot)>& isEmpty)
{
    const bool cabs = tab == RACKHOLD_TAB_CABS || tab == RACKHOLD_TAB_PLENIX_CABS;
    juce::Array<int> marked;
    slots.GetMarkedSlots (marked);
    std::vector<RACKHOLD_WRITE> writes;
    for (const int slot : marked)
    {
        const int where = location (slot);
        juce::MemoryBlock data;
        juce::String name;
        if (where < 0 || ! slots.GetSlotName (slot, name))
            continue;
        slots.GetSlotData (slot, data);
        int flags = 0;
        slots.GetSlotFlags (slot, flags);
        const bool renamed = (flags & DEVICE_SLOT::RENAMED_OR_MOVED) != 0;
        // Either sign is enough. An empty slot is written with emptyData, even if it still holds
        // data of its own.
        const bool empty = (flags & DEVICE_SLOT::EMPTIED) != 0 || isEmpty (slot);
        if (! empty && data.getSize() == 0)
            continue;
        RACKHOLD_WRITE w { slot, where, empty ? emptyData : data, 0, {} };
        if (cabs)
        {
            // A cab's name travels inside its data, so a rename is packed into the order's own
            // copy. An empty slot is skipped to keep the placeholder name that emptyData brings.
            if (renamed && ! empty)
                PackCabName (w.data, name);
        }
        else
        {
            // For presets and NAM models the name goes beside the data, with a flag telling
            // whether it was changed.
            w.rename = renamed ? 1 : 0;
            w.name = name;
        }
        writes.push_back (std::move (w));
    }
    return writes;
}

int RackholdWriteJob (int tab)
{
    // Any tab other than presets and NAM counts as a cab tab, which covers both cab kinds.
    return tab == RACKHOLD_TAB_PRESETS ? JOB_WRITE_PRESETS : tab == RACKHOLD_TAB_NAM ? JOB_WRITE_NAM_MODELS : JOB_WRITE_CABS;
}

// The comparisons rest on the order of the job numbers: saves first, then reads, then the rest. A
// new job must be numbered inside its group, or the user gets the wrong question.
RACKHOLD_TEXT RackholdCloseQuestion (int job)
{
    if (job <= JOB_WRITE_NAM_MODELS)
        return { 70, "Manage save operation in progress.\nCanceling now will not undo any operations that have "
                     "already been completed.\n\nDo you want to stop operations and close now?" };
    if (job <= JOB_READ_NAM_MODELS)
        return { 71, "Manage is querying the data necessary to complete the operation.\nNo changes are being "
                     "made to the Vortane at this time.\n\nDo you want to stop operations and close now?" };
    return { 72, "Amp Reset operation in progress.\nDo you want to stop operations and close now?" };
}

juce::String RackholdSaveReport (int left, const juce::StringArray& why)
{
    if (left <= 0)
        return {};
    auto text = left == 1 ? juce::String ("1 slot could not be written. It stays marked for SAVE.")
                          : juce::String (left) + " slots could not be written. They stay marked for SAVE.";
    // A long list is cut: the dialog must fit on the screen.
    constexpr int kMostLines = 8;
    // The third argument is a count of lines, not an end index. With 10 reasons, 8 are listed and
    // the text ends with "... and 2 more."
    if (! why.isEmpty())
        text << "\n\n" << why.joinIntoString ("\n", 0, kMostLines);
    if (why.size() > kMostLines)
        text << "\n... and " << juce::String (why.size() - kMostLines) << " more.";
    return text;
}

juce::String RackholdSaveFailureLine (const juce::String& number, const juce::String& name, const juce::String& why)
{
    // The outer trim removes the joining space when the number or the name is blank.
    const auto slot = (number.trim() + " " + name.trim()).trim();
    return slot + ": " + (why.isNotEmpty() ? why : juce::String ("the unit did not confirm the write"));
}

juce::String RackholdSelectionText (int count)
{
    if (count <= 0)
        return "Nothing selected";
    return count == 1 ? juce::String ("1 item selected") : juce::String (count) + " items selected";
}

juce::String RackholdMatchCountText (bool active, int count)
{
    // An inactive search gives no text, while an active one without hits reads "0 matching items".
    if (! active)
        return {};
    return count == 1 ? juce::String ("1 matching item") : juce::String (count) + " matching items";
}

// Expects the matches in ascending order, since the first one found past the current row is taken
// as the nearest. With matches 3, 8, 12 and current 8, forward gives 12 and backward 3; from 12,
// forward gives -1, as the search does not wrap. The current row need not be a match itself. A
// negative one means no position yet: forward then gives the first match, backward the last.
int RackholdNextSearchMatch (const juce::Array<int>& matches, int current, bool forward)
{
    if (forward)
    {
        for (const int i : matches)
            if (current < 0 || i > current)
                return i;
        return -1;
    }
    for (int k = matches.size(); --k >= 0;)
        if (current < 0 || matches[k] < current)
            return matches[k];
    return -1;
}

// The answer has three values, and -1 stands for every other notification. Compare it with 0 and 1
// explicitly: used as a bool, -1 would count as true.
int RackholdControlsAfterNotice (int notification)
{
    if (notification == 21 || notification == 25)
        return 0;
    if (notification == 22 || notification == 26)
        return 1;
    return -1;
}
