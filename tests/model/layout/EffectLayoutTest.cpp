/*
 * Checks how one effect layout chooses among its variants. The choice prefers a variant that lists
 * the selector value, then one without values, then the first in order of adding, so that order
 * matters. The firmware form applies the same preference after leaving out variants whose gates
 * reject the version, and gives null when none remain. Names are compared without regard to case,
 * both for lookup and for refusing a duplicate.
 */
#include "model/layout/EffectLayout.h"

#include <gtest/gtest.h>

namespace
{
    std::unique_ptr<EffectVariant> MakeVariant (const juce::String& name, std::initializer_list<int> values)
    {
        auto variant = std::make_unique<EffectVariant>();
        variant->SetName (name);
        for (int value : values)
            variant->AddValue (value);
        return variant;
    }

    // Variants A (values 1, 2), B (default) and C (value 3), in that order.
    struct ThreeVariants
    {
        // The raw pointers are kept for comparing results while the layout owns the objects. This
        // relies on AddVariant accepting each one, which it does because the names differ; a
        // refused variant would leave its pointer dangling. Without the default, b stays null.
        ThreeVariants (bool withDefault = true)
        {
            a = MakeVariant ("A", { 1, 2 }).release();
            layout.AddVariant (std::unique_ptr<EffectVariant> (a));
            if (withDefault)
            {
                b = MakeVariant ("B", {}).release();
                layout.AddVariant (std::unique_ptr<EffectVariant> (b));
            }
            c = MakeVariant ("C", { 3 }).release();
            layout.AddVariant (std::unique_ptr<EffectVariant> (c));
        }

        EffectLayout layout { 10, "Amp" };
        EffectVariant* a = nullptr;
        EffectVariant* b = nullptr;
        EffectVariant* c = nullptr;
    };
}

TEST (EffectLayout, SelectsTheVariantListingTheValueElseTheDefaultElseTheFirst)
{
    ThreeVariants with;
    EXPECT_EQ (with.layout.SelectVariant (3), with.c);
    EXPECT_EQ (with.layout.SelectVariant (2), with.a);
    // No variant lists 9. B has no values and wins over A although A was added first; in the set
    // without B the same value falls through to A.
    EXPECT_EQ (with.layout.SelectVariant (9), with.b);

    ThreeVariants without (false);
    EXPECT_EQ (without.layout.SelectVariant (9), without.a);
    EXPECT_EQ (without.layout.SelectVariant (3), without.c);

    EffectLayout empty (10, "Amp");
    EXPECT_EQ (empty.SelectVariant (0), nullptr);
}

TEST (EffectLayout, FirmwareChoiceIgnoresGatedOutVariants)
{
    ThreeVariants layout;
    // From here C needs at least 24.5 and B needs less than 20.0, while A has no gate. For value 3
    // at 24.4, C and B both drop out, and A is taken as the first one left although it lists only
    // 1 and 2.
    layout.c->SetLowerGate (24, 5);
    layout.b->SetUpperGate (20, 0);

    EXPECT_EQ (layout.layout.SelectVariantForFirmware (3, 24, 4), layout.a);   // C too old, B too new
    EXPECT_EQ (layout.layout.SelectVariantForFirmware (3, 24, 5), layout.c);
    EXPECT_EQ (layout.layout.SelectVariantForFirmware (9, 19, 0), layout.b);
    // At 30.0 the default B is gated out and C passes without listing 9, so the first passing
    // variant, A, is the answer.
    EXPECT_EQ (layout.layout.SelectVariantForFirmware (9, 30, 0), layout.a);

    // With all three variants below their upper gates only for old firmware, 30.0 leaves nothing
    // to fall back on, not even the first variant.
    layout.a->SetUpperGate (1, 0);
    layout.c->SetUpperGate (1, 0);
    EXPECT_EQ (layout.layout.SelectVariantForFirmware (9, 30, 0), nullptr);
}

TEST (EffectLayout, ShippedAmpVariantsFollowTheFirmware)
{
    EffectLayout amp (10, "Amp");
    struct Gate { const char* name; bool lower; uint32_t major, minor; };
    // The first three entries have only an upper gate, so their ranges overlap downwards and the
    // order of adding decides. At 23.99 all three pass and "Amp" wins; at 24.4 "Amp" is out and
    // the second is the first to pass. Moving an entry would change the result.
    const Gate gates[] = { { "Amp", false, 24, 0 }, { "Amp GTE 24 and LT 24.05", false, 24, 5 },
                           { "Amp GTE 24.05 and LT 28.09", false, 28, 9 }, { "Amp GTE 28.09", true, 28, 9 } };
    for (const auto& gate : gates)
    {
        auto variant = MakeVariant (gate.name, {});
        if (gate.lower)
            variant->SetLowerGate (gate.major, gate.minor);
        else
            variant->SetUpperGate (gate.major, gate.minor);
        ASSERT_TRUE (amp.AddVariant (std::move (variant)));
    }

    struct Case { uint32_t major, minor; const char* variant; };
    // Minor numbers are compared as integers and only matter when the major ones are equal: 23.99
    // is below 24.0, and the 24.05 in a name is major 24, minor 5.
    const Case cases[] = { { 23, 99, "Amp" }, { 24, 0, "Amp GTE 24 and LT 24.05" },
                           { 24, 4, "Amp GTE 24 and LT 24.05" }, { 24, 5, "Amp GTE 24.05 and LT 28.09" },
                           { 28, 8, "Amp GTE 24.05 and LT 28.09" }, { 28, 9, "Amp GTE 28.09" },
                           { 31, 0, "Amp GTE 28.09" } };
    for (const auto& c : cases)
    {
        auto* chosen = amp.SelectVariantForFirmware (0, c.major, c.minor);
        ASSERT_NE (chosen, nullptr);
        EXPECT_EQ (chosen->GetName(), c.variant) << c.major << "." << c.minor;
    }
}

TEST (EffectLayout, FindsVariantsByNameIgnoringCase)
{
    EffectLayout layout (10, "Amp");
    layout.AddVariant (MakeVariant ("Amp", {}));
    layout.AddVariant (MakeVariant ("Bass", {}));

    ASSERT_NE (layout.FindVariant ("amp"), nullptr);
    EXPECT_EQ (layout.FindVariant ("amp")->GetName(), "Amp");
    EXPECT_EQ (layout.FindVariant ("BASS")->GetName(), "Bass");
    // An empty name stands for the first variant, while an unknown name gives null. A layout
    // without variants has no first one, so there the empty name gives null as well.
    EXPECT_EQ (layout.FindVariant ("")->GetName(), "Amp");
    EXPECT_EQ (layout.FindVariant ("Cab"), nullptr);
    EXPECT_EQ (EffectLayout (1, "Global").FindVariant (""), nullptr);
}

TEST (EffectLayout, RefusesASecondVariantOfTheSameName)
{
    EffectLayout layout (10, "Amp");
    EXPECT_TRUE (layout.AddVariant (MakeVariant ("Amp", { 1 })));
    // "AMP" counts as the same name as "Amp". The stored variant still has value 1, so the refused
    // one neither replaces it nor adds its value to it.
    EXPECT_FALSE (layout.AddVariant (MakeVariant ("AMP", { 2 })));
    EXPECT_FALSE (layout.AddVariant (nullptr));
    ASSERT_EQ (layout.GetVariants().size(), 1u);
    EXPECT_TRUE (layout.GetVariants()[0]->HasValue (1));
}

TEST (EffectLayout, KnowsItsPageParameters)
{
    EffectLayout layout (10, "Amp");
    // A parameter may be listed twice, as 5 is here, without affecting the lookup.
    layout.pageParameters = { 5, 7, 5 };
    EXPECT_TRUE (layout.ContainsParameter (7));
    EXPECT_FALSE (layout.ContainsParameter (6));
}
