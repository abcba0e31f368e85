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
    void SetOverlay (juce::Component* overlay, int designWidth, int designHeight);
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void FitChild (juce::Component& child, int w, int h);

    juce::Component& m_view;
    const int m_width, m_height;
    juce::Component* m_overlay = nullptr;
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

/** 60 px right of and below the anchor's top-left, left of it when that would pass the
    display's right edge, kept inside the display's user area. */
void PlaceWindowNear (juce::Component& window, juce::Component& anchor);

/** The skin's title-bar button that puts a window back to its design size; null when the
    skin has none. */
std::unique_ptr<juce::Button> CreateNetbookButton (SkinManager* skin);
