#pragma once

#include "app/panels/PanelSlot.h"

/** The per-preset switch editor. */
class PPSwitchEditorSlot : public TickedSlot
{
public:
    virtual void ShowDialog() = 0;
    /** Shows page n of the editor (1: the definitions). */
    virtual void ShowPage (int page) = 0;
    /** Selects per-preset switch n (0-23) as a click on its tile does. */
    virtual void ClickSwitch (int presetSwitch) = 0;
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class PPSwitchEditorPlaceholder : public PPSwitchEditorSlot
{
public:
    PPSwitchEditorPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void PeriodicUpdate() override {}
    void ShowDialog() override {}
    void ShowPage (int) override {}
    void ClickSwitch (int) override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PPSwitchEditorPlaceholder)
};
