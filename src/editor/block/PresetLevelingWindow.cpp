/*
 * Hosts a leveling panel in a tool window whose place outlives each showing. Opening lets the
 * panel set itself up for the device model, fits the content and then the window to it, and
 * restores the place; closing stores the place, closes the panel and hides the window. Keyboard
 * shortcuts either take the same close path or invoke scene commands.
 */
#include "editor/block/PresetLevelingWindow.h"

#include "device/family/DeviceRecords.h"
#include "editor/CommandInvoker.h"
#include "model/settings/Era3GlobalConfiguration.h"

PresetLevelingWindow::PanelComponent::PanelComponent (const LevelingPanel::SERVICES& services) : panel (services)
{
    addAndMakeVisible (panel);
    FitToPanel();
}

PresetLevelingWindow::PresetLevelingWindow (const LevelingPanel::SERVICES& services)
    : EditorToolWindow ("Preset Leveling - Rigwright III"),
      m_settings (dynamic_cast<Era3GlobalConfiguration*> (services.editor.settings)),
      m_commands (services.editor.commands),
      m_content (services)
{
    Adopt (m_content, SavedPlace());
}

juce::String* PresetLevelingWindow::SavedPlace() const
{
    return m_settings != nullptr ? &m_settings->m_levelingWindowState : nullptr;
}

void PresetLevelingWindow::Open (const DEVICE_INFO& info)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_content.panel.Open (info.model);
    // The content must take the panel's new size first, because the window's size is copied from
    // the content just after.
    m_content.FitToPanel();
    setContentComponentSize (m_content.getWidth(), m_content.getHeight());
    ShowAtSavedPlace (SavedPlace());
}

void PresetLevelingWindow::closeButtonPressed()
{
    if (m_settings != nullptr)
        m_settings->m_levelingWindowState = getWindowStateAsString();
    m_content.panel.Close();
    setVisible (false);
}

bool PresetLevelingWindow::keyPressed (const juce::KeyPress& key)
{
    const bool ctrl = key.getModifiers().isCommandDown();
    const int code = key.getKeyCode();
    if (key == juce::KeyPress::escapeKey || (ctrl && (code == 'L' || code == 'l')))
    {
        closeButtonPressed();
        return true;
    }
    if (ctrl && code >= '1' && code <= '8')
    {
        // Ctrl+1 to Ctrl+8 give consecutive commands from 1109, so Ctrl+3 invokes 1111. The key
        // counts as handled even without an invoker.
        if (m_commands != nullptr)
            m_commands->InvokeCommand (kFirstSceneCommand + code - '1');
        return true;
    }
    return false;
}
