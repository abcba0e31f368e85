/*
 * Checks the jobs that work on whole presets (revert, clear, batch change and save again) by the
 * exact order of the requests they send. Each test prepares the emulator's state, runs one job and
 * compares the sent requests with a list built by hand, then looks at the state left behind. The
 * order matters because these jobs change what the device is playing and must put it back, also
 * after a failure or a cancel. A thread class that records status texts shows the progress
 * messages and can cancel a job at a chosen point.
 */
#include "device/emulator/Vort3EmulatorPresetValues.h"
#include "device/family/BlockIds.h"
#include "support/JobRequests.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kCompressor1 = 46;

/** A job thread that keeps every status text and can cancel itself after one. */
class RecordingThread final : public DeviceManagerThread
{
public:
    using DeviceManagerThread::DeviceManagerThread;
    void SetStatusText (const juce::String& text) override
    {
        {
            // The lock covers just the add. Its block ends before the cancel and the base class
            // call, so neither runs with the lock held.
            const std::lock_guard<std::mutex> lock (m_textsLock);
            m_texts.add (text);
        }
        // Any text starts with an empty string, so without the second test a thread with no prefix
        // set would cancel itself at its first status text.
        if (text.startsWith (m_cancelAfter) && m_cancelAfter.isNotEmpty())
            RequestCancel();
        DeviceManagerThread::SetStatusText (text);
    }
    juce::StringArray Texts() const
    {
        // Returns a copy made under the lock, so a test may read it while the job is still adding
        // texts.
        const std::lock_guard<std::mutex> lock (m_textsLock);
        return m_texts;
    }
    // Read without the lock, so it has to be set before the job starts.
    juce::String m_cancelAfter;

private:
    mutable std::mutex m_textsLock;
    juce::StringArray m_texts;
};

struct PresetJobs : ::testing::Test
{
    // Builds the recording thread in place of the rig's own. The services point into r, so the
    // thread must be gone before the fixture is.
    std::unique_ptr<RecordingThread> MakeThread()
    {
        DEVICE_THREAD_SERVICES services;
        services.midiProcessing = &r.rig.transport;
        services.effectManager = &r.catalogue;
        services.deviceManager = &r.device;
        return std::make_unique<RecordingThread> (r.device.info, juce::String(), services);
    }

    // Gives the job's requests as text in the order sent, starting from an empty record.
    std::vector<std::string> Run (DeviceManagerThread& thread, int32_t kind, int32_t argument)
    {
        r.rig.emulator.ClearRecords();
        EXPECT_TRUE (JobThreadRig::Run (thread, kind, argument));
        return SentRequests (r);
    }

    void SetHold (float value)
    {
        r.rig.emulator.WithState ([value] (VORT3_EMULATOR_STATE& s) { s.params[{ 1, 70 }] = { value, "" }; });
    }

    // Throws if the parameter is not there, so SetHold has to come first.
    float Hold() const { return r.rig.emulator.GetState().params.at ({ 1, 70 }).value; }

    JobThreadRig r;
};
} // namespace

TEST_F (PresetJobs, RevertHoldsParameter70AtZeroOnlyWhenItIsSet)
{
    struct Case { float hold; std::vector<std::string> expected; };
    // At 0 the job reads the parameter and reloads, with no write at all. At 3 it writes 0 before
    // the reload and 3 after it, so the value is held at 0 while the preset loads and is back at
    // the end.
    const Case cases[] = {
        { 0.0f, { Req (27, 1, 70), Req (39, 0, 0, 5) } },
        { 3.0f, { Req (27, 1, 70), Req (9, 1, 70, FloatBits (0.0f)), Req (39, 0, 0, 5), Req (9, 1, 70, FloatBits (3.0f)) } },
    };
    for (const auto& c : cases)
    {
        SetHold (c.hold);
        auto thread = MakeThread();
        const auto sent = Run (*thread, DM_JOB_REVERT_PRESET, 5);
        EXPECT_EQ (AsExpected (sent, c.expected), c.expected) << c.hold;
        EXPECT_EQ (Hold(), c.hold);
        EXPECT_EQ (r.rig.emulator.GetState().presets.current, 5);
    }
    EXPECT_TRUE (MakeThread()->Texts().isEmpty());
}

// Issue 8: a reload the device refuses must not leave parameter 70 switched off.
TEST_F (PresetJobs, AFailedRevertRestoresParameter70)
{
    SetHold (2.0f);
    auto thread = MakeThread();
    // The write of 2 still follows the refused load, so the way back does not depend on the
    // reload's success.
    const auto sent = Run (*thread, DM_JOB_REVERT_PRESET, 100000); // no such preset: refused
    const std::vector<std::string> expected { Req (27, 1, 70), Req (9, 1, 70, FloatBits (0.0f)), Req (39, 0, 0),
                                              Req (9, 1, 70, FloatBits (2.0f)) };
    EXPECT_EQ (AsExpected (sent, expected), expected);
    EXPECT_EQ (Hold(), 2.0f);
    EXPECT_TRUE (thread->Texts().contains ("Reverting preset..."));
}

TEST_F (PresetJobs, ClearingAPresetEmptiesTheGridBlocksAndNames)
{
    // Starts with values that differ from the cleared ones in the first cell, a later cell, the
    // name, a scene name and a channel, so each step of the job leaves a visible change.
    r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.edit.current.cells[0] = kCompressor1;
        s.edit.current.cells[30] = 47;
        s.edit.current.name = "Old";
        s.edit.current.sceneNames[3] = "Solo";
        s.blocks[2].channel = 3;
    });
    auto thread = MakeThread();
    const auto sent = Run (*thread, DM_JOB_CLEAR_PRESET, 0);

    std::vector<std::string> expected;
    // Each of the 84 cells is selected and then emptied, two requests per cell. The selection goes
    // back to cell 0 afterwards.
    for (int cell = 0; cell < 84; ++cell)
    {
        expected.push_back (Req (48, 0, 0, cell));
        expected.push_back (Req (51, 0, 0));
    }
    expected.push_back (Req (48, 0, 0, 0));
    for (int id : { 2, 201 })
    {
        expected.push_back (Req (1, id, 0));
        // The reset acts on the channel selected just before it, so each channel needs its own
        // pair of requests. Selecting channel 0 at the end is what brings block 2 from channel 3
        // to 0.
        for (int ch = 0; ch < GetChannelCount (GetEffectType ((uint16_t) id)); ++ch)
        {
            expected.push_back (Req (22, id, 0, ch));
            expected.push_back (Req (52, id, 0));
        }
        expected.push_back (Req (22, id, 0, 0));
    }
    expected.push_back (Req (40, 0, 0));
    for (int scene = 0; scene < 8; ++scene)
        expected.push_back (Req (43, 0, scene));
    EXPECT_EQ (AsExpected (sent, expected), expected);

    const auto state = r.rig.emulator.GetState();
    EXPECT_EQ (state.edit.current.cells[0], 0u);
    EXPECT_EQ (state.edit.current.cells[30], 0u);
    EXPECT_EQ (state.edit.current.name, "<EMPTY>");
    EXPECT_TRUE (state.edit.current.sceneNames[3].isEmpty());
    EXPECT_EQ (state.blocks.at (2).channel, 0);
}

TEST_F (PresetJobs, BatchSetsEveryChannelOfEachPresetAndStoresIt)
{
    // Starts on preset 7, scene 2, which are not the defaults a job would land on by chance; both
    // must be back at the end.
    r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) {
        s.edit.current.cells[0] = kCompressor1;
        s.presets.current = 7;
        s.edit.currentScene = 2;
        s.blocks[kCompressor1].channel = 1;
        for (int p : { 10, 11, 12 })
        {
            VORT3_EMULATOR_EDIT::PRESET stored;
            stored.cells[0] = kCompressor1;
            // Channel 1 rather than 0, so a job that simply went back to the first channel would
            // fail.
            stored.values.blocks[kCompressor1].channel = 1; // each plays the compressor on B
            s.edit.stored[p] = stored;
        }
    });
    auto thread = MakeThread();
    PARAM_SET set;
    set.effectId = kCompressor1;
    set.paramId = 4;
    set.action = 9;
    set.value = 0.5f;
    // The -1 asks for all channels.
    thread->SetBatchParams ({ 10, 11, 12 }, -1, set);
    const auto sent = Run (*thread, DM_JOB_BATCH_SET_PARAM, 0);

    std::vector<std::string> expected { Req (46, 0, 0), Req (1, kCompressor1, 0) };
    // For each preset: load it, ask for the block's channel, select and write the four channels,
    // go back to channel 1, store. The channel has to be restored before the store, or the preset
    // would be saved playing channel 3.
    for (int preset : { 10, 11, 12 })
    {
        expected.push_back (Req (39, 0, 0, preset));
        expected.push_back (Req (23, kCompressor1, 0));
        for (int ch = 0; ch < 4; ++ch)
        {
            expected.push_back (Req (22, kCompressor1, 0, ch));
            expected.push_back (Req (9, kCompressor1, 4, FloatBits (0.5f)));
        }
        expected.push_back (Req (22, kCompressor1, 0, 1));
        expected.push_back (Req (38, 0, 0, preset));
    }
    // After the last store the starting preset is loaded again, and then its scene, since the load
    // comes before anything that belongs to the preset.
    expected.push_back (Req (39, 0, 0, 7));
    expected.push_back (Req (36, 0, 1, 2));
    EXPECT_EQ (AsExpected (sent, expected), expected);
    // That is 2 requests up front, 12 for each of 3 presets and 2 to go back, 40 in all.
    EXPECT_EQ (sent.size(), 2u + 3u * 12u + 2u);
    EXPECT_FALSE (thread->HasJobFailed());

    const auto texts = thread->Texts();
    // The preset number is padded to three digits, and the count in brackets starts at 1.
    EXPECT_TRUE (texts.contains ("Updating preset 010 (1 of 3)..."));
    EXPECT_TRUE (texts.contains ("Updating preset 012 (3 of 3)..."));
    const auto state = r.rig.emulator.GetState();
    EXPECT_EQ (state.presets.current, 7);
    EXPECT_EQ (state.edit.currentScene, 2);
    // Every channel of each preset written holds the value as sent; preset 7, loaded
    // again, holds its own values rather than the last written preset's.
    for (int preset : { 10, 11, 12 })
        for (int ch = 0; ch < 4; ++ch)
        {
            VORT3_EMULATOR_EDITING::STORED stored;
            ASSERT_TRUE (GetVort3EmulatorStoredValue (state, preset, kCompressor1, ch, 4, stored)) << preset << "/" << ch;
            EXPECT_EQ (stored.raw, 0.5f) << preset << "/" << ch;
        }
    // The edit buffer holds no value for the parameter, so the last batch write did not survive
    // the reload of preset 7.
    EXPECT_EQ (state.params.count ({ kCompressor1, 4 }), 0u);
}

TEST_F (PresetJobs, ABatchStopsTalkingAtTheFirstFailure)
{
    r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.edit.current.cells[0] = kCompressor1; });
    auto thread = MakeThread();
    // The parameter id and value are left as they are, because the job fails before it writes
    // anything.
    PARAM_SET set;
    set.effectId = kCompressor1;
    set.action = 9;
    thread->SetBatchParams ({ 100000, 11 }, 0, set); // the first preset does not exist
    const auto sent = Run (*thread, DM_JOB_BATCH_SET_PARAM, 0);
    // Nothing follows the refused load: no write, no store and no second preset.
    const std::vector<std::string> expected { Req (46, 0, 0), Req (1, kCompressor1, 0), Req (39, 0, 0, 100000) };
    EXPECT_EQ (AsExpected (sent, expected), expected);
    // The job still goes through the rest of its list and reports preset 011, but sends nothing
    // for it.
    EXPECT_TRUE (thread->Texts().contains ("Updating preset 011 (2 of 2)..."));
    EXPECT_TRUE (thread->HasJobFailed()); // so the operation does not end as a success
}

TEST_F (PresetJobs, ResaveNumbersFollowThePresetCountAndCancelKeepsTheStartingPreset)
{
    // The width follows the number of presets: 1024 gives four digits and 512 gives three.
    struct Case { uint16_t presets; const char* first; };
    const Case cases[] = { { 1024, "Saving preset 0000 (1 of 1024)..." }, { 512, "Saving preset 000 (1 of 512)..." } };
    for (const auto& c : cases)
    {
        r.SetFirmware (20, 0, c.presets);
        r.rig.emulator.WithState ([] (VORT3_EMULATOR_STATE& s) { s.presets.current = 3; });
        auto thread = MakeThread();
        // Cancels at the first saving text. Preset 0 is still loaded and stored as a whole, preset
        // 1 is not begun, and the job goes back to preset 3, so a cancel neither leaves a preset
        // half done nor changes the one in use.
        thread->m_cancelAfter = "Saving preset";
        const auto sent = Run (*thread, DM_JOB_RESAVE_ALL_PRESETS, 0);
        const std::vector<std::string> expected { Req (46, 0, 0), Req (39, 0, 0, 0), Req (38, 0, 0, 0), Req (39, 0, 0, 3) };
        EXPECT_EQ (AsExpected (sent, expected), expected) << c.presets;
        const auto texts = thread->Texts();
        EXPECT_TRUE (texts.contains (c.first)) << texts.joinIntoString ("|");
        EXPECT_TRUE (texts.contains ("Restoring the starting preset..."));
        EXPECT_EQ (r.rig.emulator.GetState().presets.current, 3);
    }
}
