/*
 * Writes perform controls through a panel connected to the emulator, then reads them back as
 * single labels and as the whole of block 201. Slots of the preset live in block 201 and global
 * ones in block 1, with the same spacing of labels. Every step is asynchronous: the transport and
 * the emulator must both be idle before a read, and the panel has to be pumped until its answer
 * arrives.
 */
#include "device/link/TransferMessages.h"
#include "support/PerformRig.h"

#include <gtest/gtest.h>

namespace
{
PERFORM_ASSIGNMENT Slot (uint32_t slot, bool global, int kind, int blockId, int paramId, const char* label1,
                         const char* label2)
{
    return MakePerformSlot (kind, blockId, paramId, label1, label2, slot, global);
}
} // namespace

TEST (Vort3EmulatorPerformAnswers, AReadOfALabelsFirstCharacterAnswersTheWholeLabel)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    panel.WritePerformControl (Slot (3, false, 1, 42, 7, "Amp 1", "Gain"));
    panel.WritePerformControl (Slot (9, true, 7, 50, 1, "Sixteen chars!!!", ""));
    ASSERT_TRUE (WaitFor ([&] { return r.rig.transport.IsIdle(); }));
    ASSERT_TRUE (r.rig.emulator.WaitUntilIdle (5000));

    struct Case
    {
        int effectId, paramId;
        const char* text;
    };
    // A label takes 16 parameters and there are ten slots, so the second labels start 160 after
    // the first: 30 and 190, or 7178 and 7338. The last case is 30 + 48 + 1 = 79, the "m" of "Amp
    // 1", whose character code is 109.
    const Case cases[] = {
        { 201, 30 + 16 * 3, "Amp 1" },          // label 1 of slot 3
        { 201, 190 + 16 * 3, "Gain" },          // label 2
        { 1, 7178 + 16 * 9, "Sixteen chars!!!" }, // a full label has no 0 after it
        { 1, 7338 + 16 * 9, "" },               // an empty label
        { 201, 30 + 16 * 3 + 1, "109" },        // not a first character: the code as usual
    };
    for (const auto& c : cases)
    {
        panel.RequestParamValue (c.effectId, c.paramId);
        // The answers to the writes come in as values too; this read's is the last.
        ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] {
            return panel.GetNumPending() == 0 && ! panel.values.empty() && panel.values.back().paramId == c.paramId;
        })) << c.paramId;
        EXPECT_EQ (panel.values.back().text, c.text) << c.paramId;
    }
}

TEST (Vort3EmulatorPerformAnswers, Block201DataCarriesAllSlotValuesAndAPastedImageWritesThemBack)
{
    PanelRig r;
    auto& panel = r.MakePanel();
    panel.WritePerformControl (Slot (2, false, 2, 46, 5, "Drive", "Mode"));
    ASSERT_TRUE (WaitFor ([&] { return r.rig.transport.IsIdle(); }));
    ASSERT_TRUE (r.rig.emulator.WaitUntilIdle (5000));
    panel.RequestBlockData (201);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return ! panel.blockData.empty(); }));
    const auto values = panel.blockData.back().values;
    // Three groups of ten hold the kind, block and parameter of each slot, followed by 2 * 10 * 16
    // label characters: 30 + 320 = 350.
    ASSERT_EQ (values.size(), 350u);
    EXPECT_EQ (values[2], 2);
    EXPECT_EQ (values[12], 46);
    EXPECT_EQ (values[22], 5);
    // Slot 2 has its first label at 30 + 2 * 16 = 62. "Drive" takes five characters, so 67 holds
    // the closing 0.
    EXPECT_EQ (values[30 + 32], 'D');
    EXPECT_EQ (values[30 + 32 + 5], 0);

    // Another preset's set: the first slot a knob, the rest as read.
    auto pasted = values;
    pasted[0] = 1;
    pasted[10] = 42;
    pasted[20] = 3;
    // Three places are made for the header, first chunk and end. Inserting the second chunk at
    // index 2 moves the end's place to index 3, where it is built last.
    std::vector<juce::MidiMessage> messages (3);
    BuildBlockDataHeader (messages[0], panel.GetCodec().GetModel(), 201, (int) pasted.size());
    ASSERT_TRUE (BuildBlockDataChunk (messages[1], panel.GetCodec().GetModel(), pasted.data(), 256, 256));
    juce::MidiMessage second;
    // The first message took 256 of the 350 values, which leaves 94.
    ASSERT_TRUE (BuildBlockDataChunk (second, panel.GetCodec().GetModel(), pasted.data() + 256, 94, 94));
    messages.insert (messages.begin() + 2, second);
    BuildBlockDataEnd (messages[3], panel.GetCodec().GetModel());
    for (const auto& m : messages)
        panel.SendMessage (m);
    ASSERT_TRUE (WaitFor ([&] { return r.rig.transport.IsIdle(); }));
    ASSERT_TRUE (r.rig.emulator.WaitUntilIdle (5000));

    struct Case
    {
        int paramId, value;
    };
    // Slot 0 shows the pasted changes, while slot 2 shows that values sent back as they were read
    // stay the same.
    for (const auto& c : { Case { 0, 1 }, Case { 10, 42 }, Case { 20, 3 }, Case { 2, 2 }, Case { 12, 46 } })
        EXPECT_EQ ((int) r.EmulatorValue (201, c.paramId), c.value) << c.paramId;

    // Earlier answers would satisfy the wait below at once, so they are cleared before the
    // request.
    panel.valueEx.clear();
    panel.RequestParamValueEx (201, 10);
    ASSERT_TRUE (PanelRig::PumpUntil (panel, [&] { return ! panel.valueEx.empty(); }));
    EXPECT_EQ (panel.valueEx.back().intValue, 42);
}
