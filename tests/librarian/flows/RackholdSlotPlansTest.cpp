/*
 * Checks the planning side of librarian saves and reads, with no thread or device running. The
 * tests fill a DeviceSlotBank by hand, with data, names, update marks and cleared slots, and
 * compare what the planning functions make of it: the writes of a save, whether a slot reads as
 * empty, the record behind a NAM slot. Lambdas take the place of the unit and of the caller's own
 * judgement, so a test can refuse a location or count the questions asked. Two further tests need
 * no bank and check the steps of a search and the text of a save report.
 */
#include "librarian/flows/RackholdSlotPlans.h"

#include "content/CabData.h"
#include "content/CabDump.h"
#include "content/NamDumpCodec.h"
#include "content/NamModelRecord.h"
#include "librarian/flows/RackholdThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
// Size and fill differ between the slots of a test, so a comparison tells which slot a block came
// from.
juce::MemoryBlock Bytes (int size, uint8_t fill)
{
    juce::MemoryBlock data ((size_t) size);
    data.fillWith (fill);
    return data;
}

// Plays the empty-slot image that a save is handed. No slot is filled with these three bytes, so a
// write that carries them took them from this argument.
const juce::MemoryBlock kEmptyData = Bytes (3, 0xEE);
} // namespace

// Slots 0 to 4 hold one case each and slot 5 stays untouched. Two writes must come out, for slots
// 0 and 2.
TEST (RackholdSlotPlans, ASaveWritesMarkedSlotsWithTheirContentAndLeavesOutThoseWhoseReadFailed)
{
    DeviceSlotBank slots;
    slots.Initialize (RACKHOLD_TAB_PRESETS, 6);
    slots.SetSlotData (0, Bytes (8, 1), true);  // moved in: content and its new name
    // The flag marks the name as changed too. The plan turns that into rename 1 with the name
    // beside it, so the name travels apart from the preset data.
    slots.SetSlotName (0, "Lead", true);
    slots.MarkSlotForUpdate (1);                // marked, but its read brought nothing
    slots.ClearSlot (2);                        // emptied
    slots.SetSlotData (3, Bytes (8, 3), false); // unmarked: not written
    slots.SetSlotData (4, Bytes (8, 4), true);  // location refused: not written
    // A location of -1 drops slot 4 although it is marked and has data. The others map to 100 +
    // slot, so slot 0 goes to 100 and a slot number put in the location field would show. The last
    // lambda judges no slot empty, so the empty image of slot 2 can come only from its being
    // cleared.
    const auto writes = PlanRackholdWrites (
        RACKHOLD_TAB_PRESETS, slots, kEmptyData, [] (int slot) { return slot == 4 ? -1 : 100 + slot; },
        [] (int) { return false; });

    ASSERT_EQ (writes.size(), 2u);
    EXPECT_EQ (writes[0].slot, 0);
    EXPECT_EQ (writes[0].location, 100);
    EXPECT_EQ (writes[0].data, Bytes (8, 1));
    EXPECT_EQ (writes[0].rename, 1);
    EXPECT_EQ (writes[0].name, "Lead");
    // Slot 1 is passed over: it is marked but there is no content to send, and writing the empty
    // image would wipe what the unit holds.
    EXPECT_EQ (writes[1].slot, 2);
    EXPECT_EQ (writes[1].data, kEmptyData);
    EXPECT_EQ (RackholdWriteJob (RACKHOLD_TAB_PRESETS), (int) JOB_WRITE_PRESETS);
}

// A model's name is a 32-byte Latin-1 field: it is read as one, not as a zero-ended ASCII string.
TEST (RackholdSlotPlans, ANamSlotsNameIsReadAsItsLatin1Field)
{
    // In Latin-1 the bytes 0xC6, 0xEE and 0xE9 are single letters. The marker counts with spaces
    // after it but not behind other text. A hex escape takes in every hex digit that follows, so
    // the character after each one here must not be 0-9 or a-f.
    const struct
    {
        const char* bytes;
        bool empty;
    } cases[] = {
        { "\xc6ther Dr\xeeve", false },
        { "<EMPTY>                        ", true },
        { "Caf\xe9 <EMPTY>", false },
    };
    for (const auto& c : cases)
    {
        DeviceSlotBank slots;
        slots.Initialize (RACKHOLD_TAB_NAM, 1);
        auto record = std::make_unique<NAM_MODEL_RECORD>();
        std::memset (record.get(), 0, sizeof (NAM_MODEL_RECORD));
        // Copies at most the size of the field. The record was zeroed before, so a shorter name is
        // followed by zeros.
        std::memcpy (record->name, c.bytes, std::min (sizeof (record->name), std::strlen (c.bytes)));
        juce::MemoryBlock model;
        AppendNamDump (*record, 0, 1, 16, model);
        slots.SetSlotData (0, model, false);
        EXPECT_EQ (IsRackholdNamSlotEmpty (slots, 0, "Slot"), c.empty) << c.bytes;
    }
}

// Slot 2 is neither filled nor marked and gives no write. Slot 1 holds 16 bytes that are no empty
// image, yet the caller's answer decides and they are replaced by kEmptyData.
TEST (RackholdSlotPlans, ACabSaveCarriesTheNewNameInsideTheImageAndEmptiesWhatReadsEmpty)
{
    DeviceSlotBank slots;
    slots.Initialize (RACKHOLD_TAB_CABS, 3);
    auto cab = MakeRackholdEmptyCabData (8192);
    PackCabName (cab, "Old");
    slots.SetSlotData (0, cab, true);
    slots.SetSlotName (0, "Renamed Cab", true);
    slots.SetSlotData (1, Bytes (16, 7), true); // the caller judges it empty
    const auto writes = PlanRackholdWrites (RACKHOLD_TAB_CABS, slots, kEmptyData, [] (int slot) { return slot; },
                                            [] (int slot) { return slot == 1; });

    ASSERT_EQ (writes.size(), 2u);
    juce::String name;
    ASSERT_TRUE (GetCabNameFromData (writes[0].data, name));
    // The trim keeps the check independent of padding in the name field.
    EXPECT_EQ (name.trim(), "Renamed Cab");
    EXPECT_EQ (writes[0].rename, 0); // a cab is renamed by its image, not by a rename
    EXPECT_EQ (writes[1].data, kEmptyData);
    EXPECT_EQ (RackholdWriteJob (RACKHOLD_TAB_PLENIX_CABS), (int) JOB_WRITE_CABS);
}

// Emptiness is judged by the displayed name first and by the slot's content after that. A slot
// without content reads empty only if it was cleared.
TEST (RackholdSlotPlans, TheEmptySlotImagesReadEmptyAndAModelDoesNot)
{
    DeviceSlotBank slots;
    slots.Initialize (RACKHOLD_TAB_NAM, 3);
    slots.SetSlotData (0, MakeRackholdEmptyNamDump (16), false);
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    std::memset (record.get(), 0, sizeof (NAM_MODEL_RECORD));
    std::strncpy (record->name, "Plexi Crunch", kNamTextLength);
    juce::MemoryBlock model;
    AppendNamDump (*record, 0, 1, 16, model);
    slots.SetSlotData (1, model, false);
    EXPECT_TRUE (IsRackholdNamSlotEmpty (slots, 0, "Slot"));
    EXPECT_FALSE (IsRackholdNamSlotEmpty (slots, 1, "Plexi Crunch"));
    // The same slot as in the line before, with the same model in it; only the name passed in
    // changes the answer, and the spaces around the marker do not matter.
    EXPECT_TRUE (IsRackholdNamSlotEmpty (slots, 1, " <EMPTY> ")); // the cell's name wins
    EXPECT_FALSE (IsRackholdNamSlotEmpty (slots, 2, "Slot"));     // nothing read, nothing emptied
    EXPECT_FALSE (IsRackholdNamSlotEmpty (slots, 3, "<EMPTY>"));  // past the end

    DeviceSlotBank cabs;
    cabs.Initialize (RACKHOLD_TAB_CABS, 3);
    auto named = MakeRackholdEmptyCabData (8192);
    // This is an empty cab image with another name packed in, so the name alone keeps it from
    // reading empty.
    PackCabName (named, "Greenback");
    cabs.SetSlotData (0, named, false);
    cabs.ClearSlot (1);
    juce::MemoryBlock emptyDump;
    // Wraps the empty image as a dump, so the check has to find the name in a dump as well as in
    // the plain block of slot 0.
    ASSERT_TRUE (EncodeCabDump (MakeRackholdEmptyCabData (8192), 0x10, 2, 5, emptyDump));
    cabs.SetSlotData (2, emptyDump, false);
    EXPECT_FALSE (IsRackholdCabSlotEmpty (cabs, 0, "Greenback"));
    EXPECT_TRUE (IsRackholdCabSlotEmpty (cabs, 0, "<EMPTY> ")); // the cell's name wins
    EXPECT_TRUE (IsRackholdCabSlotEmpty (cabs, 1, "Old Cab"));   // emptied
    EXPECT_TRUE (IsRackholdCabSlotEmpty (cabs, 2, "Slot"));      // a dump named empty
}

TEST (RackholdSlotPlans, SearchStepsStopAtTheEndsAndStartFromTheEdgeWithoutASelection)
{
    // The matches are slot numbers in rising order, which is what lets a step from 20, itself no
    // match, find 40 as the next one.
    const juce::Array<int> matches { 3, 9, 40 };
    struct CASE
    {
        int current;
        bool forward;
        int target;
    };
    // As a current slot -1 means no selection, as a target it means there is nothing further that
    // way. From 40 forward the search does not wrap round to 3.
    for (const auto& c : { CASE { -1, true, 3 }, CASE { -1, false, 40 }, CASE { 3, true, 9 }, CASE { 9, false, 3 },
                           CASE { 20, true, 40 }, CASE { 40, true, -1 }, CASE { 3, false, -1 } })
        EXPECT_EQ (RackholdNextSearchMatch (matches, c.current, c.forward), c.target) << c.current << c.forward;
    EXPECT_EQ (RackholdNextSearchMatch ({}, -1, true), -1);
}

// The three slots hold the three sources: slot 0 has a dump, slot 1 was never read, slot 2 was
// cleared.
TEST (RackholdSlotPlans, ANamSlotIsReadFromItsDataElseFromTheDeviceUnlessEmptied)
{
    DeviceSlotBank slots;
    slots.Initialize (RACKHOLD_TAB_NAM, 3);
    auto record = std::make_unique<NAM_MODEL_RECORD>();
    std::memset (record.get(), 0, sizeof (NAM_MODEL_RECORD));
    std::strncpy (record->name, "Read Model", kNamTextLength);
    std::strncpy (record->gearType, "amp", kNamTextLength);
    juce::MemoryBlock dump;
    AppendNamDump (*record, 0, 0, 16, dump);
    slots.SetSlotData (0, dump, false);
    slots.ClearSlot (2);
    // Collects the slots the device function is asked about, so the last check can prove which
    // reads stayed away from it.
    juce::Array<int> asked;
    const auto device = [&asked] (int slot, NAM_SLOT_INFO& out) {
        asked.add (slot);
        std::strncpy (out.name, "On Device", sizeof (out.name));
        return true;
    };

    const auto fromData = ReadRackholdNamSlot (slots, 0, "Read Model", device);
    EXPECT_TRUE (fromData.valid);
    EXPECT_EQ (juce::String (fromData.record.name), "Read Model");
    // The metadata is read here as text fields of 32 bytes, so the fourth one starts at byte 96.
    EXPECT_EQ (juce::String (reinterpret_cast<const char*> (fromData.record.metadata + 3 * 32)), "amp"); // the gear type
    EXPECT_EQ (fromData.dataSize, (int) dump.getSize());
    const auto fromDevice = ReadRackholdNamSlot (slots, 1, "On Device", device);
    EXPECT_TRUE (fromDevice.valid);
    EXPECT_EQ (juce::String (fromDevice.record.name), "On Device");
    EXPECT_FALSE (ReadRackholdNamSlot (slots, 2, "Gone", device).valid);    // emptied: the device's old model is not it
    EXPECT_FALSE (ReadRackholdNamSlot (slots, 1, "<EMPTY>", device).valid); // an empty name asks nobody
    // The function was passed to four reads and called by one of them, the read of slot 1 under an
    // ordinary name.
    EXPECT_EQ (asked, juce::Array<int> ({ 1 }));
}

// A save that leaves slots marked names each of them and why.
TEST (RackholdSlotPlans, TheSaveReportNamesEachSlotLeftAndWhy)
{
    // A count of 0 gives no report even when lines are passed in.
    EXPECT_EQ (RackholdSaveReport (0, { "x" }), "");
    // The spaces after the location and the name are dropped, and one slot takes the singular
    // wording.
    EXPECT_EQ (RackholdSaveReport (1, { RackholdSaveFailureLine ("003 ", "Clean ", "the unit did not store it") }),
               "1 slot could not be written. It stays marked for SAVE.\n\n003 Clean: the unit did not store it");
    // Without a name the colon follows the location directly, and an empty reason gets a default
    // text.
    EXPECT_EQ (RackholdSaveFailureLine ("U1.0007", "", ""), "U1.0007: the unit did not confirm the write");
    juce::StringArray many;
    for (int i = 1; i <= 10; ++i)
        many.add (RackholdSaveFailureLine (juce::String (i), "P", "why"));
    // Eight lines are listed and the rest are counted: 10 - 8 = 2.
    const auto text = RackholdSaveReport (10, many);
    EXPECT_TRUE (text.startsWith ("10 slots could not be written. They stay marked for SAVE.\n\n1 P: why\n"));
    EXPECT_TRUE (text.contains ("\n8 P: why\n... and 2 more."));
    EXPECT_FALSE (text.contains ("9 P"));
}
