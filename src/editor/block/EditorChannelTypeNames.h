#pragma once

#include "device/family/DeviceRecords.h"
#include "device/link/TransferMessages.h"
#include "model/catalogue/EffectValueList.h"
#include "model/catalogue/VEXLEffectParam.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <functional>

class ObjectSetCnt;
struct EditorServices;

/** The type names of the edited block's channels: when the block's data is asked again
    and what its reply names (each channel's type value, named by the type list, as the
    block's state counts channels and values). Reads the device through two lookups, so
    a test gives it a state and a list without a device. Owned by the block editor;
    message thread only. */
class EditorChannelTypeNames
{
public:
    using StateOf = std::function<bool (int blockId, BLOCK_STATE& out)>;
    using ListOf = std::function<EffectValueListPtr (int blockId, int paramId)>;

    EditorChannelTypeNames (StateOf stateOf, ListOf listOf);
    /** Over the services' device status and definition store (either may be null). */
    static EditorChannelTypeNames OfDevice (const EditorServices& services);

    /** True, taking the request as sent, when the block's data is due again: only blocks
        of a type with channels have names to read. */
    bool TakeRequest (uint16_t blockId, int effectType, ObjectSetCnt& watched);
    /** The names from the block's data; none when its state, type list or data lack them. */
    void OnBlockData (int blockId, const BLOCK_DATA& data);
    /** A new block or device: nothing asked, no names. */
    void Reset();

    /** The name of channel `index`, as the list gives it; empty when there is none. */
    juce::String Get (int index) const { return m_names[index]; }
    int GetCount() const { return m_names.size(); }

private:
    StateOf m_stateOf;
    ListOf m_listOf;
    REQUEST_TRACKER m_request;
    juce::StringArray m_names;
};
