/*
 * Times two ways of cutting a byte stream into SysEx messages, and the parameter codec's encoding
 * and decoding. Both splitters get the same stream, one preset repeated up to the wanted size, so
 * their byte rates and message counts can be compared. Streams and replies are made before the
 * timed loops, which leaves only the splitter's or codec's own work in the measurement.
 */
#include "device/link/ParamMessageCodec.h"
#include "device/link/SysExMessageSplitter.h"
#include "device/link/SysExUtils.h"
#include "device/link/TransferMessages.h"

#include <benchmark/benchmark.h>

#include <vector>

// Splitting preset-dump streams of 10 and 50 MB must scale linearly; the parameter
// codec handles 100,000 messages per iteration.
namespace
{
constexpr int kParamMessages = 100000;

// Header, three full data chunks and the end: one preset of a model-16 device. Made
// anew for each run, outside the timed loop: a cache in a static would outlive the
// leak detector's count of the blocks it holds.
juce::MemoryBlock PresetStream (int megabytes)
{
    juce::MemoryBlock stream;

    std::vector<uint16_t> words (3000);
    // The factor is odd, so the 3000 words cut to 16 bits all differ.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = (uint16_t) (i * 40503u);
    // Each builder call overwrites this one message, so its bytes must be appended before the next
    // is built.
    juce::MidiMessage m;
    juce::MemoryBlock preset;
    BuildPresetDumpHeader (m, 0x10, 0, 1, (int) words.size());
    preset.append (m.getRawData(), (size_t) m.getRawDataSize());
    // 3000 words go out as 1024, 1024 and 952, so a preset is five messages with its header and
    // end.
    for (size_t i = 0; i < words.size(); i += 1024)
    {
        BuildPresetDumpData (m, 0x10, words.data() + i, (int) juce::jmin ((size_t) 1024, words.size() - i));
        preset.append (m.getRawData(), (size_t) m.getRawDataSize());
    }
    // The checksum covers all the words of the preset, not just the last chunk.
    BuildPresetDumpEnd (m, 0x10, ComputeXorChecksum16 (words.data(), (int) words.size()));
    preset.append (m.getRawData(), (size_t) m.getRawDataSize());

    const size_t target = (size_t) megabytes * 1024 * 1024;
    // copyFrom does not grow the block, so the room must be there first. The last copy starts
    // below the target and may run past it by almost one preset, hence the extra.
    stream.ensureSize (target + preset.getSize());
    size_t used = 0;
    while (used < target)
    {
        stream.copyFrom (preset.getData(), (int) used, preset.getSize());
        used += preset.getSize();
    }
    // Cuts off the unused room, so the stream ends on a whole message.
    stream.setSize (used);
    return stream;
}

void BM_SysExMessageSplitter (benchmark::State& state)
{
    const auto stream = PresetStream ((int) state.range (0));
    int64_t messages = 0;
    for (auto _ : state)
    {
        // The splitter moves through its data as messages are taken, so each pass starts with a
        // new one.
        SysExMessageSplitter splitter;
        splitter.SetData (stream.getData(), (int) stream.getSize(), 0x10);
        juce::MemoryBlock message;
        while (splitter.GetNextMessage (message))
            ++messages;
        benchmark::DoNotOptimize (message.getData());
    }
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) stream.getSize());
    // The count runs over all iterations and is divided here; BM_SplitSysExMessages keeps only the
    // last pass's count and needs no division.
    state.counters["messages"] = benchmark::Counter ((double) messages / (double) state.iterations());
    // The linear fit uses the stream's real size in bytes instead of the argument in megabytes.
    state.SetComplexityN ((int64_t) stream.getSize());
}

void BM_SplitSysExMessages (benchmark::State& state)
{
    const auto stream = PresetStream ((int) state.range (0));
    size_t pieces = 0;
    for (auto _ : state)
    {
        std::vector<juce::MemoryBlock> out;
        SplitSysExMessages (stream, 0xFF, 0x10, out);
        pieces = out.size();
        benchmark::DoNotOptimize (out.data());
    }
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) stream.getSize());
    state.counters["messages"] = benchmark::Counter ((double) pieces);
    state.SetComplexityN ((int64_t) stream.getSize());
}

void BM_ParamMessageEncode (benchmark::State& state)
{
    ParamMessageCodec codec;
    juce::MidiMessage m;
    int64_t bytes = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < kParamMessages; ++i)
        {
            // The masks keep the numbers within 0 to 1023 and 0 to 16383: i = 20000 gives 544 and
            // 3616.
            codec.BuildParamAction (m, i & 0x3FF, i & 0x3FFF, 82, (float) i * 0.001f);
            bytes += m.getRawDataSize();
        }
        benchmark::DoNotOptimize (m.getRawData());
    }
    // Already a total over the iterations, as it is summed from each message's own size.
    state.SetBytesProcessed (bytes);
    state.SetItemsProcessed ((int64_t) state.iterations() * kParamMessages);
}

void BM_ParamMessageDecode (benchmark::State& state)
{
    ParamMessageCodec builder;
    std::vector<juce::MidiMessage> replies;
    PARAM_MESSAGE record {};
    record.action = 82;
    record.dataLength = 8;
    // Seven characters and the closing zero, which dataLength counts too.
    std::memcpy (record.data, "0.50 dB", 8);
    for (int i = 0; i < 1000; ++i)
    {
        record.effectId = i;
        record.paramId = i * 3;
        juce::MidiMessage m;
        builder.BuildParamMessageFrame (&m, &record);
        replies.push_back (m);
    }

    ParamMessageCodec codec;
    int64_t bytes = 0;
    int e = 0, p = 0;
    float v = 0;
    juce::String text;
    for (auto _ : state)
    {
        for (int i = 0; i < kParamMessages; ++i)
        {
            // The 1000 prepared replies are gone through 100 times in each iteration, so the ids
            // change from one message to the next.
            const auto& reply = replies[(size_t) (i % 1000)];
            codec.ReadSetParamReply (&reply, e, p, v, text);
            bytes += reply.getRawDataSize();
        }
        benchmark::DoNotOptimize (text.toRawUTF8());
    }
    state.SetBytesProcessed (bytes);
    state.SetItemsProcessed ((int64_t) state.iterations() * kParamMessages);
}
} // namespace

// Complexity fits the times at both sizes to a straight line through the N that each run sets.
BENCHMARK (BM_SysExMessageSplitter)->Arg (10)->Arg (50)->Unit (benchmark::kMillisecond)->Complexity (benchmark::oN);
BENCHMARK (BM_SplitSysExMessages)->Arg (10)->Arg (50)->Unit (benchmark::kMillisecond)->Complexity (benchmark::oN);
BENCHMARK (BM_ParamMessageEncode)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ParamMessageDecode)->Unit (benchmark::kMillisecond);
