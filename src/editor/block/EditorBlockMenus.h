#pragma once

#include "editor/EditorServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The title row's arrow menus. */
enum EDITOR_BLOCK_MENU
{
    EBM_CHANNEL,    // "labelChannelArrow"
    EBM_BLOCK_LIST, // "labelBlockArrow"
    EBM_LIBRARY     // "labelBlockLibArrow"
};

/** What one of the block editor's arrow menus holds for the edited block, read from the
    device roles (its channel count and clipboard, the preset's grid), and what the
    choice does: the block list selects a block, the plain channel and library items
    are carried out when no command manager carries them. Shown through the popup menu
    seam, so a test picks the choice. Owned by the block editor; message thread. */
class EditorBlockMenus
{
public:
    explicit EditorBlockMenus (const EditorServices& services) : m_services (services) {}

    /** Shows the menu (attached below `arrow` when given, but for the block list) and
        carries out the choice, unless `owner` is gone by then. */
    void Show (EDITOR_BLOCK_MENU which, juce::Component* arrow, uint16_t blockId, int effectType,
               juce::Component::SafePointer<juce::Component> owner);

private:
    const EditorServices& m_services;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorBlockMenus)
};
