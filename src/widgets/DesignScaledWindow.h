#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/** Parts of a tool window that shows a fixed design-size view scaled as a whole: the
    black content that scales and centres the view and an overlay, the constrainer that
    keeps the design ratio, placing beside the main window and the skin's netbook button.
    Message thread only. */
class DesignScaledContent final : public juce::Component
{
public:
    DesignScaledContent (juce::Component& view, int designWidth, int designHeight);
    /** Replaces the overlay, owned, scaled from its own design size; it shows itself. */
    void SetOverlay (std::unique_ptr<juce::Component> overlay, int designWidth, int designHeight);
    juce::Component* GetOverlay() const { return m_overlay.get(); }
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void FitChild (juce::Component& child, int w, int h);

    juce::Component& m_view;
    const int m_width, m_height;
    std::unique_ptr<juce::Component> m_overlay;
    int m_overlayWidth = 0;
    int m_overlayHeight = 0;
};

/** Keeps the content at the design ratio, never under half size, and fitting the limits;
    the edge opposite the dragged one stays put. */
class DesignScaleConstrainer final : public juce::ComponentBoundsConstrainer
{
public:
    DesignScaleConstrainer (juce::DocumentWindow& window, int designWidth, int designHeight)
        : m_window (window), m_width (designWidth), m_height (designHeight)
    {
    }
    void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                      const juce::Rectangle<int>& limits, bool top, bool left, bool bottom, bool right) override;

private:
    juce::DocumentWindow& m_window;
    const int m_width, m_height;
};

/** Gives the window its scaled content over the view (design size), the ratio
    constrainer and a 6 px resizable border on every side; the window owns all three. */
void InstallDesignScaling (juce::DocumentWindow& window, juce::Component& view, int designWidth, int designHeight,
                           std::unique_ptr<DesignScaledContent>& content,
                           std::unique_ptr<DesignScaleConstrainer>& constrainer,
                           std::unique_ptr<juce::ResizableBorderComponent>& border);

/** 60 px right of and below the anchor's top-left, left of it when that would pass the
    display's right edge, kept inside the display's user area. */
void PlaceWindowNear (juce::Component& window, juce::Component& anchor);
/** The first time only (`placed` false): near the anchor's top-level window, or centred
    without one. */
void PlaceOnFirstShow (juce::Component& window, bool& placed, juce::Component* anchor);

/** The skin's title-bar button that puts a window back to its design size; null when the
    skin has none. */
std::unique_ptr<juce::Button> CreateNetbookButton (SkinManager* skin);
