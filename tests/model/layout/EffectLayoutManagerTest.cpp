/*
 * Checks the route from a block id to a layout variant: the id gives an effect type number, the
 * type finds a stored layout, by its own number or through a shared name, and the layout picks the
 * variant by selector value, firmware or name. The name tables have to be added first for the
 * shared-name step to work. A miss at an earlier step comes out as a null pointer at the end. The
 * remaining tests cover the manager's other stores, where the first entry for a key is kept, and
 * the neutral answers of the base class.
 */
#include "model/layout/EffectLayoutManager.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
    // Block ids of a few types, as the device family would answer them.
    class TestLayoutManager : public EffectLayoutManager
    {
    public:
        // An id outside the map gives 0, a type for which no layout is found, so the variant
        // lookups end in null instead of failing. Id 58 gives type 10, the Amp layout in the tests
        // below.
        int GetEffectTypeForId (uint16_t effectId) const override
        {
            static const std::map<uint16_t, int> types { { 37, 41 }, { 39, 44 }, { 58, 10 }, { 62, 11 } };
            const auto found = types.find (effectId);
            return found != types.end() ? found->second : 0;
        }
    };

    // With an empty value list the variant lists no selector value and serves as the layout's
    // default.
    std::unique_ptr<EffectVariant> MakeVariant (const juce::String& name, std::initializer_list<int> values)
    {
        auto variant = std::make_unique<EffectVariant>();
        variant->SetName (name);
        for (int value : values)
            variant->AddValue (value);
        return variant;
    }
}

// A missed name gives -1 and a missed number gives an empty string. Name lookup is case-sensitive:
// "Input" gives 42, "input" gives -1.
TEST (EffectLayoutManager, NameListsKeepOrderAndDuplicates)
{
    EffectLayoutManager manager;
    manager.AddLayoutNameTables();
    EXPECT_EQ (manager.GetEffectTypeNames().size(), 60u);
    EXPECT_EQ (manager.GetEffectIdNames().size(), 211u);
    EXPECT_EQ (manager.GetLayoutKindNames().size(), 14u);

    const auto& types = manager.GetEffectTypeNames();
    EXPECT_EQ (EffectLayoutManager::FindNameValue (types, "Input"), 42);
    EXPECT_EQ (EffectLayoutManager::FindNameValue (types, "input"), -1);
    EXPECT_EQ (EffectLayoutManager::FindValueName (types, 47), "Output");
    EXPECT_EQ (EffectLayoutManager::FindValueName (types, 61), "");
    EXPECT_EQ (EffectLayoutManager::FindNameValue (manager.GetEffectIdNames(), "ID_SHUNT"), 1024);
    EXPECT_EQ (EffectLayoutManager::FindNameValue (manager.GetLayoutKindNames(), "LAYOUT_MBC"), 11);

    // "Amp" is already stored with 10. The second entry is appended, not merged: looking up the
    // name stops at the first entry and still gives 10, while looking up 99 reaches the new one.
    manager.AddEffectTypeName ("Amp", 99);
    EXPECT_EQ (EffectLayoutManager::FindNameValue (manager.GetEffectTypeNames(), "Amp"), 10);
    EXPECT_EQ (EffectLayoutManager::FindValueName (manager.GetEffectTypeNames(), 99), "Amp");
}

TEST (EffectLayoutManager, TypesSharingANameShareTheFirstStoredLayout)
{
    EffectLayoutManager manager;
    manager.AddLayoutNameTables();
    // The manager takes ownership and hands back the raw pointer, which stays usable for the
    // comparisons as long as the manager lives.
    auto* input = manager.AddEffectLayout (std::make_unique<EffectLayout> (42, "Input"));
    auto* output = manager.AddEffectLayout (std::make_unique<EffectLayout> (46, "Output"));

    EXPECT_EQ (manager.GetEffectLayout (42), input);
    // Type 44 has no layout of its own. Its name in the table is the same as that of 42, so it
    // gets the layout stored for 42; 49 reaches the layout of 46 in the same way.
    EXPECT_EQ (manager.GetEffectLayout (44), input);
    EXPECT_EQ (manager.GetEffectLayout (49), output);
    EXPECT_EQ (manager.GetEffectLayout (41), nullptr);   // "Input1/Instr" has no layout
    EXPECT_EQ (manager.GetEffectLayout (0), nullptr);
    EXPECT_EQ (manager.AddEffectLayout (nullptr), nullptr);
}

TEST (EffectLayoutManager, WithoutNameListsOnlyTheTypeNumberFindsALayout)
{
    EffectLayoutManager manager;
    manager.AddEffectLayout (std::make_unique<EffectLayout> (42, "Input"));
    EXPECT_NE (manager.GetEffectLayout (42), nullptr);
    // Without the tables nothing links 44 to the name "Input", so the same call that succeeds in
    // the previous test gives null here.
    EXPECT_EQ (manager.GetEffectLayout (44), nullptr);
}

TEST (EffectLayoutManager, VariantsOfABlockGoThroughItsEffectType)
{
    TestLayoutManager manager;
    manager.AddLayoutNameTables();
    auto* amp = manager.AddEffectLayout (std::make_unique<EffectLayout> (10, "Amp"));
    amp->AddVariant (MakeVariant ("Amp", {}));
    amp->AddVariant (MakeVariant ("Bass", { 7 }));
    auto* bass = amp->GetVariants()[1].get();
    // The upper gate is exclusive: firmware 23.0 still gets this variant, 24.0 no longer does.
    bass->SetUpperGate (24, 0);

    EXPECT_EQ (manager.GetVariantForEffect (58, 7), bass);
    // Value 1 is listed by no variant, so the one without values is taken. GetVariantForEffect has
    // no firmware argument, which is why "Bass" is still found for value 7 despite its gate.
    EXPECT_EQ (manager.GetVariantForEffect (58, 1)->GetName(), "Amp");
    EXPECT_EQ (manager.FindVariantForEffect (58, 7, 23, 0), bass);
    EXPECT_EQ (manager.FindVariantForEffect (58, 7, 24, 0)->GetName(), "Amp");
    EXPECT_EQ (manager.GetVariantByName (58, "bass"), bass);
    EXPECT_EQ (manager.GetVariantByName (58, "Nothing")->GetName(), "Amp");

    EXPECT_EQ (manager.GetVariantForEffect (62, 0), nullptr);   // cab: no layout
    // Id 999 has type 0, so even the empty name, which otherwise gives the first variant, finds
    // nothing.
    EXPECT_EQ (manager.GetVariantByName (999, ""), nullptr);
    EXPECT_EQ (manager.FindVariantForEffect (999, 0, 30, 0), nullptr);
}

TEST (EffectLayoutManager, PageLayoutsAreUniqueById)
{
    EffectLayoutManager manager;
    auto first = std::make_unique<PageLayout>();
    first->id = 3;
    first->parametersX = 1;
    EXPECT_TRUE (manager.AddPageLayout (std::move (first)));

    auto second = std::make_unique<PageLayout>();
    second->id = 3;
    second->parametersX = 2;
    EXPECT_FALSE (manager.AddPageLayout (std::move (second)));
    EXPECT_FALSE (manager.AddPageLayout (nullptr));

    ASSERT_NE (manager.FindPageLayout (3), nullptr);
    // parametersX tells the two pages apart: 1 shows that the refused page did not replace the
    // stored one.
    EXPECT_EQ (manager.FindPageLayout (3)->parametersX, 1);
    EXPECT_EQ (manager.FindPageLayout (4), nullptr);
}

TEST (EffectLayoutManager, ModifierAssignmentsAreUniqueByTypeAndParameter)
{
    EffectLayoutManager manager;
    manager.AddModifierAssignment (10, 1, 1);
    // Repeating an assignment is harmless. Type and parameter must both match, as the two failing
    // lookups show by changing one of them at a time.
    manager.AddModifierAssignment (10, 1, 1);
    EXPECT_TRUE (manager.IsModifierAssigned (10, 1));
    EXPECT_FALSE (manager.IsModifierAssigned (10, 2));
    EXPECT_FALSE (manager.IsModifierAssigned (12, 1));
}

// These answers belong to the device family's subclass. The base class gives 0, -1 and null, so
// callers must be ready for them.
TEST (EffectLayoutManager, TheGeneralManagerKnowsNoTypesParametersOrControls)
{
    EffectLayoutManager manager;
    EXPECT_EQ (manager.GetEffectTypeForId (58), 0);
    EXPECT_EQ (manager.LookupParameterId (10, "DISTORT_DRIVE"), -1);
    EXPECT_EQ (manager.CreateEditorControl (10, juce::XmlElement ("EditorControl")), nullptr);
}
