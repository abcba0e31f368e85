/*
 * Adjusts the controls of a block's page when one of them is given a value: Apply looks up the
 * edited block's type and the value's parameter in kRules and runs the matching member function.
 * The rules find other controls through ControlOf and ControlsOf, and ask the host for stored
 * values, the scene, the firmware and cab names. Most state is read afresh from the host; what
 * stays here is the last custom scale and the Timbrex bank, slot and names. A Timbrex bank value
 * should be applied before the slot value, because the slot rule looks up its cab name with the
 * remembered bank.
 */
#include "editor/block/Vort3ValueReactions.h"

#include "device/family/BlockIds.h"
#include "editor/controls/CabNameLabel.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "editor/controls/Vort3MeterCtrl.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLSliderBar.h"
#include "widgets/VortaneReadout.h"

#include <cmath>

namespace
{
using R = Vort3ValueReactions;

constexpr int kLastTypeWithRules = 60;
constexpr int kModifierType = 3;
// The range holds 384 ids, 32 scales of 12: scale 0 begins at 902 and scale 31 ends at 1285.
constexpr int kScaleShiftBegin = 902, kScaleShiftEnd = 1285, kScaleStep = 12;
constexpr int kBeta = 24, kPresence = 20, kPaHiCut = 133, kSpeakerModel = 128, kAutoSpeakerZ = 140;
constexpr int kCabLabel1 = 0xFF08, kCabMute1 = 24, kCabBtnMute1 = 0xFF0C, kCabBtnSolo1 = 0xFF10;
constexpr int kFormant = 114, kFormantShift = 115;
constexpr int kLooperPlay = 9, kLooperThreshold = 15, kLooperStartTrim = 16, kLooperEndTrim = 17, kLooperLevel = 22;
constexpr int kMasterVolumeMonitor = 120;
constexpr int kCabName1 = 0xFF04, kCabBank1 = 0, kCabType1 = 4;
constexpr int kIrPlayerName1 = 23, kIrPlayerName2 = 24;
constexpr int kTimbrexUserCabName = 0xFFF4;
constexpr int kTimbrexName = 0xFFF1; // the readout that shows the Timbrex cab name
// Scene MIDI parameters come in four groups of 64, each 8 scenes of 8 rows: commands from 0,
// channels from 64, numbers from 128, values from 192. Scene 2, row 3 is thus 19, 83, 147 and 211.
constexpr int kSceneRows = 8, kSceneCommands = 64, kChannelBase = 64, kNumberBase = 128, kValueBase = 192,
              kTestRow1 = 258;

// Parameters of cab 1 whose controls dim with its mute; cab n adds n - 1.
constexpr int kCabParams[] = { 8, 12, 20, 48, 16, 0, 4, 0xFF04, 62, 66, 74, 78, 70, 85, 89, 93, 97, 101 };

juce::Component* Comp (VEXLEffectParam* c) { return GetControlComponent (c); }

template <typename T>
T* As (VEXLEffectParam* c)
{
    return dynamic_cast<T*> (Comp (c));
}

int IntOf (const PARAM_VALUE& v) { return (int) v.intValue; }
} // namespace

// The type is that of the edited block, while both parameter bounds are inclusive and tested
// against the value's id. A type above kLastTypeWithRules needs that constant raised as well, or
// Apply returns before reading its row.
const R::RULE R::kRules[] = {
    { 1, 96, 96, &R::CustomScale },
    { 2, 0, 0, &R::ModifierSource },
    { 2, 8, 9, &R::ModifierTarget },
    { 9, 15, 15, &R::EqBandType },
    { 9, 19, 19, &R::EqBandType },
    { 10, kPresence, kPresence, &R::Presence },
    { 10, kAutoSpeakerZ, kAutoSpeakerZ, &R::AutoSpeakerImpedance },
    { 10, kSpeakerModel, kSpeakerModel, &R::SpeakerModel },
    { 10, kMasterVolumeMonitor, kMasterVolumeMonitor, &R::MasterVolumeMeter },
    { 11, kCabBank1, kCabType1 + 3, &R::CabNameSelect },
    { 11, 42, 42, &R::CabInputSelect },
    { 11, kCabMute1, kCabMute1 + 3, &R::CabMute },
    { 14, 59, 60, &R::TextDropDown },
    { 23, 64, 70, &R::TextDropDown },
    { 23, 107, 107, &R::TextDropDown },
    { 23, kFormant, kFormantShift, &R::Formant },
    { 41, 4, 4, &R::InputImpedance },
    { 46, 18, 25, &R::OutputScene },
    { 47, 18, 25, &R::OutputScene },
    { 48, 18, 25, &R::OutputScene },
    { 49, 18, 25, &R::OutputScene },
    { 50, kLooperPlay, kLooperPlay, &R::LooperPlayCursor },
    { 50, 10, 10, &R::LooperUndo },
    { 50, kLooperThreshold, kLooperThreshold, &R::LooperThreshold },
    { 50, kLooperStartTrim, kLooperEndTrim, &R::LooperTrim },
    { 51, 18, 18, &R::TimbrexBank },
    { 51, 19, 19, &R::TimbrexSlot },
    { 53, 0, 0xFFFF, &R::SceneMidi },
    { 55, 0, 1, &R::IrPlayerNameSelect },
    { 55, 11, 12, &R::IrPlayerNameSelect },
};

void Vort3ValueReactions::Apply (VEXLEffectParam& control, const PARAM_VALUE& value)
{
    const int type = m_host.GetReactionEffectType();
    if (type <= 0 || type > kLastTypeWithRules)
        return;
    // The search does not stop at a match: if two rows covered the same parameter, both would run,
    // in table order.
    for (const auto& rule : kRules)
        if (rule.effectType == type && value.paramId >= rule.first && value.paramId <= rule.last)
            (this->*rule.react) (control, value);
}

// The scratch target has slot 0 whatever the scratch slot's number, so two scratch targets compare
// equal. With selected slot 5 and scratch slot 5 the result is { 127, 0 } if models can be
// installed, otherwise { 0, 5 }.
NAM_DROP_TARGET Vort3ValueReactions::GetNamDropTarget (bool canInstall, int selectedSlot, int scratchSlot)
{
    if (canInstall && selectedSlot == scratchSlot)
        return { 127, 0 };
    return { 0, selectedSlot };
}

// Finds controls by primary or secondary parameter, in the host's order. The block id must match
// too, because the host's list can hold controls of other blocks.
std::vector<VEXLEffectParam*> Vort3ValueReactions::ControlsOf (int effectId, int paramId)
{
    std::vector<VEXLEffectParam*> out;
    const int edited = m_host.GetReactionBlockId();
    for (auto* c : m_host.GetReactionControls())
    {
        // An effect id of 0 on a control stands for the edited block.
        const int e = c->GetEffectId() != 0 ? c->GetEffectId() : edited;
        if (e == effectId && (c->GetParamId() == paramId || c->GetSecondaryParamId() == paramId))
            out.push_back (c);
    }
    return out;
}

// When several controls share a parameter the first in the host's order wins, so SetVisible and
// SetEnabled change just that one. A rule that must reach them all goes through ControlsOf, as
// CabMute does.
VEXLEffectParam* Vort3ValueReactions::ControlOf (int effectId, int paramId)
{
    const auto all = ControlsOf (effectId, paramId);
    return all.empty() ? nullptr : all.front();
}

void Vort3ValueReactions::SetVisible (int effectId, int paramId, bool visible)
{
    if (auto* c = Comp (ControlOf (effectId, paramId)))
        c->setVisible (visible);
}

void Vort3ValueReactions::SetEnabled (int effectId, int paramId, bool enabled)
{
    if (auto* c = Comp (ControlOf (effectId, paramId)))
        c->setEnabled (enabled);
}

// Moves the page's scale controls to the parameters of the chosen scale. A repeated value returns
// early, so the controls are rebound and the block reset once per change; ResetPage lets the first
// value on a new page act again.
void Vort3ValueReactions::CustomScale (VEXLEffectParam&, const PARAM_VALUE& v)
{
    if (IntOf (v) == m_lastScale)
        return;
    m_lastScale = IntOf (v);
    const int edited = m_host.GetReactionBlockId();
    int k = 0;
    for (auto* c : m_host.GetReactionControls())
    {
        const int e = c->GetEffectId() != 0 ? c->GetEffectId() : edited;
        if (e != v.effectId || c->GetParamId() < kScaleShiftBegin || c->GetParamId() > kScaleShiftEnd)
            continue;
        // The new id comes from the control's position among the scale controls, not from its old
        // id: for scale 3 they become 938, 939 and so on. Their order in the host's list must
        // therefore be the order of the parameters. The new ids stay inside the tested range for
        // scales 0 to 31 with up to 12 controls, so the next change finds them again.
        c->SetParamId ((uint16_t) (kScaleShiftBegin + kScaleStep * IntOf (v) + k++));
        c->GetValueRequest() = {};
    }
    m_host.ResetWatchedBlock (false);
}

// The edited block has type 2, but the value may belong to a modifier block shown on its page. The
// check of the value's own block keeps parameter 0 of other blocks from being taken for a modifier
// source.
void Vort3ValueReactions::ModifierSource (VEXLEffectParam& control, const PARAM_VALUE& v)
{
    if (GetEffectType (v.effectId) != kModifierType)
        return;
    if (IntOf (v) != 0)
    {
        // The description is set at once below; values for parameters 8 and 9 run ModifierTarget,
        // which writes the same label again.
        m_host.RequestValue (v.effectId, 8, true);
        m_host.RequestValue (v.effectId, 9, true);
    }
    if (auto* label = As<VEXLLabelComponent> (&control))
    {
        label->setText (m_host.GetModifierDescription (v.effectId), juce::dontSendNotification);
        label->FitWidthToText();
    }
}

// The label to refresh is not the control that got the value but the one bound to parameter 0 of
// the same modifier.
void Vort3ValueReactions::ModifierTarget (VEXLEffectParam&, const PARAM_VALUE& v)
{
    if (GetEffectType (v.effectId) != kModifierType)
        return;
    if (auto* label = As<VEXLLabelComponent> (ControlOf (v.effectId, 0)))
    {
        label->setText (m_host.GetModifierDescription (v.effectId), juce::dontSendNotification);
        label->FitWidthToText();
    }
}

void Vort3ValueReactions::EqBandType (VEXLEffectParam&, const PARAM_VALUE& v)
{
    if (m_host.GetReactionFirmwareMajor() < 12)
        return;
    // Bands 1 and 5 can be shelves with a slope; otherwise they have a gain and a Q.
    const bool first = v.paramId == 15;
    // Type 2 swaps two controls for one: for parameter 15 it shows 30 and hides 10 and 5, for
    // parameter 19 it shows 31 and hides 14 and 9. Any other type does the reverse.
    const bool slope = IntOf (v) == 2;
    SetVisible (v.effectId, first ? 30 : 31, slope);
    SetVisible (v.effectId, first ? 10 : 14, ! slope);
    SetVisible (v.effectId, first ? 5 : 9, ! slope);
}

// The stored value of kBeta, not the value that arrived, decides between presence and high cut.
// Page 0, a missing page or a missing stored value leaves the controls as they are.
void Vort3ValueReactions::Presence (VEXLEffectParam& control, const PARAM_VALUE& v)
{
    const int page = m_host.GetReactionPageNumber();
    PARAM_VALUE beta;
    if (page <= 0 || ! m_host.GetStoredValue (kBeta, beta))
        return;
    const bool presence = beta.intValue != 0;
    // Up to major 15 one knob serves both meanings and is renamed; from 16 there are two controls,
    // of which one is shown.
    if (m_host.GetReactionFirmwareMajor() <= 15)
    {
        if (As<VEXLRotaryKnob> (&control) != nullptr)
            control.SetName (presence ? "Presence" : "High Cut");
        return;
    }
    // Both must be on the page before either is hidden, otherwise a page with just one of them
    // could lose it with nothing in its place.
    if (ControlOf (v.effectId, kPresence) != nullptr && ControlOf (v.effectId, kPaHiCut) != nullptr)
    {
        SetVisible (v.effectId, kPresence, presence);
        SetVisible (v.effectId, kPaHiCut, ! presence);
    }
}

// The speaker model can be chosen by hand only while the automatic setting is 0.
void Vort3ValueReactions::AutoSpeakerImpedance (VEXLEffectParam&, const PARAM_VALUE& v)
{
    SetEnabled (v.effectId, kSpeakerModel, IntOf (v) == 0);
}

// While the automatic setting is on, the box shows the text that came with the value; with it off,
// this rule leaves the box alone.
void Vort3ValueReactions::SpeakerModel (VEXLEffectParam& control, const PARAM_VALUE& v)
{
    PARAM_VALUE automatic;
    if (! m_host.GetStoredValue (kAutoSpeakerZ, automatic) || automatic.intValue == 0)
        return;
    if (auto* dropDown = As<VEXLPaintedDropDown> (&control))
        dropDown->SetValueText (v.text);
}

void Vort3ValueReactions::CabInputSelect (VEXLEffectParam&, const PARAM_VALUE& v)
{
    const char* const stereo[] = { "CAB 1L", "CAB 2R", "CAB 3L", "CAB 4R" };
    const char* const mono[] = { "CAB 1", "CAB 2", "CAB 3", "CAB 4" };
    for (int n = 0; n < 4; ++n)
        if (auto* label = As<VEXLLabelComponent> (ControlOf (v.effectId, kCabLabel1 + n)))
        {
            label->setText (IntOf (v) == 0 ? stereo[n] : mono[n], juce::dontSendNotification);
            label->FitWidthToText();
        }
}

// Brings one cab's buttons, graph line and dimming in step with its value: 0 plain, 1 muted, 2
// solo. Both buttons are set from that one value, so they cannot both end up lit.
void Vort3ValueReactions::CabMute (VEXLEffectParam&, const PARAM_VALUE& v)
{
    const int n = v.paramId - kCabMute1; // 0-based cab
    const int mute = IntOf (v);
    if (auto* toggle = As<Vort3ToggleCtrl> (ControlOf (v.effectId, kCabBtnMute1 + n)))
        toggle->SetState (mute == 1);
    if (auto* toggle = As<Vort3ToggleCtrl> (ControlOf (v.effectId, kCabBtnSolo1 + n)))
        toggle->SetState (mute == 2);

    for (auto* c : m_host.GetReactionControls())
        if (auto* graph = As<Vort3GraphCtrl> (c); graph != nullptr && graph->IsLineEnabled (0))
            graph->SetLineOption (n, mute != 1);

    // The arriving value is used for this cab and stored values for the other three, so the result
    // does not depend on whether the catalogue already holds the new value.
    bool soloActive = mute == 2;
    for (int i = 0; i < 4; ++i)
    {
        PARAM_VALUE stored;
        if (i != n && m_host.GetStoredValue (kCabMute1 + i, stored) && stored.intValue == 2)
            soloActive = true;
    }
    // With a solo anywhere, a cab that is not solo is dimmed, even if it is not muted; without
    // one, just a muted cab is. If cab 2 is solo, a value of 0 for cab 1 dims cab 1. Only the
    // controls of the cab whose value arrived change here.
    const bool dim = soloActive ? mute != 2 : mute == 1;
    // The 0-based cab number is added to each base: 62 stands for 64 on cab 3.
    for (const int base : kCabParams)
        for (auto* c : ControlsOf (v.effectId, base + n))
            if (auto* component = Comp (c))
                component->setAlpha (dim ? 0.5f : 1.0f);
}

// Selects by the value's text rather than its number; an empty text also disables the box.
void Vort3ValueReactions::TextDropDown (VEXLEffectParam& control, const PARAM_VALUE& v)
{
    if (auto* dropDown = As<VEXLPaintedDropDown> (&control))
    {
        dropDown->setEnabled (v.text.isNotEmpty());
        dropDown->SelectItemByText (v.text, false);
    }
}

// Runs for a value of either parameter but acts on the shift knob alone, judging by the stored
// formant value. At 0 the knob reads N/A without units and is disabled, whichever of the two
// values came last.
void Vort3ValueReactions::Formant (VEXLEffectParam&, const PARAM_VALUE& v)
{
    PARAM_VALUE formant;
    auto* knob = As<VEXLRotaryKnob> (ControlOf (v.effectId, kFormantShift));
    if (! m_host.GetStoredValue (kFormant, formant) || knob == nullptr)
        return;
    if (formant.intValue == 0)
    {
        knob->SetUnits (0);
        knob->SetValueText ("N/A");
    }
    knob->setEnabled (formant.intValue != 0);
}

// Only the value 0 needs its text from the device. If the text is missing, the value is requested
// again, not as a whole number, and the box is left unchanged meanwhile.
void Vort3ValueReactions::InputImpedance (VEXLEffectParam& control, const PARAM_VALUE& v)
{
    if (IntOf (v) != 0)
        return;
    if (v.text.isEmpty())
        m_host.RequestValue (v.effectId, v.paramId, false);
    else if (auto* dropDown = As<VEXLPaintedDropDown> (&control))
        dropDown->SetValueText (v.text);
}

void Vort3ValueReactions::OutputScene (VEXLEffectParam& control, const PARAM_VALUE& v)
{
    auto* bar = As<VEXLSliderBar> (&control);
    if (bar == nullptr)
        return;
    // Parameters 18 to 25 belong to scenes 0 to 7, so parameter 20 is highlighted while scene 2 is
    // current. The colour is settled when a value is applied.
    const bool current = v.paramId - 18 == m_host.GetReactionScene();
    if (auto* caption = dynamic_cast<juce::Label*> (bar->GetNameLabel()))
        caption->setColour (juce::Label::textColourId, juce::Colour (current ? 0xFF00CCFF : 0xFF888888));
}

// The button's caption depends on the stored play state; the value that triggered the rule is
// ignored.
void Vort3ValueReactions::LooperUndo (VEXLEffectParam& control, const PARAM_VALUE&)
{
    PARAM_VALUE play;
    if (As<Vort3ToggleCtrl> (&control) == nullptr || ! m_host.GetStoredValue (kLooperPlay, play))
        return;
    control.SetName (play.intValue != 0 ? "Undo" : "Erase");
}

void Vort3ValueReactions::TimbrexBank (VEXLEffectParam& control, const PARAM_VALUE& v)
{
    // Kept for TimbrexSlot, which needs the bank as well as the slot to look up a cab name.
    m_timbrexBank = IntOf (v);
    ShowCabNameOf (v.effectId, kTimbrexUserCabName, true, m_timbrexBank);
    // The drop-down already shows the bank the value selects: the device's text, which a
    // reply may lack, must not replace it.
    m_timbrexBankText.clear();
    if (auto* dropDown = As<VEXLPaintedDropDown> (&control))
        dropDown->GetSelectedItemText (m_timbrexBankText);
    if (m_timbrexBankText.isEmpty())
        m_timbrexBankText = v.text;
}

void Vort3ValueReactions::TimbrexSlot (VEXLEffectParam&, const PARAM_VALUE& v)
{
    m_timbrexSlot = IntOf (v);
    // Slots count from 0 inside and from 1 in the text: slot 0 reads "1".
    m_timbrexSlotText = juce::String (m_timbrexSlot + 1);
    ShowCabNameOf (v.effectId, kTimbrexUserCabName, false, m_timbrexSlot);
    // A name marked as edited is not overwritten by the name of the newly chosen slot. The slot
    // number, its text and the cab label have already been updated by then.
    if (m_timbrexNameEdited)
        return;
    juce::String name;
    // If the lookup fails, the earlier name stays both in the remembered state and in the readout.
    if (! m_host.GetCabName (m_timbrexBank, m_timbrexSlot, name))
        return;
    m_timbrexCabName = name;
    if (auto* readout = As<VortaneReadout> (ControlOf (v.effectId, kTimbrexName)))
        readout->SetText (name);
}

// A command value enables the other fields of its row, and controls with a dynamic parameter
// follow the current scene. The table sends every parameter of this block type here, so the ranges
// are told apart inside.
void Vort3ValueReactions::SceneMidi (VEXLEffectParam& control, const PARAM_VALUE& v)
{
    const int p = v.paramId, value = IntOf (v), scene = m_host.GetReactionScene();
    if (p < kSceneCommands)
    {
        SetEnabled (v.effectId, kChannelBase + p, value != 0);
        SetEnabled (v.effectId, kValueBase + p, value != 0);
        // The test controls exist for one scene's 8 rows, so only commands of the current scene
        // may change them: command 19 is scene 2, row 3, and reaches control 261 while scene 2 is
        // current.
        if ((p >> 3) == scene)
            SetEnabled (v.effectId, kTestRow1 + (p & 7), value != 0);
        // The number field is usable for command value 1 alone, unlike channel and value, which
        // any nonzero command enables.
        SetEnabled (v.effectId, kNumberBase + p, value == 1);
    }
    else if (p >= kNumberBase && p < 2 * kNumberBase)
    {
        if (auto* readout = As<VortaneReadout> (&control))
            readout->SetText (juce::String::formatted ("%d", value));
    }

    uint16_t dynamicId = 0;
    if (control.GetDynamicParamId (dynamicId))
    {
        // A dynamic id of 64 in scene 2 becomes 80. Comparing with the value's id limits the
        // rebind and refresh to values from another scene's parameter; without that test every
        // value would ask for another refresh.
        const int wanted = dynamicId + kSceneRows * scene;
        if (wanted != p)
        {
            control.SetParamId ((uint16_t) wanted);
            m_host.ResetWatchedBlock (true);
        }
    }
}

void Vort3ValueReactions::MasterVolumeMeter (VEXLEffectParam& control, const PARAM_VALUE& v)
{
    auto* meter = As<Vort3MeterCtrl> (&control);
    // A level of 0 (or a broken value) has no reciprocal: the meter keeps what it shows.
    if (meter == nullptr || m_host.GetReactionFirmwareMajor() < 16 || ! std::isfinite (v.floatValue) || v.floatValue <= 0.0f)
        return;
    // The meter shows the reciprocal square root, so a smaller value reads higher: 0.25 gives 2.
    meter->SetValue ({}, 1.0f / std::sqrt (v.floatValue));
}

// Bank and slot arrive as separate values and each call passes on one of them, so either can
// change without the other being known here.
void Vort3ValueReactions::ShowCabNameOf (int effectId, int nameParamId, bool bank, int value)
{
    if (auto* label = As<CabNameLabel> (ControlOf (effectId, nameParamId)))
    {
        if (bank)
            label->SetBank (value);
        else
            label->SetSlot (value);
    }
}

void Vort3ValueReactions::CabNameSelect (VEXLEffectParam&, const PARAM_VALUE& v)
{
    const bool bank = v.paramId < kCabType1;
    // Both ranges lead to the same four labels: parameter 2 sets the bank of label 0xFF06,
    // parameter 6 its slot.
    ShowCabNameOf (v.effectId, kCabName1 + v.paramId - (bank ? kCabBank1 : kCabType1), bank, IntOf (v));
}

void Vort3ValueReactions::IrPlayerNameSelect (VEXLEffectParam&, const PARAM_VALUE& v)
{
    // Bank and type of player 1 are 0 and 1, of player 2 11 and 12.
    const bool second = v.paramId >= 11;
    const bool bank = v.paramId == (second ? 11 : 0);
    // Parameter 12, for example, sets the slot of label 24, and parameter 0 the bank of label 23.
    ShowCabNameOf (v.effectId, second ? kIrPlayerName2 : kIrPlayerName1, bank, IntOf (v));
}

Vort3GraphCtrl* Vort3ValueReactions::LineZeroGraph()
{
    for (auto* c : m_host.GetReactionControls())
        if (auto* graph = As<Vort3GraphCtrl> (c); graph != nullptr && graph->IsLineEnabled (0))
            return graph;
    return nullptr;
}

void Vort3ValueReactions::LooperPlayCursor (VEXLEffectParam&, const PARAM_VALUE& v)
{
    if (auto* graph = LineZeroGraph())
        graph->ShowCursor (0, IntOf (v) != 0);
}

// The threshold is drawn as a marker on the level meter, which is bound to another parameter. A
// value that is not finite leaves the marker where it was.
void Vort3ValueReactions::LooperThreshold (VEXLEffectParam&, const PARAM_VALUE& v)
{
    if (auto* meter = As<Vort3MeterCtrl> (ControlOf (v.effectId, kLooperLevel)); meter != nullptr && std::isfinite (v.floatValue))
        meter->SetMarker (v.floatValue);
}

void Vort3ValueReactions::LooperTrim (VEXLEffectParam&, const PARAM_VALUE& v)
{
    auto* graph = LineZeroGraph();
    if (graph == nullptr || ! std::isfinite (v.floatValue))
        return;
    // The table passes just parameters 16 and 17, so whatever is not the start trim is the end
    // trim.
    if (v.paramId == kLooperStartTrim)
        graph->ShowMarkerA (v.floatValue);
    else
        graph->ShowMarkerB (v.floatValue);
}
