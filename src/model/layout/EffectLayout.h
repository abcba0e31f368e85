#pragma once

#include "model/layout/EffectVariant.h"

/** The editor layout of one effect type: its variants in file order and the
    parameters its pages need even when no control shows them. Owned by the
    EffectLayoutManager. Message thread. */
class EffectLayout
{
public:
    EffectLayout (int effectType, const juce::String& name);

    /** With an empty name the first variant; else the first whose name matches
        ignoring case; null when none. */
    EffectVariant* FindVariant (const juce::String& name) const;

    /** The first variant listing the selector value; else the first default variant
        (empty value list); else the first variant; null when there are none. */
    EffectVariant* SelectVariant (int value) const;

    /** The same choice among the variants whose gates admit the firmware; null when
        every variant is gated out. */
    EffectVariant* SelectVariantForFirmware (int value, uint32_t major, uint32_t minor) const;

    bool ContainsParameter (uint16_t parameterId) const;

    /** Appends the variant unless one of the same name (ignoring case) is present;
        a refused variant is destroyed and false returned. */
    bool AddVariant (std::unique_ptr<EffectVariant> variant);

    const std::vector<std::unique_ptr<EffectVariant>>& GetVariants() const { return m_variants; }

    int effectType = 0;   // 1..60
    juce::String name;    // the effect type's name in the layout file
    std::vector<uint16_t> pageParameters;   // duplicates allowed

private:
    EffectVariant* Select (int value, const std::function<bool (const EffectVariant&)>& admits) const;

    std::vector<std::unique_ptr<EffectVariant>> m_variants;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectLayout)
};
