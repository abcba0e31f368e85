/*
 * Works out when the edited block's data must be asked for and turns the reply into channel names.
 * TakeRequest marks m_request as sent, OnBlockData ends that wait and rebuilds the names, and
 * Reset forgets both.
 */
#include "editor/block/EditorChannelTypeNames.h"

#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "device/manager/roles/DeviceStatus.h"
#include "editor/EditorServices.h"
#include "model/catalogue/EffectManager.h"
#include "model/containers/ObjectSetCnt.h"

EditorChannelTypeNames::EditorChannelTypeNames (StateOf stateOf, ListOf listOf)
    : m_stateOf (std::move (stateOf)), m_listOf (std::move (listOf))
{
}

EditorChannelTypeNames EditorChannelTypeNames::OfDevice (const EditorServices& services)
{
    // Both lambdas hold a reference to the services, which must therefore outlive the returned
    // object; the pointers inside are checked at each call.
    return { [&services] (int blockId, BLOCK_STATE& state)
             { return services.Status() != nullptr && services.Status()->GetBlockState (blockId, state); },
             [&services] (int blockId, int paramId)
             {
                 return services.effects != nullptr ? services.effects->GetValueList ((uint16_t) blockId, (uint16_t) paramId)
                                                    : EffectValueListPtr();
             } };
}

bool EditorChannelTypeNames::TakeRequest (uint16_t blockId, int effectType, ObjectSetCnt& watched)
{
    if (blockId == 0 || GetChannelCount (effectType) <= 1 || ! watched.ShouldRequest ((int16_t) blockId, &m_request))
        return false;
    m_request.MarkSent();
    return true;
}

void EditorChannelTypeNames::OnBlockData (int blockId, const BLOCK_DATA& data)
{
    // Done before the checks below, so a reply that yields no names still ends the wait and drops
    // the old names.
    m_request.pending = false;
    m_names.clear();
    const int d = GetTypeParamId ((uint16_t) blockId);
    BLOCK_STATE state;
    if (d < 0 || m_stateOf == nullptr || m_listOf == nullptr || ! m_stateOf (blockId, state))
        return;
    auto list = m_listOf (blockId, d);
    if (list == nullptr || list->GetNumStrings() == 0)
        return;
    // Values lie channel after channel: with d = 10 and 32 values per channel, the types of the
    // first three channels are at 10, 42 and 74.
    const int count = (int) state.words[7];
    const int channels = (int) state.words[6];
    for (int i = 0; i < channels; ++i)
    {
        // The data may hold fewer channels than the state counts (issue 36): past it, no name.
        const int at = d + i * count;
        if (at < 0 || at >= (int) data.values.size())
            break;
        juce::String name;
        if (list->GetString (data.values[(size_t) at], name))
            m_names.add (name);
    }
}

void EditorChannelTypeNames::Reset()
{
    m_request = {};
    m_names.clear();
}
