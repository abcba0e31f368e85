#pragma once

#include "t3b/Tone3000View.h"
#include "widgets/DesignScaledWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class Era3GlobalConfiguration;
class SkinManager;

/** The TONE3000 browser's top-level window: holds the 1280 x 932 view and scales it
    uniformly to the window's size, resizes from every edge keeping the ratio, puts the
    window back to the design size with the skin's netbook button, and keeps its place in
    the settings. Hidden, not destroyed, when closed. Made by the application shell;
    message thread only. */
class Tone3000Window final : public juce::DocumentWindow
{
public:
    static constexpr int kDesignWidth = 1280;
    static constexpr int kDesignHeight = 932;

    using ScaledContent = DesignScaledContent;
    using ScaleConstrainer = DesignScaleConstrainer;
    class GripResizer;

    Tone3000Window (const juce::String& title, SkinManager* skin, Era3GlobalConfiguration* config);
    ~Tone3000Window() override;

    Tone3000View& GetView() { return m_view; }
    /** A full-size component shown over the view and scaled with it; it shows itself. */
    void SetContent (std::unique_ptr<juce::Component> content, int designWidth, int designHeight);
    juce::Component* GetContent() const { return m_scaledContent->GetOverlay(); }
    /** Positions the window the first time only, then shows it with the keyboard focus. */
    void Show (juce::Component* anchor);
    void PlaceNear (juce::Component& anchor);
    /** The settings' audition guidance into the view. */
    void ReadAuditionGuidance();
    juce::Button* GetNetbookButton() const { return m_netbookButton.get(); }
    bool IsPlaced() const { return m_placed; }

    void closeButtonPressed() override;
    void maximiseButtonPressed() override;
    void resized() override;

private:
    void CreateNetbookButton (SkinManager* skin);

    Tone3000View m_view;
    Era3GlobalConfiguration* m_config = nullptr;
    std::unique_ptr<ScaledContent> m_scaledContent;
    std::unique_ptr<ScaleConstrainer> m_constrainer;
    std::unique_ptr<juce::ResizableBorderComponent> m_border;
    std::unique_ptr<GripResizer> m_grip;
    std::unique_ptr<juce::Button> m_netbookButton;
    int m_netbookX = 0;
    bool m_placed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tone3000Window)
};

/** The invisible resize grip over the view's bottom-right corner. */
class Tone3000Window::GripResizer final : public juce::ResizableCornerComponent
{
public:
    using juce::ResizableCornerComponent::ResizableCornerComponent;
    void paint (juce::Graphics&) override {}
};
