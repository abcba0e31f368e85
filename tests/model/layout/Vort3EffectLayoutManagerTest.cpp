/*
 * Checks how the manager resolves parameter names, effect types and layouts. LookupParameterId
 * starts from an effect type, GetEffectTypeForId turns an effect id into such a type, and
 * GetVariantForEffect goes from an effect id to a stored variant.
 */
#include "model/layout/Vort3EffectLayoutManager.h"

#include <gtest/gtest.h>

TEST (Vort3EffectLayoutManager, LooksParameterNamesUpInTheTypesTable)
{
    Vort3EffectLayoutManager manager;
    struct Case { int type; const char* name; int id; };
    const Case cases[] = {
        { 10, "DISTORT_DRIVE", 1 },  { 10, "REVERB_MIX", -1 },    { 10, "distort_drive", -1 },
        { 4, "GLOBAL_TUNERMUTE", -1 }, { 6, "", -1 },             { 27, "INPUT_MODE", -1 },
        { 44, "INPUT_MODE", 9 },     { 41, "INPUT_MODE", 9 },     { 48, "OUTPUT_PAN", 13 },
        { 58, "PERFORM_ANY", -1 },   { 1, "GLOBAL_DEVICE_NAME_BEGIN", 1334 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (manager.LookupParameterId (c.type, c.name), c.id) << c.type << " " << c.name;
}

// Issue 10: a type outside 1..60 (an effect id without a type gives 0) answered 666,
// which callers bound as if it were a parameter id. It must answer "none".
TEST (Vort3EffectLayoutManager, UnknownEffectTypeGivesNoParameter)
{
    Vort3EffectLayoutManager manager;
    for (int type : { 0, -1, 61, 666, 1024 })
        EXPECT_EQ (manager.LookupParameterId (type, "DISTORT_DRIVE"), -1) << type;
}

TEST (Vort3EffectLayoutManager, BlockIdsResolveThroughTheLiveFamily)
{
    Vort3EffectLayoutManager manager;
    // Ids 1024 and 1087 both give type 6, so one type can cover several ids; 999 gives 0, a type
    // for which LookupParameterId answers -1.
    struct Case { uint16_t effectId; int type; };
    const Case cases[] = { { 1, 1 }, { 46, 7 }, { 58, 10 }, { 62, 11 }, { 37, 41 }, { 39, 43 }, { 42, 46 },
                           { 209, 60 }, { 1024, 6 }, { 1087, 6 }, { 999, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ (manager.GetEffectTypeForId (c.effectId), c.type) << c.effectId;
}

TEST (Vort3EffectLayoutManager, InputBlocksFindTheSharedInputLayout)
{
    Vort3EffectLayoutManager manager;
    manager.AddLayoutNameTables();
    // Ownership moves to the manager, and the pointer it returns is used to add the variant
    // afterwards.
    auto* input = manager.AddEffectLayout (std::make_unique<EffectLayout> (42, "Input"));
    auto variant = std::make_unique<EffectVariant>();
    variant->SetName ("Input");
    input->AddVariant (std::move (variant));

    // The layout was added under type 42 but is asked for through effect id 40. Addresses are
    // compared, so the manager must return the stored variant itself.
    EXPECT_EQ (manager.GetVariantForEffect (40, 0), input->GetVariants()[0].get());
}
