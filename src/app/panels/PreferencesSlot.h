#pragma once

#include "app/panels/PanelSlot.h"

/** The preferences dialog; the block editor listens to it. */
class PreferencesSlot : public DialogSlot
{
public:
    virtual void ShowDialog() = 0;
    /** The General page (MIDI ports) and the Refresh page. */
    virtual void RefreshPages() = 0;
    /** What the last broadcast reported: 1 knob tracking, 2 knob contrast, 3 mouse-wheel
        mode changed; 0 nothing the block editor applies. */
    virtual int GetResult() { return 0; }
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class PreferencesPlaceholder : public PreferencesSlot
{
public:
    PreferencesPlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}
    void ShowDialog() override {}
    void RefreshPages() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PreferencesPlaceholder)
};
