/*
 * Describes list-type modifier parameters from one table of names per parameter. Both public
 * functions go through NamesOf, so the range reported for a parameter and the names given for its
 * values come from the same list and cannot disagree. An empty list means the parameter is not
 * handled here.
 */
#include "device/emulator/Vort3EmulatorModifierCatalogue.h"

#include "model/catalogue/EffectValueList.h"

namespace
{
// Parameter ids of a Modifier block.
constexpr int kSource1 = 0, kAutoEngage = 10, kPcReset = 11, kRate = 16, kSource2 = 20, kOperation = 23,
              kDamping = 24;

juce::StringArray SourceNames()
{
    // A name's position is the parameter's value, so inserting one shifts the meaning of those
    // after it. The 10 fixed names and the 20 added below give values 0 to 29.
    juce::StringArray names { "None", "LFO 1A", "LFO 1B", "LFO 2A", "LFO 2B", "ADSR 1", "ADSR 2", "Sequencer",
                              "Envelope", "Pitch Follower" };
    for (int i = 1; i <= 4; ++i)
        names.add ("Manual " + juce::String::charToString ((juce::juce_wchar) ('A' + i - 1)));
    for (int i = 1; i <= 4; ++i)
        names.add ("Scene Ctrl " + juce::String (i));
    for (int i = 1; i <= 4; ++i)
        names.add ("Pedal " + juce::String (i));
    for (int i = 1; i <= 8; ++i)
        names.add ("Switch " + juce::String (i));
    return names;
}

const juce::StringArray& NamesOf (int paramId)
{
    // Built on the first call and kept for the life of the program, so the returned references
    // stay valid; C++ makes this initialisation safe across threads.
    static const juce::StringArray sources = SourceNames();
    static const juce::StringArray operations { "Source 1 Only", "Add", "Subtract", "Multiply", "Average",
                                                "Minimum", "Maximum" };
    static const juce::StringArray offOn { "Off", "On" };
    static const juce::StringArray rates { "Fast", "Medium", "Slow" };
    static const juce::StringArray damping { "Linear", "Logarithmic", "Exponential" };
    static const juce::StringArray autoEngage { "Off", "Fine Position", "Coarse Position", "Fine Speed",
                                                "Coarse Speed" };
    static const juce::StringArray none;
    switch (paramId)
    {
        case kSource1:
        case kSource2: return sources;
        case kOperation: return operations;
        case kPcReset: return offOn;
        case kRate: return rates;
        case kDamping: return damping;
        case kAutoEngage: return autoEngage;
        default: return none;
    }
}
} // namespace

bool GetVort3EmulatorModifierParam (int paramId, VORT3_EMULATOR_PARAM& out)
{
    const auto& names = NamesOf (paramId);
    if (names.isEmpty())
        return false;
    out = {};
    out.bits = ((uint32_t) B_INT << 4) | ((uint32_t) B_NONE << 8);
    out.lowLimit = 0.0f;
    // The limit is the last index, not the count: the two names Off and On give 0 to 1.
    out.highLimit = (float) (names.size() - 1);
    out.multiplier = 1.0f;
    out.resolution = 1.0f;
    out.deviceNames = true;
    return true;
}

bool GetVort3EmulatorModifierValueName (int paramId, int index, juce::String& out)
{
    const auto& names = NamesOf (paramId);
    // Refuses negative indices and the count itself; for a parameter without a list the count is
    // 0, so any index fails.
    if (! juce::isPositiveAndBelow (index, names.size()))
        return false;
    out = names[index];
    return true;
}
