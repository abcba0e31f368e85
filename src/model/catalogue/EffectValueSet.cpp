/*
 * Keeps one record per parameter and channel in an unsorted vector that both Store and Find search
 * from the front.
 */
#include "model/catalogue/EffectValueSet.h"

bool EffectValueSet::Store (int channel, const PARAM_VALUE& value)
{
    if (! juce::isPositiveAndBelow (channel, kNumChannels))
        return false;
    auto& records = m_channels[(size_t) channel];
    for (auto& record : records)
    {
        if (record.paramId == value.paramId)
        {
            record = value;
            return true;
        }
    }
    // Appending may move the vector's storage, so a pointer got from Find for this channel must
    // not be kept across a Store.
    records.push_back (value);
    return true;
}

const PARAM_VALUE* EffectValueSet::Find (int channel, uint16_t paramId) const
{
    if (! juce::isPositiveAndBelow (channel, kNumChannels))
        return nullptr;
    for (auto& record : m_channels[(size_t) channel])
        if (record.paramId == paramId)
            return &record;
    return nullptr;
}

int EffectValueSet::GetNumValues (int channel) const
{
    return juce::isPositiveAndBelow (channel, kNumChannels) ? (int) m_channels[(size_t) channel].size() : 0;
}
