#pragma once

#include "app/panels/BlockLibrarySaveSlot.h"
#include "editor/block/BlockLibrarySaveDlg.h"

/** The block-library save dialog in its slot. Owned by the main content; message thread. */
class BlockLibrarySaveInSlot final : public BlockLibrarySaveSlot
{
public:
    BlockLibrarySaveInSlot (const SkinManager* skin, BlockLibraryManager* library) : m_dialog (skin, library) {}

    BlockLibrarySaveDlg& GetDialog() { return m_dialog; }
    juce::Component* GetComponent() override { return &m_dialog; }
    void Close() override { m_dialog.Close(); }

private:
    BlockLibrarySaveDlg m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BlockLibrarySaveInSlot)
};
