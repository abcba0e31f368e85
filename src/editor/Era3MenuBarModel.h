#pragma once

#include "editor/EditorServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

class CommandInvoker;

/** The editor's menu bar: builds each top-level menu when it is opened, so that every
    opening shows the commands' present names and states. Command picks go to the
    command manager; the model handles the picks of the sub-menus it adds itself. The
    control strip owns it and shows it in a juce::MenuBarComponent. Message thread. */
class Era3MenuBarModel : public juce::MenuBarModel
{
public:
    /** Takes the device manager and the command target from the services. */
    explicit Era3MenuBarModel (const EditorServices& services);
    ~Era3MenuBarModel() override = default;

    /** Deletes the cached menus. */
    virtual void ReleaseMenus() = 0;
    /** Rebuilds the cached menu of one top-level index. */
    virtual void BuildMenu (int index) = 0;
    /** Where the bar goes in the strip, from the skin. */
    virtual juce::Rectangle<int> GetMenuBarBounds() const = 0;

protected:
    Era3DeviceManager* m_deviceManager;
    CommandInvoker* m_commands;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Era3MenuBarModel)
};
