/*
 * Opens the "Modifiers" page of the controllers block and checks that it holds one label per
 * modifier, in order of effect id, and that a parameter value changes the text of its own label
 * only.
 */
#include "editor/block/Vort3EffectEditorContent.h"

#include "model/catalogue/EffectManager.h"
#include "model/layout/EffectPage.h"
#include "support/EditorToolsRig.h"
#include "widgets/VEXLLabelComponent.h"

#include <gtest/gtest.h>

namespace
{
constexpr uint16_t kControllers = 2, kFirstModifier = 3;
constexpr int kModifiers = 32;

bool ShowModifiersPage (EditorToolsRig& r)
{
    r.editor->SelectBlock (kControllers, false);
    // The page is found by name, stepping forward from whichever one is selected. The loop is
    // bounded by the number of tabs, so a missing page ends in false rather than in endless
    // paging.
    for (int i = 0; i <= PageTabSet::kTabs; ++i)
    {
        const auto* page = r.editor->GetPageTabs().GetSelectedPage();
        if (page != nullptr && page->name == "Modifiers")
            return true;
        r.editor->ChangePage (true);
    }
    return false;
}
} // namespace

TEST (EditorModifiersPage, TheControllersBlockListsEveryModifierByItsSource)
{
    EditorToolsRig r;
    ASSERT_TRUE (ShowModifiersPage (r));
    std::vector<VEXLLabelComponent*> labels;
    for (const auto& c : r.editor->GetControls())
        if (auto* label = dynamic_cast<VEXLLabelComponent*> (GetControlComponent (c.get())))
            labels.push_back (label);
    // Fixes the count before the loop below indexes the labels; index i belongs to effect id 3 +
    // i, so the last is 34.
    ASSERT_EQ ((int) labels.size(), kModifiers);
    for (int i = 0; i < kModifiers; ++i)
    {
        EXPECT_EQ (labels[(size_t) i]->GetEffectId(), kFirstModifier + i) << i;
        EXPECT_EQ (labels[(size_t) i]->GetParamId(), 0) << "MOD_CTRLID";
        EXPECT_TRUE (labels[(size_t) i]->isVisible());
    }
    EXPECT_EQ (labels[4]->getText(), "Modifier 5");

    // A source value names the modifier by what it drives.
    PARAM_VALUE v;
    // Effect id 7, which is the label at index 4.
    v.effectId = kFirstModifier + 4;
    v.paramId = 0;
    v.intValue = 0;
    r.editor->OnParamValue (v);
    juce::String description;
    r.services.effects->GetModifierName (kFirstModifier + 4, r.services.layouts, description);
    EXPECT_EQ (labels[4]->getText(), description);
    EXPECT_EQ (labels[3]->getText(), "Modifier 4") << "another modifier's label stays";
}
