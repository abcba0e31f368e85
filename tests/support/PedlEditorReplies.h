#pragma once

#include "device/link/ParamMessageCodec.h"
#include "device/manager/Vort3ComponentComm.h"
#include "support/PanelRig.h"

#include <algorithm>
#include <ostream>
#include <vector>

/** A device reply as the switch editors get it: a text reply's number in the float, its
    text untrimmed. */
inline PARAM_VALUE PedlReply (int block, int param, int value, const juce::String& text = {})
{
    PARAM_VALUE v;
    v.effectId = (uint16_t) block;
    v.paramId = (uint16_t) param;
    v.intValue = value;
    v.floatValue = (float) value;
    v.text = text;
    return v;
}

/** One set, step or reset the emulator took. */
struct PEDL_SENT
{
    int action, block, param, value;
    bool operator== (const PEDL_SENT& o) const
    {
        return action == o.action && block == o.block && param == o.param && value == o.value;
    }
};

inline std::ostream& operator<< (std::ostream& os, const PEDL_SENT& s)
{
    return os << s.action << ":" << s.block << "/" << s.param << "=" << s.value;
}

/** The sets (actions 9-15) in the emulator's request log after the first `since`. */
inline std::vector<PEDL_SENT> PedlSetsReceived (const PanelRig& rig, size_t since = 0)
{
    std::vector<PEDL_SENT> out;
    ParamMessageCodec codec;
    for (const auto& m : rig.rig.emulator.GetReceived())
    {
        PARAM_MESSAGE r {};
        if (codec.ReadParamMessage (&m, &r) && r.action >= 9 && r.action <= 15)
            out.push_back ({ r.action, r.effectId, r.paramId, (int) PanelRig::FloatOf (r) });
    }
    out.erase (out.begin(), out.begin() + (long) std::min (since, out.size()));
    return out;
}
