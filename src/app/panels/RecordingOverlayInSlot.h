/*
 * Wraps a NamCaptureRecordingOverlay, built with its skin and two texts, behind the slot
 * interface; the show and bounds calls go straight to it.
 */
#pragma once

#include "app/capture/NamCaptureRecordingOverlay.h"
#include "app/panels/RecordingOverlaySlot.h"

/** The capture's recording overlay in its slot. Owned by the main content; message
    thread. */
class RecordingOverlayInSlot final : public RecordingOverlaySlot
{
public:
    RecordingOverlayInSlot (const SkinManager* skin, const juce::String& largeText, const juce::String& smallText)
        : m_overlay (skin, largeText, smallText)
    {
    }

    /* The overlay is a member, so this is non-null whether or not it is shown. */
    juce::Component* GetComponent() override { return &m_overlay; }
    void ShowOverlay (bool show) override { m_overlay.Cover (show); }
    juce::Rectangle<int> GetBackgroundBounds() override { return m_overlay.GetBackgroundBounds(); }

private:
    NamCaptureRecordingOverlay m_overlay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecordingOverlayInSlot)
};
