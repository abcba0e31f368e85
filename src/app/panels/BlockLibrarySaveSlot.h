#pragma once

#include "app/panels/PanelSlot.h"

/** The block-library save dialog. */
class BlockLibrarySaveSlot : public DialogSlot
{
public:
    // Only what every dialog offers.
};

/** Holds the slot until the panel lands: no component, every call ignored. Tests
    derive their fakes from it. */
class BlockLibrarySavePlaceholder : public BlockLibrarySaveSlot
{
public:
    BlockLibrarySavePlaceholder() = default;
    juce::Component* GetComponent() override { return nullptr; }
    void Close() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BlockLibrarySavePlaceholder)
};
