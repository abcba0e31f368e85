#pragma once

#include "editor/block/EditorToolWindow.h"
#include "editor/block/LevelingPanel.h"

struct DEVICE_INFO;
class Era3GlobalConfiguration;

/** The preset leveling tool window: made hidden at start-up with its panel, shown by
    Open (which builds the controls for the connected firmware) and hidden by its close
    button, Escape or Ctrl+L (which delete them); it remembers its place in
    LEVELING_WINDOW_STATE. Owned by the main content; message thread. */
class PresetLevelingWindow : public EditorToolWindow
{
public:
    static constexpr int kFirstSceneCommand = 1109;

    explicit PresetLevelingWindow (const LevelingPanel::SERVICES& services);

    void Open (const DEVICE_INFO& info);
    void UpdateFromDevice() { m_content.panel.UpdateFromDevice(); }

    LevelingPanel& GetPanel() { return m_content.panel; }

    void closeButtonPressed() override;
    bool keyPressed (const juce::KeyPress& key) override;

private:
    /** The window's content: the panel at its own size. */
    struct PanelComponent : juce::Component
    {
        explicit PanelComponent (const LevelingPanel::SERVICES& services);
        /** Never empty: a window fitted to an empty content trips the framework (no skin
            section leaves the panel without a size). */
        void FitToPanel() { setSize (juce::jmax (1, panel.getWidth()), juce::jmax (1, panel.getHeight())); }
        LevelingPanel panel;
    };

    juce::String* SavedPlace() const;

    Era3GlobalConfiguration* m_settings;
    CommandInvoker* m_commands;
    PanelComponent m_content;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetLevelingWindow)
};
