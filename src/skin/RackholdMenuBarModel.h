#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The librarian browser's menu bar: one top-level menu, "Browser", built from the
    preset table (modes 0 and 3) or the cabinet table (modes 1 and 2). The look-and-feel
    gives bars on this model their own skin. Owned by the window that shows the bar;
    message thread only. */
class RackholdMenuBarModel : public juce::MenuBarModel
{
public:
    /** `commands` is the application's command manager (may be null: the menu then
        holds plain items); it must outlive the model. */
    explicit RackholdMenuBarModel (juce::ApplicationCommandManager* commands = nullptr);
    ~RackholdMenuBarModel() override;

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName) override;
    void menuItemSelected (int, int) override {}

    void SetMode (int mode);
    int GetMode() const { return m_mode; }

private:
    void RebuildMenu (int index);

    std::unique_ptr<juce::PopupMenu> m_menu;
    juce::PopupMenu m_emptyMenu;
    int m_mode = 0;
    juce::ApplicationCommandManager* m_commands;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdMenuBarModel)
};
