/*
 * Holds the variants of one effect type and picks one by name, by selector value, or by selector
 * value and firmware version. Both value searches run through Select and differ only in the filter
 * they pass. AddVariant keeps names unique ignoring case, so FindVariant can stop at its first
 * match.
 */
#include "model/layout/EffectLayout.h"

#include <algorithm>

EffectLayout::EffectLayout (int type, const juce::String& layoutName)
    : effectType (type), name (layoutName)
{
}

EffectVariant* EffectLayout::FindVariant (const juce::String& variantName) const
{
    if (m_variants.empty())
        return nullptr;
    if (variantName.isEmpty())
        return m_variants.front().get();

    for (const auto& variant : m_variants)
        if (variant->GetName().equalsIgnoreCase (variantName))
            return variant.get();

    return nullptr;
}

EffectVariant* EffectLayout::Select (int value, const std::function<bool (const EffectVariant&)>& admits) const
{
    // A listed value returns at once; the two pointers remember the weaker choices on the way.
    // With variants A {1}, B {} and C {2}, value 2 gives C and value 5 gives B; without B, value 5
    // gives A.
    EffectVariant* first = nullptr;
    EffectVariant* fallback = nullptr;

    for (const auto& variant : m_variants)
    {
        if (! admits (*variant))
            continue;

        if (first == nullptr)
            first = variant.get();

        if (variant->GetValues().empty())
        {
            if (fallback == nullptr)
                fallback = variant.get();
        }
        else if (variant->HasValue (value))
        {
            return variant.get();
        }
    }
    return fallback != nullptr ? fallback : first;
}

EffectVariant* EffectLayout::SelectVariant (int value) const
{
    return Select (value, [] (const EffectVariant&) { return true; });
}

EffectVariant* EffectLayout::SelectVariantForFirmware (int value, uint32_t major, uint32_t minor) const
{
    return Select (value, [major, minor] (const EffectVariant& v) { return v.AppliesTo (major, minor); });
}

bool EffectLayout::ContainsParameter (uint16_t parameterId) const
{
    return std::find (pageParameters.begin(), pageParameters.end(), parameterId) != pageParameters.end();
}

bool EffectLayout::AddVariant (std::unique_ptr<EffectVariant> variant)
{
    if (variant == nullptr)
        return false;

    // Two variants with empty names also count as duplicates, so only the first is kept.
    for (const auto& present : m_variants)
        if (present->GetName().equalsIgnoreCase (variant->GetName()))
            return false;

    m_variants.push_back (std::move (variant));
    return true;
}
