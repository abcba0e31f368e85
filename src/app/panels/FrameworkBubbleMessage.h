#pragma once

#include "app/panels/BubbleMessageSlot.h"

#include <juce_gui_extra/juce_gui_extra.h>

/** The framework's bubble in the bubble's slot until the skinned one lands: the same
    fade-out and text width, drawn the framework's way. */
class FrameworkBubbleMessage final : public BubbleMessageSlot
{
public:
    static constexpr int kFadeOutMs = 150;
    static constexpr int kTextWidth = 640;

    FrameworkBubbleMessage() = default;

    juce::Component* GetComponent() override { return &m_bubble; }
    void ScalePanel (double) override {} // it places itself when shown
    void ShowText (juce::Rectangle<int> target, const juce::AttributedString& text, int durationMs) override;

private:
    struct Bubble final : juce::BubbleMessageComponent
    {
        Bubble() : juce::BubbleMessageComponent (kFadeOutMs) {}
        void getContentSize (int& width, int& height) override;
        void paintContent (juce::Graphics& g, int width, int height) override;
        juce::TextLayout m_layout;
    };

    Bubble m_bubble;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FrameworkBubbleMessage)
};
