/*
 * Checks the advice given when a file that is not a block is dropped on a grid tile. Each case
 * passes a file name and its bytes to WhereADroppedFileGoes and compares the whole returned text;
 * an empty text means that the function has no advice to give. The fixtures build the presets,
 * cabs and NAM dumps, while Message makes a bare system message.
 */
#include "editor/grid/flows/BlockDropWords.h"

#include "device/link/DeviceProtocol.h"
#include "librarian/BrowserFixtures.h"

#include <gtest/gtest.h>

namespace
{
// Wraps the same four payload bytes whatever the function, so the function code is what sets one
// message apart from another.
juce::MemoryBlock Message (uint8_t function)
{
    const uint8_t payload[4] = { 1, 2, 3, 4 };
    juce::MidiMessage message;
    BuildSysExMessage (message, function, payload, (int) sizeof (payload), browserfix::kModel);
    return juce::MemoryBlock (message.getRawData(), (size_t) message.getRawDataSize());
}
} // namespace

// Issue 157: a good preset dropped on a grid tile, or a WAV on the CAB block, was told
// "Not a valid block file (bad checksum)". The tile says what the file is and where it goes.
TEST (BlockDropWords, AFileOfAnotherKindIsToldWhereItGoes)
{
    const juce::String preset = "This is a preset file, not a block file.\n"
                                "To open it, drop it on the preset name above the grid, or use Preset > Import Preset...";
    const juce::String cab = "This is a cab IR, not a block file.\n"
                             "It goes into a user cab slot: drop it on a cab's name in a CAB block's page, or use "
                             "Tools > Manage Cabs.";
    const juce::String nam = "This is a NAM model, not a block file.\n"
                             "A NAM model is installed from a NAM Player block: drop it on a NAM Player, or use "
                             "Tools > Manage NAM.";
    const juce::String firmware = "This is a firmware or system file, not a block file.\n"
                                  "It is sent to the unit with Tools > Firmlet...";
    // Two presets in one file, to show that a bank gets the same advice as a single preset.
    const auto two = browserfix::Join ({ browserfix::Preset ("One"), browserfix::Preset ("Two") });
    struct Case
    {
        const char* name;
        juce::MemoryBlock bytes;
        juce::String said;
    };
    // Several names end in .syx yet expect different answers, so the contents must decide there
    // and not the extension. "Walk Cab.WAV" covers an upper-case extension. The literals carry
    // explicit lengths because one contains a zero byte, at which a plain C string would end. The
    // last cases, among them a file with no bytes at all, expect an empty text.
    const Case cases[] = {
        { "Crunch.syx", browserfix::Preset ("Crunch"), preset },
        { "bank.syx", two, preset },
        { "Rig.vexlBundle", browserfix::Bundle (browserfix::Preset ("Rig"), { browserfix::CabDump ("Cab") }), preset },
        { "cab.syx", browserfix::CabDump ("My Cab"), cab },
        { "Walk Cab.WAV", juce::MemoryBlock ("RIFF....WAVEfmt ", 16), cab },
        { "room.ir", browserfix::IrFileBytes ("Room", 64), cab },
        { "Plexi.nam", juce::MemoryBlock ("{\"version\":", 11), nam },
        { "models.syx", browserfix::NamDump ("Plexi", "Amp"), nam },
        { "system.syx", Message (FUNC_TRANSFER_COUNT_LEGACY), firmware },
        // What it cannot tell keeps the library's refusal.
        { "noise.syx", juce::MemoryBlock ("not sysex at all", 16), {} },
        { "Crunch.blk", juce::MemoryBlock ("\x05\x00garbled", 9), {} },
        { "README", {}, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ (WhereADroppedFileGoes (c.name, c.bytes), c.said) << c.name;
}
