/*
 * Adapts a PresetLevelingWindow to the slot interface by holding it by value and forwarding each
 * call to it.
 */
#pragma once

#include "app/panels/PresetLevelingSlot.h"
#include "editor/block/PresetLevelingWindow.h"

/** The preset leveling window in its slot. Owned by the main content; message thread. */
class PresetLevelingInSlot final : public PresetLevelingSlot
{
public:
    explicit PresetLevelingInSlot (const LevelingPanel::SERVICES& services) : m_window (services) {}

    PresetLevelingWindow& GetWindow() { return m_window; }

    /* Not null at any time, since the window lives as long as the slot. */
    juce::Component* GetComponent() override { return &m_window; }
    void PressCloseButton() override { m_window.closeButtonPressed(); }
    void PeriodicUpdate() override { m_window.UpdateFromDevice(); }
    /* Answers from the panel's count of pending requests, whether or not the window shows. */
    bool HasRequestOut() override { return m_window.GetPanel().GetNumPending() > 0; }
    void Open (const DEVICE_INFO& info) override { m_window.Open (info); }

private:
    PresetLevelingWindow m_window;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetLevelingInSlot)
};
