/*
 * Holds the rules for asking the device for values and for reading its replies, each worked out
 * from the arguments alone. Special cases by effect type and parameter id are tried first, and a
 * general answer follows when none fits.
 */
#include "editor/block/EditorQueryRules.h"

#include "editor/controls/NoteNames.h"
#include "model/catalogue/VEXLEffectParam.h"

#include <cmath>

namespace
{
constexpr int kGlobal = 1, kControllers = 2, kModifier = 3, kAmplifier = 10, kCabinet = 11, kPitchShifter = 23;
constexpr int kLooper = 50, kTimbrex = 51, kSceneMidi = 53, kIrPlayer = 55, kFootController = 56;
constexpr int kStepped = 1, kNone = 0xFFFF;

/** The last parameter a type serves from the device; past it the editor serves the
    controls itself. -1: no limit. */
int LastOwnParameter (int effectType)
{
    switch (effectType)
    {
        case kCabinet: return 105;
        case kIrPlayer: return 19;
        case kControllers: return 177;
        case kTimbrex: return 21;
        case kFootController: return 6516;
        default: return -1;
    }
}

bool GlobalUsesValueEx (int p) { return p == 96 || (p >= 134 && p <= 901) || (p >= 1286 && p <= 1317); }
} // namespace

// Ids past the type's own range drop out first, then the per-type rules apply, and only then does
// the stepped type decide. For a Cabinet, 105 is still asked for and 106 is not. Outside the
// per-type rules, only a stepped parameter on a plain drop-down gets the query with integers.
EDITOR_VALUE_QUERY ChooseValueQuery (int effectType, int paramId, int paramType, bool plainDropDown)
{
    if (paramId < 0 || paramId == kNone)
        return EVQ_NONE;
    const int last = LastOwnParameter (effectType);
    if (last >= 0 && paramId > last)
        return EVQ_NONE;
    switch (effectType)
    {
        case kModifier:
            if (paramId == 0)
                return EVQ_VALUE_EX;
            break;
        case kGlobal: return GlobalUsesValueEx (paramId) ? EVQ_VALUE_EX : EVQ_VALUE;
        case kSceneMidi: return paramId <= 256 ? EVQ_VALUE_EX : EVQ_NONE;
        default: break;
    }
    if ((effectType == kAmplifier && paramId == 128) || paramType != kStepped)
        return EVQ_VALUE;
    return plainDropDown ? EVQ_VALUE_EX : EVQ_VALUE;
}

int CorrectedReplyPosition (int effectType, int paramId, int position, float value, const juce::String& text)
{
    switch (effectType)
    {
        case kPitchShifter:
            if (paramId == 107)
            {
                const int note = NoteNameToNumber (text.trim());
                return note >= 0 ? note : position;
            }
            break;
        case kCabinet:
            // The text "5" gives position 4; text with anything but digits keeps the reply's
            // position.
            if (paramId >= 4 && paramId <= 7 && text.trim().containsOnly ("0123456789") && text.trim().isNotEmpty())
                return text.trim().getIntValue() - 1;
            break;
        case kLooper:
            // Converting a float that is not finite to int is undefined, so such a reply keeps its
            // position.
            if ((paramId == 8 || paramId == 9 || paramId == 11 || paramId == 12) && std::isfinite (value))
                return (int) value;
            break;
        default: break;
    }
    return position;
}

float AnalyserPointToProportion (float power)
{
    // The factor below is 1/120, the width of the dB range: a power of 1 is 0 dB and gives 110 /
    // 120, about 0.917. Zero, negative and non-finite powers land on 0.
    const float db = power > 0.0f && std::isfinite (power) ? 10.0f * std::log10 (power) : -110.0f;
    return (juce::jlimit (-110.0f, 10.0f, db) + 110.0f) * 0.008333334f;
}

int GraphPointCount (bool analyser, int resolution, int count)
{
    if (count <= 0)
        return 0;
    if (! analyser)
        return count;
    // Resolution 2 asks for 128 points, and a reply of 100 shows 100. The limit of 20 keeps the
    // shift within an int.
    const int asked = resolution >= 0 && resolution < 20 ? (32 << resolution) : count;
    return juce::jmin (asked, count);
}

bool IsControlShownFor (const VEXLEffectParam& control, const PARAM_VALUE* controlling)
{
    if (controlling == nullptr)
        return false;
    const auto& texts = control.GetControllingStrValues();
    if (! texts.isEmpty())
    {
        // Blank entries are skipped, because an empty string counts as contained in every text.
        for (const auto& t : texts)
            if (t.trim().isNotEmpty() && controlling->text.contains (t.trim()))
                return true;
        return false;
    }
    return control.MatchesControllingValue ((int16_t) ValueWordOf (*controlling));
}
