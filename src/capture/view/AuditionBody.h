#pragma once

#include "capture/kit/FormattedText.h"
#include "capture/view/NamCaptureView.h"

#include <array>
#include <functional>
#include <memory>

/** The body of the audition guidance: the three steps of auditioning, the buttons of the
    capture preset's auditioning Scenes 5 to 7 (a click selects the scene on the device at
    once) and how often the guidance shows. 864 wide, its height from its texts. The dialog
    owns it; message thread. */
class NamCaptureView::AuditionBody final : public juce::Component
{
public:
    static constexpr int kWidth = 864;
    static constexpr int kFirstScene = 5;

    /** Scenes count from 1; 0 when the device's scene is not known. */
    AuditionBody (int initialScene, int guidance, std::function<void (int scene)> onSceneChosen);

    int GetInitialScene() const { return m_initialScene; }
    int GetSelectedScene() const { return m_selectedScene; }
    int GetGuidance() const { return m_guidance; }
    int GetHoveredScene() const { return m_hoveredScene; }
    /** Scene 5 + i's button. */
    juce::Rectangle<int> GetSceneButton (int i) const { return m_sceneButtons[(size_t) i]; }
    juce::Rectangle<int> GetSceneImage (int i) const { return m_sceneImages[(size_t) i]; }
    juce::Rectangle<int> GetGuidanceArea() const { return m_guidanceArea; }
    juce::Rectangle<int> GetGuidanceSegment (int k) const;
    juce::Rectangle<int> GetNoteArea() const { return m_noteArea; }
    int GetDividerY() const { return m_dividerY; }
    int GetSectionTop (int k) const { return m_sectionTops[(size_t) k]; }
    /** Whether Scene 5 + i's picture is drawn dimmed. */
    bool IsSceneDimmed (int i) const;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    void LayOut();
    int SceneButtonAt (juce::Point<int> p) const;
    int SegmentAt (juce::Point<int> p) const;

    std::array<std::unique_ptr<ncu::FormattedText>, 3> m_sectionTexts;
    std::unique_ptr<ncu::FormattedText> m_chainText;
    std::unique_ptr<ncu::FormattedText> m_tipText;
    int m_initialScene;
    int m_selectedScene;
    int m_guidance;
    int m_hoveredScene = -1;
    std::function<void (int)> m_onSceneChosen;
    std::array<int, 3> m_sectionTops {};
    std::array<juce::Rectangle<int>, 3> m_sceneButtons;
    std::array<juce::Rectangle<int>, 3> m_sceneImages;
    juce::Rectangle<int> m_noteArea;
    int m_dividerY = 0;
    juce::Rectangle<int> m_guidanceArea;
    std::array<juce::Image, 3> m_pictures;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AuditionBody)
};
