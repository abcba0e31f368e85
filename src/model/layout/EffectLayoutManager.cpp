/*
 * Fills and searches the name lists, effect layouts, page layouts and modifier assignments. A
 * query about a block goes from its effect id to an effect type through the virtual
 * GetEffectTypeForId, then to a layout, then to one of its variants. The type names must be listed
 * before a layout can be found by a shared name. The base versions of the three virtual lookups
 * return fixed "none" answers, so real ones come from overrides.
 */
#include "model/layout/EffectLayoutManager.h"

#include "model/layout/LayoutNameTables.h"

#include <juce_events/juce_events.h>

void EffectLayoutManager::AddEffectTypeName (const juce::String& name, int value)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_effectTypeNames.push_back ({ name, value });
}

void EffectLayoutManager::AddEffectIdName (const juce::String& name, int value)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_effectIdNames.push_back ({ name, value });
}

void EffectLayoutManager::AddLayoutName (const juce::String& name, int value)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_layoutKindNames.push_back ({ name, value });
}

void EffectLayoutManager::AddLayoutNameTables()
{
    // Each table must end with a row whose id is -1, which stops the loop and is not copied.
    for (auto* row = EFFECT_TYPE_NAMES; row->id != -1; ++row)
        AddEffectTypeName (row->name, row->id);
    for (auto* row = EFFECT_ID_NAMES; row->id != -1; ++row)
        AddEffectIdName (row->name, row->id);
    for (auto* row = LAYOUT_KIND_NAMES; row->id != -1; ++row)
        AddLayoutName (row->name, row->id);
}

int EffectLayoutManager::FindNameValue (const std::vector<NamePair>& list, const juce::String& name)
{
    // The comparison is case-sensitive, unlike the one for variant names. Since -1 means not
    // found, a listed value of -1 could not be told apart from a miss.
    for (const auto& pair : list)
        if (pair.name == name)
            return pair.value;
    return -1;
}

juce::String EffectLayoutManager::FindValueName (const std::vector<NamePair>& list, int value)
{
    for (const auto& pair : list)
        if (pair.value == value)
            return pair.name;
    return {};
}

//==============================================================================
EffectLayout* EffectLayoutManager::AddEffectLayout (std::unique_ptr<EffectLayout> layout)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (layout == nullptr)
        return nullptr;

    // Nothing refuses a second layout for the same type; GetEffectLayout takes the earliest
    // stored.
    m_effectLayouts.push_back (std::move (layout));
    return m_effectLayouts.back().get();
}

EffectLayout* EffectLayoutManager::GetEffectLayout (int effectType) const
{
    for (const auto& layout : m_effectLayouts)
        if (layout->effectType == effectType)
            return layout.get();

    // Reached only when no layout is stored for the type itself. If types 3 and 4 share a name and
    // only 3 has a layout, asking for 4 returns that layout, whose effectType still reads 3. An
    // empty name stops here, so it cannot match a nameless layout.
    const auto typeName = FindValueName (m_effectTypeNames, effectType);
    if (typeName.isEmpty())
        return nullptr;

    for (const auto& layout : m_effectLayouts)
        if (layout->name == typeName)
            return layout.get();

    return nullptr;
}

EffectVariant* EffectLayoutManager::GetVariantByName (uint16_t effectId, const juce::String& name) const
{
    auto* layout = GetEffectLayout (GetEffectTypeForId (effectId));
    if (layout == nullptr)
        return nullptr;

    // The fallback asks with an empty name, which gives the first variant, or null when the layout
    // has none.
    if (auto* variant = layout->FindVariant (name))
        return variant;
    return layout->FindVariant ({});
}

EffectVariant* EffectLayoutManager::GetVariantForEffect (uint16_t effectId, int selectorValue) const
{
    auto* layout = GetEffectLayout (GetEffectTypeForId (effectId));
    return layout != nullptr ? layout->SelectVariant (selectorValue) : nullptr;
}

EffectVariant* EffectLayoutManager::FindVariantForEffect (uint16_t effectId, int selectorValue,
                                                          uint32_t major, uint32_t minor) const
{
    auto* layout = GetEffectLayout (GetEffectTypeForId (effectId));
    return layout != nullptr ? layout->SelectVariantForFirmware (selectorValue, major, minor) : nullptr;
}

//==============================================================================
bool EffectLayoutManager::AddPageLayout (std::unique_ptr<PageLayout> layout)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (layout == nullptr || FindPageLayout (layout->id) != nullptr)
        return false;

    m_pageLayouts.push_back (std::move (layout));
    return true;
}

PageLayout* EffectLayoutManager::FindPageLayout (int layoutKind) const
{
    for (const auto& layout : m_pageLayouts)
        if (layout->id == layoutKind)
            return layout.get();
    return nullptr;
}

//==============================================================================
void EffectLayoutManager::AddModifierAssignment (int effectType, uint16_t parameterId, uint16_t flag)
{
    // The flag takes no part in the duplicate test: a second assignment of the same type and
    // parameter is dropped and the first flag stays.
    JUCE_ASSERT_MESSAGE_THREAD
    if (! IsModifierAssigned (effectType, parameterId))
        m_modifierAssignments.push_back ({ effectType, parameterId, flag });
}

bool EffectLayoutManager::IsModifierAssigned (int effectType, uint16_t parameterId) const
{
    for (const auto& assignment : m_modifierAssignments)
        if (assignment.effectType == effectType && assignment.parameterId == parameterId)
            return true;
    return false;
}

//==============================================================================
int EffectLayoutManager::GetEffectTypeForId (uint16_t) const
{
    // Means no effect type, as types start at 1; the variant queries pass it on to GetEffectLayout
    // unchecked.
    return 0;
}

int EffectLayoutManager::LookupParameterId (int, const juce::String&) const
{
    // Callers must test for -1 before narrowing, since as uint16_t it would become 0xFFFF, the
    // value of noParameter.
    return -1;
}

std::unique_ptr<EditorControl> EffectLayoutManager::CreateEditorControl (int, const juce::XmlElement&)
{
    // On null, ReadEditorControls and ReadTable skip the element without using up a column or row
    // number.
    return nullptr;
}
