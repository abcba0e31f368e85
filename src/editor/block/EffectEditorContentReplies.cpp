/*
 * Receives the device's replies and passes each to the part that keeps or shows it. Level, graph,
 * modifier and range replies are matched against a page gathered by CurrentPage() on arrival, so
 * they meet the controls that exist now and not those present at the time of the request. Block
 * data feeds the channel type names.
 */
#include "editor/block/EffectEditorContent.h"
#include "editor/block/EffectEditorContentIds.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "device/link/MidiProcessing.h"
#include "editor/block/PerformAssignment.h"
#include "model/catalogue/EffectManager.h"

using namespace effect_editor;

void EffectEditorContent::OnParamAction25 (const PARAM_VALUE& value)
{
    // A level is also an ordinary value, so it takes the normal value path before the level pass
    // sees it.
    OnParamValue (value);
    m_passes.OnLevel (CurrentPage(), value);
}

void EffectEditorContent::OnParamAction34 (int, int line, int value)
{
    m_passes.OnGraphCounter (CurrentPage(), line, value, Clock::Get().Now());
}

void EffectEditorContent::OnGraphData (int, int line, const float* points, int count)
{
    m_passes.OnGraphData (CurrentPage(), line, points, count, m_replies.GraphResolution());
}

void EffectEditorContent::OnParamAction57 (int effectId, int paramId, int enabled)
{
    m_passes.OnModifierState (CurrentPage(), effectId, paramId, enabled != 0);
}

void EffectEditorContent::OnParamInfo (int effectId, int paramId)
{
    auto list = m_services.effects != nullptr ? m_services.effects->GetValueList ((uint16_t) effectId, (uint16_t) paramId) : nullptr;
    if (list == nullptr)
        return;
    const auto definition = list->GetDefinition();
    // The drop-downs are refreshed only if the pass reports true for the new limits.
    if (m_passes.OnParamRange (CurrentPage(), effectId, paramId, definition.lowLimit, definition.highLimit))
        RefreshDependentDropDowns (paramId);
}

void EffectEditorContent::OnBlockData (int blockId, const BLOCK_DATA& data, const juce::MemoryBlock&)
{
    m_channelTypes.OnBlockData (blockId, data);
}

juce::String EffectEditorContent::GetChannelTypeName (int index) const { return m_channelTypes.Get (index); }

void EffectEditorContent::GetChannelTypeName (uint16_t blockId, int index, juce::String& name) const
{
    // Type names are held for the edited block alone; another block gets an empty name and not a
    // wrong one.
    name = blockId == m_blockId ? m_channelTypes.Get (index).trim() : juce::String();
}

EDITOR_REPLY_TARGETS EffectEditorContent::ReplyTargets() const
{
    // Filled by position, so the order must match EDITOR_REPLY_TARGETS. The pointers lead to live
    // members and controls, and a rebuild of the page makes them stale.
    return { m_blockId, m_effectType, m_typeParamId, m_variantParamId, m_layout, &m_controls, TypeControl(), &m_watchers,
             m_remotePanel.get(), m_knobBubble.Get(), m_picker };
}

void EffectEditorContent::OnValueReplied()
{
    // The queue's length goes along so that m_sends can decide whether the graph refresh is due
    // now.
    if (m_sends.TakeGraphRefresh (m_transport != nullptr ? m_transport->GetNumPendingTransactions() : 0))
        m_passes.RequestGraphUpdates (CurrentPage(), true, Clock::Get().Now());
}

void EffectEditorContent::OnParamAction81 (int result)
{
    const auto text = TimbrexExportText (result);
    // Zero is success and gets a passing bubble, or nothing without a shell; other results need a
    // dialog the user must close.
    if (result != 0)
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Timbrex Export", text, {});
    else if (m_shell != nullptr)
        m_shell->ShowBubbleMessage (text, 3000);
}
