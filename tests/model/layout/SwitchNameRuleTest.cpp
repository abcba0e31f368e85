#include "model/layout/SwitchNameRule.h"

#include <gtest/gtest.h>

// The rule is read from the file the layout generator reads: its endings, its exception and
// its Global names all reach the emulator's side.
TEST (SwitchNameRule, TellsSwitchesByEndingAndByName)
{
    struct CASE { const char* name; bool isSwitch; };
    const CASE cases[] = {
        { "DELAY_RUN", true },         { "FUZZ_EQON", true },           { "AMP_BYPASS", true },
        { "DELAY_BYPASSMODE", false }, { "CHORUS_MUTE", true },         { "GLOBAL_MIDI_SYSEX", true },
        { "REVERB_AUTO", true },       { "REVERBAUTO", false },         { "GLOBAL_OUT1_PHASE", true },
        { "GLOBAL_OUT4_PHASE", true }, { "GLOBAL_COPY_OUTPUT", true },  { "GLOBAL_LOGO", true },
        { "GLOBAL_LOGO_COLOR", false }, { "AMP_GLOBAL_LOGO", false },   { "DISTORT_BASS", false },
        { "DELAY_RUNTIME", false },    { "AMP_POLARITY", true },        { "CAB_SCENEIGNORE", true },
        { "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (IsSwitchParameterName (c.name), c.isSwitch) << c.name;
}
