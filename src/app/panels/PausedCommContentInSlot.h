/*
 * Puts the paused-communication overlay behind the slot interface: the slot builds the overlay
 * from its own constructor arguments, owns it and forwards the calls.
 */
#pragma once

#include "app/panels/PausedCommSlot.h"
#include "widgets/PausedCommContent.h"

/** The paused-communication overlay in its slot. Owned by the main content; message
    thread. */
class PausedCommContentInSlot final : public PausedCommSlot
{
public:
    PausedCommContentInSlot (const SkinManager* skin, const juce::String& largeText, const juce::String& smallText,
                             int commandId, bool armed)
        : m_overlay (skin, largeText, smallText, commandId, armed)
    {
    }

    /* Returns the same object as GetComponent(), but with its concrete type; a placeholder gives
       null for both, so callers must test the result. */
    PausedCommContent* GetOverlay() override { return &m_overlay; }

    juce::Component* GetComponent() override { return &m_overlay; }
    void ShowOverlay (bool show) override { m_overlay.ShowOverlay (show); }
    /* Passes every state on unfiltered; the test for visible, armed and a state other than 1 is
       left to the overlay. */
    void OnConnectionStateChanged (int state) override { m_overlay.OnConnectionStateChanged (state); }
    juce::Rectangle<int> GetBackgroundBounds() override { return m_overlay.GetBackgroundBounds(); }
    void SetCommandManager (juce::ApplicationCommandManager* manager) override { m_overlay.SetCommandManager (manager); }

private:
    PausedCommContent m_overlay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PausedCommContentInSlot)
};
