#pragma once

#include "device/link/ParamMessageCodec.h"
#include "support/DispatchUntil.h"
#include "support/JobThreadRig.h"

#include <string>
#include <vector>

/** What a job sent, in order: "action effect param value" for parameter messages (the
    value as the integer field), "f<function>" for the others. */
inline std::vector<std::string> SentRequests (const JobThreadRig& r)
{
    std::vector<std::string> out;
    ParamMessageCodec codec;
    for (const auto& m : r.rig.emulator.GetReceived())
    {
        int32_t action = 0;
        auto record = std::make_unique<PARAM_MESSAGE>();
        if (ParamMessageCodec::ReadParamMessageAction (m, action) && codec.ReadParamMessage (&m, record.get()))
            out.push_back (juce::String::formatted ("%d %d %d %d", record->action, record->effectId, record->paramId,
                                                    record->value).toStdString());
        else
            out.push_back (juce::String::formatted ("f%d", m.getRawDataSize() > 5 ? m.getRawData()[5] : 0).toStdString());
    }
    return out;
}

/** A request as SentRequests writes it; a request without a value field of its own
    (the codec leaves the field as it was) is written with Any and matches every value. */
constexpr int Any = 0x7FFFFFFF;
inline std::string Req (int action, int effect, int param, int value = Any)
{
    return (juce::String::formatted ("%d %d %d ", action, effect, param)
            + (value == Any ? juce::String ("*") : juce::String (value))).toStdString();
}

/** The sent requests with the value replaced by "*" wherever the expected one has it. */
inline std::vector<std::string> AsExpected (std::vector<std::string> sent, const std::vector<std::string>& expected)
{
    for (size_t i = 0; i < sent.size() && i < expected.size(); ++i)
        if (! expected[i].empty() && expected[i].back() == '*' && ! sent[i].empty() && sent[i][0] != 'f')
            sent[i] = sent[i].substr (0, sent[i].rfind (' ')) + " *";
    return sent;
}

inline int FloatBits (float f)
{
    int bits = 0;
    std::memcpy (&bits, &f, sizeof (bits));
    return bits;
}

/** Starts the job and runs the message loop until the thread has ended: the
    multi-message sender that carries images works on the message thread. */
inline bool RunWithMessageLoop (DeviceManagerThread& thread, int32_t kind, const DM_JOB_ARGUMENT& argument,
                                int maxMs = 60000)
{
    if (! thread.StartJob (kind, argument))
        return false;
    return DispatchUntil ([&thread] { return ! thread.isThreadRunning(); }, maxMs);
}

/** The leading part of each request ("action effect param"), for sequences whose values vary. */
inline std::vector<std::string> Heads (const std::vector<std::string>& requests)
{
    std::vector<std::string> out;
    for (const auto& r : requests)
        out.push_back (r.substr (0, r.rfind (' ')));
    return out;
}
