#pragma once

#include "editor/block/ControlUnitTexts.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What the control strip asks of the main window that hosts it: whether a dialog
    panel is open, which panels show, the menu bar it carries, and the panels it passes
    the character mask to. The shell implements it with an adapter; tests fake it.
    Message thread. */
class ControlUnitHost
{
public:
    virtual ~ControlUnitHost() = default;

    virtual bool IsDialogOpen() const = 0;
    virtual STRIP_PANEL_STATE GetPanelState() const = 0;
    /** The routing grid shows block information. */
    virtual bool IsShowingBlockInfo() const = 0;
    /** The block editor's and the scene manager's name labels. */
    virtual void SetNameCharMask (bool on) = 0;

    /** The menu bar's model (the host owns it and attaches it to the command
        manager), or null for none. */
    virtual juce::MenuBarModel* GetMenuBarModel() = 0;
    /** Frees the model's cached submenus, so that they are made anew. */
    virtual void ReleaseMenus() = 0;
    virtual juce::Rectangle<int> GetMenuBarBounds() const = 0;

    /** Shows the bundle export dialog for the current preset. */
    virtual void ShowBundleExport() = 0;
};
