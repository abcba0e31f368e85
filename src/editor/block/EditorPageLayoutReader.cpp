/*
 * Turns the skin's XML page layouts into layout objects and pairs a variant's page with the layout
 * it needs. FindVariantPage is the entry that drives the rest: it picks the page, asks the layout
 * manager for that page's layout kind and, on a miss, has AddSkinPageLayouts feed the skin's
 * elements through ReadEditorPageLayout into the manager. The manager owns the layouts from then
 * on, so the pointers handed out are borrowed from it.
 */
#include "editor/block/EditorPageLayoutReader.h"

#include "core/GeneralHelpers.h"
#include "model/layout/EffectLayout.h"
#include "model/layout/EffectLayoutManager.h"
#include "model/layout/LayoutNameTables.h"
#include "skin/SkinManager.h"

namespace
{
// Empty tokens have to go before indexing: "12 ; 34" splits at each separator character into 12,
// two empties and 34, and y would otherwise be read from an empty token as 0. Text with no tokens
// gives (0, 0).
juce::Point<int> ReadPoint (const juce::String& text)
{
    juce::StringArray tokens;
    tokens.addTokens (text.trimStart(), ",; \t\r\n", "");
    tokens.removeEmptyStrings();
    return { tokens.size() > 0 ? tokens[0].getIntValue() : 0, tokens.size() > 1 ? tokens[1].getIntValue() : 0 };
}
} // namespace

std::unique_ptr<Vort3PageLayout> ReadEditorPageLayout (const juce::XmlElement* element, const SkinManager* skin)
{
    if (element == nullptr || skin == nullptr)
        return nullptr;
    const auto& e = *element;
    auto layout = std::make_unique<Vort3PageLayout>();
    const int id = LookupNameId (LAYOUT_KIND_NAMES, e.getStringAttribute ("name"));
    // An unknown name is not an error: the layout is still returned and keeps its default id.
    if (id != -1)
        layout->id = id;
    const auto background = e.getStringAttribute ("background");
    if (background.isNotEmpty())
        layout->background = skin->GetImage (SkinManager::HashName (background));
    // A missing number attribute reads as 0, overwriting whatever default the layout has.
    layout->backgroundX = e.getIntAttribute ("backgroundX");
    layout->backgroundY = e.getIntAttribute ("backgroundY");
    layout->parametersX = e.getIntAttribute ("parametersX");
    layout->parametersY = e.getIntAttribute ("parametersY");
    layout->parametersSpacingX = e.getIntAttribute ("parametersSpacingX");
    layout->parametersSpacingY = e.getIntAttribute ("parametersSpacingY");
    layout->mixerX = e.getIntAttribute ("mixerX");
    layout->mixerY = e.getIntAttribute ("mixerY");
    layout->mixerSpacingX = e.getIntAttribute ("mixerSpacingX");
    layout->mixerSpacingY = e.getIntAttribute ("mixerSpacingY");
    // Unlike the numbers above, an absent or empty point attribute leaves the layout's own default
    // position in place.
    auto point = [&e] (const char* name, juce::Point<int>& out) {
        const auto text = e.getStringAttribute (name);
        if (text.isNotEmpty())
            out = ReadPoint (text);
    };
    point ("btnBypassPosition", layout->bypassButton);
    point ("btnIgnoreScenePosition", layout->ignoreSceneButton);
    point ("btnKillDryPosition", layout->killDryButton);
    return layout;
}

void AddSkinPageLayouts (const SkinManager* skin, EffectLayoutManager& layouts)
{
    // A null skin or a skin without XML makes the section null too, so the loop is skipped and the
    // manager stays as it was.
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    if (const auto* section = root != nullptr ? root->getChildByName ("PageLayouts") : nullptr)
        for (const auto* e : section->getChildWithTagNameIterator ("PageLayout"))
            if (auto layout = ReadEditorPageLayout (e, skin))
                layouts.AddPageLayout (std::move (layout));
}

bool FindVariantPage (const SkinManager* skin, EffectLayoutManager& layouts, int effectType, const juce::String& variantName,
                      uint32_t major, uint32_t minor, const EffectPage*& page, const PageLayout*& pageLayout)
{
    // Cleared before the first test, so that every early return leaves the caller with two nulls
    // and not with values from an earlier call.
    page = nullptr;
    pageLayout = nullptr;
    auto* layout = layouts.GetEffectLayout (effectType);
    auto* variant = layout != nullptr ? layout->FindVariant (variantName) : nullptr;
    if (variant == nullptr)
        return false;
    std::vector<EffectPage*> pages;
    variant->GetPagesWithNumber (0, pages);
    // The first admitted page wins, so the order in which the variant lists its pages decides
    // between several that fit the same firmware.
    for (auto* candidate : pages)
        if (candidate != nullptr && candidate->AppliesTo (major, minor))
        {
            page = candidate;
            break;
        }
    if (page == nullptr)
        return false;
    // The skin's page layouts join the manager with the first editor that needs them.
    if (layouts.FindPageLayout (page->layoutKind) == nullptr)
        AddSkinPageLayouts (skin, layouts);
    // Looked up again because the call above may just have added it; the kind can still be absent
    // from the skin.
    pageLayout = layouts.FindPageLayout (page->layoutKind);
    // A page without its layout is withdrawn, which keeps the two outputs both set or both null.
    if (pageLayout == nullptr)
        page = nullptr;
    return pageLayout != nullptr;
}
