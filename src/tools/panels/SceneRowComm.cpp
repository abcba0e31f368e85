/*
 * Sends a row's queries and changes through its comm and feeds the replies to the polling state,
 * which in turn uses this object as its sender. For a reply, m_polling returns the columns that
 * show the block, and Changed passes those to the callback set with SetColumnsChanged.
 */
#include "tools/panels/SceneRowComm.h"

#include "device/link/DeviceProtocol.h"

SceneRowComm::SceneRowComm (const VORT3_COMM_SERVICES& services, Renamer renamer)
    : Vort3ComponentComm (services), m_renamer (std::move (renamer))
{
}

// Every request goes without flags: a time-out is logged, not shown.
void SceneRowComm::QueryChannel (int blockId, int scene)
{
    juce::MidiMessage m;
    if (GetCodec().BuildAction88 (m, blockId, scene))
        SendRequest (m, 0);
}

void SceneRowComm::QueryBypass (int blockId, int scene)
{
    juce::MidiMessage m;
    if (GetCodec().BuildAction90 (m, blockId, scene))
        SendRequest (m, 0);
}

void SceneRowComm::QueryModifier (int blockId, int bypassParamId) { RequestParamAction57 (blockId, bypassParamId); }

void SceneRowComm::SetCurrentBypass (int blockId, int state) { SendParamMessage (ACTION_SET_BLOCK_BYPASS, blockId, 0, state); }

void SceneRowComm::SetSceneBypass (int blockId, int scene, int state)
{
    juce::MidiMessage m;
    if (GetCodec().BuildAction89 (m, blockId, scene, state))
        SendRequest (m, 0);
}

void SceneRowComm::SetCurrentChannel (int blockId, int channel) { SendParamMessage (ACTION_SET_BLOCK_CHANNEL, blockId, 0, channel); }

void SceneRowComm::SetSceneChannel (int blockId, int scene, int channel)
{
    juce::MidiMessage m;
    if (GetCodec().BuildAction87 (m, blockId, scene, channel))
        SendRequest (m, 0);
}

bool SceneRowComm::SubmitSceneName (int scene, const std::vector<char>& name)
{
    // Without a renamer the name counts as taken, so the polling state does not offer it again at
    // each poll.
    return m_renamer == nullptr || m_renamer (scene, name);
}

void SceneRowComm::OnParamAction88 (int blockId, int channel) { Changed (SceneRowPolling::kChannel, m_polling.OnChannelReply (blockId, channel)); }

void SceneRowComm::OnParamAction90 (int blockId, int bypass) { Changed (SceneRowPolling::kBypass, m_polling.OnBypassReply (blockId, bypass)); }

void SceneRowComm::OnParamAction57 (int effectId, int, int value)
{
    Changed (SceneRowPolling::kModifier, m_polling.OnModifierReply (effectId, value));
}

void SceneRowComm::Changed (SceneRowPolling::KIND kind, const std::vector<int>& columns)
{
    // The list is empty when no column shows the block any more, as when a reply comes after the
    // column was given another one.
    if (m_onChange != nullptr && ! columns.empty())
        m_onChange (kind, columns);
}
