#pragma once

#include "app/panels/ModifierDialogSlot.h"
#include "editor/block/ModifierDialog.h"

/** The modifier dialog in its slot; the main window's tick reaches it here. Owned by the
    main content; message thread. */
class ModifierDialogInSlot final : public ModifierDialogSlot
{
public:
    ModifierDialogInSlot() = default;

    ModifierDialog& GetDialog() { return m_dialog; }
    juce::Component* GetComponent() override { return &m_dialog; }
    juce::ChangeBroadcaster* GetChangeBroadcaster() override { return &m_dialog; }
    void Close() override { m_dialog.Close(); }
    void PeriodicUpdate() override { m_dialog.UpdateFromDevice(); }
    void ProcessReplies() override { m_dialog.ProcessReplies(); }
    bool HasRequestOut() override { return m_dialog.GetNumPending() > 0; }

private:
    ModifierDialog m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModifierDialogInSlot)
};
