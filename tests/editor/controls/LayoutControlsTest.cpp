/*
 * Sends the elements of the skin's built-in layouts through the control manager's factory and
 * checks where each made control lands. One archive supplies both the skin and the layouts, and a
 * services record hands them to the manager. A nested walk over layouts, variants, pages and
 * tables then feeds each element to one lambda. The lambda's counters and its set of type names
 * are what the closing checks read.
 */
#include "editor/controls/Vort3ControlManager.h"

#include "device/family/BlockIds.h"
#include "model/catalogue/Vort3EffectManager.h"
#include "model/layout/LayoutFileLoader.h"
#include "model/layout/LayoutNameTables.h"
#include "model/layout/Vort3EffectLayoutManager.h"
#include "model/layout/Vort3PageLayout.h"
#include "model/settings/Vort3GlobalConfiguration.h"
#include "skin/BuiltInSkin.h"
#include "skin/Vort3SkinManager.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <set>

TEST (LayoutControls, EveryElementOfTheBuiltInLayoutsGoesThroughTheFactory)
{
    ScriptedDialogs dialogs;
    auto archive = OpenBuiltInSkinArchive();
    Vort3SkinManager skin;
    ASSERT_TRUE (LoadSkinFromArchive (skin, *archive).wasOk());
    Vort3EffectLayoutManager layouts;
    ReadLayoutFiles (layouts, *archive);
    Vort3EffectManager effects;
    Vort3GlobalConfiguration settings;
    // The record holds plain pointers to the locals above, so they must be declared before the
    // manager, which is then destroyed first.
    CONTROL_MANAGER_SERVICES services;
    services.skin = &skin;
    services.effects = &effects;
    services.layouts = &layouts;
    services.settings = &settings;
    Vort3ControlManager manager (services);
    manager.LoadControlStyles (&skin);

    int elements = 0, made = 0;
    std::set<juce::String> madeTypes;
    auto pass = [&] (uint16_t block, const EditorControl& element, const PageLayout* page, bool mixer) {
        ++elements;
        auto control = manager.CreateParameterCtrl (block, &element, page, mixer, nullptr);
        // A null control is no failure here: the element still counts in elements, but not in
        // made.
        if (control == nullptr)
            return;
        ++made;
        const auto type = LookupIdName (CONTROL_TYPE_NAMES, element.controlType);
        madeTypes.insert (type);
        // Only the top left corner is compared, with the same page and mixer flag the factory was
        // given.
        EXPECT_EQ (GetControlComponent (control.get())->getPosition(), element.GetPosition (page, mixer)) << type;
    };
    for (const auto& layout : layouts.GetEffectLayouts())
    {
        // jmax raises a negative id to 0 before the cast, because -1 would wrap to 65535 in a
        // uint16_t.
        const auto block = (uint16_t) juce::jmax (0, GetEffectIdOfType (layout->effectType));
        for (const auto& variant : layout->GetVariants())
        {
            for (const auto& element : variant->GetControls())
                pass (block, *element, nullptr, false);
            for (int p = 0; p < variant->GetPageCount(); ++p)
            {
                const auto* page = variant->GetPage (p);
                // One page layout serves all four lists of the page and must outlive these passes,
                // which take it as a raw pointer.
                const auto pageLayout = Vort3PageLayout::CreateSkinLayout (page->layoutKind);
                for (const auto& element : page->pageControls)
                    pass (block, *element, pageLayout.get(), false);
                for (const auto& element : page->parameterControls)
                    pass (block, *element, pageLayout.get(), false);
                for (const auto& element : page->mixerControls)
                    pass (block, *element, pageLayout.get(), true);
                for (const auto& table : page->tables)
                    for (const auto& element : table->controls)
                        pass (block, *element, pageLayout.get(), false);
            }
        }
    }
    // Without a minimum count, an empty load would walk nothing, check no position and still pass
    // that part.
    EXPECT_GT (elements, 500);
    EXPECT_GT (made, 0);
    EXPECT_TRUE (madeTypes.count ("sectionLabel") == 1 || madeTypes.count ("labelBold") == 1)
        << "the layouts hold labels the factory makes";
    // The pages hold every kind of control where it belongs, built from the real files.
    for (const char* type : { "knob", "toggle", "dropdown1", "dropdownLeftLabel", "readoutLeftLabel", "sliderMiniA",
                              "btnBypass", "graph_peq", "graph_cab", "graph_looper", "meterGainVert",
                              "meterGainVertShort", "meterVuVert" })
        EXPECT_EQ (madeTypes.count (type), 1u) << type;
}
