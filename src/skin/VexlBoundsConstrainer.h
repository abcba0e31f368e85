#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keeps a framed window's content at its design aspect ratio while the user
    resizes it: the height leads and the width follows. Owned by the window that
    installs it; message thread only. */
class VexlBoundsConstrainer final : public juce::ComponentBoundsConstrainer
{
public:
    VexlBoundsConstrainer() = default;

    void SetDesignSize (int width, int height);
    void SetBorders (juce::BorderSize<int> borders) { m_borders = borders; }
    void SetExtraHeight (int extraHeight) { m_extraHeight = extraHeight; }

    void GetContentSize (int windowWidth, int windowHeight, int& contentWidth, int& contentHeight) const;
    void GetWindowSize (int contentWidth, int contentHeight, int& windowWidth, int& windowHeight) const;

    void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                      const juce::Rectangle<int>& limits, bool isStretchingTop, bool isStretchingLeft,
                      bool isStretchingBottom, bool isStretchingRight) override;

private:
    int m_designWidth = 0;
    int m_designHeight = 0;
    juce::BorderSize<int> m_borders;
    int m_extraHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VexlBoundsConstrainer)
};
