/*
 * Searches the lists in order by parameter id; the first match wins and null means none.
 */
#include "model/catalogue/ValueListGroup.h"

EffectValueListPtr ValueListGroup::FindList (uint16_t paramId) const
{
    for (auto& list : m_lists)
        if (list->GetParamId() == paramId)
            return list;
    return nullptr;
}
