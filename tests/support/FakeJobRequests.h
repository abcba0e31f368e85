/*
 * Lets a device job run to its end on the calling thread by answering each request at once. Nearly
 * every request method builds a text line and returns what Log says, so one log serves for
 * checking the order of calls, for choosing which fail through `refused`, and for ending the job
 * through `exitAfter`. Nothing is simulated behind the answers: changing a preset or setting a
 * parameter does not alter `status` or later reads. A test therefore sets the fields before it
 * starts the job.
 */
#pragma once

#include "device/manager/jobs/DeviceJobRequests.h"

#include <algorithm>
#include <string>
#include <vector>

/** The requests of a device job answered from a script, with no thread or device: each
    call is logged ("change 10", "set 70 3 9 1", "store 10", "send 42", ...), a call
    whose log line is in `refused` fails, and once the call `exitAfter` was logged the
    job is told to exit. Runs on the test's thread. */
class FakeJobRequests final : public DeviceJobRequests
{
public:
    FakeJobRequests()
    {
        info.model = 0x10;
        // The codec keeps its own model, so a test that changes `info.model` later has to call
        // SetModel again for the two to agree.
        codec.SetModel (info.model);
    }

    const DM_JOB_ARGUMENT& GetJobArgument() const override { return argument; }
    const DEVICE_INFO& GetDeviceInfo() const override { return info; }
    ParamMessageCodec& Codec() override { return codec; }
    // The whole line must match, and since the log only grows here, the answer stays true once it
    // has become true. A refused call counts as well, because it is logged before it fails.
    bool ShouldExit() const override { return exitAfter.empty() ? false : std::find (log.begin(), log.end(), exitAfter) != log.end(); }
    bool IsCancelRequested() const override { return false; }
    void SetStatusText (const juce::String& text) override { statusTexts.add (text); }
    void SetStepProgress (int, int) override {}

    bool RequestAndWait (const juce::MidiMessage&, juce::MidiMessage&) override { return Log ("request"); }
    bool RequestAccepted (const juce::MidiMessage&, PARAM_MESSAGE*) override { return Log ("accepted"); }
    bool SetParamAndWait (int effectId, int paramId, int action, float value) override
    {
        // The value is cut to an integer for the log: 1.0 and 1.9 both end the line in 1, so such
        // a pair cannot be told apart or refused separately.
        return Log ("set " + Numbers ({ effectId, paramId, action, (int) value }));
    }
    bool SetParamValueAndWait (int effectId, int paramId, float value) override
    {
        return Log ("value " + Numbers ({ effectId, paramId, (int) value }));
    }
    bool GetParamAndWait (int effectId, int paramId, int32_t& value) override
    {
        // Outputs are set before the log decides, so a refused read also leaves 0 behind rather
        // than the caller's old value.
        value = 0;
        return Log ("get " + Numbers ({ effectId, paramId }));
    }
    bool GetParamTextAndWait (int effectId, int paramId, float& value, juce::String& text) override
    {
        value = 0.0f;
        text = {};
        return Log ("text " + Numbers ({ effectId, paramId }));
    }
    bool ChangePresetAndWait (int preset) override { return Log ("change " + std::to_string (preset)); }
    bool StorePresetAndWait (int preset) override { return Log ("store " + std::to_string (preset)); }
    bool SetSceneNameAndWait (int scene, const juce::String&) override { return Log ("scene name " + std::to_string (scene)); }
    bool SetBlockChannelAndWait (int blockId, int channel) override
    {
        return Log ("channel " + Numbers ({ blockId, channel }));
    }
    bool GetBlockChannelAndWait (int blockId, int& channel) override
    {
        channel = currentChannel;
        return Log ("get channel " + std::to_string (blockId));
    }
    bool ReadBlockState (int blockId, BLOCK_STATE& state) override
    {
        // Only this word is written; the rest of the state keeps what the caller put there.
        state.words[6] = (uint32_t) channels;
        return Log ("state " + std::to_string (blockId));
    }
    bool ReadBlockDataAndWait (int blockId, BLOCK_DATA&, juce::MemoryBlock*) override
    {
        return Log ("data " + std::to_string (blockId));
    }
    bool GetModifierAndWait (int blockId, int paramId, int32_t& modifier) override
    {
        modifier = 0;
        return Log ("modifier " + Numbers ({ blockId, paramId }));
    }
    bool AssignModifierAndWait (int blockId, int paramId, int32_t& modifier) override
    {
        modifier = 0;
        return Log ("assign " + Numbers ({ blockId, paramId }));
    }
    bool SendMessagesAndWait (const juce::MemoryBlock& image) override
    {
        // Logged with the block the image's header addresses.
        BLOCK_DATA data;
        // An image that does not parse is logged as "send -1" and still succeeds unless that line
        // is refused.
        const int block = ParseBlockDataMessages (image, data) ? data.blockId : -1;
        return Log ("send " + std::to_string (block));
    }
    bool ReadPresetStatus (bool) override { return Log ("status"); }
    // Not logged and always successful, so it cannot be refused; ReadPresetStatus is the call to
    // refuse.
    bool GetWorkingStatus (PRESET_STATUS& out) const override
    {
        out = status;
        return true;
    }
    void InvalidateWorkingStatus() override {}

    /** The logged lines that start with the prefix. */
    std::vector<std::string> Calls (const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& line : log)
            if (line.rfind (prefix, 0) == 0)
                out.push_back (line);
        return out;
    }

    DM_JOB_ARGUMENT argument;
    DEVICE_INFO info;
    ParamMessageCodec codec;
    PRESET_STATUS status {};
    int channels = 1;        // of every block ReadBlockState reads
    int currentChannel = 0;  // the channel GetBlockChannelAndWait answers
    std::string exitAfter;   // the job is told to exit once this call was made
    std::vector<std::string> refused;
    std::vector<std::string> log;
    juce::StringArray statusTexts;

private:
    bool Log (const std::string& line)
    {
        // Logged before the refusal check, so failed attempts show up in the log too. A refused
        // line fails each time it is made, which means a job that retries sees the same failure
        // again.
        log.push_back (line);
        for (const auto& r : refused)
            if (r == line)
                return false;
        return true;
    }

    static std::string Numbers (std::initializer_list<int> values)
    {
        std::string out;
        for (const int v : values)
            out += (out.empty() ? "" : " ") + std::to_string (v);
        return out;
    }
};
