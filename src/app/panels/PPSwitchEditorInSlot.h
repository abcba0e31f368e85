/*
 * Adapts the per-preset switch editor to its slot by holding it as a member and forwarding the
 * slot's calls to it.
 */
#pragma once

#include "app/panels/PPSwitchEditorSlot.h"
#include "app/panels/PedlEditorSlotOwner.h"
#include "footctl/PPSwitchEditor.h"

/** The per-preset switch editor in its slot, with the owner and device of
    PedlEditorSlotOwner. Owned by the main content; message thread. */
class PPSwitchEditorInSlot final : public PPSwitchEditorSlot, private PedlEditorSlotOwner
{
public:
    using WIRING = PEDL_EDITOR_WIRING;

    /* The owner base is built before m_editor, so ServicesForEditor() can already hand out its
       device and itself. Destruction runs the other way: the editor goes first, while both
       pointers it was given are still valid. */
    explicit PPSwitchEditorInSlot (const WIRING& wiring) : PedlEditorSlotOwner (wiring), m_editor (ServicesForEditor())
    {
        m_editor.setVisible (false);
    }

    PPSwitchEditor& GetEditor() { return m_editor; }

    juce::Component* GetComponent() override { return &m_editor; }
    void Close() override { m_editor.CloseDialog(); }
    void PeriodicUpdate() override { m_editor.PeriodicUpdate(); }
    void ProcessReplies() override { m_editor.ProcessReplies(); }
    /* Keeps the tick visiting a hidden editor until its count of pending requests is back to 0. */
    bool HasRequestOut() override { return m_editor.GetNumPending() > 0; }
    void ShowDialog() override { m_editor.ShowDialog(); }
    void ShowPage (int page) override { m_editor.ShowPage (page); }
    void ClickSwitch (int presetSwitch) override { m_editor.ClickSwitch (presetSwitch); }

private:
    PPSwitchEditor m_editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PPSwitchEditorInSlot)
};
