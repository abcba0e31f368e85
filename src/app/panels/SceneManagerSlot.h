#pragma once

#include "app/panels/PanelSlot.h"

/** The scene manager panel. */
class SceneManagerSlot : public TickedSlot
{
public:
    virtual void ShowDialog() = 0;
    /** The control strip's name-mask toggle reaches the rows' name labels. */
    virtual void SetSceneNameCharMask (bool) {}
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class SceneManagerPlaceholder : public SceneManagerSlot
{
public:
    SceneManagerPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void PeriodicUpdate() override {}
    void ShowDialog() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SceneManagerPlaceholder)
};
