#pragma once

#include "app/MainContentComponent.h"
#include "app/panels/MainContentPanels.h"
#include "app/panels/SequencerInSlot.h"
#include "editor/EditorCoverage.h"
#include "editor/block/EditorPageHosts.h"

/** The main content as the block editor sees it: which of its windows cover the editor,
    and the sequencer dialog that shows the Controllers block's "Sequencer" page (the
    editor builds the Global block's MIDI/Remote panel itself). Owned by the editor's
    slot; message thread. */
class EditorWindowsOfContent final : public EditorCoverage, public EditorPageHosts
{
public:
    explicit EditorWindowsOfContent (MainContentComponent& content) : m_content (content) {}

    bool IsEditorCovered (bool ownPickerOpen) override
    {
        auto& p = m_content.GetPanels();
        if (p.Shows (p.quickBuild.get()) || p.Shows (p.switchEditor.get()) || p.Shows (p.sceneManager.get()))
            return true;
        auto* dialog = m_content.GetVisibleDialog();
        if (dialog == nullptr)
            return false;
        const bool isPicker = p.picker != nullptr && dialog == p.picker->GetComponent();
        return ! (isPicker && ownPickerOpen);
    }

    void ShowSequencer (uint16_t blockId, const EffectPage& page, const PageLayout& layout) override
    {
        if (auto* slot = dynamic_cast<SequencerInSlot*> (m_content.GetPanels().sequencer.get()))
            slot->GetDialog().ShowDialog (blockId, &page, &layout);
    }

private:
    MainContentComponent& m_content;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorWindowsOfContent)
};
