/*
 * Works out whether a control can sit in a performance slot and builds the record for it, with
 * both labels. PerformControlKindOf gives the kind a candidate carries, and BuildPerformAssignment
 * refuses kind 0, so an unsupported control never becomes a record. The wording for export results
 * is kept here too.
 */
#include "editor/block/PerformAssignment.h"

#include "device/link/SysExUtils.h"
#include "editor/controls/Era3ControlManager.h"

#include <cstring>

#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "editor/controls/Vort3ReadoutCtrl.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VEXLSliderComponent.h"

namespace
{
constexpr int kLabelLength = 15;
constexpr int kTenTapType = 38, kTenTapLearnParam = 46;
constexpr int kFirstInputOutput = 37, kLastInputOutput = 45;

juce::String StateName (const BLOCK_STATE& s)
{
    // The name is read as 32 bytes of Latin-1 text starting at word 8 of the state, and padding
    // spaces are trimmed so that a number can be appended cleanly.
    return Latin1OfField (reinterpret_cast<const char*> (&s.words[8]), 32).trim();
}
} // namespace

int PerformControlKindOf (VEXLEffectParam* control)
{
    auto* c = GetControlComponent (control);
    if (c == nullptr)
        return 0;
    if (dynamic_cast<VEXLRotaryKnob*> (c) != nullptr || dynamic_cast<VEXLSliderComponent*> (c) != nullptr
        || dynamic_cast<VEXLSliderBar*> (c) != nullptr)
        return 1;
    if (dynamic_cast<VEXLPaintedDropDown*> (c) != nullptr)
        return 2;
    // A typed value (the Controllers' tempo) is turned as a knob in a slot.
    if (auto* readout = dynamic_cast<Vort3ReadoutCtrl*> (c); readout != nullptr && readout->IsEditable())
        return 1;
    if (dynamic_cast<Vort3ToggleCtrl*> (c) != nullptr || dynamic_cast<VEXLPaintedButton*> (c) != nullptr)
        return 7;
    return 0;
}

bool BuildPerformAssignment (int slot, bool global, const PERFORM_CANDIDATE& c,
                             const std::function<bool (int, BLOCK_STATE&)>& stateOf, PERFORM_ASSIGNMENT& out)
{
    // Slots run from 0 to 9.
    if (c.kind == 0 || slot < 0 || slot > 9)
        return false;
    const int type = GetEffectType ((uint16_t) c.blockId);
    if ((type == kTenTapType && c.paramId == kTenTapLearnParam) || c.paramId < 0
        || c.paramId >= GetParamCount ((uint16_t) c.blockId))
        return false;

    juce::String blockLabel;
    BLOCK_STATE state;
    if (c.blockId >= kFirstInputOutput && c.blockId <= kLastInputOutput)
        GetBlockName ((uint16_t) c.blockId, blockLabel);
    else if (stateOf && stateOf (c.blockId, state))
    {
        blockLabel = StateName (state);
        // The state counts instances from 0, so a stored 0 reads as " 1". The leading space is
        // part of the comparison: "Delay 1" is left alone, while "Delay" becomes "Delay 1". Types
        // with a single instance get no number.
        const auto number = " " + juce::String ((int) state.words[2] + 1);
        // Some firmware keeps the number in the name already.
        if (GetMaxInstances (type) > 1 && ! blockLabel.endsWith (number))
            blockLabel << number;
    }
    else
        GetBlockName ((uint16_t) c.blockId, blockLabel);

    // Reached only when every check has passed, so a refusal leaves the caller's record as it was.
    out = {};
    out.slot = (uint32_t) slot;
    out.global = global;
    out.controlKind = c.kind;
    out.blockId = c.blockId;
    out.paramId = c.paramId;
    // Cut after the number was added, so the 15 characters include it.
    out.blockName = blockLabel.substring (0, kLabelLength);
    // Each line break becomes one space, which keeps a caption of several lines on one line
    // without joining its words. This happens before the cut, so the spaces count towards the 15.
    out.paramName = c.name.replaceCharacters ("\n\r", "  ").substring (0, kLabelLength);
    return true;
}

juce::String TimbrexExportText (int result)
{
    switch (result)
    {
        case 0: return "Timbrex successfully exported.";
        case 1: return "Error: Timbrex Export encountered an invalid message.";
        case 2: return "Error: Timbrex Export encountered an invalid id.";
        case 3: return "Error: Timbrex Export encountered an invalid parameter.";
        case 4: return "Error: Timbrex Export encountered an invalid value.";
        case 5: return "Error: Timbrex Export encountered an invalid argument.";
        case 6: return "Error: Timbrex Export encountered a function failure.";
        case 7: return "Error: Timbrex Export failed due to excessive CPU.";
        // The code is kept in the text, so an unlisted result such as 42 can still be told apart.
        default: return juce::String::formatted ("Error: Timbrex Export encountered unknown error (%d).", result);
    }
}
