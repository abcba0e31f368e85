#pragma once

#include "model/catalogue/EffectValueList.h"

#include <vector>

/** The lists of one effect type. Its list vector is only walked under the catalogue's
    store lock, or on a store that no other thread can see yet (the cache reader). */
class ValueListGroup
{
public:
    explicit ValueListGroup (int effectType) : m_effectType (effectType) {}

    int GetEffectType() const { return m_effectType; }
    std::vector<EffectValueListPtr>& GetLists() { return m_lists; }
    const std::vector<EffectValueListPtr>& GetLists() const { return m_lists; }
    EffectValueListPtr FindList (uint16_t paramId) const;

private:
    const int m_effectType;
    std::vector<EffectValueListPtr> m_lists;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueListGroup)
};

using ValueListGroupPtr = std::shared_ptr<ValueListGroup>;
