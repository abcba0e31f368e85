/*
 * Checks the functions that turn a press on a block's pseudo control into a send plan, and the
 * rule that picks what the cab picker works on. The first three tests pass a block id, a control
 * id and sometimes extra state, then compare the returned plan, which holds either parameter
 * requests or a route with optional text. The plans are plain return values, so the tests need no
 * page and no device. The last test takes an effect type instead of a block id.
 */
#include "editor/block/Vort3PseudoControls.h"

#include <gtest/gtest.h>

namespace
{
// Reduces a plan to its parameter ids in request order, so a single vector comparison checks the
// count, the ids and their order together.
std::vector<int> Params (const EDITOR_SEND_PLAN& plan)
{
    std::vector<int> p;
    for (const auto& r : plan.requests)
        p.push_back (r.paramId);
    return p;
}

// Counts up from first: Range (55, 8) gives 55 to 62, and a count of 0 gives an empty list.
std::vector<int> Range (int first, int count)
{
    std::vector<int> r;
    for (int i = 0; i < count; ++i)
        r.push_back (first + i);
    return r;
}
} // namespace

TEST (PseudoControls, ZeroEqButtonsResetEachBandInOrderDirect)
{
    struct Case
    {
        EDITOR_SEND_PLAN plan;
        std::vector<int> params;
    };
    const Case cases[] = {
        { Vort3AmpControl (58, 0xFFF0), Range (55, 8) },
        { Vort3GraphicEqControl (98, 0xFFF0), Range (0, 10) },
        { Vort3NamPlayerControl (206, 0xFFF1), Range (18, 8) },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (Params (c.plan), c.params);
        for (const auto& r : c.plan.requests)
        {
            EXPECT_EQ (r.action, 15);
            EXPECT_EQ (r.value, 1.0f);
            EXPECT_EQ (r.way, ESW_DIRECT);
        }
    }
    // The same control id means different things per block: 0xFFF0 resets the bands on the amp and
    // 0xFFF1 does so on the NAM player, while the swapped pairs plan nothing.
    EXPECT_TRUE (Vort3AmpControl (58, 0xFFF1).requests.empty());
    EXPECT_TRUE (Vort3NamPlayerControl (206, 0xFFF0).requests.empty());
}

TEST (PseudoControls, CabinetMuteAndSoloSetTheirSecondaryParameter)
{
    struct Case
    {
        int paramId, secondary;
        bool on;
        float value;
    };
    // Both controls write parameter 25, so the value tells them apart: 1 for 0xFF0D, 2 for 0xFF11,
    // and 0 when either is switched off.
    for (const auto c : { Case { 0xFF0D, 25, true, 1.0f }, Case { 0xFF0D, 25, false, 0.0f },
                          Case { 0xFF11, 25, true, 2.0f }, Case { 0xFF11, 25, false, 0.0f } })
    {
        const auto plan = Vort3CabinetControl (62, c.paramId, c.secondary, c.on);
        // Has to stop the test on failure, because the next lines index the first request.
        ASSERT_EQ (plan.requests.size(), 1u);
        EXPECT_EQ (plan.requests[0].paramId, 25);
        EXPECT_EQ (plan.requests[0].action, 9);
        EXPECT_EQ (plan.requests[0].value, c.value);
    }
    EXPECT_EQ (Vort3CabinetControl (62, 0xFF02, 0, false).route, ESR_CAB_PICKER);
    EXPECT_EQ (Vort3CabinetControl (62, 0xFF08, 0, false).route, ESR_NONE) << "labels do nothing";
}

TEST (PseudoControls, TimbrexButtons)
{
    EXPECT_EQ (Params (Vort3TimbrexControl (150, 0xFFF0, {})), (std::vector<int> { 2, 3 }));
    const auto name = Vort3TimbrexControl (150, 0xFFF1, "My Cab");
    EXPECT_EQ (name.route, ESR_TEXT_80);
    EXPECT_EQ (name.text, "My Cab");
    EXPECT_EQ (Vort3TimbrexControl (150, 0xFFF2, {}).route, ESR_TIMBREX_EXPORT);
    EXPECT_EQ (Vort3TimbrexControl (150, 0xFFF3, {}).route, ESR_CAB_PICKER);
    EXPECT_EQ (Vort3TimbrexControl (150, 0xFFF4, {}).route, ESR_NONE);
}

TEST (PseudoControls, CabPickerChoiceByBlockAndControl)
{
    struct Case
    {
        const char* what;
        int type, paramId;
        bool above16;
        int bank, slot;
        CAB_PICKER_BANKS banks;
    };
    // A cab's button and its name lead to the same kind of pair: cab n uses bank parameter n - 1
    // and slot parameter n + 3, so cab 3 gives 2 and 6. Ids that match no cab, and other effect
    // types, give 0 and 0.
    const Case cases[] = {
        { "cab 1 on 17", 11, 0xFF00, true, 0, 4, { true, true, true, false, false } },
        { "cab 2 name on 16", 11, 0xFF05, false, 1, 5, { true, true, true, true, false } },
        { "cab 3", 11, 0xFF02, true, 2, 6, { true, true, true, true, true } },
        { "cab 4 name", 11, 0xFF07, true, 3, 7, { true, true, true, true, true } },
        { "cab other", 11, 0xFF10, true, 0, 0, { true, true, true, false, false } },
        { "IR 1", 55, 21, true, 0, 1, { true, true, true, true, true } },
        { "IR 2", 55, 22, true, 11, 12, { true, true, true, true, true } },
        { "Timbrex", 51, 0xFFF3, true, 18, 19, { false, true, false, false, false } },
        { "other", 10, 0xFFF3, true, 0, 0, {} },
    };
    for (const auto& c : cases)
    {
        const auto choice = Vort3CabPickerChoice (c.type, c.paramId, c.above16);
        EXPECT_EQ (choice.bankParamId, c.bank) << c.what;
        EXPECT_EQ (choice.slotParamId, c.slot) << c.what;
        EXPECT_EQ (choice.banks.factory, c.banks.factory) << c.what;
        EXPECT_EQ (choice.banks.user, c.banks.user) << c.what;
        EXPECT_EQ (choice.banks.legacy, c.banks.legacy) << c.what;
        EXPECT_EQ (choice.banks.scratchpad, c.banks.scratchpad) << c.what;
        EXPECT_EQ (choice.banks.plenix, c.banks.plenix) << c.what;
    }
}
