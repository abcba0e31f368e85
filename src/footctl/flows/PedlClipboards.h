#pragma once

#include "device/family/PedlRecords.h"

#include <juce_core/juce_core.h>

#include <vector>

class PedlEditorDevice;
class PedlLayoutFiles;
class PedlSwitchLink;

/** What the switch editor's switch menu and layout menu do: the switch, override and
    layout clipboards, the device's copies and pastes through its PedlOps, the questions
    before a reset or an import, and the export once the device has copied the layouts.
    Owned by PedlSwitchEditor; message thread. */
class PedlClipboards
{
public:
    static constexpr int kOverrideEmpty = 65535;

    enum SWITCH_ITEM
    {
        COPY_SWITCH = 1,
        PASTE_SWITCH,
        RESET_SWITCH,
        COPY_OVERRIDE,
        PASTE_OVERRIDE,
        CLEAR_OVERRIDE
    };
    enum LAYOUT_ITEM
    {
        COPY_LAYOUT = 1,
        PASTE_LAYOUT,
        CLEAR_LAYOUT,
        CLEAR_ALL_LAYOUTS,
        IMPORT_LAYOUT,
        EXPORT_LAYOUT,
        IMPORT_ALL_LAYOUTS,
        EXPORT_ALL_LAYOUTS
    };

    /** One line of a menu, the separator before it included. */
    struct MENU_ITEM
    {
        int id;
        const char* text;
        bool enabled;
        bool separatorBefore;
    };

    PedlClipboards (PedlSwitchLink& link, PedlEditorDevice* device, PedlLayoutFiles& files);

    /** The switch menu on a switch whose override is `override` (-1: none). */
    std::vector<MENU_ITEM> SwitchMenu (int override) const;
    static std::vector<MENU_ITEM> LayoutMenu();

    /** The switch clipboard holds both of a switch's functions. */
    bool HasSwitch() const { return m_switchValid && m_switch.tap.valid != 0 && m_switch.hold.valid != 0; }
    bool HasOverride() const { return m_override != kOverrideEmpty; }
    int GetOverride() const { return m_override; }
    const PEDL_LAYOUT& GetLayout() const { return m_layout; }
    bool IsExportPending() const { return m_exportPending; }

    /** An item of the switch menu on the switch, whose override is `override` (-1: none). */
    void ChooseSwitchItem (int item, int layout, int switchIndex, int override);
    /** An item of the layout menu on the layout. */
    void ChooseLayoutItem (int item, int layout);
    /** The switch's per-preset override (-1 clears it). */
    void SetOverride (int layout, int switchIndex, int value);

    /** The device has copied a switch: its clipboard becomes the editor's. */
    void TakeSwitchCopied();
    /** The device has copied layouts: exported when asked for, else the first is the clipboard. */
    void TakeLayoutsCopied();

private:
    PedlSwitchLink& m_link;
    PedlEditorDevice* m_device;
    PedlLayoutFiles& m_files;

    bool m_switchValid = false;
    PEDL_SWITCH m_switch;
    // Empty is 65535, not a value below -1: -1 itself is a value that can be copied.
    int m_override = kOverrideEmpty;
    PEDL_LAYOUT m_layout;
    bool m_exportPending = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PedlClipboards)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PedlClipboards)
};
