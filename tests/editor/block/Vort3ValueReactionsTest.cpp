/*
 * Feeds parameter values to Vort3ValueReactions and checks what they do to the other controls of a
 * page: texts, dimming, visibility, enabled state, parameter ids, meters and graph lines. FakePage
 * plays the host: it owns the controls, answers questions about the block and records the resets
 * and reads it is asked for without carrying them out. Values come in through FakePage::Show,
 * which finds the controls bound to the parameter, or straight through Apply when a float is
 * needed. A value given to Show reaches the reactions only if the test has added a control bound
 * to it, which is why many tests add labels they never check.
 */
#include "editor/block/Vort3ValueReactions.h"

#include "editor/controls/CabNameLabel.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "editor/controls/Vort3MeterCtrl.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VortaneReadout.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>

namespace
{
/** A block editor's page as the reactions see it: controls the test adds, stored
    values the test sets, and what was asked of it. */
struct FakePage final : ValueReactionHost
{
    uint16_t GetReactionBlockId() override { return blockId; }
    int GetReactionEffectType() override { return effectType; }
    int GetReactionPageNumber() override { return page; }
    int GetReactionFirmwareMajor() override { return firmware; }
    int GetReactionScene() override { return scene; }
    // Builds a fresh list of borrowed pointers on each call. The page keeps ownership, so a
    // pointer is good only while its control stays in the list of controls.
    std::vector<VEXLEffectParam*> GetReactionControls() override
    {
        std::vector<VEXLEffectParam*> out;
        for (auto& c : controls)
            out.push_back (c.get());
        return out;
    }
    // Returns false and leaves the output alone for a parameter that has no stored value.
    // Otherwise just the integer part is filled in.
    bool GetStoredValue (int paramId, PARAM_VALUE& out) override
    {
        const auto it = stored.find (paramId);
        if (it == stored.end())
            return false;
        out.intValue = it->second;
        return true;
    }
    void ResetWatchedBlock (bool refresh) override { resets.push_back (refresh); }
    void RequestValue (int effectId, int paramId, bool whole) override { requests.push_back ({ effectId, paramId, whole }); }
    juce::String GetModifierDescription (int id) override { return "Modifier " + juce::String (id); }
    // The name spells out the bank and slot it was asked for, so the expected text also proves
    // which pair was passed: bank 2, slot 0 gives "Cab 2/0".
    bool GetCabName (int bank, int slot, juce::String& name) override
    {
        name = "Cab " + juce::String (bank) + "/" + juce::String (slot);
        return true;
    }
    bool CanInstallNamModels() override { return true; }
    int GetNamScratchSlot() override { return 99; }

    // Takes ownership and hands back a reference to the control. That reference survives later
    // additions, since the vector holds pointers and growing it moves the pointers, not the
    // controls. An effect id of 0 binds the control to the page's own block.
    template <typename T>
    T& Add (std::unique_ptr<T> control, int paramId, int effectId = 0)
    {
        control->SetParamId ((uint16_t) paramId);
        control->SetEffectId ((uint16_t) effectId);
        auto& ref = *control;
        controls.push_back (std::move (control));
        return ref;
    }
    VEXLLabelComponent& Label (int paramId, int effectId = 0)
    {
        return Add (std::make_unique<VEXLLabelComponent>(), paramId, effectId);
    }
    Vort3ToggleCtrl& Toggle (int paramId) { return Add (Vort3ToggleCtrl::CreateFromProperties ({}), paramId); }
    VEXLRotaryKnob& Knob (int paramId) { return Add (std::make_unique<VEXLRotaryKnob>(), paramId); }
    VortaneReadout& Readout (int paramId)
    {
        return Add (std::make_unique<VortaneReadout> (0, 0, 80, 20, "r", 12.0f, juce::Image(), nullptr,
                                                      juce::Colours::white, juce::Justification::centred,
                                                      juce::Rectangle<int> (0, 0, 80, 20)),
                    paramId);
    }

    /** Gives the value to every control bound to it, as the editor does. */
    void Show (Vort3ValueReactions& reactions, int paramId, int value, const juce::String& text = {}, int effectId = -1)
    {
        PARAM_VALUE v;
        // A negative effect id stands for the page's own block. Any other id, such as 5 for a
        // modifier, reaches just the controls bound to that effect.
        v.effectId = (uint16_t) (effectId < 0 ? blockId : effectId);
        v.paramId = (uint16_t) paramId;
        v.intValue = value;
        v.text = text;
        // Stored before the reactions run, so that GetStoredValue already answers with the new
        // value while they work. Values of other effects are not stored, because the map is keyed
        // by parameter id alone and they would overwrite the block's own.
        if (effectId < 0)
            stored[paramId] = value;
        // The matching controls are collected before the first Apply, because a reaction may
        // change a control's parameter id. Matching while applying could then skip a control or
        // reach one that has just moved to this id.
        std::vector<VEXLEffectParam*> bound;
        for (auto& c : controls)
            if ((c->GetEffectId() != 0 ? c->GetEffectId() : blockId) == v.effectId && c->GetParamId() == paramId)
                bound.push_back (c.get());
        for (auto* c : bound)
            reactions.Apply (*c, v);
    }

    uint16_t blockId = 0;
    // The defaults put a test on page 1 with firmware 30, which is above the firmware limits
    // tested here. Tests about older firmware set their own number.
    int effectType = 0, page = 1, firmware = 30, scene = 0;
    std::vector<std::unique_ptr<VEXLEffectParam>> controls;
    std::map<int, int> stored;
    // One entry per reset asked for, holding whether a block refresh was wanted too. Tests check
    // the count as well as the flag.
    std::vector<bool> resets;
    struct REQUEST { int effectId, paramId; bool whole; };
    std::vector<REQUEST> requests;
};

// Gives the component behind a control for reading alpha, visibility and enabled state. The result
// is dereferenced at once, so the control must have a component.
juce::Component& C (VEXLEffectParam& c) { return *GetControlComponent (&c); }
} // namespace

// Value 0 marks the cabs left and right in turn, while 1 and 3 give plain numbers. Going from 0 to
// 1 on the same page also shows that the side letters are taken off again.
TEST (Vort3ValueReactions, CabInputSelectLabelsTheFourCabs)
{
    struct Case
    {
        int value;
        const char* labels[4];
    };
    const Case cases[] = { { 0, { "CAB 1L", "CAB 2R", "CAB 3L", "CAB 4R" } }, { 1, { "CAB 1", "CAB 2", "CAB 3", "CAB 4" } },
                           { 3, { "CAB 1", "CAB 2", "CAB 3", "CAB 4" } } };
    FakePage page;
    page.blockId = 66;
    page.effectType = 11;
    // Gives Show a control to apply parameter 42 to. The texts under test belong to the four
    // labels added next.
    page.Label (42);
    VEXLLabelComponent* labels[4];
    for (int n = 0; n < 4; ++n)
        labels[n] = &page.Label (0xFF08 + n);
    Vort3ValueReactions reactions (page);
    for (const auto& c : cases)
    {
        page.Show (reactions, 42, c.value);
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ (labels[n]->getText(), c.labels[n]) << c.value << " cab " << n + 1;
    }
}

// Each cab has a state parameter, 24 to 27, and a level parameter, 8 to 11. State 1 is a mute, 2 a
// solo and 0 neither. A cab's level is dimmed to half when it is muted, or when another cab is
// soloed.
TEST (Vort3ValueReactions, ASoloDimsTheOtherCabsAsTheirValuesArrive)
{
    FakePage page;
    page.blockId = 66;
    page.effectType = 11;
    VEXLLabelComponent* level[4];
    for (int n = 0; n < 4; ++n)
    {
        page.Label (24 + n);
        level[n] = &page.Label (8 + n);
    }
    auto& solo2 = page.Toggle (0xFF11);
    auto& mute1 = page.Toggle (0xFF0C);
    Vort3ValueReactions reactions (page);

    struct Step
    {
        int cab, value;
        float alpha[4];
    };
    // Only the cab whose value arrives changes.
    const Step steps[] = {
        { 2, 2, { 1.0f, 1.0f, 1.0f, 1.0f } }, // cab 2 soloed stays bright
        { 1, 0, { 0.5f, 1.0f, 1.0f, 1.0f } }, // cab 1 off while cab 2 solos: dimmed
        { 3, 1, { 0.5f, 1.0f, 0.5f, 1.0f } }, // muted under a solo
        { 2, 0, { 0.5f, 1.0f, 0.5f, 1.0f } }, // the solo ends: cab 2 itself bright
        { 1, 0, { 1.0f, 1.0f, 0.5f, 1.0f } }, // no solo, not muted
        { 3, 1, { 1.0f, 1.0f, 0.5f, 1.0f } }, // muted without a solo
        { 1, 1, { 0.5f, 1.0f, 0.5f, 1.0f } },
    };
    for (const auto& s : steps)
    {
        // Cabs are counted from 1 in the steps, so cab 2 means parameter 25.
        page.Show (reactions, 24 + s.cab - 1, s.value);
        // The comparison needs a tolerance because JUCE keeps a component's alpha in eight bits,
        // so 0.5 does not come back exactly.
        for (int n = 0; n < 4; ++n)
            EXPECT_NEAR (C (*level[n]).getAlpha(), s.alpha[n], 0.01f) << "after cab " << s.cab << "=" << s.value << ", cab " << n + 1;
    }
    // The last step gave cab 1 the value 1, which switches its mute toggle on.
    EXPECT_TRUE (mute1.GetState());
    EXPECT_FALSE (solo2.GetState()) << "cab 2's last value was 0";
    page.Show (reactions, 25, 2);
    EXPECT_TRUE (solo2.GetState());
}

// On page 1, the stored value of parameter 24 decides what parameter 20 means. Up to firmware 15
// the knob is renamed: 0 gives "High Cut" and 1 gives "Presence". From 16 the name stays and one
// of two knobs is shown: 0 shows parameter 133, and 3 shows parameter 20. On page 0 nothing
// changes.
TEST (Vort3ValueReactions, AmpPresenceFollowsFirmwareAndBeta)
{
    struct Case
    {
        int firmware, page, beta;
        const char* knobName; // firmware 15 and older
        bool presenceVisible, hiCutVisible;
    };
    const Case cases[] = {
        { 15, 1, 0, "High Cut", true, true }, { 15, 1, 1, "Presence", true, true }, { 15, 0, 0, "Gain", true, true },
        { 16, 1, 0, "Gain", false, true },    { 16, 1, 3, "Gain", true, false },    { 16, 0, 0, "Gain", true, true },
    };
    for (const auto& c : cases)
    {
        FakePage page;
        page.blockId = 58;
        page.effectType = 10;
        page.firmware = c.firmware;
        page.page = c.page;
        // Put straight into the store, since the page has no control for parameter 24 and the
        // reaction has to look the value up.
        page.stored[24] = c.beta;
        auto& presence = page.Knob (20);
        // A starting name that no rule produces, so finding "Gain" afterwards means the knob was
        // not renamed.
        presence.SetName ("Gain");
        auto& hiCut = page.Knob (133);
        // Both knobs start visible, so a hidden one at the end was hidden by the reaction.
        C (presence).setVisible (true);
        C (hiCut).setVisible (true);
        Vort3ValueReactions reactions (page);
        page.Show (reactions, 20, 5);
        EXPECT_EQ (presence.GetName(), c.knobName) << c.firmware << "/" << c.page << "/" << c.beta;
        EXPECT_EQ (C (presence).isVisible(), c.presenceVisible) << c.firmware << "/" << c.beta;
        EXPECT_EQ (C (hiCut).isVisible(), c.hiCutVisible) << c.firmware << "/" << c.beta;
    }
}

// A row's type parameter decides which of its fields can be used: 1 enables them all, 2 leaves the
// number off, and 0 disables everything including the test button. The fields lie at fixed
// distances from the row: channel at 64, number at 128, value at 192 and test at 258. With scene 0
// and row 3 that makes 67, 131, 195 and 261.
TEST (Vort3ValueReactions, SceneMidiRowsEnableTheirFieldsAndTheCurrentScenesTestButton)
{
    FakePage page;
    page.blockId = 190;
    page.effectType = 53;
    page.scene = 0;
    const int row = 3;
    page.Label (row);
    auto& channel = page.Label (64 + row);
    auto& number = page.Label (128 + row);
    auto& value = page.Label (192 + row);
    auto& test = page.Label (258 + row);
    // Each scene has eight rows, so 11 is row 3 of the scene with index 1, which is not the
    // current one.
    page.Label (8 + row); // the same row of scene 2
    Vort3ValueReactions reactions (page);

    struct Step
    {
        int param, type;
        bool channel, number, value, test;
    };
    const Step steps[] = {
        { row, 1, true, true, true, true },
        { row, 2, true, false, true, true },
        { row, 0, false, false, false, false },
        { 8 + row, 1, false, false, false, false }, // another scene's row leaves these alone
        { row, 1, true, true, true, true },
        { 8 + row, 0, true, true, true, true },
    };
    // The fields keep their state from one step to the next. The other scene's row is therefore
    // tried once while they are disabled and once while they are enabled, each time with a type
    // that would flip them if it were applied here.
    for (const auto& s : steps)
    {
        page.Show (reactions, s.param, s.type);
        EXPECT_EQ (C (channel).isEnabled(), s.channel) << s.param << "=" << s.type;
        EXPECT_EQ (C (number).isEnabled(), s.number) << s.param << "=" << s.type;
        EXPECT_EQ (C (value).isEnabled(), s.value) << s.param << "=" << s.type;
        EXPECT_EQ (C (test).isEnabled(), s.test) << s.param << "=" << s.type;
    }
}

TEST (Vort3ValueReactions, SceneMidiDynamicRowsFollowTheSceneAndNumbersShowAsIntegers)
{
    FakePage page;
    page.blockId = 190;
    page.effectType = 53;
    page.scene = 2;
    auto& dynamic = page.Label (5);
    // Keeps the base row, 5, apart from the parameter id in use, so that the row for a scene can
    // be worked out from it.
    dynamic.SetDynamicParamId (5);
    auto& readout = page.Readout (130);
    Vort3ValueReactions reactions (page);
    page.Show (reactions, 5, 1);
    // Eight rows per scene and scene index 2 turn base row 5 into 21. The control now reads
    // another parameter, so the page is asked to reset the block.
    EXPECT_EQ (dynamic.GetParamId(), 5 + 8 * 2);
    ASSERT_EQ (page.resets.size(), 1u);
    EXPECT_TRUE (page.resets[0]) << "and the block is refreshed";
    // Show now finds the control under its new id, 21. That is already the row for scene 2, so a
    // second reset here would mean the page keeps resetting itself.
    page.Show (reactions, 21, 1);
    EXPECT_EQ (page.resets.size(), 1u) << "already the right row";
    page.Show (reactions, 130, 42);
    EXPECT_EQ (readout.GetText(), "42");
}

// The scale number in parameter 96 decides which twelve parameters the note readouts show. Scale 2
// moves each of them up by 24, so 902 becomes 926 and 913 becomes 937.
TEST (Vort3ValueReactions, CustomScaleRepointsTheNoteReadoutsOnce)
{
    FakePage page;
    page.blockId = 1;
    page.effectType = 1;
    page.Label (96);
    std::vector<VEXLLabelComponent*> notes;
    for (int k = 0; k < 12; ++k)
        notes.push_back (&page.Label (902 + k));
    // Lies just outside the twelve note ids, so it must keep its own id when the notes move.
    auto& other = page.Label (900);
    Vort3ValueReactions reactions (page);
    page.Show (reactions, 96, 0);
    EXPECT_EQ (page.resets.size(), 1u) << "the first value counts";
    page.Show (reactions, 96, 2);
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ (notes[(size_t) k]->GetParamId(), 926 + k) << k;
    EXPECT_EQ (other.GetParamId(), 900);
    EXPECT_EQ (page.resets.size(), 2u);
    EXPECT_FALSE (page.resets[1]) << "read again without a block refresh";
    page.Show (reactions, 96, 2);
    EXPECT_EQ (page.resets.size(), 2u) << "the same value again does nothing";
}

// The slot is stored from 0 but shown from 1, so slot 0 reads "1" and slot 4 reads "5". The name
// lookup takes the stored number, which is why the text is "Cab 2/0" and not "Cab 2/1".
TEST (Vort3ValueReactions, TimbrexSlotShowsOneBasedAndFetchesTheCabName)
{
    FakePage page;
    page.blockId = 170;
    page.effectType = 51;
    page.Label (18);
    page.Label (19);
    auto& name = page.Readout (0xFFF1);
    Vort3ValueReactions reactions (page);
    page.Show (reactions, 18, 2);
    page.Show (reactions, 19, 0);
    EXPECT_EQ (reactions.GetTimbrexSlotText(), "1");
    EXPECT_EQ (reactions.GetTimbrexCabName(), "Cab 2/0");
    EXPECT_EQ (name.GetText(), "Cab 2/0");
    // The flag protects just the name readout from being overwritten. The slot text below still
    // moves on to "5".
    reactions.SetTimbrexNameEdited (true);
    page.Show (reactions, 19, 4);
    EXPECT_EQ (reactions.GetTimbrexSlotText(), "5");
    EXPECT_EQ (name.GetText(), "Cab 2/0") << "a name being edited stays";
}

// The modifier has effect id 5 while the page's block is 2, so its values and controls are matched
// by their own effect id. A source other than 0 asks for parameters 8 and 9, in that order.
TEST (Vort3ValueReactions, ModifierSourceAsksForItsTargetAndLabelsItself)
{
    FakePage page;
    page.blockId = 2;
    page.effectType = 2;
    auto& source = page.Label (0, 5);
    page.Label (8, 5);
    Vort3ValueReactions reactions (page);
    page.Show (reactions, 0, 3, {}, 5);
    ASSERT_EQ (page.requests.size(), 2u);
    EXPECT_EQ (page.requests[0].paramId, 8);
    EXPECT_EQ (page.requests[1].paramId, 9);
    EXPECT_EQ (source.getText(), "Modifier 5");
    // Emptied so that the text found after the next value must have been written again, not left
    // over from the first one.
    source.setText ({}, juce::dontSendNotification);
    page.Show (reactions, 8, 12, {}, 5);
    EXPECT_EQ (source.getText(), "Modifier 5") << "the target's value renames the source label";
    page.Show (reactions, 0, 0, {}, 5);
    // Still the two requests of the first source, because source 0 adds none.
    EXPECT_EQ (page.requests.size(), 2u) << "no source: nothing to ask";
}

// Covers two ways a value may find nothing to do: an effect type without rules, and a rule whose
// target controls are not on the page.
TEST (Vort3ValueReactions, OtherTypesAndMissingControlsDoNothing)
{
    FakePage page;
    page.blockId = 66;
    page.effectType = 61;
    auto& label = page.Label (0xFF08);
    page.Label (42);
    Vort3ValueReactions reactions (page);
    page.Show (reactions, 42, 0);
    EXPECT_EQ (label.getText(), "") << "types above 60 have no rules";
    page.effectType = 11;
    // Destroys the first control added, so the reference label dangles from here on and must not
    // be used again.
    page.controls.erase (page.controls.begin()); // no label controls
    // Type 11 does have a rule for parameter 42. There is nothing left to compare, so the test
    // passes if the call returns without needing the labels.
    page.Show (reactions, 42, 0);
}

// The target is { 127, 0 } when models can be installed and the slot is the scratch slot.
// Otherwise it is bank 0 with the slot itself: slot 3 with scratch slot 20 gives { 0, 3 }, and
// slot 20 without installing gives { 0, 20 }.
TEST (Vort3ValueReactions, NamDropTargetIsTheScratchSlotOnlyWhenModelsInstall)
{
    struct Case
    {
        bool canInstall;
        int slot, scratch;
        NAM_DROP_TARGET target;
    };
    const Case cases[] = { { true, 20, 20, { 127, 0 } }, { true, 3, 20, { 0, 3 } }, { false, 20, 20, { 0, 20 } } };
    for (const auto& c : cases)
        EXPECT_EQ (Vort3ValueReactions::GetNamDropTarget (c.canInstall, c.slot, c.scratch), c.target) << c.slot;
}

// Type 2 shows a shelf band's slope in place of its gain and Q, and types 0 and 1 do the reverse.
// Parameter 15 governs 30, 10 and 5, while parameter 19 governs 31, 14 and 9. The rule starts with
// firmware 12.
TEST (Vort3ValueReactions, EqShelfBandsShowTheirSlopeOrTheirGainAndQ)
{
    struct Case
    {
        int firmware, typeParam, type;
        int slope, gain, q;
        bool slopeShown;
        bool changed;
    };
    const Case cases[] = {
        { 12, 15, 2, 30, 10, 5, true, true }, { 12, 15, 0, 30, 10, 5, false, true },
        { 12, 19, 2, 31, 14, 9, true, true }, { 30, 19, 1, 31, 14, 9, false, true },
        { 11, 15, 2, 30, 10, 5, true, false }, // older firmware leaves the page alone
    };
    for (const auto& c : cases)
    {
        FakePage page;
        page.blockId = 80;
        page.effectType = 9;
        page.firmware = c.firmware;
        page.Label (c.typeParam);
        auto& slope = page.Label (c.slope);
        auto& gain = page.Label (c.gain);
        auto& q = page.Label (c.q);
        for (auto* l : { &slope, &gain, &q })
            C (*l).setVisible (! c.slopeShown); // the opposite of what the value asks
        Vort3ValueReactions reactions (page);
        page.Show (reactions, c.typeParam, c.type);
        // Where the firmware is too old for the rule, the slope is expected to keep the visibility
        // it was given before the value arrived.
        const bool slopeVisible = c.changed ? c.slopeShown : ! c.slopeShown;
        EXPECT_EQ (C (slope).isVisible(), slopeVisible) << c.firmware << "/" << c.typeParam << "=" << c.type;
        EXPECT_EQ (C (gain).isVisible(), c.changed ? ! c.slopeShown : ! c.slopeShown) << c.typeParam;
        EXPECT_EQ (C (q).isVisible(), C (gain).isVisible()) << c.typeParam;
    }
}

namespace
{
// Builds a value with its float part set, for handing directly to Apply. Unlike Show, this neither
// stores the value nor looks for bound controls.
PARAM_VALUE FloatValue (int effectId, int paramId, float value)
{
    PARAM_VALUE v;
    v.effectId = (uint16_t) effectId;
    v.paramId = (uint16_t) paramId;
    v.floatValue = value;
    return v;
}

// The meter is 100 high, so a marker level can be read as a plain pixel row.
std::unique_ptr<Vort3MeterCtrl> MakeMeter()
{
    Vort3MeterCtrl::PROPERTIES p;
    p.bounds = { 0, 0, 20, 100 };
    p.meter.bounds = { 0, 0, 10, 100 };
    return Vort3MeterCtrl::CreateFromProperties (p);
}

std::unique_ptr<Vort3GraphCtrl> MakeLineZeroGraph()
{
    Vort3GraphCtrl::PROPERTIES p;
    p.bounds = { 0, 0, 300, 100 };
    p.bgBounds = { 0.0f, 0.0f, 300.0f, 100.0f };
    auto graph = Vort3GraphCtrl::CreateFromProperties (p);
    graph->EnableLine (0);
    return graph;
}
} // namespace

// A cab label takes its bank from one parameter and its slot from another, and each must leave the
// other half alone. For the cabinet, banks are parameters 0 to 3 and slots 4 to 7, so parameter 5
// with value 17 sets the slot of cab 2's label, 0xFF05.
TEST (Vort3ValueReactions, CabNameLabelsFollowTheirBankAndSlot)
{
    struct Case
    {
        int effectType, nameParam, param, value;
        bool bank;
    };
    const Case cases[] = {
        { 11, 0xFF05, 1, 3, true },    // CABINET_BANK2
        { 11, 0xFF05, 5, 17, false },  // CABINET_TYPE2
        { 11, 0xFF04, 0, 2, true },    // CABINET_BANK1
        { 11, 0xFF07, 7, 9, false },   // CABINET_TYPE4
        { 55, 23, 0, 1, true },        // IRPLAYER_BANK1 -> IRPLAYER_NAME1
        { 55, 23, 1, 44, false },      // IRPLAYER_TYPE1
        { 55, 24, 11, 2, true },       // IRPLAYER_BANK2 -> IRPLAYER_NAME2
        { 55, 24, 12, 6, false },      // IRPLAYER_TYPE2
        { 51, 0xFFF4, 18, 1, true },   // TIMBREX_BANK -> TIMBREX_USER_CAB_NAME
        { 51, 0xFFF4, 19, 12, false }, // TIMBREX_SLOT
    };
    for (const auto& c : cases)
    {
        FakePage page;
        page.blockId = c.effectType == 11 ? 62 : 90;
        page.effectType = c.effectType;
        page.Label (c.param);
        auto& target = page.Add (std::make_unique<CabNameLabel> (CAB_LABEL_SERVICES {}), c.nameParam);
        // A second label under a different id, so that a rule writing to the wrong label shows up.
        auto& other = page.Add (std::make_unique<CabNameLabel> (CAB_LABEL_SERVICES {}), c.nameParam == 0xFF05 ? 0xFF06 : 0xFF05);
        // Read before any value arrives, so the test does not depend on which bank and slot a new
        // label starts with. Both labels are built alike, so these numbers serve for the other one
        // too.
        const int bankBefore = target.GetBank(), slotBefore = target.GetSlot();
        Vort3ValueReactions reactions (page);
        page.Show (reactions, c.param, c.value);
        EXPECT_EQ (target.GetBank(), c.bank ? c.value : bankBefore) << c.effectType << "/" << c.param;
        EXPECT_EQ (target.GetSlot(), c.bank ? slotBefore : c.value) << c.effectType << "/" << c.param;
        EXPECT_EQ (other.GetBank(), bankBefore) << "another cab's label stays";
        EXPECT_EQ (other.GetSlot(), slotBefore);
    }
}

TEST (Vort3ValueReactions, MetersAndGraphsFollowTheirValues)
{
    {
        FakePage page; // Amplifier: the master-volume monitor shows 1 / sqrt (value) from firmware 16
        page.blockId = 58;
        page.effectType = 10;
        auto& meter = page.Add (MakeMeter(), 120);
        ASSERT_NE (meter.GetMeter(), nullptr);
        Vort3ValueReactions reactions (page);
        // The rows share one meter, so their order matters. 1 / sqrt (4) gives 0.5 and 1 / sqrt
        // (16) gives 0.25, and the rows after that expect this 0.25 to remain. On firmware 15 the
        // value 1 would give 1.0 if the rule were applied.
        const struct { int firmware; float value, level; } cases[] = {
            { 16, 4.0f, 0.5f }, { 16, 16.0f, 0.25f }, { 15, 1.0f, 0.25f },
            { 16, 0.0f, 0.25f }, { 16, -1.0f, 0.25f }, // no reciprocal: the meter keeps its level
            { 16, std::numeric_limits<float>::quiet_NaN(), 0.25f },
        };
        for (const auto& c : cases)
        {
            page.firmware = c.firmware;
            reactions.Apply (meter, FloatValue (58, 120, c.value));
            EXPECT_FLOAT_EQ (meter.GetMeter()->GetLevel(), c.level) << c.firmware << " " << c.value;
        }
    }
    {
        FakePage page; // Looper
        page.blockId = 160;
        page.effectType = 50;
        auto& level = page.Add (MakeMeter(), 22);
        level.SetMarkerStyle (true, 0xffffffff);
        auto& graph = page.Add (MakeLineZeroGraph(), 0xFF20);
        auto& play = page.Label (9);
        auto& threshold = page.Label (15);
        auto& start = page.Label (16);
        auto& end = page.Label (17);
        Vort3ValueReactions reactions (page);
        // Looks the line up again at each use instead of holding on to a pointer while the
        // reactions work on the graph.
        auto line = [&] { return graph.GetDisplay()->GetLine (0); };

        page.Show (reactions, 9, 1);
        ASSERT_NE (line(), nullptr);
        EXPECT_TRUE (line()->cursorShown);
        page.Show (reactions, 9, 0);
        EXPECT_FALSE (line()->cursorShown);
        juce::ignoreUnused (play);

        // Half of a meter 100 high puts the threshold marker at row 50.
        reactions.Apply (threshold, FloatValue (160, 15, 0.5f));
        EXPECT_EQ (level.GetMarkerLine().getY(), 50);
        reactions.Apply (start, FloatValue (160, 16, 0.25f));
        reactions.Apply (end, FloatValue (160, 17, 0.75f));
        ASSERT_NE (graph.GetMarkerA(), nullptr);
        ASSERT_NE (graph.GetMarkerB(), nullptr);
        // With whole pixels, this lets A's right edge touch B's left edge but not pass it.
        EXPECT_LT (graph.GetMarkerA()->getRight(), graph.GetMarkerB()->getX() + 1) << "A before B";
    }
    {
        FakePage page; // Cabinet: a mute hides its cab's line, a solo or a clear shows it
        page.blockId = 62;
        page.effectType = 11;
        auto& graph = page.Add (MakeLineZeroGraph(), 0xFF20);
        page.Label (25);
        Vort3ValueReactions reactions (page);
        // The line is hidden before each row that expects it shown, so both the solo and the clear
        // have to bring it back themselves.
        const std::pair<int, bool> cases[] = { { 1, false }, { 2, true }, { 1, false }, { 0, true } };
        for (const auto& [mute, shown] : cases)
        {
            page.Show (reactions, 25, mute); // CABINET_MUTE2
            // Parameter 25 belongs to cab 2, whose line has index 1.
            ASSERT_NE (graph.GetDisplay()->GetLine (1), nullptr);
            EXPECT_EQ (graph.GetDisplay()->GetLine (1)->visible, shown) << mute;
        }
    }
}
