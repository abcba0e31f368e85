#pragma once

#include "app/panels/BubbleMessageSlot.h"
#include "editor/controls/Vort3BubbleMessage.h"

/** The skinned bubble in the main content's bubble slot. */
class Vort3BubbleMessageSlot final : public BubbleMessageSlot
{
public:
    static constexpr int kFadeOutMs = 150;
    static constexpr float kTextWidth = 640.0f;

    Vort3BubbleMessageSlot();

    juce::Component* GetComponent() override { return &m_bubble; }
    void ScalePanel (double) override {} // it places itself when shown
    void ShowText (juce::Rectangle<int> target, const juce::AttributedString& text, int durationMs) override;

private:
    Vort3BubbleMessage m_bubble { kFadeOutMs };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3BubbleMessageSlot)
};
