#pragma once

#include "capture/view/NamCaptureView.h"
#include "widgets/DesignScaledWindow.h"

class Era3GlobalConfiguration;
class SkinManager;

/** The capture tool's desktop window: holds the 1280 x 932 view scaled as a whole,
    resizes from every edge keeping the ratio, returns to the design size with the skin's
    netbook button and keeps its place in the settings. Closing goes through the view.
    Made and deleted by the side tools; message thread only. */
class NamCaptureWindow final : public juce::DocumentWindow
{
public:
    NamCaptureWindow (SkinManager* skin, Era3GlobalConfiguration* config);
    ~NamCaptureWindow() override;

    NamCaptureView& GetView() { return m_view; }
    /** A component over the view, scaled from its own design size. */
    void SetContent (std::unique_ptr<juce::Component> content, int designWidth, int designHeight);
    juce::Component* GetContent() const { return m_scaledContent->GetOverlay(); }
    /** Places the window the first time only, then shows it with the keyboard focus. */
    void Show (juce::Component* anchor);
    void PlaceNear (juce::Component& anchor) { PlaceWindowNear (*this, anchor); }
    /** The netbook button: the content back to exactly 1280 x 932 at the same top-left. */
    void ResetSize();
    juce::Button* GetNetbookButton() const { return m_netbookButton.get(); }
    bool IsPlaced() const { return m_shownOnce; }

    void resized() override;
    void closeButtonPressed() override;
    void maximiseButtonPressed() override;

private:
    void StoreState();

    Era3GlobalConfiguration* m_config = nullptr;
    NamCaptureView m_view;
    std::unique_ptr<DesignScaledContent> m_scaledContent;
    std::unique_ptr<DesignScaleConstrainer> m_constrainer;
    std::unique_ptr<juce::ResizableBorderComponent> m_border;
    std::unique_ptr<juce::Button> m_netbookButton;
    int m_netbookX = 0;
    bool m_shownOnce = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamCaptureWindow)
};
