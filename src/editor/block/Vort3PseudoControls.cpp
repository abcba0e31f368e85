/*
 * Turns a click on a pseudo-parameter control into a send plan, and a picker's pseudo id into real
 * parameters. A plan is either a list of requests for block parameters, built by Run, or a route
 * with the control's id, built by Route, which leaves the work to whoever carries out the plan.
 * Nothing is sent or remembered here. The same pseudo id can mean different things on different
 * blocks, so the caller must pick the function by block type.
 */
#include "editor/block/Vort3PseudoControls.h"

namespace
{
constexpr int kSet = 9, kReset = 15;
// 0xFFF0 is the zero-EQ button on the Amplifier and the Graphic EQ but the start button on the
// Timbrex; it has a meaning only within its own function.
constexpr int kAmpZeroEq = 0xFFF0, kAmpEq1 = 55, kAmpEqs = 8;
constexpr int kGeqZeroEq = 0xFFF0, kGeqGain1 = 0, kGeqGains = 10;
constexpr int kNamZeroEq = 0xFFF1, kNamEq1 = 18, kNamEqs = 8;
constexpr int kCabPicker1 = 0xFF00, kCabName1 = 0xFF04, kCabMute1 = 0xFF0C, kCabSolo1 = 0xFF10, kCabs = 4;
constexpr int kCabBank1 = 0, kCabType1 = 4;
constexpr int kTimbrexStartBoth = 0xFFF0, kTimbrexName = 0xFFF1, kTimbrexExport = 0xFFF2, kTimbrexPicker = 0xFFF3;
constexpr int kTimbrexCaptureRef = 2, kTimbrexCaptureUser = 3, kTimbrexBank = 18, kTimbrexSlot = 19;
constexpr int kIrPicker1 = 21, kIrPicker2 = 22;

// Addresses consecutive parameters: first 55 and count 8 give requests for 55 to 62, all with the
// same action and value.
EDITOR_SEND_PLAN Run (int blockId, int first, int count, int action, float value)
{
    EDITOR_SEND_PLAN plan;
    plan.route = ESR_REQUESTS;
    for (int i = 0; i < count; ++i)
        plan.requests.push_back ({ blockId, first + i, action, value, ESW_DIRECT });
    return plan;
}

EDITOR_SEND_PLAN Route (EDITOR_SEND_ROUTE route, int paramId)
{
    EDITOR_SEND_PLAN plan;
    plan.route = route;
    plan.paramId = paramId;
    return plan;
}

bool In (int id, int first, int count) { return id >= first && id < first + count; }
} // namespace

EDITOR_SEND_PLAN Vort3AmpControl (int blockId, int paramId)
{
    return paramId == kAmpZeroEq ? Run (blockId, kAmpEq1, kAmpEqs, kReset, 1.0f) : EDITOR_SEND_PLAN {};
}

EDITOR_SEND_PLAN Vort3GraphicEqControl (int blockId, int paramId)
{
    return paramId == kGeqZeroEq ? Run (blockId, kGeqGain1, kGeqGains, kReset, 1.0f) : EDITOR_SEND_PLAN {};
}

EDITOR_SEND_PLAN Vort3NamPlayerControl (int blockId, int paramId)
{
    return paramId == kNamZeroEq ? Run (blockId, kNamEq1, kNamEqs, kReset, 1.0f) : EDITOR_SEND_PLAN {};
}

// Mute and solo share the one parameter named by secondaryId: 1 is mute, 2 is solo, 0 neither.
// Switching solo on therefore replaces a mute, and switching either button off clears both.
EDITOR_SEND_PLAN Vort3CabinetControl (int blockId, int paramId, int secondaryId, bool on)
{
    if (In (paramId, kCabPicker1, kCabs))
        return Route (ESR_CAB_PICKER, paramId);
    if (In (paramId, kCabMute1, kCabs))
        return Run (blockId, secondaryId, 1, kSet, on ? 1.0f : 0.0f);
    if (In (paramId, kCabSolo1, kCabs))
        return Run (blockId, secondaryId, 1, kSet, on ? 2.0f : 0.0f);
    return {};
}

EDITOR_SEND_PLAN Vort3TimbrexControl (int blockId, int paramId, const juce::String& text)
{
    switch (paramId)
    {
        case kTimbrexStartBoth:
        {
            // One click starts both captures: the reference request is queued first, the user
            // request after it.
            auto plan = Run (blockId, kTimbrexCaptureRef, 1, kSet, 1.0f);
            plan.requests.push_back ({ blockId, kTimbrexCaptureUser, kSet, 1.0f, ESW_DIRECT });
            return plan;
        }
        case kTimbrexName:
        {
            auto plan = Route (ESR_TEXT_80, paramId);
            plan.text = text;
            return plan;
        }
        case kTimbrexExport: return Route (ESR_TIMBREX_EXPORT, paramId);
        case kTimbrexPicker: return Route (ESR_CAB_PICKER, paramId);
        default: return {};
    }
}

// A matched picker gets two different ids; an id matching none leaves both at 0, though the banks
// chosen for the type stay set.
CAB_PICKER_CHOICE Vort3CabPickerChoice (int effectType, int paramId, bool firmwareAbove16)
{
    CAB_PICKER_CHOICE c;
    switch (effectType)
    {
        case 11: // Cabinet
        {
            c.banks.factory = c.banks.user = c.banks.legacy = true;
            int n = -1;
            if (In (paramId, kCabPicker1, kCabs))
                n = paramId - kCabPicker1;
            else if (In (paramId, kCabName1, kCabs))
                n = paramId - kCabName1;
            if (n < 0)
                break;
            // The 0-based cab number offsets both ids: 0xFF02 gives n = 2, so bank parameter 2 and
            // slot parameter 6.
            c.bankParamId = kCabBank1 + n;
            c.slotParamId = kCabType1 + n;
            // Cabs 3 and 4 get the scratchpad on any firmware, cabs 1 and 2 just when
            // firmwareAbove16 is false.
            c.banks.scratchpad = n >= 2 || ! firmwareAbove16;
            c.banks.plenix = n >= 2;
            break;
        }
        case 55: // IR Player
            c.banks = { true, true, true, true, true };
            if (paramId == kIrPicker1)
            {
                c.bankParamId = 0;
                c.slotParamId = 1;
            }
            else if (paramId == kIrPicker2)
            {
                c.bankParamId = 11;
                c.slotParamId = 12;
            }
            break;
        case 51: // Timbrex
            c.banks.user = true;
            c.bankParamId = kTimbrexBank;
            c.slotParamId = kTimbrexSlot;
            break;
        default: break;
    }
    return c;
}
