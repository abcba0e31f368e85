/*
 * Exercises the jobs that copy, paste, move and clear foot switches and layouts, by comparing the
 * emulator's parameters before and after. The helpers turn a layout and switch number into block
 * and parameter ids and write or read the emulator's state directly, so setting up a test sends no
 * messages. Run hands a job its input, clears the message record, waits for the job and returns
 * the thread, from which copied switches are then fetched. A switch's override is kept apart from
 * its tap and hold functions and belongs to the current preset.
 */
#include "device/family/PedlParamIds.h"
#include "support/JobRequests.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
// The settings of one switch function in plain form. The label is a zero-ended string, and
// links[k] belongs to link number k + 1.
struct FIELDS
{
    int category, function, display;
    const char* label;
    int values[6];
    int ring;
    int links[4];
};

struct PedlJobs : ::testing::Test
{
    void SetParam (uint16_t block, uint16_t param, float value)
    {
        r.rig.emulator.WithState ([=] (VORT3_EMULATOR_STATE& s) { s.params[{ block, param }] = { value, "" }; });
    }

    // A parameter that was never set reads as 0, so it cannot be told from one written as 0. Tests
    // of cleared fields therefore set other values first.
    float Param (uint16_t block, uint16_t param) const
    {
        const auto state = r.rig.emulator.GetState();
        const auto it = state.params.find ({ block, param });
        return it != state.params.end() ? it->second.value : 0.0f;
    }

    void SetTap (int layout, int sw, const FIELDS& f)
    {
        // Each lookup below overwrites both ids, so every write has to follow its own lookup.
        uint16_t b = 0, p = 0;
        PedlSwitchCategoryParam (true, layout, sw, b, p);
        SetParam (b, p, (float) f.category);
        PedlSwitchFunctionParam (true, layout, sw, b, p);
        SetParam (b, p, (float) f.function);
        PedlSwitchDisplayParam (true, layout, sw, b, p);
        SetParam (b, p, (float) f.display);
        PedlSwitchLabelParam (true, layout, sw, b, p);
        // A label takes one parameter per character: "Boost" fills p to p + 4. The ending zero is
        // not written, and the places after it read as 0 if nothing else was there.
        for (int i = 0; f.label[i] != 0; ++i)
            SetParam (b, (uint16_t) (p + i), (float) f.label[i]);
        for (int i = 0; i < 6; ++i)
        {
            PedlSwitchValueParam (true, layout, sw, i, b, p);
            SetParam (b, p, (float) f.values[i]);
        }
        PedlSwitchRingColorParam (layout, sw, b, p);
        SetParam (b, p, (float) f.ring);
        for (int k = 0; k < 4; ++k)
        {
            // Links are numbered from 1, unlike the values above, which count from 0.
            PedlLayoutLinkParam (true, layout, sw, k + 1, b, p);
            SetParam (b, p, (float) f.links[k]);
        }
    }

    /** The tap fields as the device holds them now. */
    std::vector<float> TapOnDevice (int layout, int sw) const
    {
        // Collects 3 + 11 + 6 + 1 + 4 = 25 numbers in a fixed order, so two switches can be
        // compared as whole vectors. Reading 11 label places also shows characters left behind
        // after a short label.
        std::vector<float> out;
        uint16_t b = 0, p = 0;
        PedlSwitchCategoryParam (true, layout, sw, b, p);
        out.push_back (Param (b, p));
        PedlSwitchFunctionParam (true, layout, sw, b, p);
        out.push_back (Param (b, p));
        PedlSwitchDisplayParam (true, layout, sw, b, p);
        out.push_back (Param (b, p));
        PedlSwitchLabelParam (true, layout, sw, b, p);
        for (int i = 0; i < 11; ++i)
            out.push_back (Param (b, (uint16_t) (p + i)));
        for (int i = 0; i < 6; ++i)
        {
            PedlSwitchValueParam (true, layout, sw, i, b, p);
            out.push_back (Param (b, p));
        }
        PedlSwitchRingColorParam (layout, sw, b, p);
        out.push_back (Param (b, p));
        for (int k = 0; k < 4; ++k)
        {
            PedlLayoutLinkParam (true, layout, sw, k + 1, b, p);
            out.push_back (Param (b, p));
        }
        return out;
    }

    // Sets the override in the preset's own parameters, which hold no part of the tap or hold
    // function.
    void SetOverride (int layout, int sw, int value)
    {
        uint16_t b = 0, p = 0;
        PresetPedlSwitchParam (layout, sw, b, p);
        SetParam (b, p, (float) value);
    }

    float Override (int layout, int sw) const
    {
        uint16_t b = 0, p = 0;
        PresetPedlSwitchParam (layout, sw, b, p);
        return Param (b, p);
    }

    // The input must be set before the job starts. Clearing the records last means that later
    // counts cover the job's own messages and nothing earlier.
    std::unique_ptr<Vort3DeviceManagerThread> Run (int32_t kind, const DM_JOB_ARGUMENT& argument,
                                                   const juce::Array<PEDL_SWITCH>* switches = nullptr,
                                                   const juce::Array<PEDL_LAYOUT>* layouts = nullptr)
    {
        auto thread = r.MakeThread();
        if (switches != nullptr)
            thread->SetSwitches (*switches);
        if (layouts != nullptr)
            thread->SetLayouts (*layouts);
        r.rig.emulator.ClearRecords();
        EXPECT_TRUE (JobThreadRig::Run (*thread, kind, argument));
        return thread;
    }

    JobThreadRig r;
    // The fields are mostly different from each other and from 0, so a swapped or skipped field
    // shows. The -2 checks that a sign survives the trip.
    const FIELDS boost { 3, 5, 1, "Boost", { 1, 2, 3, -2, 5, 6 }, 7, { 2, 0, 8, 1 } };
};
} // namespace

TEST_F (PedlJobs, ReadingALayoutSwitchCostsItsFieldsAndLinks)
{
    struct Case { bool views; size_t requests; };
    // tap 19 (15 without views), hold 18 (14), the override 1
    for (const auto& c : { Case { true, 38 }, Case { false, 30 } })
    {
        // Set before Run makes the thread. Without views the four links of both functions are not
        // read, which accounts for 38 - 30 = 8 requests.
        r.device.linkViews = c.views;
        auto thread = Run (DM_JOB_COPY_SWITCH, SWITCH_REF_ARGS { 1, 2 });
        EXPECT_EQ (r.rig.emulator.GetReceived().size(), c.requests) << c.views;
        juce::Array<PEDL_SWITCH> switches;
        thread->GetSwitches (switches);
        ASSERT_EQ (switches.size(), 1);
        EXPECT_EQ (switches[0].tap.valid, 1);
        EXPECT_EQ (switches[0].hold.valid, 1);
    }
}

TEST_F (PedlJobs, CopyThenPasteOfASwitchReproducesIt)
{
    SetTap (1, 2, boost);
    SetOverride (1, 2, 4);
    auto copy = Run (DM_JOB_COPY_SWITCH, SWITCH_REF_ARGS { 1, 2 });
    juce::Array<PEDL_SWITCH> switches;
    copy->GetSwitches (switches);
    ASSERT_EQ (switches.size(), 1);
    // Checking the copy on its own tells a bad read from a bad paste.
    EXPECT_EQ (switches[0].tap.label, "Boost");
    EXPECT_EQ (switches[0].tap.values[3], -2);
    EXPECT_EQ (switches[0].override, 4);

    Run (DM_JOB_PASTE_SWITCH, SWITCH_REF_ARGS { 4, 9 }, &switches);
    EXPECT_EQ (TapOnDevice (4, 9), TapOnDevice (1, 2));
    EXPECT_EQ (Override (4, 9), 4.0f);
}

// Issue 8: a stop request in the middle of reading a switch function must not leave
// the part read so far marked as a whole, valid function.
TEST_F (PedlJobs, AStopDuringASwitchReadLeavesItInvalid)
{
    SetTap (0, 0, boost);
    uint16_t block = 0, linkParam = 0;
    // Link 2 comes late in the read, after the category, so the function is partly filled when the
    // device stops answering.
    ASSERT_TRUE (PedlLayoutLinkParam (true, 0, 0, 2, block, linkParam));
    std::atomic<bool> reached { false };
    const auto plain = r.rig.emulator.FindParamHandler (27);
    // Passes each request on to the normal handler except the one for this link. The normal
    // handler is captured by value, and it is put back before the paste.
    r.rig.emulator.SetParamHandler (27, [&, plain] (const juce::MidiMessage& m, VORT3_EMULATOR_STATE& s) {
        PARAM_MESSAGE asked {};
        ParamMessageCodec codec;
        if (codec.ReadParamMessage (&m, &asked) && asked.paramId == linkParam)
        {
            reached = true;
            return juce::Array<juce::MidiMessage>(); // the device falls silent here
        }
        return plain (m, s);
    });

    auto thread = r.MakeThread();
    // Started without waiting, because the stop has to arrive while the job is still running.
    ASSERT_TRUE (thread->StartJob (DM_JOB_COPY_SWITCH, SWITCH_REF_ARGS { 0, 0 }));
    ASSERT_TRUE (WaitFor ([&] { return reached.load(); }));
    // The stop is requested before the clock moves, so the job finds it as soon as the request
    // times out.
    thread->signalThreadShouldExit();
    r.rig.Advance (3001); // the request in flight ends by its time-out
    ASSERT_TRUE (WaitFor ([&] { return ! thread->isThreadRunning(); }));

    juce::Array<PEDL_SWITCH> switches;
    thread->GetSwitches (switches);
    ASSERT_EQ (switches.size(), 1);
    EXPECT_EQ (switches[0].tap.category, 3); // read before the stop
    EXPECT_EQ (switches[0].tap.valid, 0);
    EXPECT_EQ (switches[0].hold.valid, 0);

    // An invalid function is skipped by the paste.
    r.rig.emulator.SetParamHandler (27, plain);
    // Neither function is valid, so the paste has only the override left to write.
    Run (DM_JOB_PASTE_SWITCH, SWITCH_REF_ARGS { 5, 1 }, &switches);
    EXPECT_TRUE (r.Received (9).size() == 1u); // only the override
}

TEST_F (PedlJobs, MovingASwitchCopiesItAndClearsTheOld)
{
    SetTap (2, 5, boost);
    SetOverride (2, 5, 6);
    // Kept now because the move empties the old switch.
    const auto before = TapOnDevice (2, 5);
    Run (DM_JOB_MOVE_SWITCH, SWITCH_MOVE_ARGS { 2, 5, 3, 1 });
    EXPECT_EQ (TapOnDevice (2, 3), before);
    EXPECT_EQ (Override (2, 3), 6.0f);
    const auto cleared = TapOnDevice (2, 5);
    // All 25 fields read 0, while a cleared override is -1.
    EXPECT_EQ (cleared, std::vector<float> (cleared.size(), 0.0f));
    EXPECT_EQ (Override (2, 5), -1.0f);
}

// Layouts run from 0 to 8. Starting at 7, Alpha goes to 7 and Beta to 8, and Gamma has no place
// left and is dropped without disturbing the others.
TEST_F (PedlJobs, PastingThreeLayoutsFromSevenWritesSevenAndEight)
{
    juce::Array<PEDL_LAYOUT> layouts;
    for (const char* name : { "Alpha", "Beta", "Gamma" })
    {
        PEDL_LAYOUT l;
        l.valid = 1;
        l.name = name;
        layouts.add (l);
    }
    Run (DM_JOB_PASTE_LAYOUTS, 7, nullptr, &layouts);
    std::vector<float> firstChars;
    for (int layout = 0; layout < 9; ++layout)
    {
        uint16_t b = 0, p = 0;
        PedlLayoutNameParam (layout, b, p);
        firstChars.push_back (Param (b, p));
    }
    EXPECT_EQ (firstChars, (std::vector<float> { 0, 0, 0, 0, 0, 0, 0, 'A', 'B' }));
}

// Issue 114: importing all layouts wrote every switch's override into the current preset.
TEST_F (PedlJobs, OnlyAPasteOfOneNamedLayoutWritesThePresetsOverrides)
{
    // First -1 means a paste of all nine layouts, which must leave the override at 2. First 4
    // pastes one layout into number 4, which brings its override of 6 along.
    struct Case { int32_t first; float expected; };
    for (const auto& c : { Case { -1, 2.0f }, Case { 4, 6.0f } })
    {
        juce::Array<PEDL_LAYOUT> layouts;
        for (int n = 0; n < (c.first < 0 ? 9 : 1); ++n)
        {
            PEDL_LAYOUT l;
            l.valid = 1;
            l.name = "Layout " + juce::String (n + 1);
            for (auto& sw : l.switches)
                sw.override = 6;
            layouts.add (l);
        }
        // Set again in each case, so neither result depends on the one before.
        SetOverride (4, 3, 2);
        Run (DM_JOB_PASTE_LAYOUTS, c.first, nullptr, &layouts);
        EXPECT_EQ (Override (4, 3), c.expected) << "paste from " << c.first;
    }
}

TEST_F (PedlJobs, ClearingLayoutEightResetsItsNameParameters)
{
    Run (DM_JOB_CLEAR_LAYOUTS, 8);
    const auto resets = r.Received (15);
    // At least 32, as other resets may follow the name. The check also protects the indexing
    // below.
    ASSERT_GE (resets.size(), 32u);
    for (int i = 0; i < 32; ++i)
    {
        // The name is 32 parameters in a row, 2200 to 2231 of block 199, and they are reset first
        // and in order.
        EXPECT_EQ (resets[(size_t) i].effectId, 199);
        EXPECT_EQ (resets[(size_t) i].paramId, 2200 + i);
    }
}

// Argument -1 asks for all the preset's switches. No override was set, which the job gives as -1.
TEST_F (PedlJobs, CopyingEveryPresetSwitchGivesTwentyFourRecords)
{
    auto thread = Run (DM_JOB_COPY_PRESET_SWITCHES, -1);
    juce::Array<PEDL_SWITCH> switches;
    thread->GetSwitches (switches);
    ASSERT_EQ (switches.size(), 24);
    for (const auto& s : switches)
    {
        EXPECT_EQ (s.override, -1);
        EXPECT_EQ (s.tap.valid, 1);
    }
}
