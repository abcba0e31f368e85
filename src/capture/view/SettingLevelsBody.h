#pragma once

#include "capture/kit/FormattedText.h"
#include "capture/view/NamCaptureView.h"

#include <functional>

/** The body of the setting-levels help: four numbered steps on the left and, on the right,
    the signal-flow picture with its labels, the level knobs' texts of the moment it opened
    and a live Recording Gain dial. Owned by its dialog panel; message thread. */
class NamCaptureView::SettingLevelsBody final : public juce::Component
{
public:
    static constexpr int kWidth = 1144;
    static constexpr int kMinHeight = 527;
    /** The picture's own frame, in which the label table is placed. */
    static constexpr float kArtX = 338.034f, kArtY = 74.263f, kArtWidth = 368.491f;

    SettingLevelsBody (const juce::String& sensitivityText, const juce::String& gainText);
    ~SettingLevelsBody() override;

    /** The larger of the left column's bottom and 527. */
    int GetIdealHeight() const { return m_idealHeight; }
    const juce::String& GetSensitivityText() const { return m_sensitivityText; }
    const juce::String& GetGainText() const { return m_gainText; }
    juce::Rectangle<int> GetArtArea() const { return m_artArea; }
    juce::Rectangle<int> GetStepMarker (int step) const { return m_stepMarkers[step]; }
    ncu::FormattedText& GetIntro() { return m_intro; }
    ncu::FormattedText& GetStep (int step) { return *m_steps[step]; }
    ncu::FormattedText& GetNote() { return m_note; }
    /** A point of the picture's frame in the body. */
    juce::Point<float> ArtPoint (float x, float y) const;

    std::function<void()> m_onClosed;
    std::function<void (juce::Graphics&, juce::Point<float> centre, float radius)> m_drawGainDial;
    /** Stretched into the art area; a null image leaves the area empty. */
    juce::Image m_art;

    void paint (juce::Graphics& g) override;

private:
    void LayOut();
    void PaintLabels (juce::Graphics& g) const;

    juce::String m_sensitivityText, m_gainText;
    ncu::FormattedText m_intro;
    juce::OwnedArray<ncu::FormattedText> m_steps;
    ncu::FormattedText m_note;
    juce::Array<juce::Rectangle<int>> m_stepMarkers;
    juce::Rectangle<int> m_headingArea { 0, 20, 440, 20 };
    juce::Rectangle<int> m_artPanel { 472, 0, 672, 527 };
    juce::Rectangle<int> m_artHeading { 489, 21, 638, 18 };
    juce::Rectangle<int> m_artArea { 490, 48, 636, 462 };
    int m_idealHeight = kMinHeight;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingLevelsBody)
};
