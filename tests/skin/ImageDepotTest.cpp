/*
 * Tests how an ImageDepot links sets of block images to block ids and finds them again. Sets are
 * added by name, AssignBlockIds then turns each name into ids, and the lookups by block or effect
 * type rely on those ids, so the assignment has to come first. The last test covers the depot's
 * cursor slots, which are independent of the sets.
 */
#include "device/family/BlockIds.h"
#include "skin/Vort3ImageDepot.h"

#include <gtest/gtest.h>

namespace
{
// Ownership passes to the depot, so the returned pointer is for comparison and reading only, and
// is valid no longer than the depot.
BLOCK_IMAGES* AddSet (ImageDepot& depot, const char* name)
{
    auto set = std::make_unique<Vort3BLOCK_IMAGES>();
    set->name = name;
    auto* raw = set.get();
    EXPECT_TRUE (depot.AddBlockImages (std::move (set)));
    return raw;
}
} // namespace

TEST (ImageDepot, AssignsTheBlockIdsOfEachKindName)
{
    Vort3ImageDepot depot;
    auto* shunt = AddSet (depot, "shunt");
    auto* amp = AddSet (depot, "Amp");
    auto* wrongCase = AddSet (depot, "amp");
    auto* inputUsb = AddSet (depot, "InputUSB");
    auto* unknown = AddSet (depot, "NotABlock");
    depot.AssignBlockIds();

    // The 64 ids run from 1024 to 1087, which is why the lookups below probe 1087 as the last hit
    // and 1088 as the first miss.
    EXPECT_EQ (shunt->blockIds.size(), 64);
    EXPECT_EQ (amp->blockIds, juce::Array<juce::uint16> ({ 58, 59 }));
    // Names match case-sensitively: "amp" gets no ids, yet the set itself stays in the depot.
    EXPECT_TRUE (wrongCase->blockIds.isEmpty());
    EXPECT_EQ (inputUsb->blockIds, juce::Array<juce::uint16> ({ 41 }));
    EXPECT_TRUE (unknown->blockIds.isEmpty());

    const struct { int blockId; BLOCK_IMAGES* set; } lookups[] = {
        { 1024, shunt }, { 1050, shunt }, { 1087, shunt }, { 1088, nullptr }, { 58, amp }, { 59, amp },
        { 60, nullptr }, { 41, inputUsb }, { 0, nullptr },
    };
    for (const auto& l : lookups)
        EXPECT_EQ (depot.FindBlockImages ((juce::uint16) l.blockId), l.set) << l.blockId;
}

TEST (ImageDepot, FindsTheSetOfAnEffectTypeThroughItsFirstBlock)
{
    Vort3ImageDepot depot;
    auto* amp = AddSet (depot, "Amp");
    depot.AssignBlockIds();

    // The type is derived from block 58 rather than written as a number, so the test does not
    // depend on how types are numbered.
    const int ampType = GetEffectType (58);
    EXPECT_EQ (depot.FindBlockImagesForEffect (ampType), amp);
    EXPECT_EQ (depot.FindBlockImagesForEffect (GetEffectType (66)), nullptr); // no Reverb set
    EXPECT_EQ (depot.FindBlockImagesForEffect (27), nullptr);                // a type without blocks
    EXPECT_EQ (depot.FindBlockImagesForEffect (-1), nullptr);
    EXPECT_EQ (depot.FindBlockImagesForEffect (9999), nullptr);
}

TEST (ImageDepot, DuplicateSetsAndRepeatedAssignmentKeepTheFirstMatch)
{
    Vort3ImageDepot depot;
    auto* first = AddSet (depot, "Delay");
    auto* second = AddSet (depot, "Delay");
    depot.AssignBlockIds();
    // A second assignment appends to the ids instead of replacing them, so the four Delay ids
    // appear twice. Lookups are unaffected, since the set added first still wins.
    depot.AssignBlockIds();

    EXPECT_EQ (first->blockIds, juce::Array<juce::uint16> ({ 70, 71, 72, 73, 70, 71, 72, 73 }));
    EXPECT_EQ (second->blockIds.size(), 8);
    EXPECT_EQ (depot.FindBlockImages (72), first);
    // A null set is refused and not stored, so the count stays at 2.
    EXPECT_FALSE (depot.AddBlockImages (nullptr));
    EXPECT_EQ (depot.GetNumBlockImages(), 2);
}

TEST (ImageDepot, ALaterCursorReplacesTheEarlierOne)
{
    Vort3ImageDepot depot;
    EXPECT_EQ (depot.GetCursor (ImageDepot::CURSOR_SWAP), nullptr);
    depot.SetCursor (ImageDepot::CURSOR_SWAP, std::make_unique<juce::MouseCursor> (juce::MouseCursor::CrosshairCursor));
    depot.SetCursor (ImageDepot::CURSOR_SWAP, std::make_unique<juce::MouseCursor> (juce::MouseCursor::CopyingCursor));
    ASSERT_NE (depot.GetCursor (ImageDepot::CURSOR_SWAP), nullptr);
    EXPECT_EQ (*depot.GetCursor (ImageDepot::CURSOR_SWAP), juce::MouseCursor (juce::MouseCursor::CopyingCursor));
    // Setting one cursor leaves the other slots empty.
    EXPECT_EQ (depot.GetCursor (ImageDepot::CURSOR_MOVE), nullptr);
}
