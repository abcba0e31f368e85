/*
 * Finds the control to assign to a perform slot, and routes control changes to the commands or to
 * the device.
 */
#include "editor/block/EffectEditorContent.h"

bool EffectEditorContent::AddPerformControl (int slot, bool global, int blockId, int paramId)
{
    VEXLEffectParam* control = nullptr;
    if (m_shell != nullptr && m_shell->IsSequencerVisible())
    {
        // Focus may lie on a child inside the control, so the search climbs the parents to the
        // first parameter control.
        for (auto* c = m_shell->GetSequencerFocus(); c != nullptr && control == nullptr; c = c->getParentComponent())
            control = dynamic_cast<VEXLEffectParam*> (c);
    }
    else if (isVisible())
    {
        // If either id is -1, the control changed last is taken instead.
        if (blockId == -1 || paramId == -1)
            control = FindControl (m_sends.GetLastChangedEffect(), m_sends.GetLastChangedParam());
        else
            control = FindControl (blockId, paramId);
    }
    return control != nullptr && m_sends.AssignPerform (slot, global, *control, m_blockId);
}

void EffectEditorContent::OnControlChange (VEXLEffectParam& control)
{
    // Name labels are bound to no parameter, yet a click on a modifier's opens its editor.
    const auto shownTitle = m_tabs.GetSelectedPage() != nullptr ? m_tabs.GetTab (m_tabs.GetSelectedSlot()).title : juce::String();
    // The commands come first; a change they don't take is sent as a parameter value.
    if (! m_commands.OnControlChange (control, control.GetChangeCode(), PageControls(), shownTitle))
        m_sends.OnChange (control, m_blockId, m_effectType);
}
