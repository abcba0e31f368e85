#include "device/emulator/Vort3EmulatorLevelAnswers.h"

#include "device/emulator/EmulatedAnalogInput.h"
#include "device/emulator/EmulatorParamReply.h"
#include "device/link/DeviceProtocol.h"

#include <cstring>

namespace
{
using Replies = juce::Array<juce::MidiMessage>;

constexpr int32_t kRecordedLevelMeterId = 2;

bool Decode (const juce::MidiMessage& request, const VORT3_EMULATOR_STATE& s, PARAM_MESSAGE& asked)
{
    ParamMessageCodec codec;
    codec.SetModel (s.model);
    return codec.ReadParamMessage (&request, &asked);
}

int32_t FloatBits (float value)
{
    int32_t bits = 0;
    std::memcpy (&bits, &value, sizeof (bits));
    return bits;
}

Replies AnswerMeterRead (const juce::MidiMessage& request, VORT3_EMULATOR_STATE& s)
{
    PARAM_MESSAGE asked {};
    if (! Decode (request, s, asked))
        return {};
    // A level a test set wins; else the recorded-level meter reads what the emulated
    // audio's return brought to IN 2 (it read 0 whatever came back).
    const auto it = s.meterLevels.find (asked.paramId);
    const float level = it != s.meterLevels.end() ? it->second
                      : asked.paramId == kRecordedLevelMeterId ? EmulatedAnalogInput::TakePeak()
                                                               : 0.0f;
    return { BuildEmulatorParamReply (s.model, asked, FloatBits (level), RESULT_OK) };
}
} // namespace

void InstallVort3EmulatorLevelAnswers (Vort3Emulator& emulator)
{
    // A new unit starts with nothing at its input: a peak left by an earlier one (an earlier
    // test in the same process) is not its own.
    EmulatedAnalogInput::TakePeak();
    emulator.SetParamHandler (ACTION_GET_METER, AnswerMeterRead);
}
